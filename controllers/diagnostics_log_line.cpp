/*
 * Formats the time to text once, while a line is built; the constructor without a time delegates
 * to the other with the current local time.
 */
#include "controllers/diagnostics_log_line.h"

DiagnosticsLogLine::DiagnosticsLogLine(QString message, QString server, QObject* parent)
    : DiagnosticsLogLine(std::move(message), std::move(server), QDateTime::currentDateTime(), parent) {}

DiagnosticsLogLine::DiagnosticsLogLine(QString message, QString server, const QDateTime& at, QObject* parent)
    : QObject(parent),
      time_(at.toString(QStringLiteral("dd/MM/yyyy  hh:mm:ss"))),
      server_(std::move(server)),
      message_(std::move(message)) {}
