#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>

#include "platform/win/wmi_api.h"

// WMI answered from the stand-in state (section "wmi": per namespace in upper
// case, an object of class name to an array of objects). A namespace missing
// from the state has its default: ROOT\CIMV2 with the system drive C:'s root
// directory, ROOT\SECURITYCENTER2 empty; others do not exist. JSON values
// become property types: strings, booleans, integers within 32 bits; other
// numbers, arrays and {"uint64": "n"} are of other types, null is null.
// Win32_NetworkAdapter of ROOT\CIMV2, unless the state holds that class, is
// the machine's interfaces: sys/class/net and udev's database (Name is udev's
// model, else the driver, else the kernel name; NetConnectionID the kernel name).
class StandInComApi : public ComApi {
public:
    HResult initialize() override;
    HResult createLocator(std::unique_ptr<WmiLocator>& locator) override;
};

// Test control of the stand-in WMI. Failures are injected through the
// stand-in state under "com.initialize", "wmi.createLocator",
// "wmi.connectServer", "wmi.setProxyBlanket" and "wmi.execQuery".
namespace wmi_standin {

// Replaces the objects of a class in a namespace (which then exists).
void setObjects(const QString& nameSpace, const QString& className, const QJsonArray& objects);
void addObject(const QString& nameSpace, const QString& className, const QJsonObject& object);
// Makes connecting to the namespace fail as for a namespace that does not exist.
void removeNamespace(const QString& nameSpace);
// While set, every connection fails with the result (WMI down); setAvailable() ends it.
void setUnavailable(HResult result);
void setAvailable();
// How often COM initialisation was asked for, on any thread.
std::uint64_t comInitializeCalls();

}  // namespace wmi_standin
