#include "platform/win/file_versions.h"

#include <fmt/format.h>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include "platform/win/standin_state.h"

namespace {

const QString fileVersionsSection = QStringLiteral("file_versions");

// Lets different spellings of one path share a record: "/opt//app/../tool.exe" becomes
// "/opt/tool.exe".
QString keyOf(const QString& filePath) {
    return QDir::cleanPath(filePath);
}

QJsonObject resourceOf(const QString& filePath) {
    return StandInState::instance().value(fileVersionsSection, keyOf(filePath)).toObject();
}

// Four hex digits for each part: language 0x0409 with code page 0x04b0 gives "040904b0". Readers
// and setters both take the table's name from here, so they agree on it.
QString blockName(const file_version_standin::Translation& translation) {
    return QString::asprintf("%04x%04x", translation.language, translation.codePage);
}

}  // namespace

std::string getFileVersion(const wchar_t* filePath) {
    if (!filePath) {
        return {};
    }
    const QJsonArray words =
        resourceOf(QString::fromWCharArray(filePath)).value(QStringLiteral("fileVersion")).toArray();
    // A missing record reads as an empty list and ends here too.
    if (words.size() != 4) {
        return {};
    }
    // Keeps the low 16 bits of each number, so a stored 65537 would read as 1.
    const auto word = [&](int i) { return static_cast<unsigned>(words.at(i).toInteger()) & 0xffffu; };
    return fmt::format("{}.{}.{}.{}", word(0), word(1), word(2), word(3));
}

QString getFileProductName(const std::wstring& filePath) {
    const QJsonObject resource = resourceOf(QString::fromStdWString(filePath));
    const QJsonArray translations = resource.value(QStringLiteral("translations")).toArray();
    if (translations.isEmpty()) {
        return {};
    }
    // Only the first translation is looked up; a product name stored under another one is not
    // found.
    const QJsonArray first = translations.first().toArray();
    const file_version_standin::Translation translation{static_cast<std::uint16_t>(first.at(0).toInt()),
                                                        static_cast<std::uint16_t>(first.at(1).toInt())};
    return resource.value(QStringLiteral("strings"))
        .toObject()
        .value(blockName(translation))
        .toObject()
        .value(QStringLiteral("ProductName"))
        .toString();
}

namespace file_version_standin {

void setResource(const QString& filePath, const std::array<std::uint16_t, 4>& fileVersion,
                 const std::vector<Translation>& translations, const QString& productName) {
    QJsonArray words;
    for (const std::uint16_t word : fileVersion) {
        words.append(word);
    }
    QJsonArray pairs;
    for (const Translation& translation : translations) {
        pairs.append(QJsonArray{translation.language, translation.codePage});
    }
    QJsonObject strings;
    // The name goes under the first translation, the one getFileProductName reads; without
    // translations there is no table to put it in.
    if (!translations.empty() && !productName.isEmpty()) {
        strings.insert(blockName(translations.front()),
                       QJsonObject{{QStringLiteral("ProductName"), productName}});
    }
    // Replaces the whole record, including texts added earlier by setString.
    StandInState::instance().setValue(fileVersionsSection, keyOf(filePath),
                                      QJsonObject{{QStringLiteral("fileVersion"), words},
                                                  {QStringLiteral("translations"), pairs},
                                                  {QStringLiteral("strings"), strings}});
}

void setString(const QString& filePath, const Translation& translation, const QString& name,
               const QString& value) {
    StandInState::instance().update(fileVersionsSection, keyOf(filePath), [&](const QJsonValue& current) {
        // A missing record starts as an empty object. The translation list is not touched, so a
        // table added here does not become the one getFileProductName reads unless its translation
        // is already first.
        QJsonObject resource = current.toObject();
        QJsonObject strings = resource.value(QStringLiteral("strings")).toObject();
        QJsonObject table = strings.value(blockName(translation)).toObject();
        table.insert(name, value);
        // The JSON objects are copies, so each changed level has to be put back into the one above
        // it.
        strings.insert(blockName(translation), table);
        resource.insert(QStringLiteral("strings"), strings);
        return QJsonValue(resource);
    });
}

void removeResource(const QString& filePath) {
    StandInState::instance().remove(fileVersionsSection, keyOf(filePath));
}

}  // namespace file_version_standin
