#include "platform/win/standin_wmi.h"

#include <QJsonValue>
#include <atomic>
#include <deque>

#include "platform/win/disk_serial.h"
#include "platform/win/network_adapters.h"
#include "platform/win/standin_state.h"
#include "platform/win/wql_query.h"

namespace {

const QString wmiSection = QStringLiteral("wmi");
const QString serviceSection = QStringLiteral("wmiService");
std::atomic<std::uint64_t> initializeCalls{0};

std::optional<HResult> injectedWmiFailure(const char* operation) {
    if (auto code = StandInState::instance().takeInjectedFailure(QString::fromLatin1(operation))) {
        return static_cast<HResult>(*code);
    }
    return std::nullopt;
}

QJsonObject defaultNamespace(const QString& key) {
    if (key == QLatin1String("ROOT\\CIMV2")) {
        // The system drive's letter is the one the root volume stands for.
        const QString drive = QString(QChar(rootVolumeDriveLetter)) + QLatin1Char(':');
        const QJsonObject rootDirectory{
            {"GroupComponent", "\\\\MORVANE\\root\\cimv2:Win32_LogicalDisk.DeviceID=\"" + drive + "\""},
            {"PartComponent", "\\\\MORVANE\\root\\cimv2:Win32_Directory.Name=\"" + drive + "\\\\\""}};
        return QJsonObject{{"Win32_LogicalDiskRootDirectory", QJsonArray{rootDirectory}}};
    }
    return QJsonObject();
}

bool hasDefault(const QString& key) {
    return key == QLatin1String("ROOT\\CIMV2") || key == QLatin1String("ROOT\\SECURITYCENTER2");
}

// The namespace's classes; empty when the namespace does not exist.
std::optional<QJsonObject> namespaceClasses(const QString& nameSpace) {
    const QString key = nameSpace.toUpper();
    const QJsonValue stored = StandInState::instance().value(wmiSection, key);
    if (stored.isObject()) {
        return stored.toObject();
    }
    if (stored.isUndefined() && hasDefault(key)) {
        return defaultNamespace(key);
    }
    return std::nullopt;
}

QVariant toProperty(const QJsonValue& value) {
    if (value.isDouble()) {
        const double number = value.toDouble();
        const auto whole = static_cast<qint64>(number);
        if (static_cast<double>(whole) == number && whole >= INT32_MIN && whole <= INT32_MAX) {
            return QVariant(static_cast<int>(whole));
        }
        return QVariant(number);
    }
    if (value.isObject() && value.toObject().contains(QStringLiteral("uint64"))) {
        return QVariant(value.toObject().value(QStringLiteral("uint64")).toString().toULongLong());
    }
    if (value.isNull()) {
        return QVariant();
    }
    return value.toVariant();
}

// The machine's interfaces as Win32_NetworkAdapter objects, read when asked for.
QJsonArray kernelNetworkAdapters() {
    QJsonArray objects;
    for (const auto& adapter : listNetworkAdapters()) {
        const bool noMac =
            adapter.macAddress.isEmpty() || adapter.macAddress == QLatin1String("00:00:00:00:00:00");
        objects.append(QJsonObject{{"DeviceID", QString::number(adapter.interfaceIndex)},
                                   {"Index", adapter.interfaceIndex},
                                   {"InterfaceIndex", adapter.interfaceIndex},
                                   {"Name", adapter.name},
                                   {"ProductName", adapter.name},
                                   {"NetConnectionID", adapter.kernelName},
                                   {"MACAddress", noMac ? QJsonValue() : QJsonValue(adapter.macAddress)},
                                   {"PhysicalAdapter", adapter.physical}});
    }
    return objects;
}

const QString networkAdapterClass = QStringLiteral("Win32_NetworkAdapter");

class ListEnumerator : public WmiObjectEnumerator {
public:
    explicit ListEnumerator(std::deque<WmiObject> objects) : objects_(std::move(objects)) {}
    bool next(WmiObject& object) override {
        if (objects_.empty()) {
            return false;
        }
        object = std::move(objects_.front());
        objects_.pop_front();
        return true;
    }

private:
    std::deque<WmiObject> objects_;
};

class StandInServices : public WmiServices {
public:
    explicit StandInServices(QString nameSpace) : nameSpace_(std::move(nameSpace)) {}

    HResult setProxyBlanket() override {
        return injectedWmiFailure("wmi.setProxyBlanket").value_or(com_result::ok);
    }

