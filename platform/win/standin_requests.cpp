#include "platform/win/standin_requests.h"

#include <QJsonArray>

#include "platform/win/standin_state.h"

bool recordStandInRequest(const QString& operation, const QString& section, const QString& key,
                          const QJsonObject& entry) {
    StandInState& state = StandInState::instance();
    if (state.takeInjectedFailure(operation)) {
        return false;
    }
    // A missing key converts to an empty array, so the first request starts the list.
    state.update(section, key, [&entry](const QJsonValue& current) {
        QJsonArray requests = current.toArray();
        requests.append(entry);
        return QJsonValue(requests);
    });
    return true;
}
