#pragma once

#include <atomic>
#include <boost/core/demangle.hpp>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "core/log.h"

// Counts the live objects of T and gives each a name of its type and a serial
// number ("Type #1" for the first), so that leaks show in the log.
template <class T>
class Countable {
public:
    Countable() : name_(boost::core::demangle(typeid(T).name()) + " #" + std::to_string(next_number_++)) {
        const std::uint64_t total = ++live_;
        if (hasLog()) {
            logDebug("Constructed {} (total: {})", name_, total);
        }
    }
    Countable(const Countable&) = delete;
    Countable& operator=(const Countable&) = delete;
    virtual ~Countable() {
        const std::uint64_t total = --live_;
        if (hasLog() && !name_.empty()) {
            logDebug("Destructed {} (total: {})", name_, total);
        }
    }

    const std::string& counted_name() const { return name_; }
    static std::uint64_t live_count() { return live_.load(); }

private:
    inline static std::atomic<std::uint64_t> next_number_{1};
    inline static std::atomic<std::uint64_t> live_{0};
    std::string name_;
};
