#pragma once

#include <functional>

class QObject;

// Calls `refresh` once after each change of the application's translators (a language switch),
// for as long as `owner` lives: for texts made in C++ and kept, which a retranslation of the
// engine's bindings does not reach. `owner` lives on the application object's thread.
void onLanguageChange(QObject* owner, std::function<void()> refresh);
