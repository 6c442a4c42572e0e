#pragma once

#include <QString>
#include <QStringView>

// Which of Qt Quick's renderers draws the windows. Where the only OpenGL is a software
// rasteriser (a virtual machine, a laptop without a working driver), Qt's OpenGL renderer
// draws the whole window on the CPU for every frame and brings the rasteriser's compiler and
// buffers into the process; Qt Quick's own software renderer draws only what changed, with the
// same look. A hardware GL keeps Qt's default.

// True when an OpenGL renderer string (GL_RENDERER) names a software rasteriser.
bool isSoftwareRasteriser(QStringView glRenderer);

struct RendererChoice {
    bool software = false;
    // One line for the log: what was chosen and why.
    QString reason;
};

// What the process's environment and the probed GL give. userBackend and userRhiBackend are
// QT_QUICK_BACKEND and QSG_RHI_BACKEND as the user set them (empty when unset): either one wins.
// glRenderer is what a probe context reported, empty when none could be made.
RendererChoice decideRenderer(const QString& userBackend, const QString& userRhiBackend,
                              const QString& glRenderer);

// The renderer string of an OpenGL context made the way the window's would be (the same
// platform and default format); empty when the platform makes none. Needs the application object.
QString probeGlRenderer();

// The same, asked of a child process made for it before this process has its application object,
// given this process's arguments (the platform they may name): the driver that a context loads
// stays loaded in the process that made it (for a software rasteriser, its compiler and a thread a
// core), so this process never makes one. Empty when the child gives no answer within a few seconds.
QString probeGlRendererApart(int argc, char** argv);

// Decides from the environment and, only where the user chose nothing and this process runs no
// other thread yet (a fork beside threads is unsafe), a probe made apart. Before the application
// object.
RendererChoice chooseRenderer(int argc, char** argv);

// Sets the software renderer where so chosen and logs the choice once. Before the first window.
void applyRendererChoice(const RendererChoice& choice);
