// The firmware server's version reply is read from whatever a peer sends;
// the install name it yields goes into the download URL, which must stay
// percent-encoded whatever the name holds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FirmwareServer.h"

namespace {

bool IsUrlByte(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
         c == '~' || c == '%';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  const FirmwareServer::VersionReply reply = FirmwareServer::ReadVersionReply(body);
  const std::string prefix = FirmwareServer::DownloadUrl("", "");
  const std::string url = FirmwareServer::DownloadUrl("", reply.installName);
  if (url.compare(0, prefix.size(), prefix) != 0) std::abort();
  for (size_t i = prefix.size(); i < url.size(); ++i)
    if (!IsUrlByte(url[i])) std::abort();
  return 0;
}
