#pragma once

#include <boost/asio/awaitable.hpp>
#include <chrono>
#include <string>

#include "platform/libmorvane/config.h"
#include "platform/libmorvane/error.h"
#include "platform/libmorvane/stop_flag.h"

namespace libmorvane {
struct HttpRequest;
}

namespace libmorvane::detail {

struct HttpsAnswer {
    Error error;  // set when no HTTP answer arrived
    int status = 0;
    std::string body;
};

// One request to one endpoint over TLS, verifying the server against the given
// CA file (or the system's store when it is empty) and the endpoint's host name.
boost::asio::awaitable<HttpsAnswer> https_exchange(const WebServiceEndpoint& endpoint,
                                                   const HttpRequest& request, const std::string& ca_file,
                                                   std::chrono::milliseconds timeout,
                                                   const BorrowedStopFlag& stop);

}  // namespace libmorvane::detail
