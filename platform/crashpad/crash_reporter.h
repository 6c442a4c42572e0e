#pragma once

#include <QDir>
#include <QString>
#include <chrono>
#include <map>
#include <string>

class DiskStorage;

// What the deployment fixes for crash reports: where they are uploaded and
// the keys and fixed texts of the annotations every report carries.
struct CrashReportConfiguration {
    std::string uploadUrl = "https://127.0.0.1:8443/crash-reports";
    std::string productKey = "prod";
    std::string productText = "Morvane";
    std::string channelKey = "channel";
    std::string channelText = "release";
    std::string versionKey = "ver";
    std::string libraryVersionKey = "libmorvane_ver";
    std::string platformKey = "plat";
    std::string platformText = "Windows";
    std::string emailKey = "email";
};

struct CrashReporterOptions {
    // The relay library's version (the application object's library version).
    std::string libraryVersion;
    // The handler program; by default crashHandlerPath().
    QString handlerPath;
    CrashReportConfiguration configuration;
    std::chrono::milliseconds startTimeout{2500};
};

// The handler program beside the client's executable, as an absolute path.
QString crashHandlerPath();

// The annotations of every report: five fixed entries, and the e-mail when it is not empty.
std::map<std::string, std::string> crashReportAnnotations(const CrashReportConfiguration& configuration,
                                                          const std::string& libraryVersion,
                                                          const QString& email);

// Opens the report database ("crashpad" in the data directory), starts the
// handler and waits for it (2500 ms unless the options say otherwise). The store may be null; its stored
// e-mail joins the annotations. False when no handler runs; logs nothing.
bool start_crash_reporter(const QDir& dataDirectory, DiskStorage* storage,
                          const CrashReporterOptions& options = {});

// The Error line for a failed start: names the missing handler when it is not there.
std::string crashReporterFailureMessage(const QString& handlerPath = crashHandlerPath());
