/*
 * Runs the fuzz entry point inside an ordinary gtest run, on a repeatable stream of damaged rule
 * texts. One test edits the hand-written seeds, the other glues fragments and stray bytes together
 * from nothing. Both draw from the fixture's generator and pass the result to the same call. No
 * result is checked, so a test fails only when something escapes that call, such as an exception
 * or a crash.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Must match the definition's signature by hand: with C linkage the linker compares only the name,
// not the parameters.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Texts that reach every statement and value form, as starting points for mutation.
const std::vector<std::string> seeds = {
    "define { v: a.exe, b\\ c.exe; w: $v; }\n[launcher enabled] proxify tcp ipv4 via 2 tcp and 1 udp {\n"
    " file: $v, x*.exe; domain_name: a.com; remote_dc: all, 1; ip_groups: ALL; }\n",
    "default { tcp_bridges: 2; udp_bridges: 1; icmp_bridges: 1; tcp_connection_routes: 2 tcp, 1 udp;\n"
    " udp_connection_routes: 1 udp; semi_auto_fs: true; }",
    "[cdn] [dns] redirect a.com\r\nto 10.1.2.3;\nlogconnection udp { duration: 5m; local_port: 1-9 except "
    "(2, 3); }",
    "drop udp { remote_ip: 10.0.0.0/8, fe80::/10; remote_port: 80, from 1024, to 9 except 7; } // c\n"
    "pass {name: n; alias: a; unknown_key: {x}; } foo { } forceregion { } logerror ipv6 { }",
};

// Fragments that the mutator splices in, so random edits still look like rule text.
const std::vector<std::string> fragments = {
    "{",           "}",      "[",       "]",        "(",           ")",     ";",        ":",    ",",
    "$v",          "$",      "\\ ",     "\\",       "//",          "\n",    "\r",       " ",    "-",
    "/",           ".",      "*",       "via",      "and",         "tcp",   "udp",      "icmp", "ipv4",
    "to",          "except", "from",    "all",      "99999999999", "255",   "10m",      "file", "remote_ip",
    "remote_port", "define", "proxify", "redirect", "default",     "[off]", "\xc3\xa9",
};

class FuzzSmoke : public ::testing::Test {
protected:
    // Passes pointer and length, so zero bytes made by a mutation don't cut the input short.
    void run(const std::string& input) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }

    std::string mutate(std::string text) {
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < edits; ++i) {
            // May equal the size, one past the last byte: insert then appends and erase removes
            // nothing, but overwriting needs the check in case 2.
            const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
            switch (random() % 4) {
                case 0:
                    text.insert(at, fragments[random() % fragments.size()]);
                    break;
                case 1:
                    // Removes 0 to 5 bytes, clipped at the end, and may split a UTF-8 sequence.
                    text.erase(at, random() % 6);
                    break;
                case 2:
                    if (at < text.size()) {
                        text[at] = static_cast<char>(random() % 256);
                    }
                    break;
                default:
                    // Doubles a stretch of up to 31 bytes in place: "abcd" at 1 with length 2
                    // becomes "abcbcd".
                    text.insert(at, text.substr(at, random() % 32));
                    break;
            }
        }
        return text;
    }

    // gtest builds a new fixture for each test, so each one starts from this seed whatever ran
    // before it.
    std::mt19937 random{20240611};
};

TEST_F(FuzzSmoke, MutatedRuleTexts) {
    for (int round = 0; round < 4000; ++round) {
        run(mutate(seeds[round % seeds.size()]));
    }
}

TEST_F(FuzzSmoke, RandomFragmentsAndBytes) {
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int parts = static_cast<int>(random() % 60);
        for (int i = 0; i < parts; ++i) {
            if (random() % 5 == 0) {
                text.push_back(static_cast<char>(random() % 256));
            } else {
                text += fragments[random() % fragments.size()];
            }
        }
        run(text);
    }
}

}  // namespace
