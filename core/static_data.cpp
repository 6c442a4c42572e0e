#include "core/static_data.h"

#include <QFile>
#include <mutex>

const std::vector<std::pair<QString, QStringList>> networkResetCommands = {
    {"ipconfig", {"/release"}},
    {"ipconfig", {"/renew"}},
    {"ipconfig", {"/flushdns"}},
    {"netsh", {"winsock", "reset"}},
    {"netsh", {"int", "6to4", "reset"}},
    {"netsh", {"int", "ip", "reset"}},
    {"netsh", {"int", "ipv4", "reset"}},
    {"netsh", {"int", "ipv6", "reset"}},
    {"netsh", {"int", "httpstunnel", "reset"}},
    {"netsh", {"int", "isatap", "reset"}},
    {"netsh", {"int", "portproxy", "reset"}},
    {"netsh", {"int", "tcp", "reset"}},
    {"netsh", {"int", "teredo", "reset"}},
};

const std::vector<LanguageInfo>& supportedLanguages() {
    static const std::vector<LanguageInfo> languages = {
        {"en_US", "en", QLocale::English},      {"pt_BR", "pt", QLocale::Portuguese},
        {"es_ES", "es", QLocale::Spanish},      {"vi_VN", "vi", QLocale::Vietnamese},
        {"ru_RU", "ru", QLocale::Russian},      {"zh_CN", "zh_Hans", QLocale::Chinese},
        {"zh_TW", "zh_Hant", QLocale::Chinese}, {"ar_SA", "ar", QLocale::Arabic},
    };
    return languages;
}

const LanguageInfo& defaultLanguageFor(QLocale::Language systemLanguage) {
    const auto& languages = supportedLanguages();
    for (const auto& info : languages) {
        if (info.language == systemLanguage) {
            return info;
        }
    }
    return languages.front();
}

const LanguageInfo& defaultLanguage() {
    // Chosen once: a later change of the system language leaves the interface as it started.
    static const LanguageInfo& chosen = defaultLanguageFor(QLocale::system().language());
    return chosen;
}

const LanguageInfo& findLanguage(const QString& code) {
    for (const auto& info : supportedLanguages()) {
        if (!code.isEmpty() && info.code == code) {
            return info;
        }
    }
    return defaultLanguage();
}

const QString windowsAppMarker = QStringLiteral("@winapp");

const std::vector<std::pair<int, std::wstring>> uninstallRegistryKeys = {
    {0, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {0, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {1, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    {1, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
};

const std::wstring ultimatePerformancePlanName = L"Ultimate Performance (Morvane)";

const QByteArray& gamesMapping() {
    static const QByteArray mapping = [] {
        QFile file(QStringLiteral(":/morvane/config/games_mapping.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("[]");
    }();
    return mapping;
}

QString translationCatalogues() {
    // A library's resources register when it is loaded, and a program that calls nothing else of
    // this library may have been linked without it; this call keeps it and registers them.
    static std::once_flag registered;
    std::call_once(registered, [] { Q_INIT_RESOURCE(translations); });
    return QStringLiteral(":/translations");
}
