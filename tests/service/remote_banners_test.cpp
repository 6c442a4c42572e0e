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
                   QJsonObject defaults = {{"primary_action_text", "T"}, {"body_image_url", "D"}}) {
    return {{"id", id},
            {"slug", QStringLiteral("b%1").arg(id)},
            {"available_locales", locales},
            {"default_locale", defaults},
            {"metadata", QJsonObject{}},
            {"action", action}};
}

QJsonObject localeEntry(const char* locale, const char* label, const char* image = "d") {
    return {{"locale", locale}, {"primary_action_text", label}, {"body_image_url", image}};
}

QByteArray replyOf(const QJsonArray& list) {
    return QJsonDocument(QJsonObject{{"data", QJsonObject{{"list", list}}}}).toJson(QJsonDocument::Compact);
}

const QJsonObject pageAction{{"type", "start_tutorial"}, {"target", "main"}};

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
    const QJsonObject badA{{"type", "open_url"}, {"target", "u"}, {"event_params", QJsonArray{}}};
    auto noDefault = banner(5, pageAction);
    noDefault.remove("default_locale");
    noDefault.insert("id", "five");
    const ReplyCase cases[] = {
        {"not JSON", "{", "[RemoteConfig] Failed to parse banners config: "},
        {"no data", R"({"list": []})", "[RemoteConfig] Invalid banners root object Json format"},
        {"no list", R"({"data": {"list": {}}})", "[RemoteConfig] Invalid banners data object Json format"},
        {"a banner that is no object", replyOf({3}),
         "[RemoteConfig] Invalid banner config Json format: banner is not an object"},
        {"no text id", replyOf({QJsonObject{{"id", 1}}}), "[RemoteConfig] Banner config missing id field"},
        {"no default", replyOf({noDefault}),
         "[RemoteConfig] Invalid web banner config Json format for banner id five: missing  default_locale "
         " "},
        {"no type", replyOf({banner(6, QJsonObject{})}),
         "[RemoteConfig] Invalid web banner primary action config Json format for banner id : missing type"},
        {"type A without its values", replyOf({banner(7, badA)}),
         "[RemoteConfig] Invalid web banner primary action config Json format for banner id : missing event  "
         "authenticated_path "
         "event_params"},
        {"type B without a target", replyOf({banner(8, QJsonObject{{"type", "start_tutorial"}})}),
         "[RemoteConfig] Invalid web banner primary action config Json format for banner id : missing "
         "target"},
        {"an empty list", replyOf({}), nullptr},
        {"another type", replyOf({banner(9, QJsonObject{{"type", "overlay"}})}), nullptr},
    };
    for (const auto& given : cases) {
        lines.clear();
        EXPECT_EQ(RemoteBanners::isValidReply(given.body), given.message == nullptr) << given.name;
        if (given.message != nullptr) {
            EXPECT_TRUE(loggedStart(given.message))
                << given.name << ": " << (lines.empty() ? "" : lines.back());
        }
    }
}

TEST_F(RemoteBannersTest, BannersKeepEveryLocaleAndFallBackToTheDefault) {
    const QJsonArray locales{localeEntry("pt_BR", "old"), localeEntry("pt_BR", "novo"),
                             localeEntry("es_ES", "nuevo")};
    const QJsonObject typeA{{"type", "open_url"},
                            {"event", "click"},
                            {"target", "https://u"},
                            {"authenticated_path", "external"},
                            {"event_params", QJsonObject{{"a", "1"}}}};
    const auto body =
        replyOf({banner(1, typeA, locales), banner(2, pageAction, {}, {}),
                 banner(3, QJsonObject{{"type", "overlay"}}, {}, {{"primary_action_text", "only a label"}})});
    setLanguage("vi_VN");
    const auto list = RemoteBanners::parseBanners(body).array();
    ASSERT_EQ(list.size(), 1);  // 2 has no default at all, 3 lacks a text
    const auto kept = list[0].toObject();
    EXPECT_EQ(kept.value("available_locales")
                  .toObject()
                  .value("pt_BR")
                  .toObject()
                  .value("primary_action_text")
                  .toString(),
              "novo");
    EXPECT_EQ(kept.value("available_locales").toObject().size(), 2);
    EXPECT_EQ(kept.value("primary_button_action").toObject(),
              (QJsonObject{{"type", "open_url"},
                           {"event", "click"},
                           {"url", "https://u"},
                           {"authenticated_path", "external"},
                           {"event_params", QJsonObject{{"a", "1"}}}}));
    EXPECT_TRUE(
        logged("[RemoteConfig] No banner for locale vi_VN in banner id 1, fallback to default locale."));
    EXPECT_TRUE(logged("[RemoteConfig] Invalid banner config for banner id 2: no default locale"));
    EXPECT_TRUE(logged("[RemoteConfig] Invalid banner config for banner id 3: missing required fields"));

    const auto actions =
        RemoteBanners::parseBanners(
            replyOf({banner(4, pageAction), banner(5, QJsonObject{{"type", "overlay"}, {"target", "x"}})}))
            .array();
    EXPECT_EQ(actions[0].toObject().value("primary_button_action").toObject(),
              (QJsonObject{{"type", "start_tutorial"}, {"tutorial", "main"}}));
    EXPECT_EQ(actions[1].toObject().value("primary_button_action").toObject(),
              (QJsonObject{{"type", "open_url"},
                           {"event", ""},
                           {"url", "x"},
                           {"authenticated_path", ""},
                           {"event_params", QJsonObject{}}}));
}

