/*
 * Keeps the list of final servers for a game, narrows it by continent and name through a proxy
 * model, and fills in ping estimates from a worker thread. Setting new servers first stops the old
 * worker and drops the old list, then builds the rows, publishes the continents present and starts
 * a numbered pass. The worker collects its estimates privately and posts them to the main thread,
 * where they reach the model only if their pass is still the current one. An atomic running flag
 * ties the two threads together: clearing it asks the worker to stop, and the worker is then
 * joined.
 */
#include "controllers/fs_selection_controller.h"

#include <QJsonObject>
#include <chrono>
#include <system_error>

#include "controllers/controllers_host.h"
#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "model/app.h"
#include "model/continents.h"
#include "model/network_map.h"
#include "models/fs_list_model.h"

namespace {

// Position 0..5 of a continent bit; anything else is logged and counted as North America.
int continentIndex(MORVANE_CONTINENT continent) {
    // Exactly one bit has to be set: 4 gives 2, while 0 or a combination such as 3 matches nothing
    // and falls through to the log.
    for (int i = 0; i < 6; ++i) {
        if (continent == (1 << i)) {
            return i;
        }
    }
    logError("Invalid continent: {}", static_cast<int>(continent));
    return 0;
}

// Null when there is no host or the host has no map. The shared pointer keeps the map alive for as
// long as the caller works with it.
std::shared_ptr<NetworkMap> hostNetworkMap() {
    auto* host = controllersHost();
    return host ? host->networkMap() : nullptr;
}

}  // namespace

void FsSelectionController::ServersFilterModel::setContinentFilter(MORVANE_CONTINENT continent) {
    if (continentFilter_ != continent) {
        continentFilter_ = continent;
        // Both calls make the proxy evaluate its rows again; the second also sorts them anew.
        invalidateFilter();
        invalidate();
    }
}

void FsSelectionController::ServersFilterModel::setTextFilter(const QString& text) {
    if (textFilter_ != text) {
        textFilter_ = text;
        invalidateFilter();
        invalidate();
    }
}

bool FsSelectionController::ServersFilterModel::filterAcceptsRow(int sourceRow,
                                                                 const QModelIndex& sourceParent) const {
    const auto index = sourceModel()->index(sourceRow, 0, sourceParent);
    // A continent filter of 0 lets every continent through. A row has to pass this test and the
    // text test below.
    if (continentFilter_ != 0 && index.data(FsListModel::RawContinent).toInt() != continentFilter_) {
        return false;
    }
    return textFilter_.isEmpty() ||
           index.data(Qt::DisplayRole).toString().contains(textFilter_, Qt::CaseInsensitive);
}

FsSelectionController::FsSelectionController(QObject* parent, ThreadStarter startThread)
    : QObject(parent), filterModel_(new ServersFilterModel(this)), startThread_(std::move(startThread)) {
    if (!startThread_) {
        // An empty starter means a plain std::thread; passing one in lets the caller decide how
        // threads are made, or make it fail.
        startThread_ = [](std::function<void()> body) { return std::thread(std::move(body)); };
    }
}

FsSelectionController::~FsSelectionController() {
    // The worker uses this object, and destroying a joinable std::thread ends the process, so it
    // is joined before the members go.
    stopPingsLoop();
}

QString FsSelectionController::selectedContinent() const {
    return QString::fromStdString(continent_to_code(filterModel_->continentFilter()));
}

bool FsSelectionController::setFinalServers(App* game, const std::vector<libmorvane::FinalServerID>& ids) {
    // Checked ahead of reset(), so a refused call leaves the current list and its pass alone.
    const auto map = game ? hostNetworkMap() : nullptr;
    if (!map) {
        return false;
    }
    reset();
    std::vector<FsListModel::Row> rows;
    for (const auto id : ids) {
        // Ids the map does not know get no row. The continent is read before the pointer is moved
        // into the row, which starts with a ping of 0.
        if (auto server = map->findFinalServer(id)) {
            continentPresent_[static_cast<std::size_t>(continentIndex(server->continent))] = true;
            rows.push_back({std::move(server), 0});
        }
    }
    // Taken now because the rows are moved into the model on the next line.
    const bool any = !rows.empty();
    setModel(new FsListModel(std::move(rows), this));
    updateContinents();
    if (any) {
        // The worker gets what it needs of the game now: the game may be released while it runs.
        auto params = game->make_optimized_ping_params(std::nullopt);
        params.app = game->library_app_id();
        startPingsLoop(std::move(params), ids);
    }
    return true;
}

// Does not dispose of the previous model; reset() has done that before a new one is set.
void FsSelectionController::setModel(FsListModel* model) {
    serversModel_ = model;
    filterModel_->setSourceModel(model);
}

void FsSelectionController::reset() {
    // The worker goes first, so no pass is running while the list is taken apart.
    stopPingsLoop();
    if (serversModel_) {
        // Deletion waits for the event loop, by which time the proxy has been detached from the
        // model.
        serversModel_->deleteLater();
    }
    setModel(nullptr);
    setServersFilter(QString());
    continentPresent_.fill(false);
    // Listeners hear of the clearing only if there was something to clear. Replacing one game's
    // servers with another's can thus signal twice: the empty list, then the new one.
    if (!continents_.isEmpty()) {
        continents_ = QJsonArray();
        emit continentsChanged(continents_);
    }
}

bool FsSelectionController::isContinentAvailable(const QString& code) const {
    const auto bit = continent_from_code(code.toStdString());
    // The test for 0 comes first, since continentIndex() would log an unknown code and answer for
    // position 0.
    return bit != 0 && continentPresent_[static_cast<std::size_t>(continentIndex(bit))];
}

