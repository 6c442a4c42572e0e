#pragma once

#include <QString>
#include <QStringList>

// The families the interface sets its text in (the theme's text face and the wide display face).
const QStringList& interfaceTextFamilies();

// The CJK face Han characters in the interface's families fall back to: traditional forms for
// zh_TW, simplified ones for every other language (its Chinese is the language list's names).
// Left to the system, the fallback follows the system's locale, and an English system gives the
// Japanese forms.
QString hanFaceFor(const QString& languageCode);

// Makes hanFaceFor(languageCode) the interface families' fallback, for text laid out from now on.
void chooseHanFace(const QString& languageCode);
