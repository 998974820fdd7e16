// Stand-in for the chip vendor's ISP library: a simulated keyboard. It
// exports the library's functions by their undecorated names with the
// Windows calling convention (SnxHidLib.def), logs every call with its
// arguments to SnxHidLib.log beside itself and takes its behaviour from
// SnxHidLib.scenario beside itself, key=value lines:
//   devices=N          matching keyboards (default 1)
//   fail=NAME:CODE     the export NAME answers false and the last error becomes CODE
//   start=N            what SnxISP_StartISP answers (default 0: the job starts)
//   steps=P,P,...      the job's progress values, each held for step_ms (default 0,50,100)
//   step_ms=N          (default 200)
//   final=CODE         the last error when the job ends (default 0)
// The firmware handed over is written to SnxHidLib.hex beside it.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Defaults apply when the scenario file or a key is missing. failing names at most one export that
// answers false.
struct Scenario {
    int devices = 1;
    std::string failing;
    int failCode = 0;
    int start = 0;
    std::vector<int> steps{0, 50, 100};
    DWORD stepMs = 200;
    int finalCode = 0;
};

// Set once in DllMain from the module's own path, so every file this library reads or writes sits
// next to the DLL.
std::string g_folder;  // with its trailing backslash
Scenario g_scenario;
// Guards only the log appends, so lines from concurrent calls do not interleave.
CRITICAL_SECTION g_lock;
int g_lastError = 0;
// Tick count taken when a job starts; every later progress, end and error answer is derived from
// the time elapsed since then.
DWORD g_jobStart = 0;
bool g_jobRunning = false;

// Splits on commas and skips empty pieces; the loop runs up to at == size so the last piece is
// read. Example "0,,50,": piece "0" is kept, the empty piece at index 2 is skipped, "50" is kept,
// the empty tail is skipped, giving {0,50}. A non-numeric piece becomes 0 through atoi.
std::vector<int> ParseSteps(const std::string& text)
{
    std::vector<int> steps;
    for (size_t at = 0; at <= text.size();) {
        size_t comma = text.find(',', at);
        if (comma == std::string::npos)
            comma = text.size();
        if (comma > at)
            steps.push_back(std::atoi(text.substr(at, comma - at).c_str()));
        at = comma + 1;
    }
    return steps;
}

// A missing file keeps every default. Lines without '=' and unknown keys are ignored, and a key
// given twice takes its last value. "fail" without a colon gives code 0.
void ReadScenario()
{
    FILE* file = std::fopen((g_folder + "SnxHidLib.scenario").c_str(), "rb");
    if (!file)
        return;
    char line[512];
    while (std::fgets(line, sizeof line, file)) {
        std::string text(line);
        // Strips CR as well as LF, so lines written with Windows endings still match the keys.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        const size_t equals = text.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = text.substr(0, equals), value = text.substr(equals + 1);
        if (key == "devices")
            g_scenario.devices = std::atoi(value.c_str());
        else if (key == "fail") {
            const size_t colon = value.find(':');
            g_scenario.failing = value.substr(0, colon);
            g_scenario.failCode = colon == std::string::npos ? 0 : std::atoi(value.c_str() + colon + 1);
        } else if (key == "start")
            g_scenario.start = std::atoi(value.c_str());
        else if (key == "steps")
            g_scenario.steps = ParseSteps(value);
        else if (key == "step_ms")
            g_scenario.stepMs = static_cast<DWORD>(std::atoi(value.c_str()));
        else if (key == "final")
            g_scenario.finalCode = std::atoi(value.c_str());
    }
    std::fclose(file);
}

// Each message is formatted into 512 bytes, and longer text is cut. The log is opened in append
// mode and closed on every call, so earlier lines stay in the file even if the process ends
// abruptly.
void Log(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    EnterCriticalSection(&g_lock);
    if (FILE* file = std::fopen((g_folder + "SnxHidLib.log").c_str(), "ab")) {
        std::fprintf(file, "%s\n", line);
        std::fclose(file);
    }
    LeaveCriticalSection(&g_lock);
}

