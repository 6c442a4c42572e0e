/*
 * Lets one program be both bench and client, told apart by an environment variable that
 * `benchMain` reads. On the bench's side `ready` starts the service and puts the demo account in
 * the environment, so it must succeed before `runClient` copies that environment, makes a profile
 * and starts the same executable again. On the client's side `whenWindowMade` finds the main
 * window and `signIn` works its form by synthetic clicks and keys. What the client passes to
 * `report` travels through its stdout to the callback of `runClient`, which decides when the run
 * is over.
 */
#include "bench/client_bench.h"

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
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <thread>

#include "app/socket_filter_kit.h"
#include "app/startup.h"
#include "core/settings/disk_storage.h"
#include "platform/nfapi/capture_rules.h"

namespace client_bench {

// On Linux the steady clock has one origin for all processes of the machine, so a time the client
// reports can be compared with the start time taken by the bench.
long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

QQuickItem* findItem(QQuickItem* item, const QString& name, bool shownOnly) {
    if (!item || (shownOnly && !item->isVisible()))
        return nullptr;
    if (item->objectName() == name)
        return item;
    // Depth first, in the order of the visual children: a match deep inside an earlier child wins
    // over a later sibling.
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* hit = findItem(child, name, shownOnly))
            return hit;
    }
    return nullptr;
}

QQuickItem* findShown(QQuickItem* item, const QString& name) {
    return findItem(item, name, true);
}

QString currentPage(QQuickWindow* window) {
    // Hidden items count here, so the page can be read while the loader is not shown. Without a
    // loader the name is empty, which `signIn` takes as "not home yet".
    QQuickItem* loader = findItem(window->contentItem(), QStringLiteral("pagesLoader"), false);
    return loader ? loader->property("currentPage").toString() : QString();
}

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For "VmRSS:   20480 kB", `mid(6)` drops the label, trimming leaves "20480 kB", and the
        // first word gives 20480.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void report(const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    // Stdout is a pipe here and so fully buffered: unflushed, a line would reach the bench late,
    // or be lost when `runClient` kills the client.
    std::fflush(stdout);
}

namespace {

void clickCentre(QQuickWindow* window, QQuickItem* item) {
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
}

void typeInto(QQuickWindow* window, QQuickItem* field, const QString& text) {
    // The click gives the field the focus; the keys below go to the window, which hands them to
    // its focused item.
    clickCentre(window, field);
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

bool portAcceptsConnections(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // On loopback a port nobody listens on refuses at once, so this can be polled. Success shows a
    // listener, not whose it is.
    const bool accepted = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return accepted;
}

// A profile whose onboarding, guided tour and analyzer's introduction are done, as a returning
// player's are: no welcome stands over the pages measured.
bool makeProfile(const QTemporaryDir& home) {
    // These two folders must match the XDG_CONFIG_HOME and XDG_RUNTIME_DIR that `runClient` sets.
    QDir(home.path()).mkpath(QStringLiteral("config/Morvane"));
    QDir(home.path()).mkpath(QStringLiteral("run"));
    // A runtime directory is expected to be open to its owner alone.
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    DiskStorage storage(nullptr);
    QString error;
    if (!storage.open(QDir(home.filePath(QStringLiteral("config/Morvane"))), error)) {
        std::fprintf(stderr, "cannot make the profile: %s\n", qPrintable(error));
        return false;
    }
    // The first write that fails skips the rest, and `runClient` then returns before starting a
    // client.
    return storage.state.general_onboarding_state.write(1) &&
           storage.state.on_boarding.write(QStringLiteral("{\"guidedTourFinalized\":true}")) &&
           storage.state.skip_diagnostics_onboarding.write(true);
}

// As root in a network namespace of the bench's own (`unshare -n`), the client gets the
// socket-filter kit that ./run.sh gives it, so it runs as a player's does, its proxy started.
// Elsewhere it has no kit and shows the "Proxy error" dialog of a machine without one over
// every page.
bool withKit() {
    // Both must hold: root in the machine's initial namespace still counts as having no kit.
    return ::geteuid() == 0 && !nfapi::capture::in_initial_network_namespace();
}

}  // namespace

// Call it with the login form on show, as the lookups see shown items only. It returns at once and
// has no time limit of its own: if the home page never comes, the limit of `runClient` ends the
// wait.
void signIn(QQuickWindow* window, std::function<void()> onHome) {
    QQuickItem* root = window->contentItem();
    typeInto(window, findShown(root, QStringLiteral("textFieldEmail")),
             qEnvironmentVariable("MORVANE_BENCH_EMAIL"));
    typeInto(window, findShown(root, QStringLiteral("textFieldPassword")),
             qEnvironmentVariable("MORVANE_BENCH_PASSWORD"));
    clickCentre(window, findShown(root, QStringLiteral("buttonLogin")));
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, onHome = std::move(onHome)] {
        if (currentPage(window) != QStringLiteral("HomePage"))
            return;
        // Stopped before `onHome` so that it runs once. The deletion is deferred because this
        // handler, which owns `onHome`, is still running.
        poll->stop();
        poll->deleteLater();
        onHome();
    });
    poll->start(50);
}

void whenWindowMade(std::function<void(QQuickWindow*)> found) {
    // Queued because the application object is still being constructed at the call; the polling
    // begins once its event loop runs.
    QMetaObject::invokeMethod(
        qApp,
        [found = std::move(found)] {
            auto* poll = new QTimer(qApp);
            QObject::connect(poll, &QTimer::timeout, qApp, [poll, found] {
                for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
                    auto* window = qobject_cast<QQuickWindow*>(candidate);
                    // Other top-level windows may exist: the cast gives null for those not made by
                    // Qt Quick, and the name tells the main one from the rest.
                    if (window && window->objectName() == QStringLiteral("main")) {
                        poll->stop();
                        poll->deleteLater();
                        found(window);
                        return;
                    }
                }
            });
            poll->start(1);
        },
        Qt::QueuedConnection);
}

