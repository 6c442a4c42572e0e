#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "app/error_interface.h"
#include "app/message_dialog.h"
#include "core/log.h"
#include "tests/support/log_lines.h"

namespace {

void track(MessageDialog* dialog, QStringList& events) {
    QObject::connect(dialog, &MessageDialog::accepted, [&events] { events << "accepted"; });
    QObject::connect(dialog, &MessageDialog::rejected, [&events] { events << "rejected"; });
    QObject::connect(dialog, &MessageDialog::dismissed, [&events] { events << "dismissed"; });
}

MessageDialog* make(const QString& factory) {
    if (factory == "question") {
        return MessageDialog::question("Close", "Really?", "More");
    }
    return MessageDialog::create("Restart needed", "Body", "Sub", "Cancel", "Restart", false);
}

}  // namespace

class MessageDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Every case leaves the process-wide hub idle for the next.
    void cleanup() {
        for (std::size_t i = 0; i <= ErrorInterface::MaxQueuedDialogs + 1; ++i) {
            ErrorInterface::instance()->dismissed();
        }
        QTest::qWait(1);
        Log::resetForTesting();
    }

    void outcomes_data() {
        QTest::addColumn<QString>("factory");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("heard");
        const QStringList acceptedThenDismissed{"accepted", "dismissed"};
        const QStringList rejectedThenDismissed{"rejected", "dismissed"};
        QTest::newRow("question, left (Yes)") << "question" << QStringList{"left"} << acceptedThenDismissed;
        QTest::newRow("question, right (No)") << "question" << QStringList{"right"} << rejectedThenDismissed;
        QTest::newRow("question, closed") << "question" << QStringList{} << rejectedThenDismissed;
        QTest::newRow("create, left") << "create" << QStringList{"left"} << rejectedThenDismissed;
        QTest::newRow("create, right") << "create" << QStringList{"right"} << acceptedThenDismissed;
        QTest::newRow("create, closed") << "create" << QStringList{} << rejectedThenDismissed;
        QTest::newRow("second press ignored")
            << "create" << QStringList{"right", "left"} << acceptedThenDismissed;
    }
    void outcomes() {
        QFETCH(QString, factory);
        QFETCH(QStringList, presses);
        QFETCH(QStringList, heard);
        ErrorInterface* hub = ErrorInterface::instance();
        QPointer<MessageDialog> dialog = make(factory);
        QStringList events;
        track(dialog, events);
        dialog->show();
        for (const auto& press : presses) {
            press == "left" ? hub->leftButtonClicked() : hub->rightButtonClicked();
        }
        // A press answers at once; a close without one answers with the dismissal.
        QCOMPARE(events, presses.isEmpty() ? QStringList{} : heard.mid(0, 1));
        hub->dismissed();
        QCOMPARE(events, heard);
        QTRY_VERIFY(dialog.isNull());
    }

    void textsReachTheHub_data() {
        QTest::addColumn<QString>("factory");
        QTest::addColumn<QVariantList>("shown");
        QTest::addColumn<std::string>("logLine");
        QTest::newRow("question") << "question"
                                  << QVariantList{"Close", "Really?\n\nMore", "info", "Yes", "No", true, ""}
                                  << std::string("Question: [Close] Really?");
        QTest::newRow("create") << "create" << QVariantList{"Restart needed", "Body", "info", "Cancel",
                                                            "Restart",        false,  "Sub"}
                                << std::string("Question: [Restart needed] Body");
    }
    void textsReachTheHub() {
        QFETCH(QString, factory);
        QFETCH(QVariantList, shown);
        QFETCH(std::string, logLine);
        std::vector<std::string> lines;
        captureLogLines(lines);
        QSignalSpy displays(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        MessageDialog* dialog = make(factory);
        QCOMPARE(lines, std::vector<std::string>{logLine});
        QCOMPARE(displays.count(), 0);  // the factories do not show
        dialog->show();
        QCOMPARE(displays.count(), 1);
        QCOMPARE(displays.at(0), shown);
    }

    void questionWithoutInformativeTextKeepsTheLineFeeds() {
        QSignalSpy displays(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        MessageDialog::question("T", "Text", "")->show();
        QCOMPARE(displays.at(0).at(1).toString(), "Text\n\n");
    }

    void showTwiceHandsToTheHubOnce() {
        ErrorInterface* hub = ErrorInterface::instance();
        QSignalSpy displays(hub, &ErrorInterface::displayDialog);
        MessageDialog* dialog = make("create");
        QStringList events;
        track(dialog, events);
        dialog->show();
        dialog->show();
        QCOMPARE(displays.count(), 1);
        hub->dismissed();
        QCOMPARE(displays.count(), 1);  // no second copy was waiting
        QCOMPARE(events, (QStringList{"rejected", "dismissed"}));
    }

    void refusedByAFullHubIsRejected() {
        ErrorInterface* hub = ErrorInterface::instance();
        for (std::size_t i = 0; i <= ErrorInterface::MaxQueuedDialogs; ++i) {
            hub->showDialog("filler", "", 1, "", "", false);
        }
        QPointer<MessageDialog> dialog = make("question");
        QStringList events;
        track(dialog, events);
        dialog->show();
        QVERIFY(events.isEmpty());
        QTRY_COMPARE(events, (QStringList{"rejected", "dismissed"}));
        QTRY_VERIFY(dialog.isNull());
    }
};

QTEST_GUILESS_MAIN(MessageDialogTest)
#include "message_dialog_test.moc"
