#include "platform/nfapi/capture_rules.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/nfapi/conntrack.h"
#include "platform/nfapi/system_program.h"

namespace nfapi::capture {

namespace {

using Words = std::vector<std::string>;

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08x", value);
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Runs one step of the installation; on failure says which and what the program said.
bool step(const std::string& program, const Words& arguments, const std::string& input, std::string* error) {
    const ProgramResult result = run_system_program(program, arguments, input);
    if (result.succeeded()) {
        return true;
    }
    if (error != nullptr) {
        std::string command = program;
        for (const std::string& word : arguments) {
            command += " " + word;
        }
        *error = result.started ? command + " failed: " + trimmed(result.error) : result.error;
    }
    return false;
}

// The kernel here has no nft queue expression, so the one queue rule goes through
// the xtables target; it runs at mangle priority, before the kit's table.
const char* const xtables_programs[] = {"iptables-nft", "ip6tables-nft"};

// A new flow's first packet: a TCP SYN or a UDP packet that starts a tracking entry. A UDP
// packet of a process on an entry the kit's own socket started (a port the kit used and let go)
// is the first of a new flow as well: the entry holds nothing that was judged for it.
Words queue_rule(const RuleSet& rules, bool v6, const char* protocol, bool after_kit = false) {
    Words words = {
        "-t",   "mangle", "-A",     xtables_chain_name,  "!",  "-d",    v6 ? "::1/128" : "127.0.0.0/8", "-m",
        "mark", "!",      "--mark", hex(rules.kit_mark), "-p", protocol};
    if (std::string(protocol) == "tcp") {
        words.push_back("--syn");
    }
    const Words state =
        after_kit
            ? Words{"-m", "conntrack", "--ctdir", "ORIGINAL", "-m", "connmark", "--mark", hex(rules.kit_mark)}
            : Words{"-m", "conntrack", "--ctstate", "NEW", "-m", "connmark", "--mark", "0"};
    words.insert(words.end(), state.begin(), state.end());
    const Words queue = {"-j", "NFQUEUE", "--queue-num", std::to_string(rules.queue_number),
                         "--queue-bypass"};
    words.insert(words.end(), queue.begin(), queue.end());
    return words;
}

std::string nft_ruleset(const RuleSet& rules) {
    const std::string capture = hex(rules.capture_mark);
    const std::string taken = "iifname \"lo\" ct direction original ct mark " + capture;
    std::ostringstream text;
    text << "table inet " << nft_table_name << " {\n"
         << "  chain output {\n"
         << "    type route hook output priority -140; policy accept;\n"
         << "    meta mark " << hex(rules.kit_mark) << " meta l4proto udp ct direction original ct mark 0"
         << " ct mark set " << hex(rules.kit_mark) << "\n"
         << "    meta mark " << hex(rules.kit_mark) << " return\n"
         << "    ct direction reply return\n"
         << "    ct mark { 0, " << hex(rules.kit_mark) << " } meta mark { " << capture << ", "
         << hex(rules.pass_mark) << " } ct mark set meta mark\n"
         << "    ct mark " << capture << " meta mark set " << capture << "\n"
         << "  }\n"
         << "  chain prerouting {\n"
         << "    type filter hook prerouting priority mangle; policy accept;\n";
    const struct {
        const char* protocol;
        std::uint16_t port;
    } listeners[] = {{"tcp", rules.tcp_port}, {"udp", rules.udp_port}};
    for (const auto& listener : listeners) {
        const std::string port = std::to_string(listener.port);
        text << "    " << taken << " meta nfproto ipv4 meta l4proto " << listener.protocol
             << " tproxy ip to 127.0.0.1:" << port << " meta mark set " << capture << " accept\n"
             << "    " << taken << " meta nfproto ipv6 meta l4proto " << listener.protocol
             << " tproxy ip6 to [::1]:" << port << " meta mark set " << capture << " accept\n";
    }
    // Only while the kit's listeners are gone (its process killed, before its guard takes
    // the ruleset down): a taken packet is lost quietly rather than refused to the process.
    text << "    " << taken << " drop\n";
    text << "  }\n}\n";
    return text.str();
}

bool install_routes(const RuleSet& rules, std::string* error) {
    const std::string table = std::to_string(rules.route_table);
    for (const char* family : {"-4", "-6"}) {
        const char* everything = std::string(family) == "-4" ? "0.0.0.0/0" : "::/0";
        if (!step("ip", {family, "rule", "add", "fwmark", hex(rules.capture_mark), "lookup", table}, {},
                  error) ||
            !step("ip", {family, "route", "add", "local", everything, "dev", "lo", "table", table}, {},
                  error)) {
            return false;
        }
    }
    return true;
}

bool install_queue_rules(const RuleSet& rules, std::string* error) {
    for (const char* program : xtables_programs) {
        const bool v6 = std::string(program) == "ip6tables-nft";
        if (!step(program, {"-t", "mangle", "-N", xtables_chain_name}, {}, error) ||
            !step(program, queue_rule(rules, v6, "tcp"), {}, error) ||
            !step(program, queue_rule(rules, v6, "udp"), {}, error) ||
            !step(program, queue_rule(rules, v6, "udp", true), {}, error) ||
            !step(program, {"-t", "mangle", "-I", "OUTPUT", "1", "-j", xtables_chain_name}, {}, error)) {
            return false;
        }
    }
    return true;
}

// True when a table iptables-nft listed holds nothing but empty built-in chains
// that accept: then it exists only because the kit's chain needed it.
bool holds_nothing(const std::string& listing) {
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#' || line == "}" || line.rfind("table ", 0) == 0) {
            continue;
        }
        if (line.rfind("chain ", 0) == 0) {
            const std::string name = trimmed(line.substr(6, line.find('{') - 6));
            if (name != "PREROUTING" && name != "INPUT" && name != "FORWARD" && name != "OUTPUT" &&
                name != "POSTROUTING") {
                return false;
            }
            continue;
        }
        if (line.rfind("type ", 0) == 0 && line.find("policy accept") != std::string::npos) {
            continue;
        }
        return false;
    }
    return true;
}

