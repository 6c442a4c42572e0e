#include "platform/win/x11_hot_keys.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <array>
#include <cstdlib>

namespace {

// The system's number for a key it cannot register.
constexpr int hotKeyInvalidKey = 87;

// Lock keys the user may have on; a grab is made for each mix of them so that the combination
// works whatever they are.
constexpr std::array<std::uint16_t, 4> lockVariants = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                       XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
constexpr std::uint16_t comparedModifiers =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

std::uint16_t x11Modifiers(std::uint32_t flags) {
    std::uint16_t mask = 0;
    if (flags & hot_key_modifier::alt) {
        mask |= XCB_MOD_MASK_1;
    }
    if (flags & hot_key_modifier::control) {
        mask |= XCB_MOD_MASK_CONTROL;
    }
    if (flags & hot_key_modifier::shift) {
        mask |= XCB_MOD_MASK_SHIFT;
    }
    if (flags & hot_key_modifier::win) {
        mask |= XCB_MOD_MASK_4;
    }
    return mask;
}

// The X key symbol of a virtual key of 0 to 9 or A to Z (letters have lower-case symbols); 0 for
// any other.
std::uint32_t keysymOf(std::uint32_t virtualKey) {
    if (virtualKey >= '0' && virtualKey <= '9') {
        return virtualKey;
    }
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return virtualKey - 'A' + 'a';
    }
    return 0;
}

}  // namespace

X11HotKeyRegistrar::X11HotKeyRegistrar(xcb_connection_t* connection, std::uint32_t rootWindow)
    : connection_(connection), root_(rootWindow) {}

X11HotKeyRegistrar::~X11HotKeyRegistrar() {
    std::lock_guard lock(mutex_);
    for (const auto& [id, grab] : grabs_) {
        ungrab(grab, lockVariants.size());
    }
    xcb_flush(connection_);
}

std::uint8_t X11HotKeyRegistrar::keycodeOf(std::uint32_t virtualKey) const {
    const std::uint32_t keysym = keysymOf(virtualKey);
    if (keysym == 0) {
        return 0;
    }
    const auto* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* reply = xcb_get_keyboard_mapping_reply(
        connection_,
        xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr);
    if (!reply) {
        return 0;
    }
    const auto* symbols = xcb_get_keyboard_mapping_keysyms(reply);
    std::uint8_t found = 0;
    for (int code = 0; code < count && found == 0; ++code) {
        for (int level = 0; level < reply->keysyms_per_keycode; ++level) {
            if (symbols[code * reply->keysyms_per_keycode + level] == keysym) {
                found = static_cast<std::uint8_t>(setup->min_keycode + code);
                break;
            }
        }
    }
    std::free(reply);
    return found;
}

void X11HotKeyRegistrar::ungrab(const Grab& grab, std::uint16_t variantsDone) {
    for (std::uint16_t i = 0; i < variantsDone; ++i) {
        xcb_ungrab_key(connection_, grab.keycode, root_, grab.modifiers | lockVariants[i]);
    }
}

int X11HotKeyRegistrar::registerHotKey(WindowHandle, int id, std::uint32_t modifiers,
                                       std::uint32_t virtualKey) {
    const Grab grab{keycodeOf(virtualKey), x11Modifiers(modifiers)};
    if (grab.keycode == 0) {
        return hotKeyInvalidKey;
    }
    std::lock_guard lock(mutex_);
    for (std::uint16_t i = 0; i < lockVariants.size(); ++i) {
        const auto cookie = xcb_grab_key_checked(connection_, 1, root_, grab.modifiers | lockVariants[i],
                                                 grab.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (auto* error = xcb_request_check(connection_, cookie)) {
            std::free(error);
            ungrab(grab, i);
            xcb_flush(connection_);
            return hotKeyAlreadyRegistered;
        }
    }
    grabs_[id] = grab;
    return 0;
}

void X11HotKeyRegistrar::unregisterHotKey(WindowHandle, int id) {
    std::lock_guard lock(mutex_);
    const auto found = grabs_.find(id);
    if (found == grabs_.end()) {
        return;
    }
    ungrab(found->second, lockVariants.size());
    xcb_flush(connection_);
    grabs_.erase(found);
}

bool X11HotKeyRegistrar::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS) {
        return false;
    }
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
    int id = 0;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [grabId, grab] : grabs_) {
            if (grab.keycode == press->detail && grab.modifiers == (press->state & comparedModifiers)) {
                id = grabId;
                break;
            }
        }
    }
    // The press is handed on outside the lock: its handler may register anew.
    return id != 0 && deliverHotKeyPress(id);
}

std::shared_ptr<X11HotKeyRegistrar> installX11HotKeyRegistrar() {
    auto* application = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!application || !application->connection()) {
        return nullptr;
    }
    auto* connection = application->connection();
    const auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    auto registrar = std::make_shared<X11HotKeyRegistrar>(connection, screen.data->root);
    QCoreApplication::instance()->installNativeEventFilter(registrar.get());
    setHotKeyRegistrar(registrar);
    // The grabs go while Qt's connection still exists, which the application's private part closes.
    std::weak_ptr<HotKeyRegistrar> installed = registrar;
    QObject::connect(qGuiApp, &QObject::destroyed, [installed] {
        if (hotKeyRegistrar() == installed.lock()) {
            setHotKeyRegistrar(nullptr);
        }
    });
    return registrar;
}
