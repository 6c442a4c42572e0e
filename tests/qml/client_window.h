#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <utility>

#include "app/controllers_wiring.h"
#include "app/hosts/app_models_host.h"
#include "app/morvane_app.h"
#include "app/qml_engine_setup.h"
#include "controllers/app_controller.h"
#include "model/app.h"
#include "models/connections_model.h"

// The real client's window in a test: the engine set up and the root loaded as a start of the
// program does, over an application object that has started.
namespace client_window {

// Loads the root into `engine`; the main window, or null with the reason in `failure`.
inline QQuickWindow* open(MorvaneApp& app, QQmlApplicationEngine& engine, QString& failure) {
    prepareQmlEngine(engine);
    wireControllers(app, engine);
    engine.rootContext()->setContextProperty(QStringLiteral("connectionsModel"), createConnectionsModel(app));
    const auto created = QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &engine,
        [&](QObject* object, const QUrl& url) { failure = onRootObjectCreated(object, url, app); });
    engine.load(qmlRootUrl);
    QObject::disconnect(created);
    if (!failure.isEmpty() || engine.rootObjects().isEmpty()) {
        if (failure.isEmpty())
            failure = QStringLiteral("no root object");
        return nullptr;
    }
    auto* window = engine.rootObjects().first()->findChild<QQuickWindow*>(QStringLiteral("main"));
    if (!window)
        failure = QStringLiteral("no window named main");
    return window;
}

// The fonts installed, a fresh engine and the main window shown, as a start of the program makes
// them; null with the reason in `failure`.
inline QQuickWindow* show(MorvaneApp& app, std::unique_ptr<QQmlApplicationEngine>& engine, QString& failure) {
    installInterfaceFonts();
    engine.reset();  // the old window goes before the new one is made, as a restart of the program has it
    engine = std::make_unique<QQmlApplicationEngine>();
    QQuickWindow* window = open(app, *engine, failure);
    if (window && !QTest::qWaitForWindowExposed(window)) {
        failure = QStringLiteral("the window was never shown");
        return nullptr;
    }
    return window;
}

// The client as a start of the program makes it: the application's init, then the window
// loaded between that and the application's queued start, whose signal the window waits for,
// then shown; null with the reason in `failure`. The fonts are installed again, since they
// belong to the application object.
inline QQuickWindow* start(MorvaneApp& app, DiskStorage& storage,
                           std::unique_ptr<QQmlApplicationEngine>& engine, QString& failure) {
    installInterfaceFonts();
    QSignalSpy started(&app, &MorvaneApp::started);
    app.init(&storage);
    engine.reset();
    engine = std::make_unique<QQmlApplicationEngine>();
    QQuickWindow* window = open(app, *engine, failure);
    if (!window)
        return nullptr;
    if (!QTest::qWaitFor([&] { return started.count() == 1; }, 60000)) {
        failure = QStringLiteral("the application never started");
        return nullptr;
    }
    if (!QTest::qWaitForWindowExposed(window)) {
        failure = QStringLiteral("the window was never shown");
        return nullptr;
    }
    return window;
}

// The first item under `item`, itself included, that `wanted` takes; with `shownOnly`, a hidden
// item and all it holds do not count.
template <typename Wanted>
QQuickItem* findItem(QQuickItem* item, bool shownOnly, const Wanted& wanted) {
    if (!item || (shownOnly && !item->isVisible()))
        return nullptr;
    if (wanted(item))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* hit = findItem(child, shownOnly, wanted))
            return hit;
    }
    return nullptr;
}

// The first item under `item`, itself included, with that object name.
inline QQuickItem* findNamed(QQuickItem* item, const QString& name) {
    return findItem(item, false, [&](QQuickItem* each) { return each->objectName() == name; });
}

// The first shown item under `item` with that object name: hidden copies (a page on its way
// out) do not count.
inline QQuickItem* findShown(QQuickItem* item, const QString& name) {
    return findItem(item, true, [&](QQuickItem* each) { return each->objectName() == name; });
}

