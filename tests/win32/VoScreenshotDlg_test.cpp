// The capture overlay on a real (Wine) desktop: a window of a known colour
// is put on screen, the overlay is driven with mouse and key messages, and
// what leaves it (clipboard, toasts, the exit request) is checked.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "CaptureLayout.h"
#include "KoCommon/KoUI.h"
#include "ScreenGrab.h"
#include "VoScreenshotDlg.h"
#include "uikit/UiScale.h"

using namespace capture;

namespace {

// The paint colour compared against clipboard pixels in 0x00RRGGBB form: 200 << 16 | 30 << 8 | 60.
constexpr COLORREF kPaint = RGB(200, 30, 60);
// A 300 x 200 window. TargetRegion turns this rectangle into the overlay's coordinates.
const RECT kTarget{200, 150, 500, 350};  // the painted window, screen coordinates

// Painted in one colour, or in columns of the colour and black.
bool gStriped = false;

// All drawing happens in WM_ERASEBKGND, and it returns 1 so the default erase does not paint over
// the colour.
LRESULT CALLBACK PaintedProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_ERASEBKGND) {
        RECT r;
        ::GetClientRect(hwnd, &r);
        HDC dc = reinterpret_cast<HDC>(wp);
        HBRUSH brush = ::CreateSolidBrush(kPaint);
        ::FillRect(dc, &r, brush);
        ::DeleteObject(brush);
        // When striped, the odd columns x = 1, 3, 5… become black and the even ones keep the
        // paint. Picture::Screen relies on the same parity.
        for (int x = 1; gStriped && x < r.right; x += 2) {
            const RECT column{x, 0, x + 1, r.bottom};
            ::FillRect(dc, &column, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        }
        return 1;
    }
    return ::DefWindowProcW(hwnd, message, wp, lp);
}

// Records what the overlay asks of the application.
struct Application {
    // Keeps the wParam of each WM_MAIN_MENU message. The tests expect exactly one MainMenu_Exit
    // there whenever the overlay finishes or cancels.
    static LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
        if (message == KoUI::WM_MAIN_MENU) exits.push_back(static_cast<int>(wp));
        return ::DefWindowProcW(hwnd, message, wp, lp);
    }
    // Registered as the warning callback by OverlaySession. Copying the text into a u16string
    // keeps it valid after the overlay's call returns.
    static void OnWarning(const char16_t* text, KoUI::KoTrayParams mode, void*) {
        toasts.push_back(text);
        modes.push_back(mode);
    }
    // These static vectors are cleared by each OverlaySession constructor, so only one session may
    // record at a time.
    static std::vector<int> exits;
    static std::vector<std::u16string> toasts;
    static std::vector<int> modes;
};
std::vector<int> Application::exits;
std::vector<std::u16string> Application::toasts;
std::vector<int> Application::modes;

// The result of RegisterClassW is not checked. From the second session on, the class already
// exists and CreateWindowExW uses the earlier registration, which has the same procedure. Both
// windows are topmost.
HWND MakeWindow(const wchar_t* cls, WNDPROC proc, const RECT& r, DWORD style) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = cls;
    ::RegisterClassW(&wc);
    return ::CreateWindowExW(WS_EX_TOPMOST, cls, cls, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                             nullptr, nullptr, wc.hInstance, nullptr);
}

// Runs the thread's messages for a while, giving dialogs their keys first.
void Pump(int milliseconds) {
    // The end time can wrap around, but the signed difference still works. For example, with end =
    // 5 and the tick count at 0xFFFFFFF0, end - now = 21 > 0, so the loop keeps running.
    const DWORD end = ::GetTickCount() + milliseconds;
    MSG msg;
    while (static_cast<int>(end - ::GetTickCount()) > 0) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            uikit::CKoDialog* dialog = uikit::CKoDialog::FromHandle(msg.hwnd);
            // A message the dialog takes in PreTranslateMessage is neither translated nor
            // dispatched. This is how the Esc, Tab and Enter keys posted in the cancelling test
            // reach the overlay's own handling.
            if (dialog && dialog->PreTranslateMessage(msg)) continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(5);
    }
}

// MAKELPARAM keeps only 16 bits of each coordinate, which holds for any point on a normal virtual
// screen.
LPARAM At(Point p) { return MAKELPARAM(p.x, p.y); }

