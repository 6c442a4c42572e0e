#include "platform/win/diagnostics_link.h"

#include <sys/socket.h>

#include <QDebug>
#include <QJsonDocument>
#include <QPromise>
#include <QThreadPool>
#include <boost/asio/connect.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <stdexcept>

#include "platform/win/diagnostics_wire.h"

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t maxGreetingBytes = 32;

std::mutex instanceMutex;

std::shared_ptr<Diagnostics>& instanceHolder() {
    static std::shared_ptr<Diagnostics> link;
    return link;
}

std::shared_ptr<Diagnostics> currentLink() {
    return std::atomic_load(&instanceHolder());
}

// Drives one asynchronous step on the calling thread until it has completed.
// The cancel flag and the deadline abort it, so that a server which accepts
// and never greets cannot hold start-up for ever.
class BoundedSteps {
public:
    BoundedSteps(asio::io_context& io, const std::atomic_bool& cancel, Clock::time_point deadline)
        : io_(io), cancel_(cancel), deadline_(deadline) {}

    // start(done) begins the operation and calls done(error) when it ends; abort() makes it end early.
    template <class Start, class Abort>
    void run(const char* step, Start start, Abort abort) {
        bool done = false;
        boost::system::error_code result;
        boost::system::error_code abortReason;
        start([&](const boost::system::error_code& error) {
            result = error;
            done = true;
        });
        io_.restart();
        while (!done) {
            io_.run_one_for(std::chrono::milliseconds(50));
            if (!done && !abortReason) {
                if (cancel_) {
                    abortReason = asio::error::operation_aborted;
                } else if (Clock::now() >= deadline_) {
                    abortReason = asio::error::timed_out;
                }
                if (abortReason) {
                    abort();
                }
            }
        }
        if (result && abortReason) {
            result = abortReason;
        }
        if (result) {
            throw std::runtime_error(std::string(step) + ": " + result.message());
        }
    }

private:
    asio::io_context& io_;
    const std::atomic_bool& cancel_;
    Clock::time_point deadline_;
};

void writeAll(tcp::socket& socket, std::string_view bytes) {
    boost::system::error_code error;
    asio::write(socket, asio::buffer(bytes.data(), bytes.size()), error);
    if (error) {
        throw std::runtime_error("write answer: " + error.message());
    }
}

}  // namespace

std::shared_ptr<Diagnostics> Diagnostics::instance() {
    std::lock_guard lock(instanceMutex);
    if (auto existing = currentLink()) {
        return existing;
    }
    auto link = std::make_shared<Diagnostics>();
    std::atomic_store(&instanceHolder(), link);
    return link;
}

bool Diagnostics::exists() {
    return static_cast<bool>(currentLink());
}

void Diagnostics::resetForTesting() {
    std::lock_guard lock(instanceMutex);
    std::atomic_store(&instanceHolder(), std::shared_ptr<Diagnostics>());
}

Diagnostics::Diagnostics() : ui_(std::make_shared<HeadlessDiagnosticsUi>()) {}

Diagnostics::~Diagnostics() {
    if (sender_) {
        {
            std::lock_guard lock(queueMutex_);
            running_ = false;
        }
        queueSignal_.notify_all();
        waitForSenderEnd();
        sender_->join();
    }
    if (socket_) {
        boost::system::error_code ignored;
        socket_->close(ignored);
    }
    socket_.reset();
    sender_.reset();
}

void Diagnostics::waitForSenderEnd() {
    std::unique_lock lock(queueMutex_);
    if (!senderEnded_.wait_for(lock, exitWait_, [this] { return senderDone_; }) && socket_) {
        // A server that has stopped reading holds the write in progress; cutting the connection ends it.
        ::shutdown(socket_->native_handle(), SHUT_RDWR);
    }
}

void Diagnostics::setUi(std::shared_ptr<DiagnosticsUi> ui) {
    ui_ = std::move(ui);
}
void Diagnostics::setGreetingToken(std::string token) {
    greetingToken_ = std::move(token);
}
void Diagnostics::setAttemptTimeout(std::chrono::milliseconds timeout) {
    attemptTimeout_ = timeout;
}
void Diagnostics::setExitWait(std::chrono::milliseconds wait) {
    exitWait_ = wait;
}

bool Diagnostics::connect(const std::string& address) {
    if (up_) {
        return true;
    }
    const DiagnosticsAddress target = splitDiagnosticsAddress(address);
    qDebug().noquote() << QStringLiteral("Diagnostics: connect to %1:%2")
                              .arg(QString::fromStdString(target.host), QString::fromStdString(target.port));

    // Both live in this frame: the wait below outlasts the task that uses them.
    QString error = QStringLiteral("Unknown error occurred");
    std::atomic_bool cancel{false};

    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> attempt = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([this, target, &cancel, &error, promise] {
        connect_and_handshake(target.host, target.port, cancel, error);
        promise->finish();
    });

    ui_->waitForAttempt(attempt);
    cancel = true;
    attempt.waitForFinished();

    if (!up_) {
        ui_->showConnectError(error);
    }
    return up_;
}

