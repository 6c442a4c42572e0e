#pragma once

#include <QString>

// Service settings of the sign-in pages; the defaults suit the local service.
struct SignInConfig {
    // One provider of single sign-on; the client secret is empty where the provider takes none.
    struct OAuthProvider {
        QString authorizationUrl;
        QString accessTokenUrl;
        QString clientId;
        QString clientIdStaging;
        QString clientSecret;
        QString clientSecretStaging;
        QString scope;
    };
    OAuthProvider discord{QStringLiteral("https://127.0.0.1:18443/oauth2/discord/authorize"),
                          QStringLiteral("https://127.0.0.1:18443/oauth2/discord/token"),
                          QStringLiteral("morvane-desktop"),
                          QStringLiteral("morvane-desktop-staging"),
                          QString(),
                          QString(),
                          QStringLiteral("identify email")};
    OAuthProvider google{QStringLiteral("https://127.0.0.1:18443/oauth2/google/authorize"),
                         QStringLiteral("https://127.0.0.1:18443/oauth2/google/token"),
                         QStringLiteral("morvane-desktop"),
                         QStringLiteral("morvane-desktop-staging"),
                         QStringLiteral("local-google-client-secret"),
                         QStringLiteral("local-google-client-secret-staging"),
                         QStringLiteral("email profile")};
    // The local port the provider sends the browser back to.
    quint16 ssoReplyPort = 17860;
    // The local port of the reCAPTCHA page, fixed so that a browser outside the client's network
    // namespace can be forwarded to it (./run.sh as root); taken, the page uses any free port.
    quint16 recaptchaPagePort = 17861;
    // The account portal, where a Google account is linked.
    QString portalUrl = QStringLiteral("https://127.0.0.1:18443");
    QString portalUrlStaging = QStringLiteral("https://127.0.0.1:18443");
    QString recaptchaSiteKeyStaging = QStringLiteral("local-recaptcha-site-key-staging");
    QString recaptchaSiteKeyProduction = QStringLiteral("local-recaptcha-site-key");
};

// The settings in use; replaced at start-up or by tests. GUI thread.
const SignInConfig& signInConfig();
void setSignInConfig(SignInConfig config);
