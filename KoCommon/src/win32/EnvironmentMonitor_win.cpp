// The Windows half of the environment probes: each gathers what the system
// reports, lets CEnvironmentMonitor::Rules decide, and applies the result.
#include <winsock2.h>

#include "KoCommon/EnvironmentMonitor.h"

#include <endpointvolume.h>
#include <iphlpapi.h>
#include <mmdeviceapi.h>
#include <mmsystem.h>
#include <netlistmgr.h>
#include <physicalmonitorenumerationapi.h>
#include <tlhelp32.h>
#include <wbemidl.h>
#include <wininet.h>
#include <wrl/client.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "ComScope.h"
#include "KoCommon/ProxyConfig.h"
#include "KoCommon/Win32Wide.h"
#include "KoCommon/SystemLibrary.h"

using Microsoft::WRL::ComPtr;

namespace CEnvironmentMonitor {
namespace {

// Windows Sockets for the length of one probe, from the library loaded by
// name: a missing library or function means "not started".
class WinsockScope {
public:
    // Members are built in declaration order, so the library is loaded before the lookups that use
    // it. Startup runs only when all four functions were found, so a started scope can call any of
    // them.
    WinsockScope()
        : m_library("ws2_32.dll"),
          m_cleanup(m_library.Find<decltype(&WSACleanup)>("WSACleanup")),
          m_hostByName(m_library.Find<decltype(&gethostbyname)>("gethostbyname")),
          m_hostName(m_library.Find<decltype(&gethostname)>("gethostname")) {
        auto startup = m_library.Find<decltype(&WSAStartup)>("WSAStartup");
        WSADATA data;
        // MAKEWORD(2, 2) asks for Windows Sockets version 2.2; a non-zero return leaves the scope
        // not started.
        m_started = startup && m_cleanup && m_hostByName && m_hostName && startup(MAKEWORD(2, 2), &data) == 0;
    }
    // Each successful startup is matched by exactly one cleanup, and a failed one by none.
    ~WinsockScope() {
        if (m_started) m_cleanup();
    }
    WinsockScope(const WinsockScope&) = delete;
    WinsockScope& operator=(const WinsockScope&) = delete;

