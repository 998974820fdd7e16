/*
 * Checks VoTime::FormatTime against fixed moments, and the GetTime, GetMS and GetSecond functions
 * against the clock. The local shapes run in a fixture that sets the zone to CST-8, which in the
 * POSIX form is eight hours ahead of UTC. The 1970-based shapes run outside that fixture, with the
 * default zone.
 */
#include "KoCommon/VoTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using VoTime::TimeShape;

// A zone away from UTC, so that a form taken in UTC instead of local time shows.
class VoTimeInZone : public ::testing::Test {
protected:
    // tzset makes the C library reread TZ after it changes; TearDown removes the variable so that
    // later tests see the default zone.
    void SetUp() override {
#if defined(_WIN32)
        _putenv("TZ=CST-8");
        _tzset();
#else
        setenv("TZ", "CST-8", 1);
        tzset();
#endif
    }
    void TearDown() override {
#if defined(_WIN32)
        _putenv("TZ=");
        _tzset();
#else
        unsetenv("TZ");
        tzset();
#endif
    }

    // mktime reads the fields as local time in the fixture's zone; tm_isdst = -1 lets it decide
    // daylight saving, years count from 1900 and months from 0.
    static std::int64_t LocalMoment(int year, int month, int day, int hour, int minute, int second) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
        return static_cast<std::int64_t>(std::mktime(&local));
    }
};

TEST_F(VoTimeInZone, LocalFormsAtFixedMoments) {
    struct Case {
        std::int64_t moment;
        std::uint32_t tickCount;
        TimeShape shape;
        const char* text;
    };
    const std::int64_t newYear = LocalMoment(2020, 1, 1, 23, 59, 59);
    const std::int64_t early = LocalMoment(2021, 3, 4, 5, 6, 7);
    // Only tickCount % 1000 reaches the output, as the last three digits: 123456001 gives 001, and
    // 7 gives 007.
    const Case cases[] = {
        {newYear, 123456001, TimeShape::Digits17, "20200101235959001"},
        {newYear, 0, TimeShape::Digits14, "20200101235959"},
        {newYear, 0, TimeShape::DateTime, "2020-01-01 23:59:59"},
        {newYear, 0, TimeShape::DateTimeT, "2020-01-01T23:59:59"},
        {newYear, 0, TimeShape::Date, "2020-01-01"},
        {newYear, 0, TimeShape::DateDigits, "20200101"},
        {early, 7, TimeShape::Digits17, "20210304050607007"},
        {early, 0, TimeShape::Digits14, "20210304050607"},
        {early, 0, TimeShape::DateTime, "2021-03-04 05:06:07"},
        {early, 0, TimeShape::DateTimeT, "2021-03-04T05:06:07"},
        {early, 0, TimeShape::Date, "2021-03-04"},
        {early, 0, TimeShape::DateDigits, "20210304"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VoTime::FormatTime(c.shape, c.moment, c.tickCount), c.text);
    }
}

TEST(VoTime, SecondsSince1970AreTakenInUtc) {
    struct Case {
        std::uint32_t tickCount;
        TimeShape shape;
        const char* text;
    };
    const std::int64_t moment = 1577923199;  // 2020-01-01 23:59:59 UTC
    // The milliseconds are the seconds followed by tickCount % 1000 in three digits: 4294967295
    // gives 295.
    const Case cases[] = {
        {1001, TimeShape::Milliseconds1970, "1577923199001"},
        {999, TimeShape::Milliseconds1970, "1577923199999"},
        {4294967295u, TimeShape::Milliseconds1970, "1577923199295"},
        {1001, TimeShape::Seconds1970, "1577923199"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VoTime::FormatTime(c.shape, moment, c.tickCount), c.text);
    }
}

// An empty string also counts as all digits.
bool AllDigits(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}

// 19 is yyyy-mm-dd hh:mm:ss, 10 is the date or a ten-digit count of seconds, and 13 is those
// seconds plus three millisecond digits.
TEST(VoTime, CurrentTimeHasTheDocumentedLengths) {
    const struct {
        std::string (*function)();
        std::size_t length;
    } cases[] = {
        {VoTime::GetTime_20200101235959001, 17}, {VoTime::GetTime_20200101235959, 14},
        {VoTime::GetTime_2020_01_01_23_59_59, 19}, {VoTime::GetTime_2020_01_01_T_23_59_59, 19},
        {VoTime::GetTime_2020_01_01, 10}, {VoTime::GetTime_20200101, 8},
        {VoTime::GetMS_1970_01_01, 13}, {VoTime::GetSecond_1970_01_01, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.function().size(), c.length);
    }
}

TEST(VoTime, MillisecondsStartWithTheSecondsOfTheSameMoment) {
    // Retried in case the clock crosses a second boundary between the calls.
    std::string milliseconds;
    std::string seconds;
    // If no attempt matches, the assertions below still run on the last pair.
    for (int attempt = 0; attempt < 3; ++attempt) {
        milliseconds = VoTime::GetMS_1970_01_01();
        seconds = VoTime::GetSecond_1970_01_01();
        if (milliseconds.compare(0, seconds.size(), seconds) == 0) {
            break;
        }
    }
    EXPECT_TRUE(AllDigits(milliseconds)) << milliseconds;
    EXPECT_EQ(milliseconds.substr(0, seconds.size()), seconds);
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    // The seconds must be within one second of time() read just after them.
    EXPECT_LE(std::abs(std::stoll(seconds) - now), 1);
}

}  // namespace
