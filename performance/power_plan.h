#pragma once

#include <QJsonArray>
#include <QString>
#include <QUuid>

// The program's high-performance power plan, a copy of the Ultimate
// Performance template found again by its name. The former plan is kept in
// memory for restorePowerScheme; the exact undo is the journal's
// (powerPlanPriors). Every message carries the tag "[PowerConfig]".
namespace power_config {

// "Ultimate Performance (Morvane)".
QString ultimatePerfPlanName();
// The active scheme can be read.
bool isPowerConfigAvailable();
// The active scheme's friendly name is the program's plan name.
bool isUltimatePerfPlanActive();
// Remembers the active scheme for restorePowerScheme.
void saveActivePowerScheme();
// Activates the program's plan, creating it first when no scheme bears its name.
void enableUltimatePerfPlan();
// Reactivates the remembered scheme unless another than the program's plan was chosen since; Balanced
// when nothing was remembered or the reactivation failed.
void restorePowerScheme();
// Converts a braced GUID text; false when it is none.
bool guidFromString(const QString& text, QUuid& guid);
// The active scheme and the schemes there are now (a tweak journal item).
QJsonArray powerPlanPriors();
// Tests start from a fresh process's memory.
void forgetSchemesForTesting();

}  // namespace power_config
