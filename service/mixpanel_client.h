#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <string>

#include "service/service_host.h"

class App;
class QNetworkAccessManager;
class QTimer;

// The analytics client's durations; tests shorten them.
struct MixpanelTimings {
    std::chrono::milliseconds flush{10000};        // from the first event of a batch
    std::chrono::milliseconds firstRetry{2000};    // doubled after each failed attempt
    std::chrono::milliseconds retryLimit{120000};  // a retry delay this long gives the batch up
    std::chrono::milliseconds profileDelay{5000};  // after the last profile change
    std::chrono::milliseconds deadlineUnit{1000};  // one second of a send's deadline
};

// The client's usage analytics: events queued and sent in batches with the user's
// authentication, retried with a doubling delay; updates of the user's profile
// merged and sent one at a time; and one synchronous event before sign-in.
// GUI thread.
class MixpanelClient : public QObject {
    Q_OBJECT
public:
    using Timings = MixpanelTimings;
    static constexpr int kBatchSize = 50;

    // hostOption: the command line's event-service host, which also carries the batches; empty keeps the
    // configured analytics host. The distinct id is the signed-in user's id, when there is one.
    explicit MixpanelClient(const QString& hostOption = {}, QObject* parent = nullptr, Timings timings = {});

    void track(const std::string& name, const AnalyticsProperties& properties);
    // Sends the queue now as one batch; a positive deadline (seconds) bounds the wait for its completion.
    void sendEvents(int deadlineSeconds);
    bool hasPendingEvents() const;
    bool deadlineReached() const { return deadlineReached_; }
    void addCommonProperty(const std::string& key, const std::string& value);
    // Merges into the pending profile update and sends it after the profile delay.
    void profileSet(const AnalyticsProperties& properties);

    // ("app_id", "app_name", "app_category") of the application, nothing for none.
    static void appendAppProperties(AnalyticsProperties& properties, const App* app);
    // Sends one event before anybody signed in, and waits for it (at most the limit).
    static void sendPreLoginEvent(const std::string& name, const AnalyticsProperties& properties,
                                  std::chrono::milliseconds limit = std::chrono::milliseconds(3000));
    // False only for status 200 with a body whose first byte is '1'.
    static bool isFailedResponse(QNetworkReply* reply, int httpStatus, std::string* firstByte = nullptr);
    // Aborts the reply unless its peer's chain holds a pinned certificate; right after the handshake.
    static void checkPinnedCertificate(QNetworkReply* reply);

    QString distinctId() const { return distinctId_; }
    QString sessionId() const { return sessionId_; }

signals:
    // Nothing is left to send (or the deadline of the current send passed first).
    void events_send_completed();

private:
    void postBatch(std::shared_ptr<const QByteArray> batch, std::chrono::milliseconds retryDelay);
    void onSendFinished(QNetworkReply* reply, std::shared_ptr<const QByteArray> batch,
                        std::chrono::milliseconds retryDelay);
    void onSendError(QNetworkReply* reply, QNetworkReply::NetworkError error,
                     std::shared_ptr<const QByteArray> batch, std::chrono::milliseconds retryDelay);
    void scheduleRetry(std::shared_ptr<const QByteArray> batch, std::chrono::milliseconds retryDelay);
    void completeSend();
    void sendProfileSet();
    void onProfileSetFinished(QNetworkReply* reply);

    const Timings timings_;
    QString host_;
    QString distinctId_;
    QString sessionId_;
    QNetworkAccessManager* batchNetwork_ = nullptr;
    QNetworkAccessManager* profileNetwork_ = nullptr;
    QTimer* flushTimer_ = nullptr;
    AnalyticsProperties commonProperties_;
    std::unique_ptr<QJsonArray> queue_;
    int batchesInFlight_ = 0;
    QTimer* deadlineTimer_ = nullptr;
    QTimer* profileTimer_ = nullptr;
    bool deadlineReached_ = false;
    QJsonObject pendingProfile_;
    bool profileInFlight_ = false;
};
