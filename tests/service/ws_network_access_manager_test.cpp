/*
 * Drives a WsNetworkAccessManager against loopback peers that refuse, stall, answer from a script
 * or stream without end. The tests check how many attempts it makes, in which order and after
 * which waits, and what reply it delivers at the end. A test fills the endpoints, queues answers
 * in the service's recorder and attaches an AttemptLog before it sends the request, because the
 * log sees only what is emitted once it is connected. Several tests then wait a little longer
 * after the final reply, since an extra attempt or a second reply would show up only later.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "service/ws_network_access_manager.h"
#include "tests/service/service_test_host.h"
#include "tests/service/web_service_fixture.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/endless_tls_peer.h"

namespace {

using namespace std::chrono_literals;

// The longest case waits 1 + 2 + 4 + 8 + 8 = 23 units, which makes 1.38 seconds here instead of
// 23.
constexpr auto unit = 60ms;  // one back-off "second"

// How one endpoint of a case behaves.
enum class Kind { Refuses, Stalls, Service };

// The endpoint is an index into the case's list. The wait is checked as a lower bound, and a zero
// is not checked at all.
struct Attempt {
    int endpoint;
    int waitUnits;  // the back-off before it, in back-off "seconds"
};

// The statuses need one entry for each attempt that goes to a Service endpoint, in the order of
// the attempts. The last attempt has to end in a 200, because the test expects success in every
// case.
struct ClientCase {
    const char* name;
    std::vector<Kind> endpoints;
    std::vector<int> serviceStatuses;  // the service's answers, in order
    std::vector<Attempt> attempts;
};

// Records each attempt's endpoint and start, and the one final reply.
struct AttemptLog {
    // The manager is the context of both connections and the lambdas point to this log, so the log
    // must not move and the manager must emit nothing after it is gone.
    explicit AttemptLog(WsNetworkAccessManager& manager) {
        clock.start();
        QObject::connect(&manager, &WsNetworkAccessManager::replyCreated, &manager,
                         [this](QNetworkReply* reply) {
                             urls.push_back(reply->request().url());
                             starts.push_back(clock.elapsed());
                         });
        QObject::connect(&manager, &WsNetworkAccessManager::finished, &manager, [this](QNetworkReply* reply) {
            // All that the tests check is copied out here, because deleteLater frees the reply
            // once control returns to the event loop. The pointers in finals serve only to count
            // replies and must not be followed later.
            finals.push_back(reply);
            // A reply can arrive closed, after an abort for example, and reading a closed device
            // yields only a warning.
            body = reply->isOpen() ? reply->readAll() : QByteArray();
            status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            error = reply->error();
            errorString = reply->errorString();
            operation = reply->operation();
            reply->deleteLater();
        });
    }
    QElapsedTimer clock;
    std::vector<QUrl> urls;
    std::vector<qint64> starts;
    std::vector<QNetworkReply*> finals;
    QByteArray body;
    QVariant status;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    QNetworkAccessManager::Operation operation = QNetworkAccessManager::UnknownOperation;
};

class WsClient : public WebServiceTest {
protected:
    // An attempt's silence limit long enough for a TLS handshake on a loaded machine (a shorter
    // one ended healthy attempts and counted an extra), still well short of the overall limit.
    WsClient() { manager.timings = {1000ms, 20s, unit}; }
    // Queues the statuses for one method on the test path: with {500, 200} the first request gets
    // the 500 and the next one the 200.
    void script(const std::string& method, std::vector<int> statuses) {
        std::vector<devservice::DevResponse> replies;
        for (int status : statuses) {
            replies.push_back({status, status == 200 ? R"({"ok": true})" : R"({"error": "scripted"})"});
        }
        service.recorder().script(method, "/v1/client_test", std::move(replies));
    }
    // Returns at the first final reply, so a test that expects two, or wants to rule out a second,
    // has to wait by other means.
    bool waitFinished(AttemptLog& log, int timeoutMs = 15000) {
        return QTest::qWaitFor([&] { return !log.finals.empty(); }, timeoutMs);
    }

    // Declared before the manager, which copies the host's endpoints when it is constructed. The
    // list is still empty then, so the manager starts without endpoints and each test adds its
    // own.
    TestServiceHost host;
    testing_support::RefusingTcpPort refusing;
    testing_support::DelayedTcpAcceptor stalling{std::nullopt};
    WsNetworkAccessManager manager{"ClientTest"};
};

class AttemptOrder : public WsClient, public ::testing::WithParamInterface<ClientCase> {};

// Each service endpoint gets a host name of its own, so that the attempts show which one they went to.
TEST_P(AttemptOrder, FollowsTheEndpointRotationAndBackOff) {
    const auto& given = GetParam();
    // One name for each Service endpoint of a case, so a case can have three of them at most.
    const char* serviceHosts[] = {"127.0.0.1", "localhost", "[::1]"};
    // The bracketed address needs a service that listens on IPv6. The lambda is called on the
    // spot, so that the options can be changed before the service is constructed from them.
    devservice::DevService ipv6Service{[] {
        auto options = testing_support::localServiceOptions();
        options.bridges = false;
        options.address = "::1";
        return options;
    }()};
    // Counts Service endpoints only: in a case of two refusing endpoints and one service, the
    // service still gets the first name, 127.0.0.1.
    int services = 0;
    for (const auto kind : given.endpoints) {
        if (kind == Kind::Refuses) {
            manager.endpoints << QStringLiteral("https://127.0.0.1:%1").arg(refusing.port());
        } else if (kind == Kind::Stalls) {
            manager.endpoints << QStringLiteral("https://127.0.0.1:%1").arg(stalling.port());
        } else {
            const char* hostName = serviceHosts[services++];
            const auto port = hostName[0] == '[' ? ipv6Service.port() : service.port();
            manager.endpoints << QStringLiteral("https://%1:%2").arg(QLatin1String(hostName)).arg(port);
        }
    }
    // Each answer goes to the service behind the endpoint of the attempt that receives it.
    std::size_t answer = 0;
    for (const auto& attempt : given.attempts) {
        if (given.endpoints[attempt.endpoint] != Kind::Service) {
            continue;
        }
        const int status = given.serviceStatuses.at(answer++);
        auto& target = manager.endpoints.at(attempt.endpoint).contains("[::1]") ? ipv6Service : service;
        target.recorder().script("GET", "/v1/client_test",
                                 {{status, status == 200 ? R"({"ok": true})" : R"({"error": "scripted"})"}});
    }
    AttemptLog log(manager);
    QSignalSpy created(&manager, &WsNetworkAccessManager::replyCreated);
    manager.get(QNetworkRequest(), QStringLiteral("/v1/client_test"));
    ASSERT_TRUE(waitFinished(log));
    QTest::qWait(100);  // nothing more may follow

    ASSERT_EQ(log.urls.size(), given.attempts.size()) << given.name;
    EXPECT_EQ(created.count(), static_cast<int>(given.attempts.size()));
    ASSERT_EQ(log.finals.size(), 1u);
    for (std::size_t i = 0; i < given.attempts.size(); ++i) {
        const QUrl expected(manager.endpoints.at(given.attempts[i].endpoint) + "/v1/client_test");
        EXPECT_EQ(log.urls[i], expected) << given.name << ": attempt " << i;
        // The time runs from the start of the previous attempt, so it also contains that attempt's
        // own duration. Only a minimum can be checked: for 4 units the starts must lie 240 ms
        // apart, less the one millisecond of rounding.
        if (i > 0 && given.attempts[i].waitUnits > 0) {
            // Whole-millisecond stamps on both sides can lose up to one millisecond.
            EXPECT_GE(log.starts[i] - log.starts[i - 1] + 1, given.attempts[i].waitUnits * unit.count())
                << given.name << ": the back-off before attempt " << i;
        }
    }
    EXPECT_EQ(log.error, QNetworkReply::NoError);
    EXPECT_EQ(log.status.toInt(), 200);
    EXPECT_EQ(log.body, R"({"ok": true})");
    // TearDown looks only at the fixture's own service, so this second one is checked here.
    testing_support::expectNoUnexpectedRequests(ipv6Service.recorder());
}

// A wait comes before the last endpoint of each round and doubles from one to the next, up to 8
// units. With three endpoints, counting attempts from 0, attempt 2 waits 1 unit and attempt 5
// waits 2. With a single endpoint each retry is such a place, hence 1, 2, 4, 8, 8. The tests are
// numbered because GoogleTest does not accept the spaces and colons of these descriptions in a
// test name.
INSTANTIATE_TEST_SUITE_P(
    WsClientTable, AttemptOrder,
    ::testing::Values(ClientCase{"first attempt", {Kind::Service}, {200}, {{0, 0}}},
                      ClientCase{"one endpoint: 404, 500, 404 then success",
                                 {Kind::Service},
                                 {404, 500, 404, 200},
                                 {{0, 0}, {0, 1}, {0, 2}, {0, 4}}},
                      ClientCase{"one endpoint past the cap: waits 1, 2, 4, 8, 8",
                                 {Kind::Service},
                                 {500, 500, 500, 500, 500, 200},
                                 {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 8}}},
                      ClientCase{"two endpoints: refused then 500",
                                 {Kind::Refuses, Kind::Service},
                                 {500, 200},
                                 {{0, 0}, {1, 1}, {0, 0}, {1, 2}}},
                      ClientCase{"two endpoints: a stall and a 404",
                                 {Kind::Service, Kind::Stalls},
                                 {404, 200},
                                 {{0, 0}, {1, 1}, {0, 0}}},
                      ClientCase{"three endpoints, only the third answers",
                                 {Kind::Refuses, Kind::Refuses, Kind::Service},
                                 {200},
                                 {{0, 0}, {1, 0}, {2, 1}}},
                      ClientCase{"three endpoints: refused, stalled, 404 then success on localhost",
                                 {Kind::Refuses, Kind::Stalls, Kind::Service},
                                 {404, 200},
                                 {{0, 0}, {1, 0}, {2, 1}, {0, 0}, {1, 0}, {2, 2}}},
                      ClientCase{"three service endpoints on three host names",
                                 {Kind::Service, Kind::Service, Kind::Service},
                                 {500, 404, 200},
                                 {{0, 0}, {1, 0}, {2, 1}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// How the first endpoint answers; the second, on another host name, answers {"ok": true}.
enum class Oversize {
    // The one case that succeeds at the first endpoint: the limit itself is still allowed.
    ExactlyTheLimit,
    OverWithLength,
    // Chunked transfer announces no total, so the excess can be noticed only by counting the bytes
    // as they arrive.
    OverChunked,
    // The header alone gives the length away. As the body never comes, a client that waited for
    // the bytes would not see the limit passed.
    AnnouncedOver,
    EndlessBody,
    // Shows that the limit also covers the body of an error status, which could otherwise keep the
    // attempt open just as long.
    EndlessErrorPage
};

struct LimitCase {
    const char* name;
    Oversize first;
};

class ReplyLimit : public WsClient, public ::testing::WithParamInterface<LimitCase> {};

// A reply past the limit fails its attempt as a broken connection does, so the request goes on to
// the next endpoint; a peer streaming without end is cut off near the limit, not at the overall limit.
TEST_P(ReplyLimit, AReplyPastTheLimitFailsItsAttempt) {
    const auto& given = GetParam();
    const auto limit = WsNetworkAccessManager::jsonReplyLimit;
    // Stays null when the scripted service plays the first endpoint. The name hides the fixture's
    // MonitorService member for the rest of this test.
    std::unique_ptr<testing_support::EndlessHttpPeer> peer;
    std::vector<devservice::DevResponse> answers;
    switch (given.first) {
        case Oversize::ExactlyTheLimit:
            answers.push_back({200, std::string(limit, 'x')});
            break;
        case Oversize::OverWithLength:
            answers.push_back({200, std::string(limit + 1, 'x')});
            break;
        case Oversize::OverChunked:
            // The closing true asks for a chunked body; the size is the same as in the case
            // before.
            answers.push_back({200, std::string(limit + 1, 'x'), "application/json", {}, true});
            break;
        case Oversize::AnnouncedOver:
            peer = testing_support::endlessTlsPeer({200, limit + 1});
            break;
        case Oversize::EndlessBody:
            peer = testing_support::endlessTlsPeer({});
            break;
        case Oversize::EndlessErrorPage:
            peer = testing_support::endlessTlsPeer({500});
            break;
    }
    // Both host names lead to the same service and share one queue. In the two scripted oversize
    // cases this answer is second in line; with an endless peer it is the only one, as the first
    // request never reaches the service.
    if (given.first != Oversize::ExactlyTheLimit) {
        answers.push_back({200, R"({"ok": true})"});
    }
    service.recorder().script("GET", "/v1/client_test", std::move(answers));
    manager.endpoints << (peer ? peer->url() : endpoint()) << endpoint("localhost");
    AttemptLog log(manager);
    manager.get(QNetworkRequest(), QStringLiteral("/v1/client_test"));
    ASSERT_TRUE(waitFinished(log)) << given.name;

    const std::string refused =
        "[ClientTest] Reply larger than " + std::to_string(limit) + " bytes: body limit exceeded";
    EXPECT_EQ(log.error, QNetworkReply::NoError) << given.name;
    // Nothing is refused here, so there is one attempt and the rest of the checks do not apply.
    if (given.first == Oversize::ExactlyTheLimit) {
        EXPECT_EQ(log.urls.size(), 1u);
        EXPECT_EQ(log.body.size(), limit);
        EXPECT_FALSE(logged(refused));
        return;
    }
    // Exactly one attempt at each endpoint: the oversized reply is not asked for again before the
    // request moves on.
    EXPECT_EQ(log.urls.size(), 2u) << given.name;
    EXPECT_EQ(log.body, R"({"ok": true})") << given.name;
    EXPECT_TRUE(logged(refused)) << given.name;
    EXPECT_TRUE(logged("[ClientTest] Request failed: body limit exceeded")) << given.name;
    if (peer) {
        // Only the client ends the exchange: the closed connection shows that it stopped reading, and
        // what it was sent is the limit and what the loopback connection's buffers hold.
        EXPECT_TRUE(QTest::qWaitFor([&] { return peer->closed() == 1; }, 5000)) << given.name;
        EXPECT_EQ(peer->connections(), 1);
        EXPECT_LT(peer->bytesSent(), limit + 64 * 1024 * 1024) << given.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WsClientLimits, ReplyLimit,
    ::testing::Values(LimitCase{"a body of exactly the limit", Oversize::ExactlyTheLimit},
                      LimitCase{"one byte over, with its length", Oversize::OverWithLength},
                      LimitCase{"one byte over, chunked", Oversize::OverChunked},
                      LimitCase{"a length over the limit, body withheld", Oversize::AnnouncedOver},
                      LimitCase{"an endless body", Oversize::EndlessBody},
                      LimitCase{"an endless error page", Oversize::EndlessErrorPage}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// With noRetry the cut-off attempt is itself the final reply. It keeps the operation of the
// request and carries the limit as its error, and none of the bytes already received are handed
// on.
TEST_F(WsClient, WithoutRetryTheLimitIsTheFinalError) {
    const auto peer = testing_support::endlessTlsPeer({});
    manager.endpoints << peer->url();
    manager.noRetry = true;
    AttemptLog log(manager);
    manager.post(QNetworkRequest(), QStringLiteral("/v1/client_test"), "{}");
    ASSERT_TRUE(waitFinished(log));
    // Longer than the 60 ms of the first back-off, so a retry made in spite of noRetry would be
    // recorded.
    QTest::qWait(100);
    ASSERT_EQ(log.finals.size(), 1u);
    EXPECT_EQ(log.error, QNetworkReply::UnknownContentError);
    EXPECT_EQ(log.errorString, "body limit exceeded");
    EXPECT_EQ(log.operation, QNetworkAccessManager::PostOperation);
    EXPECT_TRUE(log.body.isEmpty());
}

TEST_F(WsClient, AFirstAttemptThatSucceedsLogsTwoLines) {
    manager.endpoints << endpoint();
    script("GET", {200});
    AttemptLog log(manager);
    manager.get(QNetworkRequest(), QStringLiteral("/v1/client_test"));
    ASSERT_TRUE(waitFinished(log));
    // Compares the whole captured log, so one more line from anywhere fails the test.
    EXPECT_EQ(lines, (std::vector<std::string>{"[ClientTest] GET to " + endpoint().toStdString(),
                                               "[ClientTest] Success"}));
}

TEST_F(WsClient, TheOverallLimitDeliversTheAbortedAttempt) {
    manager.endpoints << QStringLiteral("https://127.0.0.1:%1").arg(stalling.port());
    // The silence limit of 5 seconds cannot be reached before the overall 300 ms, so the overall
    // limit strikes while the attempt is still open. The aborted reply is then delivered as the
    // final one, with OperationCanceledError.
    manager.timings = {5s, 300ms, unit};
    AttemptLog log(manager);
    manager.get(QNetworkRequest(), QStringLiteral("/v1/client_test"));
    ASSERT_TRUE(waitFinished(log, 3000));
    QTest::qWait(100);
    EXPECT_EQ(log.finals.size(), 1u);
    EXPECT_EQ(log.urls.size(), 1u);
    EXPECT_EQ(log.error, QNetworkReply::OperationCanceledError);
}

TEST_F(WsClient, TheOverallLimitBetweenAttemptsDeliversATimeoutReply) {
    manager.endpoints << QStringLiteral("https://127.0.0.1:%1").arg(refusing.port());
    // The refusal comes back quickly and the next attempt is 10 seconds away, so the overall limit
    // of 300 ms runs out when no attempt is open. The manager then has to deliver a reply of its
    // own, with TimeoutError, no HTTP status and no body, but still the operation of the request.
    manager.timings = {300ms, 300ms, 10s};
    AttemptLog log(manager);
    manager.post(QNetworkRequest(), QStringLiteral("/v1/client_test"), "{}");
    ASSERT_TRUE(waitFinished(log, 3000));
    QTest::qWait(100);
    ASSERT_EQ(log.finals.size(), 1u);
    EXPECT_EQ(log.urls.size(), 1u);
    EXPECT_EQ(log.error, QNetworkReply::TimeoutError);
    EXPECT_EQ(log.errorString, "Max retry time exceeded, request aborted");
    EXPECT_EQ(log.operation, QNetworkAccessManager::PostOperation);
    EXPECT_FALSE(log.status.isValid());
    EXPECT_TRUE(log.body.isEmpty());
}

TEST_F(WsClient, NoRetryDeliversTheFirstFailure) {
    manager.endpoints << endpoint() << endpoint("localhost");
    manager.noRetry = true;
    // Only one answer is queued, so a second request would also fail the test as unexpected.
    script("GET", {404});
    AttemptLog log(manager);
    manager.get(QNetworkRequest(), QStringLiteral("/v1/client_test"));
    ASSERT_TRUE(waitFinished(log));
    QTest::qWait(200);
    EXPECT_EQ(log.urls.size(), 1u);
    EXPECT_EQ(log.finals.size(), 1u);
    EXPECT_EQ(log.error, QNetworkReply::ContentNotFoundError);
    EXPECT_EQ(log.status.toInt(), 404);
    EXPECT_FALSE(logged("[ClientTest] Success"));
    EXPECT_FALSE(loggedStart("[ClientTest] Retry in"));
}

// A 401 says the service does not take what the request carried: no other endpoint or later
// attempt would be answered otherwise, so it is final at once. It ends the signed-in session only
// when the request carried the session's token (in a header, the address or the body); a request
// without it (an update check) or with another session's token says nothing about this session.
TEST_F(WsClient, ARefusedRequestIsFinalAtOnceAndEndsOnlyTheSessionWhoseTokenItCarried) {
    // FormerToken is sent in a header as HeaderToken is, but with a value that differs from the
    // session's, which shows that the tokens are compared and not merely found.
    enum class Carries { Nothing, HeaderToken, PathToken, BodyToken, FormerToken };
    struct Case {
        const char* name;
        bool signedIn;
        Carries carries;
        int refusals;
    };
    const Case cases[] = {
        {"signed in, the token in a header", true, Carries::HeaderToken, 1},
        {"signed in, the token in the address", true, Carries::PathToken, 1},
        {"signed in, the token in the body", true, Carries::BodyToken, 1},
        {"signed in, no token", true, Carries::Nothing, 0},
        {"signed in, an earlier session's token", true, Carries::FormerToken, 0},
        {"nobody signed in, a token in a header", false, Carries::HeaderToken, 0},
    };
    const QString token = QStringLiteral("session-token-7f3a");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Stays null when nobody is signed in, and the host then has no token to compare with.
        std::shared_ptr<ServiceUser> user;
        if (each.signedIn) {
            user = std::make_shared<ServiceUser>();
            user->authToken = token;
        }
        host.signedIn = user;
        host.refusals = 0;
        // Each case gets its own client, so no attempt or connection of one log carries over into
        // the next.
        WsNetworkAccessManager client{"ClientTest"};
        client.timings = manager.timings;
        client.endpoints = {QStringLiteral("https://127.0.0.1:%1").arg(service.port()),
                            QStringLiteral("https://localhost:%1").arg(service.port())};
        const bool post = each.carries == Carries::BodyToken;
        // The 200 behind the 401 is what a second attempt would receive: it would raise the count
        // of addresses to two and replace the final 401.
        script(post ? "POST" : "GET", {401, 200});
        AttemptLog log(client);
        QNetworkRequest request;
        QString path = QStringLiteral("/v1/client_test");
        if (each.carries == Carries::HeaderToken) {
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        } else if (each.carries == Carries::FormerToken) {
            request.setRawHeader("Authorization", "Bearer session-token-0001");
        } else if (each.carries == Carries::PathToken) {
            path += QStringLiteral("?session=") + token;
        }
        if (post) {
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
            // The two raw strings enclose the token, which gives {"session": {"token":
            // "session-token-7f3a"}}.
            client.post(request, path, R"({"session": {"token": ")" + token.toUtf8() + R"("}})");
        } else {
            client.get(request, path);
        }
        ASSERT_TRUE(waitFinished(log));
        QTest::qWait(3 * unit.count());  // longer than the back-off before another attempt
        EXPECT_EQ(log.urls.size(), 1u);
        EXPECT_EQ(log.status.toInt(), 401);
        EXPECT_EQ(host.refusals, each.refusals);
        // Drops the unused 200 and the recorded requests; otherwise the next case would start with
        // that answer instead of its 401.
        service.recorder().reset();
    }
}

TEST_F(WsClient, APostIsResentWithItsBody) {
    manager.endpoints << endpoint();
    // The 500 forces a second attempt. The caller passes the body only once, so the manager has to
    // keep it until the request is final.
    script("POST", {500, 200});
    AttemptLog log(manager);
    QNetworkRequest request;
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    manager.post(request, QStringLiteral("/v1/client_test"), R"({"rule": 7})");
    ASSERT_TRUE(waitFinished(log));
    const auto received = service.recorder().requests();
    ASSERT_EQ(received.size(), 2u);
    for (const auto& each : received) {
        EXPECT_EQ(each.method, "POST");
        EXPECT_EQ(each.body, R"({"rule": 7})");
    }
    EXPECT_EQ(log.error, QNetworkReply::NoError);
}

TEST_F(WsClient, ConcurrentRequestsKeepTheirOwnPlace) {
    manager.endpoints << endpoint();
    // Both requests draw on one queue. Whichever gets the 500 tries again and takes the third
    // answer, so the totals are three attempts and two final replies whatever the order of
    // arrival.
    script("GET", {500, 200, 200});
    AttemptLog log(manager);
    manager.get(QNetworkRequest(), QStringLiteral("/v1/client_test"));
    manager.get(QNetworkRequest(), QStringLiteral("/v1/client_test"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.finals.size() == 2; }, 10000));
    EXPECT_EQ(log.urls.size(), 3u);
}

TEST_F(WsClient, WithoutEndpointsNothingIsSent) {
    AttemptLog log(manager);
    // The error is thrown from the call itself, so there is no reply to wait for; the short wait
    // after it shows that nothing was scheduled either.
    EXPECT_THROW(manager.get(QNetworkRequest(), QStringLiteral("/v1/client_test")), std::logic_error);
    QTest::qWait(50);
    EXPECT_TRUE(log.urls.empty());
    EXPECT_TRUE(log.finals.empty());
}

TEST_F(WsClient, EndpointsComeFromTheHost) {
    host.endpoints = {endpoint(), endpoint("localhost")};
    // The list is copied at construction: clearing the host's list afterwards leaves this client
    // with its two endpoints.
    WsNetworkAccessManager copied("Copied");
    EXPECT_EQ(copied.endpoints, host.endpoints);
    host.endpoints.clear();
    EXPECT_EQ(copied.endpoints.size(), 2);
}

TEST_F(WsClient, DestroyedDuringABackOffItEmitsNothing) {
    auto doomed = std::make_unique<WsNetworkAccessManager>("Doomed");
    doomed->endpoints << QStringLiteral("https://127.0.0.1:%1").arg(refusing.port());
    // The retry is due one unit, 100 ms, after the refusal. The check at 50 ms therefore falls
    // within the back-off, and the later wait of 400 ms goes well past it.
    doomed->timings = {300ms, 5s, 100ms};
    int created = 0;
    int finished = 0;
    // A context that outlives the manager, so the connections are not tied to the object being
    // destroyed and a late signal would still be counted.
    QObject watcher;
    QObject::connect(doomed.get(), &WsNetworkAccessManager::replyCreated, &watcher, [&] { ++created; });
    QObject::connect(doomed.get(), &WsNetworkAccessManager::finished, &watcher, [&] { ++finished; });
    doomed->get(QNetworkRequest(), QStringLiteral("/v1/client_test"));
    QTest::qWait(50);  // the refusal has come back, the back-off runs
    ASSERT_EQ(created, 1);
    doomed.reset();
    QTest::qWait(400);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(finished, 0);
}

}  // namespace
