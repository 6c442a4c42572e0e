// What the client costs while nothing on its page changes: for each page of a list, signed in
// with the demo account, the frames it draws and the CPU time it takes (every thread of the
// process, the software GL's among them) over a window of WINDOW seconds, after the page has
// had SETTLE seconds to come to rest; then its resident memory, and the animations and timers
// that run there (what asks for frames). Once with Qt Quick's OpenGL renderer (Mesa's llvmpipe
// under Xvfb) and once with its software renderer.
//
// This program is the client itself, started once per renderer by the bench, as
// morvane_startup_bench does. The client reaches its local service on 127.0.0.1:18443 and the
// network analyzer pings the monitored servers, so run it in a network namespace that has only
// loopback (as root):
//
//   unshare -n sh -c 'ip link set lo up &&
//     xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/morvane_idle_bench [WINDOW [SETTLE [RENDERER]]]'
// with WINDOW 60 and SETTLE 5 unless given; a third argument, opengl or software, runs only that
// renderer (named to the client as a user would name it), chosen runs the client as it chooses. With
// MORVANE_IDLE_SHOTS set to a folder, each page's picture is saved there after its window
// (RENDERER-PAGE.png), to compare by eye what a change to the pages draws. MORVANE_IDLE_PAGES
// (names split by commas, as `analyzer,boost`) takes only those pages, in the order named.
#include <time.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcessEnvironment>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/morvane_app.h"
#include "bench/client_bench.h"
#include "model/app.h"
#include "model/apps_registry.h"

namespace {

using namespace client_bench;

constexpr double CpuGoalSecondsPerMinute = 0.3;

struct Page {
    const char* name;
    const char* state;
    // Evaluated in the page loader's context to reach the page.
    const char* open;
    // Then, once the page shows, evaluated in the context of the item of that name, if any.
    const char* shownItem = nullptr;
    const char* onShown = nullptr;
    // Called before `open`, in the client's process, for what the pages offer no way to do.
    void (*prepare)() = nullptr;
};

// The first game of the catalogue turned on with the first region, as a player applying its routes
// would, so that the connections page waits for its connections.
void turnFirstGameOn() {
    MorvaneApp* client = appInstance.load();
    AppsRegistry* registry = client ? client->appsRegistry() : nullptr;
    App* game = nullptr;
    if (registry && registry->apps().count(1))
        game = registry->apps().at(1);
    if (!game) {
        report("error no game 1 to turn on");
        return;
    }
    game->switch_to_dynamic_fs_continent(0);
    game->enable();
}

// MORVANE_IDLE_PAGES, page names split by commas: only those pages, in the order named (a name
// may come again, to see whether a second visit keeps more), to measure one page against another
// build in turns. Empty: the whole list.
QStringList namedPages() {
    return qEnvironmentVariable("MORVANE_IDLE_PAGES").split(QLatin1Char(','), Qt::SkipEmptyParts);
}

const std::vector<Page>& pages() {
    static const std::vector<Page> list{
        // Already shown after sign-in; opened again where the tour names it after another page.
        {"home", "home page before a game is added (the optimise card)",
         "if (pagesLoader.currentPage !== \"HomePage\") pagesLoader.open(Pages.homePage)"},
        {"game", "a game page with a route not applied (the apply button)",
         "pagesLoader.navigate(Pages.file(Pages.gamePage), Pages.gamePage, { appId: 1, gameName: "
         "\"Counter-Strike 2\", gameIcon: \"image://appicon/1\", category: \"Game\" }, false)"},
        {"connections", "connections page without a game (the optimise card)",
         "pagesLoader.open(Pages.connectionPage)"},
        {"analyzer", "network analyzer, real-time monitoring on (the chart)",
         "main.currentTabIndexDiagnosticsPage = 1; pagesLoader.open(Pages.diagnostics)",
         "serverMonitoringSwitch", "if (!checked) { checked = true; DiagnosticsController.enabled = true }"},
        {"boost", "PC boost", "pagesLoader.open(Pages.performanceBoost)"},
        {"home-again", "home page again, after every page above", "pagesLoader.open(Pages.homePage)"},
        {"waiting", "connections page with a game on and no connection (the falling icons)",
         "RecentAppsController.addApp(1); pagesLoader.open(Pages.connectionPage)", nullptr, nullptr,
         turnFirstGameOn},
    };
    return list;
}

// ---- The client's side. ----

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

QString describe(QObject* object) {
    QQmlContext* context = qmlContext(object);
    QString where = context ? context->baseUrl().fileName() : QStringLiteral("?");
    for (QObject* up = object; up; up = up->parent()) {
        QQmlContext* own = qmlContext(up);
        const QString id = own ? own->nameForObject(up) : QString();
        if (!id.isEmpty() || !up->objectName().isEmpty()) {
            where += QLatin1Char(':') + (id.isEmpty() ? up->objectName() : id);
            break;
        }
    }
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('@') + where;
}

// The running animations (the outermost of a group) and timers under `object`.
void collectRunning(QObject* object, QSet<QObject*>& seen, QStringList& found) {
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    const bool animation = object->inherits("QQuickAbstractAnimation");
    const bool timer = object->inherits("QQmlTimer");
    if ((animation || timer) && object->property("running").toBool() &&
        !(animation && object->parent() && object->parent()->inherits("QQuickAbstractAnimation"))) {
        found << describe(object);
    }
    for (QObject* child : object->children())
        collectRunning(child, seen, found);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems())
            collectRunning(child, seen, found);
    }
}

