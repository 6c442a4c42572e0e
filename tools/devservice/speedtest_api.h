#pragma once

#include <atomic>
#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/devservice/dev_types.h"
#include "tools/devservice/https_server.h"

// The speed-test service: its configuration document, two server lists, and the test servers'
// latency, download and upload paths on loopback addresses of their own.
namespace devservice {

class SpeedtestService {
public:
    static constexpr const char* config_path = "/speedtest/config.xml";
    static constexpr const char* first_list_path = "/speedtest/servers.xml";
    static constexpr const char* second_list_path = "/speedtest/servers-more.xml";
    static constexpr std::uint64_t upload_size = 25000000;

    // `document` is the data folder's speedtest.json (empty: no servers); the client's ip and isp
    // come from the sign-in location. Its servers listen on loopback, or in the /24 of `own_address`
    // (the service's, which a test may put behind a link). Throws std::runtime_error on a malformed
    // document or a server elsewhere.
    SpeedtestService(const boost::json::object& location, const boost::json::object& document,
                     const std::string& own_address = "127.0.0.1");

    // The loopback addresses the test servers listen on, each once.
    std::vector<std::string> addresses() const;
    // The port the servers of that address were given.
    void set_port(const std::string& address, std::uint16_t port);

    // The answer to a request under /speedtest/; nothing for other paths. Unknown paths, other
    // methods, and servers the client must never use get 404 or 405.
    std::optional<DevResponse> answer(const DevRequest& request);
    // An upload's body is counted and dropped as it arrives instead of being kept.
    std::optional<DiscardedBody> upload_body(const DevRequest& header);

    // {"downloaded", "uploaded", "latency_requests", "downloads", "uploads"}: bytes served and taken.
    boost::json::object counts() const;
    void reset_counts();

private:
    struct Server {
        std::string id, name, country, address, host;
        double lat = 0, lon = 0;
        bool trap = false;  // listed only for the client to skip: no request may reach it
    };
    std::string server_list(std::size_t index) const;
    bool live_host(const DevRequest& request) const;

    std::string ip_, isp_;
    double lat_ = 0, lon_ = 0;
    std::vector<std::string> ignored_ids_;
    int upload_threads_ = 2;
    std::vector<std::vector<Server>> lists_;
    mutable std::mutex mutex_;
    std::map<std::string, std::uint16_t> ports_;
    std::atomic<std::uint64_t> downloaded_{0}, uploaded_{0}, latency_requests_{0}, downloads_{0}, uploads_{0};
};

}  // namespace devservice
