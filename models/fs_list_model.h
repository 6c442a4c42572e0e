#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <memory>
#include <vector>

class App;
struct FinalServer;

// The final servers the game page offers for one application, each with a ping:
// 0 none yet (the row offers a measure button), above 0 measured or estimated,
// below 0 none and no button.
class FsListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum ModelRoles {
        Id = Qt::UserRole,
        Ping,
        CountryCode,
        RawPing,
        RawContinent,
        IsUpdatePingButton,
    };
    Q_ENUM(ModelRoles)

    struct Row {
        std::shared_ptr<const FinalServer> server;
        int ping = 0;
    };
    // The destination port the estimates assume.
    static constexpr std::uint16_t EstimatePort = 50000;

    explicit FsListModel(std::vector<Row> rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Copies measured pings (by final-server id) into the rows.
    void updatePings(const QHash<int, int>& pings);
    // Fills the rows without a ping with route estimates from the network map.
    void estimatePings(App* app);

private:
    std::vector<Row> rows_;
};