// The first shown object under `from` with that object name, through QObject children and
// visual children both, as the interface nests them: a popup's content hangs off the window's
// overlay, a view's cells off its content item. With `shownOnly` false hidden ones count too
// (an inactive loader, a view's pooled delegates).
inline QObject* findObject(QObject* from, const QString& name, bool shownOnly = true) {
    if (!from)
        return nullptr;
    if (auto* item = qobject_cast<QQuickItem*>(from); shownOnly && item && !item->isVisible())
        return nullptr;
    if (from->objectName() == name)
        return from;
    for (QObject* child : from->children()) {
        if (QObject* found = findObject(child, name, shownOnly))
            return found;
    }
    if (auto* item = qobject_cast<QQuickItem*>(from)) {
        for (QQuickItem* child : item->childItems()) {
            if (child->parent() == from)
                continue;  // walked above
            if (QObject* found = findObject(child, name, shownOnly))
                return found;
        }
    }
    return nullptr;
}

// A QML expression evaluated in the context of `scope`, as a binding there would; a warning on errors.
inline QVariant evaluate(QObject* scope, const QString& expression) {
    QQmlExpression script(qmlContext(scope), scope, expression);
    const QVariant value = script.evaluate();
    if (script.hasError())
        qWarning("%s: %s", qPrintable(expression), qPrintable(script.error().toString()));
    return value;
}

// The item's text as a user reads it: a space kept from breaking a line reads as a space.
inline QString readText(const QObject* item) {
    return item ? item->property("text").toString().replace(QChar(0x00A0), QLatin1Char(' ')) : QString();
}

// The first shown item under `item`, itself included, with a text that `matches` takes, as a
// user reads it.
template <typename Matches>
QQuickItem* findShownTextWhere(QQuickItem* item, const Matches& matches) {
    return findItem(item, true, [&](QQuickItem* each) {
        return each->property("text").isValid() && matches(readText(each));
    });
}

// The first shown item under `item` whose text is `text`, as a user reads it.
inline QQuickItem* findShownText(QQuickItem* item, const QString& text) {
    return findShownTextWhere(item, [&](const QString& shown) { return shown == text; });
}

// The first shown item under `item` whose text holds `text`: a form joins a failure's title and
// body into one text.
inline QQuickItem* findShownContaining(QQuickItem* item, const QString& text) {
    return findShownTextWhere(item, [&](const QString& shown) { return shown.contains(text); });
}

// Where the point `at()` of `item` (in the item's own coordinates) lies in the window, into
// `point`, once it lies inside the window and has come to rest, as a user sees it before a
// click: a page still sliding in is clicked where it stops, not where a busy machine's last
// frame left it.
template <typename At>
void waitAtRest(QQuickWindow* window, QQuickItem* item, const At& at, QPoint& point) {
    point = QPoint(-1, -1);
    int stillSamples = 0;
    QTRY_VERIFY([&] {
        const QPoint now = item->mapToScene(at()).toPoint();
        stillSamples = now == point ? stillSamples + 1 : 0;
        point = now;
        return stillSamples >= 3 && QRect(QPoint(0, 0), window->size()).contains(point);
    }());
}

// A left click in the middle of `item` once it shows, takes input, lies inside the window and
// has come to rest, as a user clicks.
inline void click(QQuickWindow* window, QQuickItem* item) {
    QVERIFY(item);
    QTRY_VERIFY(item->isVisible() && item->isEnabled());
    const auto middle = [&] { return QPointF(item->width() / 2, item->height() / 2); };
    QPoint centre;
    waitAtRest(window, item, middle, centre);
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
}

