#pragma once

#include <QAbstractListModel>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class NetworkInterface;
class NetworkInterfacesModel;

// The game page's choice of internet connection: "All", then each adapter that
// takes part in multi-internet and is online. Rows hold weak references only.
class GamePageNetworkInterfacesModel final : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int ConnectionNameRole = Qt::UserRole + 1;
    struct AllInterfaces {};
    using Entry = std::variant<AllInterfaces, std::weak_ptr<NetworkInterface>>;

    // Follows the adapters the source announces from now on.
    explicit GamePageNetworkInterfacesModel(NetworkInterfacesModel* source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The row's entry; none outside the rows.
    std::optional<Entry> item(int row) const;

public slots:
    void onInterfaceFound(std::shared_ptr<NetworkInterface> iface);
    void onInterfaceMultiInternetStatusChanged(std::shared_ptr<NetworkInterface> iface);

private:
    void removeGoneInterfaces();

    std::vector<Entry> rows_;
};
