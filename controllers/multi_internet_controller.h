#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;
class QJSEngine;
class QQmlEngine;

// Multi-internet as the game page sees it: whether traffic may use several internet
// connections, how many do, and the page's list of connections to draw routes over.
class MultiInternetController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enableMultiInternet READ enableMultiInternet NOTIFY enableMultiInternetChanged)
    Q_PROPERTY(int numActiveInterfaces READ numActiveInterfaces NOTIFY numActiveInterfacesChanged)
    Q_PROPERTY(QAbstractItemModel* gamePageNetworkInterfacesModel READ gamePageNetworkInterfacesModel NOTIFY
                   gamePageNetworkInterfacesModelChanged)
public:
    explicit MultiInternetController(QObject* parent);
    ~MultiInternetController() override;
    // QML's one instance: the process-wide controller, made on first use.
    static MultiInternetController* create(QQmlEngine*, QJSEngine*);

    bool enableMultiInternet() const { return enableMultiInternet_; }
    int numActiveInterfaces() const { return numActiveInterfaces_; }
    QAbstractItemModel* gamePageNetworkInterfacesModel() const { return model_; }

    // Reads the values again from the controllers' host (after a sign-in, or a change of adapters).
    Q_INVOKABLE void refresh();

signals:
    void enableMultiInternetChanged(bool value);
    void numActiveInterfacesChanged(int value);
    void gamePageNetworkInterfacesModelChanged();
    // An interface in use dropped out; forwarded from the interfaces' discovery once it exists.
    void interfaceDisconnected(QString disconnectedInterface);

private:
    void followModel(QAbstractItemModel* model);

    bool enableMultiInternet_ = false;
    int numActiveInterfaces_ = 0;
    QPointer<QAbstractItemModel> model_;
};
