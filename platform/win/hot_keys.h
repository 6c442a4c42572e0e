#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "platform/win/desktop_windows.h"

// Modifier flags of a combination.
namespace hot_key_modifier {
constexpr std::uint32_t alt = 1;
constexpr std::uint32_t control = 2;
constexpr std::uint32_t shift = 4;
constexpr std::uint32_t win = 8;
}  // namespace hot_key_modifier

// The system's number for a combination that another program holds.
constexpr int hotKeyAlreadyRegistered = 1409;

// Where system-wide key combinations are registered.
class HotKeyRegistrar {
public:
    virtual ~HotKeyRegistrar() = default;
    // Registers the combination under the id for the window; 0 or the system's error number.
    virtual int registerHotKey(WindowHandle window, int id, std::uint32_t modifiers,
                               std::uint32_t virtualKey) = 0;
    // Removes the registration of the id for the window.
    virtual void unregisterHotKey(WindowHandle window, int id) = 0;
};

// Keeps the registrations in memory. Combinations marked as taken by another
// program are refused with hotKeyAlreadyRegistered.
class RecordingHotKeyRegistrar final : public HotKeyRegistrar {
public:
    using Combination = std::pair<std::uint32_t, std::uint32_t>;  // modifiers, virtual key

    int registerHotKey(WindowHandle window, int id, std::uint32_t modifiers,
                       std::uint32_t virtualKey) override;
    void unregisterHotKey(WindowHandle window, int id) override;

    void markTaken(std::uint32_t modifiers, std::uint32_t virtualKey);
    // The id a press of the combination would carry; 0 when it is not registered.
    int idOf(std::uint32_t modifiers, std::uint32_t virtualKey) const;
    std::size_t registrations() const;

private:
    mutable std::mutex mutex_;
    std::map<std::pair<WindowHandle, int>, Combination> registered_;
    std::set<Combination> taken_;
};

// The process-wide registrar (a recording one until set); null puts the default back.
std::shared_ptr<HotKeyRegistrar> hotKeyRegistrar();
void setHotKeyRegistrar(std::shared_ptr<HotKeyRegistrar> registrar);

// A registrar calls this on the GUI thread when a registered combination is pressed, with the id it
// was registered under; true when a listener took the press.
bool deliverHotKeyPress(int id);
// Listeners of presses (GUI thread); the function answers whether the press was its own.
int addHotKeyPressListener(std::function<bool(int id)> listener);
void removeHotKeyPressListener(int token);

// Shows a failed registration to the user (title, text); the application installs it.
using HotKeyErrorReporter = std::function<void(const QString& title, const QString& text)>;
void setHotKeyErrorReporter(HotKeyErrorReporter reporter);

// One system-wide key combination of the client, used on the GUI thread.
class HotKey {
public:
    HotKey() = default;
    ~HotKey();
    HotKey(const HotKey&) = delete;
    HotKey& operator=(const HotKey&) = delete;

    // Makes the combination the registered one and returns the id its presses
    // carry; 0 when it is refused, in which case a previous combination stays.
    int bind(std::uint32_t modifiers, std::uint32_t virtualKey, WindowHandle window = 0);
    // Removes the registration, if any.
    void unbind();
    bool registered() const { return registered_; }

    // The next process-wide id; the first is 1.
    static int nextId();

private:
    int id_ = 0;
    bool registered_ = false;
    WindowHandle window_ = 0;
    std::uint32_t modifiers_ = 0;
    std::uint32_t virtualKey_ = 0;
};
