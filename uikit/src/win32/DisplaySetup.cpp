/*
 * Makes the process DPI aware, then works out the DPI, the monitor's physical width and the UI
 * scale. It hands the scale to the shared utilities and creates the shared fonts. The physical
 * width comes from GDI on Windows 8.1 and 10, and from the last monitor's EDID registry data on
 * other versions.
 */
#include "uikit/DisplaySetup.h"

#include <windows.h>

#include <initguid.h>  // defines the device class GUIDs here
#include <devguid.h>
#include <setupapi.h>

#include <string>
#include <vector>

#include "KoCommon/EnvironmentMonitor.h"
#include "KoCommon/SystemLibrary.h"
#include "KoCommon/Util.h"
#include "uikit/Edid.h"
#include "uikit/FontSet.h"
#include "uikit/UiScale.h"

namespace uikit {

namespace {

// The values the Shcore API uses for per-monitor awareness and for the effective DPI type.
constexpr int kPerMonitorAware = 2;
constexpr int kEffectiveDpi = 0;

void BecomeDpiAware() {
    ::SetProcessDPIAware();
    HMODULE shcore = ::LoadLibraryW(L"Shcore.dll");
    using SetAwareness = HRESULT(WINAPI*)(int);
    if (auto set = FindFunction<SetAwareness>(shcore, "SetProcessDpiAwareness")) set(kPerMonitorAware);
    if (shcore) ::FreeLibrary(shcore);
}

// Finds the effective horizontal DPI of the monitor nearest the desktop window. It falls back to
// the desktop DC's LOGPIXELSX when GetDpiForMonitor is missing or fails.
int MeasureDpi() {
    HMONITOR monitor = ::MonitorFromWindow(::GetDesktopWindow(), MONITOR_DEFAULTTONEAREST);
    HMODULE shcore = ::LoadLibraryW(L"SHCore.dll");
    using GetDpi = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    UINT x = 0, y = 0;
    const auto get = FindFunction<GetDpi>(shcore, "GetDpiForMonitor");
    const bool found = get && SUCCEEDED(get(monitor, kEffectiveDpi, &x, &y));
    if (shcore) ::FreeLibrary(shcore);
    if (found) return static_cast<int>(x);
    HWND desktop = ::GetDesktopWindow();
    HDC dc = ::GetDC(desktop);
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSX);
    ::ReleaseDC(desktop, dc);
    return dpi;
}

int DesktopHorizontalSizeMm() {
    HWND desktop = ::GetDesktopWindow();
    HDC dc = ::GetDC(desktop);
    // HORZSIZE is the display width in millimetres.
    const int mm = ::GetDeviceCaps(dc, HORZSIZE);
    ::ReleaseDC(desktop, dc);
    return mm;
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM names) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoW(monitor, &info)) {
        ::OutputDebugStringW(info.szDevice);
        reinterpret_cast<std::vector<std::wstring>*>(names)->push_back(info.szDevice);
    }
    // Returning TRUE keeps the enumeration going over every monitor.
    return TRUE;
}

// The hardware model of the monitor on the display device ("DEL4065" from
// "MONITOR\DEL4065\{...}\0001"), empty when not found.
std::wstring MonitorModel(const std::wstring& displayName) {
    DISPLAY_DEVICEW adapter{};
    adapter.cb = sizeof(adapter);
    for (DWORD i = 0; ::EnumDisplayDevicesW(nullptr, i, &adapter, 0); ++i) {
        if (displayName != adapter.DeviceName) continue;
        DISPLAY_DEVICEW monitor{};
        monitor.cb = sizeof(monitor);
        // A matching adapter with no monitor attached ends the search with nothing.
        if (!::EnumDisplayDevicesW(adapter.DeviceName, 0, &monitor, 0)) return {};
        const std::wstring id = monitor.DeviceID;
        const size_t first = id.find(L'\\');
        // The model lies between the first two backslashes of the device ID; an ID with fewer than
        // two gives empty.
        const size_t second = first == std::wstring::npos ? first : id.find(L'\\', first + 1);
        if (second == std::wstring::npos) return {};
        return id.substr(first + 1, second - first - 1);
    }
    return {};
}

// Scans the present monitor devices for an instance ID that contains the model, and reads the EDID
// value of each match until one gives a nonzero width. It returns 0 when none does.
int EdidWidthOfModel(const std::wstring& model) {
    HDEVINFO devices = ::SetupDiGetClassDevsW(&GUID_DEVCLASS_MONITOR, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) return 0;
    int width = 0;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof(device);
    for (DWORD i = 0; width == 0 && ::SetupDiEnumDeviceInfo(devices, i, &device); ++i) {
        wchar_t instance[512] = {};
        if (!::SetupDiGetDeviceInstanceIdW(devices, &device, instance, 512, nullptr)) continue;
        if (std::wstring(instance).find(model) == std::wstring::npos) continue;
        HKEY key = ::SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE) continue;
        BYTE edid[1024];
        DWORD size = sizeof(edid);
        if (::RegQueryValueExW(key, L"EDID", nullptr, nullptr, edid, &size) == ERROR_SUCCESS)
            width = EdidImageSizeMm(edid, size).width;
        ::RegCloseKey(key);
    }
    ::SetupDiDestroyDeviceInfoList(devices);
    return width;
}

// The physical width of the last monitor from its EDID, 0 when unknown.
int MonitorWidthFromEdid() {
    std::vector<std::wstring> names;
    ::EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&names));
    if (names.empty()) return 0;
    const std::wstring model = MonitorModel(names.back());
    return model.empty() ? 0 : EdidWidthOfModel(model);
}

}  // namespace

DisplayValues SetUpDisplay() {
    using namespace CEnvironmentMonitor;
    // Read before the process is made DPI aware; moving it below would run the query under a
    // different awareness.
    const int screenWidth = GetSystemResolution(true).x;
    BecomeDpiAware();
    DisplayValues values;
    values.dpi = MeasureDpi();
    const WindowsVersion version = OsVersion();
    values.physicalWidthMm = version == WindowsVersion_81 || version == WindowsVersion_10 ? DesktopHorizontalSizeMm()
                                                                                          : MonitorWidthFromEdid();
    // InitDPI and the fonts both get this scale, and CFontSet::Create here comes before any lazy
    // font access can create them with UiScale::Current.
    values.scale = UiScale::FromDisplay(values.dpi, screenWidth, values.physicalWidthMm);
    CUtil::InitDPI(values.scale);
    CFontSet::Create(version == WindowsVersion_Legacy, values.scale);
    return values;
}

}  // namespace uikit
