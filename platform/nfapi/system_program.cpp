#include "platform/nfapi/system_program.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace nfapi::capture {

namespace {

// The kit changes the kernel's tables: it never runs a program the caller's PATH would pick.
const std::array<const char*, 4> search_path = {"/usr/sbin", "/sbin", "/usr/bin", "/bin"};

std::string find_program(const std::string& name) {
    for (const char* folder : search_path) {
        std::string candidate = std::string(folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

struct Pipe {
    int ends[2] = {-1, -1};
    bool open() { return ::pipe2(ends, O_CLOEXEC) == 0; }
    // A socket pair where the child may stop reading early: send() can then refuse
    // with EPIPE instead of raising SIGPIPE in the whole process.
    bool open_socket() { return ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0; }
    void close_end(int which) {
        if (ends[which] >= 0) {
            ::close(ends[which]);
            ends[which] = -1;
        }
    }
    ~Pipe() {
        close_end(0);
        close_end(1);
    }
};

// Feeds the child's standard input and drains its two outputs together, so that
// neither side blocks on a full pipe.
void exchange(Pipe& in, Pipe& out, Pipe& err, const std::string& input, ProgramResult& result) {
    std::size_t written = 0;
    if (input.empty()) {
        in.close_end(1);
    }
    while (in.ends[1] >= 0 || out.ends[0] >= 0 || err.ends[0] >= 0) {
        pollfd fds[3] = {{in.ends[1], POLLOUT, 0}, {out.ends[0], POLLIN, 0}, {err.ends[0], POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (fds[0].revents != 0) {
            const ssize_t n =
                ::send(in.ends[1], input.data() + written, input.size() - written, MSG_NOSIGNAL);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            }
            if (n <= 0 || written == input.size()) {
                in.close_end(1);
            }
        }
        Pipe* readers[2] = {&out, &err};
        std::string* sinks[2] = {&result.output, &result.error};
        for (int i = 0; i < 2; ++i) {
            if (fds[i + 1].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::read(readers[i]->ends[0], buffer, sizeof(buffer));
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                readers[i]->close_end(0);
            }
        }
    }
}

}  // namespace

std::string find_system_program(const std::string& name) {
    return find_program(name);
}

int spawn_system_program(pid_t& pid, const std::string& path, std::vector<std::string> words,
                         const posix_spawn_file_actions_t* actions, const posix_spawnattr_t* attributes) {
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    char path_variable[] = "PATH=/usr/sbin:/sbin:/usr/bin:/bin";
    char locale_variable[] = "LC_ALL=C";
    char* environment[] = {path_variable, locale_variable, nullptr};
    return ::posix_spawn(&pid, path.c_str(), actions, attributes, argv.data(), environment);
}

ProgramResult run_system_program(const std::string& name, const std::vector<std::string>& arguments,
                                 const std::string& input) {
    ProgramResult result;
    const std::string path = find_program(name);
    if (path.empty()) {
        result.error = name + " is not installed";
        return result;
    }
    Pipe in, out, err;
    if (!in.open_socket() || !out.open() || !err.open()) {
        result.error = std::string("cannot make pipes: ") + std::strerror(errno);
        return result;
    }
    std::vector<std::string> words = {name};
    words.insert(words.end(), arguments.begin(), arguments.end());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.ends[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.ends[1], STDERR_FILENO);
    pid_t child = -1;
    const int spawned = spawn_system_program(child, path, std::move(words), &actions, nullptr);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.error = "cannot start " + name + ": " + std::strerror(spawned);
        return result;
    }
    result.started = true;
    in.close_end(0);
    out.close_end(1);
    err.close_end(1);
    exchange(in, out, err, input, result);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        result.exit_code = WEXITSTATUS(status);
    }
    return result;
}

}  // namespace nfapi::capture
