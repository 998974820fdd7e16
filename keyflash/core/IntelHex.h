#pragma once
// A firmware image must be a well-formed Intel HEX file before it goes to
// the vendor library: flashing a corrupt image can leave a keyboard unusable.

#include <cstddef>

// True when every line is a record ":LLAAAATT<data>CC" with hex digits, a
// length that matches, a known type (00 to 05) and a correct checksum, and
// the file ends with an end-of-file record (only blank lines may follow).
// Line ends may be LF or CR LF. An empty file is not well-formed.
bool IsWellFormedIntelHex(const unsigned char* data, size_t size);
