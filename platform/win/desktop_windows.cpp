#include "platform/win/desktop_windows.h"

#include <algorithm>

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

long long overlap(const ScreenRect& a, const ScreenRect& b) {
    const long long width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long long height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

std::optional<ScreenRect> monitorHolding(const std::vector<ScreenRect>& monitors,
                                         const std::optional<ScreenRect>& window) {
    if (monitors.empty()) {
        return std::nullopt;
    }
    const ScreenRect* best = &monitors.front();
    long long bestArea = 0;
    for (const ScreenRect& monitor : monitors) {
        const long long area = window ? overlap(monitor, *window) : 0;
        if (area > bestArea) {
            best = &monitor;
            bestArea = area;
        }
    }
    return *best;
}

std::optional<ScreenRect> ListedDesktopWindows::monitorRect(WindowHandle window) {
    return monitorHolding(monitors, windowRect(window));
}

std::optional<ScreenRect> ListedDesktopWindows::windowRect(WindowHandle window) {
    for (const TopLevelWindow& listed : windows) {
        if (listed.handle == window && window != 0) {
            return listed.rect;
        }
    }
    return std::nullopt;
}

std::shared_ptr<DesktopWindows> desktopWindows() {
    return desktop.get();
}

void setDesktopWindows(std::shared_ptr<DesktopWindows> replacement) {
    desktop.set(std::move(replacement));
}

std::uint32_t getForegroundProcessId() {
    return windowProcessId(desktopWindows()->foregroundWindow());
}

std::uint32_t windowProcessId(WindowHandle handle) {
    if (handle == 0) {
        return 0;
    }
    for (const TopLevelWindow& window : desktopWindows()->topLevelWindows()) {
        if (window.handle == handle) {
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
