#pragma once
// The text recognition engine (Tesseract over Leptonica pictures). An engine
// is not shared between threads: the pool loads one per worker at start and
// lends each request one of them.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "RetCodes.h"
#include "TextLines.h"

struct Pix;
namespace tesseract {
class TessBaseAPI;
}

struct PixDeleter {
    void operator()(Pix* picture) const;
};
using PixPtr = std::unique_ptr<Pix, PixDeleter>;

constexpr int kMaxPictureSide = 4096;

// Ok with the decoded picture, NotAnImage, or TooManyPixels (checked from the
// header, before anything is decoded).
RetCode DecodePicture(const std::string& bytes, PixPtr& picture);

class COcrEngine {
public:
    COcrEngine();
    ~COcrEngine();

    bool Load(const std::string& languages);
    // The picture's lines in its own pixels; false when the engine failed.
    bool ReadLines(Pix* picture, std::vector<TextLine>& lines);

private:
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
};

class CEnginePool {
public:
    bool Load(int count, const std::string& languages);

    // Hands an engine back to the pool when it goes out of scope.
    class Lease {
    public:
        Lease(CEnginePool& pool, COcrEngine* engine) : m_pool(pool), m_engine(engine) {}
        Lease(const Lease&) = delete;
        ~Lease() { m_pool.Return(m_engine); }
        COcrEngine& operator*() const { return *m_engine; }
        COcrEngine* operator->() const { return m_engine; }

    private:
        CEnginePool& m_pool;
        COcrEngine* m_engine;
    };

    // Waits for a free engine.
    Lease Borrow();

private:
    void Return(COcrEngine* engine);

    std::vector<std::unique_ptr<COcrEngine>> m_engines;
    std::vector<COcrEngine*> m_free;
    std::mutex m_mutex;
    std::condition_variable m_returned;
};
