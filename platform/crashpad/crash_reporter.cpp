#include "platform/crashpad/crash_reporter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <memory>

#include "core/build_info.h"
#include "core/settings/disk_storage.h"
#include "platform/crashpad/crashpad_client.h"

namespace {

// The process-wide client and database: kept for the life of the process.
std::unique_ptr<crashpad::CrashpadClient>& crashpadClient() {
    static std::unique_ptr<crashpad::CrashpadClient> client;
    return client;
}

std::unique_ptr<crashpad::CrashReportDatabase>& reportDatabase() {
    static std::unique_ptr<crashpad::CrashReportDatabase> database;
    return database;
}

QString storedEmail(DiskStorage* storage) {
    if (!storage) {
        return QString();
    }
    try {
        return storage->user.email.read().toString();
    } catch (const std::exception&) {
        return QString();
    }
}

}  // namespace

QString crashHandlerPath() {
    // Beside the executable, never relative to the working directory, which another program may have chosen.
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("handler.exe"));
}

std::map<std::string, std::string> crashReportAnnotations(const CrashReportConfiguration& configuration,
                                                          const std::string& libraryVersion,
                                                          const QString& email) {
    std::map<std::string, std::string> annotations;
    annotations[configuration.productKey] = configuration.productText;
    annotations[configuration.channelKey] = configuration.channelText;
    annotations[configuration.versionKey] = buildVersion();
    annotations[configuration.libraryVersionKey] = libraryVersion;
    annotations[configuration.platformKey] = configuration.platformText;
    if (!email.isEmpty()) {
        annotations[configuration.emailKey] = email.toUtf8().toStdString();
    }
    return annotations;
}

bool start_crash_reporter(const QDir& dataDirectory, DiskStorage* storage,
                          const CrashReporterOptions& options) {
    const CrashReportConfiguration& configuration = options.configuration;
    const auto annotations =
        crashReportAnnotations(configuration, options.libraryVersion, storedEmail(storage));
    const std::vector<std::string> arguments{"--no-rate-limit"};

    QDir directory(dataDirectory);
    directory.mkpath(QStringLiteral("crashpad"));
    directory.cd(QStringLiteral("crashpad"));
    const std::filesystem::path databasePath =
        QDir::toNativeSeparators(directory.absolutePath()).toStdString();
    const QString handler = options.handlerPath.isEmpty() ? crashHandlerPath() : options.handlerPath;

    crashpadClient() = std::make_unique<crashpad::CrashpadClient>();
    reportDatabase() = crashpad::CrashReportDatabase::Initialize(databasePath);
    if (!reportDatabase() || !reportDatabase()->GetSettings()) {
        return false;
    }
    reportDatabase()->GetSettings()->SetUploadsEnabled(true);
    if (!crashpadClient()->StartHandler(handler.toStdString(), databasePath, databasePath,
                                        configuration.uploadUrl, annotations, arguments, false, true, {})) {
        return false;
    }
    return crashpadClient()->WaitForHandlerStart(static_cast<unsigned int>(options.startTimeout.count()));
}

std::string crashReporterFailureMessage(const QString& handlerPath) {
    if (!QFileInfo::exists(handlerPath)) {
        return "Could not set up crash handler: Missing " +
               QFileInfo(handlerPath).absoluteFilePath().toLocal8Bit().toStdString();
    }
    return "Could not set up crash handler";
}
