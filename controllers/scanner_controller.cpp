/*
 * Runs the wanted network tests one after another and gathers their outcomes into one JSON report.
 * start() makes and connects every test before the first one runs, then runNext() starts the entry
 * of queue_ at nextIndex_; a finished test adds its row, which moves the index on. An exhausted
 * queue, a failed test and a cancel all end in stop(), which builds the report, clears the scan's
 * state, stores the report and announces it. currentTest_ doubles as the running flag: anything
 * but NoTest means a scan is under way.
 */
#include "controllers/scanner_controller.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimer>

#include "controllers/controllers_host.h"
#include "controllers/shell_host.h"
#include "core/log.h"
#include "core/settings/disk_storage.h"
#include "diagnostics/speedtest.h"

namespace {

constexpr int HistoryLength = 20;

ScannerController* scannerControllerInstance = nullptr;

qint64 millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

ScannerController::ScannerController(DiskStorage* storage, QObject* parent)
    : QObject(parent), storage_(storage) {
    // Connected before anyone outside can connect, so by the time other listeners hear of the
    // error, the scan has ended and finished() has carried a report with this text.
    connect(this, &ScannerController::errorOccurred, this, [this](Test, const QString& error) {
        error_ = error;
        stop();
    });
}

// The engine that asked for the singleton deletes it; a later engine gets a new one.
ScannerController::~ScannerController() {
    if (scannerControllerInstance == this) {
        scannerControllerInstance = nullptr;
    }
}

ScannerController* ScannerController::create(QQmlEngine*, QJSEngine*) {
    if (!scannerControllerInstance) {
        auto* host = controllersHost();
        scannerControllerInstance = new ScannerController(host ? host->storage() : nullptr);
        // The host is asked at each scan, so that a scan always measures what it configures now.
        scannerControllerInstance->setTestFactory([](Test test, QObject* parent) -> DiagnosticTest* {
            auto* current = controllersHost();
            return current ? makeTest(test, parent, current->diagnosticsConfig()) : nullptr;
        });
    }
    return scannerControllerInstance;
}

QString ScannerController::testName(Test test) {
    switch (test) {
        case Test::NoTest:
            return QStringLiteral("no-test");
        case Test::Dns:
            return QStringLiteral("dns");
        case Test::Ping:
            return QStringLiteral("ping");
        case Test::Speedtest:
            return QStringLiteral("speedtest");
        case Test::Mtr:
            return QStringLiteral("mtr");
    }
    return {};
}

void ScannerController::setCurrentTest(Test test) {
    if (currentTest_ != test) {
        currentTest_ = test;
        emit currentTestChanged(test);
    }
}

bool ScannerController::start(bool dns, bool ping, bool speedtest, bool mtr) {
    if (!dns && !ping && !speedtest && !mtr) {
        logError("[Scanner] No tests specified");
        return false;
    }
    if (currentTest_ != Test::NoTest) {
        logError("[Scanner] Already running");
        return false;
    }
    // Kept local until every wanted test exists, so a kind that cannot be made leaves the
    // scanner's own state untouched. With dns and ping wanted and no ping to be had, the dns test
    // made first is deleted and start() returns false.
    std::vector<std::pair<Test, DiagnosticTest*>> queue;
    for (const auto& [wanted, kind] : {std::pair{dns, Test::Dns}, std::pair{ping, Test::Ping},
                                       std::pair{speedtest, Test::Speedtest}, std::pair{mtr, Test::Mtr}}) {
        if (!wanted) {
            continue;
        }
        DiagnosticTest* test = factory_ ? factory_(kind, this) : nullptr;
        if (!test) {
            logError("[Scanner] The test " + testName(kind).toStdString() + " cannot run here");
            for (auto& [made, madeTest] : queue) {
                madeTest->deleteLater();
            }
            return false;
        }
        queue.emplace_back(kind, test);
    }
    logDebug("[Scanner] Start");
    scanStart_ = testStart_ = Clock::now();
    for (auto& [kind, test] : queue) {
        connect(test, &DiagnosticTest::finished, this,
                [this, test](DiagnosticTest::Result* result) { onTestFinished(test, result); });
        connect(test, &DiagnosticTest::errorOccurred, this, [this, test, kind](const QString& error) {
            // A late error of a test whose scan already ended is not this scan's.
            if (std::any_of(queue_.begin(), queue_.end(),
                            [test](const auto& entry) { return entry.second == test; })) {
                emit errorOccurred(kind, error);
            }
        });
        if (auto* speedtest = qobject_cast<Speedtest*>(test)) {
            connect(speedtest, &Speedtest::stateChanged, this, [this](Speedtest::State state) {
                if (speedtestState_ != static_cast<int>(state)) {
                    speedtestState_ = static_cast<int>(state);
                    emit speedtestStateChanged(speedtestState_);
                }
            });
        }
    }
    // Must be in place before runNext(): the finished and error handlers look their test up in
    // queue_ and ignore one they do not find.
    queue_ = std::move(queue);
    runNext();
    return true;
}

void ScannerController::runNext() {
    if (nextIndex_ >= static_cast<int>(queue_.size())) {
        stop();
        return;
    }
    const auto& [kind, test] = queue_[nextIndex_];
    setCurrentTest(kind);
    // Kept last, because a test that ends inside its start() can bring about reset(), which clears
    // queue_ and leaves kind and test referring to nothing.
    test->start();
}

void ScannerController::onTestFinished(DiagnosticTest* test, DiagnosticTest::Result* result) {
    // Only the running test of the running scan may add a row.
    if (currentTest_ == Test::NoTest || nextIndex_ >= static_cast<int>(queue_.size()) ||
        queue_[nextIndex_].second != test) {
        return;
    }
    // Recording moves nextIndex_ on, so a second finished() from the same test fails the check
    // above. A null result becomes an empty row.
    recordResult(result ? result->toJson() : QJsonObject());
    if (result) {
        runNext();
        return;
    }
    // A failing test ends before it reports its error, in the same call: the scan ends on the
    // next turn unless that error has ended it with its text already.
    QTimer::singleShot(0, this, [this, scan = scanSerial_] {
        if (scan == scanSerial_) {
            stop();
        }
    });
}

// The first row's duration counts from start(), and each later one from the moment the row before
// it was recorded.
void ScannerController::recordResult(const QJsonObject& result) {
    const QJsonObject row{{QStringLiteral("test"), testName(currentTest_)},
                          {QStringLiteral("result"), result},
                          {QStringLiteral("duration"), millisecondsSince(testStart_)}};
    emit testDone(currentTest_, row);
    results_.append(row);
    testStart_ = Clock::now();
    ++nextIndex_;
}

void ScannerController::stop() {
    if (currentTest_ == Test::NoTest) {
        return;
    }
    logDebug("[Scanner] Stopped");
    // Stopped while a test runs (cancelled, or ended by an error before the test reported): the
    // test gets the empty row of a test without a result, so the report reads as failed.
    if (nextIndex_ < static_cast<int>(queue_.size()) && queue_[nextIndex_].first == currentTest_) {
        // Example with dns and ping queued: a cancel during ping finds Ping at index 1 and as the
        // current test, and adds the empty row. A dns test that finished without a result has its
        // row already and left the index at 1, where Ping differs from the current Dns, so no
        // second row is added.
        recordResult(QJsonObject());
    }
    auto* host = shellHost();
    // Empty without a host or an account; the report then carries fixed texts, so its keys are the
    // same either way.
    const std::optional<AccountAddress> account = host ? host->accountAddress() : std::nullopt;
    const QJsonObject report{
        {QStringLiteral("timestamp"), QDateTime::currentSecsSinceEpoch()},
        {QStringLiteral("duration"), millisecondsSince(scanStart_)},
        {QStringLiteral("isp"), account ? account->isp : QStringLiteral("Test ISP")},
        {QStringLiteral("ip"), account ? account->ip : QStringLiteral("1.2.3.4")},
        {QStringLiteral("city"), account ? account->city : QStringLiteral("Test city")},
        {QStringLiteral("country"), account ? account->country : QStringLiteral("Test country")},
        {QStringLiteral("tests"), results_},
        {QStringLiteral("error"), error_},
    };
    // Comes after the report has copied results_ and error_, which are emptied here, and before
    // the signals, so that a listener of finished() can start the next scan at once.
    reset();
    appendHistory(report);
    emit finished(report);
}

void ScannerController::reset() {
    for (auto& [kind, test] : queue_) {
        // Deferred deletion, since stop() can be running inside a signal of this very test.
        test->deleteLater();
    }
    queue_.clear();
    ++scanSerial_;
    error_.clear();
    results_ = QJsonArray();
    setCurrentTest(Test::NoTest);
    nextIndex_ = 0;
}

QJsonArray ScannerController::getHistory() const {
    const QString text =
        storage_ ? storage_->internet_diagnostic.scanner_result.read().toString() : QString();
    if (text.isEmpty()) {
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Text that does not parse gives a null document, which is no array either, so damaged history
    // reads as empty.
    if (!document.isArray()) {
        logWarning("[Scanner] Invalid history data");
        return {};
    }
    return document.array();
}

void ScannerController::appendHistory(const QJsonObject& report) {
    QJsonArray history = getHistory();
    // Makes room before appending, oldest report first: 20 stored reports lose one and end at 20
    // again, and 23 would lose four.
    while (history.size() >= HistoryLength) {
        history.removeFirst();
    }
    history.append(report);
    if (storage_) {
        static_cast<void>(storage_->internet_diagnostic.scanner_result.write(
            QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact))));
    }
    emit historyChanged();
}
