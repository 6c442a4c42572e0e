#include <gtest/gtest.h>

#include <QKeyCombination>
#include <QSet>
#include <QSqlQuery>
#include <functional>
#include <memory>
#include <optional>

#include "core/settings/disk_storage.h"
#include "core/static_data.h"
#include "tests/support/temp_settings.h"

using testing_support::TempSettings;

namespace {

struct CatalogueCase {
    QString table;
    QString key;
    QString column;  // declared type of the table's value column
    QVariant defaultValue;
    std::function<Setting&(DiskStorage&)> get;
};

// The key is the member's name, so the case names it once.
#define SETTING_CASE(group, key, table, column, def)                                     \
    CatalogueCase {                                                                      \
        table, #key, column, def, [](DiskStorage& s) -> Setting& { return s.group.key; } \
    }

const QVariant none;
const QVariant emptyText = QString();

std::vector<CatalogueCase> catalogueCases() {
    return {
        SETTING_CASE(user, email, "user_text", "TEXT", none),
        SETTING_CASE(user, auth_token_enc2, "user_blob", "BLOB", none),
        SETTING_CASE(user, jwt_token, "user_text", "TEXT", none),
        SETTING_CASE(user, language, "user_text", "TEXT", none),
        SETTING_CASE(general, window_size, "general__integer", "INTEGER", -1),
        SETTING_CASE(general, autostart_default_applied, "general__integer", "INTEGER", false),
        SETTING_CASE(general, activate_when_start, "general__integer", "INTEGER", true),
        SETTING_CASE(general, minimize_on_close, "general__integer", "INTEGER", true),
        SETTING_CASE(general, display_notifications, "general__integer", "INTEGER", false),
        SETTING_CASE(general, server_unavailable_alerts, "general__integer", "INTEGER", true),
        SETTING_CASE(general, enable_high_dpi, "general__integer", "INTEGER", false),
        SETTING_CASE(general, quick_keys, "general__integer", "INTEGER", false),
        SETTING_CASE(general, new_feature_id, "general__integer", "INTEGER", 0),
        SETTING_CASE(routes, upper_ping_protocols, "routes__text", "TEXT", none),
        SETTING_CASE(routes, lower_ping_protocols, "routes__text", "TEXT", none),
        SETTING_CASE(routes, optimization_accuracy, "routes__integer", "INTEGER", 100),
        SETTING_CASE(routes, smart_optimization2, "routes__integer", "INTEGER", true),
        SETTING_CASE(routes, realtime_optimization, "routes__integer", "INTEGER", false),
        SETTING_CASE(routes, high_qos, "routes__integer", "INTEGER", true),
        SETTING_CASE(routes, dual_bridge, "routes__integer", "INTEGER", true),
        SETTING_CASE(routes, high_udp_ports, "routes__integer", "INTEGER", true),
        SETTING_CASE(tunnel_kick, is_enabled, "tunnel_kick_integer", "INTEGER", false),
        SETTING_CASE(tunnel_kick, key_code, "tunnel_kick_integer", "INTEGER", 100663377),
        SETTING_CASE(tunnel_kick, modifiers, "tunnel_kick_integer", "INTEGER", 100663296),
        SETTING_CASE(fps_boost, prioritize_games, "fps_boost__integer", "INTEGER", false),
        SETTING_CASE(fps_boost, deprioritize_system, "fps_boost__integer", "INTEGER", false),
        SETTING_CASE(fps_boost, user_asked_to_disabled_eee, "fps_boost__integer", "INTEGER", false),
        SETTING_CASE(fps_boost, input_lag_reducer, "fps_boost__integer", "INTEGER", false),
        SETTING_CASE(fps_boost, new_feature_id, "fps_boost__integer", "INTEGER", 0),
        SETTING_CASE(packet_redirection, method2, "packet_redirection__text", "TEXT", QString("auto")),
        SETTING_CASE(state, recent_apps, "state__text", "TEXT", none),
        SETTING_CASE(state, on_boarding, "state__text", "TEXT", none),
        SETTING_CASE(state, skip_diagnostics_onboarding, "skip_diagnostics_onboarding__integer", "INTEGER",
                     false),
        SETTING_CASE(state, start_count, "state__integer", "INTEGER", 0),
        SETTING_CASE(state, beta_survey_shown, "state__integer", "INTEGER", false),
        SETTING_CASE(state, last_session_data, "state__text", "TEXT", none),
        SETTING_CASE(state, total_connections_json, "state__text", "TEXT", none),
        SETTING_CASE(state, last_connection_started_events, "state__text", "TEXT", 0),
        SETTING_CASE(state, scanner_modal_shown_flag, "state__integer", "INTEGER", false),
        SETTING_CASE(state, seen_user_message_ids, "state__text", "TEXT", none),
        SETTING_CASE(state, general_onboarding_state, "state__integer", "INTEGER", 0),
        SETTING_CASE(state, general_onboarding_create_account_clicked, "state__integer", "INTEGER", false),
        SETTING_CASE(state, general_onboarding_survey, "state__text", "TEXT", none),
        SETTING_CASE(state, dont_show_csat, "state__text", "TEXT", false),
        SETTING_CASE(state, ignore_ipv4_offline, "state__text", "TEXT", false),
        SETTING_CASE(state, remote_banners, "state__text", "TEXT", emptyText),
        SETTING_CASE(state, oceania_migration_done, "state__integer", "INTEGER", false),
        SETTING_CASE(traffic_shaper, is_enabled, "traffic_shaper__integer", "INTEGER", false),
        SETTING_CASE(traffic_shaper, is_allowed_enable_temporary, "traffic_shaper__integer", "INTEGER",
                     false),
        SETTING_CASE(traffic_shaper, upstream_limit, "traffic_shaper__integer", "INTEGER", 0),
        SETTING_CASE(traffic_shaper, downstream_limit, "traffic_shaper__integer", "INTEGER", 0),
        SETTING_CASE(traffic_shaper, rules, "traffic_shaper__text", "TEXT", none),
        SETTING_CASE(traffic_shaper, limits_tstamp, "traffic_shaper__integer", "INTEGER", 0),
        SETTING_CASE(traffic_shaper, limits_from_speedtest, "traffic_shaper__integer", "INTEGER", false),
        SETTING_CASE(traffic_shaper, ul_bandwidth, "traffic_shaper__integer", "INTEGER", 0),
        SETTING_CASE(traffic_shaper, dl_bandwidth, "traffic_shaper__integer", "INTEGER", 0),
        SETTING_CASE(traffic_shaper, new_feature_id, "traffic_shaper__integer", "INTEGER", 0),
        SETTING_CASE(traffic_shaper, exceptions, "traffic_shaper__text", "TEXT", none),
        SETTING_CASE(ram_optimizer, exceptions_json, "ram_optimizer__text", "TEXT", none),
        SETTING_CASE(dns_optimizer, sys_primary_dns, "dns_optimizer__text", "TEXT", none),
        SETTING_CASE(dns_optimizer, sys_secondary_dns, "dns_optimizer__text", "TEXT", none),
        SETTING_CASE(dns_optimizer, adapters_before, "dns_optimizer__text", "TEXT", none),
        SETTING_CASE(replication, is_enabled, "replication__integer", "INTEGER", false),
        SETTING_CASE(replication, mac_addrs, "replication__text", "TEXT", none),
        SETTING_CASE(sys_monitor, is_enabled, "sys_monitor__integer", "INTEGER", false),
        SETTING_CASE(internet_diagnostic, custom_servers, "internet_diagnostic__text", "TEXT", none),
        SETTING_CASE(internet_diagnostic, aws_endpoint2, "internet_diagnostic__text", "TEXT", none),
        SETTING_CASE(internet_diagnostic, games_ping, "internet_diagnostic__text", "TEXT", none),
        SETTING_CASE(internet_diagnostic, scanner_result, "internet_diagnostic__text", "TEXT", none),
        SETTING_CASE(isp_contract, name, "isp_contract__text", "TEXT", emptyText),
        SETTING_CASE(community_servers, favorite, "community_servers__text", "TEXT", none),
    };
}

#undef SETTING_CASE

void PrintTo(const CatalogueCase& c, std::ostream* os) {
    *os << (c.table + "/" + c.key).toStdString();
}

// One fresh database for the whole suite: every case only reads.
class CatalogueTest : public ::testing::TestWithParam<CatalogueCase> {
protected:
    static void SetUpTestSuite() { settings_ = std::make_unique<TempSettings>(); }
    static void TearDownTestSuite() { settings_.reset(); }

