#include "platform/win/standin_registry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/win/registry_key.h"
#include "platform/win/standin_state.h"

namespace {

const QString registrySection = QStringLiteral("registry");
const QString localMachine = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString wow64Node = QStringLiteral("WOW6432Node");

std::atomic<std::uint64_t> queryCount{0};
std::atomic<int> openCount{0};

bool isRoot(const QString& path) {
    return !path.contains(QLatin1Char('\\'));
}

QString id(const QString& path) {
    return path.toLower();
}

// The full path of a subkey, with the 32-bit view's redirection applied.
QString joinPath(const RegistryHandle& parent, const QString& subKey, bool view32) {
    QStringList parts = parent.path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    parts += subKey.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (view32 && parts.size() >= 2 && parts[0] == localMachine &&
        parts[1].compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) == 0 &&
        (parts.size() < 3 || parts[2].compare(wow64Node, Qt::CaseInsensitive) != 0)) {
        parts.insert(2, wow64Node);
    }
    return parts.join(QLatin1Char('\\'));
}

QJsonObject entry(const QString& path) {
    return StandInState::instance().value(registrySection, id(path)).toObject();
}

bool exists(const QString& path) {
    return isRoot(path) || !StandInState::instance().value(registrySection, id(path)).isUndefined();
}

// The status of a handle that operations on a key's contents need.
long checkHandle(const RegistryHandle& key) {
    if (key.isNull()) {
        return registry_status::invalidHandle;
    }
    return exists(key.path) ? registry_status::success : registry_status::keyDeleted;
}

std::optional<long> injectedRegistryFailure(const char* operation) {
    if (auto code = StandInState::instance().takeInjectedFailure(QString::fromLatin1(operation))) {
        return static_cast<long>(*code);
    }
    return std::nullopt;
}

// The status a call on an open key's contents starts with: the handle's, else an injected failure.
long prepare(const RegistryHandle& key, const char* operation) {
    if (const long status = checkHandle(key); status != registry_status::success) {
        return status;
    }
    return injectedRegistryFailure(operation).value_or(registry_status::success);
}

