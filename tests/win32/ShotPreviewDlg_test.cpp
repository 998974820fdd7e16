// The capture preview on a real (Wine) desktop: opened the way the overlay
// opens it, driven with real pointer input, and read back from the screen,
// the clipboard and the saved file.
#include <gtest/gtest.h>

#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>
#include <objidl.h>

#include <algorithm>
#include <string>
#include <vector>

// GDI+ expects min and max from windows.h, which NOMINMAX hides.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include "DesktopTestSupport.h"
#include "KoCommon/KoUI.h"
#include "ScratchDir.h"
#include "ShotPreviewList.h"

using desktop::PumpUntil;
using desktop::WindowRect;
using Application = desktop::RecordedApplication;

namespace {

constexpr POINT kCorner{300, 200};
constexpr int kWidth = 100, kHeight = 50;
constexpr COLORREF kLeftColour = RGB(200, 30, 60), kRightColour = RGB(40, 160, 70);

// A picture whose left half and right half differ, so that a copy that is
// cut, shifted or mirrored shows.
uikit::PixelImage Picture() {
    uikit::PixelImage image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const COLORREF c = x < kWidth / 2 ? kLeftColour : kRightColour;
            image.At(x, y) = uikit::Premultiplied(uikit::Rgb(GetRValue(c), GetGValue(c), GetBValue(c)), 255);
        }
    return image;
}

std::uint32_t Xrgb(COLORREF c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); }

bool HasRect(HWND hwnd, const RECT& expected) {
    const RECT r = WindowRect(hwnd);
    return r.left == expected.left && r.top == expected.top && r.right == expected.right && r.bottom == expected.bottom;
}

bool Shown(HWND hwnd) { return hwnd && ::IsWindowVisible(hwnd) && !::IsIconic(hwnd); }

// The halo tints the screen behind it blue (Wine draws it over a copy of
// that screen): bluer than the desktop beside it.
bool IsHalo(POINT p) {
    const COLORREF halo = desktop::ScreenPixel(p.x, p.y), desk = desktop::ScreenPixel(250, 300);
    return GetBValue(halo) - GetRValue(halo) > GetBValue(desk) - GetRValue(desk) + 20;
}

class PreviewTest : public testing::Test {
protected:
    void SetUp() override {
        desktop::MovePointer(5, 5);
        Previews().Open(Picture(), kCorner);
        ASSERT_NE(nullptr, Preview());
        ASSERT_TRUE(PumpUntil([this] { return Shown(Halo()); }, 1000));
    }
    void TearDown() override {
        desktop::PendingStep() = nullptr;  // a dialog that never came leaves its step behind
        Previews().ReleaseAll();
    }

    static CShotPreviewList& Previews() { return CShotPreviewList::Process(); }
    static CShotPreviewDlg* Preview() { return Previews().Latest(); }
    static HWND Window() { return Preview()->GetSafeHwnd(); }
    static HWND Halo() { return Preview()->ShadowWindow(); }
    static HWND Menu() { return Preview()->MenuWindow(); }

    // Opens the menu with a right click on the picture and waits for it.
    static bool OpenMenu() {
        return desktop::Click(kCorner.x + 60, kCorner.y + 20, MOUSEEVENTF_RIGHTDOWN) &&
               PumpUntil([] { return Shown(Menu()); }, 1000);
    }
    // Clicks the menu's row (0 to 3) and waits until the menu has gone.
    static bool Choose(int row) {
        const RECT menu = WindowRect(Menu());
        return desktop::Click(menu.left + 7 + 50, menu.top + 7 + 30 * row + 15) &&
               PumpUntil([] { return !::IsWindowVisible(Menu()); }, 1000);
    }
    static std::u16string RowText(int row) { return Preview() ? MenuModelOf().Item(row).text : u""; }
    static const uikit::VoMenuModel& MenuModelOf() {
        return static_cast<uikit::VoMenuDlg*>(uikit::CKoDialog::FromHandle(Menu()))->Model();
    }

    Application m_application;
};

TEST_F(PreviewTest, ShowsThePictureWhereTheSelectionWasFramedByItsHalo) {
    EXPECT_TRUE(HasRect(Window(), {300, 200, 400, 250}));
    EXPECT_TRUE(HasRect(Halo(), {293, 193, 407, 257}));  // 114 x 64, 7 up and left
    EXPECT_NE(Window(), ::GetForegroundWindow());  // neither takes the activation
    EXPECT_NE(Halo(), ::GetForegroundWindow());

    const LONG_PTR exStyle = ::GetWindowLongPtrW(Window(), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);  // it has a taskbar button
    EXPECT_FALSE(exStyle & WS_EX_TOOLWINDOW);
    wchar_t title[32] = {};
    ::GetWindowTextW(Window(), title, 32);
    EXPECT_EQ(std::wstring(L"\u622A\u56FE\u9884\u89C8"), title);  // 截图预览

    const LONG_PTR haloStyle = ::GetWindowLongPtrW(Halo(), GWL_EXSTYLE);
    EXPECT_TRUE(haloStyle & WS_EX_TRANSPARENT);  // clicks pass through
    EXPECT_TRUE(haloStyle & WS_EX_TOOLWINDOW);
    EXPECT_EQ(Window(), ::GetWindow(Halo(), GW_OWNER));

    // On the screen: the picture itself, uncovered, and the blue halo around it.
    EXPECT_EQ(kLeftColour, desktop::ScreenPixel(305, 210));
    EXPECT_EQ(kRightColour, desktop::ScreenPixel(395, 245));
    for (const POINT p : {POINT{299, 225}, POINT{400, 225}, POINT{350, 199}, POINT{350, 250}})
        EXPECT_TRUE(IsHalo(p)) << p.x << ", " << p.y;
}

