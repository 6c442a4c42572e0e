#pragma once

#include <functional>
#include <string>

namespace ndisapi {

// Runs fn on a short-lived thread that has entered the network namespace at
// `path` (such as /var/run/netns/NAME; empty: the caller's own namespace) and
// waits for it. Sockets and devices made there stay in that namespace after
// the thread ends. False, with the reason in *error, when the namespace cannot
// be entered.
bool run_in_network_namespace(const std::string& path, const std::function<void()>& fn, std::string* error);

// A packet socket for every frame on `interface` in the namespace at `path`: promiscuous, with the
// offload header before each frame (PACKET_VNET_HDR) and a receive buffer for bursts. -1, with the
// reason in *error, when the interface or the socket is not there.
int open_wire_socket(const std::string& path, const std::string& interface, std::string* error);

}  // namespace ndisapi
