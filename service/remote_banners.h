#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <string>

class DiskStorage;
class QNetworkReply;
class WsNetworkAccessManager;

// The home page's banners in the user's language: fetched once per sign-in and
// on a language change, the reply checked as a whole, each banner reduced to its
// texts per locale, its default texts, a normalised action and its extra object.
// GUI thread.
class RemoteBanners : public QObject {
    Q_OBJECT
public:
    // Clears a stored copy that does not pass the stored-list check.
    explicit RemoteBanners(QObject* parent = nullptr);

    // Starts the request unless one is in flight.
    void fetch();
    // The processed list as indented JSON; empty before a success and after a failure.
    QString bannersJson() const { return bannersJson_; }

    // What the home page gets: the fetched list when there is one, else the stored copy when it
    // passes the stored-list check, else "[]".
    static QString servedJson(const RemoteBanners* banners, DiskStorage* storage);

    static bool isValidConfig(const QString& text);
    static bool isValidConfig(const std::string& text);
    static bool isValidReply(const QByteArray& body);
    static QJsonDocument parseBanners(const QByteArray& body);
    static QJsonObject parseBanner(const QJsonValue& banner);

public slots:
    void onApplicationLanguageChanged();

signals:
    // Once per finished request, success or failure.
    void remote_banners_changed();

private:
    void onFetchFinished(QNetworkReply* reply);
    void fail();

    QString bannersJson_;
    bool fetching_ = false;
    WsNetworkAccessManager* client_ = nullptr;
};
