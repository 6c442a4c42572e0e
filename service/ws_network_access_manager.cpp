#include "service/ws_network_access_manager.h"

#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <stdexcept>

#include "core/log.h"
#include "service/service_host.h"

struct WsNetworkAccessManager::PendingRequest {
    QNetworkRequest request;
    QNetworkReply* reply = nullptr;
    QString path;
    int endpointIndex = 0;
    int retryDelaySec = 1;
    std::unique_ptr<QByteArray> body;  // null: a GET
    QTimer* overallTimer = nullptr;
    QTimer* retryTimer = nullptr;
    bool timedOut = false;
};

namespace {
WsNetworkAccessManager::Timings& sharedTimings() {
    static WsNetworkAccessManager::Timings timings;
    return timings;
}

// Whether the request carried this token, in whichever place its service takes it: a header,
// the address or the body.
bool carriesToken(const QNetworkRequest& request, const QString& path, const QByteArray* body,
                  const QString& token) {
    if (token.isEmpty()) {
        return false;
    }
    const QByteArray bytes = token.toUtf8();
    const auto headers = request.rawHeaderList();
    const bool inHeader = std::any_of(headers.begin(), headers.end(), [&](const QByteArray& name) {
        return request.rawHeader(name).contains(bytes);
    });
    return inHeader || path.contains(token) || (body && body->contains(bytes));
}
}  // namespace

WsNetworkAccessManager::Timings WsNetworkAccessManager::defaultTimings() {
    return sharedTimings();
}

void WsNetworkAccessManager::setDefaultTimings(Timings timings) {
    sharedTimings() = timings;
}

WsNetworkAccessManager::ErrorNetworkReply::ErrorNetworkReply(QNetworkAccessManager::Operation operation,
                                                             const QNetworkRequest& request,
                                                             QNetworkReply::NetworkError error,
                                                             const QString& errorString, QObject* parent)
    : QNetworkReply(parent) {
    open(QIODevice::ReadOnly);
    setOperation(operation);
    setRequest(request);
    setError(error, errorString);
}

WsNetworkAccessManager::WsNetworkAccessManager(const char* logName, QObject* parent)
    : QNetworkAccessManager(parent), logName_(logName) {
    if (auto* host = serviceHost()) {
        endpoints = host->webServiceEndpoints();
    }
    connect(this, &QNetworkAccessManager::finished, this, &WsNetworkAccessManager::onReplyFinished);
}

WsNetworkAccessManager::~WsNetworkAccessManager() {
    // Timers and replies are children and go with the manager; nothing is emitted.
    for (auto* request : pendingRequests_) {
        delete request;
    }
}

void WsNetworkAccessManager::checkEndpoints() const {
    if (endpoints.isEmpty()) {
        throw std::logic_error("WS Endpoints not defined");
    }
}

void WsNetworkAccessManager::get(const QNetworkRequest& request, const QString& path) {
    checkEndpoints();
    sendRequest(newPendingRequest(request, path));
}

void WsNetworkAccessManager::post(const QNetworkRequest& request, const QString& path,
                                  const QByteArray& body) {
    checkEndpoints();
    auto* pending = newPendingRequest(request, path);
    pending->body = std::make_unique<QByteArray>(body);
    sendRequest(pending);
}

WsNetworkAccessManager::PendingRequest* WsNetworkAccessManager::newPendingRequest(
    const QNetworkRequest& request, const QString& path) {
    auto* pending = new PendingRequest;
    pending->request = request;
    pending->path = path;
    pending->overallTimer = new QTimer(this);
    pending->overallTimer->setSingleShot(true);
    connect(pending->overallTimer, &QTimer::timeout, this, [this, pending] { onOverallTimeout(pending); });
    pending->overallTimer->start(timings.overallTimeout);
    pendingRequests_.insert(pending);
    return pending;
}

void WsNetworkAccessManager::sendRequest(PendingRequest* pending) {
    if (endpoints.isEmpty()) {
        return;  // the overall limit ends the request
    }
    const int index = std::min(pending->endpointIndex, static_cast<int>(endpoints.size()) - 1);
    const auto& endpoint = endpoints.at(index);
    pending->request.setUrl(QUrl(endpoint + pending->path, QUrl::TolerantMode));
    pending->request.setTransferTimeout(static_cast<int>(timings.attemptTimeout.count()));
    pending->endpointIndex = index + 1 == endpoints.size() ? 0 : index + 1;
    if (hasLog()) {
        logDebug("[{}] {} to {}", logName_, (pending->body ? "POST" : "GET"), endpoint.toStdString());
    }
    auto* reply = pending->body ? QNetworkAccessManager::post(pending->request, *pending->body)
                                : QNetworkAccessManager::get(pending->request);
    pending->reply = reply;
    requestsByReply_[reply] = pending;
    reply_limit::limitReply(reply, replyLimit, logName_);
    emit replyCreated(reply);
}

