#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "latency/pinger.h"

class Connection;

// One attempt of the ping monitor to learn what to ping for a connection: the
// service's lookup racing a test echo to the game server, under a timer. Ends
// once; its timer, reply and pinger go with it.
class DetectionAttempt : public QObject {
public:
    DetectionAttempt(int connectionId, std::weak_ptr<Connection> connection, int attempt, QObject* parent)
        : QObject(parent), connectionId(connectionId), connection(std::move(connection)), attempt(attempt) {}

    void finish() {
        done = true;
        deleteLater();
        if (timer) {
            timer->stop();
        }
        if (reply) {
            reply->abort();
        }
    }

    const int connectionId;
    const std::weak_ptr<Connection> connection;
    const int attempt;
    bool icmpAnswered = false;
    bool lookupFailed = false;
    QTimer* timer = nullptr;
    QPointer<QNetworkReply> reply;
    Pinger* testPinger = nullptr;
    bool done = false;
};
