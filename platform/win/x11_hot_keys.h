#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "platform/win/hot_keys.h"

struct xcb_connection_t;

// Registers combinations as key grabs on the X server's root window over Qt's own connection, and
// hands their KeyPress events, which Qt shows its native event filters, to deliverHotKeyPress. A
// grab another client holds is refused as the system refuses a taken hot key. Keys: 0 to 9 and A
// to Z. GUI thread.
class X11HotKeyRegistrar final : public HotKeyRegistrar, public QAbstractNativeEventFilter {
public:
    X11HotKeyRegistrar(xcb_connection_t* connection, std::uint32_t rootWindow);
    ~X11HotKeyRegistrar() override;

    int registerHotKey(WindowHandle window, int id, std::uint32_t modifiers,
                       std::uint32_t virtualKey) override;
    void unregisterHotKey(WindowHandle window, int id) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Grab {
        std::uint8_t keycode = 0;
        std::uint16_t modifiers = 0;  // the X server's modifier mask
    };
    std::uint8_t keycodeOf(std::uint32_t virtualKey) const;
    void ungrab(const Grab& grab, std::uint16_t variantsDone);

    xcb_connection_t* connection_;
    std::uint32_t root_;
    std::mutex mutex_;
    std::map<int, Grab> grabs_;  // by id
};

// When the application runs on X11: makes an X11 registrar the process-wide one and shows it the
// application's native events; null elsewhere (the recording registrar stays).
std::shared_ptr<X11HotKeyRegistrar> installX11HotKeyRegistrar();
