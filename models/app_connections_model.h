#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QPointer>

class ConnectionsModel;

// The other connections of one application (the children of its line in the
// connections model) as a flat table; every value is read from the source.
// Not final: the QML engine derives from the types it creates.
class AppConnectionsModel : public QAbstractTableModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* connectionsModel READ connectionsModel WRITE setConnectionsModel NOTIFY
                   connectionsModelChanged)
    Q_PROPERTY(int appId READ appId WRITE setAppId RESET resetAppId NOTIFY appIdChanged)
public:
    explicit AppConnectionsModel(QObject* parent = nullptr);

    QObject* connectionsModel() const;
    // The source is taken once; a later one is refused with an error line.
    void setConnectionsModel(QObject* model);
    int appId() const { return appId_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

public slots:
    void setAppId(int val);
    void resetAppId();

signals:
    void connectionsModelChanged(QObject* model);
    void appIdChanged(int value);

private:
    void reload();
    QModelIndex findAppIndex(int first, int last) const;
    // Announced while the source announces, so a view never reads rows that moved underneath.
    void onSourceRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onSourceRowsInserted();
    void onSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onSourceRowsRemoved();
    void onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles);

    QPointer<ConnectionsModel> source_;
    bool connected_ = false;
    int appId_ = -1;
    int rowCount_ = 0;
    // Persistent, so a line removed above the application's does not lose it.
    QPersistentModelIndex appIndex_;
    int pendingInserted_ = 0;
    int pendingRemoved_ = 0;
};
