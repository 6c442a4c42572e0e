#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// The virtual X server as a test sees it from outside the client: the top-level windows of a
// process, whether they are on screen, what they show, and the parts of a desktop the client
// talks to (a tray that icons dock into, the window manager's close and minimise requests).
class XDesktop {
public:
    // Connects to $DISPLAY; ok() says whether that worked.
    XDesktop();
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    bool ok() const { return screen_ != nullptr; }

    // The top-level windows of the process with that title, viewable or not.
    std::vector<xcb_window_t> windowsOf(qint64 pid, const QString& title);
    // The first one that is on screen; 0 when none is.
    xcb_window_t viewableWindowOf(qint64 pid, const QString& title);
    bool viewable(xcb_window_t window);
    // What the window shows (the whole screen for the root); null when it is not on screen.
    QImage picture(xcb_window_t window);
    QImage screenPicture() { return picture(screen_->root); }
    // The window that has the keyboard input.
    xcb_window_t inputFocus();

    // What a window manager sends for its caption's close button.
    void requestClose(xcb_window_t window);

    // Becomes the desktop's system tray: icons ask it to dock them from then on.
    void provideTray();
    // The icon windows that asked to be docked so far.
    const std::vector<xcb_window_t>& dockedIcons();
    // The windows that asked the desktop to minimise them so far.
    const std::vector<xcb_window_t>& minimiseRequests();

private:
    xcb_atom_t atom(const char* name);
    QByteArray property(xcb_window_t window, xcb_atom_t name);
    // Takes the events that arrived and notes the requests among them.
    void pump();

    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    int screenNumber_ = 0;
    xcb_window_t tray_ = 0;
    std::vector<xcb_window_t> docked_;
    std::vector<xcb_window_t> minimised_;
};
