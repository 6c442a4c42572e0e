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

}  // namespace ndisapi
