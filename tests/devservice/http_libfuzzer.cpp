// The local service's HTTP surface as a libFuzzer target (built only with clang). The first byte picks
// the reader, none of them one that starts a request:
//   '{' '['  a control request's JSON body: each of its "replies" as a scripted reply, its "seconds" as a
//            clock step;
//   '?'      the name of a query parameter, a line feed and the query to look it up in, then percent coding;
//   else     the whole input as the bytes of one request, parsed as the server parses them and answered by
//            the router with the service's data. "{token}" in it stands for a live session token.
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/json.hpp>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "morvane_test_paths.h"
#include "platform/libmorvane/rsa_public_key.h"
#include "tools/devservice/control_values.h"
#include "tools/devservice/http_request.h"
#include "tools/devservice/router.h"

namespace {

namespace bj = boost::json;
namespace http = boost::beast::http;

// The service as the router sees it, without sockets or bridges, and a session of the demo account.
struct Service {
    Service()
        : data(devservice::load_service_data(MORVANE_DEVSERVICE_DATA_DIR)),
          key(""),
          alerts(data.alerts),
          desk(data, key, clock),
          router(data, desk, alerts, recorder, clock, key, "a control key the inputs do not hold", nullptr) {
        libmorvane::Error error;
        const auto public_key = libmorvane::RsaPublicKey::from_pem(key.public_pem(), error);
        std::string encrypted;
        if (!public_key || public_key->encrypt(data.demo_password, encrypted).failed()) {
            std::abort();
        }
        const auto reply = desk.sign_in(bj::serialize(bj::object{{"method", "password"},
                                                                 {"login", data.demo_email},
                                                                 {"encrypted_password", encrypted},
                                                                 {"hardware_fingerprint", "fuzz"},
                                                                 {"client_version", "5.21.0"}}));
        if (reply.status != 200) {
            std::abort();
        }
        token = std::string(bj::parse(reply.body).at("token").as_string());
    }

    devservice::ServiceData data;
    devservice::LoginKey key;
    devservice::ServiceClock clock;
    devservice::Recorder recorder;
    devservice::AlertBoard alerts;
    devservice::SignInDesk desk;
    devservice::Router router;
    std::string token;
};

Service& service() {
    static Service instance;
    return instance;
}

// Feeds the bytes to the parser as a read of a connection that then ends, the way the server's read
// hands them over.
boost::beast::error_code parse(std::string_view bytes, devservice::RequestParser& parser,
                               boost::beast::flat_buffer& buffer) {
    buffer.commit(boost::asio::buffer_copy(buffer.prepare(bytes.size()), boost::asio::buffer(bytes)));
    boost::beast::error_code error;
    while (!parser.is_done()) {
        const auto used = parser.put(buffer.data(), error);
        buffer.consume(used);
        if (error == http::error::need_more || (!error && used == 0)) {
            error = {};
            if (used > 0) {
                continue;
            }
            if (parser.got_some()) {
                parser.put_eof(error);
            } else {
                error = http::error::end_of_stream;
            }
            break;
        }
        if (error) {
            break;
        }
    }
    return error;
}

void request(std::string text) {
    auto& the_service = service();
    for (auto at = text.find("{token}"); at != std::string::npos; at = text.find("{token}", at)) {
        text.replace(at, 7, the_service.token);
        at += the_service.token.size();
    }
    devservice::RequestParser parser;
    parser.body_limit(devservice::kRequestBodyLimit);
    boost::beast::flat_buffer buffer;
    const auto error = parse(text, parser, buffer);
    const auto data = buffer.data();
    const auto read =
        devservice::request_read(error, parser, {static_cast<const char*>(data.data()), data.size()});
    if (!read) {
        return;
    }
    if (read->rejection) {
        if (read->rejection->status < 400 || read->rejection->status > 499) {
            std::abort();
        }
        the_service.recorder.record_unexpected(read->request, read->rejection->status);
    } else {
        const auto reply = the_service.router.handle(read->request);
        if (reply.status < 100 || reply.status > 599) {
            std::abort();  // the server could not send it
        }
        // A sign-in by token gives a new token for the one it used up: the inputs' "{token}" follows.
        if (read->request.path == "/v1/auth/login" && reply.status == 200) {
            the_service.token = std::string(bj::parse(reply.body).at("token").as_string());
        }
    }
    the_service.recorder.reset();
}

void control(std::string_view text) {
    boost::system::error_code ec;
    const auto document = bj::parse(text, ec);
    if (ec) {
        return;
    }
    const auto* object = document.if_object();
    const auto* replies = object ? object->if_contains("replies") : nullptr;
    if (replies && replies->is_array()) {
        for (const auto& element : replies->get_array()) {
            const auto reply = devservice::scripted_reply(element);
            if (const auto* response = std::get_if<devservice::DevResponse>(&reply);
                response &&
                (response->status < 100 || response->status > 599 || response->delay.count() < 0 ||
                 response->delay.count() > devservice::kMaxScriptedDelayMs)) {
                std::abort();
            }
        }
    } else {
        devservice::scripted_reply(document);
    }
    const auto step = devservice::clock_step(object ? object->if_contains("seconds") : &document);
    if (const auto* seconds = std::get_if<std::int64_t>(&step);
        seconds &&
        (*seconds > devservice::kMaxClockStepSeconds || *seconds < -devservice::kMaxClockStepSeconds)) {
        std::abort();
    }
}

// "name\nquery": the parameter's value, and percent decoding of it and of the encoded query.
void query(std::string_view text) {
    const auto newline = text.find('\n');
    devservice::DevRequest request;
    request.query = std::string(newline == std::string_view::npos ? text : text.substr(newline + 1));
    const auto name = std::string(text.substr(0, newline));
    devservice::percent_decoded(request.query_value(name));
    const auto decoded = devservice::percent_decoded(devservice::percent_encoded(request.query));
    if (!decoded || *decoded != request.query) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.empty() && (input[0] == '{' || input[0] == '[')) {
        control(input);
    } else if (!input.empty() && input[0] == '?') {
        query(input.substr(1));
    } else {
        request(std::string(input));
    }
    return 0;
}
