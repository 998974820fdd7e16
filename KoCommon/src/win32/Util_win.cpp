#include "KoCommon/Util.h"

#include <commctrl.h>
#include <commoncontrols.h>
#include <shellapi.h>
#include <wrl/client.h>

#include "ComScope.h"
#include "KoCommon/Win32Wide.h"

namespace CUtil {
namespace {

// A tray that stopped answering must not hang the caller.
constexpr UINT kTrayWaitMs = 200;

HWND FindChild(HWND parent, const wchar_t* className) {
    return parent ? FindWindowExW(parent, nullptr, className, nullptr) : nullptr;
}

void StoreShellIcon(const std::u16string& path, UINT sizeFlag, HICON& out) {
    SHFILEINFOW info = {};
    const UINT flags = SHGFI_ICON | SHGFI_DISPLAYNAME | SHGFI_TYPENAME | sizeFlag;
    if (SHGetFileInfoW(AsWide(path.c_str()), 0, &info, sizeof info, flags) && info.hIcon) out = info.hIcon;
}

void StoreExtraLargeShellIcon(const std::u16string& path, HICON& out) {
    Microsoft::WRL::ComPtr<IImageList> icons;
    SHFILEINFOW info = {};
    if (FAILED(SHGetImageList(SHIL_EXTRALARGE, IID_PPV_ARGS(&icons))) ||
        !SHGetFileInfoW(AsWide(path.c_str()), 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_LARGEICON)) {
        return;
    }
    HICON icon = nullptr;
    if (SUCCEEDED(icons->GetIcon(info.iIcon, ILD_NORMAL, &icon)) && icon) out = icon;
}

}  // namespace

void DeleteFiles_suffix(const char16_t* pattern) {
    if (!pattern) return;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(AsWide(pattern), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    const std::u16string text = pattern;
    const std::u16string folder = text.substr(0, text.rfind(u'\\') + 1);  // with its backslash, or empty
    do {
        const std::u16string name = AsUtf16(found.cFileName);
        if (name != u"." && name != u"..") DeleteFileW(AsWide((folder + name).c_str()));
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

bool DeleteFile_vo(std::u16string path) {
    if (path.empty()) return true;
    // Judged by the wide path itself: a file that is locked, unreadable or
    // named outside code page 936 still exists and is not reported as gone.
    const DWORD attributes = GetFileAttributesW(AsWide(path.c_str()));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) SetFileAttributesW(AsWide(path.c_str()), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileW(AsWide(path.c_str())) != FALSE;
}

void RefreshToolbarAreaIcon() {
    const HWND notifyArea = FindChild(FindWindowW(L"Shell_TrayWnd", nullptr), L"TrayNotifyWnd");
    const HWND pager = FindChild(notifyArea, L"SysPager");
    const HWND toolbar = FindChild(pager ? pager : notifyArea, L"ToolbarWindow32");
    if (!toolbar) return;
    RECT bounds;
    if (!GetWindowRect(toolbar, &bounds) || bounds.right - bounds.left < 2) return;
    // The toolbar drops an icon whose owner has ended when the mouse passes over it.
    const int y = (bounds.bottom - bounds.top) / 2;
    for (int x = 1; x < bounds.right - bounds.left; ++x) {
        DWORD_PTR ignored;
        if (!SendMessageTimeoutW(toolbar, WM_MOUSEMOVE, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, kTrayWaitMs, &ignored)) {
            return;
        }
    }
}

void GetHICON_FromFile(std::u16string& path, HICON& out) {
    const double scale = GetDPI();
    ComScope com;
    if (scale < 1.01) {
        StoreShellIcon(path, SHGFI_SMALLICON, out);
    } else if (scale < 2.01) {
        StoreShellIcon(path, SHGFI_LARGEICON, out);
    } else {
        StoreExtraLargeShellIcon(path, out);
    }
}

bool IsThreadRun(HANDLE& thread) {
    DWORD exitCode = 0;
    return thread && GetExitCodeThread(thread, &exitCode) && exitCode == STILL_ACTIVE;
}

void KoTerminateThread(HANDLE& thread, unsigned long milliseconds) {
    if (!thread) return;
    if (milliseconds == 0 || WaitForSingleObject(thread, milliseconds) == WAIT_TIMEOUT) {
        DWORD exitCode = 0;
        if (GetExitCodeThread(thread, &exitCode) && exitCode == STILL_ACTIVE) TerminateThread(thread, 0);
    }
    // Closed in every case: once the variable is cleared nobody else can.
    CloseHandle(thread);
    thread = nullptr;
}

}  // namespace CUtil
