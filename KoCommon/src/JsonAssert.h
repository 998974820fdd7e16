#pragma once
// Invariant checks of the JSON reader. In debug builds a failed check reports
// its text like assert() does, under the reader's source unit, and aborts; in
// release builds it only yields false, so callers can refuse the operation.

#ifdef NDEBUG
#define JSON_CHECK(condition, text) (static_cast<bool>(condition))
#else
namespace JsonAssert {
[[noreturn]] void Fail(const char* text);
}
#define JSON_CHECK(condition, text) \
    (static_cast<bool>(condition) ? true : (JsonAssert::Fail(text), false))
#endif
