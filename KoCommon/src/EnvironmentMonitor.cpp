// The portable half of the environment probes: what each probe concludes
// from the numbers the system gives it.
#include "KoCommon/EnvironmentMonitor.h"

#include <algorithm>
#include <cstdio>

namespace CEnvironmentMonitor {
namespace Rules {
namespace {

// Clamps in 64 bits before narrowing, so a step beyond int range cannot wrap.
int ClampLevel(long long level) { return static_cast<int>(std::clamp(level, 0LL, 100LL)); }

}  // namespace

// Major 5 with any minor above 1 counts as 2003, major 6 with a minor above 3 falls through to
// other, and major 10 ignores the minor.
VersionInfo ClassifyVersion(unsigned long major, unsigned long minor) {
    if (major == 5) {
        if (minor == 0) return {WindowsVersion_Legacy, "Windows 2000"};
        if (minor == 1) return {WindowsVersion_Legacy, "Windows XP"};
        return {WindowsVersion_Legacy, "Windows 2003"};
    }
    if (major == 6) {
        switch (minor) {
            case 0: return {WindowsVersion_Vista, "Windows Vista and 2008"};
            case 1: return {WindowsVersion_7, "Win7"};
            case 2: return {WindowsVersion_8, "Win8"};
            case 3: return {WindowsVersion_81, "Win8.1"};
        }
    }
    if (major == 10) return {WindowsVersion_10, "Win10"};
    return {WindowsVersion_Other, "other"};
}

VersionInfo UnknownVersion() { return {WindowsVersion_Unknown, "faile"}; }

// Values above 100 step up by 10 and values below 0 step down by 10: current 95 with 101 gives
// 105, clamped to 100.
int NextVolumeLevel(int current, int value) {
    long long level = value;
    if (value > 100) level = current + 10LL;
    if (value < 0) level = current - 10LL;
    return ClampLevel(level);
}

// Only 200 and -200 mean a step; any other value is the level itself, clamped to 0–100.
int NextStepCodeLevel(int current, int value, int step) {
    long long level = value;
    if (value == 200) level = static_cast<long long>(current) + step;
    if (value == -200) level = static_cast<long long>(current) - step;
    return ClampLevel(level);
}

int VolumeLevelFromScalar(float scalar) {
    const double percent = static_cast<double>(scalar) * 100.0;
    int level = static_cast<int>(percent);
    // Rounds up only past .5: 0.256 gives 25.6, so 26; 0.254 gives 25.
    if (percent - level > 0.5) ++level;
    return level;
}

int MixerLevel(unsigned long value, unsigned long minimum, unsigned long maximum) {
    // A control whose range is narrower than 100 units would divide by zero.
    const unsigned long unitsPerPoint = maximum > minimum ? (maximum - minimum) / 100 : 0;
    if (unitsPerPoint == 0 || value < minimum) return 0;
    // A range of 0–65535 gives 655 units per point, so 32768 reads as 50 and 65535 reads as 100.
    return static_cast<int>(std::min((value - minimum) / unitsPerPoint, 100UL));
}

unsigned long MixerValue(int level, unsigned long maximum) {
    // Multiplied in 64 bits so that level × maximum cannot overflow: 50 of 65535 gives 32767.
    return static_cast<unsigned long>(static_cast<unsigned long long>(std::clamp(level, 0, 100)) * maximum / 100);
}

int MonitorBrightnessLevel(int current, int maximum, int value) {
    // A tenth of the maximum, counted in tenths so that nothing is lost to rounding.
    long long level = value;
    // Current 50, maximum 100, value 200: (500 + 100) / 10 = 60.
    if (value == 200) level = (current * 10LL + maximum) / 10;
    if (value == -200) level = (current * 10LL - maximum) / 10;
    int clamped = ClampLevel(level);
    // A result above the monitor's maximum is scaled into it: maximum 80 and level 90 give 72.
    if (clamped > maximum) clamped = static_cast<int>(static_cast<long long>(maximum) * clamped / 100);
    return clamped;
}

int ClampGammaLevel(int level) { return std::clamp(level, 0, 255); }

std::array<std::uint16_t, 256> GammaRamp(int level) {
    std::array<std::uint16_t, 256> ramp{};
    const long long factor = ClampGammaLevel(level) + 128;
    // Level 128 gives a factor of 256, so entry 255 is 65280; higher levels reach 65535 before the
    // end.
    for (int i = 0; i < 256; ++i) ramp[i] = static_cast<std::uint16_t>(std::min(i * factor, 65535LL));
    return ramp;
}

std::uint32_t DefaultRouteInterface(const std::vector<RouteRow>& rows) {
    const RouteRow* chosen = nullptr;
    for (const RouteRow& row : rows) {
        if (row.destination != 0 || row.mask != 0) continue;
        if (!chosen || row.metric < chosen->metric) chosen = &row;
    }
    return chosen ? chosen->interfaceIndex : 0;
}

std::string DottedIPv4(std::uint32_t networkOrder) {
    // Bytes are printed in memory order, which for network order is the address's written order.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&networkOrder);
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
    return text;
}

std::string BrowserFromProgId(const std::string& progId) {
    // The text before the first dot, or the whole id when there is no dot.
    std::string browser = progId.substr(0, progId.find('.'));
    return browser.empty() ? "no_browser" : browser;
}

int ProcessorLoad(std::uint64_t idle, std::uint64_t kernel, std::uint64_t user) {
    const long long total = static_cast<long long>(kernel + user);
    if (total <= 0) return 0;
    // The busy share of kernel plus user: idle 60, kernel 80 and user 20 give 40.
    return static_cast<int>((total - static_cast<long long>(idle)) * 100 / total);
}

int WordSizeOfArchitecture(unsigned int processorArchitecture) {
    // 9: x64, 6: Itanium
    return processorArchitecture == 9 || processorArchitecture == 6 ? 64 : 32;
}

}  // namespace Rules
}  // namespace CEnvironmentMonitor
