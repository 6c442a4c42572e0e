#include "tests/model/registry_fixture.h"

#include <QSqlQuery>
#include <mutex>

#include "core/settings/disk_storage.h"
#include "tests/support/log_lines.h"

namespace model_testing {

RegistryFixture::RegistryFixture() {
    captureLogLines(lines);
    host.settings = &settings.storage();
    for (const libmorvane::FinalServerID fs : {1, 2, 3}) {
        host.map->addFinalServer(fs, libmorvane::continent::europe, "alias-" + std::to_string(fs),
                                 "group-" + std::to_string(fs));
    }
}

RegistryFixture::~RegistryFixture() {
    host.registry = nullptr;
    registry.reset();
    Log::resetForTesting();
}

AppInfo& RegistryFixture::addApp(std::int32_t id, const std::string& name,
                                 const std::vector<libmorvane::FinalServerID>& fs, const QString& rules) {
    AppInfo info = appInfo(id, fs, rules);
    info.name = QString::fromStdString(name);
    info.rules = rules;
    data.apps.push_back(std::move(info));
    return data.apps.back();
}

AppsRegistry& RegistryFixture::load(const AppLocalSettingsMap& stored) {
    host.registry = nullptr;
    registry = std::make_unique<AppsRegistry>(nullptr);
    host.registry = registry.get();
    asia_signals = 0;
    QObject::connect(registry.get(), &AppsRegistry::app_asia_automatic_fs_continent,
                     [this] { ++asia_signals; });
    AppFactory factory(data.datacenters, build_app_rules_table(data));
    registry->load_apps(factory, data, stored);
    return *registry;
}

std::map<std::string, std::string> RegistryFixture::rows(std::int32_t id) {
    std::map<std::string, std::string> result;
    std::lock_guard lock(settings->mutex);
    QSqlQuery query(settings->database);
    query.prepare(QStringLiteral("SELECT property_name, property_value FROM apps WHERE id=?"));
    query.addBindValue(id);
    if (query.exec()) {
        while (query.next()) {
            result[query.value(0).toString().toStdString()] = query.value(1).toString().toStdString();
        }
    }
    return result;
}

int RegistryFixture::rowCount(std::int32_t id) {
    std::lock_guard lock(settings->mutex);
    QSqlQuery query(settings->database);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM apps WHERE id=?"));
    query.addBindValue(id);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

bool RegistryFixture::logged(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace model_testing
