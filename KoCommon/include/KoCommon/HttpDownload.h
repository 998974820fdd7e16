#pragma once
// The pieces of CHttpClient::Download that do not touch the network: the
// block the body is collected in and the progress arithmetic.

#include <cstddef>
#include <vector>

#include "KoCommon/KoExport.h"

// A growing byte block, always followed by one zero byte (so that a text
// body can be read as a C string). It grows geometrically: appending a
// body chunk by chunk costs time linear in the body's size.
class KO_API DownloadBlock {
public:
    void Append(const void* data, size_t count);
    void Release();

    // Null while nothing has been appended.
    const unsigned char* Data() const { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    size_t Size() const { return m_bytes.empty() ? 0 : m_bytes.size() - 1; }
    // Bytes reserved, for the growth tests.
    size_t Capacity() const { return m_bytes.capacity(); }

private:
    std::vector<unsigned char> m_bytes;  // the body and its trailing zero
};

// The transfer's progress in whole percent: downloaded / total * 100,
// truncated; 0 whenever that is not within 0..100 (also while the total is
// not yet known).
KO_API int DownloadPercent(double downloaded, double total);
