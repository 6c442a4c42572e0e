#include "tools/devservice/greeting_check.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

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

std::optional<boost::asio::ip::address> allowed_destination(const wire::Greeting& greeting,
                                                            const std::vector<DestinationPrefix>& extra) {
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
    const auto in_extra = [&address](const DestinationPrefix& prefix) {
        return prefix_contains(prefix, address);
    };
    if (!address.is_loopback() && std::none_of(extra.begin(), extra.end(), in_extra)) {
        return std::nullopt;
    }
    return address;
}

std::optional<DestinationPrefix> parse_destination_prefix(std::string_view text) {
    const auto slash = text.find('/');
    boost::system::error_code ec;
    const auto network = boost::asio::ip::make_address(std::string(text.substr(0, slash)), ec);
    if (ec) {
        return std::nullopt;
    }
    const unsigned bits = network.is_v4() ? 32 : 128;
    unsigned length = bits;
    if (slash != std::string_view::npos) {
        const auto digits = text.substr(slash + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || length > bits) {
            return std::nullopt;
        }
    }
    return DestinationPrefix{network, length};
}

bool prefix_contains(const DestinationPrefix& prefix, const boost::asio::ip::address& address) {
    if (prefix.network.is_v4() != address.is_v4()) {
        return false;
    }
    const auto leading_bits_equal = [length = prefix.length](const auto& a, const auto& b) {
        for (unsigned bit = 0; bit < length; ++bit) {
            const unsigned mask = 0x80u >> (bit % 8);
            if ((a[bit / 8] & mask) != (b[bit / 8] & mask)) {
                return false;
            }
        }
        return true;
    };
    return prefix.network.is_v4()
               ? leading_bits_equal(prefix.network.to_v4().to_bytes(), address.to_v4().to_bytes())
               : leading_bits_equal(prefix.network.to_v6().to_bytes(), address.to_v6().to_bytes());
}

}  // namespace devservice