TEST_F(PreviewTest, CopyPutsThePictureOnTheClipboardAndThePreviewStays) {
    ASSERT_TRUE(OpenMenu());
    const RECT menu = WindowRect(Menu());
    EXPECT_EQ(kCorner.x + 60 + 10, menu.left);  // 10 right of the pointer
    EXPECT_EQ(kCorner.y + 20, menu.top);
    EXPECT_EQ(142, menu.right - menu.left);
    EXPECT_EQ(134, menu.bottom - menu.top);
    ASSERT_TRUE(Choose(1));  // 复制到剪切板

    SIZE size{};
    const std::vector<std::uint32_t> pixels = desktop::ClipboardPixels(size);
    ASSERT_EQ(kWidth, size.cx);
    ASSERT_EQ(kHeight, size.cy);
    size_t wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            wrong += (pixels[y * kWidth + x] & 0xFFFFFF) != Xrgb(x < kWidth / 2 ? kLeftColour : kRightColour);
    EXPECT_EQ(0u, wrong);
    EXPECT_EQ(std::vector<std::u16string>{u"图片复制成功"}, Application::toasts);
    EXPECT_EQ(std::vector<int>{KoUI::KoTrayParams_Transient}, Application::modes);
    EXPECT_TRUE(Application::exits.empty());
    EXPECT_TRUE(Shown(Window()));
}

TEST_F(PreviewTest, SwitchingTheShadowRenamesItsRowAndTheHaloComesBack) {
    EXPECT_EQ(u"不显示阴影", RowText(3));
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(OpenMenu());
        ASSERT_TRUE(Choose(3));
        EXPECT_EQ(nullptr, Halo());
        EXPECT_EQ(u"显示阴影", RowText(3));
        desktop::Pump(100);
        EXPECT_FALSE(IsHalo({299, 225})) << round;

        ASSERT_TRUE(OpenMenu());
        ASSERT_TRUE(Choose(3));
        EXPECT_EQ(u"不显示阴影", RowText(3));
        ASSERT_TRUE(PumpUntil([] { return Shown(Halo()); }, 500)) << round;
        EXPECT_TRUE(HasRect(Halo(), {293, 193, 407, 257}));
        EXPECT_TRUE(PumpUntil([] { return IsHalo({299, 225}); }, 500)) << round;
    }
}

