#include "platform/libmorvane/start_sequence.h"

#include <fmt/format.h>

#include <boost/json.hpp>

#include "platform/libmorvane/api.h"
#include "platform/libmorvane/initial_data_delivery.h"
#include "platform/libmorvane/log.h"
#include "platform/libmorvane/login_exchange.h"
#include "platform/libmorvane/service_call.h"

namespace libmorvane::detail {

namespace {

namespace asio = boost::asio;

class StartSequence {
public:
    StartSequence(API& api, const StartupOptions& options, BorrowedStopFlag stop,
                  std::shared_ptr<const World>& world)
        : api_(api),
          options_(options),
          callbacks_(options.callbacks),
          stop_(std::move(stop)),
          world_(world) {}

    asio::awaitable<Error> run() {
        progress("Connecting to the service", 5);
        if (auto error = co_await ping_endpoints(); error.failed()) {
            co_return error;
        }
        progress("Signing in", 15);
        auto key = co_await fetch_public_key();
        if (!key) {
            co_return std::move(failure_);
        }
        if (auto error = co_await sign_in(*key); error.failed()) {
            co_return error;
        }
        if (auto error = co_await load_initial_data(); error.failed()) {
            co_return error;
        }
        progress("Started", 100);
        co_return Error();
    }

private:
    void progress(const char* text, int percent) {
        api_.start_progress.set(text, percent);
        log_debug(fmt::format("[Start] {} ({}%)", text, percent));
    }

    asio::awaitable<ServiceReply> call(HttpMethod method, const char* target, std::string body = {}) {
        co_return co_await call_service(*api_.web_service, method, target, std::move(body),
                                        api_.authentication_token, stop_, options_.user_agent);
    }

    asio::awaitable<Error> ping_endpoints() {
        const auto pinged = co_await api_.web_service->ping_and_sort();
        if (callbacks_.on_webservices_pinged) {
            callbacks_.on_webservices_pinged(pinged);
        }
        for (const auto& endpoint : pinged) {
            if (endpoint.rtt_ms >= 0) {
                co_return Error();
            }
        }
        co_return Error::from_static("The service cannot be reached: no web-service endpoint answered");
    }

    asio::awaitable<std::shared_ptr<RsaPublicKey>> fetch_public_key() {
        auto reply = co_await call(HttpMethod::get, "/v1/auth/public_key");
        if (reply.error.failed()) {
            failure_ = std::move(reply.error);
            co_return nullptr;
        }
        if (reply.status != 200) {
            failure_ = Error::from_text(fmt::format("Received HTTP {} for the password key", reply.status));
            co_return nullptr;
        }
        auto key = RsaPublicKey::from_pem(reply.body, failure_);
        if (key && callbacks_.on_public_key_received) {
            callbacks_.on_public_key_received(key, options_.user_data);
        }
        co_return key;
    }

    asio::awaitable<Error> sign_in(const RsaPublicKey& key) {
        auto request = make_login_request(options_, key);
        if (request.error.failed()) {
            co_return std::move(request.error);
        }
        if (request.encrypted_password && callbacks_.on_encrypted_password_generated) {
            callbacks_.on_encrypted_password_generated(*request.encrypted_password, options_.user_data);
        }
        auto reply = co_await call(HttpMethod::post, "/v1/auth/login", std::move(request.body));
        if (reply.error.failed()) {
            co_return std::move(reply.error);
        }
        if (reply.status != 200) {
            co_return refused(reply);
        }
        auto answer = read_login_answer(reply.body);
        if (!answer) {
            co_return Error::from_static("The service's sign-in reply cannot be read");
        }
        api_.authentication_token = std::move(answer->token);
        api_.user_continent = answer->continent;
        log_debug(fmt::format("[Start] Signed in as user #{}", answer->response.user_id));
        if (callbacks_.on_authentication_response_received) {
            callbacks_.on_authentication_response_received(answer->response, options_.user_data);
        }
        co_return Error();
    }

    Error refused(const ServiceReply& reply) {
        AuthenticationResponse response;
        response.error_id = error_id_of(reply.body);
        if (response.error_id.empty()) {
            return Error::from_text(fmt::format("Received HTTP {} on sign-in", reply.status));
        }
        log_warning(fmt::format("[Start] Sign-in refused: {}", response.error_id));
        if (callbacks_.on_authentication_response_received) {
            callbacks_.on_authentication_response_received(response, options_.user_data);
        }
        return Error::from_text(response.error_id);
    }

    std::string server_filter() const {
        boost::json::object filter;
        boost::json::array bridges;
        for (auto id : options_.restricted_bridge_ids) {
            bridges.push_back(id);
        }
        filter["restricted_bridge_ids"] = std::move(bridges);
        if (options_.server_branch_mode) {
            filter["server_branch_mode"] =
                *options_.server_branch_mode == ServerBranchMode::use_only ? "use_only" : "add";
        }
        boost::json::array branches;
        for (const auto& branch : options_.server_branches) {
            branches.emplace_back(branch);
        }
        filter["server_branches"] = std::move(branches);
        return boost::json::serialize(filter);
    }

    asio::awaitable<Error> load_initial_data() {
        progress("Loading servers", 30);
        auto reply = co_await call(HttpMethod::post, "/v1/initial_data", server_filter());
        if (reply.error.failed()) {
            co_return std::move(reply.error);
        }
        if (reply.status != 200) {
            co_return Error::from_text(fmt::format("Received HTTP {} for the start-time data", reply.status));
        }
        boost::system::error_code ec;
        const auto document = boost::json::parse(reply.body, ec);
        if (ec || !document.is_object()) {
            co_return Error::from_static("The service's start-time data cannot be read");
        }
        deliver_initial_data(document.get_object(), options_,
                             [this](const char* text, int percent) { progress(text, percent); });
        world_ = read_world(document.get_object());
        co_return Error();
    }

    API& api_;
    const StartupOptions& options_;
    const StartCallbacks& callbacks_;
    BorrowedStopFlag stop_;
    std::shared_ptr<const World>& world_;
    Error failure_;
};

}  // namespace

asio::awaitable<Error> run_start_sequence(API& api, const StartupOptions& options, BorrowedStopFlag stop,
                                          std::shared_ptr<const World>& world) {
    StartSequence sequence(api, options, std::move(stop), world);
    co_return co_await sequence.run();
}

}  // namespace libmorvane::detail
