#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "tests/support/log_lines.h"

namespace {

// Posts from a thread of its own, as the relay library's callbacks do.
void postFromWorker(QObject* context, std::function<void()> fn) {
    std::thread worker([&] { postToMainThread(context, std::move(fn)); });
    worker.join();
}

}  // namespace

class PostToMainThreadTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QCOMPARE(pendingMainThreadPosts(), 0); }
    void cleanup() {
        QTRY_COMPARE(pendingMainThreadPosts(), 0);
        Log::resetForTesting();
    }

    void runsLaterOnTheGuiThread_data() {
        QTest::addColumn<bool>("fromWorker");
        QTest::newRow("gui thread") << false;
        QTest::newRow("worker thread") << true;
    }
    void runsLaterOnTheGuiThread() {
        QFETCH(bool, fromWorker);
        QObject context;
        int runs = 0;
        QThread* ranOn = nullptr;
        auto fn = [&] {
            ++runs;
            ranOn = QThread::currentThread();
        };
        if (fromWorker) {
            postFromWorker(&context, fn);
        } else {
            postToMainThread(&context, fn);
        }
        QCOMPARE(runs, 0);  // never inside the caller's call
        QCOMPARE(pendingMainThreadPosts(), 1);
        QTRY_COMPARE(runs, 1);
        QCOMPARE(ranOn, qApp->thread());
        QTRY_COMPARE(pendingMainThreadPosts(), 0);
        QTest::qWait(1);
        QCOMPARE(runs, 1);
    }

    void postedFromAPostedCallRunsOnALaterPass() {
        QObject context;
        QStringList order;
        postToMainThread(&context, [&] {
            postToMainThread(&context, [&] { order << "inner"; });
            order << "outer";
        });
        QTRY_COMPARE(order, (QStringList{"outer", "inner"}));
    }

    void droppedWithoutRunning_data() {
        QTest::addColumn<bool>("fromWorker");
        QTest::addColumn<bool>("nullContext");
        QTest::addColumn<bool>("emptyFunction");
        QTest::addColumn<int>("timersMade");
        QTest::newRow("context gone, gui thread") << false << false << false << 1;
        QTest::newRow("context gone, worker thread") << true << false << false << 1;
        QTest::newRow("null context") << false << true << false << 0;
        QTest::newRow("null context, worker thread") << true << true << false << 0;
        QTest::newRow("empty function") << false << false << true << 0;
    }
    void droppedWithoutRunning() {
        QFETCH(bool, fromWorker);
        QFETCH(bool, nullContext);
        QFETCH(bool, emptyFunction);
        QFETCH(int, timersMade);
        auto context = std::make_unique<QObject>();
        auto captured = std::make_shared<int>(0);
        std::function<void()> fn;
        if (!emptyFunction) {
            fn = [captured] { ++*captured; };
        }
        QObject* target = nullptr;
        if (!nullContext) {
            target = context.get();
        }
        if (fromWorker) {
            postFromWorker(target, std::move(fn));
        } else {
            postToMainThread(target, std::move(fn));
        }
        QCOMPARE(pendingMainThreadPosts(), timersMade);
        context.reset();
        // The timer fires, deletes itself and releases what the function captured.
        QTRY_COMPARE(pendingMainThreadPosts(), 0);
        QTRY_COMPARE(captured.use_count(), 1L);
        QCOMPARE(*captured, 0);
    }

    void throwingFunctionIsLoggedAndTheLoopGoesOn() {
        std::vector<std::string> lines;
        captureLogLines(lines);
        QObject context;
        bool nextRan = false;
        postToMainThread(&context, [] { throw std::runtime_error("boom"); });
        postToMainThread(&context, [&] { nextRan = true; });
        QTRY_VERIFY(nextRan);
        QCOMPARE(lines.size(), 1u);
        QCOMPARE(QString::fromStdString(lines[0]), "[postToMainThread] Posted call failed: boom");
    }
};

QTEST_GUILESS_MAIN(PostToMainThreadTest)
#include "post_to_main_thread_test.moc"
