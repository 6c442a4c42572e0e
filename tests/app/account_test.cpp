#include <QTest>

#include "app/account.h"

// The login reply fills four fields of the account; everything else stays.
class AccountTest : public QObject {
    Q_OBJECT
private slots:
    void loginReply_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("affiliateId");
        QTest::addColumn<int>("clientId");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("passwordChange");
        QTest::newRow("full reply")
            << R"({"user":{"affiliateId":12,"clientId":34},"token":"tok","requirePasswordChange":true})" << 12
            << 34 << "tok" << true;
        QTest::newRow("empty text keeps the values") << "" << 1 << 2 << "old" << true;
        QTest::newRow("empty object resets") << "{}" << 0 << 0 << "" << false;
        QTest::newRow("not JSON resets") << "{\"user\": " << 0 << 0 << "" << false;
        QTest::newRow("a JSON array resets") << "[1,2]" << 0 << 0 << "" << false;
        QTest::newRow("user not an object") << R"({"user":5,"token":"t"})" << 0 << 0 << "t" << false;
        QTest::newRow("ids as digit strings")
            << R"({"user":{"affiliateId":"12","clientId":"34"}})" << 0 << 0 << "" << false;
        QTest::newRow("integral doubles")
            << R"({"user":{"affiliateId":12.0,"clientId":-3}})" << 12 << -3 << "" << false;
        QTest::newRow("fraction") << R"({"user":{"affiliateId":1.5}})" << 0 << 0 << "" << false;
        QTest::newRow("beyond 32 bits") << R"({"user":{"clientId":4294967296}})" << 0 << 0 << "" << false;
        QTest::newRow("flag as number")
            << R"({"requirePasswordChange":1,"token":7})" << 0 << 0 << "" << false;
    }
    void loginReply() {
        QFETCH(QString, reply);
        QFETCH(int, affiliateId);
        QFETCH(int, clientId);
        QFETCH(QString, token);
        QFETCH(bool, passwordChange);

        Account account;
        account.userId = 77;
        account.email = "user@example.test";
        account.affiliateId = 1;
        account.clientId = 2;
        account.authToken = "old";
        account.passwordChangeRequired = true;
        account.parseLoginReply(reply.toStdString());

        QCOMPARE(account.affiliateId, affiliateId);
        QCOMPARE(account.clientId, clientId);
        QCOMPARE(account.authToken, token);
        QCOMPARE(account.passwordChangeRequired, passwordChange);
        QCOMPARE(account.userId, 77);
        QCOMPARE(account.email, QString("user@example.test"));
    }
};

QTEST_APPLESS_MAIN(AccountTest)
#include "account_test.moc"
