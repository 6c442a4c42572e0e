/*
 * Builds throwaway network namespaces by running ip(8) in child processes, and moves a thread into
 * one and back. The three create functions check for root, derive names from the process id, add
 * the namespaces, then run a table of ip commands. What was added is listed in made_, and the
 * destructors delete that list, so a create that fails half-way cleans up as its unique_ptr goes.
 * The reason goes through why_not, which must not be null. An EnteredNetns has to be destroyed on
 * the thread that made it, since setns moves the calling thread.
 */
#include "tests/platform/netns_sandbox.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace testing_support {

namespace {

// Runs "ip" with the arguments (no shell); true when it exits with 0.
bool ip(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "ip");
    // These pointers lead into the strings of `arguments`, which must not change or grow from here
    // until execvp has run.
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // The child's output is dropped, so callers learn of a failure from the exit status alone.
        // If execvp returns, _exit ends the child with 127 without running the parent's exit
        // handlers or flushing its copied buffers.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execvp("ip", argv.data());
        ::_exit(127);
    }
    int status = 0;
    // The test for child > 0 comes first: after a failed fork, waitpid(-1) would reap some other
    // child of the test process.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Makes the namespaces with lo up, noting each in `made` so that a failure half-way still removes them.
bool add_namespaces(const std::vector<std::string>& names, std::vector<std::string>& made,
                    std::string* why_not) {
    for (const std::string& name : names) {
        if (!ip({"netns", "add", name})) {
            *why_not = "cannot make network namespace " + name;
            return false;
        }
        // Noted only once the add succeeded, so a name that already belonged to someone else is
        // not deleted by the cleanup.
        made.push_back(name);
        ip({"-n", name, "link", "set", "lo", "up"});
    }
    return true;
}

// Stops at the first failing step. Each step needs at least four words, the first two being "-n"
// and the namespace: {"-n", s, "addr", "add", ...} is reported as "ip addr add failed".
bool run_steps(const std::vector<std::vector<std::string>>& steps, std::string* why_not) {
    for (const auto& step : steps) {
        if (!ip(step)) {
            *why_not = "cannot set up the namespaces (ip " + step[2] + " " + step[3] + " failed)";
            return false;
        }
    }
    return true;
}

void delete_namespaces(const std::vector<std::string>& made) {
    for (const std::string& name : made) {
        ip({"netns", "delete", name});
    }
}

}  // namespace

std::unique_ptr<NetnsSandbox> NetnsSandbox::create(std::string* why_not) {
    if (::geteuid() != 0) {
        *why_not = "network namespaces need root";
        return nullptr;
    }
    if (::access("/dev/net/tun", R_OK | W_OK) != 0) {
        *why_not = "no /dev/net/tun";
        return nullptr;
    }
    std::unique_ptr<NetnsSandbox> sandbox(new NetnsSandbox);
    // The process id keeps test programs running side by side apart. Two sandboxes alive in one
    // process would share their names, and the second create would fail at "netns add".
    const std::string prefix = "morvane-test-" + std::to_string(::getpid()) + "-";
    sandbox->stack_ = prefix + "stack";
    sandbox->wire_ = prefix + "wire";
    sandbox->peer_ = prefix + "peer";
    if (!add_namespaces({sandbox->stack_, sandbox->wire_, sandbox->peer_}, sandbox->made_, why_not)) {
        return nullptr;
    }
    const std::string& s = sandbox->stack_;
    const std::string& w = sandbox->wire_;
    const std::string& p = sandbox->peer_;
    // Order matters: a device must exist before it is configured, and the veth command places vp0
    // straight into the peer namespace, where the later steps find it.
    const std::vector<std::vector<std::string>> steps = {
        {"-n", s, "tuntap", "add", "dev", "tap0", "mode", "tap"},
        {"-n", s, "link", "set", "tap0", "address", "02:77:00:00:00:02"},
        {"-n", s, "addr", "add", "10.77.0.2/24", "dev", "tap0"},
        {"-n", s, "link", "set", "tap0", "up"},
        {"-n", w, "link", "add", "vw0", "type", "veth", "peer", "name", "vp0", "netns", p},
        {"-n", w, "link", "set", "vw0", "up"},
        {"-n", p, "link", "set", "vp0", "address", "02:77:00:00:00:01"},
        {"-n", p, "addr", "add", "10.77.0.1/24", "dev", "vp0"},
        {"-n", p, "link", "set", "vp0", "up"},
    };
    // On failure the sandbox still owns its namespaces, and leaving the function deletes them
    // together with the devices made so far.
    return run_steps(steps, why_not) ? std::move(sandbox) : nullptr;
}

