#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "performance/firewall_rules.h"
#include "platform/win/command_runner.h"
#include "platform/win/standin_state.h"
#include "tests/performance/logged_standin_fixture.h"

namespace {

// The rules the stand-in firewall holds, as "name|program|dir".
QStringList rules() {
    QStringList listed;
    for (const auto& rule : StandInState::instance().value("firewall", "rules").toArray()) {
        const QJsonObject fields = rule.toObject();
        listed << fields["name"].toString() + "|" + fields["program"].toString() + "|" +
                      fields["dir"].toString();
    }
    return listed;
}

using FirewallRulesTest = LoggedStandInFixture;

TEST_F(FirewallRulesTest, EveryStartLeavesOneRuleEachWay) {
    addFirewallRules("Morvane", "/opt/Morvane/bin/morvane");
    addFirewallRules("Morvane", "/opt/Morvane/bin/morvane");
    EXPECT_EQ(rules(),
              (QStringList{"Morvane|/opt/Morvane/bin/morvane|in", "Morvane|/opt/Morvane/bin/morvane|out"}));
    EXPECT_EQ(lines.back(),
              "Adding firewall rule: advfirewall firewall add rule name=\"Morvane\" "
              "program=\"/opt/Morvane/bin/morvane\" dir=out action=allow enable=yes");

    // Another program's rules stay; removing a name no rule has still asks the tool once.
    addFirewallRules("Other", "/usr/bin/other");
    removeFirewallRules("Morvane");
    removeFirewallRules("Morvane");
    EXPECT_EQ(rules(), (QStringList{"Other|/usr/bin/other|in", "Other|/usr/bin/other|out"}));
    EXPECT_EQ(lines.back(), "Removing firewall rule: advfirewall firewall del rule name=\"Morvane\"");
}

TEST_F(FirewallRulesTest, NamesAndPathsStayInTheirOwnFields) {
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"App %2", "/opt/app %1/app"},
        {"App\" dir=out program=\"/bin/evil", "/opt/app/app"},
        {"App", "/opt/My App/App\" action=block"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInState::instance().clear();
        addFirewallRules(c.name, c.path);
        EXPECT_EQ(rules(), (QStringList{QString(c.name) + "|" + c.path + "|in",
                                        QString(c.name) + "|" + c.path + "|out"}));
    }
}

TEST_F(FirewallRulesTest, AToolThatFailsGoesUnnoticed) {
    auto runner = std::make_shared<RecordingCommandRunner>();
    runner->setDefault("netsh", CommandResult::notStarted("refused"));
    setCommandRunner(runner);
    addFirewallRules("Morvane", "/opt/morvane");
    const auto calls = runner->callsTo("netsh");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].arguments, (QStringList{"advfirewall", "firewall", "del", "rule", "name=Morvane"}));
    EXPECT_EQ(calls[2].arguments,
              (QStringList{"advfirewall", "firewall", "add", "rule", "name=Morvane", "program=/opt/morvane",
                           "dir=out", "action=allow", "enable=yes"}));
    EXPECT_EQ(calls[2].timeoutMs, 30000);
}

}  // namespace
