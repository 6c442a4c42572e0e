#include "relay/sso_flow.h"

#include <QHostAddress>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QPointer>

#include "core/log.h"
#include "platform/win/shell_execute.h"
#include "relay/login_host.h"
#include "relay/sign_in_config.h"

SsoFlow::SsoFlow(QObject* parent) : QObject(parent) {
    qRegisterMetaType<SsoFlow::Provider>("SsoFlow::Provider");
    connect(this, &SsoFlow::errorOccurred, this, &SsoFlow::stop);
}

bool SsoFlow::start(Provider provider) {
    if (flow_) {
        stop();
    }
    provider_ = provider;
    const SignInConfig& config = signInConfig();
    // The browser comes back over loopback only; no other machine may hand us a code.
    replyHandler_ = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, config.ssoReplyPort, this);
    if (!replyHandler_->isListening()) {
        logError("[OAuth2] Cannot listen on port {}", config.ssoReplyPort);
        replyHandler_->deleteLater();
        replyHandler_ = nullptr;
        emit errorOccurred(
            tr("Cannot receive the sign-in answer: port %1 is in use").arg(config.ssoReplyPort));
        emit finished(provider_, QString());
        return false;
    }
    replyHandler_->setCallbackPath(QStringLiteral("/callback"));
    replyHandler_->setCallbackText(successPageText());
    // The page the browser comes back to says what happened: the handler writes it after it has
    // handed over what the provider sent, so the text is chosen here, from that, each time.
    connect(replyHandler_, &QAbstractOAuthReplyHandler::callbackReceived, this,
            [handler = replyHandler_](const QVariantMap& values) {
                const QString error = values.value(QStringLiteral("error")).toString();
                handler->setCallbackText(error.isEmpty() ? successPageText() : failurePageText(error));
            });

    flow_ = new QOAuth2AuthorizationCodeFlow(this);
    flow_->setReplyHandler(replyHandler_);
    connect(flow_, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl& url) {
        // Without a browser nobody can ever answer: a launcher that fails later counts as none.
        const auto noBrowser = [this, opening = QPointer(flow_)] {
            if (opening && opening == flow_) {
                logError("[OAuth2] The desktop refused to open the consent page");
                failLater(tr("No web browser could be opened for the sign-in"));
            }
        };
        if (!shellExecute(url.toString(QUrl::FullyEncoded), QString(), false, noBrowser)) {
            noBrowser();
        }
    });
    connect(flow_, &QAbstractOAuth::granted, this, [this] {
        const QString token = flow_ ? flow_->token() : QString();
        stop();
        emit finished(provider_, token);
    });
    connect(flow_, &QAbstractOAuth2::error, this, &SsoFlow::onFlowError);

    const LoginHost* host = loginHost();
    const bool staging = host && host->isStaging();
    const auto& settings = provider == Google ? config.google : config.discord;
    flow_->setAuthorizationUrl(QUrl(settings.authorizationUrl));
    flow_->setAccessTokenUrl(QUrl(settings.accessTokenUrl));
    flow_->setClientIdentifier(staging ? settings.clientIdStaging : settings.clientId);
    const QString secret = staging ? settings.clientSecretStaging : settings.clientSecret;
    if (!secret.isEmpty()) {
        flow_->setClientIdentifierSharedKey(secret);
    }
    flow_->setScope(settings.scope);
    logDebug("[OAuth2] Start authentication flow");
    flow_->grant();
    return true;
}

QString SsoFlow::successPageText() {
    return tr("Authentication successful. You may close this page and go back to the Morvane app");
}

QString SsoFlow::failurePageText(const QString& error) {
    if (error == QLatin1String("access_denied")) {
        return tr(
            "Sign-in cancelled: access was not granted. You may close this page and go back to the "
            "Morvane app");
    }
    // The provider's code lands in a page: it is text there, never markup.
    return tr("Sign-in failed (%1). You may close this page and go back to the Morvane app")
        .arg(error.toHtmlEscaped());
}

void SsoFlow::onFlowError(const QString& error, const QString& description, const QUrl& uri) {
    logError("[OAuth2] Error: {} - {} - {}", error.toStdString(), description.toStdString(),
             uri.toString().toStdString());
    failLater(error);
}

void SsoFlow::failLater(const QString& error) {
    // Queued: the start returns and the reply handler answers the browser first.
    QMetaObject::invokeMethod(
        this,
        [this, error, failing = QPointer(flow_)] {
            if (failing && failing == flow_) {
                emit errorOccurred(error);
                emit finished(provider_, QString());
            }
        },
        Qt::QueuedConnection);
}

void SsoFlow::stop() {
    if (!flow_) {
        return;
    }
    logDebug("[OAuth2] Stop flow");
    if (replyHandler_) {
        replyHandler_->close();
        replyHandler_->deleteLater();
        replyHandler_ = nullptr;
    }
    flow_->deleteLater();
    flow_ = nullptr;
}