// One overlay over the painted window, with the application's seams recorded.
class OverlaySession {
public:
    // The order matters. The globals are reset, and the fake main window is handed to KoUI so exit
    // requests reach MainProc. The painted window is then pumped for 300 ms so it is drawn on
    // screen before the overlay is created, rendered, shown and activated.
    explicit OverlaySession(bool striped = false) {
        gStriped = striped;
        Application::exits.clear();
        Application::toasts.clear();
        Application::modes.clear();
        m_main = MakeWindow(L"FakeMain", Application::MainProc, {0, 0, 10, 10}, WS_POPUP);
        KoUI::Init(m_main);
        KoUI::InitCallback_Warning(Application::OnWarning, nullptr);
        m_painted = MakeWindow(L"Painted", PaintedProc, kTarget, WS_POPUP | WS_VISIBLE);
        Pump(300);
        m_overlay = std::make_unique<CVoScreenshotDlg>();
        EXPECT_TRUE(m_overlay->Create(CVoScreenshotDlg::kTemplate, nullptr));
        m_overlay->Render();
        ::ShowWindow(Overlay(), SW_SHOWNORMAL);
        ::SetForegroundWindow(Overlay());
        Pump(100);
        // The overlay's coordinates are screen coordinates minus the virtual screen's top-left.
        // With that corner at (0, 0) the target stays at (200, 150); with a screen starting at x =
        // -1920 its left becomes 2120.
        const Region screen = VirtualScreen();
        m_origin = {screen.left, screen.top};
        m_size = {screen.Width(), screen.Height()};
    }
    ~OverlaySession() {
        // The overlay goes first, while the windows it may message still exist. Clearing KoUI's
        // window and callback keeps later tests from reaching this session's statics.
        m_overlay.reset();
        ::DestroyWindow(m_painted);
        ::DestroyWindow(m_main);
        KoUI::Init(nullptr);
        KoUI::InitCallback_Warning(nullptr, nullptr);
    }

    HWND Overlay() const { return m_overlay->GetSafeHwnd(); }
    Point Window(int x, int y) const { return {x - m_origin.x, y - m_origin.y}; }

    // SendMessageW makes the overlay handle each event before Send returns. Only button-down
    // carries MK_LBUTTON, so the moves inside Drag have wParam 0.
    void Send(UINT message, Point p) { ::SendMessageW(Overlay(), message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, At(p)); }
    void Drag(Point from, Point to) {
        Send(WM_MOUSEMOVE, from);
        Send(WM_LBUTTONDOWN, from);
        Send(WM_MOUSEMOVE, to);
        Send(WM_LBUTTONUP, to);
    }
    // The centre of a toolbar button for a selected region.
    Point ButtonCentre(const Region& selection, int id) const {
        // A separate layout is built with the current scale and screen size and set to Selected
        // for the given selection. The point is correct only while this matches the overlay's own
        // layout for that selection.
        CCaptureLayout layout(LayoutMetrics::At(uikit::UiScale::Current()), m_size, {});
        layout.Update(CaptureState::Selected, selection);
        const Box& b = layout.Button(ButtonIndexOfId(id));
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    void Press(const Region& selection, int id) {
        const Point p = ButtonCentre(selection, id);
        Send(WM_MOUSEMOVE, p);
        Send(WM_LBUTTONDOWN, p);
        Send(WM_LBUTTONUP, p);
        // The 50 ms pump lets any work the button posts run before the test looks at the result.
        Pump(50);
    }
    Region TargetRegion() const {
        const Point tl = Window(kTarget.left, kTarget.top);
        // Right and bottom are the last pixel inside the window. With the screen at (0, 0) the
        // target becomes {200, 150, 499, 349}, 300 x 200 wide and tall.
        return {tl.x, tl.y, tl.x + (kTarget.right - kTarget.left) - 1, tl.y + (kTarget.bottom - kTarget.top) - 1};
    }

private:
    HWND m_main = nullptr;
    HWND m_painted = nullptr;
    std::unique_ptr<CVoScreenshotDlg> m_overlay;
    Point m_origin;
    Size m_size;
};

// The clipboard's bitmap as 32-bit pixels (0x00RRGGBB), and its size.
std::vector<std::uint32_t> ClipboardPixels(Size& size) {
    std::vector<std::uint32_t> pixels;
    if (!::OpenClipboard(nullptr)) return pixels;
    HBITMAP bitmap = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP));
    BITMAP info{};
    if (bitmap && ::GetObjectW(bitmap, sizeof(info), &info)) {
        size = {info.bmWidth, info.bmHeight};
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = info.bmWidth;
        // A negative height asks for top-down rows, so pixel (x, y) sits at y * width + x, which
        // is how Picture::At reads it.
        bi.bmiHeader.biHeight = -info.bmHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        // With 32 bits per pixel the rows need no padding, so width * height entries hold the
        // whole image.
        pixels.resize(static_cast<size_t>(info.bmWidth) * info.bmHeight);
        HDC dc = ::GetDC(nullptr);
        ::GetDIBits(dc, bitmap, 0, info.bmHeight, pixels.data(), &bi, DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, dc);
    }
    ::CloseClipboard();
    return pixels;
}

}  // namespace

