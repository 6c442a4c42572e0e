#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QProcess;

// User-space tunnels that a player would otherwise carry a game's traffic in, as yardsticks of
// the packet path benchmark: two processes, one in the game's namespace and one in the far end's.
namespace bench {

// Where a tunnel runs: two network namespaces the benchmark made, linked by the given addresses.
struct TunnelSite {
    std::string client_netns;       // path of the game's namespace (/var/run/netns/NAME)
    std::string forwarder_netns;    // path of the namespace in front of the far end
    std::string client_address;     // the client's address on the link between them
    std::string forwarder_address;  // the forwarder's address on that link
    std::string folder;             // private folder for configuration and logs, the caller's to remove
};

// One running tunnel; its processes end with it, and with them their TUN devices.
class Tunnel {
public:
    ~Tunnel();
    // The yardstick's name in the figures.
    const std::string& name() const { return name_; }
    // The forwarder's address inside the tunnel: what the game sends to.
    const std::string& far_address() const { return far_address_; }
    // True once a datagram to a UDP echo at far_address():port came back through the tunnel.
    bool carries(std::uint16_t udp_echo_port) const;
    // The last lines of both ends' logs, for a tunnel that does not come up.
    std::string logs() const;

    Tunnel(std::string name, std::string far_address, const std::string& folder);
    // Starts one end, in the namespace at netns_path; false with the reason when it exits at once.
    bool start_end(const std::string& netns_path, const std::vector<std::string>& arguments,
                   const std::string& log_name, std::string* why_not);

private:
    std::string name_;
    std::string far_address_;
    std::string folder_;
    std::vector<std::unique_ptr<QProcess>> ends_;
    std::vector<std::string> log_paths_;
};

// fastd with method "null" in TUN mode; null, with the reason, when fastd is missing or fails.
std::unique_ptr<Tunnel> start_fastd(const TunnelSite& site, std::string* why_not);

// OpenVPN point to point over UDP in TUN mode, no cipher, no authentication, no key; null, with
// the reason, when openvpn is missing or fails.
std::unique_ptr<Tunnel> start_openvpn(const TunnelSite& site, std::string* why_not);

}  // namespace bench
