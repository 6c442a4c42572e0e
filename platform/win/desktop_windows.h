#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using WindowHandle = std::uintptr_t;  // 0: no window

// A rectangle in desktop coordinates (a monitor left of the primary one has negative ones); right
// and bottom lie just outside it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct TopLevelWindow {
    WindowHandle handle = 0;
    std::uint32_t processId = 0;
    WindowHandle owner = 0;
    bool visible = false;
    std::wstring title;
    std::optional<ScreenRect> rect;  // none when the window system gives none
};

// The desktop's top-level windows as the window system reports them.
class DesktopWindows {
public:
    virtual ~DesktopWindows() = default;
    // Every top-level window, in the window system's enumeration order.
    virtual std::vector<TopLevelWindow> topLevelWindows() = 0;
    // The window that has the user's input; 0 when there is none.
    virtual WindowHandle foregroundWindow() = 0;
    // The full rectangle of the monitor that holds most of the window (the primary one when it is
    // on none, or for no window); nothing when the monitors cannot be read.
    virtual std::optional<ScreenRect> monitorRect(WindowHandle window) = 0;
    // The window's rectangle; nothing when it cannot be read.
    virtual std::optional<ScreenRect> windowRect(WindowHandle window) = 0;
    // The process that owns the shell's desktop window; 0 when there is none.
    virtual std::uint32_t shellProcessId() { return 0; }
};

// A desktop that lists the windows it was given (tests, and hosts without a window-system binding).
class ListedDesktopWindows final : public DesktopWindows {
public:
    std::vector<TopLevelWindow> topLevelWindows() override { return windows; }
    WindowHandle foregroundWindow() override { return foreground; }
    std::optional<ScreenRect> monitorRect(WindowHandle window) override;
    std::optional<ScreenRect> windowRect(WindowHandle window) override;
    std::uint32_t shellProcessId() override { return shell; }

    std::vector<TopLevelWindow> windows;
    WindowHandle foreground = 0;
    std::vector<ScreenRect> monitors;  // the first is the primary one; none: monitor queries fail
    std::uint32_t shell = 0;
};

// The monitor of `monitors` that overlaps the window most, the first for none (nothing for no monitors).
std::optional<ScreenRect> monitorHolding(const std::vector<ScreenRect>& monitors,
                                         const std::optional<ScreenRect>& window);

// The process-wide desktop (an empty listed one until set); null puts the default back.
std::shared_ptr<DesktopWindows> desktopWindows();
void setDesktopWindows(std::shared_ptr<DesktopWindows> desktop);

// The process that owns the foreground window; 0 when there is none.
std::uint32_t getForegroundProcessId();
// The process that owns the top-level window; 0 when it is not listed.
std::uint32_t windowProcessId(WindowHandle window);
// The first visible, unowned top-level window of the process; 0 when there is none.
WindowHandle findMainWindow(std::uint32_t processId);
// The title of findMainWindow's window; empty when there is none.
std::wstring getProcessWindowTitle(std::uint32_t processId);
