/*
 * Stores address prefixes in a binary trie and answers exact and longest-prefix lookups. A step
 * down tests a single bit and skips those in between, so the end of a walk is only a candidate
 * until its stored bytes are compared with the key. Bit numbers grow strictly from parent to
 * child, which bounds the depth and lets an insert climb back to where two keys part. Keys are
 * shared by reference count: a node holds one reference until the tree is destroyed.
 */
#include "model/patricia.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// An address part longer than this cannot be valid text of either family.
constexpr std::size_t MaxAddressText = 1023;

std::uint32_t full_length(int family) {
    return family == 6 ? 128 : 32;
}

bool bit_at(const std::uint8_t* bytes, std::uint32_t bit) {
    return (bytes[bit / 8] >> (7 - bit % 8)) & 1;
}

// Whether the first `length` bits agree.
bool same_leading_bits(const std::uint8_t* a, const std::uint8_t* b, std::uint32_t length) {
    const std::uint32_t whole = length / 8;
    if (std::memcmp(a, b, whole) != 0) {
        return false;
    }
    const std::uint32_t rest = length % 8;
    // Returning here also avoids reading a[16] when all 128 bits are compared.
    if (rest == 0) {
        return true;
    }
    const auto mask = static_cast<std::uint8_t>(0xFF << (8 - rest));
    return (a[whole] & mask) == (b[whole] & mask);
}

// One to four decimal parts separated by dots, each at most 255; missing parts are 0 (10/8 is 10.0.0.0/8).
bool parse_dotted_ipv4(const char* text, std::uint8_t* bytes) {
    std::memset(bytes, 0, 4);
    for (int part = 0;; ++part) {
        if (part == 4 || *text < '0' || *text > '9') {
            return false;
        }
        unsigned value = 0;
        for (; *text >= '0' && *text <= '9'; ++text) {
            value = value * 10 + static_cast<unsigned>(*text - '0');
            // Tested after each digit, so a long run of digits is refused before value can
            // overflow.
            if (value > 255) {
                return false;
            }
        }
        bytes[part] = static_cast<std::uint8_t>(value);
        if (*text == '\0') {
            return true;
        }
        if (*text++ != '.') {
            return false;
        }
    }
}

// The digits after "/": a length that is not a plain number must not become 0,
// which would make the prefix cover every address.
bool parse_length(const char* text, std::uint32_t full, std::uint16_t& length) {
    if (*text == '\0') {
        return false;
    }
    std::uint32_t value = 0;
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9') {
            return false;
        }
        value = value * 10 + static_cast<std::uint32_t>(*text - '0');
        if (value > full) {
            return false;
        }
    }
    length = static_cast<std::uint16_t>(value);
    return true;
}

// Takes over the caller's reference on key only on success; on null the caller still has to drop
// it.
patricia_item_t* new_node(std::uint32_t bit, patricia_key_t* key, patricia_item_t* parent) {
    auto* node = new (std::nothrow) patricia_item_t;
    if (node) {
        node->bit = bit;
        node->key = key;
        node->parent = parent;
    }
    return node;
}

// Puts `replacement` where `node` hangs (its parent's child or the root).
void replace_in_parent(patricia_tree_t* tree, patricia_item_t* node, patricia_item_t* replacement) {
    // The old parent is read from node, so this must run before node->parent is changed; setting
    // the parent pointers of both nodes is left to the caller.
    patricia_item_t* parent = node->parent;
    if (!parent) {
        tree->root = replacement;
    } else if (parent->one == node) {
        parent->one = replacement;
    } else {
        parent->zero = replacement;
    }
}

void destroy_nodes(patricia_item_t* node) {
    if (!node) {
        return;
    }
    destroy_nodes(node->zero);
    destroy_nodes(node->one);
    patricia_key_unref(node->key);
    delete node;
}

}  // namespace

patricia_tree_t* patricia_new(std::uint32_t bits) {
    auto* tree = new (std::nothrow) patricia_tree_t;
    if (tree) {
        tree->bits = bits;
    }
    return tree;
}

void Destroy_Patricia(patricia_tree_t* tree) {
    if (tree) {
        destroy_nodes(tree->root);
        delete tree;
    }
}

patricia_key_t* patricia_parse_prefix(int family, const char* text) {
    if (!text) {
        return nullptr;
    }
    const std::uint32_t full = full_length(family);
    std::uint16_t length = static_cast<std::uint16_t>(full);
    const char* slash = std::strchr(text, '/');
    if (slash && (std::strchr(slash + 1, '/') || !parse_length(slash + 1, full, length))) {
        return nullptr;
    }
    const std::size_t address_size = slash ? static_cast<std::size_t>(slash - text) : std::strlen(text);
    if (address_size > MaxAddressText) {
        return nullptr;
    }
    char address[MaxAddressText + 1];
    // inet_pton needs terminated text without the "/length" part, hence the copy; the buffer has
    // one byte beyond the limit for the terminator.
    std::memcpy(address, text, address_size);
    address[address_size] = '\0';
    std::uint8_t bytes[16] = {};
    const bool parsed =
        family == 6 ? inet_pton(AF_INET6, address, bytes) == 1 : parse_dotted_ipv4(address, bytes);
    if (!parsed) {
        return nullptr;
    }
    auto* key = new (std::nothrow) patricia_key_t(patricia_make_key(family, bytes, length));
    if (key) {
        key->ref_count = 1;
    }
    return key;
}

