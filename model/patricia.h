#pragma once

#include <cstdint>

// A bitwise radix trie of the PATRICIA kind over IPv4 (32-bit) or IPv6
// (128-bit) prefixes. Bits are numbered from the most significant bit of the
// first address byte. A key keeps the bytes it was written with; bits behind
// its length are never compared. Nodes hold a reference on their key.

struct patricia_key_t {
    int family = 0;            // 4 or 6
    std::uint16_t length = 0;  // prefix length in bits
    int ref_count = 0;         // 0: a key on the stack, never freed
    std::uint8_t bytes[16] = {};
};

struct patricia_item_t {
    std::uint32_t bit = 0;            // the bit tested here; for a node with a key, its length
    patricia_key_t* key = nullptr;    // null in a glue node, which only splits two subtrees
    patricia_item_t* zero = nullptr;  // child for a 0 bit
    patricia_item_t* one = nullptr;   // child for a 1 bit
    patricia_item_t* parent = nullptr;
    std::uint64_t value = 0;
};

struct patricia_tree_t {
    patricia_item_t* root = nullptr;
    std::uint32_t bits = 0;  // 32 or 128
    int node_count = 0;
};

// A new empty tree of 32 or 128 bits; null when out of memory.
patricia_tree_t* patricia_new(std::uint32_t bits);
// Frees every node and drops every key reference.
void Destroy_Patricia(patricia_tree_t* tree);
// Parses "address[/length]" of the family (4 or 6) into a new key with one reference; null when it does not
// parse.
patricia_key_t* patricia_parse_prefix(int family, const char* text);
// A key on the stack (reference count 0); a negative length means the family's full length.
patricia_key_t patricia_make_key(int family, const std::uint8_t* bytes, int length);
// A reference to the key: a heap copy for a stack key, else the same key counted once more.
patricia_key_t* patricia_key_ref(patricia_key_t* key);
void patricia_key_unref(patricia_key_t* key);
// The node holding an equal key, found or added; null when out of memory.
patricia_item_t* patricia_insert(patricia_tree_t* tree, patricia_key_t* key);
patricia_item_t* patricia_find_exact(const patricia_tree_t* tree, const patricia_key_t* key);
// The node of the longest stored prefix covering the key (inclusive: the key's own length counts too).
patricia_item_t* patricia_find_best(const patricia_tree_t* tree, const patricia_key_t* key, bool inclusive);
