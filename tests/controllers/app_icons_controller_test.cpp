#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <memory>

#include "controllers/app_icons_controller.h"
#include "tests/controllers/application_controllers_test_host.h"

namespace {

const QString DefaultIcon = QStringLiteral("qrc:/default_game.svg");

// Image items as QML makes them: part of an engine, with a source that starts at the default icon.
struct Items {
    std::unique_ptr<QObject> make() {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject { property string source: \"qrc:/default_game.svg\" }",
                          QUrl());
        return std::unique_ptr<QObject>(component.create());
    }
    QQmlEngine engine;
};

QString sourceOf(const std::unique_ptr<QObject>& item) {
    return item->property("source").toString();
}

}  // namespace

class AppIconsControllerTest : public QObject {
    Q_OBJECT
private slots:
    void cachedIconIsShownAtOnce() {
        controllers_testing::TestApplicationControllersHost host;
        host.cachedIcons = {12};
        Items items;
        auto item = items.make();
        AppIconsController controller;
        controller.load(QStringLiteral("image://appicon/12"), item.get());
        QCOMPARE(sourceOf(item), QStringLiteral("image://appicon/12"));
        QCOMPARE(controller.pendingItemCount(), 0);
        QVERIFY(host.iconRequests.empty());
    }

    void otherSourcesPassUnchanged_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("resource") << "qrc:/images/logo.svg";
        QTest::newRow("letters for the id") << "image://appicon/abc";
        QTest::newRow("other letter case") << "IMAGE://appicon/12";
    }
    void otherSourcesPassUnchanged() {
        QFETCH(QString, source);
        controllers_testing::TestApplicationControllersHost host;
        Items items;
        auto item = items.make();
        AppIconsController controller;
        controller.load(source, item.get());
        QCOMPARE(sourceOf(item), source);
        QVERIFY(host.iconRequests.empty());
    }

    void oneRequestServesEveryWaitingItem_data() {
        QTest::addColumn<bool>("success");
        QTest::newRow("downloaded") << true;
        QTest::newRow("failed") << false;
    }
    void oneRequestServesEveryWaitingItem() {
        QFETCH(bool, success);
        controllers_testing::TestApplicationControllersHost host;
        Items items;
        auto first = items.make();
        auto second = items.make();
        auto third = items.make();
        AppIconsController controller;
        const QString source = QStringLiteral("image://appicon/7");
        for (auto* item : {first.get(), second.get(), third.get(), first.get()}) {
            controller.load(source, item);
        }
        QCOMPARE(host.iconRequests.size(), std::size_t{1});
        QCOMPARE(controller.pendingItemCount(), 3);
        host.finishIcon(7, success);
        const QString shown = success ? source : DefaultIcon;
        QCOMPARE(sourceOf(first), shown);
        QCOMPARE(sourceOf(second), shown);
        QCOMPARE(sourceOf(third), shown);
        QCOMPARE(controller.pendingItemCount(), 0);
        QCOMPARE(controller.waitingAppCount(), 0);
    }

    void switchingItemsGetOnlyTheirLatestSource() {
        controllers_testing::TestApplicationControllersHost host;
        Items items;
        auto item = items.make();
        auto other = items.make();
        AppIconsController controller;
        controller.load(QStringLiteral("image://appicon/1"), item.get());
        controller.load(QStringLiteral("image://appicon/2"), item.get());
        // The first result to arrive writes the newer source.
        host.finishIcon(1, true);
        QCOMPARE(sourceOf(item), QStringLiteral("image://appicon/2"));
        host.finishIcon(2, true);
        QCOMPARE(controller.pendingItemCount(), 0);
        // Switching to a cached icon while waiting: shown at once, the old result writes nothing.
        controller.load(QStringLiteral("image://appicon/3"), other.get());
        host.cachedIcons.insert(4);
        controller.load(QStringLiteral("image://appicon/4"), other.get());
        QCOMPARE(sourceOf(other), QStringLiteral("image://appicon/4"));
        host.finishIcon(3, true);
        QCOMPARE(sourceOf(other), QStringLiteral("image://appicon/4"));
    }

    void destroyedItemsAreNeverTouched() {
        controllers_testing::TestApplicationControllersHost host;
        Items items;
        auto item = items.make();
        AppIconsController controller;
        controller.load(QStringLiteral("image://appicon/5"), item.get());
        item.reset();
        host.finishIcon(5, true);
        QCOMPARE(controller.pendingItemCount(), 0);
        // Without a cache the item keeps its image.
        host.iconCache = false;
        auto later = items.make();
        controller.load(QStringLiteral("image://appicon/5"), later.get());
        QCOMPARE(sourceOf(later), DefaultIcon);
        // An item outside any engine is not written.
        host.iconCache = true;
        QObject plain;
        plain.setProperty("source", DefaultIcon);
        controller.load(QStringLiteral("image://appicon/5"), &plain);
        QCOMPARE(plain.property("source").toString(), DefaultIcon);
    }
};

QTEST_GUILESS_MAIN(AppIconsControllerTest)
#include "app_icons_controller_test.moc"
