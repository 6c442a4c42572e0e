#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/libmorvane/types.h"

namespace libmorvane {

// The service's answer to a sign-in. An empty error_id means the service accepted it.
struct AuthenticationResponse {
    std::string error_id;
    std::string session_id;
    std::uint32_t user_id = 0;
    std::string email;
    std::string region;
    std::string country_code;
    std::string country_name;
    std::string city;
    std::string asn;
    std::string internet_provider;
    std::string isp_contract_name;
    std::string isp_contract_image_url;
    std::string login_reply;  // the service's whole reply, a JSON document
    std::string ip_address;
    std::optional<PingRule> ping_rule;
};

}  // namespace libmorvane