// The local service's list, as the home page's carousel reads it: per locale a button label and
// a picture address, the default variant, the targeting conditions and a runnable action.
TEST_F(RemoteBannersTest, TheLocalServiceBannersReachTheCarouselShape) {
    setLanguage("pt_BR");
    RemoteBanners banners;
    fetch(banners);
    const auto list = processed(banners);
    // The fourth, for Brazil only, is the carousel's to leave out.
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(service.recorder().requests().at(0).target, "/v1/banners/pt_BR");
    EXPECT_TRUE(RemoteBanners::isValidConfig(banners.bannersJson()));

    const auto welcome = list[0].toObject();
    EXPECT_EQ(welcome.value("slug").toString(), "local-service-welcome");
    EXPECT_EQ(welcome.value("id").toInt(), 101);
    const auto locales = welcome.value("available_locales").toObject();
    EXPECT_EQ(locales.keys(), (QStringList{"en_US", "es_ES", "pt_BR", "ru_RU"}));
    // Picture addresses name the service that answered, on whatever port it listens.
    const QString own = QStringLiteral("https://127.0.0.1:%1/banners/").arg(service.port());
    EXPECT_EQ(locales.value("pt_BR").toObject(),
              (QJsonObject{{"primary_action_text", "Saiba mais"}, {"body_image_url", own + "welcome.png"}}));
    EXPECT_EQ(welcome.value("default_locale").toObject().value("primary_action_text").toString(),
              "Learn more");
    const auto open = welcome.value("primary_button_action").toObject();
    EXPECT_EQ(open.value("type").toString(), "open_url");
    EXPECT_TRUE(open.value("url").toString().startsWith("https://"));
    EXPECT_EQ(open.value("authenticated_path").toString(), "external");
    EXPECT_EQ(open.value("event").toString(), "banner_home_click");
    EXPECT_EQ(open.value("event_params").toObject().value("page").toString(), "home");
    EXPECT_TRUE(welcome.value("metadata").isObject());

    const auto tour = list[1].toObject();
    EXPECT_TRUE(tour.value("available_locales").toObject().isEmpty());
    EXPECT_EQ(tour.value("default_locale").toObject().value("body_image_url").toString(),
              own + "community.png");
    EXPECT_EQ(tour.value("primary_button_action").toObject(),
              (QJsonObject{{"type", "start_tutorial"}, {"tutorial", "main"}}));
    EXPECT_EQ(tour.value("metadata").toObject(), (QJsonObject{{"onboarding_done", false}}));

    // A kind of action the client does not know becomes a web link without a label, so no button shows.
    const auto unknown = list[2].toObject();
    EXPECT_EQ(unknown.value("primary_button_action").toObject().value("type").toString(), "open_url");
    EXPECT_TRUE(unknown.value("default_locale").toObject().value("primary_action_text").toString().isEmpty());

    EXPECT_EQ(list[3].toObject().value("metadata").toObject(), (QJsonObject{{"country", QJsonArray{"BR"}}}));
}

TEST_F(RemoteBannersTest, StagingUsesItsOwnPath) {
    host.staging = true;
    RemoteBanners banners;
    fetch(banners);
    EXPECT_EQ(service.recorder().requests().at(0).target, "/v1/staging/banners/en_US");
    EXPECT_EQ(processed(banners).size(), 1);
}

TEST_F(RemoteBannersTest, ALanguageChangeDuringAFetchSelectsWithTheNewLanguage) {
    devservice::DevResponse slow{
        200, replyOf({banner(1, pageAction, {localeEntry("es_ES", "t")}, {})}).toStdString()};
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

    service.recorder().script("GET", "/v1/banners/en_US",
                              {{200, replyOf({QJsonObject{{"id", 1}}}).toStdString()}});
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
    const auto good =
        QString::fromUtf8(RemoteBanners::parseBanners(replyOf({banner(1, pageAction)})).toJson());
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