// A configuration call's answer: false (and the error) when the scenario fails it.
unsigned char Answer(const char* name)
{
    // Answers 1 for every name except the failing one. That one sets the last error, which
    // SnxISP_GetLastErrorCode reports until a finished job replaces it.
    if (g_scenario.failing != name)
        return 1;
    g_lastError = g_scenario.failCode;
    return 0;
}

// Unsigned subtraction keeps the elapsed time correct across a GetTickCount wraparound.
DWORD JobElapsed() { return GetTickCount() - g_jobStart; }
// A job lasts stepMs times the number of steps; with the defaults that is 200 × 3 = 600 ms. With
// no steps it has ended as soon as it starts.
bool JobEnded() { return JobElapsed() >= g_scenario.stepMs * g_scenario.steps.size(); }

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        InitializeCriticalSection(&g_lock);
        char path[MAX_PATH] = {};
        GetModuleFileNameA(instance, path, MAX_PATH);
        g_folder = path;
        // Cuts everything after the last backslash and keeps the backslash. If the path had no
        // backslash, npos + 1 wraps to 0 and the folder is empty.
        g_folder.erase(g_folder.find_last_of('\\') + 1);
        ReadScenario();
    }
    return TRUE;
}

// Exported by SnxHidLib.def under their undecorated names.
#define ISP_EXPORT extern "C"