    bool Started() const { return m_started; }
    // Only once started.
    const hostent* HostByName(const char* name) const { return m_hostByName(name); }
    // gethostname returns 0 on success and writes the name into the caller's buffer of size bytes.
    bool HostName(char* name, int size) const { return m_hostName(name, size) == 0; }

private:
    SystemLibrary m_library;
    decltype(&WSACleanup) m_cleanup;
    decltype(&gethostbyname) m_hostByName;
    decltype(&gethostname) m_hostName;
    bool m_started;
};

// Owns one BSTR copied from a wide string and frees it when the scope ends; the conversion lets a
// temporary Bstr be passed where a COM call wants a BSTR.
class Bstr {
public:
    explicit Bstr(const wchar_t* text) : m_text(SysAllocString(text)) {}
    ~Bstr() { SysFreeString(m_text); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    operator BSTR() const { return m_text; }

private:
    BSTR m_text;
};

// A VARIANT that starts empty and is cleared at the end of its scope, so anything a Get or
// VariantChangeType stored in it, such as a BSTR, is released.
struct Variant : VARIANT {
    Variant() { VariantInit(this); }
    ~Variant() { VariantClear(this); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
};

// A WMI enumeration that never answers must not hang the caller.
constexpr long kWmiWaitMs = 5000;

// The last network result; CheckNet serves it until a reprobe is asked for.
std::atomic<bool> g_connected{false};
// True until the first probe, so the first CheckNet call always probes, even without reprobe.
std::atomic<bool> g_firstProbePending{true};

// The version is read once per process from ntdll's RtlGetNtVersionNumbers and classified by Rules
// from major and minor. If the function can't be found, Rules' unknown version is used.
const Rules::VersionInfo& CachedVersion() {
    static const Rules::VersionInfo version = [] {
        SystemLibrary ntdll("ntdll.dll");
        auto getNumbers = ntdll.Find<void(WINAPI*)(DWORD*, DWORD*, DWORD*)>("RtlGetNtVersionNumbers");
        if (!getNumbers) return Rules::UnknownVersion();
        DWORD major = 0, minor = 0, build = 0;
        getNumbers(&major, &minor, &build);
        return Rules::ClassifyVersion(major, minor);
    }();
    return version;
}

// Legacy systems take the older paths: WinInet for the network test and the winmm mixer for
// volume.
bool IsLegacy() { return OsVersion() == WindowsVersion_Legacy; }

// WinInet is loaded by name; a missing library or function counts as off line.
bool ProbeWinInet() {
    SystemLibrary wininet("wininet.dll");
    auto getState = wininet.Find<decltype(&InternetGetConnectedState)>("InternetGetConnectedState");
    DWORD flags = 0;
    return getState && getState(&flags, 0) != FALSE;
}

// Asks the Network List Manager over COM whether any connection reaches the internet; a failed
// creation or query counts as off line.
bool ProbeNetworkListManager() {
    ComScope com;
    ComPtr<INetworkListManager> manager;
    if (FAILED(CoCreateInstance(__uuidof(NetworkListManager), nullptr, CLSCTX_ALL, IID_PPV_ARGS(&manager)))) {
        return false;
    }
    VARIANT_BOOL connected = VARIANT_FALSE;
    return SUCCEEDED(manager->IsConnectedToInternet(&connected)) && connected == VARIANT_TRUE;
}

bool ReadSystemTimes(ULONGLONG& idle, ULONGLONG& kernel, ULONGLONG& user) {
    FILETIME idleTime, kernelTime, userTime;
    if (!GetSystemTimes(&idleTime, &kernelTime, &userTime)) return false;
    // Joins the two FILETIME halves into one 64-bit count; for example, high 1 and low 5 give
    // 4294967301.
    auto ticks = [](const FILETIME& time) { return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
    idle = ticks(idleTime);
    kernel = ticks(kernelTime);
    user = ticks(userTime);
    return true;
}

// Only an IPv4 entry with at least one address gives a result. The first address is copied out in
// network byte order, as stored, and Rules formats it as dotted text.
std::string FirstAddressOf(const hostent* host) {
    if (!host || host->h_addrtype != AF_INET || !host->h_addr_list || !host->h_addr_list[0]) return "";
    std::uint32_t address;
    std::memcpy(&address, host->h_addr_list[0], sizeof address);
    return Rules::DottedIPv4(address);
}

// The first call, made without a table, must fail with ERROR_INSUFFICIENT_BUFFER and report the
// size; any other answer returns an empty list. TRUE asks for the rows sorted. Each row keeps its
// destination, mask, interface index and first metric.
std::vector<Rules::RouteRow> ReadRoutes(const SystemLibrary& iphlpapi) {
    auto getForwardTable = iphlpapi.Find<decltype(&GetIpForwardTable)>("GetIpForwardTable");
    ULONG size = 0;
    if (!getForwardTable || getForwardTable(nullptr, &size, TRUE) != ERROR_INSUFFICIENT_BUFFER) return {};
    std::vector<unsigned char> buffer(size);
    auto* table = reinterpret_cast<MIB_IPFORWARDTABLE*>(buffer.data());
    if (getForwardTable(table, &size, TRUE) != NO_ERROR) return {};
    std::vector<Rules::RouteRow> rows;
    for (DWORD i = 0; i < table->dwNumEntries; ++i) {
        const MIB_IPFORWARDROW& row = table->table[i];
        rows.push_back({row.dwForwardDest, row.dwForwardMask, row.dwForwardIfIndex, row.dwForwardMetric1});
    }
    return rows;
}

// Tries a 260-byte buffer first and grows it once to the size the system reports. Returns the
// dotted address of the first row whose interface index matches, or an empty string.
std::string AddressOfInterface(const SystemLibrary& iphlpapi, DWORD interfaceIndex) {
    auto getAddressTable = iphlpapi.Find<decltype(&GetIpAddrTable)>("GetIpAddrTable");
    if (!getAddressTable) return "";
    ULONG size = 260;
    std::vector<unsigned char> buffer(size);
    DWORD result = getAddressTable(reinterpret_cast<MIB_IPADDRTABLE*>(buffer.data()), &size, FALSE);
    // The second call reuses the size the first call wrote back.
    if (result == ERROR_INSUFFICIENT_BUFFER) {
        buffer.assign(size, 0);
        result = getAddressTable(reinterpret_cast<MIB_IPADDRTABLE*>(buffer.data()), &size, FALSE);
    }
    if (result != NO_ERROR) return "";
    const auto* table = reinterpret_cast<const MIB_IPADDRTABLE*>(buffer.data());
    for (DWORD i = 0; i < table->dwNumEntries; ++i) {
        if (table->table[i].dwIndex == interfaceIndex) return Rules::DottedIPv4(table->table[i].dwAddr);
    }
    return "";
}

// Reads the ProgId of the current user's chosen ftp handler. RegGetValueA, when advapi32 exports
// it, checks the type and ends the string with its terminator; otherwise the older open-and-query
// path is used.
std::string ReadFtpHandlerProgId() {
    static const char kUserChoice[] =
        "Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\Ftp\\UserChoice\\";
    // Zero-filled, so the older path, which reads at most one byte less than the buffer, always
    // leaves a terminator.
    char text[261] = {};
    SystemLibrary advapi("advapi32.dll");
    using RegGetValueFunction = LSTATUS(WINAPI*)(HKEY, LPCSTR, LPCSTR, DWORD, LPDWORD, PVOID, LPDWORD);
    if (auto regGetValue = advapi.Find<RegGetValueFunction>("RegGetValueA")) {
        DWORD size = sizeof text;
        const LSTATUS status = regGetValue(HKEY_CURRENT_USER, kUserChoice, "Progid", RRF_RT_REG_SZ, nullptr, text, &size);
        return status == ERROR_SUCCESS ? text : "";
    }
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kUserChoice, 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
    DWORD type = 0;
    DWORD size = sizeof text - 1;  // a stored value need not end with its terminator
    const bool read = RegQueryValueExA(key, "ProgId", nullptr, &type, reinterpret_cast<BYTE*>(text), &size) ==
                          ERROR_SUCCESS &&
                      type == REG_SZ;
    RegCloseKey(key);
    return read ? text : "";
}

// Sets the default playback device's volume through Core Audio. With mute, value 1 mutes and any
// other value unmutes, and value is returned. Otherwise Rules turns the current level and value
// into the new level, which is written only if it differs. Any failure returns -1.
int SetEndpointVolume(int value, bool mute) {
    ComScope com;
    ComPtr<IMMDeviceEnumerator> devices;
    ComPtr<IMMDevice> speakers;
    ComPtr<IAudioEndpointVolume> volume;
    if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&devices))) ||
        FAILED(devices->GetDefaultAudioEndpoint(eRender, eConsole, &speakers)) ||
        FAILED(speakers->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_ALL, nullptr,
                                  reinterpret_cast<void**>(volume.GetAddressOf())))) {
        return -1;
    }
    if (mute) return SUCCEEDED(volume->SetMute(value == 1, nullptr)) ? value : -1;
    float scalar = 0;
    if (FAILED(volume->GetMasterVolumeLevelScalar(&scalar))) return -1;
    // The endpoint scalar runs from 0.0 to 1.0, and the level is written back as level / 100; for
    // example, 40 becomes 0.4.
    const int current = Rules::VolumeLevelFromScalar(scalar);
    const int level = Rules::NextVolumeLevel(current, value);
    if (level != current && FAILED(volume->SetMasterVolumeLevelScalar(level / 100.0f, nullptr))) return -1;
    return level;
}

