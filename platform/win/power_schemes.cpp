#include "platform/win/power_schemes.h"

#include <QJsonObject>

#include "platform/win/standin_state.h"

namespace {

const QString powerSection = QStringLiteral("powerSchemes");
const QString activeKey = QStringLiteral("active");
const QString namesKey = QStringLiteral("names");
constexpr std::uint32_t accessDenied = 5;

// This text is both the key in the names object and the stored form of the active id. QUuid writes
// it in lower case, as the default keys are, so plain string comparison works.
QString schemeText(const QUuid& scheme) {
    return scheme.toString(QUuid::WithBraces);
}

// The schemes a fresh system lists, and the templates it can copy without listing them.
QJsonObject defaultNames() {
    return {{QStringLiteral("{381b4222-f694-41f0-9685-ff5bb260df2e}"), QStringLiteral("Balanced")},
            {QStringLiteral("{8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c}"), QStringLiteral("High performance")},
            {QStringLiteral("{a1841308-3541-4fab-bc81-f71556f20b4a}"), QStringLiteral("Power saver")}};
}

// Accepted by duplicate() as a source even while names() does not list it; the other calls answer
// fileNotFound for it then.
const QString ultimateTemplate = QStringLiteral("{e9a42b02-d5df-448d-aa00-03f14749eb61}");

// A stored object replaces the defaults entirely, so an empty one means no schemes at all.
QJsonObject names() {
    const QJsonValue stored = StandInState::instance().value(powerSection, namesKey);
    return stored.isObject() ? stored.toObject() : defaultNames();
}

QString active() {
    return StandInState::instance()
        .value(powerSection, activeKey)
        .toString(QStringLiteral("{381b4222-f694-41f0-9685-ff5bb260df2e}"));
}

std::optional<std::uint32_t> powerInjected(const char* call) {
    if (auto code =
            StandInState::instance().takeInjectedFailure(QStringLiteral("power.") + QLatin1String(call))) {
        return static_cast<std::uint32_t>(*code);
    }
    return std::nullopt;
}

}  // namespace

namespace power_schemes {

std::uint32_t getActive(QUuid& scheme) {
    if (const auto code = powerInjected("getActive")) {
        return *code;
    }
    scheme = QUuid::fromString(active());
    return 0;
}

std::uint32_t setActive(const QUuid& scheme) {
    if (const auto code = powerInjected("setActive")) {
        return *code;
    }
    if (!names().contains(schemeText(scheme))) {
        return fileNotFound;
    }
    StandInState::instance().setValue(powerSection, activeKey, schemeText(scheme));
    return 0;
}

std::uint32_t enumerate(std::uint32_t index, QUuid& scheme) {
    if (const auto code = powerInjected("enumerate")) {
        return *code;
    }
    // QJsonObject keeps its keys sorted, so the index follows the ids, not the order of creation.
    // With the defaults 0 is Balanced, 1 High performance, 2 Power saver, and 3 gives noMoreItems.
    // Creating or removing a scheme between calls can shift the indexes.
    const QStringList keys = names().keys();
    if (index >= static_cast<std::uint32_t>(keys.size())) {
        return noMoreItems;
    }
    scheme = QUuid::fromString(keys[static_cast<qsizetype>(index)]);
    return 0;
}

std::uint32_t readFriendlyName(const QUuid& scheme, QString& name) {
    if (const auto code = powerInjected("readName")) {
        return *code;
    }
    const QJsonValue stored = names().value(schemeText(scheme));
    if (!stored.isString()) {
        return fileNotFound;
    }
    name = stored.toString();
    return 0;
}

std::uint32_t writeFriendlyName(const QUuid& scheme, const QString& name) {
    if (const auto code = powerInjected("writeName")) {
        return *code;
    }
    QJsonObject all = names();
    // insert() would add a missing key, so without this check renaming an unknown id would create
    // a scheme.
    if (!all.contains(schemeText(scheme))) {
        return fileNotFound;
    }
    all.insert(schemeText(scheme), name);
    StandInState::instance().setValue(powerSection, namesKey, all);
    return 0;
}

std::uint32_t duplicate(const QUuid& source, QUuid& created) {
    if (const auto code = powerInjected("duplicate")) {
        return *code;
    }
    QJsonObject all = names();
    const QString from = schemeText(source);
    if (!all.contains(from) && from != ultimateTemplate) {
        return fileNotFound;
    }
    created = QUuid::createUuid();
    // A listed source passes its name on, so a copy of Balanced is also called Balanced until
    // renamed. The unlisted template has no entry and takes the fallback name.
    all.insert(schemeText(created), all.value(from).toString(QStringLiteral("Ultimate Performance")));
    StandInState::instance().setValue(powerSection, namesKey, all);
    return 0;
}

std::uint32_t remove(const QUuid& scheme) {
    if (const auto code = powerInjected("delete")) {
        return *code;
    }
    QJsonObject all = names();
    if (!all.contains(schemeText(scheme))) {
        return fileNotFound;
    }
    // Removing the active scheme would leave the active id pointing at a scheme without an entry.
    if (schemeText(scheme) == active()) {
        return accessDenied;
    }
    all.remove(schemeText(scheme));
    StandInState::instance().setValue(powerSection, namesKey, all);
    return 0;
}

}  // namespace power_schemes
