#pragma once

#include <QJsonArray>

// Game Bar and its background recording (Game DVR) of the current user.

// The running system is Windows 10.
bool canDisableGameBar();
// False only when both capture values read as 0.
bool isGameBarEnabled();
// Writes both capture values as 1 or 0; false when either write failed.
bool setGameBarEnabled(bool enable);
// The two values as they are now (tweak journal items).
QJsonArray gameBarPriors();
// The performance-counter switch's value as it is now (tweak journal items).
QJsonArray performanceCountersPriors();