    static QString columnType(const QString& table) {
        std::lock_guard lock(settings_->storage().mutex);
        QSqlQuery query(settings_->storage().database);
        query.exec(QStringLiteral("SELECT type FROM pragma_table_info('%1') WHERE name='value'").arg(table));
        return query.next() ? query.value(0).toString() : QString();
    }

    static inline std::unique_ptr<TempSettings> settings_;
};

TEST_P(CatalogueTest, FreshDatabaseGivesTheDefaultFromTheRightTable) {
    const CatalogueCase& c = GetParam();
    Setting& setting = c.get(settings_->storage());
    EXPECT_EQ(setting.qualified_name(), ("`" + c.table + "::" + c.key + "`").toStdString());
    EXPECT_EQ(columnType(c.table), c.column);

    const QVariant value = setting.read();
    EXPECT_EQ(value.isValid(), c.defaultValue.isValid());
    if (c.defaultValue.isValid()) {
        // bool, int and text defaults stay what they are, so readers convert as intended.
        EXPECT_EQ(value.typeId(), c.defaultValue.typeId());
        EXPECT_EQ(value, c.defaultValue);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySetting, CatalogueTest, ::testing::ValuesIn(catalogueCases()),
                         [](const ::testing::TestParamInfo<CatalogueCase>& info) {
                             return (info.param.table + "_" + info.param.key).toStdString();
                         });

TEST(SettingsCatalogue, StoreAttachesExactlyTheListedSettingsAndTables) {
    TempSettings settings;
    const auto cases = catalogueCases();
    const auto entries = settingsCatalogue(settings.storage());
    ASSERT_EQ(entries.size(), cases.size());
    QSet<QString> expectedTables;
    for (const CatalogueCase& c : cases) {
        expectedTables.insert(c.table);
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const CatalogueEntry& e) {
            return e.table == c.table && e.key == c.key;
        });
        ASSERT_NE(found, entries.end()) << c.table.toStdString() << "/" << c.key.toStdString();
        EXPECT_EQ(found->setting, &c.get(settings.storage())) << c.key.toStdString();
    }

