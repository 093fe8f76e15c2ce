/*
 * Checks the ZB2 depth format in both directions: surfaces are saved to string streams, and files
 * built in memory are loaded back. A file is a 36-byte header, seven floats and two 32-bit sizes,
 * followed by rows of 32-bit float depths with row 0 first. Loading goes header first, then data,
 * from the same stream; LoadZB2Image also reports a message when it refuses a file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "engine/render/zb2.h"
#include "surface_test_helpers.h"

using namespace Vezaziz;

namespace {

std::string Header(std::int32_t width, std::int32_t height)
{
    std::string h(kZB2HeaderBytes, '\0');
    const float values[7] = {1, 2, 3, 4, 5, 6, 0.75f};
    std::memcpy(h.data(), values, 28);
    std::memcpy(h.data() + 28, &width, 4);
    std::memcpy(h.data() + 32, &height, 4);
    return h;
}

} // namespace

TEST(ZB2, SaveWritesHeaderAndRows)
{
    CSystemMemorySurface depth(512, 512, CPixelFormat(CPixelFormat::d32));
    rendertest::SetFloat(depth, 511, 511, 0.25f);
    std::ostringstream out;
    SaveZB2(out, depth);
    const std::string file = out.str();
    // 36 header bytes plus 512 * 512 * 4 = 1048576 bytes of depth. SaveZB2 is given no camera, so
    // the seven floats before the size are zero.
    ASSERT_EQ(file.size(), 1048612u);
    EXPECT_EQ(file.substr(0, 28), std::string(28, '\0'));
    std::int32_t w, h;
    std::memcpy(&w, file.data() + 28, 4);
    std::memcpy(&h, file.data() + 32, 4);
    EXPECT_EQ(w, 512);
    EXPECT_EQ(h, 512);

    std::istringstream in(file);
    CSystemMemorySurface back;
    CZB2Header header;
    std::string error;
    ASSERT_TRUE(LoadZB2Image(in, back, header, error)) << error;
    EXPECT_EQ(back.PixelFormat(), CPixelFormat(CPixelFormat::d32));
    float f;
    std::memcpy(&f, back.Row(511) + 511 * 4, 4);
    EXPECT_EQ(f, 0.25f);
}

TEST(ZB2, SaveOfABottomUpSurfaceStaysInside)
{
    // With a negative pitch, row 1 lies before row 0 in memory, so the pixels can't be written as
    // one block starting at row 0. The file still has row 0 first, right after the header.
    CSystemMemorySurface depth(3, 2, CPixelFormat(CPixelFormat::d32), -3, 1);
    rendertest::SetFloat(depth, 0, 0, 1.0f);
    std::ostringstream out;
    SaveZB2(out, depth);
    ASSERT_EQ(out.str().size(), 36u + 24u);
    float f;
    std::memcpy(&f, out.str().data() + 36, 4);
    EXPECT_EQ(f, 1.0f);
}

TEST(ZB2, LoadReadsHeaderAndRows)
{
    std::string file = Header(2, 2);
    const float depths[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    file.append(reinterpret_cast<const char*>(depths), 16);
    std::istringstream in(file);
    CZB2Header h;
    LoadZB2Header(in, h);
    EXPECT_EQ(h.Position(), CT3DVector<float>(1, 2, 3));
    EXPECT_EQ(h.Target(), CT3DVector<float>(4, 5, 6));
    EXPECT_EQ(h.FieldOfView(), 0.75f);
    EXPECT_EQ(h.Width(), 2);
    EXPECT_EQ(h.Height(), 2);
    // A surface smaller than the image takes what fits.
    CSystemMemorySurface small(1, 1, CPixelFormat(CPixelFormat::d32));
    // The header read left the stream at the first depth, and h supplies the image size, so this
    // call must follow LoadZB2Header.
    LoadZB2Data(in, h, small);
    float f;
    std::memcpy(&f, small.Pointer(), 4);
    EXPECT_EQ(f, 0.1f);

    // Height 0 reads no pixels.
    std::istringstream empty(Header(4, 0) + std::string(16, '\x7F'));
    // The 16 bytes after the header would fill this row exactly, so a reader that ignored the zero
    // height would change pixel 3 and move the stream past 36.
    CSystemMemorySurface target(4, 1, CPixelFormat(CPixelFormat::d32));
    LoadZB2(empty, target);
    EXPECT_EQ(rendertest::Get(target, 3, 0), 0u);
    EXPECT_EQ(empty.tellg(), std::streampos(36));
}

TEST(ZB2, BadAndTruncatedFilesGiveErrors)
{
    struct Case {
        std::string file;
        const char* message;
    };
    // The size is checked before the data length. 16384 x 16384 passes the range check and fails
    // only because the 1 GiB it claims is not there, while 20000 is refused as a size. The 2 x 2
    // case needs 16 bytes and has 15, one short.
    const Case cases[] = {
        {Header(2, 2).substr(0, 20), "ZB2 header truncated"},
        {Header(0, 5), "ZB2 size 0 x 5 out of range"},
        {Header(-3, 5), "ZB2 size -3 x 5 out of range"},
        {Header(20000, 2), "ZB2 size 20000 x 2 out of range"},
        {Header(16384, 16384), "ZB2 depth data runs past the end of the file"},
        {Header(2, 2) + std::string(15, '\0'), "ZB2 depth data runs past the end of the file"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.file);
        CSystemMemorySurface image;
        CZB2Header h;
        std::string error;
        EXPECT_FALSE(LoadZB2Image(in, image, h, error));
        EXPECT_EQ(error, c.message);
    }
}
