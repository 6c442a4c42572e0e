#include "platform/nfapi/ruleset_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/nfapi/system_program.h"

namespace nfapi::capture {

namespace {

// What the guard's end of the link says when the kit stops as it should.
constexpr char Dismissed[] = "dismissed\n";
constexpr auto LockRetry = std::chrono::milliseconds(20);

// How long the guard waits for the lock once its kit has ended. The kernel closes a killed
// process's files one after the other, its end of the link to the guard possibly before its lock:
// the lock may come free a moment after the guard has heard of the end. A kit started meanwhile
// holds it for as long as it runs, and the guard gives up.
constexpr int GuardLockWaitSeconds = 3;

// The guard's way to the lock: the namespace's file as a descriptor of its own, locked within the
// wait above; a kit holding it then means the ruleset in place is that kit's. Empty when flock(1)
// is not installed: the guard then removes what it finds, as it must for flows not to be cut off.
std::string lock_step() {
    const std::string flock = find_system_program("flock");
    if (flock.empty()) {
        return {};
    }
    return "if [ -r /proc/self/ns/net ]; then exec 9</proc/self/ns/net; '" + flock + "' -w " +
           std::to_string(GuardLockWaitSeconds) + " 9 || exit 0; fi\n";
}

}  // namespace

std::unique_ptr<RulesetLock> RulesetLock::take(std::chrono::milliseconds wait, std::string* error) {
    std::unique_ptr<RulesetLock> lock(new RulesetLock);
    lock->fd_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (lock->fd_ < 0) {
        if (error != nullptr) {
            *error =
                std::string("cannot open the network namespace to lock its ruleset: ") + std::strerror(errno);
        }
        return nullptr;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(lock->fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            if (error != nullptr) {
                *error = errno == EWOULDBLOCK
                             ? "the kit's ruleset in this network namespace is another's: a kit that "
                               "ended is still taking it down, or another kit runs"
                             : std::string("cannot lock the kit's ruleset: ") + std::strerror(errno);
            }
            return nullptr;
        }
        std::this_thread::sleep_for(LockRetry);
    }
    return lock;
}

RulesetLock::~RulesetLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::unique_ptr<RulesetGuard> RulesetGuard::start(const RuleSet& rules, std::string* error) {
    const auto fail = [error](const std::string& why) -> std::unique_ptr<RulesetGuard> {
        if (error != nullptr) {
            *error = "cannot start the ruleset's guard: " + why;
        }
        return nullptr;
    };
    const std::string shell = find_system_program("sh");
    if (shell.empty()) {
        return fail("sh is not installed");
    }
    // Waits until its standard input ends: a line means the kit removed its ruleset itself,
    // the end without one that the kit's process is gone.
    std::string script = "read -r word && exit 0\n" + lock_step() + removal_script(rules);
    int ends[2];
    // A socket pair rather than a pipe: telling a guard that is gone raises no SIGPIPE.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        return fail(std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Nothing else of the kit's process may live on in it: a listener it held open would keep
    // taking connections for a kit that is gone.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: a signal to the kit's process group does not reach it; and the
    // signals the kit's process ignores or blocks are the guard's as the system gives them.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM, SIGPIPE, SIGQUIT}) {
        sigaddset(&defaults, signal);
    }
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int spawned = spawn_system_program(pid, shell, {"sh", "-c", script}, &actions, &attributes);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(ends[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        return fail(std::strerror(spawned));
    }
    std::unique_ptr<RulesetGuard> guard(new RulesetGuard);
    guard->pid_ = pid;
    guard->link_ = ends[0];
    return guard;
}

RulesetGuard::~RulesetGuard() {
    if (link_ >= 0) {
        [[maybe_unused]] const ssize_t sent = ::send(link_, Dismissed, sizeof(Dismissed) - 1, MSG_NOSIGNAL);
        ::close(link_);
    }
    if (pid_ > 0) {
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
}

}  // namespace nfapi::capture
