#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

class App;

// One shaping class: the connections of one process, limited or prioritised together.
struct ShapingClass {
    enum Policy : int { SecondaryPrio = 0, PrimaryPrio = 1, CustomLimit = 2, Block = 3 };

    explicit ShapingClass(QString name) : name(std::move(name)) {}

    const QString name;
    Policy policy() const;
    void set_policy(Policy policy);
    App* app = nullptr;  // the application of the class's proxified connections, if any

private:
    mutable std::mutex mutex_;
    Policy policy_ = SecondaryPrio;
};

// Limits and prioritises other applications' bandwidth through the socket
// filter's flow controls. This is the part the packet path relies on: classes
// per process and the endpoints bound to them. Classes have no limits and no
// flow control of their own yet, so while enabled no endpoint is put under one.
// Thread-safe: the socket filter's threads call it concurrently.
class TrafficShaper {
public:
    TrafficShaper() = default;
    TrafficShaper(const TrafficShaper&) = delete;
    TrafficShaper& operator=(const TrafficShaper&) = delete;

    bool is_enabled() const { return enabled_.load(); }
    bool is_only_on_slow() const { return only_on_slow_.load(); }
    // Enabled, a limit set, and not waiting for a slow period unless temporarily enabled.
    bool is_shaping_active() const;
    void set_enabled(bool enabled) { enabled_.store(enabled); }

    // The class of the endpoint's process, made on first use; null when there is no process.
    std::shared_ptr<ShapingClass> bind_endpoint(std::uint64_t endpoint_id, bool is_tcp,
                                                std::uint32_t process_id);
    // False without flow controls or class; true while disabled (nothing applied); else whether the
    // endpoint is now under its class's flow control.
    bool shape_connection(std::uint64_t endpoint_id, bool is_tcp,
                          const std::shared_ptr<ShapingClass>& shaping_class, bool shape, bool proxified,
                          App* app);
    // Records the endpoint as unshaped; true when it was known.
    bool disable_shaping_on_connection(std::uint64_t endpoint_id, bool is_tcp);
    // Forgets the endpoint; its class goes with its last endpoint.
    void unbind_endpoint(std::uint64_t endpoint_id, bool is_tcp);
    void on_app_status_changed(App* app);
    // Resets the flow controls and makes the ones the classes need (none yet): true.
    bool reinit_flow_controls();
    // Deletes every flow control and forgets every class and endpoint.
    void reset_flow_controls();
    // After a high round-trip time on a relayed connection.
    void enable_temporarily();

    std::size_t class_count() const;
    std::size_t endpoint_count() const;

private:
    using EndpointKey = std::pair<std::uint64_t, bool>;
    struct Endpoint {
        std::shared_ptr<ShapingClass> shaping_class;
        std::uint32_t process_id = 0;
        bool shaped = false;
    };

    std::atomic<bool> enabled_{false};
    std::atomic<bool> only_on_slow_{false};
    std::atomic<bool> temporarily_enabled_{false};
    std::atomic<std::uint64_t> download_limit_{0};
    std::atomic<std::uint64_t> upload_limit_{0};
    std::atomic<bool> flow_controls_ready_{false};
    mutable std::mutex mutex_;
    std::map<std::uint32_t, std::shared_ptr<ShapingClass>> classes_;  // by process id
    std::map<EndpointKey, Endpoint> endpoints_;
};
