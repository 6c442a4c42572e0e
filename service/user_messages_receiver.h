#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class WsNetworkAccessManager;

// The durations of the user messages; tests shorten them.
struct UserMessagesTimings {
    std::chrono::milliseconds poll{300000};       // after each reply
    std::chrono::milliseconds shownBatch{10000};  // displayed messages reported together
};

// The service's messages for the user: fetched when the main screen shows and
// again after each reply, reconciled into added, updated and removed messages,
// expired on their own time, and reported back as received and as displayed.
// Dismissed ids are remembered across sign-ins. GUI thread.
class UserMessagesReceiver : public QObject {
    Q_OBJECT
public:
    explicit UserMessagesReceiver(QObject* parent = nullptr, UserMessagesTimings timings = {});

    // Sends the messages request; the application connects the main-screen-shown signal here.
    void fetch_messages();
    void on_messages_reply(const QByteArray& body);
    // The user interface displayed the message; reported with the others of the batch.
    void mark_shown(qlonglong msgId);
    // The user closed the message for good.
    void markSeen(qlonglong msgId);

    // The ids held now.
    QList<qlonglong> messageIds() const { return messages_.keys(); }

signals:
    void messageAdded(qlonglong msg_id, QJsonObject msg);
    void messageUpdated(qlonglong msg_id, QJsonObject msg);
    void messageRemoved(qlonglong msg_id);

private:
    struct Entry {
        qint64 timestamp = 0;
        qint64 expiration = -1;  // seconds since the epoch; -1 for none
        QTimer* expiryTimer = nullptr;
    };

    void on_reply_finished(QNetworkReply* reply);
    void on_message_expired(qlonglong msgId);
    void send_received_report(const QJsonArray& items);
    void send_shown_report();
    void post_report(const QString& path, const QJsonArray& items);
    void load_seen_ids();
    void save_seen_ids();
    static void dropTimer(QTimer*& timer);

    const UserMessagesTimings timings_;
    WsNetworkAccessManager* wsManager_;
    QNetworkAccessManager* reportManager_;
    QTimer* pollTimer_;
    QHash<qint64, Entry> messages_;
    QHash<qint64, qint64> pendingShown_;
    QSet<qint64> seenIds_;
};
