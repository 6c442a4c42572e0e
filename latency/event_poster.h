#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

// The service's event sink as the measurement reports reach it.
class EventPoster : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The session object that each report carries under "session".
    virtual QJsonObject session() const = 0;
    // Posts the bytes unchanged to the path; returns at once, failures are the poster's to log.
    virtual void post(const QString& path, const QByteArray& body) = 0;
};
