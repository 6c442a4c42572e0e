#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <map>
#include <vector>

#include "service/request_tracker.h"
#include "tests/service/web_service_fixture.h"
#include "tests/support/log_lines.h"

namespace {

using Props = std::vector<std::pair<std::string, std::string>>;

class Tracker : public WebServiceTest {
protected:
    // Sends a GET of the path and follows it until it ends; the tracker lives as long as the reply.
    QNetworkReply* follow(const char* path, std::vector<RequestTracker::State>& stages) {
        auto* reply = network.get(QNetworkRequest(QUrl(endpoint() + path)));
        auto* tracker = new RequestTracker(reply, "Test");
        QObject::connect(tracker, &RequestTracker::stateChanged, tracker,
                         [&stages](RequestTracker::State state) { stages.push_back(state); });
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000));
        return reply;
    }
    static RequestTracker* trackerOf(QNetworkReply* reply) { return reply->findChild<RequestTracker*>(); }

    QNetworkAccessManager network;
};

// With a length and without one: a body without a length came in one read with its
// last chunk, and the network layer's one report already carries the total it then knows.
TEST_F(Tracker, ATlsReplyPassesEveryStage) {
    for (const bool chunked : {false, true}) {
        network.clearConnectionCache();  // each reply makes its own connection
        devservice::DevResponse answer{200, R"({"data": [1, 2, 3]})"};
        answer.chunked = chunked;
        service.recorder().script("GET", "/v1/tracked", {answer});
        std::vector<RequestTracker::State> stages;
        auto* reply = follow("/v1/tracked", stages);
        using S = RequestTracker;
        // Whether the body's first bytes come in a read before its end depends on the machine's
        // load; the stages around them do not.
        std::erase(stages, S::response_started);
        EXPECT_EQ(stages,
                  (std::vector<RequestTracker::State>{S::connecting, S::tls_established, S::request_sent,
                                                      S::headers_received, S::response_received}))
            << "chunked: " << chunked;
        Props props;
        trackerOf(reply)->appendProperties(props);
        EXPECT_EQ(props, (Props{{"state", "response_received"},
                                {"bytes_received", "19"},
                                {"bytes_tot", "19"},
                                {"http_status", "200"}}))
            << "chunked: " << chunked;
        delete reply;
    }
}

TEST_F(Tracker, A404AddsStatusAndError) {
    service.recorder().script("GET", "/v1/tracked", {{404, R"({"error": "Not found"})"}});
    std::vector<RequestTracker::State> stages;
    auto* reply = follow("/v1/tracked", stages);
    Props props;
    trackerOf(reply)->appendProperties(props);
    ASSERT_EQ(props.size(), 6u);
    EXPECT_EQ(props[3], (std::pair<std::string, std::string>{"http_status", "404"}));
    EXPECT_EQ(props[4], (std::pair<std::string, std::string>{"error", "203"}));
    EXPECT_EQ(props[5].first, "error_str");
    EXPECT_FALSE(props[5].second.empty());
    delete reply;
}

// The closing (0, 0) report of a refused connection starts no response.
TEST_F(Tracker, ARefusedReplyStaysAtConnecting) {
    auto* reply = network.get(QNetworkRequest(QUrl(QStringLiteral("https://127.0.0.1:1/"))));
    RequestTracker tracker(reply, "Test");
    ASSERT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000));
    Props props;
    tracker.appendProperties(props);
    EXPECT_EQ(props.at(0).second, "connecting");
    EXPECT_EQ(props.size(), 5u);  // no HTTP status
    tracker.setParent(nullptr);
    delete reply;
}

// Stage lines are decided at construction; progress lines follow the log as it is.
TEST(TrackerLog, ATrackerMadeWithoutALogWritesOnlyProgressLines) {
    Log::resetForTesting();
    struct Silent : QNetworkReply {
        Silent() { open(ReadOnly); }
        void abort() override {}
        qint64 readData(char*, qint64) override { return -1; }
        void progress(qint64 received, qint64 total) { emit downloadProgress(received, total); }
        void headers() { emit metaDataChanged(); }
    };
    auto* silent = new Silent;
    RequestTracker tracker(silent, "Quiet");
    EXPECT_EQ(tracker.state(), RequestTracker::none);
    std::vector<std::string> lines;
    captureLogLines(lines);
    silent->headers();
    silent->progress(10, -1);
    silent->progress(20, -1);
    EXPECT_EQ(tracker.state(), RequestTracker::response_started);
    EXPECT_EQ(lines, (std::vector<std::string>{"[Quiet] state: response_started (20 / -1 B)"}));
    tracker.setParent(nullptr);
    delete silent;
    Log::resetForTesting();
}

}  // namespace
