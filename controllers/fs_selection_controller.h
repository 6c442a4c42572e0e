#pragma once

#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "model/optimized_ping.h"
#include "models/fs_list_model.h"
#include "platform/libmorvane/types.h"

class App;

// The manual choice of a final server on the game page: the game's servers as
// a list that the page narrows by continent and name, with route-ping estimates
// made on a worker thread and the list sorted by them once they arrive. It
// chooses nothing itself. GUI thread, apart from the estimates.
class FsSelectionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* servers READ servers CONSTANT)
    Q_PROPERTY(QString selectedContinent READ selectedContinent WRITE setSelectedContinent RESET
                   resetSelectedContinent NOTIFY selectedContinentChanged)
    Q_PROPERTY(QString serversFilter READ serversFilter WRITE setServersFilter RESET resetServersFilter NOTIFY
                   serversFilterChanged)
    Q_PROPERTY(QJsonArray continents READ continents NOTIFY continentsChanged)
public:
    // Runs the body on a new thread; throws std::system_error when none can be made.
    using ThreadStarter = std::function<std::thread(std::function<void()> body)>;

    explicit FsSelectionController(QObject* parent = nullptr, ThreadStarter startThread = {});
    ~FsSelectionController() override;

    QObject* servers() const { return filterModel_; }
    QString selectedContinent() const;
    QString serversFilter() const { return filterModel_->textFilter(); }
    QJsonArray continents() const { return continents_; }

    // Lists the game's servers known to the network map and starts a ping pass; false, with nothing
    // changed, without a game or a network map.
    bool setFinalServers(App* game, const std::vector<libmorvane::FinalServerID>& ids);
    // Empties the list, stops the pass and clears the text filter; the continent filter stays.
    void reset();
    bool isContinentAvailable(const QString& code) const;
    FsListModel* serversModel() const { return serversModel_; }

    Q_INVOKABLE void loadMockedData();

public slots:
    void setSelectedContinent(const QString& val);
    void resetSelectedContinent();
    void setServersFilter(const QString& val);
    void resetServersFilter();

signals:
    void selectedContinentChanged(QString value);
    void serversFilterChanged(QString value);
    void continentsChanged(QJsonArray value);

private:
    class ServersFilterModel : public QSortFilterProxyModel {
    public:
        using QSortFilterProxyModel::QSortFilterProxyModel;
        MORVANE_CONTINENT continentFilter() const { return continentFilter_; }
        const QString& textFilter() const { return textFilter_; }
        void setContinentFilter(MORVANE_CONTINENT continent);
        void setTextFilter(const QString& text);

    protected:
        bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

    private:
        MORVANE_CONTINENT continentFilter_ = 0;
        QString textFilter_;
    };
    using Pings = std::unordered_map<libmorvane::FinalServerID, int>;

    void startPingsLoop(OptimizedPingParams params, std::vector<libmorvane::FinalServerID> ids);
    void stopPingsLoop();
    void updatePingsLoop(std::uint64_t pass, OptimizedPingParams params,
                         std::vector<libmorvane::FinalServerID> ids);
    void applyPings(std::uint64_t pass, const Pings& pings);
    void updateContinents();
    void setModel(FsListModel* model);

    QJsonArray continents_;
    std::array<bool, 6> continentPresent_{};
    ServersFilterModel* filterModel_;
    QPointer<FsListModel> serversModel_;
    std::atomic<bool> pingsLoopRunning_{false};
    // Counts the passes, so that a pass's late results never land on a later list.
    std::uint64_t pass_ = 0;
    std::thread pingsThread_;
    ThreadStarter startThread_;
};
