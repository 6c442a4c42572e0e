#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Which processes hold which sockets, read from a /proc tree.
namespace nfapi::detail {

// Calls on_socket(pid, inode) for every socket descriptor of every process that can be read.
void for_each_socket_descriptor(const std::string& proc_root,
                                const std::function<void(std::uint32_t, std::uint64_t)>& on_socket);
// Calls on_process(pid) for every process of the tree.
void for_each_process(const std::string& proc_root, const std::function<void(std::uint32_t)>& on_process);
// Adds the inode of each socket the process holds; false when its descriptors cannot be read.
bool process_sockets(const std::string& proc_root, std::uint32_t pid, std::vector<std::uint64_t>& sockets);
// Whether the process still holds a descriptor of the socket.
bool process_holds_socket(const std::string& proc_root, std::uint32_t pid, std::uint64_t inode);
// The path of the process's executable as the system spells it, without the
// mark of a removed file; empty, with error set to an errno value, when unknown.
std::string executable_path(const std::string& proc_root, std::uint32_t pid, int& error);

}  // namespace nfapi::detail
