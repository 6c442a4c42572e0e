#include "app/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/morvane_app.h"
#include "core/log.h"

namespace {

// The pipe the handler writes into: [0] read by the event loop, [1] written by the handler.
int signalPipe[2] = {-1, -1};
// The signals handled and how each was handled before, in the same order.
std::vector<int> handledSignals;
std::vector<struct sigaction> formerActions;

void restoreFormerActions() {
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        ::sigaction(handledSignals[i], &formerActions[i], nullptr);
    }
    handledSignals.clear();
    formerActions.clear();
}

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
    : QuitSignals(std::move(quit), {SIGTERM, SIGINT, SIGHUP}, parent) {}

QuitSignals::QuitSignals(std::function<void(const char*, bool)> quit, const std::vector<int>& numbers,
                         QObject* parent)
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
    for (const int number : numbers) {
        struct sigaction former {};
        if (::sigaction(number, &action, &former) != 0) {
            logError(std::string("[Signals] Cannot handle ") + signalName(number) + ": " +
                     std::strerror(errno));
            // Some signals handled and some not would quit one way on one and another on the next:
            // all keep their former handling instead, as the caller is told.
            restoreFormerActions();
            delete notifier_;
            notifier_ = nullptr;
            closePipe();
            return;
        }
        handledSignals.push_back(number);
        formerActions.push_back(former);
    }
    installed_ = true;
}

QuitSignals::~QuitSignals() {
    if (!installed_) {
        return;
    }
    restoreFormerActions();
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
