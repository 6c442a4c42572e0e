#include "platform/libmorvane/service_call.h"

#include <boost/json.hpp>

#include "platform/libmorvane/json_fields.h"

namespace libmorvane::detail {

boost::asio::awaitable<ServiceReply> call_service(WebService& web_service, HttpMethod method,
                                                  std::string target, std::string body,
                                                  const std::string& token, const BorrowedStopFlag& stop,
                                                  const std::string& user_agent) {
    auto request = std::make_shared<HttpRequest>();
    request->method = method;
    request->target = std::move(target);
    request->headers[http_header::accept] = "application/json";
    if (!token.empty()) {
        request->headers[http_header::authorization] = "Bearer " + token;
    }
    if (!user_agent.empty()) {
        request->headers[http_header::user_agent] = user_agent;
    }
    if (method != HttpMethod::get) {
        request->headers[http_header::content_type] = "application/json";
        request->body = std::move(body);
    }
    ServiceReply reply;
    reply.error = co_await web_service.send_http_request(request, reply.status, reply.body, stop, false);
    co_return reply;
}

std::string error_id_of(const std::string& body) {
    boost::system::error_code ec;
    const auto document = boost::json::parse(body, ec);
    if (ec || !document.is_object()) {
        return {};
    }
    return std::string(json::string_at(document.get_object(), "error"));
}

}  // namespace libmorvane::detail
