#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using WindowHandle = std::uintptr_t;  // 0: no window

struct TopLevelWindow {
    WindowHandle handle = 0;
    std::uint32_t processId = 0;
    WindowHandle owner = 0;
    bool visible = false;
    std::wstring title;
};

// The desktop's top-level windows as the window system reports them.
class DesktopWindows {
public:
    virtual ~DesktopWindows() = default;
    // Every top-level window, in the window system's enumeration order.
    virtual std::vector<TopLevelWindow> topLevelWindows() = 0;
    // The window that has the user's input; 0 when there is none.
    virtual WindowHandle foregroundWindow() = 0;
    // The process that owns the shell's desktop window; 0 when there is none.
    virtual std::uint32_t shellProcessId() { return 0; }
};

// A desktop that lists the windows it was given (tests, and hosts without a window-system binding).
class ListedDesktopWindows final : public DesktopWindows {
public:
    std::vector<TopLevelWindow> topLevelWindows() override { return windows; }
    WindowHandle foregroundWindow() override { return foreground; }
    std::uint32_t shellProcessId() override { return shell; }

    std::vector<TopLevelWindow> windows;
    WindowHandle foreground = 0;
    std::uint32_t shell = 0;
};

// The process-wide desktop (an empty listed one until set); null puts the default back.
std::shared_ptr<DesktopWindows> desktopWindows();
void setDesktopWindows(std::shared_ptr<DesktopWindows> desktop);

// The process that owns the foreground window; 0 when there is none.
std::uint32_t getForegroundProcessId();
// The first visible, unowned top-level window of the process; 0 when there is none.
WindowHandle findMainWindow(std::uint32_t processId);
// The title of findMainWindow's window; empty when there is none.
std::wstring getProcessWindowTitle(std::uint32_t processId);
