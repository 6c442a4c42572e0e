#pragma once

#include <QDir>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <mutex>

#include "core/settings/divert_driver.h"
#include "core/settings/setting.h"
#include "core/settings/settings_catalogue.h"

struct LanguageInfo;

// The user's settings and remembered state in "storage.db" in the data
// directory. Open once on the GUI thread, then used from any thread.
class DiskStorage : public QObject {
public:
    explicit DiskStorage(QObject* parent);
    ~DiskStorage() override;

    // Opens the database, checks it and attaches every setting; on failure false with the reason in error.
    [[nodiscard]] bool open(const QDir& dataDirectory, QString& error);
    // Whether the last open failed on the file itself: not a database, damaged inside, or with a
    // table of the wrong shape. Moving such a file aside lets a fresh one open.
    bool damagedFile() const { return damagedFile_; }

    // The interface language for the stored code; the default language when it is empty or unknown.
    const LanguageInfo& language();
    // The stored packet-redirection kit; "auto" lets the remote configuration choose.
    DivertDriver packet_redirection_method();
    // Gives the remote configuration's "win_default_method", or an empty text while there is none.
    void setRemoteDefaultMethodProvider(std::function<QString()> provider);

    settings_group::User user;
    settings_group::General general;
    settings_group::Routes routes;
    settings_group::TunnelKick tunnel_kick;
    settings_group::FpsBoost fps_boost;
    settings_group::TrafficShaper traffic_shaper;
    settings_group::RamOptimizer ram_optimizer;
    settings_group::DnsOptimizer dns_optimizer;
    settings_group::Replication replication;
    settings_group::SysMonitor sys_monitor;
    settings_group::InternetDiagnostic internet_diagnostic;
    settings_group::PacketRedirection packet_redirection;
    settings_group::State state;
    settings_group::IspContract isp_contract;
    settings_group::CommunityServers community_servers;

    // Serialises every statement on the connection, the store's own and those of
    // the other tables in the file. Settings take their cache lock only inside it.
    std::mutex mutex;
    QSqlDatabase database;

private:
    void attach_setting(Setting& setting, const QString& table, const QString& key, SqliteType type);
    // Empty when SQLite finds nothing wrong in the file, else what it found.
    QString check_integrity();
    // Empty when the table has the columns the settings use, else what is wrong.
    QString check_shape(const QString& table);

    bool damagedFile_ = false;

    std::mutex providerMutex_;
    std::function<QString()> remoteDefaultMethod_;
};
