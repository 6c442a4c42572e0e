#pragma once

#include <atomic>
#include <boost/asio/ip/address.hpp>
#include <cstdint>
#include <functional>

struct patricia_tree_t;

// A set of IPv4 and IPv6 prefixes, each with a 64-bit value, answering which
// stored prefix is the longest one covering an address. It holds two tries,
// each made on first use. Filled once, then read from several threads: a
// lookup may make the missing trie of its family, and that creation is safe
// against concurrent lookups; adding and clearing are not.
class IpPrefixSet {
public:
    enum AddResult { Added = 0, AlreadyPresent = 1, BadText = 2, Refused = 3 };

    IpPrefixSet() = default;
    ~IpPrefixSet();
    IpPrefixSet(const IpPrefixSet& other);
    IpPrefixSet& operator=(const IpPrefixSet& other);
    IpPrefixSet(IpPrefixSet&& other) noexcept;
    IpPrefixSet& operator=(IpPrefixSet&& other) noexcept;
    void swap(IpPrefixSet& other) noexcept;

    // Adds "a.b.c.d/len" or an IPv6 prefix (a colon selects IPv6); without "/" the full
    // length. Returns an AddResult; an equal prefix keeps its value unless overwrite is set.
    [[nodiscard]] int addPrefix(const char* text, std::uint64_t value, bool overwrite);
    // True when a stored prefix of the address's family covers it; the longest one's value goes to *value.
    bool lookup(const boost::asio::ip::address& address, std::uint64_t* value = nullptr) const;
    // The same for an address or prefix as text: a stored prefix matches when it covers it and is not longer.
    bool lookupText(const char* text, std::uint64_t* value = nullptr) const;
    // The special-purpose ranges (192.168.0.0/16 only with the flag), value 0, no overwrite;
    // the result of the last one.
    int addSpecialPurposeRanges(bool include_192_168);
    // Adds every prefix of the other set with its value, overwriting; true when each was added
    // or present. False, doing nothing, for the set itself.
    bool copyFrom(const IpPrefixSet& other);
    void clear();
    // Calls fn(family, bytes, length) for every stored prefix: family 4 or 6, the
    // prefix's address bytes as added (bits behind its length unspecified).
    void visitPrefixes(const std::function<void(int, const std::uint8_t*, int)>& fn) const;
    // Neither trie exists: nothing added or looked up since creation or clear().
    bool isEmpty() const;

private:
    patricia_tree_t* tree(int family) const;

    mutable std::atomic<patricia_tree_t*> v4_{nullptr};
    mutable std::atomic<patricia_tree_t*> v6_{nullptr};
};