// The mixer functions of winmm, loaded for one volume change.
struct MixerLibrary {
    // Each pointer is null when winmm lacks that function; Complete reports whether all seven were
    // found.
    explicit MixerLibrary(const SystemLibrary& winmm)
        : getNumDevs(winmm.Find<decltype(&mixerGetNumDevs)>("mixerGetNumDevs")),
          open(winmm.Find<decltype(&mixerOpen)>("mixerOpen")),
          close(winmm.Find<decltype(&mixerClose)>("mixerClose")),
          getLineInfo(winmm.Find<decltype(&mixerGetLineInfoW)>("mixerGetLineInfoW")),
          getLineControls(winmm.Find<decltype(&mixerGetLineControlsW)>("mixerGetLineControlsW")),
          getControlDetails(winmm.Find<decltype(&mixerGetControlDetailsW)>("mixerGetControlDetailsW")),
          setControlDetails(winmm.Find<decltype(&mixerSetControlDetails)>("mixerSetControlDetails")) {}

    bool Complete() const {
        return getNumDevs && open && close && getLineInfo && getLineControls && getControlDetails && setControlDetails;
    }

    decltype(&mixerGetNumDevs) getNumDevs;
    decltype(&mixerOpen) open;
    decltype(&mixerClose) close;
    decltype(&mixerGetLineInfoW) getLineInfo;
    decltype(&mixerGetLineControlsW) getLineControls;
    decltype(&mixerGetControlDetailsW) getControlDetails;
    decltype(&mixerSetControlDetails) setControlDetails;
};

