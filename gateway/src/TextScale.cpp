/*
 * Estimates the height of text rows in a grey picture and chooses an upscale factor from it.
 * MeasureText takes the most common grey as the background. It counts runs of consecutive rows
 * that hold ink and reports the median run. UpscaleFactor moves that height toward a target,
 * capped by a maximum factor and a pixel budget.
 */
#include "TextScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kInkContrast = 64;       // grey levels between ink and background
constexpr int kMinRowHeight = 4;       // thinner runs are rules and dots, not text
constexpr double kTargetRowHeight = 30;
constexpr double kMaxFactor = 4;
constexpr double kMaxPixels = 24e6;

int MostCommonGrey(const uint8_t* grey, int width, int height, int stride)
{
    std::vector<long> histogram(256, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ++histogram[grey[y * static_cast<long>(stride) + x]];
    // On a tie, max_element returns the first entry, which is the darker grey.
    return static_cast<int>(std::max_element(histogram.begin(), histogram.end()) - histogram.begin());
}

bool RowHasInk(const uint8_t* row, int width, int background)
{
    for (int x = 0; x < width; ++x)
        if (std::abs(row[x] - background) >= kInkContrast)
            return true;
    return false;
}

}  // namespace

TextMeasure MeasureText(const uint8_t* grey, int width, int height, int stride)
{
    TextMeasure measure;
    if (width <= 0 || height <= 0)
        return measure;
    measure.nBackground = MostCommonGrey(grey, width, height, stride);
    std::vector<int> runs;
    int run = 0;
    // y runs up to height itself, so a run that touches the bottom edge is still closed and
    // counted.
    for (int y = 0; y <= height; ++y) {
        if (y < height && RowHasInk(grey + y * static_cast<long>(stride), width, measure.nBackground)) {
            ++run;
            continue;
        }
        if (run >= kMinRowHeight)
            runs.push_back(run);
        run = 0;
    }
    if (!runs.empty()) {
        // The median, taking the upper middle for an even count: runs 10, 12 and 40 give 12.
        std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
        measure.nRowHeight = runs[runs.size() / 2];
    }
    return measure;
}

double UpscaleFactor(int rowHeight, int width, int height)
{
    // An unknown row height of 0, or rows already at the target, leave the picture unscaled.
    if (rowHeight <= 0 || rowHeight >= kTargetRowHeight || width <= 0 || height <= 0)
        return 1;
    double factor = std::min(kTargetRowHeight / rowHeight, kMaxFactor);
    // Rows 10 pixels high ask for a factor of 3. In a 4000x3000 picture the budget allows
    // sqrt(24e6/12e6) = 1.414, which is the factor returned.
    double room = std::sqrt(kMaxPixels / (static_cast<double>(width) * height));
    return std::max(1.0, std::min(factor, room));
}
