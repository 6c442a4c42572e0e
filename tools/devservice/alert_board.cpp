#include "tools/devservice/alert_board.h"

#include <algorithm>

namespace devservice {

void AlertBoard::add(Alert alert) {
    std::lock_guard lock(mutex_);
    alerts_.push_back(std::move(alert));
}

std::vector<Alert> AlertBoard::newer_than(std::uint32_t user_id, std::int64_t since) const {
    std::lock_guard lock(mutex_);
    const auto read = read_up_to_.find(user_id);
    const auto after = std::max(since, read != read_up_to_.end() ? read->second : 0);
    std::vector<Alert> newer;
    std::copy_if(alerts_.begin(), alerts_.end(), std::back_inserter(newer),
                 [after](const Alert& alert) { return alert.timestamp > after; });
    std::sort(newer.begin(), newer.end(),
              [](const Alert& a, const Alert& b) { return a.timestamp < b.timestamp; });
    return newer;
}

void AlertBoard::mark_read(std::uint32_t user_id, std::int64_t up_to) {
    std::lock_guard lock(mutex_);
    auto& read = read_up_to_[user_id];
    read = std::max(read, up_to);
}

}  // namespace devservice
