#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/json/object.hpp>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace devservice {

// One resolver of dns_resolvers.json: the loopback addresses it answers on and how long it waits.
struct DnsResolverData {
    std::string name;
    std::vector<std::string> addresses;
    std::chrono::milliseconds delay{0};
};

// Reads the resolvers; throws std::runtime_error for a malformed entry or a non-loopback address.
std::vector<DnsResolverData> parse_dns_resolvers(const boost::json::object& document);

// The stand-in public resolvers: every address answers each well-formed query with one address
// record (127.0.0.1) after its resolver's delay. Nothing it sends leaves loopback.
class DnsResolvers {
public:
    // Binds every address on port (0: on one the kernel picks for the first address); throws when
    // one cannot be bound.
    DnsResolvers(boost::asio::io_context& context, const std::vector<DnsResolverData>& resolvers,
                 std::uint16_t port);
    ~DnsResolvers();
    // The port every address answers on.
    std::uint16_t port() const { return port_; }
    // Closes the sockets; on the context's thread.
    void close();

    // The answer to a query datagram; empty for one that is not a standard query of one question.
    static std::string answer(const std::string& query);

private:
    struct Listener;
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::uint16_t port_ = 0;
};

}  // namespace devservice
