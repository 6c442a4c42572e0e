// The service's only use of Boost.Beast: TLS, HTTP parsing and the accept loop.
#include "tools/devservice/https_server.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <cctype>
#include <list>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/devservice/accept_retry.h"
#include "tools/devservice/http_request.h"

namespace devservice {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr auto kIdleTimeout = std::chrono::seconds(30);
// So many connections open at once make a burst worth giving memory back after.
constexpr std::size_t kBurst = 256;

using Stream = beast::ssl_stream<beast::tcp_stream>;

// A discarded body is read a piece of this size at a time, and, while that much surely follows, only
// once that much has arrived: a server short of CPU, woken for every segment of a fast upload,
// spends its share on waking up instead of on the body, and the sender's figure drops with it.
constexpr std::size_t kPiece = 64 * 1024;
// At most what the TLS layer reads ahead of its caller: a record in, a record out.
constexpr std::size_t kTlsHeld = 2 * 17 * 1024;

// The socket's low-water mark for reading, put back to one byte when it goes.
class LowWater {
public:
    explicit LowWater(int socket) : socket_(socket) {}
    ~LowWater() { set(1); }
    LowWater(const LowWater&) = delete;
    LowWater& operator=(const LowWater&) = delete;

    void set(std::size_t bytes) {
        const int value = static_cast<int>(bytes);
        if (value != value_ && ::setsockopt(socket_, SOL_SOCKET, SO_RCVLOWAT, &value, sizeof value) == 0) {
            value_ = value;
        }
    }

private:
    int socket_;
    int value_ = 1;
};

std::string_view unread_text(const beast::flat_buffer& buffer) {
    const auto data = buffer.data();
    return {static_cast<const char*>(data.data()), data.size()};
}

}  // namespace

struct HttpsServer::Impl : std::enable_shared_from_this<Impl> {
    Impl(asio::io_context& context, RequestHandler handler, RejectionHandler rejected, BodyPolicy bodies)
        : context(context),
          tls(asio::ssl::context::tls_server),
          acceptor(context),
          handler(std::move(handler)),
          rejected(std::move(rejected)),
          bodies(std::move(bodies)) {}

    asio::awaitable<void> accept_loop() {
        auto self = shared_from_this();
        AcceptRetry retry("the web port " + std::to_string(acceptor.local_endpoint().port()));
        for (;;) {
            auto [error, socket] = co_await acceptor.async_accept(kNoThrow);
            if (error) {
                if (!retry.failed(error, acceptor.is_open())) {
                    co_return;
                }
                asio::steady_timer pause(context, AcceptRetry::delay);
                co_await pause.async_wait(kNoThrow);
                continue;
            }
            retry.succeeded();
            auto stream = std::make_shared<Stream>(std::move(socket), tls);
            streams.push_back(stream);
            most_open = std::max(most_open, streams.size());
            make_room_for_handshake();
            const std::uint64_t id = next_handshake_++;
            handshaking.emplace(id, stream);
            asio::co_spawn(context, serve(stream, id), asio::detached);
        }
    }

    // Clients that connect and never finish their handshake hold a descriptor each, and a crowd of them
    // would leave none to accept with: past the cap the oldest one goes, so a new client is always
    // taken in, and each has less time than a client's own connect timeout would give it.
    void make_room_for_handshake() {
        while (handshaking.size() >= limits.handshakes) {
            const auto oldest = handshaking.begin();
            if (auto stream = oldest->second.lock()) {
                beast::get_lowest_layer(*stream).close();
            }
            handshaking.erase(oldest);
        }
    }

    asio::awaitable<void> serve(std::shared_ptr<Stream> stream, std::uint64_t handshake) {
        auto self = shared_from_this();
        beast::get_lowest_layer(*stream).expires_after(limits.handshake_timeout);
        auto [handshake_error] = co_await stream->async_handshake(asio::ssl::stream_base::server, kNoThrow);
        handshaking.erase(handshake);
        beast::flat_buffer buffer;
        bool open = !handshake_error;
        while (open) {
            // The parser refuses a declared length over its limit with the header already, so the limit is
            // set once it is known whether the body is kept.
            RequestParser parser;
            parser.body_limit(boost::none);
            beast::get_lowest_layer(*stream).expires_after(kIdleTimeout);
            auto [error, header_read] = co_await http::async_read_header(*stream, buffer, parser, kNoThrow);
            std::optional<DiscardedBody> discarded;
            if (!error && bodies && !parser.is_done()) {
                if (const auto header = request_read(error, parser, unread_text(buffer));
                    header && !header->rejection) {
                    discarded = bodies(header->request);
                }
            }
            if (!error && !discarded) {
                parser.body_limit(kRequestBodyLimit);
                if (parser.content_length().value_or(0) > kRequestBodyLimit) {
                    error = http::error::body_limit;
                }
            }
            const unsigned version = parser.get().version();
            const bool keep_alive = parser.get().keep_alive();
            std::optional<RequestRead> outcome;
            if (discarded) {
                outcome = request_read(error, parser, unread_text(buffer));
                if (!co_await discard_body(*stream, buffer, std::move(parser), *discarded)) {
                    break;
                }
            } else {
                if (!error && !parser.is_done()) {
                    auto [read_error, read] = co_await http::async_read(*stream, buffer, parser, kNoThrow);
                    error = read_error;
                }
                outcome = request_read(error, parser, unread_text(buffer));
            }
            if (!outcome || outcome->rejection) {
                if (outcome) {
                    co_await reject(*stream, outcome->request, *outcome->rejection);
                }
                break;
            }
            outcome->request.peer_address = peer_of(*stream);
            const auto response = handler(outcome->request);
            if (response.delay.count() > 0) {
                asio::steady_timer timer(context, response.delay);
                co_await timer.async_wait(kNoThrow);
            }
            open = co_await write_reply(*stream, response, version, keep_alive) && keep_alive;
        }
        beast::get_lowest_layer(*stream).expires_after(std::chrono::seconds(1));
        co_await stream->async_shutdown(kNoThrow);
        streams.remove_if(
            [&](const std::weak_ptr<Stream>& entry) { return entry.expired() || entry.lock() == stream; });
        give_back_after_burst();
    }

