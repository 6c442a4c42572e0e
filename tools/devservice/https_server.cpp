// The service's only use of Boost.Beast: TLS, HTTP parsing and the accept loop.
#include "tools/devservice/https_server.h"

#include <algorithm>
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

namespace devservice {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr std::uint64_t kBodyLimit = 8 * 1024 * 1024;
constexpr auto kIdleTimeout = std::chrono::seconds(30);

using Stream = beast::ssl_stream<beast::tcp_stream>;

DevRequest to_dev_request(const http::request<http::string_body>& message) {
    DevRequest request;
    request.method = std::string(message.method_string());
    request.target = std::string(message.target());
    const auto question = request.target.find('?');
    request.path = request.target.substr(0, question);
    request.query = question == std::string::npos ? std::string() : request.target.substr(question + 1);
    for (const auto& field : message) {
        std::string name(field.name_string());
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        request.headers[name] = std::string(field.value());
    }
    request.body = message.body();
    return request;
}

}  // namespace

struct HttpsServer::Impl : std::enable_shared_from_this<Impl> {
    Impl(asio::io_context& context, RequestHandler handler)
        : context(context),
          tls(asio::ssl::context::tls_server),
          acceptor(context),
          handler(std::move(handler)) {}

    asio::awaitable<void> accept_loop() {
        auto self = shared_from_this();
        for (;;) {
            auto [error, socket] = co_await acceptor.async_accept(kNoThrow);
            if (error) {
                co_return;
            }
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
            http::request_parser<http::string_body> parser;
            parser.body_limit(kBodyLimit);
            beast::get_lowest_layer(*stream).expires_after(kIdleTimeout);
            auto [read_error, read] = co_await http::async_read(*stream, buffer, parser, kNoThrow);
            if (read_error) {
                break;
            }
            const auto& message = parser.get();
            const auto response = handler(to_dev_request(message));
            if (response.delay.count() > 0) {
                asio::steady_timer timer(context, response.delay);
                co_await timer.async_wait(kNoThrow);
            }
            http::response<http::string_body> reply{static_cast<http::status>(response.status),
                                                    message.version()};
            reply.set(http::field::content_type, response.content_type);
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
    std::list<std::weak_ptr<Stream>> streams;
};

HttpsServer::HttpsServer(asio::io_context& context, const TlsFiles& files, RequestHandler handler)
    : impl_(std::make_shared<Impl>(context, std::move(handler))) {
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
