#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class Connection;
class QTimer;

// The live relayed connections as a tree: one line per application, standing for
// its main (busiest) connection, with the application's other connections under it.
// Once a second it copies traffic into its rows and feeds each connection's latency
// into its application's session; every three seconds it decides whether to ask
// the satisfaction question. The application object forwards its connection signals.
class ConnectionsModel final : public QAbstractItemModel {
    Q_OBJECT
    Q_PROPERTY(bool connectionsModelEmpty READ connectionsModelEmpty NOTIFY connectionsModelEmptyChanged)
public:
    enum ModelRoles {
        Id = Qt::UserRole,
        GameName,
        AppId,
        AppIcon,
        CountryCode,
        Connections,
        UsesMultiInternet,
    };
    Q_ENUM(ModelRoles)

    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr int ColumnCount = 9;
    static constexpr std::chrono::seconds CsatMinimumSession{180};
    static constexpr std::chrono::hours CsatCooldown{48};

    // Takes in the host's live connections and becomes the process-wide model.
    explicit ConnectionsModel(QObject* parent = nullptr);
    ~ConnectionsModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool connectionsModelEmpty() const { return groups_.empty(); }
    Q_INVOKABLE void clear();
    Q_INVOKABLE void loadMockedData() {}
    // The connection that stands for the application, preferring one that is not a launcher's.
    std::shared_ptr<Connection> mainConnectionOfApp(int appId) const;
    // The process-wide model; null when none exists.
    static ConnectionsModel* instance();
    // The steady clock of the survey cooldown; tests give a controllable one.
    void setClock(Clock clock) { now_ = std::move(clock); }

public slots:
    void onConnectionCreated(std::shared_ptr<Connection> connection);
    void onConnectionClosed(std::shared_ptr<Connection> connection);
    // The one-second step: traffic, session statistics, the main connection.
    void updateTraffic();
    // The three-second step of the satisfaction survey.
    void checkCsat();

signals:
    void connectionsModelEmptyChanged();

private:
    struct AppGroup;
    // First member of both nodes: null for a group, the owning group for a connection.
    struct Node {
        AppGroup* group = nullptr;
    };
    struct ConnectionRow : Node {
        std::shared_ptr<Connection> connection;
        QString finalServerName;
        QString countryCode;
        QString text;
        quint64 bytesSent = 0;
        quint64 bytesReceived = 0;
        qint64 bytesSentPerSecond = 0;
        qint64 bytesReceivedPerSecond = 0;
    };
    struct AppGroup : Node {
        int appId = 0;
        std::vector<std::unique_ptr<ConnectionRow>> rows;
        int main = 0;
        std::shared_ptr<Connection> mainConnection() const;
    };
    struct Busiest {
        int position = -1;
        qint64 rate = 0;
    };

    int groupRow(const AppGroup* group) const;
    const ConnectionRow* rowOf(const QModelIndex& index) const;
    static QString connectionText(const Connection& connection);
    // Every row's connection text made again, in the interface's language of now.
    void retranslateTexts();
    static Busiest busiestConnection(const AppGroup& group, bool skipMain, bool skipLauncher);
    static bool updateRowTraffic(ConnectionRow& row, bool hasClient);
    bool reselectMainConnection(int groupIndex);
    bool isCsatCoolingDown(int appId, std::chrono::steady_clock::time_point now);
    void updateTrafficTimer();

    std::vector<std::unique_ptr<AppGroup>> groups_;
    QHash<int, std::chrono::steady_clock::time_point> nextSurvey_;
    QTimer* trafficTimer_ = nullptr;
    QTimer* surveyTimer_ = nullptr;
    Clock now_ = [] { return std::chrono::steady_clock::now(); };
};
