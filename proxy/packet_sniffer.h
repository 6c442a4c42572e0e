#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/nfapi/nfapi.h"
#include "proxy/connection_info.h"

class ProxyConnOwnerCache;
class WinpkFilterThread;

// Watches copies of the machine's IP packets on the socket-filter path while packet
// notifications are on, and has the worker report each one of another process with
// its owner and payload size. Never changes or holds a packet.
class PacketSniffer : public nfapi::NF_IPEventHandler {
public:
    struct Parsed {
        ConnectionInfo connection;
        int payload_size = 0;
    };

    // The owner cache defaults to one over the system's tables.
    explicit PacketSniffer(WinpkFilterThread& thread, std::shared_ptr<ProxyConnOwnerCache> owner_cache = {});
    ~PacketSniffer() override;

    void ipReceive(const char* buf, int len, nfapi::NF_IP_PACKET_OPTIONS* options) override;
    void ipSend(const char* buf, int len, nfapi::NF_IP_PACKET_OPTIONS* options) override;

    // The packet's connection (local side = this machine) and payload size; nothing for
    // a packet that is too short or neither TCP nor UDP. direction 1 is outbound.
    static std::optional<Parsed> parse_packet(std::uint16_t ip_family, int direction, const char* buf,
                                              int len);

private:
    void notify(int direction, const char* buf, int len, const nfapi::NF_IP_PACKET_OPTIONS* options);

    WinpkFilterThread& thread;
    std::shared_ptr<ProxyConnOwnerCache> owner_cache;
    std::uint32_t own_process_id;
};
