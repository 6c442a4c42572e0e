#include "app/account.h"

#include <QJsonDocument>
#include <QJsonObject>

void Account::parseLoginReply(const std::string& loginReply) {
    if (loginReply.empty()) {
        return;
    }
    // A reply that does not parse gives an empty document, so every field takes its default.
    const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(loginReply)).object();
    const QJsonObject user = reply.value(QStringLiteral("user")).toObject();
    affiliateId = user.value(QStringLiteral("affiliateId")).toInt(0);
    clientId = user.value(QStringLiteral("clientId")).toInt(0);
    authToken = reply.value(QStringLiteral("token")).toString();
    passwordChangeRequired = reply.value(QStringLiteral("requirePasswordChange")).toBool(false);
}
