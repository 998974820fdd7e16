#pragma once
// The current time as text for file names, request parameters and logs.
// Each name shows the result's shape at the moment 2020-01-01 23:59:59.001,
// in local time unless stated. The last three digits of the millisecond
// forms are a millisecond tick count modulo 1000: they are not aligned with
// the seconds before them.

#include <cstdint>
#include <string>

#include "KoCommon/KoExport.h"

namespace VoTime {

KO_API std::string GetTime_20200101235959001();
KO_API std::string GetTime_20200101235959();
KO_API std::string GetTime_2020_01_01_23_59_59();
KO_API std::string GetTime_2020_01_01_T_23_59_59();
KO_API std::string GetTime_2020_01_01();
KO_API std::string GetTime_20200101();
// Whole seconds since 1970-01-01 00:00:00 UTC, then three tick digits.
KO_API std::string GetMS_1970_01_01();
// Whole seconds since 1970-01-01 00:00:00 UTC.
KO_API std::string GetSecond_1970_01_01();

// The shapes of the functions above, in their order.
enum class TimeShape {
    Digits17,
    Digits14,
    DateTime,
    DateTimeT,
    Date,
    DateDigits,
    Milliseconds1970,
    Seconds1970,
};

// One shape at a given moment; the functions above pass the clock's values.
std::string FormatTime(TimeShape shape, std::int64_t secondsSince1970, std::uint32_t tickCount);

}  // namespace VoTime
