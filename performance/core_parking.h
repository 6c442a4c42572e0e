#pragma once

#include <QJsonArray>
#include <QString>
#include <functional>

class RegistryKey;

// The core-parking minimum-cores setting's "ValueMax" in every control set.

// The path of the setting's key in one control set (index 0 CurrentControlSet, n ControlSetnnn).
QString coreParkingKeyPath(int controlSetIndex);
// Visits the control sets from CurrentControlSet on until one does not open; the callback says whether
// to go on.
void forEachCoreParkingKey(const std::function<bool(RegistryKey&, int controlSetIndex)>& callback);
// No visited control set has a readable non-zero "ValueMax".
bool isCoreParkingDisabled();
// Writes 100 (enable) or 0 into every visited control set; false when a write failed.
bool setCoreParkingEnabled(bool enable);
// The values setCoreParkingEnabled would write, as they are now (tweak journal items).
QJsonArray coreParkingPriors();