void evaluateIn(QObject* scope, const QString& expression) {
    QQmlExpression script(qmlContext(scope), scope, expression);
    script.evaluate();
    if (script.hasError())
        report("error " + script.error().toString().toStdString());
}

class PageTour : public QObject {
public:
    PageTour(QQuickWindow* window, int windowSeconds, int settleSeconds)
        : QObject(window), window_(window), windowMs_(windowSeconds * 1000), settleMs_(settleSeconds * 1000) {
        connect(
            window, &QQuickWindow::frameSwapped, this, [this] { ++frames_; }, Qt::DirectConnection);
    }

    void start() {
        report("rss-kb-home " + std::to_string(residentKb()));
        next();
    }

private:
    void next() {
        const Page* found = pageAt(index_);
        if (!found) {
            report("done");
            return;
        }
        const Page& page = *found;
        if (page.prepare)
            page.prepare();
        QQuickItem* loader = findItem(window_->contentItem(), QStringLiteral("pagesLoader"), false);
        evaluateIn(loader, QString::fromLatin1(page.open));
        QTimer::singleShot(settleMs_ / 2, this, [this, &page] {
            if (page.shownItem) {
                if (QQuickItem* item = findShown(window_->contentItem(), QString::fromLatin1(page.shownItem)))
                    evaluateIn(item, QString::fromLatin1(page.onShown));
                else
                    report("error no " + std::string(page.shownItem));
            }
            QTimer::singleShot(settleMs_ - settleMs_ / 2, this, [this, &page] { measure(page); });
        });
    }

