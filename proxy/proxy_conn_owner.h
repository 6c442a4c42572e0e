#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// The process that owns a diverted connection. Always held through std::shared_ptr.
struct ProxyConnOwner {
    std::uint32_t process_id = 0;
    std::wstring process_file_name;  // lower case
    std::chrono::steady_clock::time_point created_at;
};