// The speaker line's volume (or mute) control of one mixer device.
bool FindSpeakerControl(const MixerLibrary& mixers, HMIXER mixer, bool mute, MIXERCONTROLW& control) {
    // Finds the speaker destination line by component type, then the one control of the wanted
    // type on that line. The caller must already have set control.cbStruct, as
    // SetMixerDeviceVolume does.
    MIXERLINEW line = {};
    line.cbStruct = sizeof line;
    line.dwComponentType = MIXERLINE_COMPONENTTYPE_DST_SPEAKERS;
    const auto object = reinterpret_cast<HMIXEROBJ>(mixer);
    const DWORD byType = MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE;
    if (mixers.getLineInfo(object, &line, byType) != MMSYSERR_NOERROR) {
        return false;
    }
    MIXERLINECONTROLSW controls = {};
    controls.cbStruct = sizeof controls;
    controls.dwLineID = line.dwLineID;
    controls.dwControlType = mute ? MIXERCONTROL_CONTROLTYPE_MUTE : MIXERCONTROL_CONTROLTYPE_VOLUME;
    controls.cControls = 1;
    controls.cbmxctrl = sizeof control;
    controls.pamxctrl = &control;
    return mixers.getLineControls(object, &controls, MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) ==
           MMSYSERR_NOERROR;
}

// Opens one mixer device and sets its speaker control. For mute, value itself is written and
// returned. For volume, Rules turns the raw value into a level within the control's bounds, picks
// the next level in steps of 10 and gives the raw value to write. Any failed step returns -1, and
// the device is closed on every path after a successful open.
int SetMixerDeviceVolume(const MixerLibrary& mixers, UINT device, int value, bool mute) {
    HMIXER mixer;
    if (mixers.open(&mixer, device, 0, 0, MIXER_OBJECTF_MIXER) != MMSYSERR_NOERROR) return -1;
    const auto object = reinterpret_cast<HMIXEROBJ>(mixer);
    int result = -1;
    MIXERCONTROLW control = {};
    control.cbStruct = sizeof control;
    if (FindSpeakerControl(mixers, mixer, mute, control)) {
        MIXERCONTROLDETAILS_UNSIGNED number = {};  // same layout as the boolean details
        MIXERCONTROLDETAILS details = {};
        details.cbStruct = sizeof details;
        details.dwControlID = control.dwControlID;
        details.cChannels = 1;
        details.cbDetails = sizeof number;
        details.paDetails = &number;
        const DWORD flags = MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE;
        if (mute) {
            number.dwValue = static_cast<DWORD>(value);
            if (mixers.setControlDetails(object, &details, flags) == MMSYSERR_NOERROR) result = value;
        } else if (mixers.getControlDetails(object, &details, MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE) ==
                   MMSYSERR_NOERROR) {
            const int current = Rules::MixerLevel(number.dwValue, control.Bounds.dwMinimum, control.Bounds.dwMaximum);
            const int level = Rules::NextStepCodeLevel(current, value, 10);
            number.dwValue = Rules::MixerValue(level, control.Bounds.dwMaximum);
            if (mixers.setControlDetails(object, &details, flags) == MMSYSERR_NOERROR) result = level;
        }
    }
    mixers.close(mixer);
    return result;
}

