// The service's only use of Boost.Beast: TLS, HTTP parsing and the accept loop.
#include "tools/devservice/https_server.h"

#include <algorithm>
#include <array>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <cctype>
#include <list>
#include <optional>
#include <string_view>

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

using Stream = beast::ssl_stream<beast::tcp_stream>;

std::string_view unread_text(const beast::flat_buffer& buffer) {
    const auto data = buffer.data();
    return {static_cast<const char*>(data.data()), data.size()};
}

}  // namespace

struct HttpsServer::Impl : std::enable_shared_from_this<Impl> {
    Impl(asio::io_context& context, RequestHandler handler, RejectionHandler rejected)
        : context(context),
          tls(asio::ssl::context::tls_server),
          acceptor(context),
          handler(std::move(handler)),
          rejected(std::move(rejected)) {}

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
            asio::co_spawn(context, serve(stream), asio::detached);
        }
    }

    asio::awaitable<void> serve(std::shared_ptr<Stream> stream) {
        auto self = shared_from_this();
        beast::get_lowest_layer(*stream).expires_after(kIdleTimeout);
        auto [handshake_error] = co_await stream->async_handshake(asio::ssl::stream_base::server, kNoThrow);
        beast::flat_buffer buffer;
        bool open = !handshake_error;
        while (open) {
            RequestParser parser;
            parser.body_limit(kRequestBodyLimit);
            beast::get_lowest_layer(*stream).expires_after(kIdleTimeout);
            auto [read_error, read] = co_await http::async_read(*stream, buffer, parser, kNoThrow);
            auto outcome = request_read(read_error, parser, unread_text(buffer));
            if (!outcome || outcome->rejection) {
                if (outcome) {
                    co_await reject(*stream, outcome->request, *outcome->rejection);
                }
                break;
            }
            const auto& message = parser.get();
            const auto response = handler(outcome->request);
            if (response.delay.count() > 0) {
                asio::steady_timer timer(context, response.delay);
                co_await timer.async_wait(kNoThrow);
            }
            http::response<http::string_body> reply{static_cast<http::status>(response.status),
                                                    message.version()};
            reply.set(http::field::content_type, response.content_type);
            for (const auto& [name, value] : response.headers) {
                reply.set(name, value);
            }
            reply.keep_alive(message.keep_alive());
            reply.body() = response.body;
            if (response.chunked) {
                reply.chunked(true);
            } else {
                reply.prepare_payload();
            }
            auto [write_error, written] = co_await http::async_write(*stream, reply, kNoThrow);
            open = !write_error && reply.keep_alive();
        }
        beast::get_lowest_layer(*stream).expires_after(std::chrono::seconds(1));
        co_await stream->async_shutdown(kNoThrow);
        streams.remove_if(
            [&](const std::weak_ptr<Stream>& entry) { return entry.expired() || entry.lock() == stream; });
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
    std::list<std::weak_ptr<Stream>> streams;
};

HttpsServer::HttpsServer(asio::io_context& context, const TlsFiles& files, RequestHandler handler,
                         RejectionHandler rejected)
    : impl_(std::make_shared<Impl>(context, std::move(handler), std::move(rejected))) {
    impl_->tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                           asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                           asio::ssl::context::no_tlsv1_1);
    impl_->tls.use_certificate_chain_file(files.certificate_chain.string());
    impl_->tls.use_private_key_file(files.private_key.string(), asio::ssl::context::pem);
}

HttpsServer::~HttpsServer() = default;

std::uint16_t HttpsServer::listen(const std::string& address, std::uint16_t port) {
    const tcp::endpoint endpoint(asio::ip::make_address(address), port);
    impl_->acceptor.open(endpoint.protocol());
    impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor.bind(endpoint);
    impl_->acceptor.listen();
    asio::co_spawn(impl_->context, impl_->accept_loop(), asio::detached);
    return impl_->acceptor.local_endpoint().port();
}

void HttpsServer::close() {
    impl_->close();
}

}  // namespace devservice
