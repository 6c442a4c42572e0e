#include "platform/win/shell_execute.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>

#include "platform/win/process_wide.h"
#include "platform/win/standin_requests.h"

namespace {

ProcessWide<ShellLauncher, DesktopShellLauncher> launcher;

}  // namespace

bool DesktopShellLauncher::execute(const ShellRequest& request) {
    if (request.elevated) {
        // A refused elevation is injected as a failure of "shellExecute.runas".
        return recordStandInRequest(QStringLiteral("shellExecute.runas"), QStringLiteral("shell"),
                                    QStringLiteral("elevated"),
                                    QJsonObject{{QStringLiteral("file"), request.file},
                                                {QStringLiteral("parameters"), request.parameters}});
    }
    const QFileInfo info(request.file);
    if (info.isFile() && info.isExecutable()) {
        return QProcess::startDetached(info.absoluteFilePath(), QProcess::splitCommand(request.parameters));
    }
    const QUrl url = QUrl::fromUserInput(request.file, QDir::currentPath(), QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool RecordingShellLauncher::execute(const ShellRequest& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    return result;
}

std::vector<ShellRequest> RecordingShellLauncher::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::shared_ptr<ShellLauncher> shellLauncher() {
    return launcher.get();
}

void setShellLauncher(std::shared_ptr<ShellLauncher> replacement) {
    launcher.set(std::move(replacement));
}

bool shellExecute(const QString& file, const QString& parameters, bool elevated) {
    return shellLauncher()->execute({file, parameters, elevated});
}
