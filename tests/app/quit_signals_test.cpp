#include <QTest>
#include <csignal>
#include <vector>

#include "app/quit_signals.h"

namespace {

void (*handlerOf(int number))(int) {
    struct sigaction now {};
    ::sigaction(number, nullptr, &now);
    return now.sa_handler;
}

}  // namespace

class QuitSignalsTest : public QObject {
    Q_OBJECT
private slots:
    // A signal that cannot be handled (SIGKILL never can) makes the whole set fail: the caller is
    // told, and the signals already handled get their former handling back.
    void aHandlerThatCannotBeSetLeavesEverySignalAsItWas() {
        // The test framework handles some of these itself: "as it was" is whatever it was.
        const auto former = [] {
            std::vector<void (*)(int)> handlers;
            for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
                handlers.push_back(handlerOf(number));
            }
            return handlers;
        };
        const auto before = former();
        {
            QuitSignals failing([](const char*, bool) {}, {SIGTERM, SIGKILL});
            QVERIFY(!failing.installed());
            QVERIFY(former() == before);
        }
        QVERIFY(former() == before);
        // Nothing of the failed one stays in the way of the next.
        {
            QuitSignals working([](const char*, bool) {});
            QVERIFY(working.installed());
            const auto now = former();
            for (std::size_t i = 0; i < now.size(); ++i) {
                QVERIFY(now[i] != before[i]);
            }
        }
        QVERIFY(former() == before);
    }
};

QTEST_GUILESS_MAIN(QuitSignalsTest)
#include "quit_signals_test.moc"