// The pointer moved over the middle of `object`, as a user rests it there.
inline void hover(QQuickWindow* window, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    QVERIFY(item);
    QTest::mouseMove(window, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Where the rich text `text` draws its link to `target` (to any link when `target` is empty),
// in the text's own coordinates; (-1, -1) where it draws none.
inline QPointF linkPoint(QQuickItem* text, const QString& target = {}) {
    for (qreal y = 1; text && y < text->height(); y += 2) {
        for (qreal x = 1; x < text->width(); x += 2) {
            QString link;
            QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                      Q_ARG(qreal, y));
            if (!link.isEmpty() && (target.isEmpty() || link == target))
                return {x, y};
        }
    }
    return {-1, -1};
}

// A left click on that link once it shows, lies inside the window and has come to rest, as a
// user clicks it.
inline void clickLink(QQuickWindow* window, QQuickItem* text, const QString& target = {}) {
    QVERIFY(text);
    QTRY_VERIFY(text->isVisible());
    const QPointF at = linkPoint(text, target);
    QVERIFY2(at.x() >= 0, qPrintable(text->property("text").toString()));
    const auto link = [&] { return at; };
    QPoint point;
    waitAtRest(window, text, link, point);
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
}

// Typed key by key into whatever has the focus, as a keyboard does.
inline void typeText(QQuickWindow* window, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Replaces the text of the focused field `item` as a user does: select all, delete, type.
inline void replaceText(QQuickWindow* window, QQuickItem* item, const QString& text) {
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    typeText(window, text);
    QTRY_COMPARE(item->property("text").toString(), text);
}

// The window's page loader, the name of the page it shows and that page; empty while none is loaded.
inline QQuickItem* pagesLoader(QQuickWindow* window) {
    return findNamed(window->contentItem(), QStringLiteral("pagesLoader"));
}
inline QString currentPage(QQuickWindow* window) {
    QQuickItem* loader = pagesLoader(window);
    return loader ? loader->property("currentPage").toString() : QString();
}
inline QQuickItem* page(QQuickWindow* window) {
    QQuickItem* loader = pagesLoader(window);
    return loader ? qvariant_cast<QQuickItem*>(loader->property("item")) : nullptr;
}

// Opens a page as the sidebar does (with the page's `data`, where it takes some) and waits
// until the loader shows it.
inline void navigate(QQuickWindow* window, const QString& source, const QString& name,
                     const QVariant& data = {}) {
    QVERIFY(QMetaObject::invokeMethod(pagesLoader(window), "navigate", Q_ARG(QVariant, source),
                                      Q_ARG(QVariant, name), Q_ARG(QVariant, data), Q_ARG(QVariant, false)));
    QTRY_COMPARE(currentPage(window), name);
}

// Opens a page by its sidebar entry as a user does and waits until the loader shows it.
inline void openFromSidebar(QQuickWindow* window, const QString& entryName, const QString& pageName) {
    QQuickItem* entry = nullptr;
    QTRY_VERIFY2((entry = findShown(window->contentItem(), entryName)) != nullptr, qPrintable(entryName));
    // Right after the start the window may still settle (its size, a notice over it) and take
    // the first click elsewhere; a user who sees nothing happen clicks again.
    for (int attempt = 0; attempt < 3 && currentPage(window) != pageName; ++attempt) {
        click(window, entry);
        static_cast<void>(QTest::qWaitFor([&] { return currentPage(window) == pageName; }, 3000));
    }
    QTRY_COMPARE(currentPage(window), pageName);
    // A page's tour opens over the window on the first visit; a user puts it off.
    QTest::qWait(300);
    if (QQuickItem* later = findShown(window->contentItem(), QStringLiteral("laterLink")))
        click(window, later);
}

// Brings `item` to the middle of `flickable`'s view, as a user scrolls to it.
inline void scrollTo(QQuickItem* flickable, QQuickItem* item) {
    QVERIFY(flickable && item);
    const qreal top = item->mapToItem(flickable, QPointF()).y();
    const qreal most = std::max(0.0, flickable->property("contentHeight").toReal() - flickable->height());
    flickable->setProperty(
        "contentY",
        std::clamp(flickable->property("contentY").toReal() + top - flickable->height() / 2, 0.0, most));
    QTest::qWait(100);
}

// Brings an item of the shown page into the page's view, as a user scrolls to it.
inline void scrollTo(QQuickWindow* window, QQuickItem* item) {
    scrollTo(findNamed(page(window), QStringLiteral("pageFlickable")), item);
}

// On the route selection's manual list: unfolds the region and picks the server, then waits for
// the game page. A server without its ping measured offers to measure it in the ping's place: a
// click there asks for the ping and keeps the list, and the server is picked by a click once its
// ping shows.
inline void pickManualServer(QQuickWindow* window, const QString& region, const QString& server) {
    QQuickItem* list = nullptr;
    QTRY_VERIFY((list = findShown(page(window), QStringLiteral("serversDropdownManual"))) &&
                list->width() > 0);
    QQuickItem* regionRow = nullptr;
    QTRY_VERIFY((regionRow = findShownText(list, region)) != nullptr);
    click(window, regionRow);
    QTRY_VERIFY(findShownText(list, server));
    const auto onGamePage = [window] { return currentPage(window) == QStringLiteral("GamePage"); };
    // The server's name on the list and whether its row offers the measurement; none once the
    // list has gone with its page.
    const auto serverName = [&]() -> QQuickItem* {
        QQuickItem* shown =
            onGamePage() ? nullptr : findShown(page(window), QStringLiteral("serversDropdownManual"));
        return shown ? findShownText(shown, server) : nullptr;
    };
    const auto offersMeasurement = [&](QQuickItem* name) {
        QQuickItem* ping = findNamed(name->parentItem(), QStringLiteral("pingLabel"));
        return ping && ping->property("updateLink").toBool();
    };
    const bool measureFirst = offersMeasurement(findShownText(list, server));
    click(window, findShownText(list, server));  // where the row rests, however the list moved
    if (measureFirst) {
        // A ping that came during the click made it a pick already.
        QQuickItem* name = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(onGamePage() || ((name = serverName()) && !offersMeasurement(name)), 30000);
        if (!onGamePage())
            click(window, name);
    }
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(window), QStringLiteral("GamePage"), 30000);
}

// After a sign-in: the home page shown with the proxy running. The tour's welcome may open over
// the home page; a returning user explores alone.
inline void waitForHome(QQuickWindow* window, AppController& controller) {
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(window), QStringLiteral("HomePage"), 90000);
    if (QQuickItem* tour = findNamed(window->contentItem(), QStringLiteral("guidedTourModalLoader")))
        tour->setProperty("active", false);
    QTRY_VERIFY_WITH_TIMEOUT(controller.proxyRunning(), 30000);
}

