#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

#include "latency/rtt_samples.h"

struct Socket;
class RTT_SamplesAggregator;

// The routes (relay sockets) of one connection, newest first, with the latency
// chart over the open routes of the chosen network interface.
class RoutesDetailsModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(QStringList networkInterfaces READ networkInterfaces NOTIFY networkInterfacesChanged)
    Q_PROPERTY(int networkInterfaceListIndex READ networkInterfaceListIndex WRITE setNetworkInterfaceListIndex
                   NOTIFY networkInterfaceListIndexChanged)
    Q_PROPERTY(RTT_SamplesGenerator* pingSeries READ pingSeries NOTIFY pingSeriesChanged)
    Q_PROPERTY(RTT_SamplesGenerator* smaPingSeries READ smaPingSeries NOTIFY smaPingSeriesChanged)
    Q_PROPERTY(QList<int> chartRoutesIndexes READ chartRoutesIndexes NOTIFY chartRoutesIndexesChanged)
public:
    enum ModelRoles { Established = Qt::UserRole };
    Q_ENUM(ModelRoles)
    static constexpr int ColumnCount = 13;
    static constexpr int AverageWindow = 20;

    explicit RoutesDetailsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList networkInterfaces() const;
    int networkInterfaceListIndex() const { return networkInterfaceListIndex_; }
    void setNetworkInterfaceListIndex(int index);
    RTT_SamplesGenerator* pingSeries() const;
    RTT_SamplesGenerator* smaPingSeries() const;
    const QList<int>& chartRoutesIndexes() const { return chartRoutesIndexes_; }
    Q_INVOKABLE QString getRouteName(int pos) const;
    Q_INVOKABLE RTT_SamplesGenerator* getRouteSeries(int pos) const;

    // The new socket becomes row 0.
    void addSocket(std::shared_ptr<Socket> socket);
    // Refreshes the row of a socket that closed.
    void updateSocket(const std::shared_ptr<Socket>& socket);
    // The one-second refresh of every open row.
    void refreshAll();
    void rebuildChartSeries();
    void reset();
    void closeAll();

signals:
    void networkInterfacesChanged(QStringList items);
    void networkInterfaceListIndexChanged(int index);
    void pingSeriesChanged(RTT_SamplesGenerator* series);
    void smaPingSeriesChanged(RTT_SamplesGenerator* series);
    void chartRoutesIndexesChanged(const QList<int>& indexes);

private:
    struct RouteRow {
        QString serverName;
        QString protocol;
        QString networkInterface;
        QString duration;
        quint64 bytesSent = 0;
        quint64 bytesReceived = 0;
        int jitter = 0;
        int averagePing = 0;
        int lowerPing = 0;
        int higherPing = 0;
        int lastPing = 0;
    };
    struct InterfaceEntry {
        int index = 0;
        QString name;
    };

    static QString protocolText(const Socket& socket);
    static void refreshRow(const Socket& socket, RouteRow& row);
    bool matchesInterfaceFilter(const Socket& socket) const;
    void updateChartRoutesIndexes();

    std::vector<std::shared_ptr<Socket>> sockets_;
    std::vector<RouteRow> rows_;
    bool closed_ = false;
    int interfaceFilter_ = 0;
    int networkInterfaceListIndex_ = 0;
    RTT_SamplesAggregator* aggregator_ = nullptr;
    QList<int> chartRoutesIndexes_;
    std::vector<InterfaceEntry> interfaces_;
};
