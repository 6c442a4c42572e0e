#include "tools/devservice/http_request.h"

#include <algorithm>
#include <boost/beast/http/error.hpp>
#include <cctype>

namespace devservice {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

std::optional<Rejection> rejection_for(const beast::error_code& error) {
    if (error == http::error::body_limit) {
        return Rejection{413, "The body is larger than " + std::to_string(kRequestBodyLimit) + " bytes"};
    }
    if (error == http::error::header_limit) {
        return Rejection{431, "The request line and headers are larger than 8 KiB"};
    }
    static const http::error malformed[] = {
        http::error::bad_line_ending,    http::error::bad_method,
        http::error::bad_target,         http::error::bad_version,
        http::error::bad_field,          http::error::bad_value,
        http::error::bad_content_length, http::error::bad_transfer_encoding,
        http::error::bad_chunk,          http::error::bad_chunk_extension,
        http::error::bad_obs_fold,       http::error::multiple_content_length,
        http::error::unexpected_body};
    for (const auto code : malformed) {
        if (error == code) {
            return Rejection{400, "Malformed HTTP request: " + error.message()};
        }
    }
    return std::nullopt;
}

// The unparsed request's first line, cut short, for the record.
std::string first_line(std::string_view text) {
    auto line = text.substr(0, std::min(text.find('\r'), text.find('\n')));
    return std::string(line.substr(0, 256));
}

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

std::optional<RequestRead> request_read(const beast::error_code& error, const RequestParser& parser,
                                        std::string_view unread) {
    const auto& message = parser.get();
    const bool known_version = message.version() == 10 || message.version() == 11;
    if (!error && known_version) {
        return RequestRead{to_dev_request(message), std::nullopt};
    }
    auto rejection = error ? rejection_for(error) : Rejection{400, "Unknown HTTP version"};
    if (!rejection) {
        return std::nullopt;
    }
    // The parser has the request line once it was read, even when a header or the body failed.
    DevRequest request = to_dev_request(message);
    if (request.target.empty()) {
        request.target = first_line(unread);
    }
    request.target.resize(std::min<std::size_t>(request.target.size(), 256));
    request.body = rejection->reason;
    return RequestRead{std::move(request), std::move(rejection)};
}

}  // namespace devservice
