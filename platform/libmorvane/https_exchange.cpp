// The library's only use of Boost.Beast: one HTTPS request to one endpoint.
#include "platform/libmorvane/https_exchange.h"

#include <fmt/format.h>
#include <openssl/ssl.h>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "platform/libmorvane/web_service.h"

namespace libmorvane::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

static_assert(static_cast<std::uint16_t>(http::field::accept) == http_header::accept);
static_assert(static_cast<std::uint16_t>(http::field::accept_encoding) == http_header::accept_encoding);
static_assert(static_cast<std::uint16_t>(http::field::authorization) == http_header::authorization);
static_assert(static_cast<std::uint16_t>(http::field::content_type) == http_header::content_type);
static_assert(static_cast<std::uint16_t>(http::field::user_agent) == http_header::user_agent);

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr std::uint64_t kBodyLimit = 32 * 1024 * 1024;

// One exchange's sockets; a watchdog ends it, name resolution included, when it takes too long.
struct Connection {
    Connection(const asio::any_io_executor& executor, asio::ssl::context context)
        : tls(std::move(context)), resolver(executor), stream(executor, tls), watchdog(executor) {}

    void cancel() {
        resolver.cancel();
        beast::get_lowest_layer(stream).cancel();
    }

    static void arm_watchdog(const std::shared_ptr<Connection>& connection,
                             std::chrono::milliseconds timeout) {
        connection->watchdog.expires_after(timeout);
        connection->watchdog.async_wait(
            [weak = std::weak_ptr(connection)](const boost::system::error_code& ec) {
                auto alive = weak.lock();
                if (!ec && alive) {
                    alive->timed_out = true;
                    alive->cancel();
                }
            });
    }

    asio::ssl::context tls;
    asio::ip::tcp::resolver resolver;
    beast::ssl_stream<beast::tcp_stream> stream;
    asio::steady_timer watchdog;
    bool timed_out = false;
};

http::verb to_verb(HttpMethod method) {
    switch (method) {
        case HttpMethod::post:
            return http::verb::post;
        case HttpMethod::put:
            return http::verb::put;
        case HttpMethod::delete_:
            return http::verb::delete_;
        case HttpMethod::get:
            break;
    }
    return http::verb::get;
}

Error prepare_tls(const std::string& ca_file, asio::ssl::context& tls) {
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                    asio::ssl::context::no_tlsv1_1);
    tls.set_verify_mode(asio::ssl::verify_peer);
    boost::system::error_code ec;
    if (ca_file.empty()) {
        tls.set_default_verify_paths(ec);
    } else {
        tls.load_verify_file(ca_file, ec);
    }
    if (ec) {
        return Error::from_text(
            fmt::format("Cannot load the trusted certificates \"{}\": {}", ca_file, ec.message()));
    }
    return {};
}

bool is_address(const std::string& host) {
    boost::system::error_code ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

http::request<http::string_body> make_message(const WebServiceEndpoint& endpoint,
                                              const HttpRequest& request) {
    http::request<http::string_body> message{to_verb(request.method), request.target, 11};
    // An IPv6 address goes in brackets, or its colons would read as the port's.
    const bool ipv6 = endpoint.host.find(':') != std::string::npos;
    message.set(http::field::host, ipv6 ? fmt::format("[{}]:{}", endpoint.host, endpoint.port)
                                        : fmt::format("{}:{}", endpoint.host, endpoint.port));
    for (const auto& [key, value] : request.headers) {
        message.set(static_cast<http::field>(key), value);
    }
    message.keep_alive(false);
    if (request.method != HttpMethod::get || !request.body.empty()) {
        message.body() = request.body;
        message.prepare_payload();
    }
    return message;
}

}  // namespace

asio::awaitable<HttpsAnswer> https_exchange(const WebServiceEndpoint& endpoint, const HttpRequest& request,
                                            const std::string& ca_file, std::chrono::milliseconds timeout,
                                            const BorrowedStopFlag& stop) {
    HttpsAnswer answer;
    if (stop.is_set()) {
        answer.error = Error::from_static("Stopped");
        co_return answer;
    }
    asio::ssl::context tls(asio::ssl::context::tls_client);
    if (answer.error = prepare_tls(ca_file, tls); answer.error.failed()) {
        co_return answer;
    }
    const auto executor = co_await asio::this_coro::executor;
    auto connection = std::make_shared<Connection>(executor, std::move(tls));
    const auto where = fmt::format("{}:{}", endpoint.host, endpoint.port);
    auto failed = [&](std::string_view step, const boost::system::error_code& ec) {
        if (stop.is_set()) {
            answer.error = Error::from_static("Stopped");
        } else if (connection->timed_out) {
            answer.error =
                Error::from_text(fmt::format("{} {}: no answer within {} ms", step, where, timeout.count()));
        } else {
            answer.error = Error::from_text(fmt::format("{} {}: {}", step, where, ec.message()));
        }
        return std::move(answer);
    };
    CancellerRegistration registration(stop.state(), [weak = std::weak_ptr(connection), executor] {
        asio::post(executor, [weak] {
            if (auto alive = weak.lock()) {
                alive->cancel();
            }
        });
    });
    Connection::arm_watchdog(connection, timeout);

    auto& socket = beast::get_lowest_layer(connection->stream);
    auto [resolve_error, addresses] =
        co_await connection->resolver.async_resolve(endpoint.host, std::to_string(endpoint.port), kNoThrow);
    if (resolve_error || stop.is_set()) {
        co_return failed("Cannot resolve", resolve_error);
    }
    auto [connect_error, connected] = co_await socket.async_connect(addresses, kNoThrow);
    if (connect_error || stop.is_set()) {
        co_return failed("Cannot connect to", connect_error);
    }
    if (!is_address(endpoint.host)) {
        SSL_set_tlsext_host_name(connection->stream.native_handle(), endpoint.host.c_str());
    }
    connection->stream.set_verify_callback(asio::ssl::host_name_verification(endpoint.host));
    auto [handshake_error] =
        co_await connection->stream.async_handshake(asio::ssl::stream_base::client, kNoThrow);
    if (handshake_error || stop.is_set()) {
        co_return failed("TLS handshake failed with", handshake_error);
    }
    auto message = make_message(endpoint, request);
    auto [write_error, written] = co_await http::async_write(connection->stream, message, kNoThrow);
    if (write_error || stop.is_set()) {
        co_return failed("Cannot send the request to", write_error);
    }
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(kBodyLimit);
    auto [read_error, read] = co_await http::async_read(connection->stream, buffer, parser, kNoThrow);
    if (read_error || stop.is_set()) {
        co_return failed("Cannot read the answer of", read_error);
    }
    answer.status = static_cast<int>(parser.get().result_int());
    answer.body = std::move(parser.get().body());
    connection->watchdog.cancel();
    socket.expires_after(std::chrono::seconds(1));
    co_await connection->stream.async_shutdown(kNoThrow);
    co_return answer;
}

}  // namespace libmorvane::detail