int SetMixerVolume(int value, bool mute) {
    SystemLibrary winmm("winmm.dll");
    const MixerLibrary mixers(winmm);
    if (!mixers.Complete()) return -1;
    int result = -1;
    // Sets every mixer device in turn and returns the last device's result. The first failure
    // stops the loop with -1; with no devices, the result stays -1.
    for (UINT device = 0, count = mixers.getNumDevs(); device < count; ++device) {
        result = SetMixerDeviceVolume(mixers, device, value, mute);
        if (result == -1) break;
    }
    return result;
}

// Runs a WQL query and takes only the first object, waiting at most kWmiWaitMs for it. A failed
// query, an empty result or a timeout gives null.
ComPtr<IWbemClassObject> FirstWmiObject(IWbemServices* services, const wchar_t* query) {
    ComPtr<IEnumWbemClassObject> results;
    ComPtr<IWbemClassObject> first;
    ULONG count = 0;
    if (SUCCEEDED(services->ExecQuery(Bstr(L"WQL"), Bstr(query), WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY,
                                      nullptr, &results)) &&
        results) {
        results->Next(kWmiWaitMs, 1, first.GetAddressOf(), &count);
    }
    return count == 1 ? first : nullptr;
}

// The value is changed in place to a 32-bit integer before it is read. With no monitor or no
// readable value the result is 0, and the next level is then worked out from 0.
int ReadWmiBrightness(IWbemServices* services) {
    ComPtr<IWbemClassObject> monitor = FirstWmiObject(services, L"SELECT * FROM WmiMonitorBrightness");
    Variant current;
    if (!monitor || FAILED(monitor->Get(L"CurrentBrightness", 0, &current, nullptr, nullptr)) ||
        FAILED(VariantChangeType(&current, &current, 0, VT_I4))) {
        return 0;
    }
    return current.lVal;
}

// Process-wide COM security may already be set; RPC_E_TOO_LATE is then accepted and those settings
// stand. The connection is to the root\wmi namespace, and the proxy blanket lets the calls
// impersonate the caller.
bool ConnectToWmi(ComPtr<IWbemServices>& services) {
    const HRESULT security = CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT,
                                                  RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE, nullptr);
    if (FAILED(security) && security != RPC_E_TOO_LATE) return false;
    ComPtr<IWbemLocator> locator;
    return SUCCEEDED(CoCreateInstance(__uuidof(WbemLocator), nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&locator))) &&
           SUCCEEDED(locator->ConnectServer(Bstr(L"root\\wmi"), nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                            &services)) &&
           SUCCEEDED(CoSetProxyBlanket(services.Get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                                       RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE));
}

