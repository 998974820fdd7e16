// The Intel HEX check that stands between a download and the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "IntelHex.h"

namespace {

// One data record and the end-of-file record; most cases below join these two in another order or
// change a digit of a copy.
const std::string kData = ":10010000214601360121470136007EFE09D2190140\n";
const std::string kEnd = ":00000001FF\n";

// Passes the string's bytes as unsigned with its full size, so an embedded NUL reaches the checker
// instead of ending the text.
bool Check(const std::string& text)
{
    return IsWellFormedIntelHex(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

TEST(IntelHex, AcceptsOnlyWellFormedFiles)
{
    struct Case {
        const char* what;
        std::string text;
        bool good;
    } cases[] = {
        {"data and end", kData + kEnd, true},
        {"CR LF line ends, lower-case digits, no final line end",
         ":10010000214601360121470136007efe09d2190140\r\n:00000001FF", true},
        {"every record type", ":020000021200EA\n:0400000300003800C1\n:02000004FFFFFC\n:0400000500000000F7\n" + kEnd, true},
        {"blank lines after the end", kData + kEnd + "\n\r\n", true},
        {"bad checksum", ":10010000214601360121470136007EFE09D2190141\n" + kEnd, false},
        {"missing end record", kData, false},
        {"records after the end", kEnd + kData, false},
        {"record type 06", ":00000006FA\n" + kEnd, false},
        {"odd number of digits", ":10010000214601360121470136007EFE09D219014\n" + kEnd, false},
        {"length says more than the line holds", ":11010000214601360121470136007EFE09D219013F\n" + kEnd, false},
        {"no colon", "10010000214601360121470136007EFE09D2190140\n" + kEnd, false},
        {"not a hex digit", ":1001000021460136012147013600GEFE09D2190140\n" + kEnd, false},
        {"too short", ":0000\n" + kEnd, false},
        {"HTML page", "<html><body>404 Not Found</body></html>", false},
        {"truncated", (kData + kEnd).substr(0, 30), false},
        {"empty", "", false},
        {"only line ends", "\n\n", false},
    };
    // Each row's description is streamed into the failure message, so a failing row is named
    // without a loop index.
    for (const Case& c : cases)
        EXPECT_EQ(Check(c.text), c.good) << c.what;
}

TEST(IntelHex, NulBytesAreNotRecords)
{
    // The explicit length of 13 keeps the NUL and the newline that the constructor would otherwise
    // drop at the NUL; an end record followed by a NUL must still fail.
    EXPECT_FALSE(Check(std::string(":00000001FF\0\n", 13)));
    // A null pointer with zero length is rejected like empty text.
    EXPECT_FALSE(IsWellFormedIntelHex(nullptr, 0));
}

}  // namespace
