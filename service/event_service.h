#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "latency/event_poster.h"

class QNetworkAccessManager;
class QNetworkReply;
struct ServiceUser;

// The client of the service's event endpoint: small JSON documents POSTed to one
// host, each carrying the session object that ties it to the user and the sign-in
// session. Fire and forget: outcomes are only logged. GUI thread.
class EventService : public EventPoster {
    Q_OBJECT
public:
    // hostOption: the command line's event host; empty keeps the configured one. The user may be null.
    EventService(const ServiceUser* user, const QString& sessionId, const QString& hostOption,
                 QObject* parent = nullptr);

    // {"user_id", "authentication_token", "authentication_session_id"}, or {} without a user.
    QJsonObject session() const override { return session_; }
    QString host() const { return host_; }

    // {"message": message, "session": session} to the error path.
    void sendError(const QString& message);
    // The object in compact form.
    void send(const QString& path, const QJsonObject& body);
    // The bytes unchanged, to "https://" + host + path.
    void post(const QString& path, const QByteArray& body) override;

private:
    void onReplyFinished(QNetworkAccessManager* manager, QNetworkReply* reply);

    QString host_;
    QJsonObject session_;
};
