#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstddef>

class NamedMutex;
class WaitingConnections;
class QLocalServer;
class QLocalSocket;

inline constexpr const char* instanceServerName = "MorvaneInstanceServer";

// The channel's socket in the user's runtime directory: each user has their own, as with the instance lock.
QString instanceServerPath();

// The second instance's side: connect, write the four bytes "show", leave.
// Returns whether the bytes were written; the caller exits either way.
bool sendShowToRunningInstance(const QString& serverName, int connectTimeoutMs = 500,
                               int writeTimeoutMs = 500);

// The second start's side while another process holds the instance lock: the start goes to the
// holder, unless the holder turns out to be ending (killed, the kernel still closing its files):
// then the lock is taken in its place. A holder that is still starting gets a few seconds to
// listen. True when the lock is this process's now.
bool handOverOrTakeLock(NamedMutex& instanceLock, const QString& serverName);

// The running instance's side. Reads the first chunk of each connection and
// asks for the main window when it is exactly "show". A connection that sends
// nothing for two seconds is closed, and at most sixteen wait at once.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);
    ~InstanceServer() override;

    // Listens on the path, owner-only. A socket left there by an instance that died is removed first, but
    // only by the holder of the instance lock: without it, the path belongs to a running instance. False
    // when listening fails.
    bool listen(const QString& serverPath, const NamedMutex& instanceLock);
    // Tests shorten the wait for a message.
    void setConnectionLimits(std::chrono::milliseconds timeout, std::size_t waiting);

signals:
    // Emitted queued, never from inside the socket handler.
    void showRequested();

private:
    void onInstanceConnection();
    void onInstanceMessage(QLocalSocket* socket);

    QLocalServer* server_;
    WaitingConnections* waiting_;
};
