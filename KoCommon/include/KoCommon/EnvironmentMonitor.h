#pragma once
// Questions about the machine the program runs on, and the few settings it
// changes (volume, brightness). Failed system calls never throw: each probe
// returns its fallback ("faile"/7, false, "0.0.0.0", "", "no_browser", -1).
//
// The rules each probe applies to what the system tells it are portable and
// live in CEnvironmentMonitor::Rules; the probes themselves exist only in
// the Windows build.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "KoCommon/KoExport.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace CEnvironmentMonitor {

enum WindowsVersion : int {
    WindowsVersion_Legacy = 0,  // 5.x: several probes take the older road
    WindowsVersion_Vista = 1,
    WindowsVersion_7 = 2,
    WindowsVersion_8 = 3,
    WindowsVersion_81 = 4,
    WindowsVersion_10 = 5,
    WindowsVersion_Other = 6,
    WindowsVersion_Unknown = 7,
};

namespace Rules {

struct VersionInfo {
    WindowsVersion value;
    const char* name;
};
VersionInfo ClassifyVersion(unsigned long major, unsigned long minor);
VersionInfo UnknownVersion();

// Step requests of the current volume path: above 100 is one step up, below
// 0 one step down (10 points); the result is clamped to 0..100.
int NextVolumeLevel(int current, int value);
// Step codes of the mixer and brightness paths: 200 up, -200 down by step;
// the result is clamped to 0..100.
int NextStepCodeLevel(int current, int value, int step);
// Core Audio's scalar (0..1) as a level 0..100, halves rounded down.
int VolumeLevelFromScalar(float scalar);
// A mixer control's position as a level, and a level as a control value.
int MixerLevel(unsigned long value, unsigned long minimum, unsigned long maximum);
unsigned long MixerValue(int level, unsigned long maximum);
// Monitor brightness through the monitor configuration functions.
int MonitorBrightnessLevel(int current, int maximum, int value);

int ClampGammaLevel(int level);
// One channel of the gamma ramp; level 128 gives the identity ramp.
std::array<std::uint16_t, 256> GammaRamp(int level);

struct RouteRow {
    std::uint32_t destination;
    std::uint32_t mask;
    std::uint32_t interfaceIndex;
    std::uint32_t metric;
};
// Interface of the default route with the lowest metric (the first one on
// a tie); 0 when there is no default route.
std::uint32_t DefaultRouteInterface(const std::vector<RouteRow>& rows);
// An IPv4 address as stored in network order, in dotted form.
std::string DottedIPv4(std::uint32_t networkOrder);

// The user's default browser from the handler's program id ("IE.FTP" → "IE").
std::string BrowserFromProgId(const std::string& progId);

// Busy percentage from the differences of the system times (kernel time
// includes idle time); 0 when no time passed.
int ProcessorLoad(std::uint64_t idle, std::uint64_t kernel, std::uint64_t user);

int WordSizeOfArchitecture(unsigned int processorArchitecture);

}  // namespace Rules

#ifdef _WIN32
KO_API WindowsVersion OsVersion();
KO_API std::string OsVersionName();
KO_API bool CheckNet(bool reprobe);
KO_API bool CheckCPU();
KO_API int Check64_32BitSystem();
KO_API void ElevatePermission();
KO_API POINT GetSystemResolution(bool refresh);
KO_API void GetScreenRect(RECT& workArea, RECT& virtualScreen);
KO_API std::string GetInternetIP();
KO_API std::string GetLocalIP();
KO_API std::string GetLocalIP_Using();
KO_API std::string GetDefaultBrowser();
KO_API std::string GetComputerName_2312();
KO_API bool IsProgramRunning(std::u16string exeName);
KO_API int SetVolume(int value, bool mute);
KO_API int SetBrightness(int level);
KO_API int SetBrightness_NotUse(int value);
#endif

}  // namespace CEnvironmentMonitor
