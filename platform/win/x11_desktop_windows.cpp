#include "platform/win/x11_desktop_windows.h"

#include <xcb/randr.h>
#include <xcb/res.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace {

// Frees what xcb hands out with malloc.
template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
XcbReply<T> own_reply(T* reply) {
    return XcbReply<T>(reply, &std::free);
}

class X11DesktopWindows final : public DesktopWindows {
public:
    X11DesktopWindows(xcb_connection_t* connection, xcb_window_t root)
        : connection_(connection), root_(root) {
        activeWindow_ = atom("_NET_ACTIVE_WINDOW");
        clientList_ = atom("_NET_CLIENT_LIST");
        wmPid_ = atom("_NET_WM_PID");
        wmName_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
        supportingWmCheck_ = atom("_NET_SUPPORTING_WM_CHECK");
        frameExtents_ = atom("_NET_FRAME_EXTENTS");
    }
    ~X11DesktopWindows() override { xcb_disconnect(connection_); }

    std::vector<TopLevelWindow> topLevelWindows() override {
        std::vector<TopLevelWindow> windows;
        for (const xcb_window_t window : topLevels()) {
            TopLevelWindow listed;
            listed.handle = window;
            listed.processId = processOf(window);
            listed.owner = windowProperty(window, XCB_ATOM_WM_TRANSIENT_FOR);
            auto attributes = own_reply(xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr));
            listed.visible = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            listed.title = title(window);
            listed.rect = windowRect(window);
            windows.push_back(std::move(listed));
        }
        return windows;
    }

    WindowHandle foregroundWindow() override {
        // A window manager that exits leaves its _NET_ACTIVE_WINDOW on the root: it names the
        // active window only while the manager's check window still answers for it. The root's
        // properties are read afresh each time, so a manager that starts later is followed.
        if (windowManagerRunning()) {
            if (const xcb_window_t active = windowProperty(root_, activeWindow_)) {
                return active;
            }
        }
        auto focus =
            own_reply(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
            focus->focus == root_) {
            return 0;
        }
        return topLevelOf(focus->focus);
    }

    std::optional<ScreenRect> monitorRect(WindowHandle window) override {
        return monitorHolding(monitors(), window ? windowRect(window) : std::nullopt);
    }

    // The window's frame: its X border and the decorations the window manager draws around it
    // (_NET_FRAME_EXTENTS) belong to it, as a window's frame does on other desktops.
    std::optional<ScreenRect> windowRect(WindowHandle window) override {
        const auto handle = static_cast<xcb_window_t>(window);
        auto geometry =
            own_reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, handle), nullptr));
        auto origin = own_reply(xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, handle, root_, 0, 0), nullptr));
        if (window == 0 || !geometry || !origin) {
            return std::nullopt;
        }
        const int border = geometry->border_width;
        const FrameExtents frame = frameExtents(handle);
        return ScreenRect{origin->dst_x - border - frame.left, origin->dst_y - border - frame.top,
                          origin->dst_x + geometry->width + border + frame.right,
                          origin->dst_y + geometry->height + border + frame.bottom};
    }

