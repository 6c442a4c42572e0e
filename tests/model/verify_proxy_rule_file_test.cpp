#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "model/verify_proxy_rule_file.h"

namespace {

const std::string fixtures = MODEL_FIXTURES_DIR;
const char* const unreadable = "Exception opening/reading file";

TEST(VerifyProxyRuleFile, GoodFixtureSucceeds) {
    EXPECT_EQ(verify_proxy_rule_file(fixtures + "/good.rules"), "Success");
}

TEST(VerifyProxyRuleFile, BadFixtureReportsEveryProblemInRuleOrder) {
    EXPECT_EQ(verify_proxy_rule_file(fixtures + "/bad.rules"),
              "Error:\r\n"
              "Rule was not parsed or parsed incompletely: Unknown key: colour\r\n"
              "Allow only one default rule\r\n"
              "Multiple definitions of value: semi automatic FS\r\n"
              "Rule was not parsed or parsed incompletely: Unknown rule: teleport\r\n");
}

TEST(VerifyProxyRuleFile, PathsThatCannotBeRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(verify_proxy_rule_file(""), unreadable);
    EXPECT_EQ(verify_proxy_rule_file(fixtures + "/missing.rules"), unreadable);
    EXPECT_EQ(verify_proxy_rule_file(dir.path().toStdString()), unreadable);
}

TEST(VerifyProxyRuleFile, FileWithoutReadPermission) {
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.rules");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("drop {}");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::WriteOwner));
    if (QFile probe(path); probe.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "this user reads files regardless of their permissions";
    }
    EXPECT_EQ(verify_proxy_rule_file(path.toStdString()), unreadable);
}

struct VerdictCase {
    const char* name;
    const char* text;
    const char* verdict;
};

void PrintTo(const VerdictCase& c, std::ostream* out) {
    *out << c.name;
}

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, OfTextInAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("app.rules");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().text);
    file.close();
    EXPECT_EQ(verify_proxy_rule_file(path.toStdString()), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Verification, Verdicts,
    ::testing::Values(
        VerdictCase{"EmptyFile", "", "Success"},
        VerdictCase{"DefaultWithoutValuesDoesNotCount", "default {} default { tcp_bridges: 1; }", "Success"},
        VerdictCase{"TwoDefaultsWithValues", "default { tcp_bridges: 1; } default { tcp_bridges: 2; }",
                    "Error:\r\nAllow only one default rule\r\n"},
        VerdictCase{"SecondSemiAutoOnlyOnce", "default { semi_auto_fs: true; } default { udp_bridges: 1; }",
                    "Error:\r\nAllow only one default rule\r\n"},
        VerdictCase{"UnknownKey", "pass { foo: 1; }",
                    "Error:\r\nRule was not parsed or parsed incompletely: Unknown key: foo\r\n"},
        VerdictCase{"IdsOfAnEmptyMapAreNoProblem", "pass { remote_dc: 5; ip_group: 7; }", "Success"},
        VerdictCase{"ParseErrorBecomesTheReport", "drop {};", "Error:\r\nCannot parse token: ;\r\n"},
        VerdictCase{"NonUtf8BytesAreNoCrash", "drop { file: \xff\xfe.exe; }", "Success"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