    // Each TLS connection takes tens of KiB, and the allocator keeps what a crowd of them freed: once
    // the last of a burst has gone, the free pages go back to the system.
    void give_back_after_burst() {
        if (!streams.empty() || most_open < kBurst) {
            return;
        }
        most_open = 0;
        ::malloc_trim(0);
    }

    // The caller's address, an IPv4 one mapped into IPv6 written as IPv4; empty once it went away.
    static std::string peer_of(Stream& stream) {
        boost::system::error_code error;
        const auto endpoint = beast::get_lowest_layer(stream).socket().remote_endpoint(error);
        if (error) {
            return {};
        }
        auto address = endpoint.address();
        if (address.is_v6() && address.to_v6().is_v4_mapped()) {
            address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
        }
        return address.to_string();
    }

    // Reads a body whose header `header` has read, counting its pieces and keeping none. False when the
    // client went away or sent more than the limit: the connection then ends.
    static asio::awaitable<bool> discard_body(Stream& stream, beast::flat_buffer& buffer,
                                              RequestParser&& header, DiscardedBody body) {
        const auto length = header.content_length();
        if (header.chunked() || !length) {
            co_return co_await discard_parsed_body(stream, buffer, std::move(header), std::move(body));
        }
        if (*length > body.limit) {
            co_return false;
        }
        // A body of known length is read as it comes, past the parser: for every TLS record the parser
        // would take a turn of its own, which a core short of time cannot give at a fast link's rate.
        auto took = [&](std::size_t bytes) {
            if (bytes > 0 && body.took) {
                body.took(bytes);
            }
        };
        std::uint64_t left = *length;
        const auto early = static_cast<std::size_t>(std::min<std::uint64_t>(left, buffer.size()));
        buffer.consume(early);
        left -= early;
        took(early);
        std::vector<char> piece(kPiece);
        LowWater low_water(beast::get_lowest_layer(stream).socket().native_handle());
        while (left > 0) {
            // The ciphertext still to come is at least the body left less what the TLS layer may hold:
            // while a whole piece surely follows, wait for one.
            low_water.set(left > kTlsHeld + kPiece ? kPiece : 1);
            beast::get_lowest_layer(stream).expires_after(kIdleTimeout);
            const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece.size()));
            auto [error, read] = co_await stream.async_read_some(asio::buffer(piece.data(), size), kNoThrow);
            took(read);
            left -= read;
            if (error) {
                co_return false;
            }
        }
        co_return true;
    }

    // A body without a declared length, read through the parser.
    static asio::awaitable<bool> discard_parsed_body(Stream& stream, beast::flat_buffer& buffer,
                                                     RequestParser&& header, DiscardedBody body) {
        http::request_parser<http::buffer_body> parser(std::move(header));
        parser.body_limit(body.limit);
        std::vector<char> piece(kPiece);
        while (!parser.is_done()) {
            parser.get().body().data = piece.data();
            parser.get().body().size = piece.size();
            beast::get_lowest_layer(stream).expires_after(kIdleTimeout);
            auto [error, read] = co_await http::async_read(stream, buffer, parser, kNoThrow);
            const auto taken = piece.size() - parser.get().body().size;
            if (taken > 0 && body.took) {
                body.took(taken);
            }
            if (error && error != http::error::need_buffer) {
                co_return false;
            }
        }
        co_return true;
    }

    // Writes the reply, a generated body piece by piece; false when the connection failed.
    static asio::awaitable<bool> write_reply(Stream& stream, const DevResponse& response, unsigned version,
                                             bool keep_alive) {
        const auto status = static_cast<http::status>(response.status);
        if (response.generated_length == 0) {
            http::response<http::string_body> reply{status, version};
            reply.set(http::field::content_type, response.content_type);
            for (const auto& [name, value] : response.headers) {
                reply.set(name, value);
            }
            reply.keep_alive(keep_alive);
            reply.body() = response.body;
            if (response.chunked) {
                reply.chunked(true);
            } else {
                reply.prepare_payload();
            }
            auto [write_error, written] = co_await http::async_write(stream, reply, kNoThrow);
            co_return !write_error;
        }
        http::response<http::empty_body> head{status, version};
        head.set(http::field::content_type, response.content_type);
        head.keep_alive(keep_alive);
        head.content_length(response.generated_length);
        http::response_serializer<http::empty_body> serializer(head);
        auto [head_error, head_written] = co_await http::async_write_header(stream, serializer, kNoThrow);
        static const std::string pattern = [] {
            std::string bytes(64 * 1024, '\0');
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                bytes[i] = static_cast<char>((i * 131 + 7) & 0xff);
            }
            return bytes;
        }();
        for (auto left = response.generated_length; !head_error && left > 0;) {
            const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(left, pattern.size()));
            beast::get_lowest_layer(stream).expires_after(kIdleTimeout);
            auto [error, written] =
                co_await asio::async_write(stream, asio::buffer(pattern.data(), size), kNoThrow);
            if (error) {
                co_return false;
            }
            if (response.sent) {
                response.sent(written);
            }
            left -= written;
        }
        co_return !head_error;
    }

    // Answers a request that is not valid HTTP with its status and records it; the connection then ends,
    // since where the next request would start is unknown.
    asio::awaitable<void> reject(Stream& stream, const DevRequest& request, const Rejection& rejection) {
        if (rejected) {
            rejected(request, rejection.status);
        }
        http::response<http::string_body> reply{static_cast<http::status>(rejection.status), 11};
        const auto answer = error_reply(rejection.status, rejection.reason);
        reply.set(http::field::content_type, answer.content_type);
        reply.keep_alive(false);
        reply.body() = answer.body;
        reply.prepare_payload();
        auto [write_error, written] = co_await http::async_write(stream, reply, kNoThrow);
        // Closing with unread bytes would reset the connection and lose the answer: say that nothing more
        // comes, and read on what the client still sends, within bounds, until it hangs up.
        boost::system::error_code ignored;
        beast::get_lowest_layer(stream).socket().shutdown(tcp::socket::shutdown_send, ignored);
        std::array<char, 16384> discard{};
        std::size_t drained = 0;
        beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(2));
        while (!write_error && drained < kRequestBodyLimit + 1024 * 1024) {
            auto [read_error, read] = co_await stream.async_read_some(asio::buffer(discard), kNoThrow);
            if (read_error) {
                break;
            }
            drained += read;
        }
    }

    void close() {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        for (const auto& entry : streams) {
            if (auto stream = entry.lock()) {
                beast::get_lowest_layer(*stream).close();
            }
        }
    }

    asio::io_context& context;
    asio::ssl::context tls;
    tcp::acceptor acceptor;
    RequestHandler handler;
    RejectionHandler rejected;
    BodyPolicy bodies;
    HandshakeLimits limits;
    std::list<std::weak_ptr<Stream>> streams;
    // The connections still in their TLS handshake, oldest first.
    std::map<std::uint64_t, std::weak_ptr<Stream>> handshaking;
    std::uint64_t next_handshake_ = 0;
    std::size_t most_open = 0;  // the most connections open at once since the last give-back
};

