#include "model/smart_optimization.h"

SmartOptimizationRegistration::SmartOptimizationRegistration(
    std::shared_ptr<libmorvane::BackgroundPingSmartOptimizationFilter> filter,
    const libmorvane::Continents& continents)
    : filter_(std::move(filter)), continents_(continents) {
    if (!filter_) {
        continents_ = {};
    }
    for (std::size_t i = 0; i < continents_.flags.size(); ++i) {
        if (continents_.flags[i]) {
            ++filter_->continent_counters[i];
        }
    }
}

SmartOptimizationRegistration::~SmartOptimizationRegistration() {
    for (std::size_t i = 0; i < continents_.flags.size(); ++i) {
        if (continents_.flags[i]) {
            --filter_->continent_counters[i];
        }
    }
}
