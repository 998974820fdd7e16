// A window of known pixels for the end-to-end tests, and the plain program
// that the start-up benchmark compares Lensor with.
//   PatternWindow.exe left top width height [title [noise]]
// Pixel (x, y) of the window is RGB(x mod 256, y mod 256, 128), so that a
// picture taken from it shows where it was cut; with "noise" the pixels are
// random instead, a picture that compresses badly. The window activates
// itself when it appears.
#include <windows.h>

#include <cstdlib>
#include <vector>

namespace {

HBITMAP g_pattern = nullptr;
int g_width = 0;
int g_height = 0;

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(source, g_pattern);
    ::BitBlt(dc, 0, 0, g_width, g_height, source, 0, 0, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
    ::EndPaint(hwnd, &ps);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_DESTROY: ::PostQuitMessage(0); return 0;
    default: return ::DefWindowProcW(hwnd, message, wp, lp);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if (__argc < 5) return 2;
    const int left = _wtoi(__wargv[1]), top = _wtoi(__wargv[2]);
    g_width = _wtoi(__wargv[3]);
    g_height = _wtoi(__wargv[4]);
    const wchar_t* title = __argc > 5 ? __wargv[5] : L"Pattern";
    const bool noise = __argc > 6 && lstrcmpW(__wargv[6], L"noise") == 0;
    if (g_width <= 0 || g_height <= 0) return 2;

    std::vector<DWORD> pixels(static_cast<size_t>(g_width) * g_height);  // rows top-down, 0x00RRGGBB
    unsigned random = 2463534242u;  // xorshift32
    for (int y = 0; y < g_height; ++y)
        for (int x = 0; x < g_width; ++x) {
            random ^= random << 13, random ^= random >> 17, random ^= random << 5;
            pixels[static_cast<size_t>(y) * g_width + x] =
                noise ? random & 0xFFFFFF : (x & 0xFF) << 16 | (y & 0xFF) << 8 | 0x80;
        }
    g_pattern = ::CreateBitmap(g_width, g_height, 1, 32, pixels.data());

    WNDCLASSW wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"KoPatternWindow";
    ::RegisterClassW(&wc);
    HWND hwnd = ::CreateWindowExW(0, wc.lpszClassName, title, WS_POPUP, left, top, g_width, g_height, nullptr,
                                  nullptr, instance, nullptr);
    if (!hwnd) return 1;
    ::ShowWindow(hwnd, SW_SHOWNORMAL);
    ::SetForegroundWindow(hwnd);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
