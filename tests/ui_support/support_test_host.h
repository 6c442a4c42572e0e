#pragma once

#include <QNetworkAccessManager>
#include <QStringList>
#include <atomic>
#include <mutex>

#include "core/command_line.h"
#include "core/host_install.h"
#include "ui_support/support_host.h"

// A host the tests set up field by field; installed for its life.
class TestUiSupportHost : public UiSupportHost {
public:
    IconCache* iconCache() override { return cache; }
    bool closing() override { return isClosing.load(); }
    QString countryCode() override {
        std::lock_guard lock(mutex);
        return country;
    }
    bool track(const std::string& event,
               const std::vector<std::pair<std::string, std::string>>& properties) override {
        std::lock_guard lock(mutex);
        if (!analytics) {
            return false;
        }
        tracked.push_back({event, properties});
        return true;
    }
    QNetworkAccessManager* networkAccessManager() override { return &manager; }
    void showError(const QString& title, const QString& message) override {
        errors << title + ": " + message;
    }
    void requestClose() override { closeRequests += 1; }
    DiskStorage* storage() override { return store; }
    const CommandLineInterface& commandLine() override { return cli; }

    struct Tracked {
        std::string event;
        std::vector<std::pair<std::string, std::string>> properties;
    };

    IconCache* cache = nullptr;
    DiskStorage* store = nullptr;
    std::atomic<bool> isClosing{false};
    std::mutex mutex;
    QString country;
    bool analytics = true;
    std::vector<Tracked> tracked;
    QNetworkAccessManager manager;
    QStringList errors;
    int closeRequests = 0;
    CommandLineInterface cli;

private:
    HostInstall<uiSupportHost, setUiSupportHost> install_{*this};
};
