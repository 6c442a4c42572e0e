#include "service/request_tracker.h"

#include <QNetworkReply>

#include "core/log.h"

RequestTracker::RequestTracker(QNetworkReply* reply, std::string name)
    : QObject(reply), name_(std::move(name)), reply_(reply) {
    // Stage lines are a debugging aid decided once: a log made later only gets the progress lines.
    if (hasLog()) {
        connect(
            this, &RequestTracker::stateChanged, this, [this] { logState(); }, Qt::DirectConnection);
    }
    connect(reply, &QNetworkReply::socketStartedConnecting, this, [this] { advanceTo(connecting); });
    connect(reply, &QNetworkReply::encrypted, this, [this] { advanceTo(tls_established); });
    connect(reply, &QNetworkReply::requestSent, this, [this] { advanceTo(request_sent); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { advanceTo(headers_received); });
    connect(reply, &QNetworkReply::downloadProgress, this, &RequestTracker::onDownloadProgress);
}

const char* RequestTracker::stateName(State state) {
    switch (state) {
        case none:
            return "none";
        case connecting:
            return "connecting";
        case tls_established:
            return "tls_established";
        case request_sent:
            return "request_sent";
        case headers_received:
            return "headers_received";
        case response_started:
            return "response_started";
        case response_received:
            return "response_received";
    }
    return "unknown";
}

void RequestTracker::advanceTo(State state) {
    if (state > state_) {
        state_ = state;
        emit stateChanged(state);
    }
}

void RequestTracker::onDownloadProgress(qint64 received, qint64 total) {
    // A failed reply reports (0, 0) as it ends: nothing was received, so nothing started.
    const qint64 previous = bytesReceived_;
    bytesReceived_ = received;
    bytesTotal_ = total;
    if (total > 0 && received == total) {
        advanceTo(response_received);
    } else if (previous == 0 && received > 0) {
        advanceTo(response_started);
    } else if (hasLog()) {
        logState();
    }
}

void RequestTracker::logState() const {
    logDebug("[{}] state: {} ({} / {} B)", name_, stateName(state_), bytesReceived_, bytesTotal_);
}

void RequestTracker::appendProperties(std::vector<std::pair<std::string, std::string>>& props) const {
    props.emplace_back("state", stateName(state_));
    props.emplace_back("bytes_received", std::to_string(bytesReceived_));
    props.emplace_back("bytes_tot", std::to_string(bytesTotal_));
    const auto status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        props.emplace_back("http_status", std::to_string(status.toInt()));
    }
    if (reply_->error() != QNetworkReply::NoError) {
        props.emplace_back("error", std::to_string(static_cast<int>(reply_->error())));
        props.emplace_back("error_str", reply_->errorString().toStdString());
    }
}
