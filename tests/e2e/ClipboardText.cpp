// Writes the clipboard's text as Windows programs read it (CF_UNICODETEXT,
// UTF-16LE, up to its terminating zero) to a file: the X side of Wine's
// clipboard shows it converted, without its carriage returns.
//   ClipboardText.exe FILE
// Exit 1 when the clipboard holds no text, 2 on bad arguments or a file
// that cannot be written.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    if (__argc != 2)
        return 2;
    if (!::OpenClipboard(nullptr))
        return 1;
    int status = 1;
    HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    const wchar_t* text = data ? static_cast<const wchar_t*>(::GlobalLock(data)) : nullptr;
    if (text) {
        FILE* out = _wfopen(__wargv[1], L"wb");
        status = out && std::fwrite(text, sizeof(wchar_t), std::wcslen(text), out) == std::wcslen(text) ? 0 : 2;
        if (out && std::fclose(out) != 0)
            status = 2;
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return status;
}
