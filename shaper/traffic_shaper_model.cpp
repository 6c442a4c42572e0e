#include "shaper/traffic_shaper_model.h"

#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "core/language_change.h"
#include "shaper/process_classifier.h"
#include "shaper/shaper_access.h"
#include "shaper/traffic_shaper.h"

TrafficShaperModel::TrafficShaperModel(QObject* parent, std::chrono::milliseconds monitorInterval)
    : QAbstractListModel(parent), ownProcessId_(currentProcessId()), monitorInterval_(monitorInterval) {
    onTrafficShaperLoaded();
    connect(&ShaperAccess::instance(), &ShaperAccess::shaperLoaded, this,
            &TrafficShaperModel::onTrafficShaperLoaded);
    // "Windows Process" is made when the row is, or read back from a rule saved in another language.
    onLanguageChange(this, [this] { retranslateNames(); });
}

void TrafficShaperModel::retranslateNames() {
    const QString name = processDisplayName(ProcessClassifier::SystemClass, 0);
    for (int number = 0; number < rowCount(); ++number) {
        Row& row = *rows_[static_cast<std::size_t>(number)];
        if (row.id != ProcessClassifier::SystemClass || row.name == name) {
            continue;
        }
        if (auto group = rowsByName_.find(row.name); group != rowsByName_.end()) {
            group->removeAll(&row);
            if (group->isEmpty()) {
                rowsByName_.erase(group);
            }
        }
        row.name = name;
        addToNameGroup(row);
        emit dataChanged(index(number), index(number), {Qt::DisplayRole, Name, ShowProcessName});
    }
}

TrafficShaperModel::~TrafficShaperModel() = default;

std::shared_ptr<TrafficShaper> TrafficShaperModel::shaper() const {
    return ShaperAccess::instance().shaper();
}

int TrafficShaperModel::rowCount(const QModelIndex&) const {
    return static_cast<int>(rows_.size());
}

QHash<int, QByteArray> TrafficShaperModel::roleNames() const {
    return {{Qt::DisplayRole, "display"},
            {Qt::DecorationRole, "decoration"},
            {Qt::CheckStateRole, "checkState"},
            {Id, "id"},
            {Name, "name"},
            {ProcessName, "processName"},
            {ShowProcessName, "showProcessName"},
            {Policy, "policy"},
            {Optimized, "optimized"},
            {NumProcesses, "numProcesses"},
            {DownloadSpeed, "downloadSpeed"},
            {UploadSpeed, "uploadSpeed"},
            {DownloadLimit, "downloadLimit"},
            {UploadLimit, "uploadLimit"}};
}

QVariant TrafficShaperModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || index.column() < 0) {
        return {};
    }
    const Row& row = *rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Name:
            return row.name;
        case Qt::DecorationRole:
            return row.icon;
        case Id:
            return row.id;
        case ProcessName:
            return row.processName;
        case ShowProcessName:
            return row.showProcessName;
        case Policy:
            return static_cast<int>(row.rule.policy);
        case Optimized:
            return row.optimized;
        case NumProcesses:
            return static_cast<qulonglong>(row.pids.size());
        case DownloadSpeed:
            return static_cast<qulonglong>(row.downloadSpeed);
        case UploadSpeed:
            return static_cast<qulonglong>(row.uploadSpeed);
        case DownloadLimit:
            return static_cast<qulonglong>(row.rule.dl_limit);
        case UploadLimit:
            return static_cast<qulonglong>(row.rule.ul_limit);
        default:
            return {};
    }
}

bool TrafficShaperModel::storeRule(int number, const ShapingRule& rule, const QString& label,
                                   const QList<int>& roles) {
    const auto current = shaper();
    Row& row = *rows_[static_cast<std::size_t>(number)];
    if (!current || !current->set_rule(row.id, rule, label)) {
        return false;
    }
    row.rule = rule;
    emit dataChanged(index(number), index(number), roles);
    return true;
}

bool TrafficShaperModel::setRule(const QModelIndex& at, ShapingPolicy policy, uint dl_limit, uint ul_limit) {
    if (at.row() < 0 || at.row() >= rowCount() || !shaper()) {
        return false;
    }
    const ShapingRule rule{policy, dl_limit, ul_limit};
    if (rule == rows_[static_cast<std::size_t>(at.row())]->rule) {
        return true;
    }
    if (!storeRule(at.row(), rule, QString(), {Policy, DownloadLimit, UploadLimit})) {
        return false;
    }
    updateNumBlockedRules();
    return true;
}

bool TrafficShaperModel::setData(const QModelIndex& at, const QVariant& value, int role) {
    if (at.row() < 0 || at.row() >= rowCount() || !shaper()) {
        return false;
    }
    const Row& row = *rows_[static_cast<std::size_t>(at.row())];
    ShapingRule rule = row.rule;
    if (role == Policy) {
        bool ok = false;
        const int policy = value.toInt(&ok);
        if (!ok || policy < 0 || policy > static_cast<int>(ShapingPolicy::Block)) {
            return false;
        }
        rule.policy = static_cast<ShapingPolicy>(policy);
    } else if (role == DownloadLimit || role == UploadLimit) {
        (role == DownloadLimit ? rule.dl_limit : rule.ul_limit) = value.toUInt();
    } else {
        return false;
    }
    if (rule != row.rule && !storeRule(at.row(), rule, row.name, {role})) {
        return false;
    }
    if (role == Policy) {
        updateNumBlockedRules();
    }
    return true;
}

