// The first-time tour's whole road in the real client's window, signed in to the local service in
// this process: the home page's "Take the tour" banner, the start dialog, the library, Counter-
// Strike 2's page, the route selection (a network-map run on the way hides the tour, which then
// resumes), Manual → Europe → "Frankfurt #1", the advanced options, "Apply routes" and the
// connections page's completion. Every step drawn at the compact and the full scale in the same
// window, into artefacts/tour-window-*.png.
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

#include "controllers/app_controller.h"
#include "controllers/network_map_controller.h"
#include "tests/app/session_e2e_support.h"
#include "tests/qml/window_test_case.h"
#include "tests/support/stored_setting.h"
#include "tests/support/temp_dirs.h"

namespace {

using client_window::findNamed;
using client_window::findShown;
using client_window::findShownText;

}  // namespace

class TourWindowTest : public WindowTestCase {
    Q_OBJECT
    testing_support::WindowTestDirs dirs_;

public:
    TourWindowTest() : WindowTestCase({.prefix = "tour-window"}) {}

private:
    QObject* tour() const {
        return client_window::pagesLoader(window())->property("ftueInstance").value<QObject*>();
    }
    int step() const { return tour() ? tour()->property("currentIndex").toInt() : -1; }
    // The step's dialog shows its title, and no network-map run hides it: while one runs, the
    // tour takes no page events, so a user waits for the dialog before going on.
    void waitForStep(int index, const QString& title) {
        QTRY_VERIFY_WITH_TIMEOUT(step() == index, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(findShownText(root(), title), 15000);
        untilTourShown();
    }
    void untilTourShown() {
        QTRY_VERIFY_WITH_TIMEOUT(!tour()->property("isPausedByNetworkMap").toBool(), 60000);
    }
    // The frame stands around the element the step points at, where the page lays it out now.
    // The tour finds a new step's element a little after the step begins and frames it a pass
    // later; an element moved only by its ancestors (a new scale lays the page out again) is
    // framed anew at the tour's next look, four times a second. Until then the frame, and the
    // dialog placed by it, stand where the last element was.
    bool frameOnElement() const {
        QQuickItem* loader = client_window::pagesLoader(window());
        auto* element = tour()->property("currentObject").value<QQuickItem*>();
        auto* frame = qobject_cast<QQuickItem*>(
            client_window::findObject(tour(), QStringLiteral("markRectangle"), false));
        auto* content = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
        auto* settings = loader ? loader->property("settings").value<QObject*>() : nullptr;
        if (!element || !element->parentItem() || !frame || !content || !settings)
            return false;
        // As the tour frames it: the page's spacing around the element, kept inside the page.
        const qreal spacing = settings->property("spacing").toReal();
        const QPointF at = content->mapFromItem(element->parentItem(), element->position());
        const QRectF framed(std::max(0.0, at.x() - spacing / 2), std::max(0.0, at.y() - spacing / 2),
                            element->width() + spacing, element->height() + spacing);
        return qAbs(frame->x() - framed.x()) < 0.5 && qAbs(frame->y() - framed.y()) < 0.5 &&
               qAbs(frame->width() - framed.width()) < 0.5 && qAbs(frame->height() - framed.height()) < 0.5;
    }
    // The step's dialog glides to where its side of the frame puts it (after a change of scale
    // from where it stood at the other), passing over the page as it goes: a click meant for
    // the page waits until it stands there, by a frame around the element as it stands now, or
    // it lands on the dialog (its close icon asks to leave the tour). Nothing to wait for
    // without a tour or before the dialog opens.
    bool stepDialogSettled() const {
        QObject* dialog =
            tour() ? client_window::findObject(tour(), QStringLiteral("ftueStepDialog"), false) : nullptr;
        if (!dialog || !dialog->property("opened").toBool())
            return true;
        if (!frameOnElement())
            return false;
        auto* area = dialog->property("parent").value<QQuickItem*>();
        if (!area)
            return false;
        const QPointF ruled = dialog->property("ruled").toPointF();
        const qreal x =
            std::max(0.0, std::min(ruled.x(), area->width() - dialog->property("width").toReal()));
        const qreal y =
            std::max(0.0, std::min(ruled.y(), area->height() - dialog->property("height").toReal()));
        return qAbs(dialog->property("x").toReal() - x) < 0.5 &&
               qAbs(dialog->property("y").toReal() - y) < 0.5;
    }
    // A click on the page's element the step points at, once the step's dialog stands clear of it.
    void clickPastTour(QQuickItem* item) {
        QVERIFY(item);
        QTRY_VERIFY_WITH_TIMEOUT(stepDialogSettled(), 15000);
        QObject* dialog = client_window::findObject(tour(), QStringLiteral("ftueStepDialog"), false);
        auto* frame = dialog ? dialog->property("background").value<QQuickItem*>() : nullptr;
        if (frame && frame->isVisible()) {
            const QRectF covered(frame->mapToScene(QPointF(0, 0)), frame->size());
            QVERIFY2(!covered.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))),
                     "the tour's dialog stands over the element it points at");
        }
        click(item);
    }
    // The window as it stands at both scales: the compact one the screen gives, then the full.
    void shootBoth(const char* name) {
        auto* app = client_.singleton<AppController>("AppController");
        pictures_.take(window(), QString::fromLatin1(name), 500);
        app->setApplicationWindowSize(0);
        QTRY_COMPARE(window()->width(), 1440);
        pictures_.take(window(), QString::fromLatin1(name), 600);
        app->setApplicationWindowSize(1);
        QTRY_COMPARE(window()->width(), 1080);
        QTRY_VERIFY_WITH_TIMEOUT(stepDialogSettled(), 15000);
    }
    bool analyticsHolds(const char* event) const {
        for (const auto& body : client_.local().service().recorder().sink_bodies("analytics")) {
            if (body.find(event) != std::string::npos)
                return true;
        }
        return false;
    }

