#include "platform/win/native_api.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <cstring>
#include <mutex>

#include "platform/win/processes.h"
#include "platform/win/standin_state.h"

namespace {

const QString nativeSection = QStringLiteral("native");
const QString timerRequestsKey = QStringLiteral("timerRequests");
const QString throttlingKey = QStringLiteral("timerThrottlingOff");
const QString systemInformationKey = QStringLiteral("systemInformation");

constexpr std::uint32_t coarsestResolution = 156250;  // 15.625 ms, the default tick
constexpr std::uint32_t finestResolution = 5000;      // 0.5 ms
constexpr long statusSuccess = 0;

std::mutex missingMutex;
QSet<QString> missingEntries;

bool processRuns(const QString& processId) {
    return !getProcessName(processId.toUInt()).empty();
}

// The requests of processes that still run; the lapsed ones are dropped.
QJsonObject liveRequests(const QJsonObject& all) {
    QJsonObject live;
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (processRuns(it.key())) {
            live.insert(it.key(), it.value());
        }
    }
    return live;
}

QJsonObject liveRequests(const QString& key) {
    return liveRequests(StandInState::instance().value(nativeSection, key).toObject());
}

std::uint32_t resolutionInForce() {
    std::uint32_t finest = coarsestResolution;
    const QJsonObject requests = liveRequests(timerRequestsKey);
    for (auto it = requests.begin(); it != requests.end(); ++it) {
        finest = std::min(finest, static_cast<std::uint32_t>(it.value().toInteger()));
    }
    return finest;
}

std::optional<long> nativeInjected(const char* entry) {
    if (auto code =
            StandInState::instance().takeInjectedFailure(QStringLiteral("native.") + QLatin1String(entry))) {
        return static_cast<long>(*code);
    }
    return std::nullopt;
}

bool setProcessInformation(int informationClass, const void* information, std::uint32_t size) {
    constexpr int powerThrottlingClass = 4;
    constexpr std::uint32_t ignoreTimerResolution = 4;
    if (nativeInjected("SetProcessInformation") || informationClass != powerThrottlingClass || size != 12) {
        return false;
    }
    std::uint32_t record[3];
    std::memcpy(record, information, sizeof record);
    const QString self = QString::number(currentProcessId());
    StandInState::instance().update(nativeSection, throttlingKey, [&](const QJsonValue& current) {
        QJsonObject processes = current.toObject();
        if (record[1] & ignoreTimerResolution) {
            processes.insert(self, (record[2] & ignoreTimerResolution) == 0);
        }
        return QJsonValue(processes);
    });
    return true;
}

long queryTimerResolution(std::uint32_t* maximum, std::uint32_t* minimum, std::uint32_t* current) {
    if (const auto code = nativeInjected("NtQueryTimerResolution")) {
        return *code;
    }
    *maximum = coarsestResolution;
    *minimum = finestResolution;
    *current = resolutionInForce();
    return statusSuccess;
}

long setTimerResolution(std::uint32_t desired, bool set, std::uint32_t* actual) {
    if (const auto code = nativeInjected("NtSetTimerResolution")) {
        return *code;
    }
    const QString self = QString::number(currentProcessId());
    StandInState::instance().update(nativeSection, timerRequestsKey, [&](const QJsonValue& current) {
        QJsonObject requests = liveRequests(current.toObject());
        if (set) {
            requests.insert(self,
                            static_cast<qint64>(std::clamp(desired, finestResolution, coarsestResolution)));
        } else {
            requests.remove(self);
        }
        return QJsonValue(requests);
    });
    *actual = resolutionInForce();
    return statusSuccess;
}

long setSystemInformation(int informationClass, const void* information, std::uint32_t length) {
    if (const auto code = nativeInjected("NtSetSystemInformation")) {
        return *code;
    }
    const QByteArray data(static_cast<const char*>(information), static_cast<qsizetype>(length));
    StandInState::instance().update(nativeSection, systemInformationKey, [&](const QJsonValue& current) {
        QJsonArray calls = current.toArray();
        calls.append(QJsonObject{{QStringLiteral("class"), informationClass},
                                 {QStringLiteral("data"), QString::fromLatin1(data.toHex())}});
        return QJsonValue(calls);
    });
    return statusSuccess;
}

template <class Entry>
Entry unlessMissing(const char* name, Entry entry) {
    std::lock_guard lock(missingMutex);
    return missingEntries.contains(QLatin1String(name)) ? nullptr : entry;
}

}  // namespace

NativeApi::NativeApi()
    : SetProcessInformation(unlessMissing("SetProcessInformation", &setProcessInformation)),
      NtQueryTimerResolution(unlessMissing("NtQueryTimerResolution", &queryTimerResolution)),
      NtSetTimerResolution(unlessMissing("NtSetTimerResolution", &setTimerResolution)),
      NtSetSystemInformation(unlessMissing("NtSetSystemInformation", &setSystemInformation)) {}

namespace native_api_standin {

void setMissing(const char* entry, bool missing) {
    std::lock_guard lock(missingMutex);
    if (missing) {
        missingEntries.insert(QLatin1String(entry));
    } else {
        missingEntries.remove(QLatin1String(entry));
    }
}

void reset() {
    std::lock_guard lock(missingMutex);
    missingEntries.clear();
}

}  // namespace native_api_standin
