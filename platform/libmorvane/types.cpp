#include "platform/libmorvane/types.h"

#include <utility>

namespace libmorvane {

std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_user_protocols{UpperPingProtocols::automatic};
std::atomic<UpperPingProtocols::Code> UpperPingProtocols::m_remote_protocols{UpperPingProtocols::automatic};
std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_user_protocols{LowerPingProtocols::automatic};
std::atomic<LowerPingProtocols::Code> LowerPingProtocols::m_remote_protocols{LowerPingProtocols::automatic};

namespace continent {

namespace {

struct Names {
    std::string_view service_name;
    std::string_view code;
    MORVANE_CONTINENT bit;
};

constexpr std::array<Names, 6> kNames{{
    {"CONTINENT_NORTH_AMERICA", "NA", north_america},
    {"CONTINENT_SOUTH_AMERICA", "SA", south_america},
    {"CONTINENT_EUROPE", "EU", europe},
    {"CONTINENT_ASIA", "AS", asia},
    {"CONTINENT_AFRICA", "AF", africa},
    {"CONTINENT_OCEANIA", "OC", oceania},
}};

}  // namespace

MORVANE_CONTINENT from_service_name(std::string_view name) {
    for (const auto& entry : kNames) {
        if (entry.service_name == name) {
            return entry.bit;
        }
    }
    return none;
}

MORVANE_CONTINENT from_code(std::string_view code) {
    for (const auto& entry : kNames) {
        if (entry.code == code) {
            return entry.bit;
        }
    }
    return none;
}

}  // namespace continent

bool Continents::any() const {
    for (bool flag : flags) {
        if (flag) {
            return true;
        }
    }
    return false;
}

bool Continents::has(MORVANE_CONTINENT bit) const {
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (bit == (1u << i)) {
            return flags[i];
        }
    }
    return false;
}

void Continents::set(MORVANE_CONTINENT bits) {
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (bits & (1u << i)) {
            flags[i] = true;
        }
    }
}

Continents& Continents::operator|=(const Continents& other) {
    for (std::size_t i = 0; i < flags.size(); ++i) {
        flags[i] = flags[i] || other.flags[i];
    }
    return *this;
}

}  // namespace libmorvane
