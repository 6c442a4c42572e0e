#include <QPointer>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <future>
#include <mutex>
#include <stdexcept>

#include "core/log.h"
#include "core/post_to_main_thread.h"
#include "platform/libmorvane/c_api.h"
#include "relay/client_base.h"
#include "relay/stop_event.h"

#include "tests/support/log_lines.h"

namespace {

const std::string waitingLine = "[ClientBase] Waiting for `";

// Blocks the I/O thread until released.
struct Gate {
    std::promise<void> opened;
    std::shared_future<void> open = opened.get_future().share();
};

}  // namespace

class ClientBaseTest : public QObject {
    Q_OBJECT
    std::shared_ptr<SharedLogLines> log_;
    std::shared_ptr<ClientBase> client_;

    void startClient(const CommandLineInterface& cli = {}) {
        client_ = std::make_shared<ClientBase>();
        QVERIFY(client_->init(cli));
    }

private slots:
    void initTestCase() { relay_detail::set_wait_slice_for_testing(std::chrono::milliseconds(20)); }

    void init() {
        log_ = std::make_shared<SharedLogLines>();
        Log::create()->addWriter(log_);
        startClient();
    }

    void cleanup() {
        if (client_) {
            client_->join();
            client_.reset();
        }
        fail_stop_event_creation_for_testing(false);
        ClientBase::set_session_notice_receivers({});
        Log::resetForTesting();
    }

    void handsBackValueOrExceptionFromTheIoThread() {
        const auto caller = std::this_thread::get_id();
        std::thread::id ranOn;
        QCOMPARE(client_->run_and_wait([&] {
            ranOn = std::this_thread::get_id();
            return 42;
        }),
                 std::optional<int>(42));
        QVERIFY(ranOn != caller);

        bool ran = false;
        QVERIFY(client_->run_and_wait([&] { ran = true; }));
        QVERIFY(ran);

        try {
            client_->run_and_wait([]() -> int { throw std::invalid_argument("bad route"); });
            QFAIL("the function's exception did not reach the caller");
        } catch (const std::invalid_argument& e) {
            QCOMPARE(std::string(e.what()), std::string("bad route"));
        }
        QCOMPARE(log_->count(waitingLine), 0);
    }

    // A call made on the I/O thread would wait for itself if it were queued.
    void onTheIoThreadRunsAtOnce() {
        const auto inner = client_->run_and_wait([client = client_] {
            const auto here = std::this_thread::get_id();
            const auto value =
                client->run_and_wait([here] { return std::this_thread::get_id() == here ? 7 : -1; });
            return value.value_or(-2);
        });
        QCOMPARE(inner, std::optional<int>(7));

        try {
            client_->run_and_wait([client = client_] {
                client->run_and_wait([] { throw std::runtime_error("inner failure"); });
            });
            QFAIL("the inner exception was lost");
        } catch (const std::runtime_error& e) {
            QCOMPARE(std::string(e.what()), std::string("inner failure"));
        }
        QCOMPARE(log_->count(waitingLine), 0);
    }

