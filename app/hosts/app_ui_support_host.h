#pragma once

#include "ui_support/support_host.h"

class MorvaneApp;

// The application object as the image providers, caches and the updater see it.
// Installed by the application object for its life.
class AppUiSupportHost final : public UiSupportHost {
public:
    explicit AppUiSupportHost(MorvaneApp& app) : app_(app) {}

    IconCache* iconCache() override;
    bool closing() override;
    QString countryCode() override;
    bool track(const std::string& event,
               const std::vector<std::pair<std::string, std::string>>& properties) override;
    QNetworkAccessManager* networkAccessManager() override;
    void showError(const QString& title, const QString& message) override;
    void requestClose() override;
    DiskStorage* storage() override;
    const CommandLineInterface& commandLine() override;

private:
    MorvaneApp& app_;
};
