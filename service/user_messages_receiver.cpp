#include "service/user_messages_receiver.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/log.h"
#include "core/reply_limit.h"
#include "core/settings/disk_storage.h"
#include "core/static_data.h"
#include "service/event_service.h"
#include "service/service_host.h"
#include "service/web_api_config.h"
#include "service/ws_network_access_manager.h"

namespace {

constexpr qint64 kTicksPerSecond = 10'000'000;  // 100-nanosecond units
constexpr qint64 kTicksPerMs = 10'000;
constexpr qint64 kTimerLimitTicks =
    21'474'836'480'000;  // 2^31 ms: a timer's interval is a signed 32-bit count

// The latest expiration, in seconds, whose time in ticks a qint64 holds.
constexpr qint64 kLatestExpiration = std::numeric_limits<qint64>::max() / kTicksPerSecond;

// An exact 64-bit integer, else -1.
qint64 integerOf(const QJsonValue& value) {
    if (!value.isDouble()) {
        return -1;
    }
    const double number = value.toDouble();
    // Converting a number outside the range is undefined; 2^63 itself is already outside.
    if (!(number >= -0x1p63 && number < 0x1p63)) {
        return -1;
    }
    const auto whole = static_cast<qint64>(number);
    return static_cast<double>(whole) == number ? whole : -1;
}

QString compact(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::shared_ptr<const ServiceUser> signedInUser() {
    const auto* host = serviceHost();
    return host != nullptr ? host->user() : nullptr;
}

}  // namespace

UserMessagesReceiver::UserMessagesReceiver(QObject* parent, UserMessagesTimings timings)
    : QObject(parent),
      timings_(timings),
      wsManager_(new WsNetworkAccessManager("UserMessage", this)),
      reportManager_(new QNetworkAccessManager(this)),
      pollTimer_(new QTimer(this)) {
    pollTimer_->setSingleShot(true);
    pollTimer_->setInterval(timings_.poll);
    connect(wsManager_, &WsNetworkAccessManager::finished, this, &UserMessagesReceiver::on_reply_finished);
    connect(pollTimer_, &QTimer::timeout, this, &UserMessagesReceiver::fetch_messages);
    load_seen_ids();
}

void UserMessagesReceiver::dropTimer(QTimer*& timer) {
    if (timer != nullptr) {
        timer->stop();
        timer->deleteLater();
        timer = nullptr;
    }
}

void UserMessagesReceiver::load_seen_ids() {
    seenIds_.clear();
    auto* host = serviceHost();
    auto* storage = host != nullptr ? host->storage() : nullptr;
    if (storage == nullptr) {
        return;
    }
    const auto text = storage->state.seen_user_message_ids.read().toString();
    if (text.isEmpty()) {
        return;
    }
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    for (const auto& element : document.array()) {
        if (const auto id = integerOf(element); id != -1) {
            seenIds_.insert(id);
        }
    }
}

void UserMessagesReceiver::save_seen_ids() {
    QJsonArray ids;
    for (const auto id : seenIds_) {
        if (messages_.contains(id)) {
            ids.append(id);
        }
    }
    auto* host = serviceHost();
    if (auto* storage = host != nullptr ? host->storage() : nullptr) {
        if (!storage->state.seen_user_message_ids.write(
                QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)))) {
            logError("[UserMessage] Cannot store the dismissed messages");
        }
    }
}

void UserMessagesReceiver::fetch_messages() {
    pollTimer_->stop();
    auto* host = serviceHost();
    const auto user = signedInUser();
    if (!user) {
        return;
    }
    auto* storage = host->storage();
    auto language = (storage != nullptr ? storage->language() : defaultLanguage()).code;
    language.replace('_', '-');
    const auto& config = webApiConfig();
    QNetworkRequest request;
    request.setRawHeader(config.userMessagesTokenHeader,
                         config.userMessagesTokenPrefix + user->authToken.toUtf8());
    request.setRawHeader(config.userMessagesClientHeader.first, config.userMessagesClientHeader.second);
    try {
        wsManager_->get(request, config.userMessagesPath + language);
    } catch (const std::logic_error& error) {
        // Without endpoints there is nothing to ask; ask again after the usual pause.
        logDebug(std::string("[UserMessage] Cannot fetch messages: ") + error.what());
        pollTimer_->start();
        return;
    }
    logDebug("[UserMessage] Fetching messages...");
}

void UserMessagesReceiver::on_reply_finished(QNetworkReply* reply) {
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        logDebug("[UserMessage] Fetch failed: " + reply->errorString().toStdString());
    } else {
        on_messages_reply(reply->readAll());
    }
    pollTimer_->start();
}

