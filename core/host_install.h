#pragma once

#include <type_traits>

// Holds a host in a lower folder's process-wide slot for this object's life, given the slot's
// reader and setter: HostInstall<modelHost, setModelHost> install{host}. Several of them as members
// of one owner leave their slots in the reverse order of their declaration.
template <auto Installed, auto Install>
class HostInstall {
public:
    using Host = std::remove_pointer_t<decltype(Installed())>;

    explicit HostInstall(Host& host) : host_(&host) { Install(host_); }
    // A host installed since then (by a newer owner) keeps its slot.
    ~HostInstall() {
        if (Installed() == host_) {
            Install(nullptr);
        }
    }
    HostInstall(const HostInstall&) = delete;
    HostInstall& operator=(const HostInstall&) = delete;

private:
    Host* host_;
};
