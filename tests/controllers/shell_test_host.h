/*
 * Replaces the application behind ShellHost with one whose answers are plain public fields and
 * whose received calls are kept for the test to examine. A test sets fields such as `flags` or
 * `proxy`, runs the shell code and then reads `calls`, `profiles` or `storedAddresses`. App scans
 * and address lookups stay under the test's control: a scan waits for `scanGate`, and a lookup's
 * callback is kept in `lookups` until the test calls it. The object installs itself as the shell
 * host through its last member.
 */
#pragma once

#include <QPointer>
#include <QStringList>
#include <atomic>
#include <future>
#include <optional>
#include <vector>

#include "controllers/shell_host.h"
#include "core/host_install.h"

namespace controllers_testing {

// The application object as the shell sees it: answers the test sets and the calls it received.
class TestShellHost final : public ShellHost {
public:
    ShellEvents* events() override { return &shellEvents; }
    bool proxyHeld() override { return proxy; }
    // Records the call and returns the chosen answer, but leaves `proxy` as it is; a test that
    // wants proxyHeld() to follow has to set that field itself.
    bool startProxy() override {
        calls << QStringLiteral("startProxy");
        return proxyStarts;
    }
    void stopProxy(bool confirm) override { calls << (confirm ? "stopProxy(true)" : "stopProxy(false)"); }
    bool isQuitting() override { return quitting; }
    void hideBlurCover() override { calls << QStringLiteral("hideBlurCover"); }
    int communityServerCount() override { return communityServers; }
    bool overlayEnabled() override { return false; }
    std::optional<NetworkFlags> networkFlags() override { return flags; }
    bool isStaging() override { return true; }
    bool hasEnabledApps() override { return false; }
    QString statsJson() override { return {}; }
    QString homepageNewsblogJson() override { return {}; }
    QString remoteBannersConfig() override { return bannersConfig; }
    // A simple rule for tests: text that begins with "[" counts as valid, and empty text does not.
    bool isValidBannersConfig(const QString& text) override { return text.startsWith(QLatin1Char('[')); }
    void onApplicationLanguageChanged() override { calls << QStringLiteral("bannersLanguage"); }
    LastSessionData* lastSessionData() override { return nullptr; }
    QString eventServiceHost() override { return {}; }
    QString portalApiUrl() override { return {}; }
    bool isShortcutsEnabled() override { return false; }
    bool isDebugBannersEnabled() override { return false; }
    bool isWinDivertRunning() override { return false; }
    bool isDrWebFirewallRunning() override { return false; }
    QWindow* mainWindow() override { return window; }
    void scanInstalledApps(
        const std::function<void(const std::vector<scanner_helper::DiscoveredApp>&)>& found) override {
        // Counted before the wait, so a test holding the gate closed can see that a scan has
        // begun.
        ++scans;
        scanGate.wait();
        for (const auto& list : scannerLists) {
            found(list);
        }
    }
    void refreshInstalledApps() override { ++refreshes; }
    std::optional<MORVANE_CONTINENT> accountContinent() override { return std::nullopt; }
    std::optional<AccountAddress> accountAddress() override { return std::nullopt; }
    std::shared_ptr<ProfileAccount> account() override { return currentAccount; }
    QString sessionId() override { return session; }
    QNetworkInformation* networkInformation() override { return nullptr; }
    bool lookupPublicAddress(QObject* context, std::function<void(bool, PublicAddress)> done) override {
        // Nothing is looked up here. The callback waits until the test calls it, and the QPointer
        // shows whether the context object still exists by then.
        lookups.push_back({QPointer<QObject>(context), std::move(done)});
        return true;
    }
    void storePublicAddress(const PublicAddress& address) override { storedAddresses.push_back(address); }
    bool profileSet(const EventProperties& properties) override {
        profiles.push_back(properties);
        return true;
    }

    ShellEvents shellEvents;
    bool proxy = false;
    bool proxyStarts = true;
    bool quitting = false;
    int communityServers = 0;
    std::optional<NetworkFlags> flags;
    QString bannersConfig;
    QWindow* window = nullptr;
    QStringList calls;
    std::vector<EventProperties> profiles;
    std::vector<PublicAddress> storedAddresses;
    // What each scanner hands over, in order; the scan waits for the gate.
    std::vector<std::vector<scanner_helper::DiscoveredApp>> scannerLists;
    // Open by default, so scans run straight through. To hold one back, a test assigns a future
    // whose promise it has not fulfilled yet.
    std::shared_future<void> scanGate = readyGate();
    // Atomic, so it can be read while a scan waits at the gate on another thread.
    std::atomic<int> scans{0};
    std::shared_ptr<ProfileAccount> currentAccount;
    QString session;
    std::vector<std::pair<QPointer<QObject>, std::function<void(bool, PublicAddress)>>> lookups;
    int refreshes = 0;

    // The shared state outlives the local promise, so the returned future stays ready.
    static std::shared_future<void> readyGate() {
        std::promise<void> open;
        open.set_value();
        return open.get_future().share();
    }

private:
    // Declared last, so it is built after the other members and destroyed before them; the host is
    // complete at both moments.
    HostInstall<shellHost, setShellHost> install_{*this};
};

}  // namespace controllers_testing
