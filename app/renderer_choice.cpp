#include "app/renderer_choice.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <array>
#include <cerrno>

#include "core/log.h"

namespace {

// A probe takes a tenth of a second or so; one that hangs (a display that does not answer) leaves
// Qt its default.
constexpr int ProbeTimeoutMs = 3000;

}  // namespace

bool isSoftwareRasteriser(QStringView glRenderer) {
    // Mesa's rasterisers (llvmpipe, softpipe, the classic swrast, OpenSWR) and the software GL
    // that Windows answers with when no driver is installed.
    static constexpr std::array<QStringView, 6> names{
        u"llvmpipe", u"softpipe", u"swrast", u"SWR", u"Software Rasterizer", u"GDI Generic"};
    for (const QStringView name : names) {
        if (glRenderer.contains(name, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

RendererChoice decideRenderer(const QString& userBackend, const QString& userRhiBackend,
                              const QString& glRenderer) {
    if (!userBackend.isEmpty()) {
        return {false, QStringLiteral("QT_QUICK_BACKEND=%1 as set").arg(userBackend)};
    }
    if (!userRhiBackend.isEmpty()) {
        return {false, QStringLiteral("QSG_RHI_BACKEND=%1 as set").arg(userRhiBackend)};
    }
    if (glRenderer.isEmpty()) {
        // Qt Quick itself falls back to its software renderer where the platform has no GL.
        return {false, QStringLiteral("Qt's default (no OpenGL context to probe)")};
    }
    if (isSoftwareRasteriser(glRenderer)) {
        return {true,
                QStringLiteral("Qt Quick's software renderer (the OpenGL renderer is \"%1\", a software "
                               "rasteriser)")
                    .arg(glRenderer)};
    }
    return {false, QStringLiteral("Qt's default (the OpenGL renderer is \"%1\")").arg(glRenderer)};
}

QString probeGlRenderer() {
    QOpenGLContext context;
    if (!context.create()) {
        return {};
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) {
        return {};
    }
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString name = renderer ? QString::fromLatin1(renderer) : QString();
    context.doneCurrent();
    return name;
}

QString probeGlRendererApart(int argc, char** argv) {
    int channel[2];
    if (pipe(channel) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return {};
    }
    if (child == 0) {
        close(channel[0]);
        int childArgc = argc;
        QGuiApplication application(childArgc, argv);
        const QByteArray name = probeGlRenderer().toUtf8();
        [[maybe_unused]] const ssize_t written = write(channel[1], name.constData(), size_t(name.size()));
        _exit(0);
    }
    close(channel[1]);
    QByteArray answer;
    QDeadlineTimer deadline(ProbeTimeoutMs);
    bool ended = false;
    while (!ended && !deadline.hasExpired()) {
        pollfd ready{channel[0], POLLIN, 0};
        const int waited = poll(&ready, 1, int(std::max<qint64>(1, deadline.remainingTime())));
        if (waited < 0 && errno == EINTR) {
            continue;
        }
        if (waited <= 0) {
            break;
        }
        char chunk[256];
        const ssize_t got = read(channel[0], chunk, sizeof chunk);
        if (got > 0) {
            answer.append(chunk, got);
        } else if (got == 0 || errno != EINTR) {
            ended = true;
        }
    }
    close(channel[0]);
    if (!ended) {
        kill(child, SIGKILL);
        answer.clear();
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return QString::fromUtf8(answer);
}

namespace {

bool onlyThread() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    return tasks.exists() && tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == 1;
}

}  // namespace

RendererChoice chooseRenderer(int argc, char** argv) {
    const QString userBackend = qEnvironmentVariable("QT_QUICK_BACKEND");
    const QString userRhiBackend = qEnvironmentVariable("QSG_RHI_BACKEND");
    if (!userBackend.isEmpty() || !userRhiBackend.isEmpty()) {
        return decideRenderer(userBackend, userRhiBackend, {});
    }
    // A child forked while other threads run may find a lock that one of them held and never free;
    // the client itself has none yet here (a program that starts it beside threads of its own, as
    // the window tests do, keeps Qt's default).
    if (!onlyThread()) {
        return {false, QStringLiteral("Qt's default (not probed: other threads run in this process)")};
    }
    return decideRenderer(userBackend, userRhiBackend, probeGlRendererApart(argc, argv));
}

void applyRendererChoice(const RendererChoice& choice) {
    if (choice.software) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    logInfo("Renderer: " + choice.reason.toStdString());
}
