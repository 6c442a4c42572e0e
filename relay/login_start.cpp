#include <fmt/format.h>
#include <boost/asio/co_spawn.hpp>

#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "relay/client_base.h"
#include "relay/login_controller.h"
#include "relay/login_host.h"
#include "relay/ping_for_games.h"
#include "relay/start_time_callbacks.h"
#include "relay/startup_options_builder.h"

namespace {

constexpr const char* noLoginMethod = "No login method available";

boost::asio::awaitable<libmorvane::Error> runStart(
    std::shared_ptr<boost::asio::io_context> context, std::shared_ptr<ClientBase> client,
    std::shared_ptr<libmorvane::StartupOptions> options,
    std::shared_ptr<LoginController::InitialDataWithThis> holder) {
    (void)context;
    const auto api = client->get_api();
    auto error = co_await api->start(*options);
    if (error.failed()) {
        co_return error;
    }
    co_return co_await fetchPingForGamesData(*api, *holder->data);
}

}  // namespace

libmorvane::LoginMethod LoginController::loginMethodFor(const UserPassword& input) {
    namespace login = libmorvane::login;
    if (!input.password.empty()) {
        return login::Password{input.password};
    }
    if (!input.encrypted_password.empty()) {
        return login::EncryptedPassword{input.encrypted_password};
    }
    if (!input.sso_access_token.empty()) {
        if (input.sso_provider == 1) {
            return login::GoogleAccessToken{input.sso_access_token};
        }
        if (input.sso_provider == 0) {
            return login::DiscordAccessToken{input.sso_access_token};
        }
        return {};
    }
    if (!input.saved_token.empty()) {
        return login::SavedToken{input.saved_token};
    }
    return {};
}

LoginController* LoginController::InitialDataWithThis::initiatorOf(const InitialDataWithThis* holder) {
    if (!holder || !holder->data) {
        logError("Context (initial data) is not defined");
        return nullptr;
    }
    if (!holder->controller) {
        logError("Initiator of the start does not exist");
        return nullptr;
    }
    return holder->controller.data();
}

LoginController::StartCompletion::~StartCompletion() {
    if (!delivered_.exchange(true)) {
        postToMainThread(controller_.data(), [controller = controller_] {
            if (controller) {
                controller->onClientBaseStartedUi(
                    libmorvane::Error::from_static("The sign-in ended before its start completed"),
                    QSharedPointer<InitialData>::create());
            }
        });
    }
}

void LoginController::StartCompletion::deliver(libmorvane::Error error, QSharedPointer<InitialData> data) {
    if (!claim()) {
        return;
    }
    logDebug("Post start completion to the GUI thread...");
    postToMainThread(controller_.data(),
                     [controller = controller_, error = std::move(error), data = std::move(data)]() mutable {
                         if (controller) {
                             controller->onClientBaseStartedUi(std::move(error), std::move(data));
                         }
                     });
}

void LoginController::reportEarlyFailure(const QString& message) {
    postToMainThread(this, [this, message] {
        stop_progress_updater();
        emit loginFailed(LoginFailureReason::InternalError, message);
    });
}

void LoginController::startClientBase(const UserPassword& input, bool mobileIsp,
                                      std::shared_ptr<StartCompletion> completion) {
    logDebug("Starting client base");
    LoginHost* host = loginHost();
    const auto client = host ? host->clientBase() : nullptr;
    if (!client) {
        completion->deliver(libmorvane::Error::from_static("The session has ended"),
                            QSharedPointer<InitialData>::create());
        return;
    }
    auto options = make_startup_options(*host, mobileIsp, input.recaptcha_token);
    options->login_method = loginMethodFor(input);
    if (options->login_method.index() == 0) {
        logError(std::string("[Login] ") + noLoginMethod);
        if (completion->claim()) {
            reportEarlyFailure(QString::fromLatin1(noLoginMethod));
        }
        return;
    }
    logDebug(mobileIsp ? "Mobile ISP" : "Not a mobile ISP");
    installStartTimeCallbacks(*options);
    options->callbacks.on_public_key_received = &on_libmorvane_public_key_received;
    options->callbacks.on_encrypted_password_generated = &on_libmorvane_encrypted_password_generated;
    options->callbacks.on_webservices_pinged = &on_webservices_pinged;
    auto holder = std::make_shared<InitialDataWithThis>();
    holder->controller = this;
    options->user_data = holder.get();

    const auto context = client->get_io_context();
    boost::asio::co_spawn(
        context->get_executor(), runStart(context, client, options, holder),
        [holder, options, completion](std::exception_ptr failure, libmorvane::Error error) {
            try {
                if (failure) {
                    try {
                        std::rethrow_exception(failure);
                    } catch (const std::exception& e) {
                        error = libmorvane::Error::from_text(fmt::format("{} (exception)", e.what()));
                    } catch (...) {
                        error = libmorvane::Error::from_static("Unknown exception (exception)");
                    }
                }
                if (!InitialDataWithThis::initiatorOf(holder.get())) {
                    return;
                }
                completion->deliver(std::move(error), holder->data);
            } catch (const std::exception& e) {
                logError("Cannot handle start completion: {}", e.what());
            }
        });
}
