/*
 * Turns a session-end request into an entry appended to a stored list, unless an injected failure
 * answers 0 first and leaves the list untouched.
 */
#include "platform/win/exit_windows.h"

#include <QJsonArray>
#include <QJsonObject>

#include "platform/win/standin_state.h"

int exitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
    auto& state = StandInState::instance();
    if (state.takeInjectedFailure(QStringLiteral("restart.exitWindowsEx"))) {
        return 0;
    }
    state.update(QStringLiteral("restart"), QStringLiteral("exitWindowsEx"), [&](const QJsonValue& current) {
        // A missing value reads as an empty array, so the first request starts the list.
        QJsonArray requests = current.toArray();
        requests.append(
            QJsonObject{{"flags", static_cast<qint64>(flags)}, {"reason", static_cast<qint64>(reason)}});
        return QJsonValue(requests);
    });
    return 1;
}