// Calling WmiSetBrightness needs the instance, for its __PATH, and the class, for the method's
// input signature from which the arguments object is spawned. The arguments are a timeout of 0 and
// the level as one unsigned byte.
bool CallWmiSetBrightness(IWbemServices* services, int level) {
    ComPtr<IWbemClassObject> methods = FirstWmiObject(services, L"Select * from WmiMonitorBrightnessMethods");
    ComPtr<IWbemClassObject> methodsClass, signature, arguments;
    if (!methods ||
        FAILED(services->GetObject(Bstr(L"WmiMonitorBrightnessMethods"), 0, nullptr, &methodsClass, nullptr)) ||
        FAILED(methodsClass->GetMethod(L"WmiSetBrightness", 0, &signature, nullptr)) || !signature ||
        FAILED(signature->SpawnInstance(0, &arguments))) {
        return false;
    }
    Variant timeout, brightness, path;
    timeout.vt = VT_I4;
    timeout.lVal = 0;
    brightness.vt = VT_UI1;
    brightness.bVal = static_cast<BYTE>(level);
    return SUCCEEDED(arguments->Put(L"Timeout", 0, &timeout, 0)) &&
           SUCCEEDED(arguments->Put(L"Brightness", 0, &brightness, 0)) &&
           SUCCEEDED(methods->Get(L"__PATH", 0, &path, nullptr, nullptr)) && path.vt == VT_BSTR &&
           SUCCEEDED(services->ExecMethod(path.bstrVal, Bstr(L"WmiSetBrightness"), 0, nullptr, arguments.Get(),
                                          nullptr, nullptr));
}

int SetBrightnessByWmi(int value) {
    // Only a thread that had no COM yet: this probe may not change its apartment.
    ComScope com(COINIT_MULTITHREADED);
    // Both S_FALSE (COM already started on this thread) and a failure such as RPC_E_CHANGED_MODE
    // end the probe with -1.
    if (com.Result() != S_OK) return -1;
    ComPtr<IWbemServices> services;
    if (!ConnectToWmi(services)) return -1;
    // Rules receives the current brightness, or 0 if it can't be read, together with value and a
    // step of 10.
    const int level = Rules::NextStepCodeLevel(ReadWmiBrightness(services.Get()), value, 10);
    return CallWmiSetBrightness(services.Get(), level) ? level : -1;
}

// The fallback through the monitor configuration functions of Dxva2 needs all six of them. Only
// the first physical monitor of the primary display is read and set. Once the handles are
// obtained, they are released on every path. The level Rules computed is returned once the
// brightness could be read.
int SetBrightnessByMonitor(int value) {
    SystemLibrary dxva("Dxva2");
    auto countMonitors = dxva.Find<BOOL(WINAPI*)(HMONITOR, LPDWORD)>("GetNumberOfPhysicalMonitorsFromHMONITOR");
    auto getMonitors = dxva.Find<BOOL(WINAPI*)(HMONITOR, DWORD, LPPHYSICAL_MONITOR)>("GetPhysicalMonitorsFromHMONITOR");
    auto getCapabilities = dxva.Find<BOOL(WINAPI*)(HANDLE, LPDWORD, LPDWORD)>("GetMonitorCapabilities");
    auto getBrightness = dxva.Find<BOOL(WINAPI*)(HANDLE, LPDWORD, LPDWORD, LPDWORD)>("GetMonitorBrightness");
    auto setBrightness = dxva.Find<BOOL(WINAPI*)(HANDLE, DWORD)>("SetMonitorBrightness");
    auto destroyMonitors = dxva.Find<BOOL(WINAPI*)(DWORD, LPPHYSICAL_MONITOR)>("DestroyPhysicalMonitors");
    if (!countMonitors || !getMonitors || !getCapabilities || !getBrightness || !setBrightness || !destroyMonitors) {
        return -1;
    }
    // Asking for point 0,0 with MONITOR_DEFAULTTOPRIMARY gives the primary display's handle.
    const HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    DWORD count = 0;
    if (!countMonitors(primary, &count) || count == 0) return -1;
    std::vector<PHYSICAL_MONITOR> monitors(count);
    if (!getMonitors(primary, count, monitors.data())) return -1;

    const HANDLE first = monitors[0].hPhysicalMonitor;
    DWORD capabilities = 0, temperatures = 0, minimum = 0, current = 0, maximum = 0;
    getCapabilities(first, &capabilities, &temperatures);
    int level = -1;
    if (getBrightness(first, &minimum, &current, &maximum)) {
        level = Rules::MonitorBrightnessLevel(static_cast<int>(current), static_cast<int>(maximum), value);
        setBrightness(first, static_cast<DWORD>(level));
    }
    destroyMonitors(count, monitors.data());
    return level;
}

}  // namespace

