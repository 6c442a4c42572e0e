#pragma once

#include <QNetworkReply>
#include <QString>
#include <QtGlobal>

// How the client reads a web reply: every reply carries a byte limit for the kind of body it
// expects, set right after the request is sent. Past the limit the reply is aborted and logged,
// and its readers see it fail like a broken connection (replyError/replyErrorString), never as
// a cancellation of their own.
namespace reply_limit {

// JSON of the web API: a few kilobytes; a thousand times that is still no burden.
constexpr qint64 json = 4 * 1024 * 1024;
// Banner pictures: a few hundred kilobytes each.
constexpr qint64 picture = 16 * 1024 * 1024;
// XML documents of the speed test's servers.
constexpr qint64 document = 512 * 1024;
// Receipts and reports whose answer only its status matters for (or a byte, or a log line).
constexpr qint64 receipt = 64 * 1024;

// The error text of a reply aborted for its size, as the relay library's own calls say it.
constexpr const char* exceededText = "body limit exceeded";

// Aborts the reply once its announced length, the bytes it holds or the bytes it has received pass
// `limit`, with the warning "[<tag>] Reply larger than <limit> bytes: body limit exceeded". The
// network layer reads no further ahead than twice the limit, so a reader that lags behind cannot
// let an endless body pile up either. Call before control returns to the event loop.
void limitReply(QNetworkReply* reply, qint64 limit, const char* tag);

// Whether the reply was aborted for its size.
bool exceeded(const QNetworkReply* reply);
// The reply's error as its reader takes it: UnknownContentError for one aborted for its size.
QNetworkReply::NetworkError replyError(const QNetworkReply* reply);
// The reply's error text: "body limit exceeded" for one aborted for its size.
QString replyErrorString(const QNetworkReply* reply);

}  // namespace reply_limit
