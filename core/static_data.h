#pragma once

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

// Constant tables and texts that several subsystems read.

struct Endpoint {
    QString address;
    quint16 port;
};

// Run one after the other by the network-configuration reset.
extern const std::vector<std::pair<QString, QStringList>> networkResetCommands;

struct LanguageInfo {
    QString code;       // full code, "en_US"
    QString shortCode;  // "en"
    QLocale::Language language;
};

// The eight interface languages in their fixed order.
const std::vector<LanguageInfo>& supportedLanguages();
// The entry for a full code; an empty or unlisted code gives defaultLanguage().
const LanguageInfo& findLanguage(const QString& code);
// The entry whose language is the system locale's, else "en_US"; chosen on the
// first call and kept for the rest of the process.
const LanguageInfo& defaultLanguage();
// Same, for a given system language (what defaultLanguage() asks the system for).
const LanguageInfo& defaultLanguageFor(QLocale::Language systemLanguage);
// The resource folder of the languages' embedded catalogues ("morvane_<code>.qm"), registered
// by the first call: read them only through it.
QString translationCatalogues();

// Pseudo executable path grouping processes that belong to the system itself.
extern const QString windowsAppMarker;

// Registry roots: 0 local machine, 1 current user.
extern const std::vector<std::pair<int, std::wstring>> uninstallRegistryKeys;

extern const std::wstring ultimatePerformancePlanName;

// The supported games as a JSON array of {"app_id", "steam_id", "epic_path",
// "other_paths"}; deployment configuration, read from the program's resources.
const QByteArray& gamesMapping();