// Defined here, like the destructor, because the header only declares QProcess and `unique_ptr`
// needs the whole type to delete it.
Service::Service() : process_(std::make_unique<QProcess>()) {}

Service::~Service() {
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        process_->waitForFinished(10000);
    }
}

QString Service::start() {
    // Checked before the start, or the wait below would take another program's listener for this
    // service.
    if (portAcceptsConnections(ServicePort))
        return QStringLiteral("127.0.0.1:%1 is taken (a ./run.sh?): the client talks to its service there")
            .arg(ServicePort);
    QFile demo(QStringLiteral(MORVANE_DEVSERVICE_DATA_DIR "/demo_account.json"));
    if (!demo.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(demo.fileName());
    const QJsonObject account = QJsonDocument::fromJson(demo.readAll()).object();
    // Set in the bench's own environment, from which `runClient` copies it to each client.
    qputenv("MORVANE_BENCH_EMAIL", account.value(QStringLiteral("email")).toString().toUtf8());
    qputenv("MORVANE_BENCH_PASSWORD", account.value(QStringLiteral("password")).toString().toUtf8());

    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->start(QStringLiteral(MORVANE_DEVSERVICE_PROGRAM),
                    {QStringLiteral("--data-dir"), QStringLiteral(MORVANE_DEVSERVICE_DATA_DIR),
                     QStringLiteral("--cert-dir"), QStringLiteral(MORVANE_DEVSERVICE_CERT_DIR),
                     QStringLiteral("--port"), QString::number(ServicePort)});
    const auto limit = Clock::now() + std::chrono::seconds(30);
    while (!portAcceptsConnections(ServicePort)) {
        if (Clock::now() > limit || process_->state() == QProcess::NotRunning)
            return QStringLiteral("the local service did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

bool ready(Service& service) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "no display: run the bench under xvfb-run -a -s \"-screen 0 1600x1000x24\"\n");
        return false;
    }
    if (const QString failure = service.start(); !failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return false;
    }
    // Having no kit is no failure: the bench goes on and only says what its figures will include.
    std::printf("%s\n", withKit() ? "the client runs with the socket-filter kit, its proxy started"
                                  : "the client has no packet-filter kit (run the bench as root under "
                                    "unshare -n for one): a \"Proxy error\" dialog stands over its pages");
    return true;
}

int benchMain(int argc, char** argv, int (*bench)(int, char**), void (*onApplicationMade)()) {
    if (qEnvironmentVariableIsEmpty(RoleVariable))
        return bench(argc, argv);
    // Must come before the client starts, since Qt calls these routines from the application
    // object's constructor.
    qAddPreRoutine(onApplicationMade);
    try {
        return ::runClient(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

bool runClient(const QString& role, const QProcessEnvironment& extra, int limitMs,
               const std::function<bool(const QStringList& words, long long startedNs)>& line) {
    // Declared before `client`, so the folder is removed after the process object is gone.
    QTemporaryDir home;
    if (!home.isValid() || !makeProfile(home))
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Later inserts win: `extra` overrides what is inherited, while the role and the profile's
    // paths below override `extra`.
    environment.insert(extra);
    environment.insert(QString::fromLatin1(RoleVariable), role);
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    if (withKit() && !environment.contains(QString::fromLatin1(SocketFilterKit::Variable)))
        environment.insert(QString::fromLatin1(SocketFilterKit::Variable), QStringLiteral("capture"));
    // A library to preload into the client only (a heap profiler's), not into the bench.
    const QString preload = qEnvironmentVariable("MORVANE_BENCH_CLIENT_PRELOAD");
    if (!preload.isEmpty())
        environment.insert(QStringLiteral("LD_PRELOAD"), preload);
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProgram(QCoreApplication::applicationFilePath());
    client.setProcessChannelMode(QProcess::SeparateChannels);
    // The client's own messages appended to a file (with QT_LOGGING_RULES naming
    // qt.scenegraph.time.*, its render loop's timings: what a page draws); dropped otherwise.
    const QString errors = qEnvironmentVariable("MORVANE_BENCH_CLIENT_STDERR");
    if (errors.isEmpty())
        client.setStandardErrorFile(QProcess::nullDevice());
    else
        client.setStandardErrorFile(errors, QIODevice::Append);
    // Taken before the start, so times measured from it include launching the process.
    const long long started = nowNs();
    client.start();
    bool done = false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    while (!done && Clock::now() < deadline && client.state() != QProcess::NotRunning) {
        // Waits at most 100 ms, so the deadline and the client's state are looked at again even
        // when it reports nothing.
        client.waitForReadyRead(100);
        while (!done && client.canReadLine()) {
            const QStringList words =
                QString::fromLatin1(client.readLine()).trimmed().split(' ', Qt::SkipEmptyParts);
            // Blank lines are dropped, so `line` can read `words[0]` unchecked. Its false means
            // finished, hence the negation.
            if (!words.isEmpty())
                done = !line(words, started);
        }
    }
    // The client is not asked to quit: once `line` is satisfied or time is up, it is killed and
    // waited for before its profile goes.
    client.kill();
    client.waitForFinished(10000);
    if (!done)
        std::fprintf(stderr, "the client (%s) did not report all it should in time\n", qPrintable(role));
    return done;
}

}  // namespace client_bench
