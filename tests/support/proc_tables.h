#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace testing_support {

// The rows of one of the kernel's tables (/proc/net/tcp, …), each split into its fields, the
// heading left out; none when the table cannot be read. Read whole: the kernel gives its tables
// a size of 0, so a line-by-line read that asks atEnd() stops where the first buffer ends, and
// a busy machine's table is longer than that.
inline QList<QStringList> procTableRows(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<QStringList> rows;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype line = 1; line < lines.size(); ++line) {
        const QString text = QString::fromLatin1(lines.at(line)).simplified();
        if (!text.isEmpty()) {
            rows.append(text.split(QLatin1Char(' ')));
        }
    }
    return rows;
}

}  // namespace testing_support
