#pragma once

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include "tests/support/proc_tables.h"

// The inodes of this process's sockets, from its descriptor table.
inline QSet<QString> ownSocketInodes() {
    QSet<QString> inodes;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name :
         descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray path = descriptors.filePath(name).toLocal8Bit();
        const auto size = ::readlink(path.constData(), target, sizeof target - 1);
        const QString link = QString::fromLatin1(target, size > 0 ? size : 0);
        if (link.startsWith(QLatin1String("socket:[")) && link.endsWith(QLatin1Char(']'))) {
            inodes.insert(link.mid(8).chopped(1));
        }
    }
    return inodes;
}

// Whether this process listens on the TCP port, and only on 127.0.0.1, read from the kernel's table.
// Sockets of other processes on the same port number (on another address, IPv6 included) are theirs.
inline bool listensOnLoopbackOnly(quint16 port) {
    const QString suffix = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    const QSet<QString> own = ownSocketInodes();
    bool found = false;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        for (const QStringList& fields : testing_support::procTableRows(QString::fromLatin1(table))) {
            // A listening socket (state 0A) of this port that belongs to this process.
            if (fields.size() < 10 || !fields.at(1).endsWith(suffix) || fields.at(3) != QLatin1String("0A") ||
                !own.contains(fields.at(9))) {
                continue;
            }
            found = true;
            if (fields.at(1) != QStringLiteral("0100007F") + suffix) {
                return false;
            }
        }
    }
    return found;
}

// Another process listening on [::1] at the port, as any program of the machine may: not ours to judge.
class ForeignIpv6Listener {
public:
    explicit ForeignIpv6Listener(quint16 port) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            const int fd = ::socket(AF_INET6, SOCK_STREAM, 0);
            const int on = 1;
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
            // Binds beside a test's hold on the port, as the client's own server does.
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            sockaddr_in6 address{};
            address.sin6_family = AF_INET6;
            address.sin6_port = htons(port);
            address.sin6_addr = in6addr_loopback;
            const char listening = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                                   ::listen(fd, 1) == 0;
            (void)!::write(ready[1], &listening, 1);
            ::pause();
            ::_exit(0);
        }
        char listening = 0;
        listening_ = child_ > 0 && ::read(ready[0], &listening, 1) == 1 && listening;
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~ForeignIpv6Listener() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    ForeignIpv6Listener(const ForeignIpv6Listener&) = delete;
    ForeignIpv6Listener& operator=(const ForeignIpv6Listener&) = delete;

    bool listening() const { return listening_; }

private:
    pid_t child_ = -1;
    bool listening_ = false;
};
