#pragma once

#include <QDir>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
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

    // A setting's write that fails (a full disk) is kept, its newest value per setting, read as
    // the setting's value and tried again every retry interval until it is stored; a later write
    // or erase of the same setting replaces it. The notice runs on the store's thread at the first failure of
    // a run of them: once more only after every kept write was stored.
    void setWriteFailureNotice(std::function<void()> notice);
    void setRetryInterval(std::chrono::milliseconds interval);
    // Tries the kept writes now; the number still not stored.
    std::size_t flush();
    std::size_t unsavedWrites();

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
    friend class Setting;

    // Both with the store's mutex held, by Setting::write and erase.
    void keep_failed_write(Setting& setting, const QVariant& value);
    void drop_failed_write(Setting& setting);
    void retry_failed_writes();

    void attach_setting(Setting& setting, const QString& table, const QString& key, SqliteType type);
    // Empty when SQLite finds nothing wrong in the file, else what it found.
    QString check_integrity();
    // Empty when the table has the columns the settings use, else what is wrong.
    QString check_shape(const QString& table);

    bool damagedFile_ = false;

    std::mutex providerMutex_;
    std::function<QString()> remoteDefaultMethod_;

    // Guarded by mutex.
    std::map<Setting*, QVariant> failedWrites_;
    bool failureNoticed_ = false;
    std::function<void()> writeFailureNotice_;
    QTimer retryTimer_;
};
