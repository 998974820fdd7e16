/*
 * Builds the overlay's input from Windows. VirtualScreen spans all monitors, and GrabScreen copies
 * them into a DIB and forces alpha to 255. EnumerateCandidates walks the top-level windows from
 * top to bottom, then their visible controls, and CCandidateList::Order sorts the result last.
 */
#include "ScreenGrab.h"

#include <vector>

#include "KoCommon/EnvironmentMonitor.h"

namespace capture {

namespace {

Region FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

struct Enumeration {
    CCandidateList* list;
    std::vector<Region> above;  // visible windows met so far: those above the next one
};

BOOL CALLBACK OnTopLevel(HWND hwnd, LPARAM param) {
    auto& e = *reinterpret_cast<Enumeration*>(param);
    // Hidden windows neither become candidates nor cover the windows beneath them.
    if (!::IsWindowVisible(hwnd)) return TRUE;
    RECT rect;
    ::GetWindowRect(hwnd, &rect);
    // Minimized windows are skipped as candidates, but they still reach the push below and so
    // count as covering later windows.
    if (!::IsIconic(hwnd)) {
        const bool child = (::GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) != 0;
        // A top-level window that has the WS_CHILD style is passed no covering windows.
        e.list->AddTopLevel(reinterpret_cast<std::uintptr_t>(hwnd), FromRect(rect),
                            child ? std::vector<Region>() : e.above);
    }
    e.above.push_back(FromRect(rect));
    return TRUE;
}

BOOL CALLBACK OnChild(HWND hwnd, LPARAM param) {
    auto& list = *reinterpret_cast<CCandidateList*>(param);
    RECT rect;
    if (!::IsWindowVisible(hwnd) || ::IsIconic(hwnd) || !::GetWindowRect(hwnd, &rect)) return TRUE;
    // Empty rectangles are dropped before their centre is used.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return TRUE;
    // Only controls that are really on top at their centre.
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    if (::WindowFromPoint(centre) != hwnd) return TRUE;
    list.AddChild(reinterpret_cast<std::uintptr_t>(hwnd), FromRect(rect));
    return TRUE;
}

}  // namespace

Region VirtualScreen() {
    const int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN), y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    // Example: an origin of -1920 with a width of 3840 gives right 1919.
    return {x, y, x + ::GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1, y + ::GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1};
}

bool GrabScreen(const Region& screen, uikit::CDibImage& image) {
    const int width = screen.Width(), height = screen.Height();
    if (!image.Create(width, height)) return false;
    HDC screenDc = ::GetDC(nullptr);
    const POINT resolution = CEnvironmentMonitor::GetSystemResolution(false);
    // resolution.x > 0 skips stretching when no resolution was obtained; otherwise a size mismatch
    // makes StretchBlt shrink a resolution-sized source down to width x height.
    const bool scaled = !::IsProcessDPIAware() && resolution.x > 0 &&
                        (resolution.x != width || resolution.y != height);
    if (scaled) {
        // A process that is not DPI-aware sees a virtualised, smaller screen.
        ::SetStretchBltMode(image.Dc(), HALFTONE);
        ::StretchBlt(image.Dc(), 0, 0, width, height, screenDc, screen.left, screen.top, resolution.x, resolution.y,
                     SRCCOPY | CAPTUREBLT);
    } else {
        ::BitBlt(image.Dc(), 0, 0, width, height, screenDc, screen.left, screen.top, SRCCOPY | CAPTUREBLT);
    }
    ::ReleaseDC(nullptr, screenDc);
    ::GdiFlush();
    const uikit::PixelView view = image.View();
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) view.At(x, y) |= 0xFF000000u;
    return true;
}

CCandidateList EnumerateCandidates(const Region& screen) {
    CCandidateList list(screen);
    Enumeration e{&list, {}};
    ::EnumWindows(OnTopLevel, reinterpret_cast<LPARAM>(&e));
    // Copy the windows first: adding children grows the list.
    std::vector<HWND> windows;
    // Only records that have a window handle are collected.
    for (const Candidate& c : list.Records())
        if (c.window) windows.push_back(reinterpret_cast<HWND>(c.window));
    for (HWND window : windows) ::EnumChildWindows(window, OnChild, reinterpret_cast<LPARAM>(&list));
    list.Order();
    return list;
}

}  // namespace capture
