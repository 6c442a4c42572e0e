#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>
#include <memory>

// A COM result: negative values are failures.
using HResult = std::int32_t;

namespace com_result {
constexpr HResult ok = 0;
constexpr HResult falseResult = 1;  // success, nothing done (COM already initialised)
constexpr HResult changedMode = static_cast<HResult>(0x80010106);
constexpr HResult outOfMemory = static_cast<HResult>(0x8007000E);
constexpr HResult wbemNotFound = static_cast<HResult>(0x80041002);
constexpr HResult wbemInvalidNamespace = static_cast<HResult>(0x8004100E);
constexpr HResult wbemInvalidQuery = static_cast<HResult>(0x80041017);
}  // namespace com_result

// One WMI object as a query returns it. A property's value is a QVariant:
// int for a 32-bit integer, QString for a string, bool for a boolean, a null
// QVariant for a null value and any other type for the other variant types.
class WmiObject {
public:
    explicit WmiObject(QVariantMap properties = {}) : properties_(std::move(properties)) {}
    // Reads a property by name (any case); wbemNotFound when the object has no such property.
    HResult get(const QString& name, QVariant& value) const;

private:
    QVariantMap properties_;
};

// The results of one query, taken one object at a time.
class WmiObjectEnumerator {
public:
    virtual ~WmiObjectEnumerator() = default;
    // The next object (waiting as long as it takes); false when there are no more.
    virtual bool next(WmiObject& object) = 0;
};

// A connection to one WMI namespace.
class WmiServices {
public:
    virtual ~WmiServices() = default;
    // Sets the connection's authentication and impersonation for the calls that follow.
    virtual HResult setProxyBlanket() = 0;
    // Runs a WQL query forward-only with immediate return.
    virtual HResult execQuery(const QByteArray& wql, std::unique_ptr<WmiObjectEnumerator>& results) = 0;
};

// The entry point that connects to namespaces.
class WmiLocator {
public:
    virtual ~WmiLocator() = default;
    // Connects to a namespace as the current user.
    virtual HResult connectServer(const QString& nameSpace, std::unique_ptr<WmiServices>& services) = 0;
};

// The COM runtime as the WMI client uses it.
class ComApi {
public:
    virtual ~ComApi() = default;
    // Initialises COM on the calling thread, apartment-threaded.
    virtual HResult initialize() = 0;
    // Creates the WMI locator object (in-process server).
    virtual HResult createLocator(std::unique_ptr<WmiLocator>& locator) = 0;
};

// The process's COM runtime.
ComApi& comApi();
