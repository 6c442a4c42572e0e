#pragma once

#include <boost/asio/awaitable.hpp>
#include <string>

#include "platform/libmorvane/error.h"
#include "platform/libmorvane/stop_flag.h"
#include "platform/libmorvane/web_service.h"

namespace libmorvane::detail {

struct ServiceReply {
    Error error;  // set when the service did not answer at all
    int status = 0;
    std::string body;
};

// One JSON request to the web API, carrying the session's token when there is one.
boost::asio::awaitable<ServiceReply> call_service(WebService& web_service, HttpMethod method,
                                                  std::string target, std::string body,
                                                  const std::string& token, const BorrowedStopFlag& stop,
                                                  const std::string& user_agent = {});

// The "error" member of an error reply; empty when the body carries none.
std::string error_id_of(const std::string& body);

}  // namespace libmorvane::detail
