#include "models/time_texts.h"

#include <QCoreApplication>

namespace {

QString twoDigits(std::int64_t value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString formatDuration(std::int64_t seconds) {
    // A clock that stepped back must not print negative parts.
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t days = seconds / 86400;
    const QString time =
        QStringLiteral("%1:%2:%3")
            .arg(twoDigits(seconds % 86400 / 3600), twoDigits(seconds % 3600 / 60), twoDigits(seconds % 60));
    if (days == 0) {
        return time;
    }
    return QStringLiteral("%1 days, %2").arg(days).arg(time);
}

QString formatSessionTime(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t hours = seconds / 3600;
    if (hours >= 24) {
        return QCoreApplication::translate("GamePageController", "1 day+");
    }
    const QString rest = twoDigits(seconds % 3600 / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
    return hours > 0 ? twoDigits(hours) + QLatin1Char(':') + rest : rest;
}
