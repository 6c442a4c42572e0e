#include "performance/power_plan.h"

#include <mutex>
#include <optional>

#include "core/log.h"
#include "performance/tweak_priors.h"
#include "platform/win/power_schemes.h"

namespace {

const QString ultimateTemplateText = QStringLiteral("{e9a42b02-d5df-448d-aa00-03f14749eb61}");
const QString balancedText = QStringLiteral("{381b4222-f694-41f0-9685-ff5bb260df2e}");

std::mutex schemesMutex;
std::optional<QUuid> activatedPowerScheme;
std::optional<QUuid> savedPowerScheme;

bool nameMatches(const QUuid& scheme) {
    QString name;
    return power_schemes::readFriendlyName(scheme, name) == 0 && name == power_config::ultimatePerfPlanName();
}

void remember(std::optional<QUuid>& slot, const QUuid& scheme) {
    std::lock_guard lock(schemesMutex);
    slot = scheme;
}

std::optional<QUuid> recall(const std::optional<QUuid>& slot) {
    std::lock_guard lock(schemesMutex);
    return slot;
}

}  // namespace

namespace power_config {

QString ultimatePerfPlanName() {
    return QStringLiteral("Ultimate Performance (Morvane)");
}

bool isPowerConfigAvailable() {
    QUuid scheme;
    const std::uint32_t code = power_schemes::getActive(scheme);
    if (code != 0) {
        logDebug("[PowerConfig] Unavailable: {}", code);
        return false;
    }
    return true;
}

bool isUltimatePerfPlanActive() {
    QUuid scheme;
    if (power_schemes::getActive(scheme) != 0) {
        logError("[PowerConfig] Getting active scheme failed");
        return false;
    }
    return nameMatches(scheme);
}

void saveActivePowerScheme() {
    QUuid scheme;
    if (power_schemes::getActive(scheme) != 0) {
        logError("[PowerConfig] Save power plan failed");
        return;
    }
    remember(savedPowerScheme, scheme);
}

void enableUltimatePerfPlan() {
    QUuid scheme;
    for (std::uint32_t index = 0; power_schemes::enumerate(index, scheme) == 0; ++index) {
        if (!nameMatches(scheme)) {
            continue;
        }
        if (power_schemes::setActive(scheme) != 0) {
            logError("[PowerConfig] Setting power plan failed");
        } else {
            remember(activatedPowerScheme, scheme);
        }
        return;
    }
    QUuid source;
    if (!guidFromString(ultimateTemplateText, source)) {
        logError("[PowerConfig] Enable power plan failed (1)");
        return;
    }
    QUuid created;
    if (power_schemes::duplicate(source, created) != 0) {
        logError("[PowerConfig] Enable power plan failed (2)");
        return;
    }
    if (power_schemes::writeFriendlyName(created, ultimatePerfPlanName()) != 0) {
        logError("[PowerConfig] Enable power plan failed (3)");
        return;
    }
    if (power_schemes::setActive(created) != 0) {
        logError("[PowerConfig] Enable power plan failed (4)");
        return;
    }
    remember(activatedPowerScheme, created);
}

void restorePowerScheme() {
    if (const auto saved = recall(savedPowerScheme)) {
        if (const auto activated = recall(activatedPowerScheme)) {
            QUuid current;
            if (power_schemes::getActive(current) != 0) {
                logError("[PowerConfig] Getting active scheme failed");
                return;
            }
            if (current != *activated) {
                return;
            }
        }
        if (power_schemes::setActive(*saved) == 0) {
            return;
        }
        logError("[PowerConfig] Setting scheme failed");
    }
    QUuid balanced;
    if (!guidFromString(balancedText, balanced)) {
        logError("[PowerConfig] UUID conversion failed");
        return;
    }
    if (power_schemes::setActive(balanced) != 0) {
        logError("[PowerConfig] Setting scheme failed");
    }
}

bool guidFromString(const QString& text, QUuid& guid) {
    if (!text.startsWith(QLatin1Char('{')) || !text.endsWith(QLatin1Char('}'))) {
        return false;
    }
    guid = QUuid::fromString(text);
    return !guid.isNull();
}

QJsonArray powerPlanPriors() {
    const auto item = tweak_priors::powerSchemes();
    return item ? QJsonArray{*item} : QJsonArray();
}

void forgetSchemesForTesting() {
    std::lock_guard lock(schemesMutex);
    activatedPowerScheme.reset();
    savedPowerScheme.reset();
}

}  // namespace power_config
