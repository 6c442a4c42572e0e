#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

// The stored connection records as the settings keep them (JSON texts that anything with
// access to the settings can change); entries that do not fit are left out.

// When each application last sent its "connection_started" event: [[id, seconds], ...];
// the first entry of an id counts, ids and times must be positive.
QHash<int, QDateTime> readConnectionStartedTimes(const QByteArray& text);

// The total number of connections stored under id in {"<id>": count, ...}; 0 for none.
qint64 readTotalConnections(const QByteArray& text, const QString& id);
