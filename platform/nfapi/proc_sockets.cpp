#include "platform/nfapi/proc_sockets.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace nfapi::detail {

namespace {

std::uint64_t socket_inode(const char* link) {
    constexpr char prefix[] = "socket:[";
    if (std::strncmp(link, prefix, sizeof(prefix) - 1) != 0) {
        return 0;
    }
    return std::strtoull(link + sizeof(prefix) - 1, nullptr, 10);
}

// Calls on_socket for each socket descriptor in one process's fd folder until it returns false.
void for_each_socket_of(const std::string& fd_dir, const std::function<bool(std::uint64_t)>& on_socket) {
    DIR* descriptors = ::opendir(fd_dir.c_str());
    if (descriptors == nullptr) {
        return;
    }
    while (const dirent* descriptor = ::readdir(descriptors)) {
        char target[64];
        const std::string path = fd_dir + "/" + descriptor->d_name;
        const ssize_t length = ::readlink(path.c_str(), target, sizeof(target) - 1);
        if (length <= 0) {
            continue;
        }
        target[length] = '\0';
        if (const std::uint64_t inode = socket_inode(target); inode != 0 && !on_socket(inode)) {
            break;
        }
    }
    ::closedir(descriptors);
}

}  // namespace

void for_each_socket_descriptor(const std::string& proc_root,
                                const std::function<void(std::uint32_t, std::uint64_t)>& on_socket) {
    DIR* processes = ::opendir(proc_root.c_str());
    if (processes == nullptr) {
        return;
    }
    while (const dirent* process = ::readdir(processes)) {
        char* end = nullptr;
        const unsigned long pid = std::strtoul(process->d_name, &end, 10);
        if (end == process->d_name || *end != '\0') {
            continue;
        }
        for_each_socket_of(proc_root + "/" + process->d_name + "/fd", [&](std::uint64_t inode) {
            on_socket(static_cast<std::uint32_t>(pid), inode);
            return true;
        });
    }
    ::closedir(processes);
}

bool process_holds_socket(const std::string& proc_root, std::uint32_t pid, std::uint64_t inode) {
    bool held = false;
    for_each_socket_of(proc_root + "/" + std::to_string(pid) + "/fd", [&](std::uint64_t found) {
        held = found == inode;
        return !held;
    });
    return held;
}

std::string executable_path(const std::string& proc_root, std::uint32_t pid, int& error) {
    error = 0;
    const std::string link = proc_root + "/" + std::to_string(pid) + "/exe";
    std::vector<char> target(4096);
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) {
        error = length < 0 ? errno : ENAMETOOLONG;
        return {};
    }
    std::string path(target.data(), static_cast<std::size_t>(length));
    const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() &&
        path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0) {
        path.resize(path.size() - deleted.size());
    }
    return path;
}

}  // namespace nfapi::detail
