#include "service/alerts_receiver.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "core/settings/disk_storage.h"
#include "core/static_data.h"
#include "platform/libmorvane/c_api.h"
#include "service/service_host.h"

namespace {

struct PendingAlert {
    std::int64_t timestamp = 0;
    QString script;
};

// GUI thread only: alerts waiting for a ready receiver, which outlive receivers.
std::deque<PendingAlert>& pendingAlerts() {
    static std::deque<PendingAlert> alerts;
    return alerts;
}

QPointer<AlertsReceiver>& activeReceiver() {
    static QPointer<AlertsReceiver> receiver;
    return receiver;
}

// Interrupts the engine when a script runs past the limit.
class ScriptWatchdog {
public:
    ScriptWatchdog(QJSEngine& engine, std::chrono::milliseconds limit)
        : thread_([this, &engine, limit] {
              std::unique_lock lock(mutex_);
              if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
                  engine.setInterrupted(true);
              }
          }) {}
    ~ScriptWatchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread thread_;
};

QString textOf(const QJSValue& value) {
    return value.isUndefined() ? QString() : value.toString();
}

}  // namespace

AlertsReceiver::AlertsReceiver(std::shared_ptr<libmorvane::API> api, QObject* parent)
    : QObject(parent), api_(std::move(api)) {
    activeReceiver() = this;
}

AlertsReceiver::~AlertsReceiver() = default;

void AlertsReceiver::on_alert_received(std::int64_t timestamp, const char* text, std::size_t length) {
    const auto script = QString::fromUtf8(text, static_cast<qsizetype>(length));
    postToMainThread(QCoreApplication::instance(), [timestamp, script] {
        auto* receiver = activeReceiver().data();
        if (receiver != nullptr && receiver->ready()) {
            receiver->process_alert(script, timestamp);
        } else {
            pendingAlerts().push_back({timestamp, script});
        }
    });
}

void AlertsReceiver::process_alert(const QString& script, std::int64_t timestamp) {
    if (script.isEmpty()) {
        return;
    }
    const auto time = QDateTime::fromMSecsSinceEpoch(timestamp * 1000);
    if (lastAlertTime_.isValid() && time <= lastAlertTime_) {
        logDebug("Ignore alert due to timestamp: ({})", time.toString(Qt::TextDate).toStdString());
        return;
    }
    lastAlertTime_ = time;
    logDebug("Received new alert ({})", time.toString(Qt::TextDate).toStdString());
    const auto result = evaluate_condition(script);
    if (!result.error.isEmpty()) {
        logError("Cannot evaluate alert: " + result.error.toStdString());
        return;
    }
    if (!result.content.isEmpty()) {
        if (auto* host = serviceHost()) {
            host->showToast(result.title, result.content, QStringLiteral("info"));
        }
    }
}

AlertEvaluation AlertsReceiver::evaluate_condition(const QString& script) {
    auto* host = serviceHost();
    const auto user = host != nullptr ? host->user() : nullptr;
    if (!user) {
        return {};
    }
    // A bare engine: the script sees the language's own objects, "user" and "alert", nothing of the client.
    QJSEngine engine;
    auto userObject = engine.newObject();
    engine.globalObject().setProperty("user", userObject);
    userObject.setProperty("email", user->email);
    userObject.setProperty("id", user->userId);
    userObject.setProperty("region", user->location.region);
    userObject.setProperty("country_code", user->location.countryCode);
    userObject.setProperty("city", user->location.city);
    userObject.setProperty("asn", user->location.asn);
    userObject.setProperty("isp", user->location.internetProvider);
    auto* storage = host->storage();
    userObject.setProperty("client_language",
                           storage != nullptr ? storage->language().shortCode : defaultLanguage().shortCode);
    userObject.setProperty("has_isp_contract", user->hasIspContract);
    auto alertObject = engine.newObject();
    engine.globalObject().setProperty("alert", alertObject);

    ScriptWatchdog watchdog(engine, scriptTimeLimit);
    const auto value = engine.evaluate(script, QString(), 1);
    if (value.isError()) {
        return {
            QStringLiteral("Line %1: %2)").arg(value.property("lineNumber").toInt()).arg(value.toString()),
            {},
            {}};
    }
    const auto called = value.call();
    if (called.isError()) {
        return {QStringLiteral("Bad call result: ") + called.toString(), {}, {}};
    }
    const auto title = textOf(alertObject.property("title"));
    const auto content = textOf(alertObject.property("content"));
    logDebug("alert: " + title.toStdString() + " - " + content.toStdString());
    return {{}, content, title};
}

void AlertsReceiver::on_main_screen_shown() {
    const std::int64_t seconds = lastAlertTime_.isValid() ? lastAlertTime_.toSecsSinceEpoch() : 0;
    if (api_) {
        (void)morvane_webservice_mark_alert_as_read(api_.get(), seconds);
    }
    auto waiting = std::move(pendingAlerts());
    pendingAlerts().clear();
    for (const auto& alert : waiting) {
        process_alert(alert.script, alert.timestamp);
    }
    ready_ = true;
}
