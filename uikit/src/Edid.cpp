#include "uikit/Edid.h"

namespace uikit {

UiSize EdidImageSizeMm(const std::uint8_t* edid, std::size_t length) {
    // Bytes 66 and 67 hold the low eight bits, byte 68 the high nibbles.
    if (!edid || length < 69) return UiSize{};
    return UiSize{edid[66] + 256 * (edid[68] >> 4), edid[67] + 256 * (edid[68] & 0x0F)};
}

}  // namespace uikit
