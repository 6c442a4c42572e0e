/*
 * Makes a temporary copy of a data folder and edits its world.json so that one more subnet belongs
 * to a chosen IP group and datacenter. The constructor does it all in order: copy the tree, read
 * the JSON, change both entries in memory, then write the file back. A failed step throws, and the
 * temporary folder goes with the already built dir_ member.
 */
#include "tests/support/service_data_copy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace testing_support {

namespace {

// Walks the files only, hidden ones included, so an empty folder is not recreated. A file
// `from`/a/b.json lands at `to`/a/b.json, its parent folders made first. QFile::copy refuses to
// overwrite, so the target must not hold the file yet.
void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target)) {
            throw std::runtime_error("Cannot copy " + file.toStdString());
        }
    }
}

// Adds the subnet to the "subnets" of the entry of `list` with that id.
void addSubnet(QJsonObject& world, const char* list, int id, const QString& subnet) {
    // Qt's JSON values are copies, so the change is put back level by level: subnets into entry,
    // entry into entries, entries into world.
    QJsonArray entries = world.value(QLatin1String(list)).toArray();
    for (int i = 0; i < entries.size(); ++i) {
        QJsonObject entry = entries.at(i).toObject();
        if (entry.value(QStringLiteral("id")).toInt() == id) {
            QJsonArray subnets = entry.value(QStringLiteral("subnets")).toArray();
            subnets.append(subnet);
            entry.insert(QStringLiteral("subnets"), subnets);
            entries.replace(i, entry);
            world.insert(QLatin1String(list), entries);
            return;
        }
    }
    throw std::runtime_error(std::string("No entry ") + std::to_string(id) + " in " + list);
}

}  // namespace

ServiceDataCopy::ServiceDataCopy(const QString& source, const QString& subnet, int ipGroup, int datacenter) {
    if (!dir_.isValid()) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    copyTree(source, dir_.path());
    QFile file(dir_.filePath(QStringLiteral("world.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("No world.json in " + source.toStdString());
    }
    // Text that does not parse gives an empty object, and addSubnet then throws because it finds
    // no entry.
    QJsonObject world = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    addSubnet(world, "ip_groups", ipGroup, subnet);
    addSubnet(world, "datacenters", datacenter, subnet);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(world).toJson()) < 0) {
        throw std::runtime_error("Cannot write world.json");
    }
}

}  // namespace testing_support
