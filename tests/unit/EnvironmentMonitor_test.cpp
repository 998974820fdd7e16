/*
 * Tests the pure rules behind CEnvironmentMonitor, reached through CEnvironmentMonitor::Rules,
 * each against a table of inputs and expected outputs with no system calls. They cover version
 * classification, the arithmetic for volume, mixer, brightness and gamma, the choice of default
 * route, address formatting, the browser name from a ProgID, processor load and word size.
 */
#include "KoCommon/EnvironmentMonitor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace Rules = CEnvironmentMonitor::Rules;

namespace {

TEST(EnvironmentRules, VersionNumbersGiveValueAndName) {
    struct Case {
        unsigned long major, minor;
        int value;
        std::string name;
    };
    // Minor numbers beyond the listed ones still fall under a rule: 5.9 counts as 2003 and 10.7 as
    // Win10, while 6.4 and majors 4 and 11 give other, value 6.
    const Case cases[] = {
        {5, 0, 0, "Windows 2000"},  {5, 1, 0, "Windows XP"}, {5, 2, 0, "Windows 2003"},
        {5, 9, 0, "Windows 2003"},  {6, 0, 1, "Windows Vista and 2008"},
        {6, 1, 2, "Win7"},          {6, 2, 3, "Win8"},       {6, 3, 4, "Win8.1"},
        {6, 4, 6, "other"},         {10, 0, 5, "Win10"},     {10, 7, 5, "Win10"},
        {4, 0, 6, "other"},         {11, 0, 6, "other"},
    };
    for (const Case& c : cases) {
        const auto info = Rules::ClassifyVersion(c.major, c.minor);
        EXPECT_EQ(info.value, c.value) << c.major << "." << c.minor;
        EXPECT_EQ(info.name, c.name) << c.major << "." << c.minor;
    }
    // The unknown-version result is fixed: value 7 and the name as spelled here.
    EXPECT_EQ(Rules::UnknownVersion().value, 7);
    EXPECT_STREQ(Rules::UnknownVersion().name, "faile");
}

TEST(EnvironmentRules, VolumeRequestsStepAndClamp) {
    struct Case {
        int current, value, expected;
    };
    // Values 0 to 100 are taken as the new level. Above 100 means ten up and below 0 means ten
    // down, clamped to 0..100: 95 with 101 gives 105, clamped to 100, and 3 with -5 gives 0.
    const Case cases[] = {
        {37, 150, 47}, {95, 101, 100}, {3, -5, 0},  {50, -1, 40},
        {37, 60, 60},  {37, 100, 100}, {37, 0, 0},  {0, -200, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::NextVolumeLevel(c.current, c.value), c.expected) << c.current << " " << c.value;
    }
}

TEST(EnvironmentRules, StepCodesMoveByTheStepOthersAreTakenAsLevels) {
    struct Case {
        int current, value, step, expected;
    };
    // Only 200 and -200 are step codes: 37 with 200 and step 6 gives 43. Any other value is a
    // level clamped to 0..100, so 150 gives 100 and -5 gives 0 instead of stepping.
    const Case cases[] = {
        {37, 200, 10, 47}, {95, 200, 10, 100}, {37, -200, 10, 27}, {5, -200, 10, 0},
        {37, 150, 10, 100}, {37, -5, 10, 0},   {37, 42, 10, 42},    {37, 200, 6, 43},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::NextStepCodeLevel(c.current, c.value, c.step), c.expected)
            << c.current << " " << c.value << " " << c.step;
    }
}

TEST(EnvironmentRules, VolumeScalarRoundsHalvesDown) {
    // The scalar is multiplied by 100 and rounded to nearest: 0.376 gives 37.6, so 38.
    EXPECT_EQ(Rules::VolumeLevelFromScalar(0.37f), 37);
    EXPECT_EQ(Rules::VolumeLevelFromScalar(0.376f), 38);
    EXPECT_EQ(Rules::VolumeLevelFromScalar(0.125f), 12);  // exactly 12.5
    EXPECT_EQ(Rules::VolumeLevelFromScalar(1.0f), 100);
    EXPECT_EQ(Rules::VolumeLevelFromScalar(0.0f), 0);
}

TEST(EnvironmentRules, MixerPositionAndLevel) {
    // Each case fits (position - minimum) * 100 / (maximum - minimum): 32768 * 100 / 65535 is
    // 50.0008, giving 50, and (6000 - 1000) * 100 / 10000 gives 50.
    EXPECT_EQ(Rules::MixerLevel(32768, 0, 65535), 50);
    EXPECT_EQ(Rules::MixerLevel(65535, 0, 65535), 100);
    EXPECT_EQ(Rules::MixerLevel(1000, 1000, 11000), 0);
    EXPECT_EQ(Rules::MixerLevel(6000, 1000, 11000), 50);
    // Ranges too narrow to hold 100 points, and positions below the minimum.
    EXPECT_EQ(Rules::MixerLevel(5, 0, 50), 0);
    EXPECT_EQ(Rules::MixerLevel(5, 5, 5), 0);
    EXPECT_EQ(Rules::MixerLevel(1, 10, 65535), 0);

    // Converting back is level * maximum / 100 with the fraction dropped: 47 * 65535 = 3080145,
    // and over 100 that gives 30801.
    EXPECT_EQ(Rules::MixerValue(47, 65535), 30801u);
    EXPECT_EQ(Rules::MixerValue(100, 0xFFFFFFFFul), 0xFFFFFFFFul);  // no overflow
    EXPECT_EQ(Rules::MixerValue(0, 65535), 0u);
}

