#include "controllers/script_faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "core/log.h"

const QStringList& interfaceTextFamilies() {
    static const QStringList families{QStringLiteral("Ubuntu"), QStringLiteral("Lexend Exa")};
    return families;
}

QString hanFaceFor(const QString& languageCode) {
    return languageCode == u"zh_TW" ? QStringLiteral("Noto Sans CJK TC") : QStringLiteral("Noto Sans CJK SC");
}

QString arabicFace() {
    return QStringLiteral("Noto Sans Arabic UI");
}

void chooseScriptFaces(const QString& languageCode) {
    const QStringList faces{arabicFace(), hanFaceFor(languageCode)};
    bool replaced = false;
    for (const QString& family : interfaceTextFamilies()) {
        const QStringList before = QFont::substitutes(family);
        if (before != faces) {
            QFont::removeSubstitutions(family);
            QFont::insertSubstitutions(family, faces);
            replaced = replaced || !before.isEmpty();
        }
    }
    if (!replaced || !qGuiApp) {
        return;
    }
    // Font engines keep the fallback they were made with; Qt drops every cached engine when the
    // application's fonts change, and adding and removing a face is the public way to ask it. The
    // first choice (before the window) has no engines to drop.
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral(":/qt/qml/morvane/content/fonts/Ubuntu-Regular.ttf"));
    if (id >= 0) {
        QFontDatabase::removeApplicationFont(id);
    } else {
        logDebug("[fonts] Could not refresh the font engines for the faces of " + languageCode.toStdString());
    }
}
