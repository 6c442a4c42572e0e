#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "core/settings/disk_storage.h"
#include "core/static_data.h"
#include "service/remote_banners.h"
#include "service/ws_network_access_manager.h"
#include "tests/service/service_test_host.h"
#include "tests/service/web_service_fixture.h"
#include "tests/support/delayed_tcp_acceptor.h"
#include "tests/support/temp_settings.h"

namespace {

using namespace std::chrono_literals;

QJsonObject banner(int id, QJsonObject action, QJsonArray locales = {},
                   QJsonObject defaults = {{"title", "T"}, {"description", "D"}}) {
    return {{"id", id},        {"slug", QStringLiteral("b%1").arg(id)}, {"locales", locales},
            {"default", defaults}, {"extra", QJsonObject{}},          {"action", action}};
}

QByteArray replyOf(const QJsonArray& list) {
    return QJsonDocument(QJsonObject{{"data", QJsonObject{{"list", list}}}}).toJson(QJsonDocument::Compact);
}

const QJsonObject pageAction{{"type", "page"}, {"url", "views/Home.qml"}};

class RemoteBannersTest : public WebServiceTest {
protected:
    RemoteBannersTest() {
        WsNetworkAccessManager::setDefaultTimings({2000ms, 1000ms, 20ms});
        host.endpoints = {endpoint()};
        host.signedIn = signedInUser();
        host.store = &settings.storage();
        setLanguage("en_US");
    }
    ~RemoteBannersTest() override { WsNetworkAccessManager::setDefaultTimings({}); }

    void setLanguage(const char* code) { ASSERT_TRUE(settings->user.language.write(QString(code))); }
    void fetch(RemoteBanners& banners) {
        QSignalSpy changed(&banners, &RemoteBanners::remote_banners_changed);
        banners.fetch();
        ASSERT_TRUE(changed.count() > 0 || changed.wait(5000));
        QTest::qWait(50);
        EXPECT_EQ(changed.count(), 1);
    }
    QJsonArray processed(const RemoteBanners& banners) const {
        return QJsonDocument::fromJson(banners.bannersJson().toUtf8()).array();
    }