    HResult execQuery(const QByteArray& wql, std::unique_ptr<WmiObjectEnumerator>& results) override {
        if (auto code = injectedWmiFailure("wmi.execQuery")) {
            return *code;
        }
        const auto query = WqlQuery::parse(wql);
        if (!query) {
            return com_result::wbemInvalidQuery;
        }
        const QJsonObject classes = namespaceClasses(nameSpace_).value_or(QJsonObject());
        std::optional<QJsonArray> stored;
        for (auto it = classes.begin(); it != classes.end(); ++it) {
            if (it.key().compare(query->className, Qt::CaseInsensitive) == 0) {
                stored = it.value().toArray();
            }
        }
        // Objects a test put in the state stand for the machine's own.
        const bool adapters = !stored &&
                              nameSpace_.compare(QLatin1String("ROOT\\CIMV2"), Qt::CaseInsensitive) == 0 &&
                              query->className.compare(networkAdapterClass, Qt::CaseInsensitive) == 0;
        const QJsonArray objects = adapters ? kernelNetworkAdapters() : stored.value_or(QJsonArray());
        std::deque<WmiObject> rows;
        for (const QJsonValue& value : objects) {
            QVariantMap all;
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                all.insert(it.key(), toProperty(it.value()));
            }
            if (!query->matches(all)) {
                continue;
            }
            if (query->properties.isEmpty()) {
                rows.emplace_back(all);
                continue;
            }
            QVariantMap selected;
            for (const QString& property : query->properties) {
                selected.insert(property, wqlProperty(all, property));
            }
            rows.emplace_back(selected);
        }
        results = std::make_unique<ListEnumerator>(std::move(rows));
        return com_result::ok;
    }

private:
    QString nameSpace_;
};

class StandInLocator : public WmiLocator {
public:
    HResult connectServer(const QString& nameSpace, std::unique_ptr<WmiServices>& services) override {
        if (auto code = injectedWmiFailure("wmi.connectServer")) {
            return *code;
        }
        const QJsonValue down = StandInState::instance().value(serviceSection, QStringLiteral("unavailable"));
        if (down.isDouble()) {
            return static_cast<HResult>(down.toInteger());
        }
        if (!namespaceClasses(nameSpace)) {
            return com_result::wbemInvalidNamespace;
        }
        services = std::make_unique<StandInServices>(nameSpace);
        return com_result::ok;
    }
};

}  // namespace

HResult WmiObject::get(const QString& name, QVariant& value) const {
    for (auto it = properties_.begin(); it != properties_.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            value = it.value();
            return com_result::ok;
        }
    }
    return com_result::wbemNotFound;
}

HResult StandInComApi::initialize() {
    thread_local bool initialized = false;
    ++initializeCalls;
    if (auto code = injectedWmiFailure("com.initialize")) {
        return *code;
    }
    const HResult result = initialized ? com_result::falseResult : com_result::ok;
    initialized = true;
    return result;
}

HResult StandInComApi::createLocator(std::unique_ptr<WmiLocator>& locator) {
    if (auto code = injectedWmiFailure("wmi.createLocator")) {
        return *code;
    }
    locator = std::make_unique<StandInLocator>();
    return com_result::ok;
}

ComApi& comApi() {
    static StandInComApi api;
    return api;
}

namespace wmi_standin {

void setObjects(const QString& nameSpace, const QString& className, const QJsonArray& objects) {
    QJsonObject classes = namespaceClasses(nameSpace).value_or(QJsonObject());
    classes.insert(className, objects);
    StandInState::instance().setValue(wmiSection, nameSpace.toUpper(), classes);
}

void addObject(const QString& nameSpace, const QString& className, const QJsonObject& object) {
    const QJsonObject classes = namespaceClasses(nameSpace).value_or(QJsonObject());
    QJsonArray objects = classes.value(className).toArray();
    objects.append(object);
    setObjects(nameSpace, className, objects);
}

void removeNamespace(const QString& nameSpace) {
    StandInState::instance().setValue(wmiSection, nameSpace.toUpper(), QJsonValue::Null);
}

void setUnavailable(HResult result) {
    StandInState::instance().setValue(serviceSection, QStringLiteral("unavailable"),
                                      static_cast<qint64>(result));
}

void setAvailable() {
    StandInState::instance().remove(serviceSection, QStringLiteral("unavailable"));
}

std::uint64_t comInitializeCalls() {
    return initializeCalls.load();
}

}  // namespace wmi_standin
