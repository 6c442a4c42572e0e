#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

inline constexpr const char* instanceServerName = "MorvaneInstanceServer";

// The second instance's side: connect, write the four bytes "show", leave.
// Returns whether the bytes were written; the caller exits either way.
bool sendShowToRunningInstance(const QString& serverName, int connectTimeoutMs = 500,
                               int writeTimeoutMs = 500);

// The running instance's side. Reads the first chunk of each connection and
// asks for the main window when it is exactly "show".
class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);
    ~InstanceServer() override;

    // Removes a stale server of that name, then listens. False when listening fails.
    bool listen(const QString& serverName);

signals:
    // Emitted queued, never from inside the socket handler.
    void showRequested();

private:
    void onInstanceConnection();
    void onInstanceMessage(QLocalSocket* socket);

    QLocalServer* server_;
};
