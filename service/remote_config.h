#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QNetworkReply;
class WsNetworkAccessManager;

// The service's remote configuration, fetched once per sign-in, and the answers
// the client takes from it. Every answer is negative until a configuration has
// arrived, and stays so when the fetch fails. Written once on the GUI thread
// before the network map starts; the queries may run on any thread after that.
class RemoteConfig : public QObject {
    Q_OBJECT
public:
    explicit RemoteConfig(QObject* parent = nullptr);

    // Starts the one request; later calls do nothing.
    void fetch();

    QString defaultMethod() const { return defaultMethod_; }
    QString homepageNewsblog() const { return homepageNewsblog_; }
    bool isAvailable() const { return available_; }
    // In the signed-in user's country.
    bool isLoginRedirectedForApp(std::int32_t appId) const;
    bool isOverlayApp(std::int32_t appId) const;
    // Seconds a closed UDP flow's bridge pool stays open for the application and remote port.
    std::optional<int> reuseUdpBridgeTimeout(std::int32_t appId, std::uint16_t remotePort) const;
    // The DNS server of the signed-in user's country.
    std::optional<QString> dnsOverrideForCountry() const;

    // The text of the block naming the diagnostics' targets; none when the configuration has none.
    std::optional<QString> diagnosticsTargets() const { return diagnosticsTargets_; }

    // Reads the body of a configuration reply into the answers and the diagnostics.
    void readConfiguration(const QByteArray& body);

    // What the diagnostics event "remote_config" carried; empty before a configuration arrived.
    QJsonObject diagnostics() const { return diagnostics_; }

signals:
    void remote_config_failed();
    void remote_config_available();

private:
    struct UdpReuse {
        std::int32_t appId = 0;
        QList<std::int32_t> remotePorts;
        std::int32_t timeoutSeconds = 0;
    };

    void onFinished(QNetworkReply* reply);
    void fail(const QString& error);
    void parseRedirectLogin(const QString& text);
    void parseOverlay(const QString& text);
    void parseReuseUdpBridges(const QString& text);
    void parseDnsOverride(const QString& text);
    static std::optional<QString> countryCode();

    QString defaultMethod_;
    QString homepageNewsblog_;
    QHash<QString, QList<std::int32_t>> loginRedirects_;
    QList<std::int32_t> overlayApps_;
    QHash<std::int32_t, UdpReuse> udpReuse_;
    std::vector<std::pair<QString, QString>> dnsOverrides_;  // sorted by country
    std::optional<QString> diagnosticsTargets_;
    bool fetching_ = false;
    bool available_ = false;
    WsNetworkAccessManager* client_ = nullptr;
    QJsonObject diagnostics_;
};