    void measure(const Page& page) {
        const int framesBefore = frames_;
        const double cpuBefore = processCpuSeconds();
        // Marks in the client's messages (MORVANE_BENCH_CLIENT_STDERR), to read its render loop's
        // timings page by page.
        std::fprintf(stderr, "idle bench: window of page %s starts\n", page.name);
        QTimer::singleShot(windowMs_, this, [this, &page, framesBefore, cpuBefore] {
            std::fprintf(stderr, "idle bench: window of page %s ends\n", page.name);
            const double cpu = processCpuSeconds() - cpuBefore;
            const int frames = frames_ - framesBefore;
            QSet<QObject*> seen;
            QStringList running;
            collectRunning(window_, seen, running);
            report("page " + std::string(page.name) + " shown " + currentPage(window_).toStdString() +
                   " frames " + std::to_string(frames) + " cpu-ms " +
                   std::to_string(static_cast<long>(cpu * 1000)) + " rss-kb " + std::to_string(residentKb()));
            for (const QString& each : running)
                report("running " + std::string(page.name) + " " + each.toStdString());
            const QString shots = qEnvironmentVariable("MORVANE_IDLE_SHOT_PREFIX");
            if (!shots.isEmpty()) {
                // The optimise card's rim held at one phase for the picture, so that two builds'
                // pictures differ only where what they draw does; moving again afterwards.
                QQuickItem* card = findShown(window_->contentItem(), QStringLiteral("optimizeButton"));
                if (card)
                    evaluateIn(card, QStringLiteral("rimSteps.running = false; background.phase = 0.3"));
                if (!window_->grabWindow().save(shots + QLatin1String(page.name) + ".png"))
                    report("error no picture of " + std::string(page.name));
                if (card)
                    evaluateIn(card, QStringLiteral("rimSteps.running = Qt.binding(() => rimMoving)"));
            }
            ++index_;
            next();
        });
    }

    QQuickWindow* window_;
    int windowMs_;
    int settleMs_;
    std::atomic<int> frames_{0};
    std::size_t index_ = 0;
    // The tour's step `index`: the list's page, or the named one; none past the end.
    const Page* pageAt(std::size_t index) const {
        if (only_.isEmpty())
            return index < pages().size() ? &pages()[index] : nullptr;
        if (index >= static_cast<std::size_t>(only_.size()))
            return nullptr;
        for (const Page& page : pages()) {
            if (only_[static_cast<qsizetype>(index)] == QLatin1String(page.name))
                return &page;
        }
        report("error no page " + only_[static_cast<qsizetype>(index)].toStdString());
        return nullptr;
    }

    const QStringList only_ = namedPages();
};

void onApplicationMade() {
    whenWindowMade([](QQuickWindow* window) {
        const int windowSeconds = qEnvironmentVariableIntValue("MORVANE_IDLE_WINDOW");
        const int settleSeconds = qEnvironmentVariableIntValue("MORVANE_IDLE_SETTLE");
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [window, windowSeconds, settleSeconds] {
                static bool started = false;
                if (started || !findShown(window->contentItem(), QStringLiteral("buttonLogin")))
                    return;
                started = true;
                QTimer::singleShot(500, window, [window, windowSeconds, settleSeconds] {
                    signIn(window, [window, windowSeconds, settleSeconds] {
                        QTimer::singleShot(settleSeconds * 1000, window,
                                           [window, windowSeconds, settleSeconds] {
                                               (new PageTour(window, windowSeconds, settleSeconds))->start();
                                           });
                    });
                });
            },
            Qt::QueuedConnection);
    });
}

// ---- The bench's side. ----

struct Figures {
    int frames = 0;
    double cpuSeconds = 0;
    long rssKb = 0;
    QString shown;
    QStringList running;
};

