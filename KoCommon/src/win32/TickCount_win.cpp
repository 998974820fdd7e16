#include <windows.h>

#include "TickCount.h"

std::uint32_t TickCount() {
    return GetTickCount();
}
