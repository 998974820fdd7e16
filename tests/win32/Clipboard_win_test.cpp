/*
 * Checks KoChar::KoCopyToClipboard against the Windows clipboard: Chinese text, CR LF and a
 * surrogate-pair emoji come back unchanged, empty text leaves no Unicode text at all, and a copy
 * while another thread holds the clipboard open fails and keeps the old content. ClipboardText
 * opens the clipboard itself, so every check reads what the system really holds.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "KoCommon/KoChar.h"

namespace {

std::u16string ClipboardText() {
    std::u16string text;
    // The marker cannot equal any text a test expects, so a failed open fails the comparison.
    if (!OpenClipboard(nullptr)) return u"<cannot open>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // Copies up to the terminating zero while the global memory is locked; the lock is
        // released before closing.
        text = static_cast<const char16_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

TEST(Clipboard, TextRoundTripsAsUnicodeText) {
    const std::u16string text = u"识别结果\r\nline 2 😀";
    ASSERT_TRUE(KoChar::KoCopyToClipboard(nullptr, text));
    EXPECT_EQ(ClipboardText(), text);
}

TEST(Clipboard, EmptyTextEmptiesTheClipboard) {
    ASSERT_TRUE(KoChar::KoCopyToClipboard(nullptr, u"old"));
    EXPECT_TRUE(KoChar::KoCopyToClipboard(nullptr, u""));
    // Empty text removes the format rather than storing an empty string.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
}

TEST(Clipboard, RefusedWhileAnotherThreadHoldsItOpen) {
    ASSERT_TRUE(KoChar::KoCopyToClipboard(nullptr, u"kept"));
    HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    BOOL held = FALSE;
    std::thread holder([&] {
        // The clipboard is opened from a second thread with its own window as owner, so the tested
        // call finds it held by someone else.
        HWND owner = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        held = OpenClipboard(owner);
        SetEvent(opened);
        // Both waits are capped at 10 seconds so a stuck thread cannot hang the test.
        WaitForSingleObject(release, 10000);
        if (held) CloseClipboard();
        DestroyWindow(owner);
    });
    WaitForSingleObject(opened, 10000);
    ASSERT_TRUE(held);
    EXPECT_FALSE(KoChar::KoCopyToClipboard(nullptr, u"lost"));
    SetEvent(release);
    holder.join();
    CloseHandle(opened);
    CloseHandle(release);
    // The refused copy left the earlier text in place.
    EXPECT_EQ(ClipboardText(), u"kept");
}

}  // namespace
