/*
 * Checks EncodeJpeg, which turns a bitmap handle into the bytes of a JPEG file: a plain 120 by 80
 * bitmap yields more than 100 bytes that begin with the start-of-image marker and end with the
 * end-of-image marker, and a null handle yields an empty string.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "KoCommon/ServiceRequest.h"

namespace {

// A 32-bit top-down DIB section filled with one colour.
HBITMAP MakeBitmap(int width, int height, DWORD colour)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows top-down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    // The section's pixels are filled through the pointer CreateDIBSection returned.
    for (int i = 0; i < width * height; ++i)
        static_cast<DWORD*>(pixels)[i] = colour;
    return bitmap;
}

TEST(EncodeJpeg, GivesAWholeJpegFile)
{
    HBITMAP bitmap = MakeBitmap(120, 80, 0xFF3366CC);
    std::string jpeg = EncodeJpeg(bitmap);
    DeleteObject(bitmap);
    // More than 100 bytes rules out output holding little more than the two markers.
    ASSERT_GT(jpeg.size(), 100u);
    EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");                // start of image
    EXPECT_EQ(jpeg.substr(jpeg.size() - 2), "\xFF\xD9");     // end of image
}

TEST(EncodeJpeg, NoBitmapGivesNoBytes)
{
    EXPECT_EQ(EncodeJpeg(nullptr), "");
}

}  // namespace
