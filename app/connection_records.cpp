#include "app/connection_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QHash<int, QDateTime> readConnectionStartedTimes(const QByteArray& text) {
    QHash<int, QDateTime> times;
    for (const QJsonValue& value : QJsonDocument::fromJson(text).array()) {
        const QJsonArray entry = value.toArray();
        const int id = entry.at(0).toInt();
        const qint64 seconds = entry.at(1).toInteger();
        if (entry.size() >= 2 && id > 0 && seconds > 0 && !times.contains(id)) {
            times.insert(id, QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC));
        }
    }
    return times;
}

qint64 readTotalConnections(const QByteArray& text, const QString& id) {
    const QJsonValue value = QJsonDocument::fromJson(text).object().value(id);
    return value.isDouble() && value.toInteger() > 0 ? value.toInteger() : 0;
}
