/*
 * Debug-build reporter behind JSON_CHECK: prints the failed text to stderr, flushes, and aborts.
 */
#include "JsonAssert.h"

#include <cstdio>
#include <cstdlib>

#ifndef NDEBUG
[[noreturn]] void JsonAssert::Fail(const char* text)
{
    std::fprintf(stderr, "Assertion failed: %s, file KoCommon\\json\n", text);
    std::fflush(stderr);
    std::abort();
}
#endif