void FsSelectionController::updateContinents() {
    QJsonArray list;
    for (int i = 0; i < 6; ++i) {
        if (continentPresent_[static_cast<std::size_t>(i)]) {
            list.append(QJsonObject{{QStringLiteral("regionCode"),
                                     QString::fromStdString(continent_to_code(MORVANE_CONTINENT(1 << i)))}});
        }
    }
    if (list != continents_) {
        continents_ = list;
        emit continentsChanged(continents_);
    }
}

void FsSelectionController::setSelectedContinent(const QString& val) {
    const auto bit = continent_from_code(val.toStdString());
    if (bit == 0 && !val.isEmpty()) {
        qDebug("Bad region code: %s", qUtf8Printable(val));
    }
    // An unknown code is logged but still applied as 0, which removes the continent filter. The
    // signal then carries the code read back from the filter, not the text passed in.
    filterModel_->setContinentFilter(bit);
    emit selectedContinentChanged(selectedContinent());
}

void FsSelectionController::resetSelectedContinent() {
    if (!selectedContinent().isEmpty()) {
        // Goes through the property's setter, so the filter and the signal follow as for any other
        // change.
        setProperty("selectedContinent", QString());
    }
}

void FsSelectionController::setServersFilter(const QString& val) {
    filterModel_->setTextFilter(val);
    emit serversFilterChanged(val);
}

void FsSelectionController::resetServersFilter() {
    if (!serversFilter().isEmpty()) {
        setProperty("serversFilter", QString());
    }
}

void FsSelectionController::startPingsLoop(OptimizedPingParams params,
                                           std::vector<libmorvane::FinalServerID> ids) {
    if (pingsLoopRunning_.load()) {
        return;
    }
    // Set before the thread exists, because the worker checks it ahead of its first server. It
    // stays true after the worker has finished, which is how stopPingsLoop() knows there is a
    // thread to join.
    pingsLoopRunning_ = true;
    const auto pass = ++pass_;
    try {
        pingsThread_ = startThread_([this, pass, params = std::move(params), ids = std::move(ids)]() mutable {
            updatePingsLoop(pass, std::move(params), std::move(ids));
        });
    } catch (const std::system_error& e) {
        // No worker: the list stays without estimates, and nothing waits for one.
        pingsLoopRunning_ = false;
        logError(std::string("[FsSelection] Cannot start the pings thread: ") + e.what());
    }
}

void FsSelectionController::stopPingsLoop() {
    if (!pingsLoopRunning_.load()) {
        return;
    }
    pingsLoopRunning_ = false;
    if (pingsThread_.joinable()) {
        // Blocks the caller until the worker next looks at the flag, so for up to one estimate
        // that is already under way.
        pingsThread_.join();
    }
}

// Runs on the worker with its own copies of the pass number, parameters and ids. Of the
// controller's state it reads only the atomic flag.
void FsSelectionController::updatePingsLoop(std::uint64_t pass, OptimizedPingParams params,
                                            std::vector<libmorvane::FinalServerID> ids) {
    const auto map = hostNetworkMap();
    if (!map) {
        return;
    }
    Pings pings;
    const auto started = std::chrono::steady_clock::now();
    for (const auto id : ids) {
        if (!pingsLoopRunning_.load()) {
            return;
        }
        // A server without an estimate is left out of the results. For a repeated id the first
        // estimate is kept.
        if (const auto estimate = map->estimateOptimizedPing(params, id, FsListModel::EstimatePort)) {
            pings.try_emplace(id, static_cast<int>(*estimate));
        }
    }
    logDebug("Getting FSs pings took {} ms",
             std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                 .count());
    // Sent once for the whole pass, since the models may be touched only on the main thread. A
    // pass stopped midway posts nothing.
    postToMainThread(this, [this, pass, pings = std::move(pings)] { applyPings(pass, pings); });
}

void FsSelectionController::applyPings(std::uint64_t pass, const Pings& pings) {
    // The flag alone is not enough: if pass 3 has posted its results and a new list then starts
    // pass 4, the flag is true again, but 3 differs from 4 and the old results are dropped.
    if (!pingsLoopRunning_.load() || pass != pass_ || !serversModel_) {
        return;
    }
    QHash<int, int> byId;
    for (const auto& [id, ping] : pings) {
        byId.insert(static_cast<int>(id), ping);
    }
    serversModel_->updatePings(byId);
    // Sorting by ping is requested only here, once there are estimates to sort by.
    filterModel_->setSortRole(FsListModel::RawPing);
    filterModel_->sort(0, Qt::AscendingOrder);
    filterModel_->invalidate();
}

void FsSelectionController::loadMockedData() {
    reset();
    std::vector<FsListModel::Row> rows;
    const std::array<std::tuple<libmorvane::FinalServerID, const char*, MORVANE_CONTINENT, int>, 3> mocked{
        {{1, "Rome 1", libmorvane::continent::europe, 12},
         {2, "Milan 2", libmorvane::continent::europe, 20},
         {3, "SaoPaulo 3", libmorvane::continent::south_america, 57}}};
    for (const auto& [id, name, continent, ping] : mocked) {
        auto server = std::make_shared<FinalServer>();
        server->id = id;
        server->name = QString::fromUtf8(name);
        server->continent = continent;
        rows.push_back({std::move(server), ping});
    }
    setModel(new FsListModel(std::move(rows), this));
    // Set by hand, where setFinalServers() derives the positions from the servers. Positions 1 and
    // 2 stand for the bits 2 and 4, and have to agree with the continents in the table above.
    continentPresent_[1] = true;
    continentPresent_[2] = true;
    updateContinents();
}
