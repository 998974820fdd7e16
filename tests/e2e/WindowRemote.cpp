// Minimises and restores another program's top-level window, found by its
// title, for what the mouse cannot reach:
//   WindowRemote.exe TITLE iconic     exit 0 when the window is minimised
//   WindowRemote.exe TITLE restore    restores it from minimised
// Exit 1 when the answer is no, 2 on bad arguments or no such window.
#include <windows.h>

#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    if (__argc != 3)
        return 2;
    HWND window = ::FindWindowW(nullptr, __wargv[1]);
    if (!window)
        return 2;
    const wchar_t* command = __wargv[2];
    if (std::wcscmp(command, L"iconic") == 0)
        return ::IsIconic(window) ? 0 : 1;
    if (std::wcscmp(command, L"restore") == 0) {
        ::ShowWindow(window, SW_RESTORE);
        return 0;
    }
    return 2;
}
