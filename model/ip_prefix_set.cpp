#include "model/ip_prefix_set.h"

#include <arpa/inet.h>

#include <cstring>
#include <optional>
#include <string_view>

namespace {

// An address part longer than this cannot be valid text of either family.
constexpr std::size_t max_address_text = 1023;

// One to four decimal parts separated by dots, each at most 255; missing parts are 0 (10/8 is 10.0.0.0/8).
std::optional<std::array<std::uint8_t, 4>> parse_dotted_ipv4(std::string_view text) {
    std::array<std::uint8_t, 4> bytes{};
    std::size_t part = 0;
    std::size_t pos = 0;
    while (true) {
        if (part == 4 || pos >= text.size() || text[pos] < '0' || text[pos] > '9') {
            return std::nullopt;
        }
        unsigned number = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            number = number * 10 + static_cast<unsigned>(text[pos] - '0');
            if (number > 255) {
                return std::nullopt;
            }
            ++pos;
        }
        bytes[part++] = static_cast<std::uint8_t>(number);
        if (pos == text.size()) {
            return bytes;
        }
        if (text[pos] != '.') {
            return std::nullopt;
        }
        ++pos;
    }
}

// The length after "/": digits only and at most the family's full length. A non-numeric length
// must not quietly become 0, which would make the prefix cover every address.
std::optional<unsigned> parse_length(std::string_view text, unsigned full_length) {
    if (text.empty()) {
        return std::nullopt;
    }
    unsigned length = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        length = length * 10 + static_cast<unsigned>(c - '0');
        if (length > full_length) {
            return std::nullopt;
        }
    }
    return length;
}

}  // namespace

IpPrefixSet::Bytes IpPrefixSet::masked(const Bytes& bytes, unsigned length) {
    Bytes result{};
    for (unsigned i = 0; i < 16 && i * 8 < length; ++i) {
        const unsigned bits = length - i * 8;
        const auto mask = bits >= 8 ? 0xFFu : (0xFFu << (8 - bits)) & 0xFFu;
        result[i] = static_cast<std::uint8_t>(bytes[i] & mask);
    }
    return result;
}

int IpPrefixSet::insert(Family& family, const Bytes& bytes, unsigned length, std::uint64_t value,
                        bool overwrite) {
    const auto [it, added] = family.prefixes.try_emplace({length, masked(bytes, length)}, value);
    if (!added) {
        if (overwrite) {
            it->second = value;
        }
        return AlreadyPresent;
    }
    family.lengths.set(length);
    return Added;
}

bool IpPrefixSet::find(const Family& family, const Bytes& bytes, unsigned full_length, std::uint64_t* value) {
    for (unsigned length = full_length + 1; length-- > 0;) {
        if (!family.lengths.test(length)) {
            continue;
        }
        const auto it = family.prefixes.find({length, masked(bytes, length)});
        if (it != family.prefixes.end()) {
            if (value) {
                *value = it->second;
            }
            return true;
        }
    }
    return false;
}

int IpPrefixSet::addPrefix(const char* text, std::uint64_t value, bool overwrite) {
    if (!text) {
        return BadText;
    }
    const std::string_view all(text);
    const bool is_v6 = all.find(':') != std::string_view::npos;
    const unsigned full_length = is_v6 ? 128 : 32;
    const auto slash = all.find('/');
    const std::string_view address = all.substr(0, slash);
    unsigned length = full_length;
    if (slash != std::string_view::npos) {
        const auto parsed = parse_length(all.substr(slash + 1), full_length);
        if (!parsed) {
            return BadText;
        }
        length = *parsed;
    }
    if (address.size() > max_address_text) {
        return BadText;
    }
    Bytes bytes{};
    if (is_v6) {
        char buffer[max_address_text + 1];
        std::memcpy(buffer, address.data(), address.size());
        buffer[address.size()] = '\0';
        if (inet_pton(AF_INET6, buffer, bytes.data()) != 1) {
            return BadText;
        }
        return insert(v6_, bytes, length, value, overwrite);
    }
    const auto v4 = parse_dotted_ipv4(address);
    if (!v4) {
        return BadText;
    }
    std::copy(v4->begin(), v4->end(), bytes.begin());
    return insert(v4_, bytes, length, value, overwrite);
}

bool IpPrefixSet::lookup(const boost::asio::ip::address& address, std::uint64_t* value) const {
    Bytes bytes{};
    if (address.is_v4()) {
        const auto v4 = address.to_v4().to_bytes();
        std::copy(v4.begin(), v4.end(), bytes.begin());
        return find(v4_, bytes, 32, value);
    }
    const auto v6 = address.to_v6().to_bytes();
    std::copy(v6.begin(), v6.end(), bytes.begin());
    return find(v6_, bytes, 128, value);
}