private:
    struct FrameExtents {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    FrameExtents frameExtents(xcb_window_t window) {
        if (frameExtents_ == XCB_ATOM_NONE) {
            return {};
        }
        auto reply = own_reply(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, frameExtents_, XCB_ATOM_CARDINAL, 0, 4),
            nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16) {
            return {};
        }
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                static_cast<int>(values[3])};
    }

    // An EWMH window manager keeps a check window named on the root that names itself; once the
    // manager is gone the window is too (or no longer names itself).
    bool windowManagerRunning() {
        const xcb_window_t check = windowProperty(root_, supportingWmCheck_);
        return check != XCB_NONE && windowProperty(check, supportingWmCheck_) == check;
    }

    // Made when missing: a window manager that starts after the client uses the same atoms.
    xcb_atom_t atom(const char* name) {
        auto reply = own_reply(xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::string(name).size()), name),
            nullptr));
        return reply ? reply->atom : XCB_ATOM_NONE;
    }

    // The first 32-bit value of a WINDOW or CARDINAL property; 0 when it is missing.
    std::uint32_t cardinalProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        if (property == XCB_ATOM_NONE) {
            return 0;
        }
        auto reply = own_reply(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1), nullptr));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
            return 0;
        }
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    }
    xcb_window_t windowProperty(xcb_window_t window, xcb_atom_t property) {
        return cardinalProperty(window, property, XCB_ATOM_WINDOW);
    }

    std::vector<xcb_window_t> topLevels() {
        std::vector<xcb_window_t> windows;
        if (clientList_ != XCB_ATOM_NONE) {
            auto reply = own_reply(xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, root_, clientList_, XCB_ATOM_WINDOW, 0, 4096),
                nullptr));
            if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) > 0) {
                const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
                windows.assign(values, values + xcb_get_property_value_length(reply.get()) / 4);
                return windows;
            }
        }
        auto tree = own_reply(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            windows.assign(children, children + xcb_query_tree_children_length(tree.get()));
        }
        return windows;
    }

    // The child of the root that holds the window.
    xcb_window_t topLevelOf(xcb_window_t window) {
        for (int depth = 0; depth < 64; ++depth) {
            auto tree =
                own_reply(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
            if (!tree || tree->parent == root_ || tree->parent == XCB_NONE) {
                return window;
            }
            window = tree->parent;
        }
        return window;
    }

    std::uint32_t processOf(xcb_window_t window) {
        if (const std::uint32_t pid = cardinalProperty(window, wmPid_, XCB_ATOM_CARDINAL)) {
            return pid;
        }
        xcb_res_client_id_spec_t spec{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        auto reply = own_reply(xcb_res_query_client_ids_reply(
            connection_, xcb_res_query_client_ids(connection_, 1, &spec), nullptr));
        if (!reply) {
            return 0;
        }
        for (auto it = xcb_res_query_client_ids_ids_iterator(reply.get()); it.rem > 0;
             xcb_res_client_id_value_next(&it)) {
            if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) != 0 &&
                xcb_res_client_id_value_value_length(it.data) >= 1) {
                return *xcb_res_client_id_value_value(it.data);
            }
        }
        return 0;
    }

    std::wstring title(xcb_window_t window) {
        for (const auto& [property, type] :
             {std::pair{wmName_, utf8_},
              std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_STRING)}}) {
            if (property == XCB_ATOM_NONE) {
                continue;
            }
            auto reply = own_reply(xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024), nullptr));
            if (reply && xcb_get_property_value_length(reply.get()) > 0) {
                const std::string text(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
                return std::wstring(text.begin(), text.end());
            }
        }
        return {};
    }

    std::vector<ScreenRect> monitors() {
        std::vector<ScreenRect> found;
        auto reply = own_reply(xcb_randr_get_monitors_reply(
            connection_, xcb_randr_get_monitors(connection_, root_, 1), nullptr));
        if (reply) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem > 0;
                 xcb_randr_monitor_info_next(&it)) {
                const ScreenRect rect{it.data->x, it.data->y, it.data->x + it.data->width,
                                      it.data->y + it.data->height};
                if (it.data->primary) {
                    found.insert(found.begin(), rect);
                } else {
                    found.push_back(rect);
                }
            }
        }
        if (found.empty()) {
            auto geometry =
                own_reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr));
            if (geometry) {
                found.push_back({0, 0, geometry->width, geometry->height});
            }
        }
        return found;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
    xcb_atom_t clientList_ = XCB_ATOM_NONE;
    xcb_atom_t wmPid_ = XCB_ATOM_NONE;
    xcb_atom_t wmName_ = XCB_ATOM_NONE;
    xcb_atom_t utf8_ = XCB_ATOM_NONE;
    xcb_atom_t supportingWmCheck_ = XCB_ATOM_NONE;
    xcb_atom_t frameExtents_ = XCB_ATOM_NONE;
};

}  // namespace

std::shared_ptr<DesktopWindows> openX11DesktopWindows(const char* display) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::make_shared<X11DesktopWindows>(connection, screens.data->root);
}
