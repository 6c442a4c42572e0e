#include "network/reset_network_config.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include "core/log.h"
#include "core/static_data.h"
#include "platform/win/command_runner.h"

namespace {

QString resetCommandLine(const std::pair<QString, QStringList>& command) {
    return (QStringList{command.first} + command.second).join(QLatin1Char(' '));
}

// Runs one command on the pool and hands whether it succeeded to done on the receiver's thread,
// unless the receiver is gone by then.
void runResetCommandOnPool(QObject* receiver, const std::pair<QString, QStringList>& command, int timeoutMs,
                           std::function<void(bool)> done) {
    QPointer<QObject> guard(receiver);
    (void)QtConcurrent::run([guard, command, timeoutMs, done = std::move(done)] {
        const auto result = commandRunner()->run(command.first, command.second, timeoutMs);
        if (!result.succeeded() && hasLog()) {
            logDebug("[ResetNetworkConfig] {} gave exit code {}: {}", resetCommandLine(command).toStdString(),
                     result.exitCode, result.error.toStdString());
        }
        if (auto* target = guard.data()) {
            QMetaObject::invokeMethod(
                target, [done, ok = result.succeeded()] { done(ok); }, Qt::QueuedConnection);
        }
    });
}

}  // namespace

ResetNetworkConfig::ResetNetworkConfig(QObject* parent) : QObject(parent) {}

void ResetNetworkConfig::start() {
    if (running_) {
        return;
    }
    stopped_ = false;
    running_ = true;
    step_ = 0;
    ++generation_;
    runNext();
}

void ResetNetworkConfig::runNext() {
    if (step_ >= networkResetCommands.size()) {
        logDebug("[ResetNetworkConfig] done");
        stopped_ = true;
        running_ = false;
        emit success();
        return;
    }
    const auto& command = networkResetCommands[step_];
    if (hasLog()) {
        logDebug("[ResetNetworkConfig] {}", resetCommandLine(command).toStdString());
    }
    emit step_changed(static_cast<int>(step_));
    renewOwed_ = step_ == 0;
    ++step_;
    commandInFlight_ = true;
    runResetCommandOnPool(this, command, commandTimeoutMs_,
                          [this, generation = generation_](bool ok) { onCommandFinished(generation, ok); });
}

void ResetNetworkConfig::onCommandFinished(std::uint64_t generation, bool succeeded) {
    if (generation != generation_) {
        return;
    }
    commandInFlight_ = false;
    if (stopped_) {
        renewIfOwed();
        return;
    }
    if (!succeeded) {
        const QString text = QStringLiteral("command #%1 failed").arg(step_);
        logError(text.toStdString());
        running_ = false;
        renewIfOwed();
        emit error(text);
        return;
    }
    runNext();
}

void ResetNetworkConfig::stop() {
    if (stopped_) {
        return;
    }
    logDebug("[ResetNetworkConfig] stop called");
    stopped_ = true;
    running_ = false;
    // The release still running comes back first: the renewal follows it, not beside it.
    if (!commandInFlight_) {
        renewIfOwed();
    }
}

void ResetNetworkConfig::renewIfOwed() {
    if (!std::exchange(renewOwed_, false)) {
        return;
    }
    const auto& renew = networkResetCommands[1];
    if (hasLog()) {
        logDebug("[ResetNetworkConfig] {} after the release", resetCommandLine(renew).toStdString());
    }
    runResetCommandOnPool(this, renew, commandTimeoutMs_, [](bool) {});
}
