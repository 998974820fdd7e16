#pragma once
// Driving windows on the (Wine) desktop from a test: running the message
// loop until something happens, real pointer input, screen pixels and the
// clipboard's picture.

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "KoCommon/KoUI.h"

namespace desktop {

// Runs the thread's messages until the condition holds or the time is up.
inline bool PumpUntil(const std::function<bool()>& done, int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (done()) return true;
        ::Sleep(5);
    }
    return done();
}

inline void Pump(int milliseconds) { PumpUntil([] { return false; }, milliseconds); }

// Moves the pointer and waits until it stays there: on a fresh display
// the X server may still move it back once.
inline bool MovePointer(int x, int y) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        ::SetCursorPos(x, y);
        Pump(200);
        POINT at{};
        ::GetCursorPos(&at);
        if (at.x == x && at.y == y) return true;
    }
    return false;
}

// A real click of the button (MOUSEEVENTF_LEFTDOWN or _RIGHTDOWN) at a
// screen point, moving the pointer there first. Each event carries its
// position: a pointer warp alone may still be undone by a late motion event
// of the X server.
inline bool Click(int x, int y, DWORD downFlag = MOUSEEVENTF_LEFTDOWN) {
    ::SetCursorPos(x, y);
    Pump(50);
    const LONG ax = static_cast<LONG>((x * 65535.0) / (::GetSystemMetrics(SM_CXSCREEN) - 1) + 0.5);
    const LONG ay = static_cast<LONG>((y * 65535.0) / (::GetSystemMetrics(SM_CYSCREEN) - 1) + 0.5);
    INPUT input[2]{};
    for (INPUT& event : input) {
        event.type = INPUT_MOUSE;
        event.mi.dx = ax;
        event.mi.dy = ay;
    }
    input[0].mi.dwFlags = downFlag | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = (downFlag << 1) | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;  // the matching "up"
    const bool sent = ::SendInput(2, input, sizeof(INPUT)) == 2;
    Pump(50);
    return sent;
}

inline RECT WindowRect(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return r;
}

// The colour on the screen at a point.
inline COLORREF ScreenPixel(int x, int y) {
    HDC screen = ::GetDC(nullptr);
    const COLORREF colour = ::GetPixel(screen, x, y);
    ::ReleaseDC(nullptr, screen);
    return colour;
}

// The clipboard's bitmap as 32-bit pixels (0x00RRGGBB, top-down) and its size.
inline std::vector<std::uint32_t> ClipboardPixels(SIZE& size) {
    std::vector<std::uint32_t> pixels;
    size = SIZE{0, 0};
    if (!::OpenClipboard(nullptr)) return pixels;
    HBITMAP bitmap = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP));
    BITMAP info{};
    if (bitmap && ::GetObjectW(bitmap, sizeof(info), &info)) {
        size = SIZE{info.bmWidth, info.bmHeight};
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = info.bmWidth;
        bi.bmiHeader.biHeight = -info.bmHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        pixels.resize(static_cast<size_t>(info.bmWidth) * info.bmHeight);
        HDC dc = ::GetDC(nullptr);
        ::GetDIBits(dc, bitmap, 0, info.bmHeight, pixels.data(), &bi, DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, dc);
    }
    ::CloseClipboard();
    return pixels;
}

// Runs the step every 50 ms from whatever message loop runs (also inside
// a modal dialog's) until it returns true.
inline std::function<bool()>& PendingStep() {
    static std::function<bool()> step;
    return step;
}

inline void CALLBACK RunPendingStep(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    std::function<bool()> step = std::move(PendingStep());
    PendingStep() = nullptr;
    if (step && !step()) {
        PendingStep() = std::move(step);
        ::SetTimer(nullptr, 0, 50, &RunPendingStep);
    }
}

inline void Every50Ms(std::function<bool()> step) {
    PendingStep() = std::move(step);
    ::SetTimer(nullptr, 0, 50, &RunPendingStep);
}

// Stands in for the application while it lives: a main window that records
// the main-menu requests (KoUI::MainMenu) and a toast that records warnings.
class RecordedApplication {
public:
    RecordedApplication() {
        exits.clear();
        toasts.clear();
        modes.clear();
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"RecordedMain";
        ::RegisterClassW(&wc);
        m_main = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                                   nullptr);
        KoUI::Init(m_main);
        KoUI::InitCallback_Warning(&OnWarning, nullptr);
    }
    ~RecordedApplication() {
        ::DestroyWindow(m_main);
        KoUI::Init(nullptr);
        KoUI::InitCallback_Warning(nullptr, nullptr);
    }
    RecordedApplication(const RecordedApplication&) = delete;
    RecordedApplication& operator=(const RecordedApplication&) = delete;

    HWND MainWindow() const { return m_main; }

    static inline std::vector<int> exits;
    static inline std::vector<std::u16string> toasts;
    static inline std::vector<int> modes;

private:
    static LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
        if (message == KoUI::WM_MAIN_MENU) exits.push_back(static_cast<int>(wp));
        return ::DefWindowProcW(hwnd, message, wp, lp);
    }
    static void OnWarning(const char16_t* text, KoUI::KoTrayParams mode, void*) {
        toasts.push_back(text);
        modes.push_back(mode);
    }

    HWND m_main = nullptr;
};

}  // namespace desktop
