#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <string>
#include <thread>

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

TEST(VerifyProxyRuleFile, ExitCodeTellsTheOutcomes) {
    const struct {
        std::string path;
        int code;
    } cases[] = {
        {fixtures + "/good.rules", 0}, {fixtures + "/bad.rules", 1}, {fixtures + "/missing.rules", 2}};
    for (const auto& c : cases) {
        const auto verdict = check_proxy_rule_file(c.path);
        EXPECT_EQ(verdict.exit_code, c.code) << c.path;
        EXPECT_EQ(verdict.text, verify_proxy_rule_file(c.path));
    }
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

// A FIFO would block the open (and the instance lock with it) until a writer comes; a device never ends.
TEST(VerifyProxyRuleFile, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const std::string fifo = dir.filePath("rules.fifo").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Should the FIFO be opened anyway, a late writer ends the wait, so a failure is no hang.
    std::promise<void> verified;
    std::thread late_writer([&, done = verified.get_future()] {
        if (done.wait_for(std::chrono::seconds(3)) == std::future_status::ready) {
            return;
        }
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        }
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(verify_proxy_rule_file(fifo), unreadable);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "waited on the FIFO";
    verified.set_value();
    late_writer.join();
    EXPECT_EQ(verify_proxy_rule_file("/dev/zero"), unreadable);
}

TEST(VerifyProxyRuleFile, FileOverTheSizeLimitIsNotRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.rules");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(static_cast<qint64>(max_rule_file_size) + 1));  // sparse: no disk used
    file.close();
    EXPECT_EQ(verify_proxy_rule_file(path.toStdString()), unreadable);
}

TEST(VerifyProxyRuleFile, HugeTokenIsCutInTheVerdictWithItsLength) {
    QTemporaryDir dir;
    const QString path = dir.filePath("token.rules");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("pass { " + QByteArray(100000, 'k') + ": 1; }\ndrop { colour: 1; }\n");
    file.close();
    const std::string line = "Rule was not parsed or parsed incompletely: Unknown key: ";
    const std::string cut = line + std::string(200 - line.size(), 'k') + "... (cut, " +
                            std::to_string(line.size() + 100000) + " characters)";
    EXPECT_EQ(verify_proxy_rule_file(path.toStdString()),
              "Error:\r\n" + cut + "\r\nRule was not parsed or parsed incompletely: Unknown key: colour\r\n");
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
