#pragma once
// The process-wide display values, measured once at process start before
// any window exists: the UI scale (stored with CUtil::InitDPI), the DPI
// it came from, the physical screen width, and the shared font set.

namespace uikit {

struct DisplayValues {
    double scale = 1.0;
    int dpi = 96;
    int physicalWidthMm = 0;  // 0 when unknown
};

// Makes the process DPI-aware (a refusal, as under Wine, is fine), measures
// the display, stores the scale and creates the shared fonts.
DisplayValues SetUpDisplay();

}  // namespace uikit
