#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/win/wmi_api.h"

// Makes sure COM is initialised on the calling thread; throws std::runtime_error on failure.
void ensureComInitialized();

// "0x" and the result as eight upper-case hexadecimal digits.
std::string formatComError(HResult result);

// A connection to one WMI namespace, used on the thread that made it. Every
// failure to connect or query throws std::runtime_error.
class WmiClient {
public:
    explicit WmiClient(const QString& nameSpace);
    ~WmiClient();
    WmiClient(const WmiClient&) = delete;
    WmiClient& operator=(const WmiClient&) = delete;

    std::unique_ptr<WmiObjectEnumerator> execQuery(const QString& wql);
    // One row per object, each property as text: 32-bit integers in decimal,
    // strings as they are, booleans "1" or "0", anything else empty.
    std::vector<QStringList> select(const QString& className, const QStringList& properties);
    // The property of the first result object that has it as a string; empty when none has.
    QString queryValue(const QString& wql, const QString& property);
    QString queryValue(const char* wql, const QString& property);
    // The property of the first result object that has it as a 32-bit integer; 0 when none has.
    std::uint32_t queryInt(const QString& wql, const QString& property);
    std::uint32_t queryInt(const char* wql, const QString& property);

private:
    std::unique_ptr<WmiLocator> locator_;
    std::unique_ptr<WmiServices> services_;  // declared last: released first
};
