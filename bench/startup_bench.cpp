// Start-up of the client to the first frame that shows the sign-in form, for a profile past the
// onboarding (median of RUNS starts, each with a fresh profile), and the client's resident memory
// 10 s after the home page shows, the demo account signed in through the form.
//
// This program is the client itself: each measured start runs the client's own start-up with a
// watcher added to its application object, in a process of its own that the bench starts and
// times from its parent (both read the system's monotonic clock). The local service runs beside it
// on 127.0.0.1:18443, the address the client is built for, which must therefore be free.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/morvane_startup_bench [RUNS]
//
// As root under `unshare -n` the client gets the socket-filter kit and starts its proxy, as a
// player's does (client_bench.cpp).
#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/client_bench.h"

namespace {

using namespace client_bench;

constexpr double StartGoalMs = 1500;
constexpr double MemoryGoalMb = 200;

// Shown, laid out and fully faded in: what a person sees as the form.
bool fullyShown(QQuickItem* item) {
    if (!item || item->width() <= 0 || item->height() <= 0)
        return false;
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->opacity() < 0.99)
            return false;
    }
    return true;
}

bool signInFormShown(QQuickWindow* window) {
    return fullyShown(findShown(window->contentItem(), QStringLiteral("textFieldEmail"))) &&
           fullyShown(findShown(window->contentItem(), QStringLiteral("buttonLogin")));
}

// The demo account through the form, then the resident memory 10 s after the home page shows.
void signInAndMeasure(QQuickWindow* window) {
    signIn(window, [window] {
        report("home " + std::to_string(nowNs()));
        QTimer::singleShot(10000, window, [] { report("rss-kb " + std::to_string(residentKb())); });
    });
}

struct FrameWatch {
    std::atomic<bool> formInFrame{false};
    std::atomic<bool> reported{false};
};

void watch(QQuickWindow* window, bool signIn) {
    auto* state = new FrameWatch;
    QObject::connect(window, &QObject::destroyed, [state] { delete state; });
    // Between two frames the interface thread waits for the synchronisation, so the item tree
    // is read as the next frame will draw it.
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [window, state] {
            if (!state->formInFrame)
                state->formInFrame = signInFormShown(window);
        },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window, state, signIn] {
            if (!state->formInFrame || state->reported.exchange(true))
                return;
            report("sign-in-frame " + std::to_string(nowNs()));
            if (signIn)
                QMetaObject::invokeMethod(
                    window, [window] { signInAndMeasure(window); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

// Called by the application object's constructor: the watcher starts with its event loop.
void onApplicationMade() {
    whenWindowMade([](QQuickWindow* window) {
        watch(window, qEnvironmentVariable(RoleVariable) == QStringLiteral("home"));
    });
}

// One start of the client in that role; the time from its start to each line it reports, in ms.
std::optional<std::vector<std::pair<std::string, double>>> startClient(const QString& role,
                                                                       const QStringList& wanted,
                                                                       int limitMs) {
    std::vector<std::pair<std::string, double>> figures;
    const bool done = client_bench::runClient(
        role, QProcessEnvironment(), limitMs, [&](const QStringList& words, long long started) {
            if (words.size() == 2 && wanted.contains(words[0])) {
                const double value = words[0] == QStringLiteral("rss-kb")
                                         ? words[1].toDouble()
                                         : (words[1].toLongLong() - started) / 1e6;
                figures.emplace_back(words[0].toStdString(), value);
            }
            return figures.size() < static_cast<std::size_t>(wanted.size());
        });
    if (!done)
        return std::nullopt;
    return figures;
}

int runBench(int argc, char** argv) {
    QCoreApplication bench(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    Service service;
    if (!ready(service))
        return 1;

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto figures = startClient(QStringLiteral("sign-in"), {QStringLiteral("sign-in-frame")}, 60000);
        if (!figures)
            return 1;
        times.push_back(figures->front().second);
    }
    const auto home = startClient(
        QStringLiteral("home"),
        {QStringLiteral("sign-in-frame"), QStringLiteral("home"), QStringLiteral("rss-kb")}, 180000);
    if (!home)
        return 1;

    std::printf("start to the sign-in form's first frame, ms:");
    for (const double t : times)
        std::printf(" %.0f", t);
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.size() % 2 ? sorted[sorted.size() / 2]
                                            : (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;
    std::printf("\nmedian of %d: %.0f ms (goal below %.0f ms: %s)\n", runs, median, StartGoalMs,
                median < StartGoalMs ? "met" : "missed");
    const double rssMb = (*home)[2].second / 1024;
    std::printf(
        "signed in: home page %.0f ms after the start; resident memory 10 s later: %.0f MB "
        "(goal below %.0f MB: %s)\n",
        (*home)[1].second, rssMb, MemoryGoalMb, rssMb < MemoryGoalMb ? "met" : "missed");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return benchMain(argc, argv, runBench, onApplicationMade);
}
