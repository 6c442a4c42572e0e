#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QVector>

class App;
class AppsRegistry;

// Every supported application of the signed-in account, one JSON row each, for
// the sorted and filtered views (AppsFilterModel). Rows hold values, not
// pointers: an application is looked up by id whenever it is needed.
class AppsModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool hasEnabledApps READ hasEnabledApps NOTIFY hasEnabledAppsChanged)
public:
    enum ModelRoles {
        Id = Qt::UserRole + 1,
        Name,
        Category,
        Tags,
        Icon,
        CreatedAt,
        Installed,
        Enabled,
        GamePing,
    };
    Q_ENUM(ModelRoles)

    explicit AppsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Turns an application on or off; its row follows through onAppEnabledChanged.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override { return roleNames_; }

    bool hasEnabledApps() const { return hasEnabledApps_; }
    // Rebuilds every row from the registry inside one reset.
    void reload(AppsRegistry* registry);
    void onAppEnabledChanged(App* app);
    // Re-reads every row's installed state after discovery; one dataChanged for all changes.
    void refreshInstalled();

    Q_INVOKABLE void loadMockedData() {}

signals:
    void hasEnabledAppsChanged(bool value);

private:
    void addApp(App* app);
    void setHasEnabledApps(bool value);

    QVector<QJsonObject> rows_;
    QHash<int, QByteArray> roleNames_;
    QHash<int, int> rowById_;
    QList<int> enabledIds_;
    bool hasEnabledApps_ = false;
};
