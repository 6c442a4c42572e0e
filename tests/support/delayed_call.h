#pragma once

#include <QObject>
#include <chrono>
#include <functional>

namespace testing_support {

// Runs action on context's thread once at least delay has passed on the
// steady clock (a timer that fires a little early is re-armed), so a peer's
// injected delay is never shorter than asked. Nothing runs if context goes first.
void callAfterAtLeast(QObject* context, std::chrono::milliseconds delay, std::function<void()> action);

}  // namespace testing_support
