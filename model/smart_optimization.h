#pragma once

#include <memory>

#include "platform/libmorvane/types.h"

// One use of the relay library's background-ping filter: counts the continents
// while it lives, so the library pings routes only where enabled applications go.
class SmartOptimizationRegistration {
public:
    SmartOptimizationRegistration(std::shared_ptr<libmorvane::BackgroundPingSmartOptimizationFilter> filter,
                                  const libmorvane::Continents& continents);
    ~SmartOptimizationRegistration();
    SmartOptimizationRegistration(const SmartOptimizationRegistration&) = delete;
    SmartOptimizationRegistration& operator=(const SmartOptimizationRegistration&) = delete;

    const libmorvane::Continents& continents() const { return continents_; }

private:
    std::shared_ptr<libmorvane::BackgroundPingSmartOptimizationFilter> filter_;
    libmorvane::Continents continents_;
};
