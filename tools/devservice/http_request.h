#pragma once

#include <boost/beast/core/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/devservice/dev_types.h"

// From what the HTTP parser read to the request the handlers get, or to the answer for a request that is
// not valid HTTP. Apart from the socket, so that the parsing can be tried on any bytes.
namespace devservice {

using RequestParser = boost::beast::http::request_parser<boost::beast::http::string_body>;

inline constexpr std::uint64_t kRequestBodyLimit = 8 * 1024 * 1024;

struct Rejection {
    int status;
    std::string reason;
};

// One read of a request: the request for the handler, or, with a rejection, as much of the request as
// could be read (a request line that did not parse is its target) with the reason as its body.
struct RequestRead {
    DevRequest request;
    std::optional<Rejection> rejection;
};

// What a read that ended with `error` came to; `unread` is what the parser left in the buffer. Empty when
// there is nothing to answer: the peer went away, timed out or the TLS layer failed.
std::optional<RequestRead> request_read(const boost::beast::error_code& error, const RequestParser& parser,
                                        std::string_view unread);

}  // namespace devservice
