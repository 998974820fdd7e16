// The download block and the progress arithmetic of CHttpClient::Download.
#include "KoCommon/HttpDownload.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(DownloadBlock, CollectsChunksOfAnySizeBehindEachOtherWithATrailingZero)
{
    // Chunk sizes run from 1 to just over 16 KiB, each appended until 300000 bytes, so growth is
    // exercised from many tiny appends down to a few large ones.
    for (size_t chunk : {1u, 2u, 3u, 7u, 16u, 1000u, 4096u, 16385u}) {
        DownloadBlock block;
        EXPECT_EQ(block.Data(), nullptr);
        std::string expected;
        std::set<const unsigned char*> blocks;  // every address the body lived at
        for (size_t sent = 0; sent < 300000; sent += chunk) {
            std::string piece(chunk, '\0');
            for (size_t i = 0; i < chunk; ++i)
                piece[i] = static_cast<char>((sent + i) * 31 % 251);
            block.Append(piece.data(), piece.size());
            expected += piece;
            blocks.insert(block.Data());
        }
        ASSERT_EQ(block.Size(), expected.size()) << chunk;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.Data()), block.Size()), expected) << chunk;
        // A zero byte sits one past Size() after the appends, so Data() also reads as a terminated
        // string.
        EXPECT_EQ(block.Data()[block.Size()], 0) << chunk;
        // Geometric growth: a handful of moves, not one per chunk.
        EXPECT_LE(blocks.size(), 40u) << chunk;
        // Capacity stays within twice the needed size plus terminator, plus one chunk of slack.
        EXPECT_LE(block.Capacity(), 2 * (expected.size() + 1) + chunk) << chunk;
    }
}

TEST(DownloadBlock, EmptyChunksMakeABlockAndReleaseEmptiesIt)
{
    DownloadBlock block;
    // Appending zero bytes still allocates a block that holds just the terminator.
    block.Append("", 0);
    ASSERT_NE(block.Data(), nullptr);
    EXPECT_EQ(block.Size(), 0u);
    EXPECT_EQ(block.Data()[0], 0);
    block.Append("ab", 2);
    // Release frees the block and returns Data and Size to their initial null and 0.
    block.Release();
    EXPECT_EQ(block.Data(), nullptr);
    EXPECT_EQ(block.Size(), 0u);
}

TEST(DownloadPercent, TruncatesAndReportsZeroOutsideTheRange)
{
    struct Case {
        double downloaded, total;
        int percent;
    } cases[] = {
        {0, 0, 0},      {500, 0, 0},   {1, 3, 33},   {2, 3, 66},   {999, 1000, 99},
        {1000, 1000, 100}, {1001, 1000, 0}, {-1, 10, 0}, {5, -10, 0},
    };
    // Percent is downloaded * 100 / total, truncated, so 2 of 3 gives 66; a total of zero or less,
    // a negative count or a count above the total gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(DownloadPercent(c.downloaded, c.total), c.percent) << c.downloaded << "/" << c.total;
}

}  // namespace
