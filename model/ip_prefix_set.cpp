/*
 * Keeps IPv4 and IPv6 prefixes in two separate tries and answers longest-match queries on them.
 * Adding and looking up both pick a family, get its trie from tree(), which makes it on first use,
 * and pass a key to it; copying and visiting read the slots directly, so they never make a trie in
 * the set they read. The atomic slots let concurrent lookups agree on one new trie. They do not
 * protect the nodes, so adding, swapping and clearing need the set to themselves.
 */
#include "model/ip_prefix_set.h"

#include <cstring>
#include <functional>

#include "model/patricia.h"

namespace {

constexpr const char* SpecialIpv4[] = {
    "0.0.0.0/8",     "10.0.0.0/8",         "100.64.0.0/10",  "127.0.0.0/8",    "169.254.0.0/16",
    "172.16.0.0/12", "192.0.0.0/24",       "192.0.2.0/24",   "192.88.99.0/24", "192.168.0.0/16",
    "198.18.0.0/15", "198.51.100.0/24",    "203.0.113.0/24", "224.0.0.0/4",    "233.252.0.0/24",
    "240.0.0.0/4",   "255.255.255.255/32",
};

constexpr const char* SpecialIpv6[] = {
    "::/128",         "::1/128",      "::ffff:127.0.0.1/128", "64:ff9b:1::/48", "100::/64",
    "2001:0000::/32", "2001:20::/28", "2001:db8::/32",        "2002::/16",      "fc00::/7",
    "fe80::/10",      "ff00::/8",
};

int family_of(const char* text) {
    return std::strchr(text, ':') ? 6 : 4;
}

// An equal prefix gives AlreadyPresent whether or not its value was overwritten. Refused means
// that the trie could not be made or did not take the key.
int add_key(patricia_tree_t* tree, patricia_key_t* key, std::uint64_t value, bool overwrite) {
    if (!tree) {
        return IpPrefixSet::Refused;
    }
    if (patricia_item_t* node = patricia_find_exact(tree, key)) {
        if (overwrite) {
            node->value = value;
        }
        return IpPrefixSet::AlreadyPresent;
    }
    patricia_item_t* node = patricia_insert(tree, key);
    if (!node) {
        return IpPrefixSet::Refused;
    }
    node->value = value;
    return IpPrefixSet::Added;
}

// Node, then its 0-subtree, then its 1-subtree; glue nodes are passed over.
bool visit(const patricia_item_t* node, const std::function<bool(const patricia_item_t&)>& fn) {
    if (!node) {
        return true;
    }
    bool ok = !node->key || fn(*node);
    // The recursive call stands before "&& ok", so a failed fn does not stop the walk and the
    // remaining nodes are still visited.
    ok = visit(node->zero, fn) && ok;
    return visit(node->one, fn) && ok;
}

void destroy(std::atomic<patricia_tree_t*>& tree) {
    Destroy_Patricia(tree.exchange(nullptr));
}

}  // namespace

IpPrefixSet::~IpPrefixSet() {
    clear();
}

IpPrefixSet::IpPrefixSet(const IpPrefixSet& other) {
    copyFrom(other);
}

IpPrefixSet& IpPrefixSet::operator=(const IpPrefixSet& other) {
    // Without this check, assigning a set to itself would clear the prefixes before they could be
    // copied.
    if (this != &other) {
        clear();
        copyFrom(other);
    }
    return *this;
}

IpPrefixSet::IpPrefixSet(IpPrefixSet&& other) noexcept {
    // The new set's slots start out null, so the swap leaves the source empty.
    swap(other);
}

IpPrefixSet& IpPrefixSet::operator=(IpPrefixSet&& other) noexcept {
    if (this != &other) {
        // Clearing first means that the source receives null slots and not this set's old
        // prefixes.
        clear();
        swap(other);
    }
    return *this;
}

void IpPrefixSet::swap(IpPrefixSet& other) noexcept {
    // Each slot changes in several atomic steps, not in one, so no other thread may use either set
    // meanwhile.
    v4_.store(other.v4_.exchange(v4_.load()));
    v6_.store(other.v6_.exchange(v6_.load()));
}

