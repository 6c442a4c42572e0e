#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/error_interface.h"
#include "core/log.h"
#include "tests/support/log_lines.h"

namespace {

// Records what a requester hears from its callback, in order.
void track(DialogCallback* callback, QStringList& events) {
    QObject::connect(callback, &DialogCallback::shown, [&events] { events << "shown"; });
    QObject::connect(callback, &DialogCallback::dismissed, [&events] { events << "dismissed"; });
    QObject::connect(callback, &DialogCallback::leftButtonClicked, [&events] { events << "left"; });
    QObject::connect(callback, &DialogCallback::rightButtonClicked, [&events] { events << "right"; });
}

DialogCallback* request(ErrorInterface& hub, const QString& title) {
    return hub.showDialog(title, "message " + title, 1, "Cancel", "OK", true);
}

QStringList titles(const QSignalSpy& displays) {
    QStringList result;
    for (const auto& args : displays) {
        result << args.at(0).toString();
    }
    return result;
}

}  // namespace

class ErrorInterfaceTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Log::resetForTesting(); }

    void severityNames_data() {
        QTest::addColumn<int>("severity");
        QTest::addColumn<QString>("name");
        QTest::newRow("success") << 0 << "success";
        QTest::newRow("info") << 1 << "info";
        QTest::newRow("warning") << 2 << "warning";
        QTest::newRow("error") << 3 << "error";
        QTest::newRow("out of range") << 7 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void severityNames() {
        QFETCH(int, severity);
        QFETCH(QString, name);
        QCOMPARE(dialogSeverityName(severity), name);
        ErrorInterface hub;
        QSignalSpy displays(&hub, &ErrorInterface::displayDialog);
        hub.showDialog("T", "M", severity, "L", "R", false, "Sub");
        QCOMPARE(displays.count(), 1);
        QCOMPARE(displays.at(0), (QVariantList{"T", "M", name, "L", "R", false, "Sub"}));
    }

    void oneShownFiveWaitOldestFirstSixthDiscarded() {
        std::vector<std::string> lines;
        captureLogLines(lines);
        ErrorInterface hub;
        QSignalSpy displays(&hub, &ErrorInterface::displayDialog);
        request(hub, "1");
        QCOMPARE(titles(displays), QStringList{"1"});

        std::vector<QStringList> events(5);
        for (int i = 0; i < 5; ++i) {
            track(request(hub, QString::number(i + 2)), events[i]);
        }
        QStringList refusedEvents;
        QPointer<DialogCallback> refused = request(hub, "7");
        track(refused, refusedEvents);
        QCOMPARE(titles(displays), QStringList{"1"});
        QCOMPARE(lines,
                 std::vector<std::string>{"Max number of queued dialogs reached, discarding 7 - message 7"});
        QVERIFY(refusedEvents.isEmpty());  // the requester could still connect
        QTRY_COMPARE(refusedEvents, QStringList{"dismissed"});
        QTRY_VERIFY(refused.isNull());
        QCOMPARE(titles(displays), QStringList{"1"});

        for (int i = 0; i < 5; ++i) {
            QVERIFY(events[i].isEmpty());
            hub.dismissed();
            QCOMPARE(events[i], QStringList{"shown"});
        }
        QCOMPARE(titles(displays), (QStringList{"1", "2", "3", "4", "5", "6"}));
        hub.dismissed();
        hub.dismissed();  // nothing on screen: no effect
        hub.leftButtonClicked();
        QCOMPARE(displays.count(), 6);
        QCOMPARE(events[4], (QStringList{"shown", "dismissed"}));
        request(hub, "again");  // idle once more: shown at once
        QCOMPARE(displays.count(), 7);
    }

    void buttonsThenDismissal_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("left") << QStringList{"left"} << QStringList{"left", "dismissed"};
        QTest::newRow("right") << QStringList{"right"} << QStringList{"right", "dismissed"};
        QTest::newRow("closed without a press") << QStringList{} << QStringList{"dismissed"};
    }
    void buttonsThenDismissal() {
        QFETCH(QStringList, presses);
        QFETCH(QStringList, heard);
        ErrorInterface hub;
        request(hub, "first");
        QStringList events;
        QPointer<DialogCallback> callback = request(hub, "second");
        track(callback, events);
        hub.rightButtonClicked();  // belongs to the first dialog
        hub.dismissed();
        QCOMPARE(events, QStringList{"shown"});
        events.clear();
        for (const auto& press : presses) {
            press == "left" ? hub.leftButtonClicked() : hub.rightButtonClicked();
        }
        hub.dismissed();
        QCOMPARE(events, heard);
        QTRY_VERIFY(callback.isNull());
    }

    void requestFromADismissedHandlerGoesBehindTheWaiting_data() {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("none waiting") << 0 << QStringList{"current", "late"};
        QTest::newRow("two waiting") << 2 << QStringList{"current", "w1", "w2", "late"};
    }
    void requestFromADismissedHandlerGoesBehindTheWaiting() {
        QFETCH(int, waiting);
        QFETCH(QStringList, order);
        ErrorInterface hub;
        QSignalSpy displays(&hub, &ErrorInterface::displayDialog);
        DialogCallback* current = request(hub, "current");
        for (int i = 1; i <= waiting; ++i) {
            request(hub, "w" + QString::number(i));
        }
        connect(current, &DialogCallback::dismissed, &hub, [&] { request(hub, "late"); });
        hub.dismissed();
        QCOMPARE(displays.count(), 2);
        for (int i = 0; i < waiting; ++i) {
            hub.dismissed();
        }
        QCOMPARE(titles(displays), order);
    }

    // A requester that asks again as soon as its dialog appears must not get a
    // second dialog on screen over its own.
    void requestFromAShownHandlerWaits() {
        ErrorInterface hub;
        QSignalSpy displays(&hub, &ErrorInterface::displayDialog);
        request(hub, "1");
        DialogCallback* second = request(hub, "2");
        connect(second, &DialogCallback::shown, &hub, [&] { request(hub, "from shown"); });
        hub.dismissed();
        QCOMPARE(titles(displays), (QStringList{"1", "2"}));
        hub.dismissed();
        QCOMPARE(titles(displays), (QStringList{"1", "2", "from shown"}));
    }

    void callbackDeletedByItsRequester() {
        ErrorInterface hub;
        QSignalSpy displays(&hub, &ErrorInterface::displayDialog);
        delete request(hub, "current");
        delete request(hub, "waiting");
        request(hub, "last");
        hub.leftButtonClicked();
        hub.dismissed();
        QCOMPARE(titles(displays), (QStringList{"current", "waiting"}));
        hub.dismissed();
        QCOMPARE(titles(displays), (QStringList{"current", "waiting", "last"}));
    }

    void instanceIsOneHub() {
        ErrorInterface* hub = ErrorInterface::instance();
        QVERIFY(hub);
        QCOMPARE(ErrorInterface::instance(), hub);
        QCOMPARE(hub->parent(), nullptr);
    }
};

QTEST_GUILESS_MAIN(ErrorInterfaceTest)
#include "error_interface_test.moc"
