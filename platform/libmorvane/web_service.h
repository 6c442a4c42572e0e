#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/libmorvane/config.h"
#include "platform/libmorvane/error.h"
#include "platform/libmorvane/stop_flag.h"
#include "platform/libmorvane/types.h"

namespace libmorvane {

// One endpoint with its measured round trip; -1 when it did not answer.
struct PingedWebService {
    std::string host;
    std::uint16_t port = 0;
    std::int32_t rtt_ms = -1;
};
using PingedWebServices = boost::container::small_vector<PingedWebService, 5>;
using SortedWebServiceEndpoints = boost::container::small_vector<std::shared_ptr<WebServiceEndpoint>, 4>;

enum class HttpMethod : std::uint8_t { get = 0, post = 1, put = 2, delete_ = 3 };

// One request to the web API. Header keys follow the numbering of Boost.Beast's
// http::field (2 Accept, 6 Accept-Encoding, 39 Authorization, 78 Content-Type, 325 User-Agent).
struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    std::string target;
    std::map<std::uint16_t, std::string> headers;
    std::string body;
};

namespace http_header {
inline constexpr std::uint16_t accept = 2;
inline constexpr std::uint16_t accept_encoding = 6;
inline constexpr std::uint16_t authorization = 39;
inline constexpr std::uint16_t content_type = 78;
inline constexpr std::uint16_t user_agent = 325;
}  // namespace http_header

// The service's web API over HTTPS: a list of endpoints, tried in order until one answers.
class WebService {
public:
    explicit WebService(const ServiceConfig& config);

    // Replaces the endpoints; callable from any thread.
    void set_endpoints__threadsafe(const char* const* hosts, const std::uint16_t* ports, std::size_t count);
    std::vector<WebServiceEndpoint> endpoints__threadsafe() const;

    // Pings every endpoint and keeps them fastest first; endpoints that did not
    // answer follow in their old order.
    boost::asio::awaitable<PingedWebServices> ping_and_sort();
    // The same, blocking the calling thread on a private I/O context.
    SortedWebServiceEndpoints ping_webservices_and_sort_by_ping__threadsafe();

    // Sends the request to the endpoints in turn, starting with the one that
    // answered last, until one gives an HTTP answer; with single_attempt only the
    // first is tried. An error means that no endpoint answered or the stop flag was set.
    boost::asio::awaitable<Error> send_http_request(const std::shared_ptr<HttpRequest>& request,
                                                    MORVANE_HTTP_CODE& status, std::string& body,
                                                    const BorrowedStopFlag& stop, bool single_attempt);

private:
    std::size_t preferred_index() const;
    void remember_answering(const WebServiceEndpoint& endpoint);

    mutable std::mutex mutex_;
    std::vector<WebServiceEndpoint> endpoints_;
    std::size_t preferred_ = 0;
    const std::string ca_file_;
    const std::chrono::milliseconds request_timeout_;
    const std::chrono::milliseconds ping_timeout_;
};

}  // namespace libmorvane
