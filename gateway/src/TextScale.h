#pragma once
// Screen text is small for the engine, which reads best when a line of text
// is some 30 pixels tall: how much to enlarge a picture before recognition.

#include <cstdint>

struct TextMeasure {
    int nBackground = 255;  // the most common grey level
    int nRowHeight = 0;     // median height of the rows holding text; 0: none found
};

// grey: height rows of width 8-bit pixels, stride bytes apart.
TextMeasure MeasureText(const uint8_t* grey, int width, int height, int stride);

// 1 when the text is large enough or none was found; never more than 4, and
// never so much that the enlarged picture would pass 24 million pixels.
double UpscaleFactor(int rowHeight, int width, int height);
