#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/static_data.h"

TEST(StaticData, NetworkResetRunsThirteenCommandsInOrder) {
    ASSERT_EQ(networkResetCommands.size(), 13u);
    EXPECT_EQ(networkResetCommands.front().first, "ipconfig");
    EXPECT_EQ(networkResetCommands.front().second, QStringList{"/release"});
    EXPECT_EQ(networkResetCommands.back().first, "netsh");
    EXPECT_EQ(networkResetCommands.back().second, (QStringList{"int", "teredo", "reset"}));
}

TEST(StaticData, LanguageLookup) {
    EXPECT_EQ(supportedLanguages().size(), 8u);
    EXPECT_EQ(findLanguage("zh_TW").shortCode, "zh_Hant");
    EXPECT_EQ(findLanguage("pt_BR").language, QLocale::Portuguese);
    EXPECT_EQ(findLanguage("xx_XX").code, defaultLanguage().code);
    EXPECT_EQ(findLanguage("").code, defaultLanguage().code);
    EXPECT_EQ(defaultLanguageFor(QLocale::Russian).code, "ru_RU");
    EXPECT_EQ(defaultLanguageFor(QLocale::Chinese).code, "zh_CN");  // first of the two
    EXPECT_EQ(defaultLanguageFor(QLocale::German).code, "en_US");
}

TEST(StaticData, GamesMappingIsAnArrayOfGames) {
    const auto doc = QJsonDocument::fromJson(gamesMapping());
    ASSERT_TRUE(doc.isArray());
    for (const auto& v : doc.array()) {
        const auto o = v.toObject();
        EXPECT_TRUE(o.value("app_id").isDouble());
        EXPECT_TRUE(o.value("other_paths").isArray());
    }
}
