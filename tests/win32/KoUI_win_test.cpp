/*
 * Checks KoUI's main-menu requests against a message-only window: MainMenu reaches the window
 * procedure before it returns, PostMainMenu leaves WM_MAIN_MENU in the queue with the request as
 * wParam and 0 as lParam, and after Init(nullptr) neither call delivers anything. The test expects
 * MainMenu_Exit as 7 and MainMenu_Capture as 8.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "KoCommon/KoUI.h"

namespace {

// Last wParam the window procedure received with WM_MAIN_MENU; stays unchanged when nothing
// arrives.
WPARAM g_lastSent = 0;

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == KoUI::WM_MAIN_MENU) {
        g_lastSent = wParam;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateMainWindow() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = MainProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KoUITestMain";
    RegisterClassW(&windowClass);
    // HWND_MESSAGE makes a message-only window, never shown, that still receives sent and posted
    // messages.
    return CreateWindowW(L"KoUITestMain", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                         windowClass.hInstance, nullptr);
}

TEST(KoUIMainMenu, SendIsHandledBeforeReturnAndPostArrivesInTheQueue) {
    HWND window = CreateMainWindow();
    ASSERT_NE(window, nullptr);
    KoUI::Init(window);

    KoUI::MainMenu(KoUI::MainMenu_Exit);
    // Sending runs the window procedure before MainMenu returns, so the value is already recorded.
    EXPECT_EQ(g_lastSent, 7u);

    KoUI::PostMainMenu(KoUI::MainMenu_Capture);
    MSG message;
    // Only WM_MAIN_MENU for this window is taken from the queue.
    ASSERT_TRUE(PeekMessageW(&message, window, KoUI::WM_MAIN_MENU, KoUI::WM_MAIN_MENU, PM_REMOVE));
    EXPECT_EQ(message.wParam, 8u);
    EXPECT_EQ(message.lParam, 0);

    KoUI::Init(nullptr);
    KoUI::PostMainMenu(KoUI::MainMenu_NoPermission);  // no window: nothing is posted anywhere
    KoUI::MainMenu(KoUI::MainMenu_NoPermission);
    EXPECT_FALSE(PeekMessageW(&message, nullptr, KoUI::WM_MAIN_MENU, KoUI::WM_MAIN_MENU, PM_REMOVE));
    // Still 7, so the send without a window reached no procedure either.
    EXPECT_EQ(g_lastSent, 7u);
    DestroyWindow(window);
}

}  // namespace