patricia_tree_t* IpPrefixSet::tree(int family) const {
    std::atomic<patricia_tree_t*>& slot = family == 6 ? v6_ : v4_;
    patricia_tree_t* existing = slot.load(std::memory_order_acquire);
    if (existing) {
        return existing;
    }
    patricia_tree_t* made = patricia_new(family == 6 ? 128 : 32);
    if (!made) {
        return nullptr;
    }
    // Several lookups may get here at once, and only the first one's trie is kept. For the others
    // the exchange fails and loads the winner into existing, so all callers use the same trie.
    if (!slot.compare_exchange_strong(existing, made, std::memory_order_acq_rel)) {
        Destroy_Patricia(made);  // another reader made it first
        return existing;
    }
    return made;
}

int IpPrefixSet::addPrefix(const char* text, std::uint64_t value, bool overwrite) {
    if (!text) {
        return BadText;
    }
    const int family = family_of(text);
    // Text that cannot be parsed returns before tree() is called, so it does not bring an empty
    // trie into being.
    patricia_key_t* key = patricia_parse_prefix(family, text);
    if (!key) {
        return BadText;
    }
    const int result = add_key(tree(family), key, value, overwrite);
    patricia_key_unref(key);
    return result;
}

bool IpPrefixSet::lookup(const boost::asio::ip::address& address, std::uint64_t* value) const {
    patricia_key_t key;
    if (address.is_v4()) {
        key = patricia_make_key(4, address.to_v4().to_bytes().data(), -1);
    } else {
        key = patricia_make_key(6, address.to_v6().to_bytes().data(), -1);
    }
    // A miss leaves *value untouched, so callers must check the result before using it.
    const patricia_item_t* node = patricia_find_best(tree(key.family), &key, true);
    if (node && value) {
        *value = node->value;
    }
    return node != nullptr;
}

bool IpPrefixSet::lookupText(const char* text, std::uint64_t* value) const {
    if (!text) {
        return false;
    }
    const int family = family_of(text);
    patricia_key_t* key = patricia_parse_prefix(family, text);
    if (!key) {
        return false;
    }
    const patricia_item_t* node = patricia_find_best(tree(family), key, true);
    patricia_key_unref(key);
    if (node && value) {
        *value = node->value;
    }
    return node != nullptr;
}

int IpPrefixSet::addSpecialPurposeRanges(bool include_192_168) {
    int result = Added;
    for (const char* range : SpecialIpv4) {
        if (include_192_168 || std::strcmp(range, "192.168.0.0/16") != 0) {
            // Without overwriting, a range that was added earlier with its own value keeps that
            // value.
            result = addPrefix(range, 0, false);
        }
    }
    for (const char* range : SpecialIpv6) {
        result = addPrefix(range, 0, false);
    }
    return result;
}

bool IpPrefixSet::copyFrom(const IpPrefixSet& other) {
    if (&other == this) {
        return false;
    }
    bool ok = true;
    for (const int family : {4, 6}) {
        const patricia_tree_t* source = (family == 6 ? other.v6_ : other.v4_).load(std::memory_order_acquire);
        if (!source) {
            continue;
        }
        // visit() comes before "&& ok", so a failure among the IPv4 prefixes does not keep the
        // IPv6 ones from being copied.
        ok = visit(source->root,
                   [&](const patricia_item_t& node) {
                       // A stack copy, so that the two sets never share a key (and its count) across threads.
                       patricia_key_t key = *node.key;
                       key.ref_count = 0;
                       // The comparison relies on the enum order: Added (0) and AlreadyPresent (1)
                       // count as success, BadText and Refused do not.
                       return add_key(tree(family), &key, node.value, true) <= AlreadyPresent;
                   }) &&
             ok;
    }
    return ok;
}

void IpPrefixSet::visitPrefixes(const std::function<void(int, const std::uint8_t*, int)>& fn) const {
    for (const int family : {4, 6}) {
        const patricia_tree_t* source = (family == 6 ? v6_ : v4_).load(std::memory_order_acquire);
        if (source) {
            // IPv4 prefixes come before IPv6 ones, and within a family a covering prefix comes
            // before those inside it.
            visit(source->root, [&](const patricia_item_t& node) {
                fn(family, node.key->bytes, node.key->length);
                return true;
            });
        }
    }
}

void IpPrefixSet::clear() {
    destroy(v4_);
    destroy(v6_);
}

bool IpPrefixSet::isEmpty() const {
    return !v4_.load() && !v6_.load();
}
