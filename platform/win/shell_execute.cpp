#include "platform/win/shell_execute.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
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
    if (!url.isValid()) {
        return false;
    }
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!request.failedLater || !web || opener.isEmpty()) {
        return QDesktopServices::openUrl(url);
    }
    // The desktop's opener, watched: it ends with an error when no browser takes the address,
    // which a detached start would never tell. It may also run as long as the browser does.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed = request.failedLater](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0) {
                             failed();
                         }
                     });
    process->start();
    if (!process->waitForStarted(10000)) {
        delete process;
        return false;
    }
    return true;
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
    return shellLauncher()->execute({file, parameters, elevated, {}});
}

bool shellExecute(const QString& file, const QString& parameters, bool elevated,
                  std::function<void()> failedLater) {
    return shellLauncher()->execute({file, parameters, elevated, std::move(failedLater)});
}
