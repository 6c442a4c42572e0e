#include "models/community_servers_filter_model.h"

#include "models/community_servers_model.h"
#include "models/models_host.h"

CommunityServersFilterModel::CommunityServersFilterModel(QObject* parent)
    : PageFilterModel(CommunityServersModel::CreatedAt, parent) {
    ModelsHost* host = modelsHost();
    setSourceModel(host ? host->communityServersModel() : nullptr);
}

CommunityServersFilterModel::~CommunityServersFilterModel() = default;

void CommunityServersFilterModel::setSearch(const QString& value) {
    setFilterValue(search_, value, &CommunityServersFilterModel::searchChanged);
}

void CommunityServersFilterModel::setGenre(const QString& value) {
    setFilterValue(genre_, value, &CommunityServersFilterModel::genreChanged);
}

void CommunityServersFilterModel::setRegions(const QStringList& value) {
    setFilterValue(regions_, value, &CommunityServersFilterModel::regionsFilterChanged);
}

void CommunityServersFilterModel::loadMockedData() {
    if (ModelsHost* host = modelsHost(); host && host->communityServersModel()) {
        host->communityServersModel()->loadMockedData();
    }
}

bool CommunityServersFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (search_.isEmpty() && genre_.isEmpty() && regions_.isEmpty()) {
        return true;
    }
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    const bool searched =
        search_.isEmpty() ||
        row.data(CommunityServersModel::Name).toString().contains(search_, Qt::CaseInsensitive) ||
        row.data(CommunityServersModel::GameName).toString().contains(search_, Qt::CaseInsensitive);
    const bool inGenre =
        genre_.isEmpty() ||
        row.data(CommunityServersModel::Genres).toStringList().contains(genre_, Qt::CaseInsensitive);
    bool inRegion = regions_.isEmpty();
    if (!inRegion) {
        const QString region = row.data(CommunityServersModel::Region).toString();
        inRegion = std::any_of(regions_.begin(), regions_.end(), [&](const QString& wanted) {
            return QString::localeAwareCompare(wanted, region) == 0;
        });
    }
    return searched && inGenre && inRegion;
}

bool CommunityServersFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant leftValue = left.data(sortRole());
    const QVariant rightValue = right.data(sortRole());
    if (sortRole() == CommunityServersModel::CreatedAt) {
        return leftValue.toUInt() < rightValue.toUInt();
    }
    return QString::localeAwareCompare(leftValue.toString(), rightValue.toString()) < 0;
}