bool runRenderer(const char* label, const QProcessEnvironment& environment, int windowSeconds,
                 int settleSeconds) {
    // In the order shown: a page named twice in MORVANE_IDLE_PAGES has a row for each visit.
    std::vector<std::pair<std::string, Figures>> figures;
    long homeKb = 0;
    QStringList errors;
    const qsizetype named = namedPages().size();
    const int steps = static_cast<int>(named > 0 ? named : static_cast<qsizetype>(pages().size()));
    const int limitMs = (steps * (windowSeconds + settleSeconds) + 120) * 1000;
    const bool done =
        runClient(QStringLiteral("idle"), environment, limitMs, [&](const QStringList& words, long long) {
            if (words[0] == QStringLiteral("done"))
                return false;
            if (words[0] == QStringLiteral("rss-kb-home") && words.size() == 2)
                homeKb = words[1].toLong();
            else if (words[0] == QStringLiteral("page") && words.size() == 10) {
                Figures& page = figures.emplace_back(words[1].toStdString(), Figures{}).second;
                page.shown = words[3];
                page.frames = words[5].toInt();
                page.cpuSeconds = words[7].toDouble() / 1000;
                page.rssKb = words[9].toLong();
            } else if (words[0] == QStringLiteral("running") && words.size() == 3 && !figures.empty() &&
                       figures.back().first == words[1].toStdString())
                // The page's running animations come right after its figures.
                figures.back().second.running << words[2];
            else if (words[0] == QStringLiteral("error"))
                errors << words.mid(1).join(QLatin1Char(' '));
            return true;
        });
    std::printf("\n%s, %d s per page after %d s to settle; home page right after sign-in: %ld MB resident\n",
                label, windowSeconds, settleSeconds, homeKb / 1024);
    std::printf("  %-12s %-14s %8s %8s %12s %8s  %s\n", "page", "shown", "frames", "fps", "CPU-s/min",
                "RSS MB", "state");
    for (const auto& [name, f] : figures) {
        const auto page = std::find_if(pages().begin(), pages().end(),
                                       [&name](const Page& each) { return name == each.name; });
        std::printf("  %-12s %-14s %8d %8.2f %12.2f %8ld  %s\n", name.c_str(), qPrintable(f.shown), f.frames,
                    f.frames / static_cast<double>(windowSeconds), f.cpuSeconds * 60 / windowSeconds,
                    f.rssKb / 1024, page != pages().end() ? page->state : "");
        for (const QString& each : f.running)
            std::printf("  %-12s   running: %s\n", "", qPrintable(each));
    }
    for (const QString& each : errors)
        std::printf("  error: %s\n", qPrintable(each));
    std::printf(
        "  goal: 0 frames and at most %.1f CPU-s/min where nothing changes; the chart one frame a point\n",
        CpuGoalSecondsPerMinute);
    return done;
}

int runBench(int argc, char** argv) {
    QCoreApplication bench(argc, argv);
    const int windowSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int settleSeconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    Service service;
    if (!ready(service))
        return 1;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("MORVANE_IDLE_WINDOW"), QString::number(windowSeconds));
    environment.insert(QStringLiteral("MORVANE_IDLE_SETTLE"), QString::number(settleSeconds));
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString shots = qEnvironmentVariable("MORVANE_IDLE_SHOTS");
    const auto shotsOf = [&](QProcessEnvironment& each, const char* renderer) {
        if (!shots.isEmpty())
            each.insert(QStringLiteral("MORVANE_IDLE_SHOT_PREFIX"),
                        shots + QLatin1Char('/') + QLatin1String(renderer) + QLatin1Char('-'));
    };
    bool done = true;
    // Named by the user, the OpenGL renderer is what the window gets even where the client would
    // choose the software renderer for a software GL.
    QProcessEnvironment withOpenGl = environment;
    withOpenGl.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
    shotsOf(withOpenGl, "opengl");
    if (only.isEmpty() || only == QStringLiteral("opengl"))
        done = runRenderer("OpenGL (Mesa llvmpipe)", withOpenGl, windowSeconds, settleSeconds);
    QProcessEnvironment withSoftware = environment;
    withSoftware.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    shotsOf(withSoftware, "software");
    if (only.isEmpty() || only == QStringLiteral("software"))
        done =
            runRenderer("Qt Quick's software renderer", withSoftware, windowSeconds, settleSeconds) && done;
    // Nothing named: what the client chooses for itself (the software renderer for a software GL).
    shotsOf(environment, "chosen");
    if (only == QStringLiteral("chosen"))
        done = runRenderer("the client's own choice", environment, windowSeconds, settleSeconds) && done;
    return done ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return benchMain(argc, argv, runBench, onApplicationMade);
}
