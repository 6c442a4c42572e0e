/*
 * Runs a private Xvfb server with openbox on it and reads the state of its windows over an xcb
 * connection of its own. The constructor starts the server, connects, then starts the manager; a
 * step that fails leaves a skip reason. Queries are round trips to the server, so they show its
 * present state and not a cached one. The manager can be stopped and started again while the
 * server and the connection stay. Both are judged by polling, since they are separate processes
 * that become ready in their own time.
 */
#include "tests/support/openbox_session.h"

#include <xcb/xcb.h>

#include <unistd.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace testing_support {

namespace {

// Owns a reply from xcb, which is allocated with malloc and left to the caller to free. A failed
// request gives a null reply, which tests false and is harmless to free. It must not be copied, as
// both copies would free the same reply.
template <class T>
struct Freed {
    T* reply;
    ~Freed() { std::free(reply); }
    T* operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

// Polls until the condition holds or 10 s have passed; the processes it waits for run apart.
template <class Condition>
bool waitUntil(Condition condition) {
    QDeadlineTimer deadline(10000);
    // The condition is tried before the deadline is looked at, so one that already holds returns
    // without a sleep.
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

}  // namespace

OpenboxSession::OpenboxSession(QSize screen) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        skipReason_ = QStringLiteral("Xvfb is not installed (scripts/setup-deps.sh installs it)");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        skipReason_ = QStringLiteral("openbox is not installed (scripts/setup-deps.sh installs it)");
        return;
    }
    if (!startServer(screen)) {
        return;
    }
    // startServer() sets its own skip reason when it fails; only the manager's is set here.
    if (!startWindowManager()) {
        skipReason_ = QStringLiteral("openbox did not take the screen of %1 within 10 s").arg(display_);
    }
}

// The order matters: stopping the manager polls the root window through the connection, so the
// connection closes after that, and the server ends last.
OpenboxSession::~OpenboxSession() {
    stopWindowManager();
    if (connection_) {
        xcb_disconnect(connection_);
    }
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
}

bool OpenboxSession::startServer(QSize screen) {
    // As xvfb-run -a does: the first display from a number of this process's own whose lock is
    // free; a server that stops at once lost the race for it, and the next one is tried.
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Displays run from 200 to 799. Process 12345 starts at 200 + 12345 % 600 = 545 and tries
        // 552 next, so test processes running side by side mostly begin at different numbers.
        const int number = 200 + (static_cast<int>(getpid()) + attempt * 7) % 600;
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            continue;
        }
        display_ = QStringLiteral(":%1").arg(number);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("Xvfb"),
                      {display_, QStringLiteral("-screen"), QStringLiteral("0"),
                       QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted()) {
            continue;
        }
        const QByteArray name = display_.toLatin1();
        // The wait also ends when the server has stopped, so that a lost display is given up at
        // once instead of after 10 s. A true result therefore does not mean success by itself, and
        // connection_ is checked as well.
        const bool up = waitUntil([&] {
            if (server_.state() == QProcess::NotRunning || server_.waitForFinished(20)) {
                return true;
            }
            xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
            // xcb_connect returns an object even when it fails, and that object has to be
            // disconnected too or each poll would leak one.
            if (xcb_connection_has_error(connection)) {
                xcb_disconnect(connection);
                return false;
            }
            connection_ = connection;
            return true;
        });
        if (up && connection_) {
            root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
            return true;
        }
        // The same QProcess is started again for the next number, which needs the old server to
        // have ended.
        server_.kill();
        server_.waitForFinished();
    }
    skipReason_ = QStringLiteral("no virtual X server could be started");
    return false;
}

void OpenboxSession::useDisplay() const {
    qputenv("DISPLAY", display_.toLatin1());
}

bool OpenboxSession::startWindowManager() {
    if (!connection_) {
        return false;
    }
    manager_ = std::make_unique<QProcess>();
    // DISPLAY is set for the manager alone, so the session works whether or not useDisplay() has
    // been called.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    manager_->setProcessEnvironment(environment);
    manager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The manager names itself on the root before it has taken the windows already shown: until
    // it has framed and mapped each again, one of them may be unviewable for a moment, and giving
    // it the focus then fails (BadMatch).
    const std::vector<std::uint32_t> shown = shownClientWindows();
    manager_->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // Ready means that the manager has announced itself and that each window shown earlier is both
    // in its client list and viewable again. With no earlier windows the announcement is enough.
    return manager_->waitForStarted() && waitUntil([&] {
               if (!windowManagerRunning()) {
                   return false;
               }
               const std::vector<std::uint32_t> managed = clientList();
               return std::all_of(shown.begin(), shown.end(), [&](std::uint32_t window) {
                   return std::find(managed.begin(), managed.end(), window) != managed.end() &&
                          viewable(window);
               });
           });
}

