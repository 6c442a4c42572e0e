#include "app/hosts/app_ping_rule_host.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "app/morvane_app.h"
#include "core/log.h"
#include "service/web_api_config.h"
#include "service/ws_network_access_manager.h"

namespace {

// The monitor reads a single reply, while the web-API client answers through its
// own signal after rotating endpoints: this reply stands for the whole request and
// finishes with a copy of the client's final reply.
class WebApiRequestReply final : public QNetworkReply {
public:
    WebApiRequestReply(const QNetworkRequest& request, QObject* parent = nullptr) : QNetworkReply(parent) {
        setRequest(request);
        setOperation(QNetworkAccessManager::PostOperation);
        open(QIODevice::ReadOnly);
    }

    void complete(QNetworkReply* final) {
        setUrl(final->url());
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute,
                     final->attribute(QNetworkRequest::HttpStatusCodeAttribute));
        body_ = final->readAll();
        if (final->error() != QNetworkReply::NoError) {
            setError(final->error(), final->errorString());
        }
        setFinished(true);
        emit readyRead();
        emit finished();
    }
    void fail(const QString& text) {
        setError(QNetworkReply::ProtocolFailure, text);
        setFinished(true);
        emit finished();
    }

    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return body_.size() - read_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 count = std::min<qint64>(maxSize, body_.size() - read_);
        if (count <= 0) {
            return isFinished() ? -1 : 0;
        }
        std::memcpy(data, body_.constData() + read_, static_cast<std::size_t>(count));
        read_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray body_;
    qint64 read_ = 0;
};

}  // namespace

bool AppPingRuleHost::watchReachability(QObject* context,
                                        std::function<void(QNetworkInformation::Reachability)> changed) {
    auto* information = app_.networkInformation();
    if (!information) {
        return false;
    }
    QObject::connect(information, &QNetworkInformation::reachabilityChanged, context, std::move(changed));
    return true;
}

std::optional<bool> AppPingRuleHost::isMetered() const {
    auto* information = app_.networkInformation();
    if (!information) {
        return std::nullopt;
    }
    return information->isMetered();
}

std::optional<QString> AppPingRuleHost::authenticationToken() const {
    const auto account = app_.account();
    if (!account) {
        return std::nullopt;
    }
    return account->authToken;
}

QNetworkReply* AppPingRuleHost::postPingRuleRequest(const QByteArray& body) {
    QNetworkRequest request;
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    auto* reply = new WebApiRequestReply(request);
    // A child of the reply: the monitor owns the reply, and the request ends with it.
    auto* client = new WsNetworkAccessManager("Ping rules", reply);
    QObject::connect(client, &WsNetworkAccessManager::finished, reply, [reply](QNetworkReply* final) {
        final->deleteLater();
        reply->complete(final);
    });
    try {
        client->post(request, webApiConfig().pingRulePath, body);
    } catch (const std::logic_error& error) {
        // Finished on a later turn, once the monitor has connected to the reply.
        const QString text = QString::fromUtf8(error.what());
        QTimer::singleShot(0, reply, [reply, text] { reply->fail(text); });
    }
    return reply;
}
