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

// Calls on_socket for each socket descriptor in one process's fd folder until it returns
// false; false when the folder cannot be read.
bool for_each_socket_of(const std::string& fd_dir, const std::function<bool(std::uint64_t)>& on_socket) {
    DIR* descriptors = ::opendir(fd_dir.c_str());
    if (descriptors == nullptr) {
        return false;
    }
    // Relative to the folder: the kernel walks the path once, not once a descriptor.
    const int folder = ::dirfd(descriptors);
    while (const dirent* descriptor = ::readdir(descriptors)) {
        if (descriptor->d_name[0] == '.') {
            continue;
        }
        char target[64];
        const ssize_t length = ::readlinkat(folder, descriptor->d_name, target, sizeof(target) - 1);
        if (length <= 0) {
            continue;
        }
        target[length] = '\0';
        if (const std::uint64_t inode = socket_inode(target); inode != 0 && !on_socket(inode)) {
            break;
        }
    }
    ::closedir(descriptors);
    return true;
}

std::string fd_folder(const std::string& proc_root, std::uint32_t pid) {
    return proc_root + "/" + std::to_string(pid) + "/fd";
}

}  // namespace

void for_each_process(const std::string& proc_root, const std::function<void(std::uint32_t)>& on_process) {
    DIR* processes = ::opendir(proc_root.c_str());
    if (processes == nullptr) {
        return;
    }
    while (const dirent* process = ::readdir(processes)) {
        char* end = nullptr;
        const unsigned long pid = std::strtoul(process->d_name, &end, 10);
        if (end != process->d_name && *end == '\0') {
            on_process(static_cast<std::uint32_t>(pid));
        }
    }
    ::closedir(processes);
}

void for_each_socket_descriptor(const std::string& proc_root,
                                const std::function<void(std::uint32_t, std::uint64_t)>& on_socket) {
    for_each_process(proc_root, [&](std::uint32_t pid) {
        for_each_socket_of(fd_folder(proc_root, pid), [&](std::uint64_t inode) {
            on_socket(pid, inode);
            return true;
        });
    });
}

bool process_sockets(const std::string& proc_root, std::uint32_t pid, std::vector<std::uint64_t>& sockets) {
    return for_each_socket_of(fd_folder(proc_root, pid), [&](std::uint64_t inode) {
        sockets.push_back(inode);
        return true;
    });
}

bool process_holds_socket(const std::string& proc_root, std::uint32_t pid, std::uint64_t inode) {
    bool held = false;
    for_each_socket_of(fd_folder(proc_root, pid), [&](std::uint64_t found) {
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
