#pragma once
// What a process holds, read from outside it, for tests that watch a
// program over many runs: its private memory and its GDI and USER objects.
// Wine answers 0 to GetGuiResources for every process; there the GDI
// objects are counted in the process's GDI handle table (the one its PEB
// names, a table of its own under Wine) and the USER objects are its
// windows (top-level, child and message-only ones; menus, icons and
// cursors are not counted there).
#include <windows.h>
#include <psapi.h>
#include <winternl.h>

#include <vector>

struct ProcessCensus {
    SIZE_T privateBytes = 0;
    int gdiObjects = 0;
    int userObjects = 0;
};

namespace census_detail {

// One entry of the GDI handle table as Wine lays it out.
#pragma pack(push, 1)
struct GdiHandleEntry {
    ULONGLONG object;
    ULONG owner;
    USHORT unique;
    UCHAR type;  // 0: free
    UCHAR flags;
    ULONGLONG user;
};
#pragma pack(pop)
static_assert(sizeof(GdiHandleEntry) == 24, "the table's layout");
constexpr size_t kGdiHandles = 16384;
constexpr size_t kPebGdiTableOffset = 0x94;  // GdiSharedHandleTable in a 32-bit PEB

inline int CountGdiTable(HANDLE process) {
    using QueryProcess = NTSTATUS(WINAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    auto query = reinterpret_cast<QueryProcess>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic{};
    void* table = nullptr;
    if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0 ||
        !ReadProcessMemory(process, reinterpret_cast<char*>(basic.PebBaseAddress) + kPebGdiTableOffset, &table,
                           sizeof table, nullptr) ||
        !table) {
        return -1;
    }
    std::vector<GdiHandleEntry> entries(kGdiHandles);
    if (!ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(GdiHandleEntry), nullptr)) return -1;
    int used = 0;
    for (const GdiHandleEntry& entry : entries) used += entry.type != 0;
    return used;
}

struct WindowCount {
    DWORD processId;
    int windows;
};

inline BOOL CALLBACK CountWindow(HWND window, LPARAM data) {
    auto* count = reinterpret_cast<WindowCount*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == count->processId) ++count->windows;
    return TRUE;
}

inline BOOL CALLBACK CountWindowAndChildren(HWND window, LPARAM data) {
    CountWindow(window, data);
    EnumChildWindows(window, CountWindow, data);
    return TRUE;
}

inline int CountWindows(DWORD processId) {
    WindowCount count{processId, 0};
    EnumWindows(CountWindowAndChildren, reinterpret_cast<LPARAM>(&count));
    for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));) {
        CountWindowAndChildren(window, reinterpret_cast<LPARAM>(&count));
    }
    return count.windows;
}

}  // namespace census_detail

// False when the process cannot be opened or read.
inline bool TakeCensus(DWORD processId, ProcessCensus& census) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (!process) return false;
    // The commit charge: what Windows reports as private bytes; Wine leaves
    // the field of that name empty.
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    bool read = GetProcessMemoryInfo(process, &memory, sizeof memory);
    census.privateBytes = memory.PagefileUsage;
    census.gdiObjects = static_cast<int>(GetGuiResources(process, GR_GDIOBJECTS));
    if (census.gdiObjects == 0) census.gdiObjects = census_detail::CountGdiTable(process);
    census.userObjects = static_cast<int>(GetGuiResources(process, GR_USEROBJECTS));
    if (census.userObjects == 0) census.userObjects = census_detail::CountWindows(processId);
    CloseHandle(process);
    return read && census.gdiObjects >= 0;
}
