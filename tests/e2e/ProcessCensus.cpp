// Prints what the program that owns a window holds, for tests that watch a
// program over many runs (see tests/win32/ProcessCensus.h):
//   ProcessCensus.exe <window title>
//   -> "private_kb=N gdi=N user=N"
// Exit code 1 when no window has the title or the process cannot be read.
#include <cstdio>

#include "../win32/ProcessCensus.h"

int wmain(int argc, wchar_t** argv) {
    HWND window = argc == 2 ? FindWindowW(nullptr, argv[1]) : nullptr;
    DWORD processId = 0;
    if (window) GetWindowThreadProcessId(window, &processId);
    ProcessCensus census;
    if (!processId || !TakeCensus(processId, census)) return 1;
    std::printf("private_kb=%lu gdi=%d user=%d\n", static_cast<unsigned long>(census.privateBytes / 1024),
                census.gdiObjects, census.userObjects);
    return 0;
}