// Both this and OsVersionName read the version cached on first use.
WindowsVersion OsVersion() { return CachedVersion().value; }

std::string OsVersionName() { return CachedVersion().name; }

bool CheckNet(bool reprobe) {
    // A configured proxy is taken as being on line.
    const CProxyConfig* proxy = CProxyConfig::Registered();
    if (proxy && proxy->m_nProxyType != 0) return true;
    // Without reprobe, later calls return the stored result and call no system function.
    if (!g_firstProbePending && !reprobe) return g_connected;
    const bool connected = IsLegacy() ? ProbeWinInet() : ProbeNetworkListManager();
    // The result is stored before the pending flag clears, so a thread that sees the flag cleared
    // also sees a result.
    g_connected.exchange(connected);
    g_firstProbePending = false;
    return connected;
}

// Samples the system times twice, one second apart, and counts the processor as free when Rules
// puts the load at 49 or less. The caller is blocked for about a second.
bool CheckCPU() {
    ULONGLONG idle1, kernel1, user1, idle2, kernel2, user2;
    if (!ReadSystemTimes(idle1, kernel1, user1)) return false;
    Sleep(1000);
    if (!ReadSystemTimes(idle2, kernel2, user2)) return false;
    return Rules::ProcessorLoad(idle2 - idle1, kernel2 - kernel1, user2 - user1) <= 49;
}

// GetNativeSystemInfo reports the machine's own architecture, even to a 32-bit process under
// WOW64; where kernel32 lacks it, GetSystemInfo is used. The word size is worked out once per
// process.
int Check64_32BitSystem() {
    static const int wordSize = [] {
        SYSTEM_INFO info = {};
        SystemLibrary kernel("kernel32.dll");
        if (auto getNative = kernel.Find<void(WINAPI*)(LPSYSTEM_INFO)>("GetNativeSystemInfo")) {
            getNative(&info);
        } else {
            GetSystemInfo(&info);
        }
        return Rules::WordSizeOfArchitecture(info.wProcessorArchitecture);
    }();
    return wordSize;
}

// Enables the shutdown privilege in this process's token. Each failure is silent, and once the
// token is opened its handle is always closed.
void ElevatePermission() {
    HANDLE token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return;
    TOKEN_PRIVILEGES privileges = {};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid)) {
        AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    }
    CloseHandle(token);
}

// Returns the cached size, which the mutex shares between threads. Only refresh reads the display
// again; before the first refresh the size is 0 by 0. If the display settings can't be read, the
// screen metrics are used.
POINT GetSystemResolution(bool refresh) {
    static std::mutex lock;
    static POINT size = {0, 0};
    std::lock_guard<std::mutex> guard(lock);
    if (refresh) {
        DEVMODEW mode = {};
        // dmSize tells the system which layout is passed, so the layout size is fixed at compile
        // time.
        static_assert(sizeof mode == 220, "the display settings structure of the platform");
        mode.dmSize = sizeof mode;
        if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode)) {
            size = {static_cast<LONG>(mode.dmPelsWidth), static_cast<LONG>(mode.dmPelsHeight)};
        } else {
            size = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        }
    }
    return size;
}

// The virtual screen covers all monitors, and its left or top is negative when a monitor lies left
// of or above the primary one. The work area is the primary monitor's area minus the taskbar.
void GetScreenRect(RECT& workArea, RECT& virtualScreen) {
    virtualScreen.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    virtualScreen.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    virtualScreen.right = virtualScreen.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    virtualScreen.bottom = virtualScreen.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
}

