#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

// Puts the network configuration back to its defaults by running the reset commands one after
// the other through the command runner, on the global thread pool. The first failed command ends
// the sequence; an address released by the first command is always renewed, also when a stop or a
// failure ends the sequence before the second command. GUI thread.
class ResetNetworkConfig : public QObject {
    Q_OBJECT
public:
    explicit ResetNetworkConfig(QObject* parent = nullptr);

    // Begins the sequence at the first command unless one is running.
    void start();
    // Ends the running sequence at once; the command in flight is left to end and its result
    // ignored. Nothing is emitted.
    void stop();
    bool running() const { return running_; }
    // How long one command may run before it counts as failed.
    void setCommandTimeout(int milliseconds) { commandTimeoutMs_ = milliseconds; }

signals:
    // Every command of a sequence ended without failure.
    void success();
    // Just before the command at this list index (0 to 12) starts.
    void step_changed(int curStep);
    // A command failed: "command #N failed", N its position from 1.
    void error(QString err);

private:
    void runNext();
    void onCommandFinished(std::uint64_t generation, bool succeeded);
    void renewIfOwed();

    bool running_ = false;
    bool stopped_ = false;
    std::size_t step_ = 0;
    // Tells a sequence's results from those of a sequence stopped before.
    std::uint64_t generation_ = 0;
    // The first command released the addresses and the second has not run yet.
    bool renewOwed_ = false;
    bool commandInFlight_ = false;
    int commandTimeoutMs_ = 120000;
};
