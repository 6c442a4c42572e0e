#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The build's defaults that come from its generated files: the local service's CA
// file (an installed tree's own copy, else the build tree's) and the digests of its certificates.
QString defaultServiceCaFile();
QList<QByteArray> defaultAnalyticsPins();

// Fixed paths, headers, hosts and key names of the service's web API, the event
// service and analytics; the defaults suit the local service.
struct WebApiConfig {
    using Header = QPair<QByteArray, QByteArray>;

    // The CA that signs the service's certificates, trusted beside the system's.
    QString caFile = defaultServiceCaFile();

    // The event service's host (and port), between "https://" and the path.
    QString eventHost = QStringLiteral("127.0.0.1:18443");

    // Analytics: the batch host (replaced by the event-service option) and path, the
    // batch's authentication member and its two keys, the pre-login and profile URLs,
    // the project tokens, and the SHA-1 digests of pinned certificates (hex).
    QString analyticsHost = QStringLiteral("127.0.0.1:18443");
    QString analyticsBatchPath = QStringLiteral("/track");
    QByteArray analyticsContentType = "application/json";
    QString analyticsAuthMember = QStringLiteral("authentication");
    QString analyticsAuthTokenKey = QStringLiteral("auth_token");
    QString analyticsAuthSessionKey = QStringLiteral("session_id");
    QString analyticsPreLoginUrl = QStringLiteral("https://127.0.0.1:18443/track_pre_login");
    QString analyticsProfileUrl = QStringLiteral("https://127.0.0.1:18443/engage");
    QString analyticsToken = QStringLiteral("local-analytics-token");  // a secret: never logged
    QString analyticsTokenStaging = QStringLiteral("local-analytics-token-staging");
    QList<QByteArray> analyticsPins = defaultAnalyticsPins();

    // User messages: the list's path (followed by the language tag), its token header (the
    // token behind a prefix) and client header, the reports' paths on the event host, their
    // content type and the key of the token in their "session".
    QString userMessagesPath = QStringLiteral("/v1/user_messages/");
    QByteArray userMessagesTokenHeader = "Authorization";
    QByteArray userMessagesTokenPrefix = "Bearer ";
    Header userMessagesClientHeader{"X-Morvane-Client", "desktop"};
    QString userMessagesReceivedPath = QStringLiteral("/v1/user_messages_received");
    QString userMessagesShownPath = QStringLiteral("/v1/user_messages_shown");
    QString userMessagesSessionKey = QStringLiteral("auth_token");

    // Banners: the request's path is pattern.arg(fixed text, production or staging path)
    // followed by the language's full code; the token travels in a raw header.
    QString bannersPattern = QStringLiteral("%1%2");
    QString bannersFixedText = QStringLiteral("/v1");
    QString bannersPath = QStringLiteral("/banners/");
    QString bannersStagingPath = QStringLiteral("/staging/banners/");
    QByteArray bannersContentType = "application/json";
    QByteArray bannersTokenHeader = "X-Morvane-Token";
    // The member names of the banner document and of the processed one the home page reads.
    // The processed names are the home page carousel's own: a banner's texts per locale are its
    // button label and picture address, and the two action kinds are the carousel's web link
    // and tutorial.
    struct BannerNames {
        QString data = QStringLiteral("data");
        QString list = QStringLiteral("list");
        QString numberId = QStringLiteral("id");
        QString textId = QStringLiteral("slug");
        QString locales = QStringLiteral("available_locales");
        QString locale = QStringLiteral("locale");
        QString firstText = QStringLiteral("primary_action_text");
        QString secondText = QStringLiteral("body_image_url");
        QString defaultEntry = QStringLiteral("default_locale");
        QString extra = QStringLiteral("metadata");
        QString action = QStringLiteral("action");
        QString processedAction = QStringLiteral("primary_button_action");
        QString type = QStringLiteral("type");
        QString typeA = QStringLiteral("open_url");
        QString typeB = QStringLiteral("start_tutorial");
        QString firstValue = QStringLiteral("event");
        QString target = QStringLiteral("target");
        QString secondValue = QStringLiteral("authenticated_path");
        QString parameters = QStringLiteral("event_params");
        QString aFirstValue = QStringLiteral("event");
        QString aTarget = QStringLiteral("url");
        QString aSecondValue = QStringLiteral("authenticated_path");
        QString bTarget = QStringLiteral("tutorial");
    } banners;

    // The service's ping rule for the current kind of connection.
    QString pingRulePath = QStringLiteral("/v1/ping_rule");

    // The service's public statistics for the about card.
    QString statsPath = QStringLiteral("/v1/statistics");
    QList<Header> statsHeaders{{"Accept", "application/json"}, {"X-Morvane-Client", "desktop"}};

    QString remoteConfigPath = QStringLiteral("/v1/remote_config");
    QList<Header> remoteConfigHeaders{{"X-Morvane-Platform", "windows"},
                                      {"X-Morvane-Config-Key", "local-remote-config-key"}};
};

// The settings in use; replaced at start-up or by tests. GUI thread.
const WebApiConfig& webApiConfig();
void setWebApiConfig(WebApiConfig config);

// Adds the certificates of the CA file to Qt's default TLS configuration, so that
// every request trusts the service; verification stays on. False when the file holds none.
bool installServiceCa(const QString& caFile);
