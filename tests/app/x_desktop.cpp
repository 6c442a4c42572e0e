#include "tests/app/x_desktop.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Replies and events are malloc'ed by xcb.
template <typename T>
using XReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
XReply<T> owned(T* reply) {
    return XReply<T>(reply, &std::free);
}

constexpr std::uint32_t systemTrayRequestDock = 0;
constexpr std::uint16_t trayHeight = 24;
constexpr std::uint32_t iconicState = 3;

}  // namespace

XDesktop::XDesktop() {
    connection_ = xcb_connect(nullptr, &screenNumber_);
    if (xcb_connection_has_error(connection_)) {
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber_ && screens.rem; ++i) {
        xcb_screen_next(&screens);
    }
    if (!screens.rem) {
        return;
    }
    screen_ = screens.data;
    // Requests that clients send to the desktop by way of the root window.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen_->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

XDesktop::~XDesktop() {
    xcb_disconnect(connection_);
}

xcb_atom_t XDesktop::atom(const char* name) {
    auto reply = owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

QByteArray XDesktop::property(xcb_window_t window, xcb_atom_t name) {
    auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!reply) {
        return {};
    }
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

std::vector<xcb_window_t> XDesktop::windowsOf(qint64 pid, const QString& title) {
    std::vector<xcb_window_t> found;
    auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, screen_->root), nullptr));
    if (!tree) {
        return found;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    const xcb_atom_t nameAtom = atom("_NET_WM_NAME");
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const QByteArray owner = property(children[i], pidAtom);
        if (owner.size() != 4) {
            continue;
        }
        std::uint32_t ownerPid = 0;
        std::memcpy(&ownerPid, owner.constData(), 4);
        if (ownerPid == pid && QString::fromUtf8(property(children[i], nameAtom)) == title) {
            found.push_back(children[i]);
        }
    }
    return found;
}

bool XDesktop::viewable(xcb_window_t window) {
    auto attributes = owned(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t XDesktop::viewableWindowOf(qint64 pid, const QString& title) {
    for (xcb_window_t window : windowsOf(pid, title)) {
        if (viewable(window)) {
            return window;
        }
    }
    return 0;
}

QImage XDesktop::picture(xcb_window_t window) {
    if (window != screen_->root && !viewable(window)) {
        return {};
    }
    auto geometry =
        owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry || geometry->depth < 24) {
        return {};
    }
    auto image = owned(xcb_get_image_reply(connection_,
                                           xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                         geometry->width, geometry->height, ~0u),
                                           nullptr));
    const int bytes = image ? xcb_get_image_data_length(image.get()) : 0;
    if (bytes < geometry->width * geometry->height * 4) {
        return {};
    }
    // 24 and 32 bit visuals both come as four bytes a pixel, blue first: Qt's RGB32 in memory.
    const int stride = bytes / geometry->height;
    QImage picture(geometry->width, geometry->height, QImage::Format_RGB32);
    for (int y = 0; y < geometry->height; ++y) {
        std::memcpy(picture.scanLine(y), xcb_get_image_data(image.get()) + y * stride,
                    static_cast<std::size_t>(geometry->width) * 4);
    }
    return picture;
}

xcb_window_t XDesktop::inputFocus() {
    auto focus = owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return focus ? focus->focus : 0;
}

void XDesktop::requestClose(xcb_window_t window) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}

void XDesktop::provideTray() {
    // A strip in the screen's bottom right corner that the icons are put into, as a panel's tray.
    tray_ = xcb_generate_id(connection_);
    const std::uint32_t values[] = {screen_->black_pixel, 1};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, tray_, screen_->root,
                      static_cast<std::int16_t>(screen_->width_in_pixels - trayHeight * 4),
                      static_cast<std::int16_t>(screen_->height_in_pixels - trayHeight), trayHeight * 4,
                      trayHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection_, tray_);
    const QByteArray selectionName = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber_);
    const xcb_atom_t selection = atom(selectionName.constData());
    xcb_set_selection_owner(connection_, tray_, selection, XCB_CURRENT_TIME);
    // Clients that started before the tray learn of it from this announcement.
    xcb_client_message_event_t announcement{};
    announcement.response_type = XCB_CLIENT_MESSAGE;
    announcement.format = 32;
    announcement.window = screen_->root;
    announcement.type = atom("MANAGER");
    announcement.data.data32[0] = XCB_CURRENT_TIME;
    announcement.data.data32[1] = selection;
    announcement.data.data32[2] = tray_;
    xcb_send_event(connection_, 0, screen_->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&announcement));
    xcb_flush(connection_);
}

const std::vector<xcb_window_t>& XDesktop::dockedIcons() {
    pump();
    return docked_;
}

const std::vector<xcb_window_t>& XDesktop::minimiseRequests() {
    pump();
    return minimised_;
}

void XDesktop::pump() {
    const xcb_atom_t trayOpcode = atom("_NET_SYSTEM_TRAY_OPCODE");
    const xcb_atom_t changeState = atom("WM_CHANGE_STATE");
    while (auto event = owned(xcb_poll_for_event(connection_))) {
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            continue;
        }
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
        if (message->type == trayOpcode && message->window == tray_ &&
            message->data.data32[1] == systemTrayRequestDock) {
            // Icons do not show themselves: the tray takes each in, side by side, and shows it.
            const xcb_window_t icon = message->data.data32[2];
            xcb_reparent_window(connection_, icon, tray_,
                                static_cast<std::int16_t>(docked_.size() * trayHeight), 1);
            xcb_map_window(connection_, icon);
            xcb_flush(connection_);
            docked_.push_back(icon);
        } else if (message->type == changeState && message->data.data32[0] == iconicState) {
            minimised_.push_back(message->window);
        }
    }
}