private slots:
    void initTestCase() {
        client_.start(lines_, testing_support::localServiceOptions());
        QVERIFY(window());
        client_.singleton<AppController>("AppController")->setApplicationWindowSize(1);
        QTRY_COMPARE(window()->width(), 1080);
    }

    void wholeRoad() {
        // The service's banner for a user who has not had the tour.
        QQuickItem* swipe = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((swipe = findNamed(page(), QStringLiteral("bannerSwipeView"))) &&
                                     swipe->property("count").toInt() > 1,
                                 30000);
        // The carousel advances every five seconds unless a pointer rests on it: held still, as a
        // user reading a banner holds it, so a busy machine's slow click lands on this banner.
        QQuickItem* carousel = findNamed(page(), QStringLiteral("bannerCarousel"));
        QVERIFY(carousel);
        auto* autoSwipe = carousel->property("autoSwipeTimer").value<QObject*>();
        QVERIFY(autoSwipe && QMetaObject::invokeMethod(autoSwipe, "stop"));
        QQuickItem* label = nullptr;
        for (int i = 0; i < swipe->property("count").toInt() && !label; ++i) {
            swipe->setProperty("currentIndex", i);
            // The footer's action follows the current banner at once.
            label = findShownText(page(), QStringLiteral("Take the tour"));
        }
        QVERIFY(label);
        QVERIFY(!autoSwipe->property("running").toBool());
        shootBoth("banner");
        click(shown(QStringLiteral("bannerButton")));
        QQuickItem* start = nullptr;
        QTRY_VERIFY((start = shown(QStringLiteral("tourStartButton"))) != nullptr);
        // The offer's content stays inside its frame at the reduced size too.
        QObject* offer = client_window::findObject(root(), QStringLiteral("ftueStartDialog"), false);
        QVERIFY(offer);
        auto* frame = offer->property("background").value<QQuickItem*>();
        QVERIFY(frame);
        QTRY_VERIFY(start->mapToItem(frame, QPointF(start->width(), 0)).x() <= frame->width());
        shootBoth("start-dialog");
        click(start);

        waitForStep(0, QStringLiteral("Choose the game or app to optimize"));
        QCOMPARE(currentPage(), QStringLiteral("GamesLibrary"));
        shootBoth("library");
        clickPastTour(shown(QStringLiteral("textFieldSearchLibrary")));
        client_window::typeText(window(), QStringLiteral("Counter-Strike 2"));
        // The first tile is the game's once the search has filtered the list.
        QQuickItem* tile = nullptr;
        QTRY_VERIFY((tile = shown(QStringLiteral("tileMouseArea"))) != nullptr &&
                    findShownText(tile->parentItem(), QStringLiteral("Counter-Strike 2")));
        clickPastTour(tile);

        waitForStep(1, QStringLiteral("Select a region or server for Counter-Strike 2"));
        QCOMPARE(currentPage(), QStringLiteral("GamePage"));
        shootBoth("game-page");
        clickPastTour(findShown(page(), QStringLiteral("step2")));

        waitForStep(2, QStringLiteral("Route type selection"));
        QCOMPARE(currentPage(), QStringLiteral("RegionSelection"));
        shootBoth("route-types");
        // A network-map run hides the tour until it ends; the tour takes up where it was.
        auto* map = qobject_cast<NetworkMapController*>(
            client_window::evaluate(window(), QStringLiteral("NetworkMapController")).value<QObject*>());
        QVERIFY(map);
        emit map->networkMapStarted();
        QObject* dialog = client_window::findObject(tour(), QStringLiteral("ftueStepDialog"), false);
        QVERIFY(dialog);
        QTRY_COMPARE(dialog->property("opacity").toReal(), 0.0);
        QVERIFY(!dialog->property("enabled").toBool());
        emit map->networkMapCompleted(true);
        QTRY_COMPARE(dialog->property("opacity").toReal(), 1.0);
        QVERIFY(dialog->property("enabled").toBool());
        QCOMPARE(step(), 2);
        clickPastTour(findShown(page(), QStringLiteral("card_manual")));

        waitForStep(3, QStringLiteral("Choose how to connect"));
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = findShown(page(), QStringLiteral("serversDropdownManual"))) && list->width() > 0);
        shootBoth("manual");
        client_window::pickManualServer(window(), QStringLiteral("Europe"), QStringLiteral("Frankfurt #1"));

        waitForStep(4, QStringLiteral("Advanced options"));
        shootBoth("advanced-options");
        untilTourShown();
        click(shown(QStringLiteral("ftueNextLabel")));

        waitForStep(5, QStringLiteral("Ready to optimize"));
        shootBoth("ready");
        untilTourShown();
        clickPastTour(findShown(page(), QStringLiteral("applyRoutesButton")));

        // The routes are applied first: on a loaded two-core machine that may take a while.
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), QStringLiteral("ConnectionPage"), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(
            findShownText(root(), QStringLiteral("You configured your first application!")), 15000);
        shootBoth("completed");
        const App* game = findApp(*client_.app().appsRegistry(), QStringLiteral("Counter-Strike 2"));
        QVERIFY(game);
        QTRY_VERIFY_WITH_TIMEOUT(game->is_enabled(), 30000);
        const QJsonObject record =
            QJsonDocument::fromJson(testing_support::storedSetting(*client_.app().storage(),
                                                                   QStringLiteral("state__text"),
                                                                   QStringLiteral("on_boarding"))
                                        .toString()
                                        .toUtf8())
                .object();
        QVERIFY2(record.value(QStringLiteral("onboardingCompleted")).toBool(),
                 QJsonDocument(record).toJson().constData());
        QVERIFY(record.value(QStringLiteral("guidedTourFinalized")).toBool());
        QVERIFY(!record.value(QStringLiteral("onboardingInProgress")).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(analyticsHolds("onboarding_completed"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(analyticsHolds("guided_tour_finalized"), 30000);
    }
};

QTEST_APPLESS_MAIN(TourWindowTest)
#include "tour_window_test.moc"
