#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <functional>
#include <vector>

class App;

// The supported applications that installed-game discovery found here. Rows are
// guarded pointers: every read goes to the application, and a row whose
// application is gone reads as nothing (with a warning) until the next setApps.
class DiscoveredAppsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum class ModelRoles {
        Id = Qt::UserRole + 1,
        Name,
        Icon,
        Provider,
        Uri,
        Ping,
    };
    Q_ENUM(ModelRoles)

    explicit DiscoveredAppsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setApps(std::vector<QPointer<App>>&& apps);
    // Visits the rows whose application still exists; the callable must not change the model.
    void forEachApp(const std::function<void(QPointer<App>)>& visit) const;

private:
    std::vector<QPointer<App>> apps_;
};
