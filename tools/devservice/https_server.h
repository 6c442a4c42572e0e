#pragma once

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tools/devservice/dev_types.h"

namespace devservice {

struct TlsFiles {
    std::filesystem::path certificate_chain;
    std::filesystem::path private_key;
};

using RequestHandler = std::function<DevResponse(const DevRequest&)>;
// Told of a request that was answered with an error status because it was not valid HTTP, with as much of
// it as could be read (a request line that did not parse is its target).
using RejectionHandler = std::function<void(const DevRequest&, int status)>;
// Given a request's header, says whether its body is to be counted and dropped rather than read whole.
using BodyPolicy = std::function<std::optional<DiscardedBody>(const DevRequest& header)>;

// How many connections may be in their TLS handshake at once, and for how long each. The defaults
// keep a crowd of stalled clients within a quarter of the descriptors and drop each well before a
// client's 10 s connect timeout.
struct HandshakeLimits {
    // 0: a quarter of the process's descriptor limit, at least 64.
    std::size_t handshakes = 0;
    std::chrono::milliseconds handshake_timeout{4000};
};

// An HTTPS/1.1 server on the given I/O context that hands each request to the handler.
class HttpsServer {
public:
    // Throws when the certificate or key cannot be loaded.
    HttpsServer(boost::asio::io_context& context, const TlsFiles& files, RequestHandler handler,
                RejectionHandler rejected = {}, BodyPolicy bodies = {});
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    // Starts accepting on the address and port (0 for any free one); returns the port. Throws on failure.
    std::uint16_t listen(const std::string& address, std::uint16_t port);
    // Caps the kernel's send and receive buffers of the connections of later listens, so that what
    // the service counts as sent or taken is within that much of what the client has.
    void limit_socket_buffers(int bytes) { socket_buffers_ = bytes; }
    // Before listen.
    void limit_handshakes(const HandshakeLimits& limits);
    // Stops accepting and ends open connections; call on the context's thread.
    void close();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
    int socket_buffers_ = 0;
};

}  // namespace devservice
