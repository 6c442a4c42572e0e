#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "controllers/application_controllers_host.h"
#include "core/host_install.h"

namespace controllers_testing {

// The application object as the shell and settings controllers see it: answers the
// test sets, and a record of the calls into it. Installed for its life.
class TestApplicationControllersHost : public ApplicationControllersHost {
public:
    std::shared_ptr<ClientBase> relayClient() override { return client; }
    std::optional<DivertDriver> selectDivertDriver() override {
        // The effective kit may change once the choice is stored; the test scripts the answers.
        if (!effectiveKits.empty()) {
            const auto next = effectiveKits.front();
            if (effectiveKits.size() > 1) {
                effectiveKits.erase(effectiveKits.begin());
            }
            return next;
        }
        return std::nullopt;
    }
    bool isDivertDriverAvailable(DivertDriver driver) override { return available[driver]; }
    bool probeNdisDriver() override { return ndisPresent; }
    void announceDivertDriver(DivertDriver driver) override {
        calls << QStringLiteral("divertDriverChanged(%1)").arg(divertDriverToText(driver));
    }
    bool hasProxy() override { return proxy; }
    void restartProxy() override { calls << QStringLiteral("restartProxy"); }
    bool isRebootRequired() override { return rebootPending; }
    bool markRebootRequired() override {
        calls << QStringLiteral("markRebootRequired");
        return markReboot;
    }
    void showError(const QString& title, const QString& message) override {
        errors << title + ": " + message;
    }
    void askRestart(const QString& title, const QString& message, const QString& leftButton,
                    const QString& rightButton, std::function<void()> restart,
                    std::function<void()> dismissed) override {
        dialogs << QStringList{title, message, leftButton, rightButton}.join(QLatin1Char('|'));
        restartAnswer = std::move(restart);
        dismissAnswer = std::move(dismissed);
    }
    void restartSystem() override { calls << QStringLiteral("restartSystem"); }
    bool setStopHotkeyEnabled(bool enabled) override {
        calls << QStringLiteral("hotkeyEnabled(%1)").arg(enabled);
        return true;
    }
    bool setStopHotkey(int keyCode, unsigned modifiers) override {
        calls << QStringLiteral("hotkey(0x%1,0x%2)").arg(keyCode, 0, 16).arg(modifiers, 0, 16);
        return true;
    }
    bool startNetworkReset(std::function<void(int)>, std::function<void()>,
                           std::function<void(QString)>) override {
        calls << QStringLiteral("startNetworkReset");
        return false;
    }
    void stopNetworkReset() override { calls << QStringLiteral("stopNetworkReset"); }
    bool hasIconCache() override { return iconCache; }
    bool hasIcon(int appId) override { return cachedIcons.contains(appId); }
    void requestIcon(int appId, QObject* context, std::function<void(bool)> done) override {
        iconRequests.push_back({appId, QPointer<QObject>(context), std::move(done)});
    }
    // Ends the oldest outstanding icon request of the application.
    void finishIcon(int appId, bool success) {
        for (auto it = iconRequests.begin(); it != iconRequests.end(); ++it) {
            if (it->appId == appId) {
                const auto request = *it;
                iconRequests.erase(it);
                if (success) {
                    cachedIcons.insert(appId);
                }
                if (request.context) {
                    request.done(success);
                }
                return;
            }
        }
    }
    bool isRunning() override { return running; }
    RecentApps* recentApps() override { return recent; }
    bool trackEvent(const QString& name, const EventProperties& properties) override {
        if (!analytics) {
            return false;
        }
        events.push_back({name, properties});
        return true;
    }

    std::shared_ptr<ClientBase> client;
    // Answers of selectDivertDriver in order; the last one repeats. Empty: no kit at all.
    std::vector<DivertDriver> effectiveKits;
    std::map<DivertDriver, bool> available;
    bool ndisPresent = false;
    bool proxy = false;
    bool rebootPending = false;
    bool markReboot = true;
    QStringList calls;
    QStringList errors;
    QStringList dialogs;
    std::function<void()> restartAnswer;
    std::function<void()> dismissAnswer;
    struct IconRequest {
        int appId = 0;
        QPointer<QObject> context;
        std::function<void(bool)> done;
    };
    bool iconCache = true;
    std::set<int> cachedIcons;
    std::vector<IconRequest> iconRequests;
    bool running = true;
    RecentApps* recent = nullptr;
    bool analytics = true;
    std::vector<std::pair<QString, EventProperties>> events;

private:
    HostInstall<applicationControllersHost, setApplicationControllersHost> install_{*this};
};

}  // namespace controllers_testing
