#pragma once

// A desktop with a real window manager for window tests: a virtual X server (Xvfb) of the test's
// own on a free display, with openbox managing it. Use it where what is tested depends on the
// window manager: focus and activation, stacking, fullscreen, moves and drags of a frameless
// window (QWindow::startSystemMove), decorations.
//
//   OpenboxSession desktop({1600, 1000});      // before the QGuiApplication is made
//   if (!desktop.running())
//       QSKIP(qPrintable(desktop.skipReason()));   // openbox or Xvfb missing, or they failed
//   desktop.useDisplay();                       // DISPLAY of this process and its children
//   ... start the client (QT_QPA_PLATFORM=xcb) and other X programs ...
//   desktop.activeWindow(), desktop.inputFocus(), desktop.geometry(w), desktop.stacking()
//
// Run such a test without xvfb-run (the session is its own X server) and with
// QT_QPA_PLATFORM=xcb; xdotool, with DISPLAY set by useDisplay(), types and moves the pointer on
// it. stopWindowManager() and startWindowManager() take the manager away and bring one back, for
// what must survive a change of manager. A drag test, for one: press on the window's strip with
// `xdotool mousemove X Y mousedown 1 mousemove X2 Y2 mouseup 1`, then read geometry(topLevelOf(window)) and
// check that a later `mousemove` leaves it where the release put it.
#include <QProcess>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace testing_support {

class OpenboxSession {
public:
    // Starts the server with one screen of `screen` pixels and the manager on it, and waits until
    // the manager has taken the screen.
    explicit OpenboxSession(QSize screen = {1600, 1000});
    ~OpenboxSession();
    OpenboxSession(const OpenboxSession&) = delete;
    OpenboxSession& operator=(const OpenboxSession&) = delete;

    // Whether the server and the manager run; skipReason() says why not.
    bool running() const { return connection_ != nullptr && windowManagerRunning(); }
    QString skipReason() const { return skipReason_; }
    // ":N", the display's name.
    QString display() const { return display_; }
    // Points DISPLAY of this process (so of its children) at the session's server.
    void useDisplay() const;

    // Ends the manager (the windows stay) and waits until it has gone; starts one again and waits
    // until it has taken the screen and framed the windows shown before it came. False when that
    // did not happen within 10 s.
    bool stopWindowManager();
    bool startWindowManager();
    bool windowManagerRunning() const;

    // The root's _NET_ACTIVE_WINDOW (0 for none) and the window that has the input focus.
    std::uint32_t activeWindow() const;
    std::uint32_t inputFocus() const;
    // The root's children, bottom to top: the manager's frames and override-redirect windows.
    std::vector<std::uint32_t> stacking() const;
    // The root's child that holds the window (its frame under a reparenting manager).
    std::uint32_t topLevelOf(std::uint32_t window) const;
    // The window's rectangle in root coordinates (x, y, width, height); nothing when it is gone.
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Rect&) const = default;
    };
    std::optional<Rect> geometry(std::uint32_t window) const;

private:
    bool startServer(QSize screen);
    // The root's shown children that a manager takes (not override-redirect), and the
    // manager's list of the windows it has taken.
    std::vector<std::uint32_t> shownClientWindows() const;
    std::vector<std::uint32_t> clientList() const;
    // Shown on the screen; with managedOnly, also one a manager takes (not override-redirect).
    bool viewable(std::uint32_t window, bool managedOnly = false) const;
    std::uint32_t atom(const char* name) const;
    std::uint32_t rootProperty(const char* name) const;
    std::uint32_t windowProperty(std::uint32_t window, const char* name) const;

    QString display_;
    QString skipReason_;
    QProcess server_;
    std::unique_ptr<QProcess> manager_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
};

}  // namespace testing_support
