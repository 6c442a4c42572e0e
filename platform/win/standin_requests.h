#pragma once

#include <QJsonObject>
#include <QString>

// Records a request that this machine must not perform (a restart, an
// elevated launch) by appending the entry to the stand-in state's list under
// section/key. False, with nothing recorded, while a failure of the operation
// is injected.
bool recordStandInRequest(const QString& operation, const QString& section, const QString& key,
                          const QJsonObject& entry);