TEST(OverlayTest, SelectionEndsOnTheClipboard) {
    // In each case a sweep that stays within the window, whether a plain click or a 3 x 200 strip,
    // is expected to capture the whole highlighted window.
    struct Case {
        const char* name;
        int dx1, dy1, dx2, dy2;  // sweep from (left + dx1, top + dy1) to (left + dx2, top + dy2)
    } cases[] = {
        {"click on the window", 50, 50, 50, 50},
        {"3 x 200 sweep takes the highlighted window", 20, 0, 23, 199},
    };
    for (const Case& c : cases) {
        OverlaySession t;
        const Region target = t.TargetRegion();
        t.Drag({target.left + c.dx1, target.top + c.dy1}, {target.left + c.dx2, target.top + c.dy2});
        t.Press(target, 0);  // 完成
        Size size;
        const std::vector<std::uint32_t> pixels = ClipboardPixels(size);
        EXPECT_EQ(size.width, target.Width()) << c.name;
        EXPECT_EQ(size.height, target.Height()) << c.name;
        const std::uint32_t expected = GetRValue(kPaint) << 16 | GetGValue(kPaint) << 8 | GetBValue(kPaint);
        size_t wrong = 0;
        // Only the low 24 bits are compared, because GetDIBits may leave anything in the top byte.
        for (std::uint32_t p : pixels) wrong += (p & 0xFFFFFF) != expected;
        EXPECT_EQ(wrong, 0u) << c.name;
        // A finish produces exactly one transient toast and one exit request, and hides the
        // overlay.
        EXPECT_EQ(Application::toasts, std::vector<std::u16string>{u"图片复制成功"}) << c.name;
        EXPECT_EQ(Application::modes, std::vector<int>{KoUI::KoTrayParams_Transient}) << c.name;
        EXPECT_EQ(Application::exits, std::vector<int>{KoUI::MainMenu_Exit}) << c.name;
        EXPECT_FALSE(::IsWindowVisible(t.Overlay())) << c.name;
    }
}

