// Draws Keyflash's window as it must look in a given state, with the
// program's own painter and artwork, to a 24-bit BMP that the end-to-end
// tests compare with the screen:
//   KeyflashProbe OUT.bmp COMMAND-LINE STATUS OK(0|1) PERCENT
// COMMAND-LINE selects the model as Keyflash's would.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "HidTypeSelection.h"
#include "KeyflashLayout.h"
#include "KeyflashPainter.h"
#include "KeyflashTexts.h"
#include "KoCommon/Win32Wide.h"
#include "UpdateDisplay.h"
#include "uikit/DibImage.h"
#include "uikit/DisplaySetup.h"
#include "uikit/Gdip.h"
#include "uikit/UiScale.h"

namespace {

bool WriteBmp(const wchar_t* path, const uikit::PixelView& view)
{
    // Rows are padded to a multiple of four bytes, as BMP requires: a width of 5 gives 15 bytes of
    // pixels, and (15 + 3) & ~3 makes it 16.
    const int rowBytes = (view.width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = view.width;
    info.biHeight = view.height;  // bottom-up
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // The two bytes "BM" in little-endian order, the signature every BMP file starts with.
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    // The total size is both headers plus one padded row for each line of the image.
    file.bfSize = file.bfOffBits + rowBytes * view.height;
    FILE* out = _wfopen(path, L"wb");
    if (!out)
        return false;
    std::fwrite(&file, sizeof(file), 1, out);
    std::fwrite(&info, sizeof(info), 1, out);
    std::vector<unsigned char> row(rowBytes);
    // A positive height marks the file as bottom-up, so the last row of the view is written first.
    // Padding bytes stay zero because the vector starts zeroed and x never reaches them.
    for (int y = view.height - 1; y >= 0; --y) {
        for (int x = 0; x < view.width; ++x) {
            const std::uint32_t pixel = view.At(x, y);
            // The file wants blue, green, red in that order, so the pixel's lowest byte goes first
            // and bits 16 to 23 go last.
            row[3 * x] = pixel & 0xFF;
            row[3 * x + 1] = (pixel >> 8) & 0xFF;
            row[3 * x + 2] = (pixel >> 16) & 0xFF;
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    return std::fclose(out) == 0;
}

}  // namespace

// Returns 2 on a wrong argument count and 1 when the image cannot be created or the BMP cannot be
// written.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 6)
        return 2;
    uikit::SetUpDisplay();
    uikit::Gdip::Startup();
    const KeyflashLayout layout(uikit::UiScale::Current());
    UpdateDisplay display(layout.track, layout.emptyFill);
    // The state counts as OK only when the fourth argument is exactly "1"; any other text means
    // not OK.
    display.SetStatus(AsUtf16(argv[3]), std::wcscmp(argv[4], L"1") == 0);
    // Text that is not a number parses as 0.
    display.SetProgress(std::wcstol(argv[5], nullptr, 10));
    const HidTypeSelection selection = HidTypeSelection::FromCommandLine(AsUtf16(argv[2]));
    CKeyflashPainter painter(layout);
    uikit::CDibImage image;
    if (!image.Create(layout.width, layout.height))
        return 1;
    painter.Paint(image.View(), selection.ModelMessage(KeyflashTexts::kTitle), display.Read(), KeyflashLayout::NoButton);
    return WriteBmp(argv[1], image.View()) ? 0 : 1;
}
