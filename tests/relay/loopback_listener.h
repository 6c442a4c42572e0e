#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// Whether every socket listening on the TCP port is bound to 127.0.0.1, read from the kernel's table.
inline bool listensOnLoopbackOnly(quint16 port) {
    const QString suffix = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    bool found = false;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        file.readLine();
        while (!file.atEnd()) {
            const QStringList fields =
                QString::fromLatin1(file.readLine()).simplified().split(QLatin1Char(' '));
            // A listening socket of this port: state 0A.
            if (fields.size() < 4 || !fields.at(1).endsWith(suffix) || fields.at(3) != QLatin1String("0A")) {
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