int findValue(const QJsonArray& values, const QString& name) {
    for (int i = 0; i < values.size(); ++i) {
        if (values[i]
                .toObject()
                .value(QStringLiteral("name"))
                .toString()
                .compare(name, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

// The direct subkeys' names, sorted as the registry enumerates them.
QStringList children(const QString& path) {
    const QString prefix = id(path) + QLatin1Char('\\');
    QStringList names;
    const QJsonObject all = StandInState::instance().section(registrySection);
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it.key().startsWith(prefix) && !it.key().mid(prefix.size()).contains(QLatin1Char('\\'))) {
            names << it.value()
                         .toObject()
                         .value(QStringLiteral("path"))
                         .toString()
                         .section(QLatin1Char('\\'), -1);
        }
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

// Creates the key and its missing parents; denied when the key or its nearest existing ancestor is read-only.
long createPath(const QString& path) {
    const QStringList parts = path.split(QLatin1Char('\\'));
    QString current = parts.first();
    QStringList missing;
    bool denied = false;
    for (int i = 1; i < parts.size(); ++i) {
        current += QLatin1Char('\\') + parts[i];
        const QJsonObject found = entry(current);
        if (found.isEmpty()) {
            missing << current;
        } else if (missing.isEmpty()) {
            denied = found.value(QStringLiteral("readOnly")).toBool();
        }
    }
    if (denied) {
        return registry_status::accessDenied;
    }
    for (const QString& key : missing) {
        StandInState::instance().setValue(registrySection, id(key),
                                          QJsonObject{{"path", key}, {"values", QJsonArray()}});
    }
    return registry_status::success;
}

void changeValues(const QString& path, const std::function<void(QJsonArray&)>& change) {
    StandInState::instance().update(registrySection, id(path), [&](const QJsonValue& current) {
        QJsonObject key = current.toObject();
        QJsonArray values = key.value(QStringLiteral("values")).toArray();
        change(values);
        key.insert(QStringLiteral("values"), values);
        return QJsonValue(key);
    });
}

// Writes the value in place of one of the same name, else after the others.
void storeValue(const QString& path, const QString& name, std::uint32_t type, const QByteArray& bytes) {
    const QJsonObject value{
        {"name", name}, {"type", static_cast<qint64>(type)}, {"data", QString::fromLatin1(bytes.toBase64())}};
    changeValues(path, [&](QJsonArray& values) {
        const int index = findValue(values, name);
        if (index < 0) {
            values.append(value);
        } else {
            values[index] = value;
        }
    });
}

}  // namespace

long StandInRegistry::openKey(const RegistryHandle& parent, const QString& subKey, std::uint32_t access,
                              RegistryHandle& result) {
    if (parent.isNull()) {
        return registry_status::invalidHandle;
    }
    if (auto code = injectedRegistryFailure("registry.open")) {
        return *code;
    }
    const bool view32 = (access & registry_access::view32) != 0 || parent.wow64Node;
    const QString path = joinPath(parent, subKey, view32);
    if (!exists(parent.path)) {
        return registry_status::keyDeleted;
    }
    if (!exists(path)) {
        return registry_status::fileNotFound;
    }
    const QJsonObject found = entry(path);
    const std::uint32_t rights = access & ~(registry_access::view32 | registry_access::view64);
    const bool writable = rights != registry_access::read;
    if (writable && found.value(QStringLiteral("readOnly")).toBool()) {
        return registry_status::accessDenied;
    }
    const QString stored = found.value(QStringLiteral("path")).toString();
    result = RegistryHandle{stored.isEmpty() ? path : stored, writable, view32};
    ++openCount;
    return registry_status::success;
}

long StandInRegistry::createKey(const RegistryHandle& parent, const QString& subKey, std::uint32_t access,
                                RegistryHandle& result) {
    if (parent.isNull()) {
        return registry_status::invalidHandle;
    }
    if (auto code = injectedRegistryFailure("registry.create")) {
        return *code;
    }
    if (!exists(parent.path)) {
        return registry_status::keyDeleted;
    }
    const bool view32 = (access & registry_access::view32) != 0 || parent.wow64Node;
    const QString path = joinPath(parent, subKey, view32);
    if (const long status = createPath(path); status != registry_status::success) {
        return status;
    }
    const QString stored = entry(path).value(QStringLiteral("path")).toString();
    result = RegistryHandle{stored.isEmpty() ? path : stored, true, view32};
    ++openCount;
    return registry_status::success;
}

void StandInRegistry::closeKey(const RegistryHandle& key) {
    if (!key.isNull()) {
        --openCount;
    }
}

long StandInRegistry::queryValue(const RegistryHandle& key, const QString& name, std::uint32_t* type,
                                 void* data, std::uint32_t* size) {
    ++queryCount;
    if (const long status = prepare(key, "registry.query"); status != registry_status::success) {
        return status;
    }
    const QJsonArray values = entry(key.path).value(QStringLiteral("values")).toArray();
    const int index = findValue(values, name);
    if (index < 0) {
        return registry_status::fileNotFound;
    }
    const QJsonObject value = values[index].toObject();
    const QByteArray bytes =
        QByteArray::fromBase64(value.value(QStringLiteral("data")).toString().toLatin1());
    if (type) {
        *type = static_cast<std::uint32_t>(value.value(QStringLiteral("type")).toInteger());
    }
    const auto length = static_cast<std::uint32_t>(bytes.size());
    if (data && (!size || *size < length)) {
        if (size) {
            *size = length;
        }
        return registry_status::moreData;
    }
    if (data) {
        std::memcpy(data, bytes.constData(), length);
    }
    if (size) {
        *size = length;
    }
    return registry_status::success;
}

long StandInRegistry::setValue(const RegistryHandle& key, const QString& name, std::uint32_t type,
                               const void* data, std::uint32_t size) {
    if (const long status = prepare(key, "registry.set"); status != registry_status::success) {
        return status;
    }
    if (!key.writable) {
        return registry_status::accessDenied;
    }
    storeValue(key.path, name, type,
               QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size)));
    return registry_status::success;
}

long StandInRegistry::deleteValue(const RegistryHandle& key, const QString& name) {
    if (const long status = prepare(key, "registry.delete"); status != registry_status::success) {
        return status;
    }
    if (!key.writable) {
        return registry_status::accessDenied;
    }
    bool found = false;
    changeValues(key.path, [&](QJsonArray& values) {
        const int index = findValue(values, name);
        found = index >= 0;
        if (found) {
            values.removeAt(index);
        }
    });
    return found ? registry_status::success : registry_status::fileNotFound;
}

long StandInRegistry::enumKey(const RegistryHandle& key, std::uint32_t index, std::uint32_t capacity,
                              QString& name) {
    if (const long status = prepare(key, "registry.enumKey"); status != registry_status::success) {
        return status;
    }
    const QStringList names = children(key.path);
    if (index >= static_cast<std::uint32_t>(names.size())) {
        return registry_status::noMoreItems;
    }
    if (static_cast<std::uint32_t>(names[index].size()) + 1 > capacity) {
        return registry_status::moreData;
    }
    name = names[index];
    return registry_status::success;
}

long StandInRegistry::enumValue(const RegistryHandle& key, std::uint32_t index, std::uint32_t capacity,
                                QString& name) {
    if (const long status = prepare(key, "registry.enumValue"); status != registry_status::success) {
        return status;
    }
    const QJsonArray values = entry(key.path).value(QStringLiteral("values")).toArray();
    if (index >= static_cast<std::uint32_t>(values.size())) {
        return registry_status::noMoreItems;
    }
    const QString found = values[index].toObject().value(QStringLiteral("name")).toString();
    if (static_cast<std::uint32_t>(found.size()) + 1 > capacity) {
        return registry_status::moreData;
    }
    name = found;
    return registry_status::success;
}

long StandInRegistry::queryInfoKey(const RegistryHandle& key, std::uint32_t* subKeys,
                                   std::uint32_t* maxSubKeyLength) {
    if (const long status = prepare(key, "registry.queryInfo"); status != registry_status::success) {
        return status;
    }
    const QStringList names = children(key.path);
    qsizetype longest = 0;
    for (const QString& child : names) {
        longest = std::max(longest, child.size());
    }
    if (subKeys) {
        *subKeys = static_cast<std::uint32_t>(names.size());
    }
    if (maxSubKeyLength) {
        *maxSubKeyLength = static_cast<std::uint32_t>(longest);
    }
    return registry_status::success;
}

RegistryApi& registryApi() {
    static StandInRegistry registry;
    return registry;
}

namespace registry_standin {

void seedKey(int root, const QString& subKey) {
    createPath(joinPath(registryRoot(root), subKey, false));
}

void seedValue(int root, const QString& subKey, const QString& name, std::uint32_t type,
               const QByteArray& data) {
    seedKey(root, subKey);
    storeValue(joinPath(registryRoot(root), subKey, false), name, type, data);
}

void setReadOnly(int root, const QString& subKey, bool readOnly) {
    seedKey(root, subKey);
    StandInState::instance().update(registrySection, id(joinPath(registryRoot(root), subKey, false)),
                                    [&](const QJsonValue& current) {
                                        QJsonObject key = current.toObject();
                                        key.insert(QStringLiteral("readOnly"), readOnly);
                                        return QJsonValue(key);
                                    });
}

void removeKey(int root, const QString& subKey) {
    const QString path = id(joinPath(registryRoot(root), subKey, false));
    const QJsonObject all = StandInState::instance().section(registrySection);
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it.key() == path || it.key().startsWith(path + QLatin1Char('\\'))) {
            StandInState::instance().remove(registrySection, it.key());
        }
    }
}

std::optional<StoredValue> storedValue(int root, const QString& subKey, const QString& name) {
    const QJsonArray values =
        entry(joinPath(registryRoot(root), subKey, false)).value(QStringLiteral("values")).toArray();
    const int index = findValue(values, name);
    if (index < 0) {
        return std::nullopt;
    }
    const QJsonObject value = values[index].toObject();
    return StoredValue{static_cast<std::uint32_t>(value.value(QStringLiteral("type")).toInteger()),
                       QByteArray::fromBase64(value.value(QStringLiteral("data")).toString().toLatin1())};
}

QByteArray dwordData(std::uint32_t value) {
    const std::uint32_t little = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&little), sizeof little);
}

QByteArray qwordData(std::uint64_t value) {
    const std::uint64_t little = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&little), sizeof little);
}

QByteArray stringData(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t unit = qToLittleEndian(c.unicode());
        bytes.append(reinterpret_cast<const char*>(&unit), 2);
    }
    return bytes.append(2, '\0');
}

std::uint64_t queryCalls() {
    return queryCount.load();
}

int openHandles() {
    return openCount.load();
}

}  // namespace registry_standin