void TrafficShaperModel::resetRules() {
    const auto current = shaper();
    if (!current) {
        return;
    }
    current->clear_rules();
    for (const auto& row : rows_) {
        row->rule = ShapingRule{};
    }
    if (!rows_.empty()) {
        emit dataChanged(index(0), index(rowCount() - 1), {Policy, DownloadLimit, UploadLimit});
    }
    updateNumBlockedRules();
}

void TrafficShaperModel::onTrafficShaperLoaded() {
    const auto current = shaper();
    if (!current) {
        return;
    }
    loadRules();
    disconnect(rateReduced_);
    disconnect(statsReset_);
    rateReduced_ = connect(current.get(), &TrafficShaper::class_rate_reduced, this,
                           &TrafficShaperModel::onClassRateReduced);
    statsReset_ = connect(current.get(), &TrafficShaper::classes_stats_reset, this,
                          &TrafficShaperModel::onClassesStatsReset);
}

TrafficShaperModel::Row& TrafficShaperModel::appendRow(const QString& id) {
    rows_.push_back(std::make_unique<Row>());
    Row& row = *rows_.back();
    row.id = id;
    rowById_[id] = &row;
    return row;
}

void TrafficShaperModel::loadRules() {
    const auto current = shaper();
    if (!current) {
        return;
    }
    const ShapingRules rules = current->get_rules();
    // A later sign-in loads the same rules again: a class keeps its one row.
    std::vector<std::pair<QString, ShapingRuleEntry>> added;
    for (const auto& [id, entry] : rules) {
        if (Row* row = rowById_.value(id)) {
            if (row->rule != entry.rule) {
                row->rule = entry.rule;
                const int number = rowNumber(*row);
                emit dataChanged(index(number), index(number), {Policy, DownloadLimit, UploadLimit});
            }
        } else {
            added.emplace_back(id, entry);
        }
    }
    if (!added.empty()) {
        beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(added.size()) - 1);
        for (const auto& [id, entry] : added) {
            Row& row = appendRow(id);
            row.name = entry.label.isEmpty() ? processDisplayName(id, 0) : entry.label;
            addToNameGroup(row);
            row.processName =
                id.isEmpty() ? QString() : id.mid(std::max(id.lastIndexOf('/'), id.lastIndexOf('\\')) + 1);
            row.icon = processIconUrl(id);
            row.rule = entry.rule;
        }
        endInsertRows();
    }
    if (!rules.empty()) {
        updateNumBlockedRules();
    }
}

void TrafficShaperModel::addToNameGroup(Row& row) {
    QList<Row*>& group = rowsByName_[row.name];
    group.append(&row);
    row.showProcessName = group.size() >= 2;
    if (group.size() == 2) {
        group.first()->showProcessName = true;
        const int number = rowNumber(*group.first());
        emit dataChanged(index(number), index(number), {ShowProcessName});
    }
}

int TrafficShaperModel::rowNumber(const Row& row) const {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [&](const auto& each) { return each.get() == &row; });
    return static_cast<int>(found - rows_.begin());
}

void TrafficShaperModel::onClassRateReduced(const QString& classid, const ShapingRule& rule) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i]->id == classid && rows_[i]->rule != rule) {
            rows_[i]->rule = rule;
            const int number = static_cast<int>(i);
            emit dataChanged(index(number), index(number), {DownloadLimit, UploadLimit});
            return;
        }
    }
}

void TrafficShaperModel::onClassesStatsReset() {
    for (const auto& row : rows_) {
        row->sampleDownloadBytes = 0;
        row->sampleUploadBytes = 0;
        row->hasSample = false;
    }
}

void TrafficShaperModel::updateNumBlockedRules() {
    const int blocked = static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const auto& row) {
        return row->rule.policy == ShapingPolicy::Block;
    }));
    if (blocked != numBlockedRules_) {
        numBlockedRules_ = blocked;
        emit numBlockedRulesChanged(blocked);
    }
}

void TrafficShaperModel::addOptimized(int delta) {
    if (delta != 0) {
        numOptimized_ += delta;
        emit numOptimizedChanged(numOptimized_);
    }
}

void TrafficShaperModel::setTotals(std::uint64_t download, std::uint64_t upload) {
    if (download != totDownloadSpeed_) {
        totDownloadSpeed_ = download;
        emit totDownloadSpeedChanged(download);
    }
    if (upload != totUploadSpeed_) {
        totUploadSpeed_ = upload;
        emit totUploadSpeedChanged(upload);
    }
}

QString processIconUrl(const QString& classId) {
    if (classId == QLatin1String("@winapp")) {
        return QStringLiteral("qrc:/qt/qml/morvane/content/assets/images/icons/windows.png");
    }
    // Paths may hold '#', '%' or '?', which would cut the URL short or change it.
    return QStringLiteral("image://icon/") + QString::fromUtf8(QUrl::toPercentEncoding(classId, "/\\:"));
}
