#include "app/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <utility>

#include "app/morvane_app.h"
#include "core/log.h"

namespace {

constexpr std::array<int, 3> quitSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe the handler writes into: [0] read by the event loop, [1] written by the handler.
int signalPipe[2] = {-1, -1};
std::array<struct sigaction, quitSignals.size()> formerActions{};

const char* signalName(int number) {
    switch (number) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "signal";
    }
}

// Only async-signal-safe calls here: one write, with errno kept for the code the signal interrupted.
void onQuitSignal(int number) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a wake-up for the event loop: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void closePipe() {
    for (int& end : signalPipe) {
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(const char*, bool)> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit)) {
    if (signalPipe[0] >= 0) {
        logError("[Signals] A second handler of the quit signals is refused");
        return;
    }
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        logError(std::string("[Signals] Cannot make the signal pipe: ") + std::strerror(errno));
        return;
    }
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::onReadable);
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < quitSignals.size(); ++i) {
        if (::sigaction(quitSignals[i], &action, &formerActions[i]) != 0) {
            logError(std::string("[Signals] Cannot handle ") + signalName(quitSignals[i]) + ": " +
                     std::strerror(errno));
        }
    }
    installed_ = true;
}

QuitSignals::~QuitSignals() {
    if (!installed_) {
        return;
    }
    for (std::size_t i = 0; i < quitSignals.size(); ++i) {
        ::sigaction(quitSignals[i], &formerActions[i], nullptr);
    }
    delete notifier_;
    closePipe();
}

void QuitSignals::onReadable() {
    unsigned char byte = 0;
    int last = 0;
    while (::read(signalPipe[0], &byte, 1) == 1) {
        last = byte;
    }
    if (last == 0) {
        return;
    }
    if (quitting_) {
        logWarning(std::string("[Signals] ") + signalName(last) + " again: quitting now");
    } else {
        logInfo(std::string("[Signals] ") + signalName(last) + ": quitting");
    }
    quit_(signalName(last), std::exchange(quitting_, true));
}

std::unique_ptr<QuitSignals> closeOnQuitSignals(MorvaneApp& app) {
    return std::make_unique<QuitSignals>([&app](const char*, bool again) {
        if (again) {
            QCoreApplication::quit();
        } else {
            app.requestClose(true);
        }
    });
}
