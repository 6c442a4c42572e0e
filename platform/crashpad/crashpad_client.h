#pragma once

#include <QProcess>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace crashpad {

// The report database's settings, kept in "settings.json" inside the database.
class Settings {
public:
    explicit Settings(std::filesystem::path file) : file_(std::move(file)) {}
    bool SetUploadsEnabled(bool enabled);
    bool GetUploadsEnabled(bool* enabled) const;

private:
    std::filesystem::path file_;
};

// The folder where the handler writes crash reports.
class CrashReportDatabase {
public:
    // Creates the database folders when needed; empty when that fails.
    static std::unique_ptr<CrashReportDatabase> Initialize(const std::filesystem::path& path);
    Settings* GetSettings() { return &settings_; }

private:
    explicit CrashReportDatabase(const std::filesystem::path& path) : settings_(path / "settings.json") {}

    Settings settings_;
};

// Starts the out-of-process handler and waits for it to be ready. The handler
// takes its options on the command line (--database, --metrics-dir, --url,
// --annotation=key=value, then the extra arguments) and signals readiness by
// writing a line on its standard output. It runs until the client object goes.
class CrashpadClient {
public:
    CrashpadClient() = default;
    ~CrashpadClient();
    CrashpadClient(const CrashpadClient&) = delete;
    CrashpadClient& operator=(const CrashpadClient&) = delete;

    // True when the start was initiated (and, without asynchronous start, finished).
    bool StartHandler(const std::filesystem::path& handler, const std::filesystem::path& database,
                      const std::filesystem::path& metricsDir, const std::string& url,
                      const std::map<std::string, std::string>& annotations,
                      const std::vector<std::string>& arguments, bool restartable, bool asynchronousStart,
                      const std::vector<std::filesystem::path>& attachments);
    // True when the handler signalled readiness within the time limit.
    bool WaitForHandlerStart(unsigned int timeoutMs);

    // The arguments the handler was started with (tests).
    QStringList handlerArguments() const;

private:
    std::unique_ptr<QProcess> handler_;
};

}  // namespace crashpad
