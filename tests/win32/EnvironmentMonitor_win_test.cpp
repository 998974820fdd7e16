// The probes against the system they run on. Where this machine has the
// service (version, display, processes, registry, network state) the answer
// is checked against a second, independent system call; where it has no such
// device (audio endpoint, controllable monitor) the documented fallback is
// checked, and the test name says so.
#include <windows.h>
#include <wininet.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "KoCommon/EnvironmentMonitor.h"
#include "KoCommon/KoDecrypt.h"
#include "KoCommon/ProxyConfig.h"

namespace Monitor = CEnvironmentMonitor;

namespace {

// Zero holds only while no earlier call in this process has asked for a refresh.
TEST(EnvironmentProbe, ResolutionIsZeroUntilRefreshedThenTheScreenSize) {
    const POINT before = Monitor::GetSystemResolution(false);
    EXPECT_EQ(before.x, 0);
    EXPECT_EQ(before.y, 0);
    const POINT refreshed = Monitor::GetSystemResolution(true);
    EXPECT_EQ(refreshed.x, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(refreshed.y, GetSystemMetrics(SM_CYSCREEN));
    // Without a refresh the value from the last refresh is returned.
    const POINT cached = Monitor::GetSystemResolution(false);
    EXPECT_EQ(cached.x, refreshed.x);
    EXPECT_EQ(cached.y, refreshed.y);
}

TEST(EnvironmentProbe, VersionMatchesTheKernelsNumbers) {
    OSVERSIONINFOW kernel = {};
    kernel.dwOSVersionInfoSize = sizeof kernel;
    using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    // RtlGetVersion from ntdll gives the kernel's real version numbers, which a compatibility
    // manifest does not alter.
    auto getVersion = reinterpret_cast<RtlGetVersion>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    ASSERT_NE(getVersion, nullptr);
    ASSERT_EQ(getVersion(&kernel), 0);
    // The expected result comes from the probe's own classification rule, so this checks that the
    // probe reads the right numbers, not the table of names.
    const auto expected = Monitor::Rules::ClassifyVersion(kernel.dwMajorVersion, kernel.dwMinorVersion);
    EXPECT_EQ(Monitor::OsVersion(), expected.value);
    EXPECT_EQ(Monitor::OsVersionName(), expected.name);
}

// The Wine test sessions report the Windows version they were asked for
// (win10 as users run, win7 for the paths of older systems).
TEST(EnvironmentProbe, VersionIsTheOneTheTestSessionAskedFor) {
    // Set by the Wine test session to the version it was started with.
    const char* session = std::getenv("KO_WINE_VERSION");
    if (!session) GTEST_SKIP() << "not in a Wine test session";
    const std::map<std::string, std::string> names = {
        {"win10", "Win10"}, {"win81", "Win8.1"}, {"win8", "Win8"}, {"win7", "Win7"},
        {"vista", "Windows Vista and 2008"}, {"winxp", "Windows XP"}};
    // An unknown session name fails the test instead of being skipped.
    ASSERT_EQ(names.count(session), 1u) << session;
    EXPECT_EQ(Monitor::OsVersionName(), names.at(session));
}

TEST(EnvironmentProbe, ScreenRectanglesHoldThePrimaryMonitor) {
    RECT workArea = {}, virtualScreen = {};
    Monitor::GetScreenRect(workArea, virtualScreen);
    MONITORINFO primary = {};
    primary.cbSize = sizeof primary;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary));
    EXPECT_TRUE(EqualRect(&workArea, &primary.rcWork));
    RECT both;
    UnionRect(&both, &virtualScreen, &primary.rcMonitor);
    // The union equals the virtual screen only when the primary monitor lies wholly inside it.
    EXPECT_TRUE(EqualRect(&both, &virtualScreen));  // the virtual screen contains the primary monitor
}

TEST(EnvironmentProbe, WordSizeFollowsTheProcessorArchitecture) {
    BOOL emulated = FALSE;
    ASSERT_TRUE(IsWow64Process(GetCurrentProcess(), &emulated));
    // Expects 64 only when this process runs under WOW64, and 32 in every other case.
    EXPECT_EQ(Monitor::Check64_32BitSystem(), emulated ? 64 : 32);
}

TEST(EnvironmentProbe, ComputerNameIsTheHostName) {
    char expected[256] = {};
    DWORD size = sizeof expected;
    ASSERT_TRUE(GetComputerNameExA(ComputerNameDnsHostname, expected, &size));
    // Host names are compared without regard to case.
    EXPECT_STRCASEEQ(Monitor::GetComputerName_2312().c_str(), expected);
}

TEST(EnvironmentProbe, RunningProgramIsFoundByItsExactFileName) {
    wchar_t path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
    std::u16string name = reinterpret_cast<const char16_t*>(path);
    // rfind gives npos when there is no backslash, and npos + 1 wraps to 0, so the whole string is
    // kept.
    name = name.substr(name.rfind(u'\\') + 1);
    EXPECT_TRUE(Monitor::IsProgramRunning(name));

    std::u16string shouted = name;
    // ASCII lower-case letters are moved up by 32, for example 'a' (0x61) to 'A' (0x41); other
    // characters stay.
    for (char16_t& c : shouted) c = c >= u'a' && c <= u'z' ? c - 32 : c;
    // Ensures the name had lower-case letters, otherwise the case check below would test nothing.
    ASSERT_NE(shouted, name);
    EXPECT_FALSE(Monitor::IsProgramRunning(shouted));  // case matters
    EXPECT_FALSE(Monitor::IsProgramRunning(u"no_such_program_here.exe"));
    EXPECT_FALSE(Monitor::IsProgramRunning(u""));
}

