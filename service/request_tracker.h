#pragma once

#include <QObject>
#include <string>
#include <utility>
#include <vector>

class QNetworkReply;

// Follows one reply from connection set-up to its last byte: logs each stage it
// reaches and describes the transfer for an analytics event. A child of the reply.
class RequestTracker : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)
public:
    enum State {
        none = 0,
        connecting = 1,
        tls_established = 2,
        request_sent = 3,
        headers_received = 4,
        response_started = 5,
        response_received = 6,
    };
    Q_ENUM(State)

    RequestTracker(QNetworkReply* reply, std::string name);

    State state() const { return state_; }
    // Appends state, bytes_received, bytes_tot, then http_status and error/error_str where they apply.
    void appendProperties(std::vector<std::pair<std::string, std::string>>& props) const;
    static const char* stateName(State state);

signals:
    void stateChanged(State state);

private:
    void advanceTo(State state);
    void onDownloadProgress(qint64 received, qint64 total);
    void logState() const;

    std::string name_;
    QNetworkReply* reply_;
    State state_ = none;
    qint64 bytesReceived_ = 0;
    qint64 bytesTotal_ = 0;
};