void UserMessagesReceiver::on_messages_reply(const QByteArray& body) {
    const auto document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        logWarning("[UserMessage] Invalid reply");
        return;
    }
    const auto data = document.object().value("data");
    if (!data.isArray()) {
        logWarning("[UserMessage] Invalid reply format");
        return;
    }
    auto old = std::move(messages_);
    messages_.clear();
    QJsonArray received;
    std::vector<std::pair<qint64, QJsonObject>> added;
    std::vector<std::pair<qint64, QJsonObject>> updated;
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * kTicksPerMs;
    const auto elements = data.toArray();
    logDebug("[UserMessage] Received {} messages", elements.size());
    for (const auto& element : elements) {
        if (!element.isObject()) {
            continue;
        }
        const auto message = element.toObject();
        const auto id = integerOf(message.value("id"));
        const auto timestamp = integerOf(message.value("timestamp"));
        if (id < 0 || timestamp < 0) {
            logWarning("[UserMessage] Invalid message: " + compact(message).toStdString());
            continue;
        }
        received.append(
            QJsonObject{{"message_id", message.value("id")}, {"timestamp", message.value("timestamp")}});
        if (messages_.contains(id)) {
            continue;  // an id repeated in one reply: the first one stays, and only it is announced
        }
        const auto found = old.find(id);
        Entry* previous = found != old.end() ? &found.value() : nullptr;
        const auto expiration = integerOf(message.value("expiration_timestamp"));
        // Past the latest one, an expiration is as far as the latest: beyond any timer either way.
        const qint64 expirationTicks = std::clamp<qint64>(expiration, 0, kLatestExpiration) * kTicksPerSecond;
        QTimer* timer = nullptr;
        if (expiration >= 0) {
            if (now >= expirationTicks) {
                logWarning("[UserMessage] Ignore expired message: " + compact(message).toStdString());
                continue;
            }
            if (previous != nullptr && previous->expiryTimer != nullptr &&
                previous->expiration != expiration) {
                dropTimer(previous->expiryTimer);
            }
            if (previous != nullptr && previous->expiryTimer != nullptr) {
                timer = std::exchange(previous->expiryTimer, nullptr);
            } else if (const auto remaining = expirationTicks - now; remaining >= kTimerLimitTicks) {
                logInfo(
                    "[UserMessage] Not setting an expiration timer for message #{}, "
                    "interval too large",
                    id);
            } else {
                timer = new QTimer(this);
                timer->setSingleShot(true);
                connect(timer, &QTimer::timeout, this, [this, id] { on_message_expired(id); });
                timer->start(static_cast<int>(remaining / kTicksPerMs));
            }
        } else if (previous != nullptr) {
            dropTimer(previous->expiryTimer);
        }
        if (previous == nullptr) {
            if (!seenIds_.contains(id)) {
                added.emplace_back(id, message);
            }
        } else if (previous->timestamp != timestamp || previous->expiration != expiration) {
            updated.emplace_back(id, message);
        }
        messages_.insert(id, Entry{timestamp, expiration, timer});
    }
    send_received_report(received);
    for (const auto& [id, message] : added) {
        emit messageAdded(id, message);
    }
    for (const auto& [id, message] : updated) {
        emit messageUpdated(id, message);
    }
    auto oldIds = old.keys();
    std::sort(oldIds.begin(), oldIds.end());
    for (const auto id : oldIds) {
        if (!messages_.contains(id)) {
            dropTimer(old[id].expiryTimer);
            emit messageRemoved(id);
        }
    }
}

void UserMessagesReceiver::on_message_expired(qlonglong msgId) {
    const auto found = messages_.find(msgId);
    if (found == messages_.end()) {
        return;
    }
    logDebug("[UserMessage] Message expired: #{}", msgId);
    emit messageRemoved(msgId);
    dropTimer(found.value().expiryTimer);
    messages_.erase(found);
}

void UserMessagesReceiver::mark_shown(qlonglong msgId) {
    const auto found = messages_.constFind(msgId);
    if (found == messages_.constEnd()) {
        return;
    }
    const bool first = pendingShown_.isEmpty();
    pendingShown_[msgId] = found->timestamp;
    if (first) {
        QTimer::singleShot(timings_.shownBatch, this, &UserMessagesReceiver::send_shown_report);
    }
}

void UserMessagesReceiver::send_shown_report() {
    if (!signedInUser()) {
        return;
    }
    logDebug("[UserMessage] Notify {} messages shown", pendingShown_.size());
    QJsonArray items;
    for (auto it = pendingShown_.cbegin(); it != pendingShown_.cend(); ++it) {
        items.append(QJsonObject{{"message_id", it.key()}, {"timestamp", it.value()}});
    }
    pendingShown_.clear();
    post_report(webApiConfig().userMessagesShownPath, items);
}

void UserMessagesReceiver::send_received_report(const QJsonArray& items) {
    post_report(webApiConfig().userMessagesReceivedPath, items);
}

void UserMessagesReceiver::post_report(const QString& path, const QJsonArray& items) {
    auto* host = serviceHost();
    const auto user = signedInUser();
    auto* events = host != nullptr ? host->eventService() : nullptr;
    if (!user || events == nullptr) {
        return;
    }
    const auto& config = webApiConfig();
    const QJsonObject body{{"session", QJsonObject{{config.userMessagesSessionKey, user->authToken}}},
                           {"items", items}};
    QNetworkRequest request(QUrl(QStringLiteral("https://%1%2").arg(events->host(), path)));
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader(config.userMessagesClientHeader.first, config.userMessagesClientHeader.second);
    auto* reply = reportManager_->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // Nobody reads the answer; unread, it would still be kept whole until the reply ends.
    reply_limit::limitReply(reply, reply_limit::receipt, "UserMessage");
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void UserMessagesReceiver::markSeen(qlonglong msgId) {
    if (seenIds_.contains(msgId)) {
        return;
    }
    seenIds_.insert(msgId);
    save_seen_ids();
}
