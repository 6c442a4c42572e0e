#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "core/build_info.h"
#include "core/settings/disk_storage.h"
#include "platform/crashpad/crash_reporter.h"
#include "tests/support/temp_settings.h"

namespace {

// A stand-in handler: a script that keeps its arguments in "args.txt" beside
// itself and then behaves as the body says.
QString writeHandler(const QTemporaryDir& dir, const QByteArray& body) {
    const QString path = dir.filePath("handler.exe");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n" + body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList handlerArguments(const QTemporaryDir& dir) {
    QFile file(dir.filePath("args.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

CrashReporterOptions optionsFor(const QString& handler) {
    CrashReporterOptions options;
    options.libraryVersion = "3.1.4";
    options.handlerPath = handler;
    options.startTimeout = std::chrono::milliseconds(200);
    return options;
}

}  // namespace

TEST(CrashReportAnnotations, FiveFixedEntriesAndTheEmailWhenThereIsOne) {
    const CrashReportConfiguration configuration;
    const auto five = crashReportAnnotations(configuration, "3.1.4", QString());
    EXPECT_EQ(five.size(), 5u);
    EXPECT_EQ(five.at(configuration.versionKey), buildVersion());
    EXPECT_EQ(five.at(configuration.libraryVersionKey), "3.1.4");
    const auto six =
        crashReportAnnotations(configuration, "3.1.4", QString::fromUtf8("j\u00f6rg@example.org"));
    EXPECT_EQ(six.size(), 6u);
    EXPECT_EQ(six.at(configuration.emailKey), "j\xc3\xb6rg@example.org");
}

TEST(CrashReporter, ReadyHandlerGetsTheDatabaseUrlAnnotationsAndExtraArgument) {
    QTemporaryDir appDir;
    QTemporaryDir dataDir;
    testing_support::TempSettings settings;
    ASSERT_TRUE(settings->user.email.write("user@example.org"));
    const QString handler = writeHandler(appDir, "echo ready\nexec sleep 30\n");
    ASSERT_TRUE(start_crash_reporter(QDir(dataDir.path()), &settings.storage(), optionsFor(handler)));

    const QString database = dataDir.path() + "/crashpad";
    const CrashReportConfiguration configuration;
    QStringList expected{"--database=" + database, "--metrics-dir=" + database,
                         "--url=" + QString::fromStdString(configuration.uploadUrl)};
    for (const auto& [key, value] : crashReportAnnotations(configuration, "3.1.4", "user@example.org")) {
        expected << QString::fromStdString("--annotation=" + key + "=" + value);
    }
    expected << "--no-rate-limit";
    EXPECT_EQ(handlerArguments(appDir), expected);

    QFile settingsFile(database + "/settings.json");
    ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QJsonDocument::fromJson(settingsFile.readAll()).object().value("uploads_enabled").toBool());
}

TEST(CrashReporter, NullStoreLeavesTheEmailOut) {
    QTemporaryDir appDir;
    QTemporaryDir dataDir;
    ASSERT_TRUE(start_crash_reporter(QDir(dataDir.path()), nullptr,
                                     optionsFor(writeHandler(appDir, "echo ready\nexec sleep 30\n"))));
    const QStringList arguments = handlerArguments(appDir);
    EXPECT_EQ(arguments.filter("--annotation=").size(), 5);
}

TEST(CrashReporter, DetachedStoreReadThrowsAndIsTreatedAsNoEmail) {
    QTemporaryDir appDir;
    QTemporaryDir dataDir;
    DiskStorage unopened(nullptr);
    ASSERT_TRUE(start_crash_reporter(QDir(dataDir.path()), &unopened,
                                     optionsFor(writeHandler(appDir, "echo ready\nexec sleep 30\n"))));
    EXPECT_EQ(handlerArguments(appDir).filter("--annotation=").size(), 5);
}

struct HandlerCase {
    const char* name;
    QByteArray body;  // empty: no handler file at all
};

class CrashHandlerFailures : public ::testing::TestWithParam<HandlerCase> {};

TEST_P(CrashHandlerFailures, GiveFalseAndTheMatchingLogLine) {
    QTemporaryDir appDir;
    QTemporaryDir dataDir;
    const QString handler =
        GetParam().body.isEmpty() ? appDir.filePath("handler.exe") : writeHandler(appDir, GetParam().body);
    EXPECT_FALSE(start_crash_reporter(QDir(dataDir.path()), nullptr, optionsFor(handler)));
    EXPECT_EQ(crashReporterFailureMessage(handler),
              GetParam().body.isEmpty() ? "Could not set up crash handler: Missing " + handler.toStdString()
                                        : "Could not set up crash handler");
}

INSTANTIATE_TEST_SUITE_P(Handlers, CrashHandlerFailures,
                         ::testing::Values(HandlerCase{"missing", {}}, HandlerCase{"exitsAtOnce", "exit 3\n"},
                                           HandlerCase{"neverReady", "exec sleep 30\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CrashReporter, HandlerIsLookedForBesideTheExecutableNotInTheWorkingDirectory) {
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    EXPECT_EQ(crashHandlerPath(), QCoreApplication::applicationDirPath() + "/handler.exe");
    QDir::setCurrent(before);
}
