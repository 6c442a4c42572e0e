#include "platform/win/filter_keys.h"

#include <QJsonObject>

#include "platform/win/standin_state.h"

namespace {

const QString filterKeysSection = QStringLiteral("filterKeys");
const QString sessionKey = QStringLiteral("session");
constexpr int invalidParameter = 87;

// Windows' own: available, hot key active with its confirmation and sound, the indicator; one second
// before acceptance and repeat, repeats every half second.
constexpr FilterKeys freshSystem{24, 0x7E, 1000, 1000, 500, 0};

}  // namespace

bool getFilterKeys(FilterKeys& keys, int& error) {
    if (const auto code = StandInState::instance().takeInjectedFailure(QStringLiteral("filterKeys.get"))) {
        error = *code;
        return false;
    }
    if (keys.cbSize != sizeof(FilterKeys)) {
        error = invalidParameter;
        return false;
    }
    const QJsonObject stored = StandInState::instance().value(filterKeysSection, sessionKey).toObject();
    keys = freshSystem;
    if (!stored.isEmpty()) {
        keys.dwFlags = static_cast<std::uint32_t>(stored.value(QStringLiteral("flags")).toInteger());
        keys.iWaitMSec = static_cast<std::uint32_t>(stored.value(QStringLiteral("waitMs")).toInteger());
        keys.iDelayMSec = static_cast<std::uint32_t>(stored.value(QStringLiteral("delayMs")).toInteger());
        keys.iRepeatMSec = static_cast<std::uint32_t>(stored.value(QStringLiteral("repeatMs")).toInteger());
        keys.iBounceMSec = static_cast<std::uint32_t>(stored.value(QStringLiteral("bounceMs")).toInteger());
    }
    return true;
}

bool setFilterKeys(const FilterKeys& keys, int& error) {
    if (const auto code = StandInState::instance().takeInjectedFailure(QStringLiteral("filterKeys.set"))) {
        error = *code;
        return false;
    }
    if (keys.cbSize != sizeof(FilterKeys)) {
        error = invalidParameter;
        return false;
    }
    StandInState::instance().setValue(
        filterKeysSection, sessionKey,
        QJsonObject{{QStringLiteral("flags"), static_cast<qint64>(keys.dwFlags)},
                    {QStringLiteral("waitMs"), static_cast<qint64>(keys.iWaitMSec)},
                    {QStringLiteral("delayMs"), static_cast<qint64>(keys.iDelayMSec)},
                    {QStringLiteral("repeatMs"), static_cast<qint64>(keys.iRepeatMSec)},
                    {QStringLiteral("bounceMs"), static_cast<qint64>(keys.iBounceMSec)}});
    return true;
}
