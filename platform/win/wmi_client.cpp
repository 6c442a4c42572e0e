#include "platform/win/wmi_client.h"

#include <fmt/format.h>
#include <stdexcept>

namespace {

QByteArray narrowQuery(const QString& wql) {
    QByteArray narrow;
    narrow.reserve(wql.size());
    for (const QChar c : wql) {
        narrow.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return narrow;
}

QString propertyText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
            return QString::number(value.toInt());
        case QMetaType::QString:
            return value.toString();
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        default:
            return QString();
    }
}

// The property of the first result object where it has the wanted type.
std::optional<QVariant> firstOfType(WmiObjectEnumerator& results, const QString& property, int type) {
    WmiObject object;
    while (results.next(object)) {
        QVariant value;
        if (object.get(property, value) == com_result::ok && value.typeId() == type) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

void ensureComInitialized() {
    // Once done on a thread, COM stays initialised there; a failure leaves the next call to try again.
    thread_local bool initialized = false;
    if (initialized) {
        return;
    }
    const HResult result = comApi().initialize();
    if (result != com_result::ok && result != com_result::falseResult && result != com_result::changedMode) {
        throw std::runtime_error("Cannot initialize COM-library (error " + std::to_string(result) + ")");
    }
    initialized = true;
}

std::string formatComError(HResult result) {
    return fmt::format("0x{:08X}", static_cast<std::uint32_t>(result));
}

WmiClient::WmiClient(const QString& nameSpace) {
    ensureComInitialized();
    if (const HResult result = comApi().createLocator(locator_); result < 0) {
        throw std::runtime_error("Cannot create IWbemLocator object, COM-error " + formatComError(result));
    }
    if (const HResult result = locator_->connectServer(nameSpace, services_); result < 0) {
        throw std::runtime_error("IWbemLocator::ConnectServer() returned error " + formatComError(result));
    }
    if (const HResult result = services_->setProxyBlanket(); result < 0) {
        throw std::runtime_error("Failed to set proxy blanket, COM-error " + formatComError(result));
    }
}

WmiClient::~WmiClient() = default;

std::unique_ptr<WmiObjectEnumerator> WmiClient::execQuery(const QString& wql) {
    std::unique_ptr<WmiObjectEnumerator> results;
    if (const HResult result = services_->execQuery(narrowQuery(wql), results); result < 0) {
        throw std::runtime_error("IWbemServices::ExecQuery() returned error " + std::to_string(result));
    }
    return results;
}

std::vector<QStringList> WmiClient::select(const QString& className, const QStringList& properties) {
    auto results = execQuery(QStringLiteral("SELECT ") + properties.join(QLatin1Char(',')) +
                             QStringLiteral(" FROM ") + className);
    std::vector<QStringList> rows;
    WmiObject object;
    while (results->next(object)) {
        QStringList row;
        for (const QString& property : properties) {
            QVariant value;
            row << (object.get(property, value) == com_result::ok ? propertyText(value) : QString());
        }
        rows.push_back(row);
    }
    return rows;
}

QString WmiClient::queryValue(const QString& wql, const QString& property) {
    auto results = execQuery(wql);
    return firstOfType(*results, property, QMetaType::QString).value_or(QVariant()).toString();
}

QString WmiClient::queryValue(const char* wql, const QString& property) {
    return queryValue(QString::fromLatin1(wql), property);
}

std::uint32_t WmiClient::queryInt(const QString& wql, const QString& property) {
    auto results = execQuery(wql);
    return static_cast<std::uint32_t>(
        firstOfType(*results, property, QMetaType::Int).value_or(QVariant(0)).toInt());
}

std::uint32_t WmiClient::queryInt(const char* wql, const QString& property) {
    return queryInt(QString::fromLatin1(wql), property);
}