// One step of the removal: a program run while it succeeds, up to `times` (a rule added more than
// once goes as often), failures ignored.
struct RemovalStep {
    std::string program;
    Words arguments;
    int times = 1;
};

// The steps that take the queue rules down; the queue rule goes first, so that no new flow is
// taken while the rest comes down.
std::vector<RemovalStep> queue_removal(const char* program) {
    return {{program, {"-t", "mangle", "-D", "OUTPUT", "-j", xtables_chain_name}, 16},
            {program, {"-t", "mangle", "-F", xtables_chain_name}},
            {program, {"-t", "mangle", "-X", xtables_chain_name}}};
}

std::vector<RemovalStep> table_and_routes_removal(const RuleSet& rules) {
    std::vector<RemovalStep> steps = {{"nft", {"delete", "table", "inet", nft_table_name}}};
    const std::string table = std::to_string(rules.route_table);
    for (const char* family : {"-4", "-6"}) {
        steps.push_back(
            {"ip", {family, "rule", "del", "fwmark", hex(rules.capture_mark), "lookup", table}, 64});
        steps.push_back({"ip", {family, "route", "flush", "table", table}});
    }
    return steps;
}

void run_steps(const std::vector<RemovalStep>& steps) {
    for (const RemovalStep& removal : steps) {
        for (int i = 0; i < removal.times && step(removal.program, removal.arguments, {}, nullptr); ++i) {
        }
    }
}

const char* xtables_family(const char* program) {
    return std::string(program) == "ip6tables-nft" ? "ip6" : "ip";
}

void remove_queue_rules() {
    for (const char* program : xtables_programs) {
        run_steps(queue_removal(program));
        const char* family = xtables_family(program);
        const ProgramResult mangle = run_system_program("nft", {"list", "table", family, "mangle"});
        if (mangle.succeeded() && holds_nothing(mangle.output)) {
            step("nft", {"delete", "table", family, "mangle"}, {}, nullptr);
        }
    }
}

