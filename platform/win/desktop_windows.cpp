#include "platform/win/desktop_windows.h"

#include "platform/win/process_wide.h"

namespace {

ProcessWide<DesktopWindows, ListedDesktopWindows> desktop;

const TopLevelWindow* mainWindowOf(const std::vector<TopLevelWindow>& windows, std::uint32_t processId) {
    for (const TopLevelWindow& window : windows) {
        if (window.processId == processId && window.owner == 0 && window.visible) {
            return &window;
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<DesktopWindows> desktopWindows() {
    return desktop.get();
}

void setDesktopWindows(std::shared_ptr<DesktopWindows> replacement) {
    desktop.set(std::move(replacement));
}

std::uint32_t getForegroundProcessId() {
    const auto windows = desktopWindows();
    const WindowHandle foreground = windows->foregroundWindow();
    if (foreground == 0) {
        return 0;
    }
    for (const TopLevelWindow& window : windows->topLevelWindows()) {
        if (window.handle == foreground) {
            return window.processId;
        }
    }
    return 0;
}

WindowHandle findMainWindow(std::uint32_t processId) {
    const std::vector<TopLevelWindow> windows = desktopWindows()->topLevelWindows();
    const TopLevelWindow* window = mainWindowOf(windows, processId);
    return window ? window->handle : 0;
}

std::wstring getProcessWindowTitle(std::uint32_t processId) {
    const std::vector<TopLevelWindow> windows = desktopWindows()->topLevelWindows();
    const TopLevelWindow* window = mainWindowOf(windows, processId);
    return window ? window->title : std::wstring();
}