// Each path is run in a fresh session. Each one must send exactly one exit request, show no toast
// and hide the overlay.
TEST(OverlayTest, CancellingEndsTheProcessWithoutAToast) {
    struct Case {
        const char* name;
        void (*act)(OverlaySession&);
    } cases[] = {
        {"Esc", [](OverlaySession& t) { ::PostMessageW(t.Overlay(), WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"Tab", [](OverlaySession& t) { ::PostMessageW(t.Overlay(), WM_KEYDOWN, VK_TAB, 0); }},
        {"Enter", [](OverlaySession& t) { ::PostMessageW(t.Overlay(), WM_KEYDOWN, VK_RETURN, 0); }},
        {"right button", [](OverlaySession& t) { t.Send(WM_RBUTTONDOWN, {10, 10}); }},
        {"exit button", [](OverlaySession& t) {
             const Region target = t.TargetRegion();
             // A zero-length drag inside the window selects it, so button 1 is on the toolbar.
             t.Drag({target.left + 5, target.top + 5}, {target.left + 5, target.top + 5});
             t.Press(target, 1);
         }},
        {"losing the activation", [](OverlaySession& t) {
             ::SendMessageW(t.Overlay(), WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
         }},
    };
    for (const Case& c : cases) {
        OverlaySession t;
        c.act(t);
        // The posted key messages arrive only through this pump and its PreTranslateMessage step.
        Pump(50);
        EXPECT_EQ(Application::exits, std::vector<int>{KoUI::MainMenu_Exit}) << c.name;
        EXPECT_TRUE(Application::toasts.empty()) << c.name;
        EXPECT_FALSE(::IsWindowVisible(t.Overlay())) << c.name;
    }
}

TEST(OverlayTest, RecognitionRefusesALowRegion) {
    OverlaySession t;
    const Region target = t.TargetRegion();
    const Point from{target.left + 10, target.top + 10};
    // The coordinates are inclusive, so +99 and +18 give a 100 x 19 region. The same region is
    // passed to Press so ButtonCentre places the toolbar for it.
    t.Drag(from, {from.x + 99, from.y + 18});  // 100 x 19
    t.Press({from.x, from.y, from.x + 99, from.y + 18}, 101);  // 印刷体识别
    EXPECT_EQ(Application::toasts, std::vector<std::u16string>{u"图片高度不够"});
    // The refusal uses mode 3, the value WarningDlg_test casts to show a toast that stays until it
    // loses the focus.
    EXPECT_EQ(Application::modes, std::vector<int>{3});
    EXPECT_EQ(Application::exits, std::vector<int>{KoUI::MainMenu_Exit});
}

// Pressing on finish and releasing on cancel must trigger neither button. No exit is requested and
// the overlay stays up.
TEST(OverlayTest, PressingOffAButtonDoesNothing) {
    OverlaySession t;
    const Region target = t.TargetRegion();
    t.Drag({target.left + 5, target.top + 5}, {target.left + 5, target.top + 5});
    const Point finish = t.ButtonCentre(target, 0), cancel = t.ButtonCentre(target, 1);
    t.Send(WM_MOUSEMOVE, finish);
    t.Send(WM_LBUTTONDOWN, finish);
    t.Send(WM_MOUSEMOVE, cancel);
    t.Send(WM_LBUTTONUP, cancel);
    Pump(50);
    EXPECT_TRUE(Application::exits.empty());
    EXPECT_TRUE(::IsWindowVisible(t.Overlay()));
}

namespace {

// The copied picture of the painted window, in columns of the paint and black.
class Picture {
public:
    // The clipboard is read at construction, so a Picture must be made after finish has been
    // pressed.
    Picture() : m_pixels(ClipboardPixels(m_size)) {}
    // A wrong width, or the empty vector left by ClipboardPixels on failure, makes the picture
    // invalid, and the callers assert on this before reading pixels.
    bool Valid() const { return m_size.width == kTarget.right - kTarget.left && !m_pixels.empty(); }
    // No bounds check is made; the callers keep x and y within the 300 x 200 window.
    std::uint32_t At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_size.width + x] & 0xFFFFFF; }
    // What the window shows there without shapes.
    static std::uint32_t Screen(int x) {
        // Gives what the striped window shows at column x: Screen(70) is the paint and Screen(71)
        // is black.
        return x % 2 ? 0u : GetRValue(kPaint) << 16 | GetGValue(kPaint) << 8 | GetBValue(kPaint);
    }
    // A pixel of the red drawing colour, which neither the paint nor black is.
    bool Red(int x, int y) const {
        const std::uint32_t p = At(x, y);
        // Needs a red channel above 150 with zero green and blue. The paint, with green 30, fails
        // this, and so does black, with red 0.
        return (p >> 16) > 150 && (p & 0xFFFF) == 0;
    }
    bool RedInColumn(int x, int top, int bottom) const {
        for (int y = top; y <= bottom; ++y)
            if (Red(x, y)) return true;
        return false;
    }
    // Bottom is exclusive here, while RedInColumn includes its bottom row.
    bool RedInRows(int top, int bottom) const {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < m_size.width; ++x)
                if (Red(x, y)) return true;
        return false;
    }

private:
    Size m_size;
    std::vector<std::uint32_t> m_pixels;
};

// Picture coordinates (relative to the painted window) of the shapes drawn.
constexpr Point kRectFrom{20, 20}, kRectTo{120, 80};
// The arrow runs along y = 150, below the rectangle's bottom at 80. The mosaic sits to the right
// of both, starting at x = 250.
constexpr Point kArrowFrom{20, 150}, kArrowTo{200, 150};
constexpr Point kMosaicFrom{250, 20}, kMosaicTo{290, 120};

bool HasRectangle(const Picture& p) {
    // Red at the left edge, x = 20, while columns 70 and 71 inside still show the stripes. So the
    // rectangle is expected as an outline, not a filled area.
    return p.Red(kRectFrom.x, 50) && p.At(70, 50) == Picture::Screen(70) && p.At(71, 50) == Picture::Screen(71);
}
// A point halfway along the arrow, allowing it up to 2 rows either side of y = 150.
bool HasArrow(const Picture& p) { return p.RedInColumn(150, kArrowFrom.y - 2, kArrowFrom.y + 2); }
// Inside a block of the mosaic the columns no longer alternate.
bool HasMosaic(const Picture& p) { return p.At(262, 60) == p.At(263, 60) && p.At(262, 60) != 0; }

}  // namespace