ISP_EXPORT int __stdcall SnxISP_GetDevNum(int vendorId, int productId)
{
    Log("SnxISP_GetDevNum(0x%04X, 0x%04X)", vendorId, productId);
    return g_scenario.devices;
}
ISP_EXPORT int __stdcall SnxISP_SetDevNum(int device)
{
    Log("SnxISP_SetDevNum(%d)", device);
    return 1;
}
ISP_EXPORT int __stdcall SnxISP_SetDevIndex(int index)
{
    Log("SnxISP_SetDevIndex(%d)", index);
    return 1;
}
ISP_EXPORT int __stdcall SnxISP_GetDevName(int index, char* name)
{
    Log("SnxISP_GetDevName(%d)", index);
    if (name)
        *name = 0;
    return 0;
}
ISP_EXPORT int __stdcall SnxISP_GetISPProcessPos()
{
    // The step index is the elapsed time divided by stepMs, with 0 treated as 1, and it is clamped
    // to the last step. With the defaults, 450 ms gives index 2, so the position is 100. Before
    // any job starts, steps[0] is returned.
    const size_t step = g_jobRunning ? JobElapsed() / (g_scenario.stepMs ? g_scenario.stepMs : 1) : 0;
    const int position = g_scenario.steps.empty()
                             ? 0
                             : g_scenario.steps[step < g_scenario.steps.size() ? step : g_scenario.steps.size() - 1];
    Log("SnxISP_GetISPProcessPos() = %d", position);
    return position;
}
ISP_EXPORT unsigned char __stdcall SnxISP_SetPassword(const char* password)
{
    Log("SnxISP_SetPassword(\"%s\")", password);
    return Answer("SnxISP_SetPassword");
}
ISP_EXPORT unsigned char __stdcall SnxISP_SetChipName(const char* chipName)
{
    Log("SnxISP_SetChipName(\"%s\")", chipName);
    return Answer("SnxISP_SetChipName");
}
ISP_EXPORT unsigned char __stdcall SnxISP_SetVendorID(std::uint16_t vendorId)
{
    Log("SnxISP_SetVendorID(0x%04X)", vendorId);
    return Answer("SnxISP_SetVendorID");
}
ISP_EXPORT unsigned char __stdcall SnxISP_SetProductID(std::uint16_t productId)
{
    Log("SnxISP_SetProductID(0x%04X)", productId);
    return Answer("SnxISP_SetProductID");
}
// This loader, like the other loaders and data calls except SnxISP_LoadHexBuffer, only logs and
// answers 0; the fail key does not affect it.
ISP_EXPORT unsigned char __stdcall SnxISP_LoadSN8FileData(const char* path)
{
    Log("SnxISP_LoadSN8FileData(\"%s\")", path);
    return 0;
}
ISP_EXPORT unsigned char __stdcall SnxISP_LoadBuffer(const unsigned char*, int size)
{
    Log("SnxISP_LoadBuffer(%d bytes)", size);
    return 0;
}
ISP_EXPORT std::uint16_t __stdcall SnxISP_StartISP()
{
    Log("SnxISP_StartISP()");
    // Any other start value leaves no job running, so SnxISP_IsWorkFinished keeps answering 0.
    if (g_scenario.start == 0) {
        g_jobStart = GetTickCount();
        g_jobRunning = true;
    }
    return static_cast<std::uint16_t>(g_scenario.start);
}
ISP_EXPORT std::uint16_t __stdcall SnxISP_GetLastErrorCode()
{
    // The last error becomes the final code only once the job's time has passed. Before that it is
    // whatever Answer set, or 0.
    if (g_jobRunning && JobEnded())
        g_lastError = g_scenario.finalCode;
    Log("SnxISP_GetLastErrorCode() = %d", g_lastError);
    return static_cast<std::uint16_t>(g_lastError);
}
ISP_EXPORT unsigned char __stdcall SnxISP_IsWorkFinished()
{
    const bool ended = g_jobRunning && JobEnded();
    Log("SnxISP_IsWorkFinished() = %d", ended ? 1 : 0);
    return ended ? 1 : 0;
}
ISP_EXPORT int __stdcall SnxISP_SetXtalEnable(int enable)
{
    Log("SnxISP_SetXtalEnable(%d)", enable);
    return 1;
}
ISP_EXPORT int __stdcall SnxISP_GetSN8CheckSum()
{
    Log("SnxISP_GetSN8CheckSum()");
    return 0x1234;
}
ISP_EXPORT unsigned char __stdcall SnxISP_WriteData(int address, const unsigned char*, int size)
{
    Log("SnxISP_WriteData(%d, %d bytes)", address, size);
    return 0;
}
ISP_EXPORT unsigned char __stdcall SnxISP_ReadData(int address, unsigned char*, int size)
{
    Log("SnxISP_ReadData(%d, %d bytes)", address, size);
    return 0;
}
ISP_EXPORT int __stdcall SnxISP_GetChipSeries()
{
    Log("SnxISP_GetChipSeries()");
    return 0;
}
ISP_EXPORT unsigned char __stdcall SnxISP_LoadHexFileData(const char* path)
{
    Log("SnxISP_LoadHexFileData(\"%s\")", path);
    return 0;
}
ISP_EXPORT unsigned char __stdcall SnxISP_LoadBinBuffer(const unsigned char*, int size)
{
    Log("SnxISP_LoadBinBuffer(%d bytes)", size);
    return 0;
}
ISP_EXPORT unsigned char __stdcall SnxISP_LoadHexBuffer(const unsigned char* data, int size)
{
    Log("SnxISP_LoadHexBuffer(%d bytes)", size);
    // The firmware is written before Answer, so it is kept even when the scenario fails this call.
    // Each call overwrites the file.
    if (FILE* file = std::fopen((g_folder + "SnxHidLib.hex").c_str(), "wb")) {
        if (data && size > 0)
            std::fwrite(data, 1, static_cast<size_t>(size), file);
        std::fclose(file);
    }
    return Answer("SnxISP_LoadHexBuffer");
}
ISP_EXPORT unsigned char __stdcall SnxISP_SetCodeSecurity(int enable)
{
    Log("SnxISP_SetCodeSecurity(%d)", enable);
    return Answer("SnxISP_SetCodeSecurity");
}
ISP_EXPORT int __stdcall SnxISP_SetResetFlag(int enable)
{
    Log("SnxISP_SetResetFlag(%d)", enable);
    return 1;
}
