#include "tools/devservice/greeting_check.h"

#include <cstdlib>

namespace devservice {

namespace wire = libmorvane::wire;

std::optional<wire::Refusal> GreetingCheck::admit(const wire::Greeting& greeting) {
    if (greeting.route[greeting.hop_index] != bridge_id_) {
        return wire::malformed;
    }
    const auto secret = keyring_.relay_secret(greeting.key_id);
    if (!secret || !wire::signature_valid(greeting, *secret)) {
        return wire::not_authorised;
    }
    const auto now = clock_.now_seconds();
    if (std::llabs(greeting.issued_at - now) > limits_.greeting_window_seconds || seen(greeting.nonce, now)) {
        return wire::not_authorised;
    }
    return std::nullopt;
}

bool GreetingCheck::seen(const wire::Nonce& nonce, std::int64_t now) {
    // A nonce older than the window cannot come back: its greeting would be refused as stale.
    while (!nonce_ages_.empty() && nonce_ages_.front().first < now - 2 * limits_.greeting_window_seconds) {
        nonces_.erase(nonce_ages_.front().second);
        nonce_ages_.pop_front();
    }
    if (!nonces_.insert(nonce).second) {
        return true;
    }
    nonce_ages_.emplace_back(now, nonce);
    return false;
}

std::optional<boost::asio::ip::address> allowed_destination(const wire::Greeting& greeting) {
    if (greeting.destination_port == 0) {
        return std::nullopt;
    }
    boost::asio::ip::address address;
    if (greeting.destination_family == 4) {
        boost::asio::ip::address_v4::bytes_type bytes;
        std::copy_n(greeting.destination_bytes.begin(), bytes.size(), bytes.begin());
        address = boost::asio::ip::address_v4(bytes);
    } else {
        const boost::asio::ip::address_v6 v6(greeting.destination_bytes);
        address =
            v6.is_v4_mapped()
                ? boost::asio::ip::address(boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6))
                : boost::asio::ip::address(v6);
    }
    if (!address.is_loopback()) {
        return std::nullopt;
    }
    return address;
}

}  // namespace devservice
