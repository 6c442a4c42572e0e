#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/log.h"
#include "platform/win/diagnostics_ui.h"

// The link to a diagnostics server: one TCP connection over IPv4 that carries
// every log line and the client's events as numbered records. A sender thread
// does the writing, so no caller ever waits for the network; when the server
// cannot keep up, records beyond the queue limit are dropped.
class Diagnostics final : public Log::Writer {
public:
    static constexpr std::size_t maxQueuedRecords = 512;
    // Shared with the diagnostics server; the server greets with it.
    static constexpr const char* defaultGreetingToken = "MorvaneDiagLink";

    // The process-wide link, created on the first call.
    static std::shared_ptr<Diagnostics> instance();
    // Whether the process-wide link exists.
    static bool exists();
    // Drops the process-wide link; only tests call this.
    static void resetForTesting();

    // The process uses instance(); tests make links of their own.
    Diagnostics();
    ~Diagnostics() override;
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    // Set before connect().
    void setUi(std::shared_ptr<DiagnosticsUi> ui);
    void setGreetingToken(std::string token);
    // Bounds connecting and the wait for the greeting, together.
    void setAttemptTimeout(std::chrono::milliseconds timeout);
    // How long the exit waits for a write in progress before it cuts the connection.
    void setExitWait(std::chrono::milliseconds wait);

    // Connects and shakes hands, blocking behind the UI's progress box; true when the link is up.
    bool connect(const std::string& address);
    // Queues one record; any thread. Does nothing while the link is not up.
    void send(const char* type, const std::string& payload);
    // Sends a log line as the event "log".
    void write(int level, const std::string& message) override;

    // Records waiting for the sender thread.
    std::size_t queuedRecords() const;

private:
    void connect_and_handshake(std::string host, std::string port, const std::atomic_bool& cancel,
                               QString& error);
    void send_loop();
    void waitForSenderEnd();

    std::shared_ptr<DiagnosticsUi> ui_;
    std::string greetingToken_ = defaultGreetingToken;
    std::chrono::milliseconds attemptTimeout_{15000};
    std::chrono::milliseconds exitWait_{2000};

    bool running_ = false;
    std::deque<std::string> queue_;
    mutable std::mutex queueMutex_;
    std::condition_variable queueSignal_;
    std::condition_variable senderEnded_;
    bool senderDone_ = false;
    std::uint64_t sequence_ = 0;
    std::atomic_bool up_{false};
    boost::asio::io_context io_;
    std::unique_ptr<std::thread> sender_;
    std::unique_ptr<boost::asio::ip::tcp::socket> socket_;
};

// Reports an event to the diagnostics link; nothing happens without the link.
void sendDiagnostics(const char* type, const std::string& payload);
void sendDiagnostics(const char* type, const QJsonObject& payload);
void sendDiagnostics(const char* type, const QJsonArray& payload);
void sendDiagnostics(const char* type, const QString& payload);
// Whether the link exists; senders with costly payloads test this first.
bool isDiagnosticsActive();