NetnsSandbox::~NetnsSandbox() {
    delete_namespaces(made_);
}

std::unique_ptr<NetnsPair> NetnsPair::create(std::string* why_not) {
    if (::geteuid() != 0) {
        *why_not = "network namespaces need root";
        return nullptr;
    }
    std::unique_ptr<NetnsPair> pair(new NetnsPair);
    const std::string prefix = "morvane-test-" + std::to_string(::getpid()) + "-";
    pair->near_ = prefix + "near";
    pair->far_ = prefix + "far";
    if (!add_namespaces({pair->near_, pair->far_}, pair->made_, why_not)) {
        return nullptr;
    }
    const std::string& n = pair->near_;
    const std::string& f = pair->far_;
    const std::vector<std::vector<std::string>> steps = {
        {"-n", n, "link", "add", "vn0", "type", "veth", "peer", "name", "vf0", "netns", f},
        {"-n", n, "addr", "add", "11.77.0.2/24", "dev", "vn0"},
        {"-n", n, "addr", "add", "fd77::2/64", "dev", "vn0", "nodad"},
        {"-n", n, "link", "set", "vn0", "up"},
        {"-n", f, "addr", "add", "11.77.0.1/24", "dev", "vf0"},
        {"-n", f, "addr", "add", "fd77::1/64", "dev", "vf0", "nodad"},
        {"-n", f, "link", "set", "vf0", "up"},
    };
    return run_steps(steps, why_not) ? std::move(pair) : nullptr;
}

NetnsPair::~NetnsPair() {
    delete_namespaces(made_);
}

bool run_ip(std::vector<std::string> arguments) {
    return ip(std::move(arguments));
}

std::unique_ptr<NetnsUplinks> NetnsUplinks::create(std::string* why_not) {
    if (::geteuid() != 0) {
        *why_not = "network namespaces need root";
        return nullptr;
    }
    std::unique_ptr<NetnsUplinks> uplinks(new NetnsUplinks);
    const std::string prefix = "morvane-test-" + std::to_string(::getpid()) + "-";
    uplinks->home_ = prefix + "home";
    uplinks->internet_ = prefix + "internet";
    if (!add_namespaces({uplinks->home_, uplinks->internet_}, uplinks->made_, why_not)) {
        return nullptr;
    }
    const std::string& h = uplinks->home_;
    const std::string& i = uplinks->internet_;
    // The /32 sits on lo, so the address belongs to neither uplink and can be reached over both.
    std::vector<std::vector<std::string>> steps = {{"-n", i, "addr", "add", "198.18.9.1/32", "dev", "lo"}};
    for (const std::string n : {"1", "2"}) {
        const std::string link = "u" + n;
        const std::string net = "198.18." + n + ".";
        const std::vector<std::vector<std::string>> uplink = {
            {"-n", h, "link", "add", link, "type", "veth", "peer", "name", link + "p", "netns", i},
            {"-n", h, "link", "set", link, "address", "02:4d:00:00:0" + n + ":02"},
            {"-n", h, "addr", "add", net + "2/24", "dev", link},
            {"-n", h, "link", "set", link, "up"},
            {"-n", i, "addr", "add", net + "1/24", "dev", link + "p"},
            {"-n", i, "link", "set", link + "p", "up"},
            {"-n", h, "route", "add", "default", "via", net + "1", "dev", link, "table", "10" + n},
            {"-n", h, "rule", "add", "from", net + "2", "table", "10" + n},
        };
        steps.insert(steps.end(), uplink.begin(), uplink.end());
    }
    // The "from" rules cannot match a socket that has no source address yet; this route in the
    // main table decides for those. It comes last because its gateway is reachable only once u1 is
    // up with its address.
    steps.push_back({"-n", h, "route", "add", "default", "via", "198.18.1.1", "dev", "u1"});
    return run_steps(steps, why_not) ? std::move(uplinks) : nullptr;
}

NetnsUplinks::~NetnsUplinks() {
    delete_namespaces(made_);
}

EnteredNetns::EnteredNetns(const std::string& path) {
    original_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const int target = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Without a descriptor for the way back the thread does not move at all. The target can be
    // closed afterwards, as the thread's membership keeps the namespace alive.
    entered_ = original_ >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
    if (target >= 0) {
        ::close(target);
    }
}

EnteredNetns::~EnteredNetns() {
    // A thread that did not move is left where it is; original_ is closed only after the way back
    // has used it.
    if (entered_) {
        ::setns(original_, CLONE_NEWNET);
    }
    if (original_ >= 0) {
        ::close(original_);
    }
}

}  // namespace testing_support
