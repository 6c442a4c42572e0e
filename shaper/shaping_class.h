#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "shaper/shaping_rule.h"

class App;

// A TCP connection or UDP socket of the packet filter.
struct EndpointKey {
    std::uint64_t id = 0;
    bool is_tcp = false;

    auto operator<=>(const EndpointKey&) const = default;
};

// One application's traffic as the shaper treats it: its rule and its own flow
// controls. Shared by the shaper, the packet filter's socket records and the
// process model; the packet path reads it without the shaper's lock.
struct ShapingClass {
    ShapingClass(QString id, std::uint32_t class_pid) : id(std::move(id)), class_pid(class_pid) {}
    ShapingClass(const ShapingClass&) = delete;
    ShapingClass& operator=(const ShapingClass&) = delete;

    // The rule's policy; asked for every new connection and datagram.
    ShapingPolicy policy() const { return rule().policy; }
    // A copy taken under the class's spin lock.
    ShapingRule rule() const;
    void set_rule(const ShapingRule& rule);

    const QString id;                              // the image path of the class process, or "@winapp"
    const std::uint32_t class_pid;                 // the class process when the class was made
    std::atomic<bool> limited{false};              // shaping was active when the rule's limits were last set
    std::atomic<bool> optimized{false};            // its enabled application has relayed endpoints in it
    std::atomic<bool> excepted{false};             // the user listed it as an exception: it is never limited
    std::atomic<std::uint32_t> rule_handle{0};     // the rule flow control; 0: none
    std::atomic<std::uint32_t> monitor_handle{0};  // the unlimited flow control of kept-off endpoints
    std::atomic<std::int32_t> relayed_count{0};    // its endpoints counted as relayed
    std::atomic<App*> app{nullptr};      // the application whose relayed connection last reported it
    std::vector<EndpointKey> endpoints;  // in binding order; guarded by the shaper's mutex

private:
    void lock() const;
    void unlock() const;

    mutable std::atomic<std::uint32_t> spin_{0};
    ShapingRule rule_;
};
