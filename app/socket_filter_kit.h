#pragma once

#include <memory>
#include <string>

// The socket-filter kit on its real backend. On a desktop the installer puts the kit's driver in
// place and its service runs; here the set-up that starts the client (./run.sh as root) runs it in
// a network namespace of its own and says so with MORVANE_SOCKET_FILTER_KIT=capture: the kit then
// captures the real processes of that namespace.
class SocketFilterKit {
public:
    static constexpr const char* Variable = "MORVANE_SOCKET_FILTER_KIT";

    // Null when the variable is not set; throws std::runtime_error when it says anything but
    // "capture", or when this is the machine's own network namespace, since a client meant to
    // capture games must not start as if it did.
    static std::unique_ptr<SocketFilterKit> fromEnvironment();
    // The driver's service runs and its file is in place for as long as the object lives.
    static std::unique_ptr<SocketFilterKit> install();
    ~SocketFilterKit();
    SocketFilterKit(const SocketFilterKit&) = delete;
    SocketFilterKit& operator=(const SocketFilterKit&) = delete;

    // The console's one line on where the kit captures.
    std::string description() const;

private:
    SocketFilterKit() = default;
};
