#pragma once

#include <QByteArray>
#include <QFuture>
#include <QJsonObject>
#include <QObject>
#include <atomic>
#include <boost/container/small_vector.hpp>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

class EventPoster;

// The client-to-bridge pings of one network-map ping task, collected while it
// runs and sent once to the event service. The owning task writes its summary
// fields into the document on the GUI thread while the report is not finalizing.
class UserPingReport : public QObject {
    Q_OBJECT
public:
    explicit UserPingReport(QObject* parent = nullptr);
    // Waits for a serialisation still running, which refers to the report.
    ~UserPingReport() override;

    // Any thread; dropped once finalisation has begun.
    void addPing(std::uint32_t bridge, std::uint32_t protocol, std::uint8_t ipVersion, std::int32_t ping);
    // True while not finalizing with at least one ping.
    bool hasPings();
    // GUI thread, once: completes the document with the session of the event service, serialises it
    // on the thread pool and posts it; finished follows.
    void finalize_and_send(EventPoster* eventService);

    std::optional<std::chrono::steady_clock::time_point> startTime;
    QJsonObject document;
    std::atomic<bool> finalizing{false};

signals:
    void json_serialized(const QByteArray& body);
    void finished();

private:
    struct Key {
        std::uint32_t bridge;
        std::uint32_t protocol;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Ping {
        std::uint8_t ipVersion;
        std::int32_t ping;
    };
    using Table = std::unordered_map<Key, boost::container::small_vector<Ping, 5>, KeyHash>;

    static void serialize(UserPingReport* report, QJsonObject document, Table table);
    void send(const QByteArray& body);

    std::mutex mutex_;
    Table table_;
    QFuture<void> serialization_;
};
