// The client's readers of web-API replies as one libFuzzer target: the first byte picks the
// reader, the rest is the reply body as the service (or whatever answers in its place) sends it.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <boost/json.hpp>
#include <boost/lexical_cast.hpp>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/account.h"
#include "app/connection_records.h"
#include "latency/ipfix_reply.h"
#include "latency/ping_rule_monitor.h"
#include "model/initial_data.h"
#include "platform/libmorvane/alerts.h"
#include "platform/libmorvane/c_api.h"
#include "platform/libmorvane/initial_data_delivery.h"
#include "platform/libmorvane/login_exchange.h"
#include "platform/libmorvane/rsa_public_key.h"
#include "platform/libmorvane/service_call.h"
#include "platform/libmorvane/startup_options.h"
#include "platform/libmorvane/world.h"
#include "relay/ping_for_games.h"
#include "service/remote_banners.h"
#include "service/remote_config.h"
#include "service/user_messages_receiver.h"

namespace {

namespace lm = libmorvane;

// The selector is the first byte modulo reader_count, here 14: byte 16 gives 2, service_call.
// Adding or reordering entries changes which reader a saved input reaches, and each entry before
// reader_count needs its case in the switch.
enum Reader : std::uint8_t {
    sign_in,
    initial_data,
    service_call,
    alerts,
    update,
    remote_config,
    banners,
    user_messages,
    ping_for_games,
    ipfix,
    ping_rule,
    account,
    connections,
    public_key,
    reader_count
};

// Every byte a reader hands on is read, so that AddressSanitizer sees views past their storage.
std::size_t touched = 0;

void touch(std::string_view text) {
    for (const char c : text) {
        touched += static_cast<unsigned char>(c);
    }
}

// Reads the items as raw bytes, so any element type fits. Memory that an item merely points to is
// not followed.
template <class T>
void touch_all(std::span<const T> items) {
    touched += std::as_bytes(items).size();
    for (const auto byte : std::as_bytes(items)) {
        touched += static_cast<unsigned char>(byte);
    }
}

// The error_code overload reports malformed text without throwing, and the object check has to
// come first because get_object below requires an object.
void read_initial_data(const std::string& body) {
    boost::system::error_code ec;
    const auto document = boost::json::parse(body, ec);
    if (ec || !document.is_object()) {
        return;
    }
    // The callbacks capture nothing and reach the shared sum through touch and touch_all. They
    // read each view during the call, while the parsed document is still alive.
    lm::StartupOptions options;
    auto& callbacks = options.callbacks;
    callbacks.on_city_received = [](const lm::CityDescription& city, void*) { touch(city.name); };
    callbacks.on_datacenter_received = [](const lm::DatacenterDescription& datacenter, void*) {
        touch(datacenter.name);
        touch_all(datacenter.subnets);
        touch_all(datacenter.ping_payload);
    };
    callbacks.on_bridge_server_received = [](const lm::BridgeServerDescription& bridge, void*) {
        touch(bridge.name);
        touch(bridge.hostname);
    };
    callbacks.on_final_server_received = [](const lm::FinalServerDescription& server, void*) {
        touch(server.name);
        touch(server.alias);
        touch(server.group);
        touch(server.country_code);
    };
    callbacks.on_app_received = [](const std::shared_ptr<lm::AppDescription>& app, void*) {
        touch(app->name);
        touch(app->rules);
    };
    // The same document goes through two separate readers: the delivery to the callbacks, then
    // read_world, whose result is dropped.
    lm::detail::deliver_initial_data(document.get_object(), options,
                                     [](const char* text, int) { touch(text); });
    (void)lm::detail::read_world(document.get_object());
}

void read_update(const std::string& body) {
    (void)morvane_parse_update_response(
        body.data(), body.size(),
        [](const char* version, const char* url, void*) {
            // Either pointer may be null, and a string_view must not be built from a null pointer,
            // so an empty string takes its place.
            touch(version != nullptr ? version : "");
            touch(url != nullptr ? url : "");
        },
        nullptr);
}

// The receiver is created on the first call, when LLVMFuzzerInitialize has already made the
// application object, and it is never deleted. What an input does can therefore depend on the
// inputs before it.
void read_user_messages(const QByteArray& body) {
    // One receiver for the whole run: each reply is reconciled with the previous one, as in the client.
    static auto* receiver = new UserMessagesReceiver(nullptr, UserMessagesTimings{});
    receiver->on_messages_reply(body);
    // No event loop runs here, so objects given to deleteLater would pile up from input to input;
    // this call deletes them, whichever object they belong to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void read_ping_regions(const std::string& body) {
    // Built afresh for each input, with a few app ids that the keys of a reply can match.
    InitialData data;
    for (const std::int32_t id : {1, 2, 3, 33, 790}) {
        AppInfo app;
        app.id = id;
        data.apps.push_back(app);
    }
    // Only this exception is an accepted outcome; any other leaves the function and libFuzzer
    // reports it as a crash.
    try {
        (void)addPingRegions(body, data);
    } catch (const boost::bad_lexical_cast&) {
        // An application key that is no number: the start fails with the exception's text.
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QCoreApplication keeps a reference to argc, so it is given libFuzzer's own variable, which
    // outlives it. Being static, the object lasts for the whole run.
    static QCoreApplication application(*argc, *argv);
    // The script comes with an explicit length, so the view does not depend on a terminating zero.
    morvane_webservice_on_alert_received = [](std::int64_t, const char* script, std::size_t length) {
        touch({script, length});
    };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte. A single byte is enough: it selects a reader and gives
    // it an empty body.
    if (size == 0) {
        return 0;
    }
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const QByteArray bytes = QByteArray::fromStdString(body);
    switch (data[0] % reader_count) {
        case sign_in:
            if (const auto answer = lm::detail::read_login_answer(body)) {
                touch(answer->token);
                touch(answer->response.email);
            }
            break;
        case initial_data:
            read_initial_data(body);
            break;
        case service_call:
            touch(lm::detail::error_id_of(body));
            break;
        case alerts:
            (void)lm::detail::deliver_alerts(body, 0);
            break;
        case update:
            read_update(body);
            break;
        case remote_config: {
            RemoteConfig config;
            config.readConfiguration(bytes);
            (void)config.reuseUdpBridgeTimeout(1, 27015);
            break;
        }
        case banners:
            // parseBanners runs only on a reply that passed the check, while isValidConfig gets
            // every body of this case.
            if (RemoteBanners::isValidReply(bytes)) {
                (void)RemoteBanners::parseBanners(bytes).toJson();
            }
            (void)RemoteBanners::isValidConfig(body);
            break;
        case user_messages:
            read_user_messages(bytes);
            break;
        case ping_for_games:
            read_ping_regions(body);
            break;
        case ipfix:
            (void)readIpfixReply(bytes, 1);
            break;
        case ping_rule: {
            // Fresh for each input, as are the config and the account in their cases, so a failure
            // there can be repeated from its one input.
            PingRuleMonitor monitor(std::nullopt, nullptr);
            monitor.handlePingRuleBody(bytes);
            break;
        }
        case account: {
            Account user;
            user.parseLoginReply(body);
            break;
        }
        case connections:
            (void)readConnectionStartedTimes(bytes);
            (void)readTotalConnections(bytes, QStringLiteral("1"));
            break;
        case public_key: {
            lm::Error error;
            // Encryption is tried only with a key that could be read.
            if (const auto key = lm::RsaPublicKey::from_pem(body, error)) {
                std::string sealed;
                (void)key->encrypt("password", sealed);
            }
            break;
        }
        // The modulo keeps the selector below reader_count, so this is reached only when an
        // enumerator has no case, and the abort makes that visible at once.
        default:
            std::abort();
    }
    return 0;
}
