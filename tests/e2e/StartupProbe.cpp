// Starts a program and waits for its first window with the given title to
// be shown, then ends the program. Used by the start-up benchmark and test.
//   StartupProbe.exe time <title> <program> [arguments...]
//     prints the milliseconds from the start to the window being shown
//   StartupProbe.exe modules <title> <program> [arguments...]
//     prints the file names of the libraries loaded until then, one a line;
//     the program runs under the debugging interface, which stops it at
//     every load, so that a load after the window is told apart exactly
// Exit code 1 when no such window was shown within 20 s.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kTimeoutMs = 20000;

std::wstring Quoted(const std::wstring& argument) {
    return argument.find_first_of(L" \t\"") == std::wstring::npos ? argument : L"\"" + argument + L"\"";
}

bool WindowShown(const wchar_t* title, DWORD processId) {
    for (HWND window = nullptr; (window = ::FindWindowExW(nullptr, window, nullptr, title));) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner == processId && ::IsWindowVisible(window)) return true;
    }
    return false;
}

double Milliseconds(const LARGE_INTEGER& from) {
    LARGE_INTEGER now, frequency;
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return (now.QuadPart - from.QuadPart) * 1000.0 / frequency.QuadPart;
}

std::wstring FileName(HANDLE file) {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetFinalPathNameByHandleW(file, path, MAX_PATH, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= MAX_PATH) return L"?";
    const std::wstring full(path, length);
    return full.substr(full.find_last_of(L'\\') + 1);
}

bool TimeToWindow(const wchar_t* title, const PROCESS_INFORMATION& process, const LARGE_INTEGER& start) {
    while (Milliseconds(start) < kTimeoutMs) {
        if (WindowShown(title, process.dwProcessId)) {
            std::printf("%.1f\n", Milliseconds(start));
            return true;
        }
        if (::WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) return false;
    }
    return false;
}

bool ModulesBeforeWindow(const wchar_t* title, const PROCESS_INFORMATION& process, const LARGE_INTEGER& start) {
    std::vector<std::wstring> modules;
    bool shown = false;
    while (!shown && Milliseconds(start) < kTimeoutMs) {
        DEBUG_EVENT event{};
        if (!::WaitForDebugEvent(&event, 10)) {
            shown = WindowShown(title, process.dwProcessId);
            continue;
        }
        DWORD status = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
        case CREATE_PROCESS_DEBUG_EVENT:
            if (event.u.CreateProcessInfo.hFile) ::CloseHandle(event.u.CreateProcessInfo.hFile);
            break;
        case LOAD_DLL_DEBUG_EVENT:
            // The program stands still here: a window already shown came first.
            shown = WindowShown(title, process.dwProcessId);
            if (!shown) modules.push_back(FileName(event.u.LoadDll.hFile));
            if (event.u.LoadDll.hFile) ::CloseHandle(event.u.LoadDll.hFile);
            break;
        case EXCEPTION_DEBUG_EVENT:
            // The program's own exceptions are its own to handle.
            if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) {
                status = DBG_EXCEPTION_NOT_HANDLED;
            }
            break;
        case EXIT_PROCESS_DEBUG_EVENT: return false;
        default: break;
        }
        ::ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
    }
    for (const std::wstring& module : modules) std::printf("%ls\n", module.c_str());
    return shown;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: StartupProbe time|modules <title> <program> [arguments...]\n");
        return 2;
    }
    const bool modules = std::wstring(argv[1]) == L"modules";
    std::wstring commandLine = Quoted(argv[3]);
    for (int i = 4; i < argc; ++i) commandLine += L" " + Quoted(argv[i]);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start;
    ::QueryPerformanceCounter(&start);
    if (!::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, modules ? DEBUG_ONLY_THIS_PROCESS : 0,
                          nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "StartupProbe: cannot start %ls\n", argv[3]);
        return 1;
    }
    const bool shown = modules ? ModulesBeforeWindow(argv[2], process, start) : TimeToWindow(argv[2], process, start);
    std::fflush(stdout);
    ::TerminateProcess(process.hProcess, 0);
    ::WaitForSingleObject(process.hProcess, 5000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return shown ? 0 : 1;
}
