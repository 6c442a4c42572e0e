#include <QApplication>
#include <QMessageBox>
#include <QPromise>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/diagnostics_boxes.h"

// The progress box of the diagnostics link must never outlive the attempt,
// or start-up would stop behind it.
class DiagnosticsBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void boxShowsWhileTheAttemptRunsAndClosesWhenItEnds() {
        QPromise<void> promise;
        promise.start();
        QString title;
        QString text;
        QTimer::singleShot(50, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
            }
            promise.finish();
        });
        DiagnosticsBoxes().waitForAttempt(promise.future());
        QCOMPARE(title, QStringLiteral("Connecting..."));
        QCOMPARE(text, QStringLiteral("Connecting to the diagnostics server..."));
        QVERIFY(promise.future().isFinished());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void cancelReturnsBeforeTheAttemptEnds() {
        QPromise<void> promise;
        promise.start();
        QTimer::singleShot(50, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->button(QMessageBox::Cancel)->click();
        });
        DiagnosticsBoxes().waitForAttempt(promise.future());
        QVERIFY(!promise.future().isFinished());
        promise.finish();
    }

    void finishedAttemptShowsNoBox() {
        QPromise<void> promise;
        promise.start();
        promise.finish();
        bool shown = false;
        QTimer::singleShot(0, [&] {
            shown = QApplication::activeModalWidget() != nullptr;
            if (shown) {
                QApplication::activeModalWidget()->close();
            }
        });
        DiagnosticsBoxes().waitForAttempt(promise.future());
        QCoreApplication::processEvents();
        QVERIFY(!shown);
    }
};

QTEST_MAIN(DiagnosticsBoxesTest)
#include "diagnostics_boxes_test.moc"