    TestServiceHost host;
    testing_support::TempSettings settings;
};

struct ReplyCase {
    const char* name;
    QByteArray body;
    const char* message;  // the check's own error line, or null when the reply passes
};

TEST_F(RemoteBannersTest, TheReplyCheckNamesWhatIsWrong) {
    const QJsonObject badA{{"type", "link"}, {"url", "u"}, {"parameters", QJsonArray{}}};
    auto noDefault = banner(5, pageAction);
    noDefault.remove("default");
    noDefault.insert("id", "five");
    const ReplyCase cases[] = {
        {"not JSON", "{", "[RemoteConfig] Failed to parse banners config: "},
        {"no data", R"({"list": []})", "[RemoteConfig] Invalid banners root object Json format"},
        {"no list", R"({"data": {"list": {}}})", "[RemoteConfig] Invalid banners data object Json format"},
        {"a banner that is no object", replyOf({3}),
         "[RemoteConfig] Invalid banner config Json format: banner is not an object"},
        {"no text id", replyOf({QJsonObject{{"id", 1}}}), "[RemoteConfig] Banner config missing id field"},
        {"no default", replyOf({noDefault}),
         "[RemoteConfig] Invalid web banner config Json format for banner id five: missing  default  "},
        {"no type", replyOf({banner(6, QJsonObject{})}),
         "[RemoteConfig] Invalid web banner primary action config Json format for banner id : missing type"},
        {"type A without its values", replyOf({banner(7, badA)}),
         "[RemoteConfig] Invalid web banner primary action config Json format for banner id : missing label  style "
         "parameters"},
        {"type B without a target", replyOf({banner(8, QJsonObject{{"type", "page"}})}),
         "[RemoteConfig] Invalid web banner primary action config Json format for banner id : missing url"},
        {"an empty list", replyOf({}), nullptr},
        {"another type", replyOf({banner(9, QJsonObject{{"type", "overlay"}})}), nullptr},
    };
    for (const auto& given : cases) {
        lines.clear();
        EXPECT_EQ(RemoteBanners::isValidReply(given.body), given.message == nullptr) << given.name;
        if (given.message != nullptr) {
            EXPECT_TRUE(loggedStart(given.message)) << given.name << ": " << (lines.empty() ? "" : lines.back());
        }
    }
}

TEST_F(RemoteBannersTest, BannersKeepEveryLocaleAndFallBackToTheDefault) {
    const QJsonArray locales{QJsonObject{{"locale", "pt_BR"}, {"title", "old"}, {"description", "d"}},
                             QJsonObject{{"locale", "pt_BR"}, {"title", "novo"}, {"description", "d"}},
                             QJsonObject{{"locale", "es_ES"}, {"title", "nuevo"}, {"description", "d"}}};
    const QJsonObject typeA{{"type", "link"}, {"label", "Go"}, {"url", "https://u"}, {"style", "primary"},
                            {"parameters", QJsonObject{{"a", "1"}}}};
    const auto body = replyOf({banner(1, typeA, locales), banner(2, pageAction, {}, {}),
                               banner(3, QJsonObject{{"type", "overlay"}}, {}, {{"title", "only a title"}})});
    setLanguage("vi_VN");
    const auto list = RemoteBanners::parseBanners(body).array();
    ASSERT_EQ(list.size(), 1);  // 2 has no default at all, 3 lacks a text
    const auto kept = list[0].toObject();
    EXPECT_EQ(kept.value("locales").toObject().value("pt_BR").toObject().value("title").toString(), "novo");
    EXPECT_EQ(kept.value("locales").toObject().size(), 2);
    EXPECT_EQ(kept.value("primaryAction").toObject(),
              (QJsonObject{{"type", "link"}, {"text", "Go"}, {"href", "https://u"}, {"variant", "primary"},
                           {"parameters", QJsonObject{{"a", "1"}}}}));
    EXPECT_TRUE(logged("[RemoteConfig] No banner for locale vi_VN in banner id 1, fallback to default locale."));
    EXPECT_TRUE(logged("[RemoteConfig] Invalid banner config for banner id 2: no default locale"));
    EXPECT_TRUE(logged("[RemoteConfig] Invalid banner config for banner id 3: missing required fields"));

    const auto actions = RemoteBanners::parseBanners(
        replyOf({banner(4, pageAction), banner(5, QJsonObject{{"type", "overlay"}, {"url", "x"}})})).array();
    EXPECT_EQ(actions[0].toObject().value("primaryAction").toObject(),
              (QJsonObject{{"type", "page"}, {"route", "views/Home.qml"}}));
    EXPECT_EQ(actions[1].toObject().value("primaryAction").toObject(),
              (QJsonObject{{"type", "link"}, {"text", ""}, {"href", "x"}, {"variant", ""}, {"parameters", QJsonObject{}}}));
}

TEST_F(RemoteBannersTest, TheLocalServiceBannersArriveInTheLanguage) {
    setLanguage("pt_BR");
    RemoteBanners banners;
    fetch(banners);
    const auto list = processed(banners);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].toObject().value("locales").toObject().size(), 4);
    EXPECT_EQ(list[1].toObject().value("primaryAction").toObject().value("type").toString(), "page");
    EXPECT_EQ(list[2].toObject().value("primaryAction").toObject().value("type").toString(), "link");
    EXPECT_EQ(service.recorder().requests().at(0).target, "/v1/banners/pt_BR");
    EXPECT_TRUE(RemoteBanners::isValidConfig(banners.bannersJson()));
}

TEST_F(RemoteBannersTest, StagingUsesItsOwnPath) {
    host.staging = true;
    RemoteBanners banners;
    fetch(banners);
    EXPECT_EQ(service.recorder().requests().at(0).target, "/v1/staging/banners/en_US");
    EXPECT_EQ(processed(banners).size(), 1);
}

