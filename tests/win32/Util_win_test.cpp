/*
 * Tests CUtil's Windows helpers against real files, threads and windows: deleting files by path
 * and by wildcard, fetching a file's shell icon at the scale set by InitDPI, checking and ending
 * threads, and sweeping a notification-area toolbar with mouse moves. Fixtures built on TempFolder
 * get a fresh folder for each test and clear it in TearDown. WorkerThread starts a thread that
 * waits on an event and keeps a duplicate handle, so the thread can still be watched after the
 * handle under test is released and nulled. The notification test builds its own nested windows
 * with the tray's class names and counts the WM_MOUSEMOVE messages that reach the innermost
 * toolbar.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "KoCommon/Util.h"

namespace {

// The casts rely on wchar_t being a 16-bit UTF-16 unit on Windows, the same layout as char16_t, so
// no conversion happens.
std::u16string Utf16(const wchar_t* text) { return reinterpret_cast<const char16_t*>(text); }
// The pointer lives only as long as the string; callers pass temporaries that are used within the
// same full expression.
const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

bool Exists(const std::u16string& path) { return GetFileAttributesW(Wide(path)) != INVALID_FILE_ATTRIBUTES; }

// A fresh folder under the temporary directory, removed with what is left in it.
class TempFolder : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // The process id keeps test processes that run at once apart; a folder left behind under
        // the same name makes CreateDirectoryW fail and so fails SetUp.
        m_folder = Utf16(temp) + u"ko_util_" + Utf16(std::to_wstring(GetCurrentProcessId()).c_str());
        ASSERT_TRUE(CreateDirectoryW(Wide(m_folder), nullptr));
    }
    void TearDown() override {
        WIN32_FIND_DATAW found;
        // Each entry is tried both as a file and as an empty folder, so the subfolders the tests
        // make go too; a subfolder with content would stay, and then so would m_folder.
        HANDLE search = FindFirstFileW(Wide(m_folder + u"\\*"), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::u16string path = m_folder + u"\\" + Utf16(found.cFileName);
                // DeleteFileW refuses a read-only file, so the attribute is cleared first.
                SetFileAttributesW(Wide(path), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(Wide(path));
                RemoveDirectoryW(Wide(path));
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(Wide(m_folder));
    }

    std::u16string Make(const std::u16string& name, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
        const std::u16string path = m_folder + u"\\" + name;
        // CREATE_ALWAYS with share mode 0, and the handle is closed at once: the result is an
        // empty, unlocked file.
        HANDLE file = CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
        EXPECT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
        return path;
    }

    std::u16string m_folder;
};

using DeleteFileVo = TempFolder;

TEST_F(DeleteFileVo, ReadOnlyMissingAndEmptyPathsCountAsDeleted) {
    const std::u16string readOnly = Make(u"locked.png", FILE_ATTRIBUTE_READONLY);
    // The file was made read-only, so success here means DeleteFile_vo got past that attribute.
    EXPECT_TRUE(CUtil::DeleteFile_vo(readOnly));
    EXPECT_FALSE(Exists(readOnly));
    // A missing file, a missing folder and an empty path all count as deleted, not as failures.
    EXPECT_TRUE(CUtil::DeleteFile_vo(m_folder + u"\\never_there.png"));
    EXPECT_TRUE(CUtil::DeleteFile_vo(m_folder + u"\\no_folder\\never_there.png"));
    EXPECT_TRUE(CUtil::DeleteFile_vo(u""));
}

TEST_F(DeleteFileVo, NameOutsideCodePage936IsStillDeleted) {
    const std::u16string path = Make(u"shot 😀 한.png");
    EXPECT_TRUE(CUtil::DeleteFile_vo(path));
    EXPECT_FALSE(Exists(path));
}

TEST_F(DeleteFileVo, FileThatCannotBeDeletedIsReportedAsStillThere) {
    const std::u16string path = Make(u"busy.png");
    // Share mode 0 keeps every other opener out, so the delete must fail and report false while
    // the file stays.
    HANDLE held = CreateFileW(Wide(path), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(CUtil::DeleteFile_vo(path));
    CloseHandle(held);
    EXPECT_TRUE(Exists(path));
}

using DeleteFilesSuffix = TempFolder;

TEST_F(DeleteFilesSuffix, DeletesEveryMatchingFileAndNothingElse) {
    const std::u16string first = Make(u"a.tmp"), last = Make(u"截图.tmp"), other = Make(u"c.txt");
    // A folder whose name matches the pattern checks that only files are removed.
    const std::u16string folder = m_folder + u"\\d.tmp";
    ASSERT_TRUE(CreateDirectoryW(Wide(folder), nullptr));
    CUtil::DeleteFiles_suffix((m_folder + u"\\*.tmp").c_str());
    EXPECT_FALSE(Exists(first));
    EXPECT_FALSE(Exists(last));
    EXPECT_TRUE(Exists(other));
    EXPECT_TRUE(Exists(folder));
    CUtil::DeleteFiles_suffix((m_folder + u"\\*.none").c_str());  // no match: nothing happens
    CUtil::DeleteFiles_suffix(nullptr);
}

using ShellIcon = TempFolder;

int IconWidth(HICON icon) {
    ICONINFO info = {};
    if (!GetIconInfo(icon, &info)) return 0;
    BITMAP bitmap = {};
    // A monochrome icon has only a mask bitmap, hence the fallback. GetIconInfo hands back bitmaps
    // the caller must delete, so both are released.
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

TEST_F(ShellIcon, SizeFollowsTheDisplayScale) {
    std::u16string path = Make(u"notes.txt");
    struct Case {
        double scale;
        int width;
    };
    // Expected widths: the small-icon metric at 1.0, the large-icon metric at 1.5, and a fixed 48
    // at 2.5.
    const Case cases[] = {{1.0, GetSystemMetrics(SM_CXSMICON)}, {1.5, GetSystemMetrics(SM_CXICON)}, {2.5, 48}};
    for (const Case& c : cases) {
        CUtil::InitDPI(c.scale);
        HICON icon = nullptr;
        CUtil::GetHICON_FromFile(path, icon);
        ASSERT_NE(icon, nullptr) << c.scale;
        EXPECT_EQ(IconWidth(icon), c.width) << c.scale;
        DestroyIcon(icon);
    }
    CUtil::InitDPI(1.0);
}

TEST_F(ShellIcon, MissingFileLeavesTheHandleAlone) {
    std::u16string path = m_folder + u"\\missing\\nothing.txt";
    // A non-null value no real call would produce; if it is still there afterwards, the function
    // wrote nothing to the handle.
    const HICON untouched = reinterpret_cast<HICON>(static_cast<INT_PTR>(0x1234));
    for (double scale : {1.0, 1.5, 2.5}) {
        CUtil::InitDPI(scale);
        HICON icon = untouched;
        CUtil::GetHICON_FromFile(path, icon);
        EXPECT_EQ(icon, untouched) << scale;
    }
    CUtil::InitDPI(1.0);
}

struct WorkerEvents {
    HANDLE started;
    HANDLE finish;
};

// A worker that says it runs, then ends with exit code 5 once told to.
DWORD WINAPI WaitThenEnd(void* argument) {
    const auto* events = static_cast<WorkerEvents*>(argument);
    SetEvent(events->started);
    WaitForSingleObject(events->finish, INFINITE);
    return 5;
}

class WorkerThread : public testing::Test {
protected:
    void SetUp() override {
        // Both are manual-reset and start unsignalled: the worker sets started, and the test sets
        // finish.
        m_events = {CreateEventW(nullptr, TRUE, FALSE, nullptr), CreateEventW(nullptr, TRUE, FALSE, nullptr)};
        m_thread = CreateThread(nullptr, 0, WaitThenEnd, &m_events, 0, nullptr);
        ASSERT_NE(m_thread, nullptr);
        // Waiting here makes sure the thread is running before any test checks it.
        ASSERT_EQ(WaitForSingleObject(m_events.started, 5000), WAIT_OBJECT_0);
        // A second handle to watch the thread after the one under test is closed.
        DuplicateHandle(GetCurrentProcess(), m_thread, GetCurrentProcess(), &m_watch, 0, FALSE, DUPLICATE_SAME_ACCESS);
    }
    void TearDown() override {
        // Lets a worker that is still waiting return. Waiting on m_watch before the events are
        // closed keeps them alive for as long as the worker may use them.
        SetEvent(m_events.finish);
        WaitForSingleObject(m_watch, 5000);
        CloseHandle(m_watch);
        CloseHandle(m_events.started);
        CloseHandle(m_events.finish);
    }
    // The worker's own return value is 5, so a code of 0 shows it was ended from outside.
    DWORD ExitCodeAfterEnd() {
        EXPECT_EQ(WaitForSingleObject(m_watch, 5000), WAIT_OBJECT_0);
        DWORD code = 0;
        GetExitCodeThread(m_watch, &code);
        return code;
    }

    WorkerEvents m_events = {};
    HANDLE m_thread = nullptr;
    HANDLE m_watch = nullptr;
};

// With a zero wait the thread is ended at once and the handle is nulled; a null handle counts as
// not running and is left as it is.
TEST_F(WorkerThread, RunningThreadIsReportedAndTerminatedAtOnceWithZeroWait) {
    EXPECT_TRUE(CUtil::IsThreadRun(m_thread));
    CUtil::KoTerminateThread(m_thread, 0);
    EXPECT_EQ(m_thread, nullptr);
    EXPECT_EQ(ExitCodeAfterEnd(), 0u);
    HANDLE none = nullptr;
    EXPECT_FALSE(CUtil::IsThreadRun(none));
    CUtil::KoTerminateThread(none, 100);
    EXPECT_EQ(none, nullptr);
}

TEST_F(WorkerThread, ThreadThatEndsWithinTheWaitIsOnlyReleased) {
    SetEvent(m_events.finish);
    // The thread ends within the wait, so it keeps its own exit code, 5.
    CUtil::KoTerminateThread(m_thread, 5000);
    EXPECT_EQ(m_thread, nullptr);
    EXPECT_EQ(ExitCodeAfterEnd(), 5u);
    EXPECT_FALSE(CUtil::IsThreadRun(m_watch));
}

TEST_F(WorkerThread, ThreadStillRunningAfterTheWaitIsTerminated) {
    // The thread is still blocked when 50 ms run out, so it is terminated with exit code 0.
    CUtil::KoTerminateThread(m_thread, 50);
    EXPECT_EQ(m_thread, nullptr);
    EXPECT_EQ(ExitCodeAfterEnd(), 0u);
}

// A stand-in notification area: the same window classes, nested the same way.
int g_moves = 0;
LPARAM g_lastMove = 0;

LRESULT CALLBACK CountMoves(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE) {
        ++g_moves;
        // lParam packs the client x in its low word and y in its high word.
        g_lastMove = lParam;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakeWindow(const wchar_t* className, HWND parent, int width, int height) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = CountMoves;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    const DWORD style = parent ? WS_CHILD : WS_POPUP;
    return CreateWindowExW(parent ? 0 : WS_EX_TOPMOST | WS_EX_TOOLWINDOW, className, L"", style, 0, 0, width,
                           height, parent, nullptr, windowClass.hInstance, nullptr);
}

TEST(NotificationArea, MouseSweepsTheToolbarAtHalfItsHeight) {
    HWND tray = MakeWindow(L"Shell_TrayWnd", nullptr, 400, 40);
    HWND notify = MakeWindow(L"TrayNotifyWnd", tray, 300, 40);
    HWND pager = MakeWindow(L"SysPager", notify, 200, 40);
    HWND toolbar = MakeWindow(L"ToolbarWindow32", pager, 120, 30);
    ASSERT_NE(toolbar, nullptr);
    SetWindowPos(tray, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Confirms that FindWindowW returns this window and no other of the class, so the sweep
    // reaches this toolbar.
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), tray);

    CUtil::RefreshToolbarAreaIcon();
    // The toolbar is 120 by 30: 119 moves arrive, the last at x 119, its last column, and at y 15,
    // half its height.
    EXPECT_EQ(g_moves, 119);
    EXPECT_EQ(g_lastMove, MAKELPARAM(119, 15));
    DestroyWindow(tray);
}

}  // namespace
