#pragma once

#include <cstdint>

// Milliseconds since system start where the system counts them, else any
// monotonic millisecond clock; wraps around at 2^32.
std::uint32_t TickCount();
