// The Intel HEX check sees whatever the firmware server sends: it must not
// crash, hang or read past the body, and once a file has ended, a record
// after it must make the file unacceptable.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "IntelHex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the size: reads beyond it are caught.
  const std::vector<unsigned char> body(data, data + size);
  if (!IsWellFormedIntelHex(body.data(), body.size())) return 0;
  std::vector<unsigned char> longer = body;
  const char record[] = "\n:0100000000FF\n";
  longer.insert(longer.end(), record, record + sizeof record - 1);
  if (IsWellFormedIntelHex(longer.data(), longer.size())) std::abort();
  return 0;
}
