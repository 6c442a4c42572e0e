#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <chrono>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "core/reply_limit.h"

class QTimer;

// The client of the service's web API: one logical GET or POST becomes attempts
// over the endpoint list, rotating on failure, backing off after each pass, and
// given up after an overall limit. Exactly one final reply reaches `finished`.
class WsNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    // The durations of the request; tests shorten them.
    struct Timings {
        std::chrono::milliseconds attemptTimeout{5000};   // no byte moved for this long ends an attempt
        std::chrono::milliseconds overallTimeout{30000};  // the whole request
        std::chrono::milliseconds retryUnit{1000};        // one "second" of the back-off series 1, 2, 4, 8
    };

    // Every answer of the web API is JSON; a peer streaming without end must not grow the client
    // until the overall limit.
    static constexpr qint64 jsonReplyLimit = reply_limit::json;
    // The error text of an attempt whose reply outgrew replyLimit.
    static constexpr const char* bodyLimitExceeded = reply_limit::exceededText;

    // Copies the installed service host's endpoint list, when a host is installed.
    WsNetworkAccessManager(const char* logName, QObject* parent = nullptr);
    ~WsNetworkAccessManager() override;

    // Throws std::logic_error "WS Endpoints not defined" when there are no endpoints.
    void get(const QNetworkRequest& request, const QString& path);
    void post(const QNetworkRequest& request, const QString& path, const QByteArray& body);

    // When set, the first attempt's reply is final whatever its error.
    bool noRetry = false;
    // Base URLs "https://host:port"; replace only before the first request.
    QStringList endpoints;
    Timings timings = defaultTimings();
    // An attempt whose announced or received body grows past this fails like a broken connection.
    qint64 replyLimit = jsonReplyLimit;

    // The timings new managers start with; tests shorten them for the features that make their own.
    static Timings defaultTimings();
    static void setDefaultTimings(Timings timings);

    // A reply standing in for a request the overall limit ended between attempts.
    class ErrorNetworkReply : public QNetworkReply {
    public:
        ErrorNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                          QNetworkReply::NetworkError error, const QString& errorString, QObject* parent);
        void abort() override {}

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char*, qint64) override { return -1; }
    };

signals:
    // Once per request: the final reply, which the receiver must dispose of (deleteLater).
    void finished(QNetworkReply* reply);
    // Once per attempt, right after its reply was made; the manager keeps ownership.
    void replyCreated(QNetworkReply* reply);

private:
    struct PendingRequest;

    PendingRequest* newPendingRequest(const QNetworkRequest& request, const QString& path);
    void sendRequest(PendingRequest* request);
    void onReplyFinished(QNetworkReply* reply);
    void onOverallTimeout(PendingRequest* request);
    void finishRequest(PendingRequest* request);
    void checkEndpoints() const;

    const char* logName_;
    std::unordered_set<PendingRequest*> pendingRequests_;
    std::unordered_map<QNetworkReply*, PendingRequest*> requestsByReply_;
};