void WsNetworkAccessManager::onReplyFinished(QNetworkReply* reply) {
    const auto found = requestsByReply_.find(reply);
    if (found == requestsByReply_.end()) {
        reply->deleteLater();
        return;
    }
    auto* pending = found->second;
    pending->reply = nullptr;
    requestsByReply_.erase(found);
    if (reply_limit::exceeded(reply)) {
        // The aborted attempt would say "Operation canceled"; the log and the receiver get the reason.
        auto* failed =
            new ErrorNetworkReply(reply->operation(), reply->request(), QNetworkReply::UnknownContentError,
                                  QString::fromLatin1(bodyLimitExceeded), this);
        reply->deleteLater();
        reply = failed;
    }

    // The service's answer that it does not accept what the request carried: asking again, elsewhere
    // or later, gets the same answer. It says the session is over only for a request that carried
    // the session's token; any other request (an update check) says nothing about the session.
    const bool refused = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 401;
    if (reply->error() != QNetworkReply::NoError && !noRetry && !refused) {
        if (hasLog()) {
            logDebug("[{}] Request failed: {}", logName_, reply->errorString().toStdString());
        }
        if (!pending->timedOut) {
            if (pending->endpointIndex < endpoints.size() - 1) {
                sendRequest(pending);
            } else {
                const int wait = pending->retryDelaySec;
                pending->retryDelaySec = std::min(2 * wait, 8);
                if (hasLog()) {
                    logDebug("[{}] Retry in {} sec", logName_, wait);
                }
                if (pending->retryTimer == nullptr) {
                    pending->retryTimer = new QTimer(this);
                    pending->retryTimer->setSingleShot(true);
                    // A coarse timer may fire up to 5 % early, which would shorten the back-off.
                    pending->retryTimer->setTimerType(Qt::PreciseTimer);
                    connect(pending->retryTimer, &QTimer::timeout, this,
                            [this, pending] { sendRequest(pending); });
                }
                pending->retryTimer->start(timings.retryUnit * wait);
            }
            reply->deleteLater();
            return;
        }
        if (hasLog()) {
            logDebug("[{}] Max retry time exceeded, abort", logName_);
        }
    } else if (reply->error() == QNetworkReply::NoError && hasLog()) {
        logDebug("[{}] Success", logName_);
    }
    auto* host = serviceHost();
    const auto user = refused && host ? host->user() : nullptr;
    const bool sessionRefused =
        user && carriesToken(pending->request, pending->path, pending->body.get(), user->authToken);
    finishRequest(pending);
    emit finished(reply);
    if (sessionRefused) {
        if (hasLog()) {
            logDebug("[{}] Refused: the session is no longer valid", logName_);
        }
        host->sessionRefused();
    } else if (refused && hasLog()) {
        logDebug("[{}] Refused", logName_);
    }
}

void WsNetworkAccessManager::onOverallTimeout(PendingRequest* pending) {
    if (hasLog()) {
        logDebug("[{}] Timed out", logName_);
    }
    pending->timedOut = true;
    if (pending->reply != nullptr) {
        pending->reply->abort();  // delivered as final through onReplyFinished
        return;
    }
    if (hasLog()) {
        logDebug("[{}] Max retry time exceeded, request aborted", logName_);
    }
    auto* reply = new ErrorNetworkReply(
        pending->body ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation,
        pending->request, QNetworkReply::TimeoutError,
        QStringLiteral("Max retry time exceeded, request aborted"), this);
    finishRequest(pending);
    emit finished(reply);
}

void WsNetworkAccessManager::finishRequest(PendingRequest* pending) {
    pending->overallTimer->stop();
    pending->overallTimer->deleteLater();
    if (pending->retryTimer != nullptr) {
        pending->retryTimer->stop();
        pending->retryTimer->deleteLater();
    }
    pendingRequests_.erase(pending);
    delete pending;
}
