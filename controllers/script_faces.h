#pragma once

#include <QString>
#include <QStringList>

// The families the interface sets its text in (the theme's text face and the wide display face).
const QStringList& interfaceTextFamilies();

// The names of the display type the interface asks for (its headlines): not ours to ship, they
// resolve to the wide display face, and past it to the script faces as that face does.
const QStringList& displayTypeNames();

// The CJK face Han characters in the interface's families fall back to: traditional forms for
// zh_TW, simplified ones for every other language (its Chinese is the language list's names).
// Left to the system, the fallback follows the system's locale, and an English system gives the
// Japanese forms.
QString hanFaceFor(const QString& languageCode);

// The face Arabic text in the interface's families falls back to. Left to the system, light text
// takes DejaVu's extra-light face, which holds Arabic letters without the forms that join them.
QString arabicFace();

// Makes the script faces the interface families' fallbacks (Arabic first, then the Han face of
// the language), and the display type's names resolve to the wide face and then those, for text
// laid out from now on.
void chooseScriptFaces(const QString& languageCode);
