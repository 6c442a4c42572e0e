#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tools/devservice/service_data.h"

namespace devservice {

// The alerts the service pushes to signed-in clients, and how far each user has read them.
class AlertBoard {
public:
    explicit AlertBoard(std::vector<Alert> alerts) : alerts_(std::move(alerts)) {}

    void add(Alert alert);
    // The alerts newer than both the given time and the user's last read one, oldest first.
    std::vector<Alert> newer_than(std::uint32_t user_id, std::int64_t since) const;
    void mark_read(std::uint32_t user_id, std::int64_t up_to);

private:
    mutable std::mutex mutex_;
    std::vector<Alert> alerts_;
    std::map<std::uint32_t, std::int64_t> read_up_to_;
};

}  // namespace devservice
