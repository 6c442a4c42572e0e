#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <memory>

#include "controllers/shell_host.h"

class QJSEngine;
class QQmlEngine;

// Who is signed in and from where, read live from the account of the latest sign-in;
// re-announced at each sign-in and after each public-address lookup.
class ProfileController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString sessionId READ sessionId NOTIFY sessionIdChanged)
    Q_PROPERTY(QString authToken READ authToken NOTIFY authTokenChanged)
    Q_PROPERTY(QString country READ country CONSTANT)
    Q_PROPERTY(QString countryName READ countryName CONSTANT)
    Q_PROPERTY(QString internetProvider READ internetProvider CONSTANT)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString email READ email NOTIFY emailChanged)
    Q_PROPERTY(bool passwordChangeRequired READ passwordChangeRequired NOTIFY passwordChangeRequiredChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
    Q_PROPERTY(bool ispContractUpdated READ ispContractUpdated WRITE setIspContractUpdated NOTIFY
                   ispContractUpdatedChanged)
    Q_PROPERTY(QString ispContractName READ ispContractName NOTIFY ispContractNameChanged)
    Q_PROPERTY(QString ispContractImageUrl READ ispContractImageUrl NOTIFY ispContractImageUrlChanged)
    Q_PROPERTY(QString affiliateId READ affiliateId NOTIFY affiliateIdChanged)
    Q_PROPERTY(QString clientId READ clientId NOTIFY clientIdChanged)
public:
    explicit ProfileController(QObject* parent = nullptr);
    static ProfileController* create(QQmlEngine*, QJSEngine*);

    QString sessionId() const;
    QString authToken() const { return account_ ? account_->authToken : QString(); }
    QString country() const { return account_ ? account_->countryCode : QString(); }
    QString countryName() const { return account_ ? account_->countryName : QString(); }
    QString internetProvider() const { return account_ ? account_->isp : QString(); }
    QString ipAddress() const { return account_ ? account_->ipAddress : QString(); }
    QString email() const { return account_ ? account_->email : QString(); }
    bool passwordChangeRequired() const { return account_ && account_->passwordChangeRequired; }
    QString userId() const { return account_ ? QString::number(account_->userId) : QString(); }
    bool ispContractUpdated() const {
        return account_ && account_->ispContract && account_->ispContract->updated;
    }
    QString ispContractName() const;
    QString ispContractImageUrl() const;
    QString affiliateId() const { return QString::number(account_ ? account_->affiliateId : 0); }
    QString clientId() const { return QString::number(account_ ? account_->clientId : 0); }

    void setIspContractUpdated(bool val);

signals:
    void sessionIdChanged(QString value);
    void authTokenChanged(QString value);
    void emailChanged(QString value);
    void passwordChangeRequiredChanged(bool value);
    void userIdChanged(QString value);
    void affiliateIdChanged(QString value);
    void clientIdChanged(QString value);
    void ispContractUpdatedChanged(bool value);
    void ispContractNameChanged(QString value);
    void ispContractImageUrlChanged(QString value);
    void ipAddressChanged(QString ip);

private:
    void onLoggedIn();
    void updateAccountInfo();
    void watchNetwork();
    void lookupPublicAddress();
    void onPublicAddressLookupFinished(bool success, const PublicAddress& address);

    std::shared_ptr<ProfileAccount> account_;
};