// Opens the game's page as the navigation bar's search does and waits until the loader shows it.
inline void openGame(QQuickWindow* window, const App& game) {
    const QVariantMap data{{"appId", game.id()},
                           {"gameName", game.name()},
                           {"gameIcon", QStringLiteral("image://appicon/%1").arg(game.id())},
                           {"category", QStringLiteral("Game")}};
    navigate(window, QStringLiteral("../content/views/GamePage/GamePage.qml"), QStringLiteral("GamePage"),
             data);
}

// Pictures of the window as it stands, for a person to look at: numbered in the order taken,
// into artefacts/<prefix>-[<window width>-]<number>-<step>.png below the working directory. The
// width tells apart the runs of one test at two scales.
class Pictures {
public:
    // How long what moves has to come to rest before a picture, unless a test says otherwise.
    static constexpr int DefaultSettleMs = 300;
    enum class Width { Left, Named };
    explicit Pictures(QString prefix, Width width = Width::Left)
        : prefix_(std::move(prefix)), width_(width) {}

    // After `settleMs` for what moves to come to rest.
    void take(QQuickWindow* window, const QString& step, int settleMs = DefaultSettleMs) {
        QTest::qWait(settleMs);
        keep(window->grabWindow(), step);
    }
    // A picture grabbed earlier (of a moment too brief to wait for), numbered as the next one taken.
    void keep(const QImage& picture, const QString& step) {
        QString name = QStringLiteral("artefacts/") + prefix_ + QLatin1Char('-');
        if (width_ == Width::Named)
            name += QString::number(qRound(picture.width() / picture.devicePixelRatio())) + QLatin1Char('-');
        name += QStringLiteral("%1-%2.png").arg(++taken_, 2, 10, QLatin1Char('0')).arg(step);
        QDir().mkpath(QFileInfo(name).path());
        picture.save(name);
    }

private:
    QString prefix_;
    Width width_;
    int taken_ = 0;
};

// The engine's instance of one of the module's C++ singletons.
template <typename T>
T* singleton(QQmlEngine& engine, const char* name) {
    return engine.singletonInstance<T*>(qmlTypeId("morvane", 1, 0, name));
}

}  // namespace client_window
