#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// One time-stamped line of the monitoring log: when, which server (empty for the monitor itself), what.
class DiagnosticsLogLine : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString time READ time NOTIFY timeChanged)
    Q_PROPERTY(QString server READ server NOTIFY serverChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
public:
    DiagnosticsLogLine(QString message, QString server, QObject* parent);
    // Stamped with the given local time instead of now.
    DiagnosticsLogLine(QString message, QString server, const QDateTime& at, QObject* parent);

    QString time() const { return time_; }
    QString server() const { return server_; }
    QString message() const { return message_; }

signals:
    // The three never change after construction; the signals let QML bind to them.
    void timeChanged(QString value);
    void serverChanged(QString value);
    void messageChanged(QString value);

private:
    QString time_;
    QString server_;
    QString message_;
};
