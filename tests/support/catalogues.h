#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

// The translation catalogues as lupdate writes them (translations/morvane_<code>.ts), read by
// the tests that hold the interface's texts against them.
namespace catalogues {

// One message of a catalogue.
struct Entry {
    QString context;      // the QML or JS file's name, the C++ class
    QString source;       // the English text
    QString translation;  // empty while unfinished
    bool unfinished = false;
};

// "<dir>/morvane_<code>.ts".
inline QString file(const QString& dir, const QString& code) {
    return dir + QStringLiteral("/morvane_") + code + QStringLiteral(".ts");
}

// Every message of the catalogue at `path`, in its order; empty when it cannot be read.
inline QList<Entry> read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.append({context, {}, {}, false});
        } else if (xml.name() == u"source" && !entries.isEmpty()) {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !entries.isEmpty()) {
            entries.last().unfinished = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
            entries.last().translation = xml.readElementText();
        }
    }
    return entries;
}

}  // namespace catalogues
