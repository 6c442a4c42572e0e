#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct ShellRequest {
    QString file;
    QString parameters;  // empty: none
    bool elevated = false;
    // For a web address: called later, on the calling thread, when the desktop took the address
    // but its opener then failed (a browser launcher that exists and opens nothing). Empty: not asked.
    std::function<void()> failedLater;
};

// Hands a file to the desktop: runs a program, opens a document or an address.
class ShellLauncher {
public:
    virtual ~ShellLauncher() = default;
    // Starts the request without waiting for it; true when the desktop took it.
    virtual bool execute(const ShellRequest& request) = 0;
};

// Runs local programs with QProcess and opens anything else with the
// desktop's handler. An elevated request is recorded in the stand-in state
// and never performed; an injected failure of "shellExecute.runas" refuses it.
class DesktopShellLauncher final : public ShellLauncher {
public:
    bool execute(const ShellRequest& request) override;
};

// Runs nothing; keeps every request and answers with `result`.
class RecordingShellLauncher final : public ShellLauncher {
public:
    bool execute(const ShellRequest& request) override;
    std::vector<ShellRequest> requests() const;

    bool result = true;

private:
    mutable std::mutex mutex_;
    std::vector<ShellRequest> requests_;
};

// The process-wide launcher (a DesktopShellLauncher until set); null puts the default back.
std::shared_ptr<ShellLauncher> shellLauncher();
void setShellLauncher(std::shared_ptr<ShellLauncher> launcher);

// Opens the file ("runas" when elevated, else "open") with the parameters; true when it was taken.
bool shellExecute(const QString& file, const QString& parameters, bool elevated);
// The same for a web address whose opening the caller waits on: failedLater as ShellRequest has it.
bool shellExecute(const QString& file, const QString& parameters, bool elevated,
                  std::function<void()> failedLater);
