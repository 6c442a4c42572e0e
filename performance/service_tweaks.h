#pragma once

#include <QJsonArray>
#include <QString>

// The SysMain (SuperFetch) and Windows Search services, switched through the
// service control tool; the readers ask the tool each time.

// The running system is Windows 8 or later.
bool canDisableSuperFetch();
// SysMain is running or starting.
bool isSuperFetchRunning();
// Stops and disables SysMain, or sets it to start automatically and starts it; the outcome is read back.
void setSuperFetchDisabled(bool disable);
// WSearch is running or starting.
bool isWindowsSearchRunning();
// As setSuperFetchDisabled, for Windows Search with a delayed automatic start.
void setWindowsSearchDisabled(bool disable);

// The service's state and start type as they are now (tweak journal items); empty when the tool cannot
// tell.
QJsonArray servicePriors(const QString& serviceName);
// The NTFS last-access value as it is now (tweak journal items); empty when the tool cannot tell.
QJsonArray ntfsLastAccessPriors();
