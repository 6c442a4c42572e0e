#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>

namespace libmorvane {
class API;
}

// The outcome of one condition script: an error, or the alert's content and title.
struct AlertEvaluation {
    QString error;
    QString content;
    QString title;
};

// Alerts the service pushes through the relay library: each is a small script that
// decides from the signed-in user whether it applies and what it says. They wait
// until the main screen shows, are dropped when not newer than the last accepted
// one, and are shown as information toasts. GUI thread, except on_alert_received.
class AlertsReceiver : public QObject {
    Q_OBJECT
public:
    // The newest receiver takes the alerts; alerts with no ready receiver wait for the next one.
    explicit AlertsReceiver(std::shared_ptr<libmorvane::API> api, QObject* parent = nullptr);
    ~AlertsReceiver() override;

    // The relay library's alert handler; any thread. The text is UTF-8 of exactly length bytes.
    static void on_alert_received(std::int64_t timestamp, const char* text, std::size_t length);

    void process_alert(const QString& script, std::int64_t timestamp);
    AlertEvaluation evaluate_condition(const QString& script);
    // Marks the alerts read up to the last accepted one, then shows those that waited.
    void on_main_screen_shown();

    bool ready() const { return ready_; }
    // A script that runs longer is interrupted.
    std::chrono::milliseconds scriptTimeLimit{500};

private:
    std::shared_ptr<libmorvane::API> api_;
    QDateTime lastAlertTime_;
    bool ready_ = false;
};
