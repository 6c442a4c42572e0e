#pragma once

#include <array>
#include <bitset>
#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <map>
#include <utility>

// A set of IPv4 and IPv6 prefixes, each with a 64-bit value, answering which
// stored prefix is the longest one covering an address. Filled once, then
// only read, so it has no lock of its own.
class IpPrefixSet {
public:
    enum AddResult { Added = 0, AlreadyPresent = 1, BadText = 2, Refused = 3 };

    // Adds "a.b.c.d/len" or an IPv6 prefix (a colon selects IPv6); without "/" the full length.
    // Returns an AddResult; an equal prefix keeps its value unless overwrite is set.
    [[nodiscard]] int addPrefix(const char* text, std::uint64_t value, bool overwrite);
    // True when a stored prefix of the address's family covers it; the longest one's value goes to *value.
    bool lookup(const boost::asio::ip::address& address, std::uint64_t* value = nullptr) const;
    bool isEmpty() const { return v4_.prefixes.empty() && v6_.prefixes.empty(); }
    void clear() { *this = IpPrefixSet(); }

private:
    using Bytes = std::array<std::uint8_t, 16>;
    struct Family {
        std::map<std::pair<unsigned, Bytes>, std::uint64_t> prefixes;  // by length and masked address
        std::bitset<129> lengths;                                      // lengths in use, to skip the rest
    };

    static Bytes masked(const Bytes& bytes, unsigned length);
    static int insert(Family& family, const Bytes& bytes, unsigned length, std::uint64_t value,
                      bool overwrite);
    static bool find(const Family& family, const Bytes& bytes, unsigned full_length, std::uint64_t* value);

    Family v4_;
    Family v6_;
};
