#pragma once
// The engine's words grouped into the lines the client shows, with boxes in
// the pixels of the picture the client sent.

#include <string>
#include <vector>

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A word as the engine found it in the (scaled) picture it was given.
struct RecognisedWord {
    std::string strText;  // UTF-8
    PixelRect box;
    bool bStartsLine = false;
};

struct TextLine {
    std::string strText;  // UTF-8
    PixelRect box;
};

// Lines in reading order (the order of the words). Boxes are divided by
// scale and kept inside a picture of width x height. Words of one line are
// joined with a space, except between two Chinese characters; a gap of
// several line heights starts a new line (side-by-side columns); lines
// without visible text are left out.
std::vector<TextLine> GroupLines(const std::vector<RecognisedWord>& words, double scale, int width, int height);

// The "numbers" kind: only digits and the characters numbers are written
// with, a space where others stood; lines left without a digit are dropped.
std::vector<TextLine> KeepNumbers(std::vector<TextLine> lines);