// Undo removes the newest shape first. One undo drops the mosaic, two also drop the arrow, and
// three leave no shapes; for example, with undos = 2 only the rectangle remains.
TEST(OverlayTest, ShapesAreOnTheCopiedPictureAndUndoRemovesTheNewestFirst) {
    for (int undos = 0; undos <= 3; ++undos) {
        OverlaySession t(true);
        const Region target = t.TargetRegion();
        const auto at = [&](Point p) { return Point{target.left + p.x, target.top + p.y}; };
        t.Drag(at({50, 50}), at({50, 50}));
        t.Press(target, 200);  // rectangle
        t.Drag(at(kRectFrom), at(kRectTo));
        t.Press(target, 400);  // arrow
        t.Drag(at(kArrowFrom), at(kArrowTo));
        t.Press(target, 800);  // mosaic
        t.Drag(at(kMosaicFrom), at(kMosaicTo));
        // Each undo is a press of button 4, made in the same selected state so ButtonCentre finds
        // it.
        for (int i = 0; i < undos; ++i) t.Press(target, 4);
        t.Press(target, 0);  // finish
        const Picture picture;
        ASSERT_TRUE(picture.Valid()) << undos;
        EXPECT_EQ(HasRectangle(picture), undos < 3) << undos;
        EXPECT_EQ(HasArrow(picture), undos < 2) << undos;
        EXPECT_EQ(HasMosaic(picture), undos < 1) << undos;
        // Columns 240 and 241 lie left of the mosaic's start at x = 250, so they must still
        // alternate after any number of undos.
        EXPECT_NE(picture.At(240, 60), picture.At(241, 60)) << "the screen beside the mosaic";
        // The point (70, 100) lies below the rectangle, which ends at y = 80, and above the arrow
        // at y = 150.
        EXPECT_FALSE(picture.Red(70, 100)) << "nothing where no shape was drawn";
    }
}

TEST(OverlayTest, TypedTextIsOnThePictureOnceThePressElsewhereCommitsIt) {
    struct Case {
        const char* name;
        bool viaFinish;  // the finish button commits; otherwise a press outside the selection first
    } cases[] = {{"press on finish", true}, {"press outside", false}};
    for (const Case& c : cases) {
        OverlaySession t(true);
        const Region target = t.TargetRegion();
        t.Drag({target.left + 50, target.top + 50}, {target.left + 50, target.top + 50});
        t.Press(target, 700);  // text
        const Point click{target.left + 20, target.top + 20};
        t.Send(WM_MOUSEMOVE, click);
        t.Send(WM_LBUTTONDOWN, click);
        t.Send(WM_LBUTTONUP, click);
        // The click with the text tool is expected to create an edit child with id 1024 and give
        // it the focus.
        HWND edit = ::GetDlgItem(t.Overlay(), 1024);
        ASSERT_NE(edit, nullptr) << c.name;
        EXPECT_EQ(::GetFocus(), edit) << c.name;
        const LONG style = ::GetWindowLongW(edit, GWL_STYLE);
        // ES_WANTRETURN makes Enter in the edit add a line, rather than reach the overlay, where
        // Enter cancels.
        EXPECT_EQ(style & (ES_MULTILINE | ES_WANTRETURN), ES_MULTILINE | ES_WANTRETURN) << c.name;
        ::SetWindowTextW(edit, L"WWW\r\nWWW");
        if (!c.viaFinish) {
            const Point outside{target.left - 20, target.top + 20};
            // This point is 20 px left of the selection. Pressing there is expected to commit the
            // text and destroy the edit before finish is pressed.
            t.Send(WM_LBUTTONDOWN, outside);
            t.Send(WM_LBUTTONUP, outside);
            EXPECT_EQ(::GetDlgItem(t.Overlay(), 1024), nullptr) << c.name;
        }
        t.Press(target, 0);
        const Picture picture;
        ASSERT_TRUE(picture.Valid()) << c.name;
        EXPECT_TRUE(picture.RedInRows(20, 40)) << c.name << ": the first line";
        EXPECT_TRUE(picture.RedInRows(42, 62)) << c.name << ": the second line";
        EXPECT_FALSE(picture.RedInRows(70, 200)) << c.name;
    }
}
