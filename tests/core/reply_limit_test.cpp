#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/reply_limit.h"
#include "tests/support/endless_http_peer.h"
#include "tests/support/log_lines.h"

namespace {

using testing_support::EndlessHttpPeer;

constexpr qint64 kLimit = 256 * 1024;
// What the loopback connection's buffers may hold on top of what the client read.
constexpr qint64 kLoopbackBuffers = 64 * 1024 * 1024;

struct LimitCase {
    const char* name;
    EndlessHttpPeer::Answer answer;
    bool drained;  // the reader takes every byte as it comes, as the QML engine's requests do
};

class ReplyLimitTest : public ::testing::TestWithParam<LimitCase> {
protected:
    ReplyLimitTest() { captureLogLines(lines); }
    ~ReplyLimitTest() override { Log::resetForTesting(); }

    std::vector<std::string> lines;
};

// Whether the reply's reader drains it or not, a body past the limit (announced or sent) ends the
// reply as a failure of its own, logged once; the peer sees the connection closed near the limit.
TEST_P(ReplyLimitTest, APeerPastTheLimitIsCutOff) {
    const auto& given = GetParam();
    EndlessHttpPeer peer(given.answer);
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(peer.url("/endless"))));
    reply_limit::limitReply(reply, kLimit, "LimitTest");
    qint64 taken = 0;
    if (given.drained) {
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
            if (reply->isOpen()) {
                taken += reply->readAll().size();
            }
        });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 30000)) << given.name;

    EXPECT_TRUE(reply_limit::exceeded(reply)) << given.name;
    EXPECT_EQ(reply_limit::replyError(reply), QNetworkReply::UnknownContentError) << given.name;
    EXPECT_EQ(reply_limit::replyErrorString(reply).toStdString(), "body limit exceeded") << given.name;
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(),
                   "[LimitTest] Reply larger than " + std::to_string(kLimit) + " bytes: body limit exceeded"),
        1)
        << given.name;
    EXPECT_LE(taken, 3 * kLimit) << given.name;
    EXPECT_TRUE(QTest::qWaitFor([&] { return peer.closed() == 1; }, 30000)) << given.name;
    EXPECT_LT(peer.bytesSent(), 3 * kLimit + kLoopbackBuffers) << given.name;
    delete reply;
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ReplyLimitTest,
    ::testing::Values(LimitCase{"an endless body left unread", {}, false},
                      LimitCase{"an endless body read as it comes", {}, true},
                      LimitCase{"an endless error page", {404}, false},
                      LimitCase{"a length over the limit, body withheld", {200, kLimit + 1}, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ReplyLimit, AReplyWithinItsLimitIsLeftAlone) {
    // Announces a body it never sends: the reply stays open, and the limit must not end it.
    EndlessHttpPeer peer({200, kLimit});
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(peer.url("/withheld")))));
    reply_limit::limitReply(reply.get(), kLimit, "LimitTest");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid(); }, 10000));
    QTest::qWait(100);
    EXPECT_FALSE(reply->isFinished());
    EXPECT_FALSE(reply_limit::exceeded(reply.get()));
    reply->abort();
    // An abort of the reader's own stays what it is.
    EXPECT_EQ(reply_limit::replyError(reply.get()), QNetworkReply::OperationCanceledError);
}

}  // namespace