    QSet<QString> tables;
    {
        std::lock_guard lock(settings->mutex);
        QSqlQuery query(settings->database);
        ASSERT_TRUE(query.exec("SELECT name FROM sqlite_master WHERE type='table'"));
        while (query.next()) {
            tables.insert(query.value(0).toString());
        }
    }
    EXPECT_EQ(tables, expectedTables);
}

TEST(SettingsCatalogue, DefaultStopHotKeyIsCtrlShiftQ) {
    TempSettings settings;
    const int combined =
        settings->tunnel_kick.key_code.read().toInt() | settings->tunnel_kick.modifiers.read().toInt();
    EXPECT_EQ(combined, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Q).toCombined());
    EXPECT_EQ(settings->tunnel_kick.modifiers.read().toInt(), int(Qt::ControlModifier | Qt::ShiftModifier));
}

TEST(SettingsCatalogue, LanguageFallsBackToTheDefaultForUnknownCodes) {
    TempSettings settings;
    EXPECT_EQ(settings->language().code, defaultLanguage().code);  // nothing stored
    const std::vector<std::pair<QString, QString>> cases = {
        {"pt_BR", "pt_BR"},
        {"xx_XX", defaultLanguage().code},
        {"", defaultLanguage().code},
    };
    for (const auto& [stored, expected] : cases) {
        ASSERT_TRUE(settings->user.language.write(stored));
        EXPECT_EQ(settings->language().code, expected) << stored.toStdString();
    }
}

struct MethodCase {
    const char* name;
    std::optional<QString> stored;  // none: nothing written, the default "auto"
    std::optional<QString> remote;  // none: no remote configuration
    DivertDriver expected;
};

void PrintTo(const MethodCase& c, std::ostream* os) {
    *os << c.name;
}

class PacketRedirectionTest : public ::testing::TestWithParam<MethodCase> {};

TEST_P(PacketRedirectionTest, ResolvesTheKit) {
    const MethodCase& c = GetParam();
    TempSettings settings;
    if (c.stored) {
        ASSERT_TRUE(settings->packet_redirection.method2.write(*c.stored));
    }
    if (c.remote) {
        settings->setRemoteDefaultMethodProvider([text = *c.remote] { return text; });
    }
    EXPECT_EQ(settings->packet_redirection_method(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, PacketRedirectionTest,
    ::testing::Values(MethodCase{"FreshNoRemote", std::nullopt, std::nullopt, DivertDriver::NetFilterSdk},
                      MethodCase{"AutoRemoteWinpkf", "auto", "winpkf", DivertDriver::WinpkFilter},
                      MethodCase{"AutoRemoteNfsdk", "auto", "nfsdk", DivertDriver::NetFilterSdk},
                      MethodCase{"AutoRemoteEmpty", "auto", "", DivertDriver::NetFilterSdk},
                      MethodCase{"AutoRemoteUnknown", "auto", "divert", DivertDriver::NetFilterSdk},
                      MethodCase{"StoredWinpkfBeatsRemote", "winpkf", "nfsdk", DivertDriver::WinpkFilter},
                      MethodCase{"StoredNfsdkBeatsRemote", "nfsdk", "winpkf", DivertDriver::NetFilterSdk},
                      MethodCase{"StoredUnknown", "divert", "winpkf", DivertDriver::NetFilterSdk},
                      MethodCase{"StoredUpperCase", "WINPKF", std::nullopt, DivertDriver::NetFilterSdk},
                      MethodCase{"AutoIsCaseSensitive", "Auto", "winpkf", DivertDriver::NetFilterSdk}),
    [](const ::testing::TestParamInfo<MethodCase>& info) { return std::string(info.param.name); });

TEST(DivertDriverText, RoundTripsAndRefusesOtherTexts) {
    for (DivertDriver driver : {DivertDriver::WinpkFilter, DivertDriver::NetFilterSdk}) {
        EXPECT_EQ(divertDriverFromText(divertDriverToText(driver)), driver);
    }
    EXPECT_EQ(divertDriverToText(DivertDriver::WinpkFilter), "winpkf");
    EXPECT_EQ(divertDriverToText(DivertDriver::NetFilterSdk), "nfsdk");
    EXPECT_EQ(divertDriverToText(static_cast<DivertDriver>(7)), "");
    for (const char* text : {"", "auto", "NFSDK", " winpkf"}) {
        EXPECT_FALSE(divertDriverFromText(text).has_value()) << text;
    }
}

}  // namespace
