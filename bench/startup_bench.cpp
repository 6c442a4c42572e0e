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
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "core/settings/disk_storage.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* RoleVariable = "MORVANE_STARTUP_BENCH_ROLE";
constexpr std::uint16_t ServicePort = 18443;
constexpr double StartGoalMs = 1500;
constexpr double MemoryGoalMb = 200;

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// ---- The client's side: watches its own window. ----

// The first item under `item`, itself included, with that object name; with `shownOnly`, hidden
// items and what they hold do not count.
QQuickItem* findItem(QQuickItem* item, const QString& name, bool shownOnly) {
    if (!item || (shownOnly && !item->isVisible()))
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* hit = findItem(child, name, shownOnly))
            return hit;
    }
    return nullptr;
}

QQuickItem* findShown(QQuickItem* item, const QString& name) {
    return findItem(item, name, true);
}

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

QString currentPage(QQuickWindow* window) {
    QQuickItem* loader = findItem(window->contentItem(), QStringLiteral("pagesLoader"), false);
    return loader ? loader->property("currentPage").toString() : QString();
}

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void report(const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

void clickCentre(QQuickWindow* window, QQuickItem* item) {
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
}

void typeInto(QQuickWindow* window, QQuickItem* field, const QString& text) {
    clickCentre(window, field);
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The demo account through the form, then the resident memory 10 s after the home page shows.
void signInAndMeasure(QQuickWindow* window) {
    QQuickItem* root = window->contentItem();
    typeInto(window, findShown(root, QStringLiteral("textFieldEmail")),
             qEnvironmentVariable("MORVANE_BENCH_EMAIL"));
    typeInto(window, findShown(root, QStringLiteral("textFieldPassword")),
             qEnvironmentVariable("MORVANE_BENCH_PASSWORD"));
    clickCentre(window, findShown(root, QStringLiteral("buttonLogin")));
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
        if (currentPage(window) != QStringLiteral("HomePage"))
            return;
        poll->stop();
        report("home " + std::to_string(nowNs()));
        QTimer::singleShot(10000, window, [] { report("rss-kb " + std::to_string(residentKb())); });
    });
    poll->start(50);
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

void findWindowAndWatch() {
    const bool signIn = qEnvironmentVariable(RoleVariable) == QStringLiteral("home");
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, signIn] {
        for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
            auto* window = qobject_cast<QQuickWindow*>(candidate);
            if (window && window->objectName() == QStringLiteral("main")) {
                poll->deleteLater();
                poll->stop();
                watch(window, signIn);
                return;
            }
        }
    });
    poll->start(1);
}

// Called by the application object's constructor: the watcher starts with its event loop.
void onApplicationMade() {
    QMetaObject::invokeMethod(qApp, &findWindowAndWatch, Qt::QueuedConnection);
}

// ---- The bench's side: starts the service and the client, and reads the figures. ----

bool portAcceptsConnections(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool accepted = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return accepted;
}

// A profile whose onboarding is done, as the client leaves it after the first start.
bool makeProfile(const QTemporaryDir& home) {
    QDir(home.path()).mkpath(QStringLiteral("config/Morvane"));
    QDir(home.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    DiskStorage storage(nullptr);
    QString error;
    if (!storage.open(QDir(home.filePath(QStringLiteral("config/Morvane"))), error)) {
        std::fprintf(stderr, "cannot make the profile: %s\n", qPrintable(error));
        return false;
    }
    return storage.state.general_onboarding_state.write(1);
}

// One start of the client in that role; the time from its start to each line it reports, in ms.
std::optional<std::vector<std::pair<std::string, double>>> startClient(const QString& role,
                                                                       const QStringList& wanted,
                                                                       int limitMs) {
    QTemporaryDir home;
    if (!home.isValid() || !makeProfile(home))
        return std::nullopt;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(RoleVariable), role);
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProgram(QCoreApplication::applicationFilePath());
    client.setProcessChannelMode(QProcess::SeparateChannels);
    client.setStandardErrorFile(QProcess::nullDevice());
    const long long started = nowNs();
    client.start();
    std::vector<std::pair<std::string, double>> figures;
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    while (figures.size() < static_cast<std::size_t>(wanted.size()) && Clock::now() < deadline &&
           client.state() != QProcess::NotRunning) {
        client.waitForReadyRead(100);
        while (client.canReadLine()) {
            const QStringList words = QString::fromLatin1(client.readLine()).trimmed().split(' ');
            if (words.size() != 2 || !wanted.contains(words[0]))
                continue;
            const double value = words[0] == QStringLiteral("rss-kb")
                                     ? words[1].toDouble()
                                     : (words[1].toLongLong() - started) / 1e6;
            figures.emplace_back(words[0].toStdString(), value);
        }
    }
    client.kill();
    client.waitForFinished(10000);
    if (figures.size() < static_cast<std::size_t>(wanted.size())) {
        std::fprintf(stderr, "the client (%s) did not report %s in time\n", qPrintable(role),
                     qPrintable(wanted.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    return figures;
}

int runBench(int argc, char** argv) {
    QCoreApplication bench(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "no display: run the bench under xvfb-run -a -s \"-screen 0 1600x1000x24\"\n");
        return 1;
    }
    if (portAcceptsConnections(ServicePort)) {
        std::fprintf(stderr, "127.0.0.1:%u is taken (a ./run.sh?): the client talks to its service there\n",
                     ServicePort);
        return 1;
    }
    QFile demo(QStringLiteral(MORVANE_DEVSERVICE_DATA_DIR "/demo_account.json"));
    demo.open(QIODevice::ReadOnly);
    const QJsonObject account = QJsonDocument::fromJson(demo.readAll()).object();
    qputenv("MORVANE_BENCH_EMAIL", account.value(QStringLiteral("email")).toString().toUtf8());
    qputenv("MORVANE_BENCH_PASSWORD", account.value(QStringLiteral("password")).toString().toUtf8());

    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.setStandardOutputFile(QProcess::nullDevice());
    service.start(QStringLiteral(MORVANE_DEVSERVICE_PROGRAM),
                  {QStringLiteral("--data-dir"), QStringLiteral(MORVANE_DEVSERVICE_DATA_DIR),
                   QStringLiteral("--cert-dir"), QStringLiteral(MORVANE_DEVSERVICE_CERT_DIR),
                   QStringLiteral("--port"), QString::number(ServicePort)});
    const auto serviceLimit = Clock::now() + std::chrono::seconds(30);
    while (!portAcceptsConnections(ServicePort)) {
        if (Clock::now() > serviceLimit || service.state() == QProcess::NotRunning) {
            std::fprintf(stderr, "the local service did not start\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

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
    service.terminate();
    service.waitForFinished(10000);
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
    if (qEnvironmentVariableIsEmpty(RoleVariable)) {
        return runBench(argc, argv);
    }
    qAddPreRoutine(onApplicationMade);
    try {
        return runClient(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
