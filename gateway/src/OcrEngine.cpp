/*
 * Runs Tesseract over Leptonica pictures. DecodePicture checks the size from the header before
 * decoding. ReadLines converts to grey, measures the text rows, upscales small text, and adds a
 * background border. It then recognises the picture and hands the words to GroupLines with the
 * scale, so the boxes come back in the sent picture's pixels. CEnginePool owns the loaded engines
 * and lends them out under a mutex. When a Lease ends, its engine goes back and one waiting thread
 * wakes.
 */
#include "OcrEngine.h"

#include <allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <cmath>

#include "TextScale.h"

namespace {

// Tesseract reads best with some background around the text.
constexpr int kBorder = 16;
// The resolution reported to the engine is this value times the upscale factor.
constexpr int kScreenDpi = 96;

// Leptonica rows are padded to wpl 32-bit words. Copying them into a packed buffer lets
// MeasureText use a stride equal to the width.
TextMeasure Measure(Pix* grey)
{
    int width = pixGetWidth(grey), height = pixGetHeight(grey);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    l_uint32* data = pixGetData(grey);
    int wpl = pixGetWpl(grey);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(GET_DATA_BYTE(data + y * wpl, x));
    return MeasureText(pixels.data(), width, height, width);
}

// Takes ownership of the engine's text array. A null array gives an empty string.
std::string TakeText(char* text)
{
    std::string result = text != nullptr ? text : "";
    delete[] text;
    return result;
}

}  // namespace

void PixDeleter::operator()(Pix* picture) const
{
    pixDestroy(&picture);
}

RetCode DecodePicture(const std::string& bytes, PixPtr& picture)
{
    const auto* data = reinterpret_cast<const l_uint8*>(bytes.data());
    l_int32 format = 0, width = 0, height = 0, bps = 0, spp = 0, colormap = 0;
    // Only the header is read here, so an oversized picture is refused before any pixels are
    // decoded.
    if (bytes.empty() || pixReadHeaderMem(data, bytes.size(), &format, &width, &height, &bps, &spp, &colormap) != 0)
        return RetCode::NotAnImage;
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return RetCode::TooManyPixels;
    picture.reset(pixReadMem(data, bytes.size()));
    // A picture that decodes with zero width or height is refused as well.
    if (!picture || pixGetWidth(picture.get()) < 1 || pixGetHeight(picture.get()) < 1)
        return RetCode::NotAnImage;
    return RetCode::Ok;
}

COcrEngine::COcrEngine() : m_api(std::make_unique<tesseract::TessBaseAPI>()) {}

COcrEngine::~COcrEngine()
{
    m_api->End();
}

bool COcrEngine::Load(const std::string& languages)
{
    // A null data path makes Tesseract use its default data location.
    if (m_api->Init(nullptr, languages.c_str(), tesseract::OEM_LSTM_ONLY) != 0)
        return false;
    m_api->SetVariable("debug_file", "/dev/null");
    return true;
}

bool COcrEngine::ReadLines(Pix* picture, std::vector<TextLine>& lines)
{
    PixPtr grey(pixConvertTo8(picture, 0));
    if (!grey)
        return false;
    int width = pixGetWidth(grey.get()), height = pixGetHeight(grey.get());
    TextMeasure measure = Measure(grey.get());
    double scale = UpscaleFactor(measure.nRowHeight, width, height);
    // At factor 1, pixClone shares the grey picture instead of making a copy.
    PixPtr scaled(scale > 1 ? pixScaleGrayLI(grey.get(), static_cast<float>(scale), static_cast<float>(scale))
                            : pixClone(grey.get()));
    // The border takes the most common grey, so it reads as background.
    PixPtr framed(scaled ? pixAddBorder(scaled.get(), kBorder, static_cast<l_uint32>(measure.nBackground)) : nullptr);
    if (!framed)
        return false;
    m_api->SetImage(framed.get());
    // For example, a scale of 2 reports 192 dpi.
    m_api->SetSourceResolution(static_cast<int>(std::lround(kScreenDpi * scale)));
    // Clearing on failure keeps this picture and its results from reaching the next request that
    // leases the engine.
    if (m_api->Recognize(nullptr) != 0) {
        m_api->Clear();
        return false;
    }
    std::vector<RecognisedWord> words;
    std::unique_ptr<tesseract::ResultIterator> it(m_api->GetIterator());
    if (it && !it->Empty(tesseract::RIL_WORD)) {
        do {
            int left = 0, top = 0, right = 0, bottom = 0;
            it->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom);
            words.push_back(RecognisedWord{TakeText(it->GetUTF8Text(tesseract::RIL_WORD)),
                                           PixelRect{left - kBorder, top - kBorder, right - left, bottom - top},
                                           it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)});
        } while (it->Next(tesseract::RIL_WORD));
    }
    // The iterator reads the engine's results, so it is released before Clear.
    it.reset();
    m_api->Clear();
    // The original picture's size bounds the unscaled boxes.
    lines = GroupLines(words, scale, pixGetWidth(picture), pixGetHeight(picture));
    return true;
}

bool CEnginePool::Load(int count, const std::string& languages)
{
    for (int i = 0; i < count; ++i) {
        auto engine = std::make_unique<COcrEngine>();
        // The first failure stops loading. Engines loaded before it stay in the pool.
        if (!engine->Load(languages))
            return false;
        m_free.push_back(engine.get());
        m_engines.push_back(std::move(engine));
    }
    return true;
}

CEnginePool::Lease CEnginePool::Borrow()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate guards against spurious wakeups. With every engine lent out, this waits with
    // no timeout.
    m_returned.wait(lock, [this] { return !m_free.empty(); });
    COcrEngine* engine = m_free.back();
    m_free.pop_back();
    return Lease(*this, engine);
}

void CEnginePool::Return(COcrEngine* engine)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_free.push_back(engine);
    }
    m_returned.notify_one();
}
