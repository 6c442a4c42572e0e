#pragma once

// What the benches that run the client itself share: the client's side reads its own window and
// signs in through the form; the bench's side starts the local service and the client, each
// start with a fresh profile past the onboarding, and reads the lines the client reports.

#include <QProcessEnvironment>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QProcess;

namespace client_bench {

using Clock = std::chrono::steady_clock;

// The variable that tells a start of the bench's program that it is the client, and in what role.
constexpr const char* RoleVariable = "MORVANE_BENCH_ROLE";
// The address the client is built for: the local service must listen there.
constexpr std::uint16_t ServicePort = 18443;

long long nowNs();

// ---- The client's side. ----

// The first item under `item`, itself included, with that object name; with `shownOnly`, hidden
// items and what they hold do not count.
QQuickItem* findItem(QQuickItem* item, const QString& name, bool shownOnly);
QQuickItem* findShown(QQuickItem* item, const QString& name);
// The name of the page the window's loader shows.
QString currentPage(QQuickWindow* window);
// This process's resident memory (VmRSS), in KiB; -1 when unreadable.
long residentKb();
// One line to the bench, at once.
void report(const std::string& line);
// The demo account (from the environment the bench sets) typed into the form and "Login" clicked;
// `onHome` once the home page shows.
void signIn(QQuickWindow* window, std::function<void()> onHome);
// Calls `found` with the main window once it exists, from the client's event loop; to be called
// from the application object's constructor (qAddPreRoutine).
void whenWindowMade(std::function<void(QQuickWindow*)> found);

// ---- The bench's side. ----

// The local service on ServicePort while it lives, and the demo account's sign-in in the
// environment of the clients started after it.
class Service {
public:
    Service();
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    // Empty when it runs, else why not.
    QString start();

private:
    std::unique_ptr<QProcess> process_;
};

// Whether a display to draw on is there and `service` runs; a line on stderr saying why not.
bool ready(Service& service);

// The program's main: the bench's side (`bench`) when started by hand, the client with
// `onApplicationMade` called by its application object's constructor when started by the bench.
int benchMain(int argc, char** argv, int (*bench)(int, char**), void (*onApplicationMade)());

// One start of this program as the client in `role`, with a fresh profile and `extra` in its
// environment; each line it reports goes to `line` (false ends the run). False when the client
// could not be started or ended before `line` said it is done, with the reason on stderr.
bool runClient(const QString& role, const QProcessEnvironment& extra, int limitMs,
               const std::function<bool(const QStringList& words, long long startedNs)>& line);

}  // namespace client_bench
