#include "models/apps_filter_model.h"

#include <QStringList>
#include <algorithm>

#include "models/apps_model.h"
#include "models/models_host.h"

AppsFilterModel::AppsFilterModel(QObject* parent) : PageFilterModel(AppsModel::Name, parent) {
    ModelsHost* host = modelsHost();
    setSourceModel(host ? host->appsModel() : nullptr);
}

void AppsFilterModel::setSourceModel(QAbstractItemModel* model) {
    if (context_) {
        context_->deleteLater();
    }
    context_ = new QObject(this);
    QSortFilterProxyModel::setSourceModel(model);
    if (model) {
        // The base class keeps its mapping; these make every instance re-test its rows too.
        const auto refilter = [this] { invalidateFilter(); };
        connect(model, &QAbstractItemModel::rowsInserted, context_, refilter);
        connect(model, &QAbstractItemModel::rowsRemoved, context_, refilter);
        connect(model, &QAbstractItemModel::modelReset, context_, refilter);
    }
    invalidateFilter();
}

// The search and the category test the rows again once announced: a page may set the other
// filters while it handles the change.
void AppsFilterModel::setFilter(const QString& text) {
    setFilterValue(filter_, text, &AppsFilterModel::filterChanged);
    invalidateFilter();
}

void AppsFilterModel::setCategory(const QString& text) {
    // The index follows the rows the category leaves, before anyone hears of the change.
    category_ = text;
    invalidateFilter();
    updateAlphabeticalIndexes();
    emit categoryChanged(text);
}

void AppsFilterModel::setGamePingOnly(bool val) {
    setFilterValue(gamePingOnly_, val, &AppsFilterModel::gamePingOnlyChanged);
}

void AppsFilterModel::resetGamePingOnly() {
    if (gamePingOnly_) {
        setProperty("gamePingOnly", false);
    }
}

void AppsFilterModel::setFilterSearchTags(bool val) {
    setFilterValue(filterSearchTags_, val, &AppsFilterModel::filterSearchTagsChanged);
}

void AppsFilterModel::resetFilterSearchTags() {
    if (!filterSearchTags_) {
        setProperty("filterSearchTags", true);
    }
}

void AppsFilterModel::loadMockedData() {
    if (ModelsHost* host = modelsHost(); host && host->appsModel()) {
        host->appsModel()->loadMockedData();
    }
}

bool AppsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (filter_.isEmpty() && category_.isEmpty() && !gamePingOnly_) {
        return true;
    }
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    const QString name = row.data(AppsModel::Name).toString();
    const QString tags = row.data(AppsModel::Tags).toString();
    const QString category = row.data(AppsModel::Category).toString();
    const bool search = filter_.isEmpty() || name.contains(filter_, Qt::CaseInsensitive) ||
                        (filterSearchTags_ && tags.contains(filter_, Qt::CaseInsensitive));
    const bool inCategory = category_.isEmpty() || category.contains(category_, Qt::CaseInsensitive);
    const bool gamePing = !gamePingOnly_ || row.data(AppsModel::GamePing).toBool();
    return search && inCategory && gamePing;
}

bool AppsFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    int role = sortRole();
    if (role == AppsModel::Enabled) {
        const bool leftInstalled = left.data(AppsModel::Installed).toBool();
        if (leftInstalled != right.data(AppsModel::Installed).toBool()) {
            return leftInstalled;
        }
        const bool leftEnabled = left.data(AppsModel::Enabled).toBool();
        if (leftEnabled != right.data(AppsModel::Enabled).toBool()) {
            return leftEnabled;
        }
        role = AppsModel::Name;
    }
    // Numbers compare as their decimal text, as the pages have always sorted them.
    return QString::localeAwareCompare(left.data(role).toString(), right.data(role).toString()) < 0;
}

void AppsFilterModel::updateAlphabeticalIndexes() {
    // The rows as the view shows them, so a jump lands on the first tile of the letter whatever
    // the sort puts first (installed and enabled games).
    alphabeticalIndex_.clear();
    for (int row = 0; row < rowCount(); ++row) {
        const QString name = index(row, 0).data(AppsModel::Name).toString();
        if (!name.isEmpty() && !alphabeticalIndex_.contains(name.front().toUpper())) {
            alphabeticalIndex_.insert(name.front().toUpper(), row);
        }
    }
}
