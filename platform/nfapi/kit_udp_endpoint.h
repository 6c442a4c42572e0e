#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/nfapi/nfapi.h"
#include "platform/nfapi/socket_address.h"

namespace nfapi::detail {

// A UDP socket as the kit's calls see it, whichever backend carries its
// datagrams: the program's posts and the filtering state the program sets.
class KitUdpEndpoint {
public:
    virtual ~KitUdpEndpoint() = default;
    // The kit's id of the socket.
    virtual ENDPOINT_ID id() const = 0;
    // The socket's own address.
    virtual const SocketAddress& local() const = 0;
    // Sends a datagram to remote from the socket, once the program has judged it.
    virtual NF_STATUS post_send(const SocketAddress& remote, const char* data, std::size_t length) = 0;
    // Delivers a datagram to the socket as coming from remote.
    virtual NF_STATUS post_receive(const SocketAddress& remote, const char* data, std::size_t length) = 0;

    // Turning filtering on again drops the offloaded remote endpoints.
    void set_filtering(bool enabled);
    bool filtering() const;
    // Datagrams to and from the rule's remote endpoint no longer reach the handler.
    void add_offload(const NF_UDP_REMOTE_ADDR_RULE& rule);
    std::size_t offload_count() const;

protected:
    // Filtering is on and the remote endpoint is not offloaded.
    bool filtering_for(const SocketAddress& remote) const;

private:
    mutable std::mutex filter_mutex_;
    bool filtering_ = true;
    std::vector<NF_UDP_REMOTE_ADDR_RULE> offloads_;
};

// Shows the handler one datagram of the endpoint: sent to remote (outbound) or received from it,
// with an options record that holds no options.
void show_datagram(NF_EventHandler& handler, ENDPOINT_ID id, bool outbound, const SocketAddress& remote,
                   std::vector<char>& data);

}  // namespace nfapi::detail
