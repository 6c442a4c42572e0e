#pragma once

// Not ui_support_host.h: the build takes any included ui_*.h for a form it has to generate.

#include <QString>
#include <string>
#include <utility>
#include <vector>

class CommandLineInterface;
class DiskStorage;
class IconCache;
class QNetworkAccessManager;

// What the image providers, the caches and the updater need of the
// application object. The application object installs an adapter for its
// life; without one the providers answer as before sign-in.
class UiSupportHost {
public:
    virtual ~UiSupportHost() = default;

    // The session's icon cache; null before the network map and after logout. GUI thread.
    virtual IconCache* iconCache() = 0;
    // Closing has begun; pending icon downloads are then dropped. Any thread.
    virtual bool closing() = 0;
    // The signed-in user's country code ("VN"), empty without an account. Any thread.
    virtual QString countryCode() = 0;
    // Sends one analytics event; false (nothing sent) when no analytics client runs. GUI thread.
    virtual bool track(const std::string& event,
                       const std::vector<std::pair<std::string, std::string>>& properties) = 0;
    // The process's shared network access manager. GUI thread.
    virtual QNetworkAccessManager* networkAccessManager() = 0;
    // Shows an error dialog through the message hub. GUI thread.
    virtual void showError(const QString& title, const QString& message) = 0;
    // Closes the client without asking. GUI thread.
    virtual void requestClose() = 0;
    // The settings store; the icon cache keeps its table in its database. Any thread.
    virtual DiskStorage* storage() = 0;
    // The parsed command line; never changes after start-up. Any thread.
    virtual const CommandLineInterface& commandLine() = 0;
};

// The installed host, or null. Any thread.
UiSupportHost* uiSupportHost();
// Installs the host (null removes it); the host must outlive its installation.
void setUiSupportHost(UiSupportHost* host);
