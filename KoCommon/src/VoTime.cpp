/*
 * Formats the current local time, or a given one, in several fixed shapes. FormatTime picks a
 * shape and joins strftime or snprintf output with the last three decimal digits of a tick count;
 * the GetTime, GetMS and GetSecond functions read the wall clock and TickCount and pass both to
 * FormatTime. Local time comes from the re-entrant platform call.
 */
#include "KoCommon/VoTime.h"

#include <cstdio>
#include <ctime>

#include "TickCount.h"

namespace VoTime {
namespace {

std::tm LocalTime(std::int64_t secondsSince1970) {
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
#if defined(_WIN32)
    // The Windows function takes the result pointer first, the POSIX one last.
    localtime_s(&local, &time);
#else
    localtime_r(&time, &local);
#endif
    return local;
}

std::string Strftime(const char* format, std::int64_t secondsSince1970) {
    const std::tm local = LocalTime(secondsSince1970);
    // 48 bytes exceed the 19 characters of the longest format used here.
    char text[48] = {};
    std::strftime(text, sizeof text, format, &local);
    return text;
}

std::string YearMonthDay(const char* format, std::int64_t secondsSince1970) {
    const std::tm local = LocalTime(secondsSince1970);
    char text[20] = {};
    // tm counts years from 1900 and months from 0, hence the corrections.
    std::snprintf(text, sizeof text, format, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

std::string ThreeTickDigits(std::uint32_t tickCount) {
    char text[4] = {};
    // Keeps the last three digits, zero-padded: 123456 gives "456" and 7 gives "007"; the array
    // holds three digits and the NUL.
    std::snprintf(text, sizeof text, "%03u", static_cast<unsigned>(tickCount % 1000));
    return text;
}

// As an unsigned 64-bit number, the way the seconds have always been printed.
std::string Seconds(std::int64_t secondsSince1970) {
    // A negative value prints as a large number: -1 gives "18446744073709551615".
    return std::to_string(static_cast<std::uint64_t>(secondsSince1970));
}

std::string Now(TimeShape shape) {
    // Wall time and tick count are read separately, so a shape that uses both takes its digits
    // from two clocks.
    return FormatTime(shape, static_cast<std::int64_t>(std::time(nullptr)), TickCount());
}

}  // namespace

std::string FormatTime(TimeShape shape, std::int64_t secondsSince1970, std::uint32_t tickCount) {
    switch (shape) {
    case TimeShape::Digits17:
        return Strftime("%Y%m%d%H%M%S", secondsSince1970) + ThreeTickDigits(tickCount);
    case TimeShape::Digits14:
        return Strftime("%Y%m%d%H%M%S", secondsSince1970);
    case TimeShape::DateTime:
        return Strftime("%Y-%m-%d %H:%M:%S", secondsSince1970);
    case TimeShape::DateTimeT:
        return Strftime("%Y-%m-%dT%H:%M:%S", secondsSince1970);
    case TimeShape::Date:
        return YearMonthDay("%04d-%02d-%02d", secondsSince1970);
    case TimeShape::DateDigits:
        return YearMonthDay("%04d%02d%02d", secondsSince1970);
    case TimeShape::Milliseconds1970:
        // Seconds, then three tick digits: 1700000000 with tick 5 gives "1700000000005".
        return Seconds(secondsSince1970) + ThreeTickDigits(tickCount);
    case TimeShape::Seconds1970:
        return Seconds(secondsSince1970);
    }
    // Reached only for a value outside the listed shapes, giving an empty string.
    return std::string();
}

// Each of these wrappers formats the current time in one shape of FormatTime; the digits in its
// name show the layout.
std::string GetTime_20200101235959001() {
    return Now(TimeShape::Digits17);
}

std::string GetTime_20200101235959() {
    return Now(TimeShape::Digits14);
}

std::string GetTime_2020_01_01_23_59_59() {
    return Now(TimeShape::DateTime);
}

std::string GetTime_2020_01_01_T_23_59_59() {
    return Now(TimeShape::DateTimeT);
}

std::string GetTime_2020_01_01() {
    return Now(TimeShape::Date);
}

std::string GetTime_20200101() {
    return Now(TimeShape::DateDigits);
}

std::string GetMS_1970_01_01() {
    return Now(TimeShape::Milliseconds1970);
}

std::string GetSecond_1970_01_01() {
    return Now(TimeShape::Seconds1970);
}

}  // namespace VoTime
