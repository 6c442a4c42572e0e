#include "core/reply_limit.h"

#include <QNetworkRequest>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <string>

#include "core/log.h"

namespace reply_limit {

namespace {

constexpr const char* kExceededProperty = "morvaneReplyLimitExceeded";

}  // namespace

void limitReply(QNetworkReply* reply, qint64 limit, const char* tag) {
    // The network layer stops a little short of its buffer's size: a body held just below the limit
    // would stall there instead of failing, so the buffer stays well above it.
    reply->setReadBufferSize(2 * limit);
    auto received = std::make_shared<qint64>(0);
    const auto check = [reply, limit, received, name = std::string(tag)] {
        if (exceeded(reply) || reply->isFinished()) {
            return;
        }
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        const qint64 size = std::max(
            {reply->bytesAvailable(), *received, announced.isValid() ? announced.toLongLong() : qint64(0)});
        if (size <= limit) {
            return;
        }
        // Marked before the abort: the abort's own error and finished signals come from inside it.
        reply->setProperty(kExceededProperty, true);
        if (hasLog()) {
            logWarning("[{}] Reply larger than {} bytes: {}", name, limit, exceededText);
        }
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, check);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, check);
    // A reader that drains the reply as it comes keeps bytesAvailable small: the running total counts.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [received, check](qint64 bytes, qint64) {
        *received = std::max(*received, bytes);
        check();
    });
}

bool exceeded(const QNetworkReply* reply) {
    return reply->property(kExceededProperty).toBool();
}

QNetworkReply::NetworkError replyError(const QNetworkReply* reply) {
    return exceeded(reply) ? QNetworkReply::UnknownContentError : reply->error();
}

QString replyErrorString(const QNetworkReply* reply) {
    return exceeded(reply) ? QString::fromLatin1(exceededText) : reply->errorString();
}

}  // namespace reply_limit
