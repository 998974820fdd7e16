#pragma once
// The physical image size that a monitor's EDID block states in its first
// detailed timing descriptor.

#include <cstddef>
#include <cstdint>

#include "uikit/Geometry.h"

namespace uikit {

// Width and height in millimetres; 0 x 0 when the block is too short.
UiSize EdidImageSizeMm(const std::uint8_t* edid, std::size_t length);

}  // namespace uikit
