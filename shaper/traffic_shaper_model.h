#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/win/processes.h"
#include "shaper/shaping_rule.h"

class QTimer;
class TrafficShaper;

// The traffic shaper page's rows: one per shaping class that has a stored rule
// or, while the process monitor runs, running processes; with its rule, its
// optimised flag and its current speeds. GUI thread only.
class TrafficShaperModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TrafficShaperModel only names its enumerations in QML")
    Q_PROPERTY(qulonglong totDownloadSpeed READ totDownloadSpeed NOTIFY totDownloadSpeedChanged)
    Q_PROPERTY(qulonglong totUploadSpeed READ totUploadSpeed NOTIFY totUploadSpeedChanged)
    Q_PROPERTY(int numBlockedRules READ numBlockedRules NOTIFY numBlockedRulesChanged)
    Q_PROPERTY(int numOptimized READ numOptimized NOTIFY numOptimizedChanged)

public:
    enum ModelRoles {
        Id = Qt::UserRole,
        Name,
        ProcessName,
        ShowProcessName,
        Policy,
        Optimized,
        NumProcesses,
        DownloadSpeed,
        UploadSpeed,
        DownloadLimit,
        UploadLimit
    };
    Q_ENUM(ModelRoles)
    enum ShapingPolicyQml { SecondaryPrio = 0, PrimaryPrio = 1, CustomLimit = 2, Block = 3 };
    Q_ENUM(ShapingPolicyQml)
    enum ViewMode { ModeAll = 0, ModeRunningProcesses = 1, ModeMyPriorities = 2 };
    Q_ENUM(ViewMode)

    // One snapshot of the machine's processes, sorted into classes.
    struct ProcessesData {
        struct ProcessClass {
            std::uint32_t classPid = 0;
            QString classId;
        };
        struct ClassInfo {
            QString name;         // display name
            QString processName;  // file name of the class id
            QString icon;         // icon URL
        };
        RunningProcesses processes;                                      // every process
        std::unordered_map<std::uint32_t, ProcessClass> processClasses;  // all but the program's own
        QHash<QString, ClassInfo> classInfos;                            // the classes with a name
    };
    // How often the monitor takes a snapshot by default.
    static constexpr std::chrono::milliseconds MonitorInterval{1000};

    explicit TrafficShaperModel(QObject* parent = nullptr,
                                std::chrono::milliseconds monitorInterval = MonitorInterval);
    ~TrafficShaperModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Sets the policy or one limit of the row's rule through the shaper, with the row's name as label.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Sets the row's whole rule through the shaper; false when the shaper refuses it.
    Q_INVOKABLE bool setRule(const QModelIndex& index, ShapingPolicy policy, uint dl_limit, uint ul_limit);
    // Every row back to the default rule, and the shaper's rules cleared.
    Q_INVOKABLE void resetRules();

    // Snapshots once a second from now; stopping resets the rows to the rule rows.
    void startProcessMonitor();
    void stopProcessMonitor();
    // Merges a snapshot into the rows.
    void applyProcessesData(const ProcessesData& data);
    // While held, a snapshot changes the rows' figures but adds and removes no row, so that a
    // row stays where the user is about to click; the next snapshot after catches up.
    void setHoldRows(bool hold) { holdRows_ = hold; }

    qulonglong totDownloadSpeed() const { return totDownloadSpeed_; }
    qulonglong totUploadSpeed() const { return totUploadSpeed_; }
    int numBlockedRules() const { return numBlockedRules_; }
    int numOptimized() const { return numOptimized_; }

signals:
    void totDownloadSpeedChanged(qulonglong value);
    void totUploadSpeedChanged(qulonglong value);
    void numBlockedRulesChanged(int value);
    void numOptimizedChanged(int value);

private:
    struct Row {
        QString id;
        QString name;
        QString processName;
        QString icon;
        std::vector<std::uint32_t> pids;
        ShapingRule rule;
        bool optimized = false;
        bool showProcessName = false;
        bool hasSample = false;
        std::chrono::steady_clock::time_point sampleTime{};
        std::uint64_t sampleDownloadBytes = 0;
        std::uint64_t sampleUploadBytes = 0;
        std::uint64_t downloadSpeed = 0;
        std::uint64_t uploadSpeed = 0;
    };

    bool holdRows_ = false;

    void onTrafficShaperLoaded();
    void loadRules();
    Row& appendRow(const QString& id);
    void addToNameGroup(Row& row);
    // The system's row named again in the interface's language of now.
    void retranslateNames();
    int rowNumber(const Row& row) const;
    void updateRowStats(Row& row, int number, std::chrono::steady_clock::time_point now,
                        std::uint64_t& download, std::uint64_t& upload);
    bool storeRule(int number, const ShapingRule& rule, const QString& label, const QList<int>& roles);
    void onClassRateReduced(const QString& classid, const ShapingRule& rule);
    void onClassesStatsReset();
    void updateNumBlockedRules();
    void addOptimized(int delta);
    void setTotals(std::uint64_t download, std::uint64_t upload);
    void scheduleProcessesCheck();
    void onProcessesChecked();
    std::shared_ptr<TrafficShaper> shaper() const;

    qulonglong totDownloadSpeed_ = 0;
    qulonglong totUploadSpeed_ = 0;
    int numBlockedRules_ = 0;
    int numOptimized_ = 0;
    const std::uint32_t ownProcessId_;
    const std::chrono::milliseconds monitorInterval_;
    std::vector<std::unique_ptr<Row>> rows_;
    QHash<QString, Row*> rowById_;
    QHash<QString, QList<Row*>> rowsByName_;
    QTimer* monitorTimer_ = nullptr;
    bool checkRunning_ = false;
    QMetaObject::Connection rateReduced_;  // to the current shaper
    QMetaObject::Connection statsReset_;
};

// The name the page shows for a class: "Windows Process", the product name, the main
// window's title (when pid is not 0) or the file name.
QString processDisplayName(const QString& classId, std::uint32_t pid);
// The icon's URL for the "icon" image provider, the class id percent-encoded.
QString processIconUrl(const QString& classId);
// Takes a snapshot and classifies it as the shaper does, leaving out the program's own processes.
TrafficShaperModel::ProcessesData collectProcessesData(const std::shared_ptr<TrafficShaper>& shaper,
                                                       std::uint32_t ownProcessId);
