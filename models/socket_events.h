#pragma once

#include <QObject>
#include <memory>

struct Socket;

// Where the application object announces relay sockets to the objects pages make
// themselves (the connection details), which it cannot reach one by one.
class SocketEvents final : public QObject {
    Q_OBJECT
public:
    // The one instance, made on first use; GUI thread.
    static SocketEvents& instance();

signals:
    // A socket of a connection's bridge pool was recorded.
    void socketCreated(std::shared_ptr<Socket> socket);
    // The relay library closed a socket; its closed flag is already set.
    void socketClosed(std::shared_ptr<Socket> socket);
};
