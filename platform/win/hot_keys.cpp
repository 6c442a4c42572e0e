#include "platform/win/hot_keys.h"

#include <QCoreApplication>

#include "core/log.h"
#include "platform/win/process_wide.h"

namespace {

ProcessWide<HotKeyRegistrar, RecordingHotKeyRegistrar> registrar;
std::mutex reporterMutex;

HotKeyErrorReporter& currentReporter() {
    static HotKeyErrorReporter reporter;
    return reporter;
}

void reportBindFailure(std::uint32_t modifiers, std::uint32_t virtualKey, int error) {
    const QString text = QCoreApplication::translate("HotKey", "Failed to rebind to hot key {%1, %2}, GLE=%3")
                             .arg(modifiers)
                             .arg(virtualKey)
                             .arg(error);
    if (hasLog()) {
        logError(text.toStdString());
    }
    HotKeyErrorReporter reporter;
    {
        std::lock_guard lock(reporterMutex);
        reporter = currentReporter();
    }
    if (reporter) {
        reporter(QCoreApplication::translate("HotKey", "HotKey error"), text);
    }
}

}  // namespace

int RecordingHotKeyRegistrar::registerHotKey(WindowHandle window, int id, std::uint32_t modifiers,
                                             std::uint32_t virtualKey) {
    std::lock_guard lock(mutex_);
    const Combination combination{modifiers, virtualKey};
    if (taken_.count(combination)) {
        return hotKeyAlreadyRegistered;
    }
    for (const auto& [key, held] : registered_) {
        if (held == combination) {
            return hotKeyAlreadyRegistered;
        }
    }
    registered_[{window, id}] = combination;
    return 0;
}

void RecordingHotKeyRegistrar::unregisterHotKey(WindowHandle window, int id) {
    std::lock_guard lock(mutex_);
    registered_.erase({window, id});
}

void RecordingHotKeyRegistrar::markTaken(std::uint32_t modifiers, std::uint32_t virtualKey) {
    std::lock_guard lock(mutex_);
    taken_.insert({modifiers, virtualKey});
}

int RecordingHotKeyRegistrar::idOf(std::uint32_t modifiers, std::uint32_t virtualKey) const {
    std::lock_guard lock(mutex_);
    for (const auto& [key, held] : registered_) {
        if (held == Combination{modifiers, virtualKey}) {
            return key.second;
        }
    }
    return 0;
}

std::size_t RecordingHotKeyRegistrar::registrations() const {
    std::lock_guard lock(mutex_);
    return registered_.size();
}

std::shared_ptr<HotKeyRegistrar> hotKeyRegistrar() {
    return registrar.get();
}

void setHotKeyRegistrar(std::shared_ptr<HotKeyRegistrar> replacement) {
    registrar.set(std::move(replacement));
}

void setHotKeyErrorReporter(HotKeyErrorReporter reporter) {
    std::lock_guard lock(reporterMutex);
    currentReporter() = std::move(reporter);
}

namespace {
std::map<int, std::function<bool(int)>>& pressListeners() {
    static std::map<int, std::function<bool(int)>> listeners;
    return listeners;
}
}  // namespace

bool deliverHotKeyPress(int id) {
    // A listener may remove itself while it handles the press.
    const auto listeners = pressListeners();
    for (const auto& [token, listener] : listeners) {
        if (listener(id)) {
            return true;
        }
    }
    return false;
}

int addHotKeyPressListener(std::function<bool(int)> listener) {
    static int lastToken = 0;
    pressListeners()[++lastToken] = std::move(listener);
    return lastToken;
}

void removeHotKeyPressListener(int token) {
    pressListeners().erase(token);
}

int HotKey::nextId() {
    static std::atomic<int> counter{0};
    return ++counter;
}

HotKey::~HotKey() {
    unbind();
}

int HotKey::bind(std::uint32_t modifiers, std::uint32_t virtualKey, WindowHandle window) {
    if (registered_ && modifiers == modifiers_ && virtualKey == virtualKey_) {
        return id_;
    }
    const bool hadCombination = registered_;
    const int previousId = id_;
    unbind();
    id_ = nextId();
    const auto registry = hotKeyRegistrar();
    const int error = registry->registerHotKey(window, id_, modifiers, virtualKey);
    if (error == 0) {
        window_ = window;
        modifiers_ = modifiers;
        virtualKey_ = virtualKey;
        registered_ = true;
        logInfo("Registered HotKey #{}: vk={}, mods={}", id_, virtualKey, modifiers);
        return id_;
    }
    if (hadCombination) {
        // The owner matches presses against the id of its last successful bind,
        // so the previous combination comes back under that id, for the window
        // that unbind() will name.
        id_ = previousId;
        registered_ = registry->registerHotKey(window_, id_, modifiers_, virtualKey_) == 0;
    }
    reportBindFailure(modifiers, virtualKey, error);
    return 0;
}

void HotKey::unbind() {
    if (!registered_) {
        return;
    }
    hotKeyRegistrar()->unregisterHotKey(window_, id_);
    logInfo("Unregistered HotKey #{}", id_);
    registered_ = false;
}
