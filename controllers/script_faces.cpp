#include "controllers/script_faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include "core/log.h"

const QStringList& interfaceTextFamilies() {
    static const QStringList families{QStringLiteral("Ubuntu"), QStringLiteral("Lexend Exa")};
    return families;
}

const QStringList& displayTypeNames() {
    static const QStringList names{
        QStringLiteral("Organetto"),           QStringLiteral("Organetto Ext"),
        QStringLiteral("Organetto LightExt"),  QStringLiteral("Organetto RegularExt"),
        QStringLiteral("Organetto BoldExt"),   QStringLiteral("Organetto UltraBoldExt"),
        QStringLiteral("Organetto Light Ext"), QStringLiteral("Organetto Bold Ext"),
        QStringLiteral("Organetto-RegularExt")};
    return names;
}

QString hanFaceFor(const QString& languageCode) {
    return languageCode == u"zh_TW" ? QStringLiteral("Noto Sans CJK TC") : QStringLiteral("Noto Sans CJK SC");
}

QString arabicFace() {
    return QStringLiteral("Noto Sans Arabic UI");
}

void chooseScriptFaces(const QString& languageCode) {
    const QStringList faces{arabicFace(), hanFaceFor(languageCode)};
    // A substitute's own substitutes are not followed: the display type's names list the wide
    // face's fallbacks after it themselves.
    const QStringList displayFaces = QStringList{interfaceTextFamilies().last()} + faces;
    bool replaced = false;
    const auto substitute = [&replaced](const QString& family, const QStringList& wanted) {
        const QStringList before = QFont::substitutes(family);
        if (before != wanted) {
            QFont::removeSubstitutions(family);
            QFont::insertSubstitutions(family, wanted);
            replaced = replaced || !before.isEmpty();
        }
    };
    for (const QString& family : interfaceTextFamilies()) {
        substitute(family, faces);
    }
    for (const QString& name : displayTypeNames()) {
        substitute(name, displayFaces);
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
