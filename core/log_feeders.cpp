#include "core/log_feeders.h"

#include <atomic>
#include <mutex>

#include "core/console_log.h"
#include "core/log.h"

namespace {

std::atomic<QtMessageHandler> previousHandler{nullptr};
std::atomic<bool> rootLoaded{false};

std::mutex warningsMutex;
std::vector<std::string>& warnings() {
    static std::vector<std::string> list;
    return list;
}

void logLibrary(int level, const char* message) {
    if (!hasLog()) {
        return;
    }
    Log::write(level, std::string(libraryLogPrefix) + (message ? message : ""), false);
}

}  // namespace

void onLibraryLogDebug(const char* message) {
    logLibrary(Log::Debug, message);
}
void onLibraryLogWarning(const char* message) {
    logLibrary(Log::Warning, message);
}
void onLibraryLogError(const char* message) {
    logLibrary(Log::Error, message);
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (const auto previous = previousHandler.load()) {
        previous(type, context, message);
    }
    // A line the console writer emits is already a log line: logging it again
    // would duplicate it in every writer and re-enter the console writer forever.
    if (!ConsoleLog::isWritingOnThisThread() && hasLog()) {
        int level = -1;
        switch (type) {
            case QtWarningMsg:
                level = Log::Warning;
                break;
            case QtCriticalMsg:
            case QtFatalMsg:
                level = Log::Error;
                break;
            case QtInfoMsg:
                level = Log::Info;
                break;
            default:
                break;
        }
        if (level >= 0) {
            // One-pass arg(): a "%2" inside the message must not be substituted.
            const QString text =
                QStringLiteral("%1:%2 %3: %4")
                    .arg(QString::fromUtf8(context.file ? context.file : ""), QString::number(context.line),
                         QString::fromUtf8(context.function ? context.function : ""), message);
            Log::write(level, text.toStdString(), false);
        }
    }
    if (!rootLoaded.load() && type == QtWarningMsg &&
        message != QLatin1String("QQmlApplicationEngine failed to load component")) {
        const QString line = QStringLiteral("%1: %2").arg(
            QString::fromUtf8(context.function ? context.function : ""), message);
        std::lock_guard lock(warningsMutex);
        warnings().push_back(line.toStdString());
    }
}

void installQtMessageHandler() {
    const QtMessageHandler previous = qInstallMessageHandler(qtMessageHandler);
    // Installing twice must not make the handler call itself.
    if (previous != qtMessageHandler) {
        previousHandler.store(previous);
    }
}

std::vector<std::string> qmlLoadWarnings() {
    std::lock_guard lock(warningsMutex);
    return warnings();
}

void setQmlRootLoaded(bool loaded) {
    rootLoaded.store(loaded);
}
bool qmlRootLoaded() {
    return rootLoaded.load();
}