std::string quoted(const std::string& word) {
    std::string text = "'";
    for (const char c : word) {
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

// One step as a shell command line; a program that is not installed is left out.
std::string shell_step(const RemovalStep& removal) {
    const std::string path = find_system_program(removal.program);
    if (path.empty()) {
        return {};
    }
    std::string command = quoted(path);
    for (const std::string& word : removal.arguments) {
        command += ' ' + quoted(word);
    }
    command += " >/dev/null 2>&1";
    if (removal.times == 1) {
        return command + '\n';
    }
    return "i=0; while [ $i -lt " + std::to_string(removal.times) + " ] && " + command +
           "; do i=$((i+1)); done\n";
}

std::string process_name(int pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

}  // namespace

bool in_initial_network_namespace() {
    // thread-self: a thread may have entered a namespace of its own with setns.
    struct stat own {};
    if (::stat("/proc/thread-self/ns/net", &own) != 0) {
        return true;  // unknown counts as the host's: the kit never risks its tables
    }
    // Recent kernels give the initial namespace this fixed number; numbers handed out start
    // at 0xF0000000, so no other namespace ever has it.
    constexpr ino_t initial_number = 0xEFFFFFF9U;
    if (own.st_ino == initial_number) {
        return true;
    }
    // Process 1 may be closed to us (an unreadable ns link); kthreadd, where it is
    // process 2, lives in the initial namespace as every kernel thread does.
    struct stat initial {};
    if (::stat("/proc/1/ns/net", &initial) == 0 ||
        (process_name(2) == "kthreadd" && ::stat("/proc/2/ns/net", &initial) == 0)) {
        return own.st_dev == initial.st_dev && own.st_ino == initial.st_ino;
    }
    return true;
}

bool install(const RuleSet& rules, std::string* error) {
    std::string reason;
    if (in_initial_network_namespace()) {
        reason = "the capture ruleset is only installed inside a network namespace of its own";
    } else if (rules.tcp_port == 0 || rules.udp_port == 0) {
        reason = "the kit's listener ports are not set";
    } else if (install_routes(rules, &reason) && step("nft", {"-f", "-"}, nft_ruleset(rules), &reason) &&
               install_queue_rules(rules, &reason)) {
        return true;
    } else {
        remove(rules);
    }
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

void remove(const RuleSet& rules) {
    if (in_initial_network_namespace()) {
        return;  // install never made anything there, and the host's empty tables are not the kit's
    }
    try {
        // The queue rule goes first: no new flow is taken while the rest comes down.
        remove_queue_rules();
        run_steps(table_and_routes_removal(rules));
        // The kernel keeps each flow's decision with the flow's endpoints: left in place, a later
        // socket on those endpoints would go by it, unjudged by the next kit.
        for (const std::uint32_t mark : {rules.capture_mark, rules.pass_mark, rules.kit_mark}) {
            (void)detail::forget_marked_flows(mark);
        }
    } catch (...) {
    }
}

void remove_stale(const RuleSet& rules) {
    remove(rules);
}

std::string removal_script(const RuleSet& rules) {
    std::string script;
    const std::string nft = find_system_program("nft");
    for (const char* program : xtables_programs) {
        for (const RemovalStep& removal : queue_removal(program)) {
            script += shell_step(removal);
        }
        // The mangle table goes too when the kit's chain was all it held: a listing with
        // nothing but the built-in chains' accepting policies.
        const std::string xtables = find_system_program(program);
        if (!xtables.empty() && !nft.empty()) {
            script += "if ! " + quoted(xtables) +
                      " -t mangle -S 2>/dev/null | grep -qv -e '^-P [A-Z]* ACCEPT$'; then " + quoted(nft) +
                      " delete table " + xtables_family(program) + " mangle >/dev/null 2>&1; fi\n";
        }
    }
    for (const RemovalStep& removal : table_and_routes_removal(rules)) {
        script += shell_step(removal);
    }
    return script;
}

}  // namespace nfapi::capture