HttpsServer::HttpsServer(asio::io_context& context, const TlsFiles& files, RequestHandler handler,
                         RejectionHandler rejected, BodyPolicy bodies)
    : impl_(std::make_shared<Impl>(context, std::move(handler), std::move(rejected), std::move(bodies))) {
    impl_->tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                           asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                           asio::ssl::context::no_tlsv1_1);
    impl_->tls.use_certificate_chain_file(files.certificate_chain.string());
    impl_->tls.use_private_key_file(files.private_key.string(), asio::ssl::context::pem);
    limit_handshakes({});
}

HttpsServer::~HttpsServer() = default;

std::uint16_t HttpsServer::listen(const std::string& address, std::uint16_t port) {
    const tcp::endpoint endpoint(asio::ip::make_address(address), port);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    if (socket_buffers_ > 0) {
        // Accepted connections take the listening socket's sizes.
        impl_->acceptor.set_option(asio::socket_base::send_buffer_size(socket_buffers_));
        impl_->acceptor.set_option(asio::socket_base::receive_buffer_size(socket_buffers_));
    }
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    asio::co_spawn(impl_->context, impl_->accept_loop(), asio::detached);
    return impl_->acceptor.local_endpoint().port();
}

void HttpsServer::limit_handshakes(const HandshakeLimits& limits) {
    impl_->limits = limits;
    if (impl_->limits.handshakes == 0) {
        rlimit descriptors{};
        const rlim_t limit =
            ::getrlimit(RLIMIT_NOFILE, &descriptors) == 0 && descriptors.rlim_cur != RLIM_INFINITY
                ? descriptors.rlim_cur
                : 1024;
        impl_->limits.handshakes = std::max<std::size_t>(64, static_cast<std::size_t>(limit / 4));
    }
}

void HttpsServer::close() {
    impl_->close();
}

}  // namespace devservice