// Reads 16 bytes for family 6 and 4 for any other. A length that is not negative is stored
// unchecked and must not exceed the family's full length.
patricia_key_t patricia_make_key(int family, const std::uint8_t* bytes, int length) {
    patricia_key_t key;
    key.family = family;
    key.length =
        static_cast<std::uint16_t>(length < 0 ? full_length(family) : static_cast<std::uint32_t>(length));
    std::memcpy(key.bytes, bytes, family == 6 ? 16 : 4);
    return key;
}

patricia_key_t* patricia_key_ref(patricia_key_t* key) {
    if (!key) {
        return nullptr;
    }
    // A stack key may vanish before the node does, so the holder gets its own copy.
    if (key->ref_count == 0) {
        auto* copy = new (std::nothrow) patricia_key_t(*key);
        if (copy) {
            copy->ref_count = 1;
        }
        return copy;
    }
    ++key->ref_count;
    return key;
}

void patricia_key_unref(patricia_key_t* key) {
    if (key && key->ref_count > 0 && --key->ref_count == 0) {
        delete key;
    }
}

// Finds the first bit where the key parts from a stored one and hangs the new node there: below an
// existing node, above it, or beside it under a new glue node. If the key is already stored, its
// node is returned unchanged.
patricia_item_t* patricia_insert(patricia_tree_t* tree, patricia_key_t* key) {
    const std::uint32_t length = key->length;
    const std::uint8_t* address = key->bytes;
    if (!tree->root) {
        patricia_key_t* reference = patricia_key_ref(key);
        patricia_item_t* node = reference ? new_node(length, reference, nullptr) : nullptr;
        if (!node) {
            patricia_key_unref(reference);
            return nullptr;
        }
        tree->root = node;
        ++tree->node_count;
        return node;
    }
    // Down to the node where the key's path ends (glue nodes always have both children).
    patricia_item_t* node = tree->root;
    while (node->bit < length || !node->key) {
        patricia_item_t* next = node->bit < tree->bits && bit_at(address, node->bit) ? node->one : node->zero;
        if (!next) {
            break;
        }
        node = next;
    }
    // Not null: the loop ends either at a node with a key or for lack of a child, and a glue node
    // has both children.
    const std::uint8_t* stored = node->key->bytes;
    const std::uint32_t check = std::min(node->bit, length);
    std::uint32_t differ = check;
    for (std::uint32_t bit = 0; bit < check; ++bit) {
        if (bit_at(address, bit) != bit_at(stored, bit)) {
            differ = bit;
            break;
        }
    }
    // Climbs to the topmost node at or below the differing bit; its parent tests an earlier bit,
    // on which both keys agree.
    while (node->parent && node->parent->bit >= differ) {
        node = node->parent;
    }
    if (differ == length && node->bit == length) {
        // A glue node can already sit at this bit; it takes the key and node_count stays as it is.
        if (!node->key) {
            node->key = patricia_key_ref(key);
            if (!node->key) {
                return nullptr;
            }
        }
        return node;
    }
    patricia_key_t* reference = patricia_key_ref(key);
    patricia_item_t* added = reference ? new_node(length, reference, nullptr) : nullptr;
    if (!added) {
        patricia_key_unref(reference);
        return nullptr;
    }
    // The child slot used here is empty: the descent stopped at node for lack of it.
    if (node->bit == differ) {
        added->parent = node;
        (node->bit < tree->bits && bit_at(address, node->bit) ? node->one : node->zero) = added;
    } else if (length == differ) {
        (length < tree->bits && bit_at(stored, length) ? added->one : added->zero) = node;
        added->parent = node->parent;
        replace_in_parent(tree, node, added);
        node->parent = added;
    } else {
        patricia_item_t* glue = new_node(differ, nullptr, node->parent);
        if (!glue) {
            patricia_key_unref(reference);
            delete added;
            return nullptr;
        }
        ++tree->node_count;
        const bool added_on_one = differ < tree->bits && bit_at(address, differ);
        glue->one = added_on_one ? added : node;
        glue->zero = added_on_one ? node : added;
        added->parent = glue;
        replace_in_parent(tree, node, glue);
        node->parent = glue;
    }
    ++tree->node_count;
    return added;
}

patricia_item_t* patricia_find_exact(const patricia_tree_t* tree, const patricia_key_t* key) {
    patricia_item_t* node = tree ? tree->root : nullptr;
    while (node && node->bit < key->length) {
        node = bit_at(key->bytes, node->bit) ? node->one : node->zero;
    }
    // The walk can jump past the key's length or end on a glue node exactly at it; neither is a
    // match.
    if (!node || node->bit != key->length || !node->key) {
        return nullptr;
    }
    return same_leading_bits(node->key->bytes, key->bytes, key->length) ? node : nullptr;
}

patricia_item_t* patricia_find_best(const patricia_tree_t* tree, const patricia_key_t* key, bool inclusive) {
    if (!tree) {
        return nullptr;
    }
    // Bits along a path grow strictly from 0 to at most 128, so at most 129 nodes can be
    // collected.
    patricia_item_t* candidates[129];
    int count = 0;
    patricia_item_t* node = tree->root;
    while (node && node->bit < key->length) {
        if (node->key) {
            candidates[count++] = node;
        }
        node = bit_at(key->bytes, node->bit) ? node->one : node->zero;
    }
    // This node may be longer than the key; the length test below then discards it.
    if (inclusive && node && node->key) {
        candidates[count++] = node;
    }
    while (count > 0) {
        patricia_item_t* candidate = candidates[--count];
        if (candidate->key->length <= key->length &&
            same_leading_bits(candidate->key->bytes, key->bytes, candidate->key->length)) {
            return candidate;
        }
    }
    return nullptr;
}
