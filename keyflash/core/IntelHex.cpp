/*
 * Checks a buffer line by line as Intel HEX. IsWellFormedIntelHex cuts it at LF, drops one
 * trailing CR and skips blank lines. RecordType then decodes each remaining line and returns its
 * type. Checking stops at the first bad line, or at any record after the end-of-file record.
 */
#include "IntelHex.h"

namespace {

constexpr int kEndOfFile = 1;
constexpr int kLastType = 5;

int HexDigit(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The record's type, or -1 when the line is not a valid record.
int RecordType(const unsigned char* line, size_t length)
{
    // ':' + 2 length + 4 address + 2 type + 2 checksum, and an even count of digits.
    if (length < 11 || line[0] != ':' || (length - 1) % 2 != 0)
        return -1;
    // Example: ":00000001FF" has length 11, so 5 bytes: length 00, address 0000, type 01 and
    // checksum FF.
    const size_t bytes = (length - 1) / 2;
    unsigned sum = 0;
    unsigned values[4] = {};
    for (size_t i = 0; i < bytes; ++i) {
        const int high = HexDigit(line[1 + 2 * i]);
        const int low = HexDigit(line[2 + 2 * i]);
        if (high < 0 || low < 0)
            return -1;
        const unsigned value = unsigned(high * 16 + low);
        // Only the first four bytes are kept: the data length, the two address bytes and the type.
        // Every byte, the checksum included, goes into the sum.
        if (i < 4)
            values[i] = value;
        sum += value;
    }
    const unsigned dataLength = values[0];
    const int type = int(values[3]);
    // A record of L data bytes has L + 5 bytes in all, and its bytes must add to 0 modulo 256; in
    // the example 0x01 + 0xFF = 0x100.
    if (bytes != dataLength + 5 || type > kLastType || (sum & 0xFF) != 0)
        return -1;
    return type;
}

}  // namespace

bool IsWellFormedIntelHex(const unsigned char* data, size_t size)
{
    bool ended = false;
    size_t start = 0;
    while (start < size) {
        size_t end = start;
        while (end < size && data[end] != '\n')
            ++end;
        size_t length = end - start;
        if (length > 0 && data[start + length - 1] == '\r')
            --length;
        if (length > 0) {
            if (ended)
                return false;  // records after the end
            const int type = RecordType(data + start, length);
            if (type < 0)
                return false;
            ended = type == kEndOfFile;
        }
        // After a last line with no LF, end equals size, so start moves past it and the loop ends.
        start = end + 1;
    }
    // A buffer with no end-of-file record, including an empty or all-blank one, fails here.
    return ended;
}