TEST(EnvironmentRules, MonitorBrightnessStepsByATenthOfTheMaximum) {
    struct Case {
        int current, maximum, value, expected;
    };
    // 200 and -200 step by a tenth of the maximum, clamped to 0..maximum. Other values up to the
    // maximum are taken as the level; values above it are read as a percentage of it, so 80 with
    // maximum 50 gives 40, and 300 with maximum 100 ends at 100.
    const Case cases[] = {
        {50, 100, 200, 60}, {50, 100, -200, 40}, {50, 55, -200, 44},  // 44.5 truncated
        {95, 100, 200, 100}, {3, 100, -200, 0},  {20, 100, 70, 70},
        {20, 50, 80, 40},   // above the monitor's maximum: scaled to it
        {20, 50, 50, 50},   {20, 100, 300, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::MonitorBrightnessLevel(c.current, c.maximum, c.value), c.expected)
            << c.current << " " << c.maximum << " " << c.value;
    }
}

TEST(EnvironmentRules, GammaRamp) {
    // Gamma levels are clamped to 0..255 before use.
    EXPECT_EQ(Rules::ClampGammaLevel(300), 255);
    EXPECT_EQ(Rules::ClampGammaLevel(-1), 0);
    EXPECT_EQ(Rules::ClampGammaLevel(77), 77);

    // Entry i is i * (level + 128), saturated at 65535; level 128 gives a factor of 256, which is
    // the identity ramp.
    const auto identity = Rules::GammaRamp(128);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(identity[i], i * 256) << i;

    const auto brightest = Rules::GammaRamp(300);  // clamped to 255: factor 383
    EXPECT_EQ(brightest[1], 383);
    // 171 * 383 = 65493 still fits below 65535.
    EXPECT_EQ(brightest[171], 65493);
    EXPECT_EQ(brightest[172], 65535);  // 65876 saturates
    EXPECT_EQ(brightest[255], 65535);

    const auto darkest = Rules::GammaRamp(0);
    // Level 0 gives a factor of 128, so the top entry is 32640.
    EXPECT_EQ(darkest[255], 255 * 128);
}

TEST(EnvironmentRules, DefaultRouteWithTheLowestMetricWins) {
    using Row = Rules::RouteRow;
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::uint32_t expected;
    };
    // The first two fields must both be 0 for a default route; the third is the interface returned
    // and the fourth the metric. Only a strictly lower metric replaces the current pick, so a tie
    // keeps the earlier row, and no default route gives 0.
    const Case cases[] = {
        {"two default routes, metric 25 then 10", {{0, 0, 3, 25}, {0, 0, 7, 10}, {0x0A, 0xFF, 9, 1}}, 7},
        {"equal metrics keep the first", {{0, 0, 3, 10}, {0, 0, 7, 10}}, 3},
        {"a higher metric later is ignored", {{0, 0, 3, 10}, {0, 0, 7, 25}}, 3},
        {"a row with a mask is not a default route", {{0, 0xFF, 3, 1}, {0, 0, 7, 30}}, 7},
        {"no default route", {{0x0A, 0xFF, 3, 1}}, 0},
        {"empty table", {}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Rules::DefaultRouteInterface(c.rows), c.expected) << c.what;
}

TEST(EnvironmentRules, DottedAddressReadsNetworkOrderBytes) {
    // The bytes are copied in memory order, so the address is in network order whatever the host's
    // byte order, and it prints first byte first.
    const unsigned char bytes[4] = {192, 168, 1, 254};
    std::uint32_t address;
    std::memcpy(&address, bytes, 4);
    EXPECT_EQ(Rules::DottedIPv4(address), "192.168.1.254");
    EXPECT_EQ(Rules::DottedIPv4(0), "0.0.0.0");
}

TEST(EnvironmentRules, BrowserIsTheProgIdUpToItsFirstFullStop) {
    // The name is the ProgID before its first full stop, or the whole ProgID if it has none;
    // no_browser is returned when that part is empty.
    EXPECT_EQ(Rules::BrowserFromProgId("IE.FTP"), "IE");
    EXPECT_EQ(Rules::BrowserFromProgId("FirefoxURL-308046B0AF4A39CB"), "FirefoxURL-308046B0AF4A39CB");
    EXPECT_EQ(Rules::BrowserFromProgId("a.b.c"), "a");
    EXPECT_EQ(Rules::BrowserFromProgId(""), "no_browser");
    EXPECT_EQ(Rules::BrowserFromProgId(".FTP"), "no_browser");
}

// The first argument is the idle time and the other two add up to the total, so load is (total -
// idle) * 100 / total, truncated; a zero total gives 0 instead of dividing.
TEST(EnvironmentRules, ProcessorLoadFromTimeDifferences) {
    EXPECT_EQ(Rules::ProcessorLoad(500, 600, 400), 50);  // busy 500 of 1000
    EXPECT_EQ(Rules::ProcessorLoad(501, 600, 400), 49);  // 49.9 truncated
    EXPECT_EQ(Rules::ProcessorLoad(0, 0, 0), 0);          // no time passed
    // Times beyond 32 bits, 4e10 in total here, must not overflow.
    EXPECT_EQ(Rules::ProcessorLoad(0, 20000000000ull, 20000000000ull), 100);
}

TEST(EnvironmentRules, WordSizeFromArchitecture) {
    EXPECT_EQ(Rules::WordSizeOfArchitecture(9), 64);
    EXPECT_EQ(Rules::WordSizeOfArchitecture(6), 64);
    EXPECT_EQ(Rules::WordSizeOfArchitecture(0), 32);
    EXPECT_EQ(Rules::WordSizeOfArchitecture(12), 32);
}

}  // namespace