TEST(EnvironmentProbe, DefaultBrowserComesFromTheFtpHandlerAndIsCached) {
    const char* key = "Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\Ftp\\UserChoice";
    // The size counts the terminating zero: "IE.FTP" is 6 characters plus 1, "Other.FTP" 9 plus 1.
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, key, "ProgId", REG_SZ, "IE.FTP", 7), ERROR_SUCCESS);
    EXPECT_EQ(Monitor::GetDefaultBrowser(), "IE");
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, key, "ProgId", REG_SZ, "Other.FTP", 10), ERROR_SUCCESS);
    // The registry now names another handler, yet the first answer is returned again; this holds
    // only if no earlier call in the process filled the cache.
    EXPECT_EQ(Monitor::GetDefaultBrowser(), "IE");
}

TEST(EnvironmentProbe, AddressProbesGiveDottedTextOrEmpty) {
    for (const std::string& address : {Monitor::GetLocalIP(), Monitor::GetLocalIP_Using()}) {
        if (address.empty()) continue;
        unsigned a, b, c, d;
        char rest;
        EXPECT_EQ(std::sscanf(address.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &rest), 4) << address;
    }
}

TEST(EnvironmentProbe, ShutdownPrivilegeIsEnabled) {
    Monitor::ElevatePermission();
    HANDLE token;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    LUID shutdown;
    ASSERT_TRUE(LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &shutdown));
    // One privilege, all of the set required, so PrivilegeCheck reports whether shutdown is
    // enabled on the token.
    PRIVILEGE_SET wanted = {1, PRIVILEGE_SET_ALL_NECESSARY, {{shutdown, 0}}};
    BOOL enabled = FALSE;
    ASSERT_TRUE(PrivilegeCheck(token, &wanted, &enabled));
    CloseHandle(token);
    EXPECT_TRUE(enabled);
}

TEST(EnvironmentProbe, GammaRampLevelIsClampedAndReported) {
    // Levels are clamped to 0..255 and the clamped level is returned: 300 gives 255, -4 gives 0.
    EXPECT_EQ(Monitor::SetBrightness(300), 255);
    EXPECT_EQ(Monitor::SetBrightness(-4), 0);
    EXPECT_EQ(Monitor::SetBrightness(128), 128);  // the identity ramp, left in place
}

TEST(EnvironmentProbe, VolumeWithoutAnAudioDeviceFallsBackToMinusOne) {
    // Without an audio endpoint both calls fall back to -1, whatever level or flag is passed.
    EXPECT_EQ(Monitor::SetVolume(150, false), -1);
    EXPECT_EQ(Monitor::SetVolume(1, true), -1);
}

TEST(EnvironmentProbe, PanelBrightnessWithoutAControllableMonitorFallsBackToMinusOne) {
    EXPECT_EQ(Monitor::SetBrightness_NotUse(200), -1);
    EXPECT_EQ(Monitor::SetBrightness_NotUse(50), -1);
}

// CheckNet reads the proxy settings from .\config beside the current directory.
class CheckNetTest : public testing::Test {
protected:
    // Each process gets its own folder with a config subfolder, made the current directory so
    // .\config resolves there.
    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        m_folder = std::string(temp) + "ko_checknet_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(m_folder.c_str(), nullptr);
        CreateDirectoryA((m_folder + "\\config").c_str(), nullptr);
        GetCurrentDirectoryA(MAX_PATH, m_previous);
        SetCurrentDirectoryA(m_folder.c_str());
    }
    void TearDown() override {
        // The file goes first because RemoveDirectory removes only empty folders, and the old
        // directory is restored before removal because Windows does not remove the current
        // directory.
        DeleteFileA(".\\config\\ProxyConfig.ini");
        SetCurrentDirectoryA(m_previous);
        RemoveDirectoryA((m_folder + "\\config").c_str());
        RemoveDirectoryA(m_folder.c_str());
    }

    std::string m_folder;
    char m_previous[MAX_PATH] = {};
};

TEST_F(CheckNetTest, WithoutAProxyFileTheSystemsConnectionStateIsProbedAndCached) {
    CProxyConfig settings;  // no file: no proxy
    ASSERT_EQ(settings.m_nProxyType, 0);
    DWORD flags = 0;
    // WinINet's answer is the independent reading the probe must match.
    const bool connected = InternetGetConnectedState(&flags, 0) != FALSE;
    EXPECT_EQ(Monitor::CheckNet(true), connected);
    // The call without refresh returns the state found by the refreshing call.
    EXPECT_EQ(Monitor::CheckNet(false), connected);
}

TEST_F(CheckNetTest, WithAProxyFileTheMachineCountsAsOnLine) {
    std::vector<std::string> lines = {"proxyType=1", "proxyIP=127.0.0.1", "proxyPort=3128"};
    // Writes the proxy file in the encrypted form CProxyConfig reads, with the key it uses.
    ASSERT_TRUE(KoDecrypt::Vector_2_EncryptFile(lines, "TarnLinkGuard", ".\\config\\ProxyConfig.ini"));
    CProxyConfig settings;
    ASSERT_EQ(settings.m_nProxyType, 1);
    // With a proxy configured, the machine counts as connected with or without a refresh.
    EXPECT_TRUE(Monitor::CheckNet(false));
    EXPECT_TRUE(Monitor::CheckNet(true));
}

}  // namespace
