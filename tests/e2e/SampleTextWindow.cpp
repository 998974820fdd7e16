// A window of text worth recognising, for scripts/run: a fresh Wine desktop
// is empty, and every recognition button needs something to read. English
// and Chinese lines for the text buttons and translation, printed exercises
// (one of them wrong) for quick calculation.
//   SampleTextWindow.exe [left top]
#include <windows.h>

#include <cstdlib>
#include <iterator>

namespace {

// One line of sample text with the font face it is drawn in.
struct SampleLine {
    const wchar_t* text;
    const wchar_t* face;  // resolved to the Linux fonts by the Wine prefix
};

// Drawn top to bottom in this order; the window's height follows the number of entries.
const SampleLine kLines[] = {
    {L"Select a region of this window and press a recognition button.", L"Arial"},
    {L"The quick brown fox jumps over the lazy dog.", L"Arial"},
    {L"Invoice 2024-117: total 1,284.50 EUR, due on 31 March.", L"Arial"},
    {L"今天天气很好，我们一起去公园散步吧。", L"微软雅黑"},
    {L"图片文字识别已经完成，可以复制或者翻译。", L"微软雅黑"},
    {L"12 + 7 = 19", L"Arial"},
    {L"9 × 3 = 26", L"Arial"},
    {L"0.1 + 0.2 = 0.3", L"Arial"},
    {L"(3 + 4) × 2 = 14", L"Arial"},
};
constexpr int kWidth = 640;
// The step from one line's top to the next, which leaves 18 pixels between lines of 22-pixel text.
constexpr int kLineHeight = 40;
constexpr int kMargin = 24;
// Passed negated to CreateFontW, which asks for the character height rather than the cell height.
constexpr int kFontHeight = 22;

// Fills the whole client area white, then draws each line in black with a transparent background
// at the left margin.
void Paint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd, &ps);
    RECT client;
    ::GetClientRect(hwnd, &client);
    ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    int y = kMargin;
    for (const SampleLine& line : kLines) {
        // Each line gets its own font, and the font is selected out and deleted before the next
        // one, so no font outlives the paint.
        HFONT font = ::CreateFontW(-kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                                   ANTIALIASED_QUALITY, 0, line.face);
        HGDIOBJ old = ::SelectObject(dc, font);
        ::TextOutW(dc, kMargin, y, line.text, static_cast<int>(wcslen(line.text)));
        ::SelectObject(dc, old);
        ::DeleteObject(font);
        // Line n therefore starts at 24 + 40n, so the last of the nine lines starts at 344.
        y += kLineHeight;
    }
    ::EndPaint(hwnd, &ps);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp)
{
    switch (message) {
    case WM_PAINT: Paint(hwnd); return 0;
    // Returning 1 skips a separate erase; Paint fills the background itself.
    case WM_ERASEBKGND: return 1;
    case WM_DESTROY: ::PostQuitMessage(0); return 0;
    default: return ::DefWindowProcW(hwnd, message, wp, lp);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    // The position is read only when both numbers are given; otherwise the window opens at 60, 60.
    const int left = __argc > 2 ? _wtoi(__wargv[1]) : 60;
    const int top = __argc > 2 ? _wtoi(__wargv[2]) : 60;
    WNDCLASSW wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"KoSampleTextWindow";
    ::RegisterClassW(&wc);
    // The client area is 640 by 2 × 24 + 40 × 9 = 408 pixels. AdjustWindowRect grows this to the
    // outer size that WS_OVERLAPPEDWINDOW needs for it.
    RECT frame{0, 0, kWidth, 2 * kMargin + kLineHeight * static_cast<int>(std::size(kLines))};
    ::AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    HWND hwnd = ::CreateWindowExW(0, wc.lpszClassName, L"Text to recognise", WS_OVERLAPPEDWINDOW, left, top,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                                  nullptr);
    if (!hwnd) return 1;
    ::ShowWindow(hwnd, SW_SHOWNORMAL);

    MSG msg;
    // The loop ends on WM_QUIT, for which GetMessageW returns 0, and also on its error value -1.
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