    void logsEachSliceSpentWaiting() {
        const auto result = client_->run_and_wait([log = log_] {
            while (log->count(waitingLine) < 3) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return 5;
        });
        QCOMPARE(result, std::optional<int>(5));
        const auto lines = log_->lines();
        const auto first = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.rfind(waitingLine, 0) == 0; });
        QVERIFY(first != lines.end());
        QVERIFY2(first->find("lambda") != std::string::npos && first->ends_with("` ..."), first->c_str());
    }

    void afterJoinNeitherRunsNorBlocks() {
        client_->join();
        bool ran = false;
        QVERIFY(!client_->run_and_wait([&] { ran = true; }));
        QCOMPARE(client_->run_and_wait([] { return 1; }), std::optional<int>());
        QVERIFY(!ran);
    }

    // join() while a caller waits behind a busy I/O thread: the caller gives up
    // and its function, which never began, never runs.
    void waiterGivesUpWhenTheClientStops() {
        Gate gate;
        boost::asio::post(*client_->get_io_context(), [open = gate.open] { open.wait(); });
        std::atomic<bool> ran{false};
        auto waiter =
            std::async(std::launch::async, [&] { return client_->run_and_wait([&] { ran = true; }); });
        QTRY_VERIFY(log_->count(waitingLine) >= 1);

        auto joined = std::async(std::launch::async, [client = client_] { client->join(); });
        QCOMPARE(waiter.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        QVERIFY(!waiter.get());
        gate.opened.set_value();
        joined.get();
        QVERIFY(!ran);
    }

    // join() while the function already runs: the caller waits for its end,
    // because the function may write to what the caller captured.
    void aStartedFunctionIsWaitedForEvenWhileStopping() {
        Gate gate;
        std::atomic<bool> written{false};
        auto waiter = std::async(std::launch::async, [&] {
            auto result = client_->run_and_wait([&, open = gate.open] {
                open.wait();
                written = true;
                return 9;
            });
            return std::make_pair(result, written.load());
        });
        QTRY_VERIFY(log_->count(waitingLine) >= 1);
        auto joined = std::async(std::launch::async, [client = client_] { client->join(); });
        QTRY_VERIFY(client_->is_stopping());
        QTest::qWait(100);  // several slices: a caller that gave up would have returned by now
        gate.opened.set_value();
        const auto [result, wasWritten] = waiter.get();
        joined.get();
        QCOMPARE(result, std::optional<int>(9));
        QVERIFY(wasWritten);
    }

    void exceptionInAHandlerIsLoggedAndTheThreadGoesOn() {
        boost::asio::post(*client_->get_io_context(), [] { throw std::runtime_error("handler broke"); });
        QCOMPARE(client_->run_and_wait([] { return 3; }), std::optional<int>(3));
        QCOMPARE(log_->count("[ClientBase] Exception in I/O-thread: handler broke"), 1);
    }

    void joinStopsTheLibraryOnce() {
        client_->join();
        // The I/O thread's lines may come before or after the joining thread's.
        auto sorted = [](std::vector<std::string> lines) {
            std::sort(lines.begin(), lines.end());
            return lines;
        };
        const std::vector<std::string> expected = {"Leave libmorvane thread", "[ClientBase] Join",
                                                   "[ClientBase] libmorvane stop",
                                                   "[Proxy] I/O-thread finished"};
        QCOMPARE(sorted(log_->lines()), expected);
        client_->join();
        QCOMPARE(sorted(log_->lines()), expected);
        QVERIFY(client_->is_stopping());
    }

    void withoutStopEventInitFails() {
        fail_stop_event_creation_for_testing(true);
        auto client = std::make_shared<ClientBase>();
        QVERIFY(!client->init({}));
        client->join();  // no thread: nothing to join
        QCOMPARE(log_->count("[ClientBase] Cannot create stop event"), 1);
        QCOMPARE(log_->count("[ClientBase] Join"), 0);
    }

    void initNeedsASharedOwner() {
        ClientBase client;
        QVERIFY_THROWS_EXCEPTION(std::bad_weak_ptr, (void)client.init({}));
    }

    // An address the command line's parse would refuse (a copy filled by hand) leaves the library's own.
    void commandLineAddressReplacesEndpoints_data() {
        QTest::addColumn<QString>("ws");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host only") << "ws.example.test"
                                   << "ws.example.test" << 443;
        QTest::newRow("host and port") << "127.0.0.1:8443"
                                       << "127.0.0.1" << 8443;
        QTest::newRow("IPv6 in brackets") << "[::1]:8443"
                                          << "::1" << 8443;
        QTest::newRow("port not a number") << "ws.example.test:abc" << QString() << 0;
        QTest::newRow("two colons") << "a:1:2" << QString() << 0;
        QTest::newRow("port past 16 bits") << "h:70000" << QString() << 0;
    }
    void commandLineAddressReplacesEndpoints() {
        QFETCH(QString, ws);
        QFETCH(QString, host);
        QFETCH(int, port);
        client_->join();
        CommandLineInterface cli;
        cli.ws = ws.toStdString();
        // The thread applies it before init reports readiness.
        startClient(cli);
        const auto endpoints = client_->get_api()->web_service->endpoints__threadsafe();
        const std::vector<libmorvane::WebServiceEndpoint> expected =
            host.isEmpty() ? libmorvane::current_config().default_endpoints
                           : std::vector<libmorvane::WebServiceEndpoint>{
                                 {host.toStdString(), static_cast<std::uint16_t>(port)}};
        QVERIFY(endpoints == expected);
        QCOMPARE(log_->count(QStringLiteral("Use WebService from CLI: host=%1, port=%2")
                                 .arg(host)
                                 .arg(port)
                                 .toStdString()),
                 host.isEmpty() ? 0 : 1);
        QCOMPARE(log_->count(QStringLiteral("Ignoring WebService address '%1'").arg(ws).toStdString()),
                 host.isEmpty() ? 1 : 0);
    }

    void withoutCommandLineAddressEndpointsStay() {
        const auto endpoints = client_->get_api()->web_service->endpoints__threadsafe();
        QVERIFY(endpoints == libmorvane::current_config().default_endpoints);
    }

    void sessionNoticesReachTheGuiThreadWhileTheirContextLives() {
        auto context = std::make_unique<QObject>();
        QStringList seen;
        auto note = [&](const QString& what) {
            return [&seen, what] {
                seen << what + (QThread::currentThread() == QCoreApplication::instance()->thread()
                                    ? "@gui"
                                    : "@other");
            };
        };
        ClientBase::set_session_notice_receivers({context.get(), note("auth"), note("password")});
        client_->run_and_wait([] {
            morvane_webservice_on_authentication_expired.load()();
            morvane_webservice_on_password_expired.load()();
        });
        QTRY_COMPARE(seen, QStringList({"auth@gui", "password@gui"}));

        client_->run_and_wait([] { morvane_webservice_on_authentication_expired.load()(); });
        context.reset();
        QTRY_COMPARE(pendingMainThreadPosts(), 0);
        QCOMPARE(seen.size(), 2);
    }
};

QTEST_GUILESS_MAIN(ClientBaseTest)
#include "client_base_test.moc"
