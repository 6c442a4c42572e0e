/*
 * Stands in for the connections page's C++ side in QML tests: a static initialiser installs setUp
 * as the engine hook, and setUp gives an engine its types and two context properties. A test fills
 * the table through connectionsModel and gets sample generators and route tables from
 * TestGenerators. Top-level rows are apps and their child rows are further connections, so an app
 * must be added before anything refers to its row.
 */
#include <QtQml/qqml.h>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardItemModel>
#include <chrono>

#include "controllers/rtt_chart_controller.h"
#include "latency/rtt_samples.h"
#include "models/connection_details.h"
#include "models/routes_details_model.h"

// The connections page's tests: the real details object and chart controller, and a
// small tree model in the shape of the connections model that a test fills row by row.
extern void (*morvaneQmlEngineHook)(QQmlEngine*);

namespace {

enum Role {
    IdRole = Qt::UserRole,
    GameNameRole,
    AppIdRole,
    AppIconRole,
    CountryCodeRole,
    ConnectionsRole,
    UsesMultiInternetRole,
};
constexpr int ColumnCount = 9;

class TreeConnections : public QStandardItemModel {
    Q_OBJECT
    Q_PROPERTY(bool connectionsModelEmpty READ empty NOTIFY connectionsModelEmptyChanged)
    Q_PROPERTY(int mockedLoads MEMBER mockedLoads_ NOTIFY mockedLoadsChanged)
public:
    TreeConnections() {
        setColumnCount(ColumnCount);
        // setItemRoleNames replaces the default names, so "display" has to be listed again for
        // delegates to keep reading it.
        setItemRoleNames({{Qt::DisplayRole, "display"},
                          {IdRole, "id"},
                          {GameNameRole, "gameName"},
                          {AppIdRole, "appId"},
                          {AppIconRole, "appIcon"},
                          {CountryCodeRole, "countryCode"},
                          {ConnectionsRole, "connections"},
                          {UsesMultiInternetRole, "usesMultiInternet"}});
    }
    bool empty() const { return rowCount() == 0; }

    // One connection's cells: name, server, game server, protocol, [sent, rate],
    // [received, rate], ping; with id, gameName, appId, appIcon, countryCode, usesMultiInternet.
    Q_INVOKABLE int addApp(const QVariantMap& connection) {
        // The row goes in before the signal, so a binding that reads empty() again sees the new
        // count. The returned index is the appRow the other methods take: the third app added
        // gives 2.
        appendRow(cells(connection));
        emit connectionsModelEmptyChanged();
        return rowCount() - 1;
    }
    // The row must exist already. Children hang from the column 0 item, and only that cell carries
    // the count: after two calls it reads 2 while the app's other cells still read 0.
    Q_INVOKABLE void addConnection(int appRow, const QVariantMap& connection) {
        QStandardItem* app = item(appRow, 0);
        app->appendRow(cells(connection));
        app->setData(app->rowCount(), ConnectionsRole);
    }
    // Reaches top-level rows only and changes just the display value, leaving the other roles as
    // cells() set them.
    Q_INVOKABLE void setCell(int appRow, int column, const QVariant& value) {
        item(appRow, column)->setData(value, Qt::DisplayRole);
    }
    // Row indexes handed out earlier are void afterwards; the next app is row 0 again.
    Q_INVOKABLE void clearAll() {
        removeRows(0, rowCount());
        emit connectionsModelEmptyChanged();
    }
    // Adds no rows; it only counts the calls, so a test can tell that the page asked for mocked
    // data.
    Q_INVOKABLE void loadMockedData() {
        ++mockedLoads_;
        emit mockedLoadsChanged();
    }

signals:
    void connectionsModelEmptyChanged();
    void mockedLoadsChanged();

private:
    // Repeats the connection's roles on each of the nine cells, so a delegate in any column can
    // read them. The display list must hold ColumnCount entries, as at() does no padding; the last
    // two columns have empty text. The cells have no owner until appendRow takes them.
    static QList<QStandardItem*> cells(const QVariantMap& c) {
        const QVariantList display{c.value("name"),     c.value("server"), c.value("gameServer"),
                                   c.value("protocol"), c.value("sent"),   c.value("received"),
                                   c.value("ping"),     QString(),         QString()};
        QList<QStandardItem*> row;
        for (int column = 0; column < ColumnCount; ++column) {
            auto* cell = new QStandardItem;
            cell->setData(display.at(column), Qt::DisplayRole);
            cell->setData(c.value("id"), IdRole);
            cell->setData(c.value("name"), GameNameRole);
            cell->setData(c.value("appId"), AppIdRole);
            cell->setData(c.value("appIcon"), AppIconRole);
            cell->setData(c.value("countryCode"), CountryCodeRole);
            cell->setData(0, ConnectionsRole);
            cell->setData(c.value("usesMultiInternet", false), UsesMultiInternetRole);
            row.append(cell);
        }
        return row;
    }
    int mockedLoads_ = 0;
};

// Sample generators for charts fed by a test, and route tables in the routes model's
// shape: each row a list of 13 display values and whether the route is established.
class Generators : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE RTT_SamplesGenerator* make() {
        return new RTT_SamplesGenerator(this, std::chrono::seconds(0), false);
    }
    Q_INVOKABLE QAbstractItemModel* routes(const QVariantList& rows) {
        // The parent keeps the model under C++ ownership; without one, the QML engine could
        // collect an object returned from an invokable.
        auto* model = new QStandardItemModel(0, 13, this);
        model->setItemRoleNames({{Qt::DisplayRole, "display"}, {Qt::UserRole, "established"}});
        for (const QVariant& row : rows) {
            const QVariantMap route = row.toMap();
            const QVariantList values = route.value("values").toList();
            QList<QStandardItem*> cells;
            for (int column = 0; column < 13; ++column) {
                auto* cell = new QStandardItem;
                // value() gives an invalid variant past the end, so a row with 3 values leaves
                // columns 3 to 12 blank, and values beyond 13 are ignored.
                cell->setData(values.value(column), Qt::DisplayRole);
                cell->setData(route.value("established"), Qt::UserRole);
                cells.append(cell);
            }
            model->appendRow(cells);
        }
        return model;
    }
};

void setUp(QQmlEngine* engine) {
    // Type registration holds for the whole process and is done once, while context properties
    // belong to one engine and are set on each call, giving each engine its own empty model.
    static bool registered = false;
    if (!registered) {
        registered = true;
        qmlRegisterTypesAndRevisions<ConnectionDetails>("ConnectionDetailsModel", 1);
        qmlRegisterTypesAndRevisions<RttChartController>("RttChartController", 1);
        qRegisterMetaType<RoutesDetailsModel*>();
        qRegisterMetaType<RTT_SamplesGenerator*>();
    }
    engine->rootContext()->setContextProperty(QStringLiteral("connectionsModel"), new TreeConnections);
    engine->rootContext()->setContextProperty(QStringLiteral("TestGenerators"), new Generators);
}

// The comma expression assigns the hook and yields true, so initialising this constant is what
// installs setUp, with no call from a test.
const bool hookInstalled = (morvaneQmlEngineHook = &setUp, true);

}  // namespace

#include "connections_setup.moc"