TEST_F(RemoteBannersTest, ALanguageChangeDuringAFetchSelectsWithTheNewLanguage) {
    devservice::DevResponse slow{200, replyOf({banner(1, pageAction,
                                                       {QJsonObject{{"locale", "es_ES"}, {"title", "t"},
                                                                    {"description", "d"}}},
                                                       {}) })
                                          .toStdString()};
    slow.delay = 300ms;
    service.recorder().script("GET", "/v1/banners/en_US", {slow});
    RemoteBanners banners;
    QSignalSpy changed(&banners, &RemoteBanners::remote_banners_changed);
    banners.fetch();
    setLanguage("es_ES");
    banners.onApplicationLanguageChanged();  // no second request while one is in flight
    ASSERT_TRUE(changed.wait(5000));
    QTest::qWait(100);
    EXPECT_EQ(service.recorder().requests().size(), 1u);
    EXPECT_EQ(processed(banners).size(), 1) << "selected against es_ES, though requested for en_US";
}

TEST_F(RemoteBannersTest, FailuresEmptyTheListAndTheCacheIsChecked) {
    EXPECT_TRUE(settings->state.remote_banners.write(QString("[{\"id\": \"not a number\"}]")));
    RemoteBanners banners;
    EXPECT_TRUE(logged("[RemoteBanners] Invalid cached banners config, ignoring cache"));
    EXPECT_TRUE(settings->state.remote_banners.read().toString().isEmpty());

    service.recorder().script("GET", "/v1/banners/en_US", {{200, replyOf({QJsonObject{{"id", 1}}}).toStdString()}});
    fetch(banners);
    EXPECT_TRUE(banners.bannersJson().isEmpty());
    EXPECT_TRUE(logged("[RemoteConfig] Stop parsing banners config due to invalid Json structure"));

    testing_support::RefusingTcpPort refusing;
    host.endpoints = {QStringLiteral("https://127.0.0.1:%1").arg(refusing.port())};
    RemoteBanners unreachable;
    fetch(unreachable);
    EXPECT_TRUE(unreachable.bannersJson().isEmpty());
    EXPECT_TRUE(loggedStart("[RemoteBanners] Fetch failed: "));

    host.endpoints.clear();
    RemoteBanners withoutEndpoints;
    fetch(withoutEndpoints);
    EXPECT_TRUE(logged("[RemoteBanners] Fetch failed: WS Endpoints not defined"));
}

TEST_F(RemoteBannersTest, TheHomePageGetsTheFetchedTheStoredOrAnEmptyList) {
    const auto good = QString::fromUtf8(RemoteBanners::parseBanners(replyOf({banner(1, pageAction)})).toJson());
    EXPECT_EQ(RemoteBanners::servedJson(nullptr, nullptr), "[]");
    EXPECT_TRUE(settings->state.remote_banners.write(QString("[{}]")));
    EXPECT_EQ(RemoteBanners::servedJson(nullptr, &settings.storage()), "[]");
    EXPECT_TRUE(settings->state.remote_banners.write(good));
    EXPECT_EQ(RemoteBanners::servedJson(nullptr, &settings.storage()), good);
    RemoteBanners banners;  // the stored copy passes and stays
    EXPECT_EQ(RemoteBanners::servedJson(&banners, &settings.storage()), good) << "nothing fetched yet";
    fetch(banners);
    const auto served = RemoteBanners::servedJson(&banners, &settings.storage());
    EXPECT_EQ(served, banners.bannersJson());
    EXPECT_NE(served, good);
}

TEST_F(RemoteBannersTest, TheStoredListCheck) {
    EXPECT_FALSE(RemoteBanners::isValidConfig(QString()));
    EXPECT_FALSE(RemoteBanners::isValidConfig(QStringLiteral("{}")));
    EXPECT_TRUE(RemoteBanners::isValidConfig(std::string("[]")));
    const auto good = RemoteBanners::parseBanners(replyOf({banner(1, pageAction)})).toJson();
    EXPECT_TRUE(RemoteBanners::isValidConfig(QString::fromUtf8(good)));
}

}  // namespace
