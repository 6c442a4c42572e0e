#pragma once

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <fstream>

#include "tests/devservice/service_fixture.h"
#include "tools/devservice/dev_service.h"

// The local service as the ping monitor's peer: an account that signs in by a
// single-sign-on token, signed in once so that requests carry a live session token.
class MonitorService {
public:
    MonitorService() : service_(options(folder_)) {
        const auto reply = service_.sign_in_desk().sign_in(
            R"({"hardware_fingerprint": "test", "client_version": "1", "method": "sso", "provider": "google",
                "access_token": "monitor-access-token"})");
        token =
            QJsonDocument::fromJson(QByteArray::fromStdString(reply.body)).object().value("token").toString();
    }

    devservice::DevService& service() { return service_; }
    QString url() const { return QStringLiteral("https://127.0.0.1:%1").arg(service_.port()); }
    static QString caFile() { return QString::fromStdString(testing_support::devCaFile()); }

    QString token;

private:
    static devservice::DevServiceOptions options(const QTemporaryDir& folder) {
        const QByteArray sha =
            QCryptographicHash::hash("monitor-access-token", QCryptographicHash::Sha256).toHex();
        const auto accounts =
            QStringLiteral(R"({"accounts": [{"user_id": 4001, "email": "monitor@morvane.test",
            "sign_in_method": "google", "status": "active"}], "sso_identities": [{"provider": "google",
            "token_sha256": "%1", "email": "monitor@morvane.test"}]})")
                .arg(QString::fromLatin1(sha));
        const std::string file = folder.filePath(QStringLiteral("accounts.json")).toStdString();
        std::ofstream(file) << accounts.toStdString();
        auto result = testing_support::localServiceOptions();
        result.accounts_file = file;
        result.bridges = false;
        return result;
    }

    QTemporaryDir folder_;  // before the service, which reads the accounts written into it
    devservice::DevService service_;
};
