// The Windows side of the recognition sequence: the window's image becomes
// JPEG through GDI+.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <vector>

#include "KoCommon/KoUI.h"
#include "KoCommon/ServiceRequest.h"

namespace {

// Started once, never shut down: other windows of the process keep using it.
void EnsureGdiplus()
{
    static const bool started = [] {
        ULONG_PTR token = 0;
        Gdiplus::GdiplusStartupInput input;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }();
    (void)started;
}

bool FindJpegEncoder(CLSID& clsid)
{
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    std::vector<BYTE> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, encoders) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
        if (lstrcmpiW(encoders[i].MimeType, L"image/jpeg") == 0) {
            clsid = encoders[i].Clsid;
            return true;
        }
    return false;
}

std::string StreamBytes(IStream* stream)
{
    STATSTG stat = {};
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || stat.cbSize.HighPart != 0)
        return std::string();
    std::string bytes(stat.cbSize.LowPart, '\0');
    LARGE_INTEGER start = {};
    ULONG read = 0;
    if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr)) ||
        FAILED(stream->Read(&bytes[0], static_cast<ULONG>(bytes.size()), &read)))
        return std::string();
    bytes.resize(read);
    return bytes;
}

}  // namespace

std::string EncodeJpeg(HBITMAP bitmap)
{
    EnsureGdiplus();
    CLSID jpeg;
    if (bitmap == nullptr || !FindJpegEncoder(jpeg))
        return std::string();
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)))
        return std::string();
    std::string bytes;
    {
        Gdiplus::Bitmap image(bitmap, nullptr);
        if (image.Save(stream, &jpeg, nullptr) == Gdiplus::Ok)
            bytes = StreamBytes(stream);
    }
    stream->Release();
    return bytes;
}

RecognitionResult RecognizeImage(HBITMAP bitmap, const RecognitionRequest& request,
                                 const std::function<void(const std::u16string&)>& showStatus)
{
    RecognitionSink sink;
    sink.showStatus = showStatus;
    sink.noPermission = [] { KoUI::MainMenu(KoUI::MainMenu_NoPermission); };
    return RecognizeJpeg(EncodeJpeg(bitmap), request, sink);
}
