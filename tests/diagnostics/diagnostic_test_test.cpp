/*
 * Checks the life of a DiagnosticTest: its start, its single end, the deadline, and the host
 * lookups that may outlast it. FrameProbe does no work of its own, counts the hooks it is called
 * on and makes the frame's services callable from a case. The fixture holds one probe, spies on
 * its finished and errorOccurred signals and collects log lines. Cases drive the probe by direct
 * calls, then let the event loop turn with qWait or a spy's wait, because deadlines and address
 * deliveries arrive through it. Two tables feed the parameterised suites: ways of ending, and
 * lookup answers handed straight to onHostLookedUp.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostInfo>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "diagnostics/diagnostic_test.h"
#include "tests/support/log_lines.h"

using namespace std::chrono_literals;

namespace {

// A test whose work is nothing: the frame's services are opened to the script.
class FrameProbe final : public DiagnosticTest {
public:
    struct Value final : Result {
        QJsonObject toJson() const override { return {{QStringLiteral("value"), 1}}; }
    };

    using DiagnosticTest::onHostLookedUp;
    using DiagnosticTest::resolveHost;
    using DiagnosticTest::runBeforeDeadline;

    // Counts its calls so that a case can tell whether an ending asked for the record at all. With
    // failInResult set it emits the error before returning null, so the failure comes up while the
    // test is already ending.
    Result* result() override {
        ++resultCalls;
        if (failInResult) {
            emit errorOccurred(QStringLiteral("no result"));
            return nullptr;
        }
        return &value;
    }
    // Ends the way a test does when its work completes by itself: finished goes out without
    // stop(), which is why the ItsOwnFinished row expects no onStop call.
    void finishItself() { emit finished(&value); }

    // Handed out by address, so the pointer a spy has recorded is good only while this probe
    // lives.
    Value value;
    bool failInResult = false;
    int starts = 0;
    int stops = 0;
    int resultCalls = 0;

protected:
    void onStart() override { ++starts; }
    void onStop() override { ++stops; }
};

class DiagnosticTestFrame : public ::testing::Test {
protected:
    // The constructor's body runs once the members exist and the destructor's before they go, so
    // lines is alive from the start of the capture to the reset. The log is shared by the process,
    // hence the reset after each case.
    DiagnosticTestFrame() { captureLogLines(lines); }
    ~DiagnosticTestFrame() override { Log::resetForTesting(); }

    // Needs the whole line to be equal; a part of a message does not match.
    bool logged(const std::string& text) const {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    std::vector<std::string> lines;
    // Must stay declared before the spies, whose initialisers connect to it.
    FrameProbe test;
    QSignalSpy finished{&test, &DiagnosticTest::finished};
    QSignalSpy errors{&test, &DiagnosticTest::errorOccurred};
};

// Builds a finished lookup by hand. The error text is set only along with an error; the
// CriticalError row expects it at the end of the reported message.
QHostInfo answer(const QList<QHostAddress>& addresses, QHostInfo::HostInfoError error = QHostInfo::NoError) {
    QHostInfo info(7);
    info.setAddresses(addresses);
    info.setError(error);
    if (error != QHostInfo::NoError) {
        info.setErrorString(QStringLiteral("Host not found"));
    }
    return info;
}

// One way to end a running test. The end function must have brought the test to its finish by the
// time it returns, since finished is counted right after it; the Deadline row therefore waits 300
// ms inside, past the duration of 150 ms.
struct EndCase {
    const char* name;
    std::function<void(FrameProbe&)> end;
    bool withResult;  // finished carries the record
    int stops;        // onStop calls
    QString error;    // empty: none
};

class DiagnosticTestEnd : public DiagnosticTestFrame, public ::testing::WithParamInterface<EndCase> {};

// Every way of ending gives exactly one finished, and after it neither start nor stop does anything.
TEST_P(DiagnosticTestEnd, EndsExactlyOnce) {
    const EndCase& c = GetParam();
    // Has to come before start(), as a running test refuses a new duration.
    test.setDuration(150);
    test.start();
    ASSERT_EQ(test.starts, 1);
    c.end(test);
    ASSERT_EQ(finished.count(), 1);
    // The signal carries the record, or null when the test failed.
    const auto* result = finished.at(0).at(0).value<DiagnosticTest::Result*>();
    EXPECT_EQ(result != nullptr, c.withResult);
    EXPECT_EQ(test.stops, c.stops);
    ASSERT_EQ(errors.count(), c.error.isEmpty() ? 0 : 1);
    if (!c.error.isEmpty()) {
        EXPECT_EQ(errors.at(0).at(0).toString(), c.error);
    }
    // The second start() is refused with a log line and starts stays at 1, so one object serves
    // for one run.
    test.stop();
    test.start();
    QTest::qWait(250);  // past a deadline that must not fire any more
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(test.starts, 1);
    EXPECT_TRUE(logged("Test already started"));
}

// ResultFails meets its error inside the ending that stop() began, yet expects one onStop call and
// one finished with null: a failure there must not set off a second ending.
INSTANTIATE_TEST_SUITE_P(
    Ends, DiagnosticTestEnd,
    ::testing::Values(EndCase{"Stop", [](FrameProbe& t) { t.stop(); }, true, 1, {}},
                      EndCase{"Deadline", [](FrameProbe&) { QTest::qWait(300); }, true, 1, {}},
                      EndCase{"ItsOwnFinished", [](FrameProbe& t) { t.finishItself(); }, true, 0, {}},
                      EndCase{"Error", [](FrameProbe& t) { emit t.errorOccurred(QStringLiteral("broken")); },
                              false, 1, QStringLiteral("broken")},
                      EndCase{"ResultFails",
                              [](FrameProbe& t) {
                                  t.failInResult = true;
                                  t.stop();
                              },
                              false, 1, QStringLiteral("no result")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiagnosticTestFrame, OutOfOrderCallsOnlyLog) {
    test.stop();
    EXPECT_TRUE(logged("Test not started"));
    // A duration of zero means no deadline, so this run lasts until the stop() below and
    // runBeforeDeadline has nothing to count back from.
    test.setDuration(0);
    test.start();
    test.setDuration(100);
    EXPECT_TRUE(logged("Cannot set duration: test already started"));
    bool called = false;
    test.runBeforeDeadline(0ms, [&] { called = true; });
    EXPECT_TRUE(logged("No deadline set"));
    QTest::qWait(200);  // neither a deadline nor the refused duration ends it
    EXPECT_FALSE(called);
    EXPECT_EQ(finished.count(), 0);
    test.stop();
    test.resolveHost(
        QStringLiteral("127.0.0.1"), [&](const QHostAddress&) { called = true; }, true);
    // Gives a queued delivery the turn of the event loop it would need to show itself.
    QTest::qWait(0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(logged("Test stopped, refusing to resolve host"));
}

// A lead shorter than the duration runs that much before the deadline; a longer one runs at once.
TEST_F(DiagnosticTestFrame, RunBeforeDeadlineLeadsTheDeadline) {
    // 400 ms less the lead of 150 ms puts the first callback at about 250 ms. The clock starts
    // before the test, so the time it reads is never shorter than the test's own.
    test.setDuration(400);
    QElapsedTimer clock;
    clock.start();
    test.start();
    // The value -1 marks a callback that has not run, so the checks below also fail if one never
    // comes.
    qint64 led = -1;
    qint64 atOnce = -1;
    int finishedBeforeLed = -1;
    test.runBeforeDeadline(150ms, [&] {
        led = clock.elapsed();
        finishedBeforeLed = static_cast<int>(finished.count());
    });
    // A lead of 6000 ms reaches back beyond the start, so this one is due already and needs just
    // one turn of the event loop.
    test.runBeforeDeadline(6000ms, [&] { atOnce = clock.elapsed(); });
    QTest::qWait(0);
    EXPECT_GE(atOnce, 0);
    EXPECT_EQ(led, -1);
    ASSERT_TRUE(finished.wait(1000));
    EXPECT_GE(led, 230);  // 250 ms, less the timers' coarseness
    EXPECT_EQ(finishedBeforeLed, 0);
}

TEST_F(DiagnosticTestFrame, LiteralAddressArrivesOnTheNextTurnWithoutLookup) {
    test.start();
    QList<QHostAddress> got;
    for (const char* literal : {"127.0.0.1", "::1"}) {
        test.resolveHost(
            QString::fromLatin1(literal), [&](const QHostAddress& a) { got << a; }, true);
    }
    // Still empty, as the callback does not run inside resolveHost(); the caller gets to finish
    // its own step first.
    EXPECT_TRUE(got.isEmpty());
    QTest::qWait(0);
    EXPECT_EQ(got, (QList<QHostAddress>{QHostAddress::LocalHost, QHostAddress::LocalHostIPv6}));
    EXPECT_TRUE(lines.empty());
    // Ended first, the test drops the delivery.
    test.resolveHost(
        QStringLiteral("127.0.0.1"), [&](const QHostAddress& a) { got << a; }, true);
    test.stop();
    QTest::qWait(0);
    EXPECT_EQ(got.size(), 2);
}

// An IPv4 address wins wherever it stands: v6a, v4a, v6b, v4b gives v4a. With IPv6 alone the last
// is taken, and an empty list gives a null address.
TEST(DiagnosticTestChoice, FirstIpv4ElseLastIpv6) {
    const QHostAddress v4a(QStringLiteral("10.0.0.1")), v4b(QStringLiteral("10.0.0.2"));
    const QHostAddress v6a(QStringLiteral("fd00::1")), v6b(QStringLiteral("fd00::2"));
    const struct {
        QList<QHostAddress> list;
        QHostAddress chosen;
    } cases[] = {
        {{v6a, v4a, v6b, v4b}, v4a},
        {{v6a, v6b}, v6b},
        {{v4b}, v4b},
        {{}, QHostAddress()},
    };
    for (const auto& c : cases) {
        // The size tells the rows apart in a failure message: 4, 2, 1 and 0.
        EXPECT_EQ(DiagnosticTest::chooseAddress(c.list), c.chosen) << c.list.size();
    }
}

// A lookup still pending when the test ends: a critical one fails the test, another is dropped.
TEST_F(DiagnosticTestFrame, PendingLookupAtTheEnd) {
    // Each round needs a new probe, since a test runs once. The event loop does not turn between
    // resolveHost() and stop(), so the answer is still outstanding however quick the resolver is.
    for (const bool critical : {true, false}) {
        FrameProbe probe;
        QSignalSpy ended(&probe, &DiagnosticTest::finished);
        QSignalSpy failed(&probe, &DiagnosticTest::errorOccurred);
        probe.setDuration(5000);
        probe.start();
        bool called = false;
        probe.resolveHost(
            QStringLiteral("localhost"), [&](const QHostAddress&) { called = true; }, critical);
        probe.stop();  // as the deadline does
        ASSERT_EQ(ended.count(), 1);
        EXPECT_EQ(ended.at(0).at(0).value<DiagnosticTest::Result*>() == nullptr, critical);
        // A critical lookup left open settles the outcome by itself, and the record is not even
        // asked for.
        EXPECT_EQ(probe.resultCalls, critical ? 0 : 1);
        ASSERT_EQ(failed.count(), critical ? 1 : 0);
        if (critical) {
            EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("DNS resolution timed out"));
        }
        QTest::qWait(100);
        EXPECT_FALSE(called);
    }
}

// A row with an error must also set ends, because the error branch reads the first finished
// signal.
struct AnswerCase {
    const char* name;
    QHostInfo info;
    bool critical;
    QString error;  // empty: none
    bool ends;
    int deliveries;  // callback calls
    int stops;       // onStop calls
};

class DiagnosticTestAnswer : public DiagnosticTestFrame, public ::testing::WithParamInterface<AnswerCase> {};

// What a lookup's answer does to the test; a name without addresses is a failure, not a success.
TEST_P(DiagnosticTestAnswer, AnswerDecidesTheTest) {
    const AnswerCase& c = GetParam();
    test.start();
    QList<QHostAddress> got;
    // A listener's view: the end first, then the reason.
    QStringList order;
    QObject::connect(&test, &DiagnosticTest::finished, [&] { order << "finished"; });
    QObject::connect(&test, &DiagnosticTest::errorOccurred, [&] { order << "error"; });
    test.onHostLookedUp(c.info, QStringLiteral("game.test"), c.critical,
                        [&](const QHostAddress& a) { got << a; });
    EXPECT_EQ(finished.count(), c.ends ? 1 : 0);
    ASSERT_EQ(errors.count(), c.error.isEmpty() ? 0 : 1);
    if (!c.error.isEmpty()) {
        EXPECT_EQ(errors.at(0).at(0).toString(), c.error);
        EXPECT_EQ(finished.at(0).at(0).value<DiagnosticTest::Result*>(), nullptr);
        EXPECT_EQ(order, (QStringList{"finished", "error"}));
        EXPECT_TRUE(logged(c.error.toStdString()));
    }
    EXPECT_EQ(got.size(), c.deliveries);
    EXPECT_EQ(test.stops, c.stops);
}

// An error and an empty answer are treated differently when the lookup is not critical: OtherError
// leaves the test running without a callback, while NoAddresses ends it, and does so without an
// onStop call.
INSTANTIATE_TEST_SUITE_P(
    Answers, DiagnosticTestAnswer,
    ::testing::Values(
        AnswerCase{"Address", answer({QHostAddress(QStringLiteral("fd00::9"))}), true, {}, false, 1, 0},
        AnswerCase{"NoAddresses", answer({}), false,
                   QStringLiteral("Host game.test lookup failed: no addresses found"), true, 0, 0},
        AnswerCase{"CriticalError", answer({}, QHostInfo::HostNotFound), true,
                   QStringLiteral("Host game.test lookup failed: Host not found"), true, 0, 1},
        AnswerCase{"OtherError", answer({}, QHostInfo::HostNotFound), false, {}, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
