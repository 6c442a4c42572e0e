#pragma once

#include <QObject>
#include <QString>

class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;

// Single sign-on through the browser: the OAuth 2 authorisation-code flow with a
// reply handler on a loopback port; reports the provider's access token. GUI thread.
class SsoFlow : public QObject {
    Q_OBJECT
public:
    enum Provider { Discord = 0, Google = 1 };
    Q_ENUM(Provider)

    explicit SsoFlow(QObject* parent);

    // Starts a flow for the provider, stopping a running one; false when the reply port cannot be opened.
    bool start(Provider provider);
    // Ends the running flow and releases its port.
    void stop();
    Provider provider() const { return provider_; }
    bool isRunning() const { return flow_ != nullptr; }

signals:
    void finished(SsoFlow::Provider provider, QString auth_token);
    void errorOccurred(QString error);

private:
    // The texts of the page the browser comes back to, for a granted and a refused sign-in.
    static QString successPageText();
    static QString failurePageText(const QString& error);
    void onFlowError(const QString& error, const QString& description, const QUrl& uri);
    // Reports the error and ends the running flow once the current event is done, unless another
    // flow has replaced it by then.
    void failLater(const QString& error);

    QOAuth2AuthorizationCodeFlow* flow_ = nullptr;
    QOAuthHttpServerReplyHandler* replyHandler_ = nullptr;
    Provider provider_ = Discord;
};