std::string GetInternetIP() {
    static std::mutex lock;
    static std::string address = "0.0.0.0";
    std::lock_guard<std::mutex> guard(lock);
    if (address == "0.0.0.0") {
        WinsockScope sockets;
        const std::string found = sockets.Started() ? FirstAddressOf(sockets.HostByName(KO_IP_LOOKUP_HOST)) : "";
        if (!found.empty()) address = found;
    }
    return address;
}

// Resolves the machine's own host name and returns its first IPv4 address, or an empty string.
std::string GetLocalIP() {
    WinsockScope sockets;
    char name[256] = {};
    if (!sockets.Started() || !sockets.HostName(name, sizeof name)) return "";
    return FirstAddressOf(sockets.HostByName(name));
}

// Takes the interface that Rules picks from the route table and returns its address; an index of 0
// means no interface was picked.
std::string GetLocalIP_Using() {
    SystemLibrary iphlpapi("iphlpapi.dll");
    const DWORD routed = Rules::DefaultRouteInterface(ReadRoutes(iphlpapi));
    return routed ? AddressOfInterface(iphlpapi, routed) : "";
}

// Read once per process, so a later change of the user's choice is not seen.
std::string GetDefaultBrowser() {
    static const std::string browser = Rules::BrowserFromProgId(ReadFtpHandlerProgId());
    return browser;
}

// The Winsock host name comes first. When Winsock can't start or the call fails, the system's
// computer name is used, and the result is empty if both fail. The inner block ends the Winsock
// scope before the fallback.
std::string GetComputerName_2312() {
    char name[128] = {};
    {
        WinsockScope sockets;
        if (sockets.Started() && !sockets.HostName(name, sizeof name)) name[0] = '\0';
    }
    if (!name[0]) {
        DWORD size = sizeof name;
        if (!GetComputerNameA(name, &size)) name[0] = '\0';
    }
    return name;
}

// Compares exeName exactly, case included, with each process's executable name and stops at the
// first match.
bool IsProgramRunning(std::u16string exeName) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    PROCESSENTRY32W process = {};
    process.dwSize = sizeof process;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &process); more && !found; more = Process32NextW(snapshot, &process)) {
        found = exeName == AsUtf16(process.szExeFile);
    }
    CloseHandle(snapshot);
    return found;
}

// Legacy systems use the winmm mixer and others the Core Audio endpoint; both return the new level
// or mute value, or -1.
int SetVolume(int value, bool mute) {
    return IsLegacy() ? SetMixerVolume(value, mute) : SetEndpointVolume(value, mute);
}

// Rules clamps the level and builds one 256-entry ramp, which is copied to all three colour
// channels of the whole screen.
int SetBrightness(int level) {
    const int clamped = Rules::ClampGammaLevel(level);
    SystemLibrary gdi("gdi32.dll");
    auto setGammaRamp = gdi.Find<BOOL(WINAPI*)(HDC, LPVOID)>("SetDeviceGammaRamp");
    if (!setGammaRamp) return -1;
    const HDC screen = GetDC(nullptr);
    if (!screen) return -1;
    const auto channel = Rules::GammaRamp(clamped);
    WORD ramp[3][256];
    for (auto& colour : ramp) std::memcpy(colour, channel.data(), sizeof colour);
    setGammaRamp(screen, ramp);  // some displays refuse a ramp; the level is reported all the same
    ReleaseDC(nullptr, screen);
    return clamped;
}

// Legacy systems return 1 without changing anything; otherwise WMI is tried first, and the monitor
// functions only when WMI returns -1.
int SetBrightness_NotUse(int value) {
    if (IsLegacy()) return 1;
    const int level = SetBrightnessByWmi(value);
    return level != -1 ? level : SetBrightnessByMonitor(value);
}

}  // namespace CEnvironmentMonitor