void Diagnostics::connect_and_handshake(std::string host, std::string port, const std::atomic_bool& cancel,
                                        QString& error) {
    if (cancel) {
        return;
    }
    try {
        BoundedSteps steps(io_, cancel, Clock::now() + attemptTimeout_);
        tcp::resolver resolver(io_);
        tcp::resolver::results_type endpoints;
        steps.run(
            "resolve",
            [&](auto done) {
                resolver.async_resolve(tcp::v4(), host, port,
                                       [&endpoints, done](const boost::system::error_code& e,
                                                          tcp::resolver::results_type found) {
                                           endpoints = std::move(found);
                                           done(e);
                                       });
            },
            [&] { resolver.cancel(); });

        auto socket = std::make_unique<tcp::socket>(io_);
        steps.run(
            "connect",
            [&](auto done) {
                asio::async_connect(
                    *socket, endpoints,
                    [done](const boost::system::error_code& e, const tcp::endpoint&) { done(e); });
            },
            [&] { socket->close(); });
        qDebug("Diagnostics connected, starting handshake");

        std::string greeting;
        steps.run(
            "read greeting",
            [&](auto done) {
                asio::async_read_until(*socket, asio::dynamic_buffer(greeting, maxGreetingBytes), '\n',
                                       [done](const boost::system::error_code& e, std::size_t) { done(e); });
            },
            [&] { socket->close(); });
        qDebug().noquote() << "Diagnostics handshake: " + QString::fromStdString(greeting);

        if (isAcceptedDiagnosticsGreeting(greeting, greetingToken_)) {
            qDebug("Diagnostics handshake successful");
            writeAll(*socket, "OK\n");
            {
                std::lock_guard lock(queueMutex_);
                socket_ = std::move(socket);
                running_ = true;
            }
            try {
                sender_ = std::make_unique<std::thread>(&Diagnostics::send_loop, this);
            } catch (...) {
                std::lock_guard lock(queueMutex_);
                running_ = false;
                socket_.reset();
                throw;
            }
            up_ = true;
        } else {
            writeAll(*socket, "KO\n");
            logError("Diagnostics protocol error");
            error = QStringLiteral("A protocol error has occurred. Ensure to use a compatible server");
            boost::system::error_code ignored;
            socket->close(ignored);
        }
    } catch (const std::exception& e) {
        logError(std::string("Diagnostics connect error: ") + e.what());
        error = QString::fromStdString(e.what());
    }
}

void Diagnostics::send(const char* type, const std::string& payload) {
    if (!up_) {
        return;
    }
    const std::int64_t milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count();
    std::lock_guard lock(queueMutex_);
    if (!up_) {
        return;  // the sender gave up while this call waited for the lock
    }
    const std::uint64_t number = sequence_++;
    if (queue_.size() < maxQueuedRecords) {
        queue_.push_back(formatDiagnosticsRecord(milliseconds, number, type, payload));
        queueSignal_.notify_one();
    }
}

void Diagnostics::write(int level, const std::string& message) {
    send("log", std::string(diagnosticsLogLetter(level)) + "|" + message);
}

std::size_t Diagnostics::queuedRecords() const {
    std::lock_guard lock(queueMutex_);
    return queue_.size();
}

void Diagnostics::send_loop() {
    for (;;) {
        std::string record;
        {
            std::unique_lock lock(queueMutex_);
            queueSignal_.wait(lock, [this] { return !queue_.empty() || !running_; });
            if (!running_) {
                break;  // records still queued at exit are not sent
            }
            record = std::move(queue_.front());
            queue_.pop_front();
        }
        boost::system::error_code error;
        asio::write(*socket_, asio::buffer(record), error);
        if (!error) {
            continue;
        }
        bool report = false;
        {
            std::lock_guard lock(queueMutex_);
            up_ = false;
            queue_.clear();
            report = running_;
            boost::system::error_code ignored;
            socket_->close(ignored);
            socket_.reset();
        }
        if (report) {
            ui_->reportServerError(QString::fromStdString(error.message()));
        }
        break;
    }
    {
        std::lock_guard lock(queueMutex_);
        senderDone_ = true;
    }
    senderEnded_.notify_all();
}

void sendDiagnostics(const char* type, const std::string& payload) {
    if (auto link = currentLink()) {
        link->send(type, payload);
    }
}

void sendDiagnostics(const char* type, const QJsonObject& payload) {
    if (auto link = currentLink()) {
        link->send(type, QJsonDocument(payload).toJson(QJsonDocument::Compact).toStdString());
    }
}

void sendDiagnostics(const char* type, const QJsonArray& payload) {
    if (auto link = currentLink()) {
        link->send(type, QJsonDocument(payload).toJson(QJsonDocument::Compact).toStdString());
    }
}

void sendDiagnostics(const char* type, const QString& payload) {
    if (auto link = currentLink()) {
        link->send(type, payload.toStdString());
    }
}

bool isDiagnosticsActive() {
    return Diagnostics::exists();
}
