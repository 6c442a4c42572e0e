#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

// What the DNS override reads of the rest of the program: the remote
// configuration, the DNS optimiser and the application object's signal about it.
// The application object gives an implementation that outlives the override.
class DnsOverrideSource {
public:
    virtual ~DnsOverrideSource() = default;
    // Whether the application object has a remote configuration object at all.
    virtual bool has_remote_config() = 0;
    // The win_dns_override server for the signed-in user's country; nothing when none is listed.
    virtual std::optional<QString> dns_override_for_country() = 0;
    // Whether the DNS optimiser's own server is set on an active adapter right now.
    virtual bool dns_optimizer_in_use() = 0;
    // Calls handler (in receiver's thread) each time the optimiser's in-use state changes, until receiver is
    // destroyed.
    virtual QMetaObject::Connection on_dns_optimizer_in_use_changed(QObject* receiver,
                                                                    std::function<void()> handler) = 0;
};

// Decides whether the service's per-country DNS server replaces the machine's
// own for plain DNS, and which IPv4 address it has. Lives on the GUI thread;
// the packet path copies serverAddress() into its own atomic.
class DnsOverride : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

public:
    // Reads the server once; a changed remote configuration takes effect with the next override.
    explicit DnsOverride(DnsOverrideSource& source, QObject* parent = nullptr);

    bool enabled() const { return enabled_.load(); }
    // The override server (IPv4, network byte order) while enabled, else 0 (no override).
    // Callable from any thread: the packet path may read it while the GUI thread changes it.
    std::uint32_t serverAddress() const { return enabled_.load() ? server_ : 0; }
    // Recomputes enabled from the server and the DNS optimiser's state.
    void updateEnabled();

signals:
    void enabledChanged(bool enabled);

private:
    void loadServer();
    void setEnabled(bool enabled);

    DnsOverrideSource& source_;
    std::atomic<bool> enabled_{false};
    std::uint32_t server_ = 0;  // written only while constructing
};
