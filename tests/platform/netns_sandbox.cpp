#include "tests/platform/netns_sandbox.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace testing_support {

namespace {

// Runs "ip" with the arguments (no shell); true when it exits with 0.
bool ip(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "ip");
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execvp("ip", argv.data());
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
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
    const std::string prefix = "morvane-test-" + std::to_string(::getpid()) + "-";
    sandbox->stack_ = prefix + "stack";
    sandbox->wire_ = prefix + "wire";
    sandbox->peer_ = prefix + "peer";
    for (const std::string* name : {&sandbox->stack_, &sandbox->wire_, &sandbox->peer_}) {
        if (!ip({"netns", "add", *name})) {
            *why_not = "cannot make network namespace " + *name;
            return nullptr;
        }
        sandbox->made_.push_back(*name);
        ip({"-n", *name, "link", "set", "lo", "up"});
    }
    const std::string& s = sandbox->stack_;
    const std::string& w = sandbox->wire_;
    const std::string& p = sandbox->peer_;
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
    for (const auto& step : steps) {
        if (!ip(step)) {
            *why_not = "cannot set up the namespaces (ip " + step[2] + " " + step[3] + " failed)";
            return nullptr;
        }
    }
    return sandbox;
}

NetnsSandbox::~NetnsSandbox() {
    for (const std::string& name : made_) {
        ip({"netns", "delete", name});
    }
}

}  // namespace testing_support