TEST_F(PreviewTest, TheHaloFollowsThePreviewWhenMovedMinimisedAndRestored) {
    ::SetWindowPos(Window(), nullptr, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(PumpUntil([] { return HasRect(Halo(), {493, 393, 607, 457}); }, 500));

    ::ShowWindow(Window(), SW_MINIMIZE);
    EXPECT_TRUE(PumpUntil([] { return !Shown(Halo()); }, 500));
    ::ShowWindow(Window(), SW_RESTORE);
    EXPECT_TRUE(PumpUntil([] { return Shown(Halo()) && HasRect(Halo(), {493, 393, 607, 457}); }, 500));

    ::ShowWindow(Window(), SW_HIDE);
    EXPECT_TRUE(PumpUntil([] { return !::IsWindowVisible(Halo()); }, 500));
}

TEST_F(PreviewTest, CloseEndsTheProcess) {
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(Choose(0));  // 关闭
    EXPECT_EQ(std::vector<int>{KoUI::MainMenu_Exit}, Application::exits);
    EXPECT_FALSE(::IsWindowVisible(Window()));
    EXPECT_EQ(nullptr, Halo());
}

TEST_F(PreviewTest, ClickingBesideTheRowsOrElsewhereHidesTheMenu) {
    ASSERT_TRUE(OpenMenu());
    const RECT menu = WindowRect(Menu());
    ASSERT_TRUE(desktop::Click(menu.left + 3, menu.top + 40));  // on the shadow margin
    EXPECT_TRUE(PumpUntil([] { return !::IsWindowVisible(Menu()); }, 500));

    ASSERT_TRUE(OpenMenu());
    const HWND other = m_application.MainWindow();
    ::ShowWindow(other, SW_SHOWNORMAL);
    ::SetForegroundWindow(other);
    EXPECT_TRUE(PumpUntil([] { return !::IsWindowVisible(Menu()); }, 500));
    EXPECT_TRUE(Application::exits.empty());
    EXPECT_TRUE(Application::toasts.empty());
}

TEST_F(PreviewTest, TheHoveredRowIsDrawnInItsOwnColour) {
    ASSERT_TRUE(OpenMenu());
    const RECT menu = WindowRect(Menu());
    const POINT row2{menu.left + 7 + 120, menu.top + 7 + 60 + 3}, row3{menu.left + 7 + 120, menu.top + 7 + 90 + 3};
    const COLORREF plain = desktop::ScreenPixel(row2.x, row2.y);
    ASSERT_TRUE(desktop::MovePointer(row2.x - 30, row2.y + 10));
    EXPECT_TRUE(PumpUntil([&] { return desktop::ScreenPixel(row2.x, row2.y) != plain; }, 500));
    EXPECT_LT(GetRValue(desktop::ScreenPixel(row2.x, row2.y)), GetRValue(plain));  // darker
    EXPECT_EQ(plain, desktop::ScreenPixel(row3.x, row3.y));
}

// Answers the save dialog with a name (or cancels it when empty), noting
// whether the menu stayed up meanwhile.
void AnswerSaveDialog(const std::wstring& name, bool& menuWasUp, HWND menu) {
    desktop::Every50Ms([name, &menuWasUp, menu] {
        HWND dialog = ::FindWindowW(nullptr, L"\u8BF7\u9009\u62E9\u8981\u4FDD\u5B58\u7684.png\u6587\u4EF6");
        if (!dialog || !::IsWindowVisible(dialog)) return false;
        menuWasUp = ::IsWindowVisible(menu) != FALSE;
        if (name.empty()) {
            ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        } else {
            ::SendMessageW(dialog, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(name.c_str()));
            ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        }
        return true;
    });
}

TEST_F(PreviewTest, SaveWritesThePngWhileTheMenuStaysUp) {
    ScratchDir dir;
    const std::wstring path = (dir.Path() / "shot.jpg").wstring();  // ".png" is appended
    bool menuWasUp = false;
    ASSERT_TRUE(OpenMenu());
    AnswerSaveDialog(path, menuWasUp, Menu());
    ASSERT_TRUE(Choose(2));  // 保存: returns when the dialog has closed
    EXPECT_TRUE(menuWasUp);
    EXPECT_EQ(std::vector<std::string>{"shot.jpg.png"}, dir.Names());
    EXPECT_TRUE(Shown(Window()));

    const std::string png = dir.Read("shot.jpg.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string("\x89PNG", 4), png.substr(0, 4));
    Gdiplus::Bitmap saved((dir.Path() / "shot.jpg.png").wstring().c_str());
    ASSERT_EQ(static_cast<UINT>(kWidth), saved.GetWidth());
    ASSERT_EQ(static_cast<UINT>(kHeight), saved.GetHeight());
    Gdiplus::Color left, right;
    saved.GetPixel(10, 10, &left);
    saved.GetPixel(90, 40, &right);
    EXPECT_EQ(kLeftColour, left.ToCOLORREF());
    EXPECT_EQ(kRightColour, right.ToCOLORREF());

    // A cancelled dialog writes nothing.
    ASSERT_TRUE(OpenMenu());
    AnswerSaveDialog(L"", menuWasUp, Menu());
    ASSERT_TRUE(Choose(2));
    EXPECT_EQ(std::vector<std::string>{"shot.jpg.png"}, dir.Names());
    EXPECT_TRUE(Application::toasts.empty());
}

TEST_F(PreviewTest, ANewPreviewLeavesTheEarlierOneOnScreen) {
    CShotPreviewDlg* first = Preview();
    Previews().Open(Picture(), POINT{600, 400});
    ASSERT_EQ(2u, Previews().Count());
    EXPECT_TRUE(PumpUntil([] { return Shown(Halo()); }, 1000));
    EXPECT_TRUE(Shown(first->GetSafeHwnd()));
    EXPECT_TRUE(Shown(first->ShadowWindow()));
    EXPECT_EQ(kLeftColour, desktop::ScreenPixel(305, 210));
    EXPECT_EQ(kLeftColour, desktop::ScreenPixel(605, 410));

    // Hidden previews are dropped; an empty picture makes none and, while
    // other previews are up, leaves the process running.
    ::ShowWindow(first->GetSafeHwnd(), SW_HIDE);
    Previews().Open(uikit::PixelImage(), POINT{0, 0});
    EXPECT_EQ(1u, Previews().Count());
    EXPECT_TRUE(Application::exits.empty());
    Previews().ReleaseAll();
    Previews().Open(uikit::PixelImage(), POINT{0, 0});
    EXPECT_EQ(0u, Previews().Count());
    EXPECT_EQ(std::vector<int>{KoUI::MainMenu_Exit}, Application::exits);
}

}  // namespace
