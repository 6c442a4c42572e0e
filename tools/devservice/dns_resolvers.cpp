#include "tools/devservice/dns_resolvers.h"

#include <array>
#include <boost/asio/steady_timer.hpp>
#include <boost/json.hpp>
#include <stdexcept>

namespace devservice {

namespace asio = boost::asio;
using udp = asio::ip::udp;

struct DnsResolvers::Listener : std::enable_shared_from_this<Listener> {
    Listener(asio::io_context& context, const udp::endpoint& endpoint, std::chrono::milliseconds delay)
        : context(context), socket(context, endpoint), delay(delay) {}

    void receive() {
        socket.async_receive_from(
            asio::buffer(buffer), peer,
            [self = shared_from_this()](boost::system::error_code error, std::size_t size) {
                if (error == asio::error::operation_aborted || !self->socket.is_open()) {
                    return;
                }
                if (!error) {
                    self->reply(std::string(self->buffer.data(), size), self->peer);
                }
                self->receive();
            });
    }

    void reply(const std::string& query, const udp::endpoint& to) {
        auto response = std::make_shared<std::string>(DnsResolvers::answer(query));
        if (response->empty()) {
            return;
        }
        auto timer = std::make_shared<asio::steady_timer>(context, delay);
        timer->async_wait([self = shared_from_this(), timer, response, to](boost::system::error_code error) {
            if (!error && self->socket.is_open()) {
                boost::system::error_code ignored;
                self->socket.send_to(asio::buffer(*response), to, 0, ignored);
            }
        });
    }

    asio::io_context& context;
    udp::socket socket;
    std::chrono::milliseconds delay;
    std::array<char, 512> buffer{};
    udp::endpoint peer;
};

std::vector<DnsResolverData> parse_dns_resolvers(const boost::json::object& document) {
    std::vector<DnsResolverData> resolvers;
    const auto* list = document.if_contains("resolvers");
    if (!list || !list->is_array()) {
        throw std::runtime_error("dns_resolvers.json: \"resolvers\" must be an array");
    }
    for (const auto& value : list->as_array()) {
        const auto& entry = value.as_object();
        DnsResolverData resolver;
        resolver.name = entry.at("name").as_string().c_str();
        resolver.delay = std::chrono::milliseconds(entry.at("delay_ms").to_number<std::int64_t>());
        for (const auto& address : entry.at("addresses").as_array()) {
            const auto parsed = asio::ip::make_address(address.as_string().c_str());
            if (!parsed.is_loopback()) {
                throw std::runtime_error("dns_resolvers.json: " + parsed.to_string() +
                                         " is not a loopback address");
            }
            resolver.addresses.push_back(parsed.to_string());
        }
        resolvers.push_back(std::move(resolver));
    }
    return resolvers;
}

std::string DnsResolvers::answer(const std::string& query) {
    // A standard query (QR 0, opcode 0) with exactly one question.
    if (query.size() < 12 || (query[2] & 0xF8) != 0 || query[4] != 0 || query[5] != 1) {
        return {};
    }
    std::size_t end = 12;
    while (end < query.size() && query[end] != 0) {
        const auto length = static_cast<unsigned char>(query[end]);
        if (length > 63) {
            return {};
        }
        end += length + 1;
    }
    end += 5;  // the root label, type and class
    if (end > query.size()) {
        return {};
    }
    std::string response = query.substr(0, end);
    response[2] = static_cast<char>(0x80 | (query[2] & 0x01));  // a response, recursion as asked
    response[3] = static_cast<char>(0x80);                      // recursion available, no error
    response.replace(6, 6, std::string("\x00\x01\x00\x00\x00\x00", 6));
    // The answer names the question by a pointer: A, IN, a minute, 127.0.0.1.
    response += std::string("\xC0\x0C\x00\x01\x00\x01\x00\x00\x00\x3C\x00\x04\x7F\x00\x00\x01", 16);
    return response;
}

DnsResolvers::DnsResolvers(asio::io_context& context, const std::vector<DnsResolverData>& resolvers,
                           std::uint16_t port)
    : port_(port) {
    for (const auto& resolver : resolvers) {
        for (const auto& address : resolver.addresses) {
            auto listener = std::make_shared<Listener>(
                context, udp::endpoint(asio::ip::make_address(address), port_), resolver.delay);
            // The first address takes the port the kernel picks; the others join it there.
            port_ = listener->socket.local_endpoint().port();
            listener->receive();
            listeners_.push_back(std::move(listener));
        }
    }
}

DnsResolvers::~DnsResolvers() = default;

void DnsResolvers::close() {
    for (auto& listener : listeners_) {
        boost::system::error_code ignored;
        listener->socket.close(ignored);
    }
}

}  // namespace devservice