// Having no manager to stop counts as success, so the destructor can call this after a test has
// stopped it or when none was started.
bool OpenboxSession::stopWindowManager() {
    if (!manager_) {
        return true;
    }
    manager_->terminate();
    if (!manager_->waitForFinished(5000)) {
        manager_->kill();
        manager_->waitForFinished();
    }
    manager_.reset();
    // The process has ended, but the server may clear up its windows a little later. Without a
    // connection the property reads as 0 and the wait ends at once.
    return waitUntil([&] { return !windowManagerRunning(); });
}

bool OpenboxSession::windowManagerRunning() const {
    // An EWMH manager's check window is named on the root and names itself.
    const std::uint32_t check = rootProperty("_NET_SUPPORTING_WM_CHECK");
    // A manager that died can leave its property on the root, but its check window goes with it,
    // so the second read then gives 0 and the stale name is not believed.
    return check != 0 && windowProperty(check, "_NET_SUPPORTING_WM_CHECK") == check;
}

std::uint32_t OpenboxSession::activeWindow() const {
    return rootProperty("_NET_ACTIVE_WINDOW");
}

std::uint32_t OpenboxSession::inputFocus() const {
    if (!connection_) {
        return 0;
    }
    Freed<xcb_get_input_focus_reply_t> focus{
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)};
    return focus ? focus->focus : 0;
}

std::vector<std::uint32_t> OpenboxSession::stacking() const {
    std::vector<std::uint32_t> windows;
    if (!connection_) {
        return windows;
    }
    Freed<xcb_query_tree_reply_t> tree{
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr)};
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.reply);
        // The children lie inside the reply, so they are copied out before it is freed.
        windows.assign(children, children + xcb_query_tree_children_length(tree.reply));
    }
    return windows;
}

std::uint32_t OpenboxSession::topLevelOf(std::uint32_t window) const {
    // For a client in a frame, the first pass climbs to the frame and the second finds the root as
    // its parent and returns the frame. The limit of 64 bounds the walk should the tree change
    // meanwhile, and a window that cannot be queried is returned as it is.
    for (int depth = 0; connection_ && depth < 64; ++depth) {
        Freed<xcb_query_tree_reply_t> tree{
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr)};
        if (!tree || tree->parent == root_ || tree->parent == XCB_NONE) {
            return window;
        }
        window = tree->parent;
    }
    return window;
}

std::optional<OpenboxSession::Rect> OpenboxSession::geometry(std::uint32_t window) const {
    if (!connection_) {
        return std::nullopt;
    }
    Freed<xcb_get_geometry_reply_t> size{
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr)};
    // The geometry reply places a window relative to its parent, which may be a frame, so the
    // position comes from translating the window's own corner (0, 0) to the root.
    Freed<xcb_translate_coordinates_reply_t> origin{xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr)};
    if (!size || !origin) {
        return std::nullopt;
    }
    return Rect{origin->dst_x, origin->dst_y, size->width, size->height};
}

std::vector<std::uint32_t> OpenboxSession::shownClientWindows() const {
    std::vector<std::uint32_t> shown;
    for (const std::uint32_t window : stacking()) {
        if (viewable(window, true)) {
            shown.push_back(window);
        }
    }
    return shown;
}

bool OpenboxSession::viewable(std::uint32_t window, bool managedOnly) const {
    Freed<xcb_get_window_attributes_reply_t> attributes{xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr)};
    // Viewable requires the ancestors to be mapped too, so a mapped client in an unmapped frame
    // does not count.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
           !(managedOnly && attributes->override_redirect);
}

std::vector<std::uint32_t> OpenboxSession::clientList() const {
    std::vector<std::uint32_t> windows;
    const xcb_atom_t list = atom("_NET_CLIENT_LIST");
    if (list == XCB_ATOM_NONE) {
        return windows;
    }
    // The length is asked for in 32-bit units, so up to 4096 windows are read.
    Freed<xcb_get_property_reply_t> reply{xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, list, XCB_ATOM_WINDOW, 0, 4096), nullptr)};
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.reply));
        // The reply's length is in bytes: 12 bytes make 3 windows.
        windows.assign(values, values + xcb_get_property_value_length(reply.reply) / 4);
    }
    return windows;
}

std::uint32_t OpenboxSession::atom(const char* name) const {
    // The 1 asks only for an atom that exists already, so a name nobody has used yet gives
    // XCB_ATOM_NONE and is not created by the query.
    Freed<xcb_intern_atom_reply_t> atom{xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr)};
    return atom ? atom->atom : XCB_ATOM_NONE;
}

std::uint32_t OpenboxSession::rootProperty(const char* name) const {
    return windowProperty(root_, name);
}

std::uint32_t OpenboxSession::windowProperty(std::uint32_t window, const char* name) const {
    if (!connection_) {
        return 0;
    }
    const xcb_atom_t property = atom(name);
    if (property == XCB_ATOM_NONE) {
        return 0;
    }
    Freed<xcb_get_property_reply_t> reply{xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr)};
    // A property that is not set comes back with format 0 and one of another type without a value;
    // both read as 0, the same as no window.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.reply) < 4) {
        return 0;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.reply));
}

}  // namespace testing_support
