/*
 * Runs the built imgtool on files the tests write and checks its exit code, its messages and what
 * it leaves on disk. The tga command's output is read back through the engine's own LoadTGAImage;
 * the zb2 command must print what SaveZB2 put into a depth file. Imgtool just builds the command,
 * which the caller passes to test::Run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "engine/render/tga.h"
#include "engine/render/zb2.h"
#include "tests/engine/render/tga_test_writer.h"
#include "tests/support/fixtures.h"

using namespace Vezaziz;

namespace {

std::string Imgtool(const std::string& arguments)
{
    return test::ProgramPath("imgtool").string() + " " + arguments;
}

} // namespace

TEST(Imgtool, ConvertsAnyTgaToA16BitOne)
{
    // Colour-mapped with 8-bit indices and 24-bit entries, and with 16-bit
    // indices and 16-bit entries.
    for (const rendertest::TgaForm form : {rendertest::TgaForm{9, 24, false}, rendertest::TgaForm{1, 16, true, 0, 16}}) {
        SCOPED_TRACE(form.indexBits);
        test::TempDir dir;
        const rendertest::TgaPicture picture = rendertest::SamplePicture(12, 9);
        test::WriteFile(dir / "in.tga", rendertest::WriteTga(picture, form));
        const test::RunResult run =
            test::Run(Imgtool("tga " + (dir / "in.tga").string() + " " + (dir / "out.tga").string()));
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const std::vector<std::uint8_t> out = test::ReadFile(dir / "out.tga");
        // The 18-byte TGA header and 12 x 9 pixels of 2 bytes, 234 bytes in all: no palette is
        // left in the file, and nothing follows the pixels.
        ASSERT_EQ(out.size(), 18u + 12u * 9u * 2u);
        EXPECT_EQ(out[2], 2);
        EXPECT_EQ(out[16], 16);
        EXPECT_EQ(out[17], 0x20);
        std::istringstream in(std::string(out.begin(), out.end()));
        CSystemMemorySurface image;
        std::string error;
        ASSERT_TRUE(LoadTGAImage(in, image, CPixelFormat(CPixelFormat::x8r8g8b8), error)) << error;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 12; ++x) {
                std::uint32_t v;
                std::memcpy(&v, image.Row(y) + 4 * x, 4);
                // An exact match after a pass through 16 bits, so the sample's colours must be
                // ones that 16 bits can hold. The mask drops the alpha, and the unused byte must
                // be read back as 0.
                EXPECT_EQ(v, picture.argb[std::size_t(y) * 12 + x] & 0xFFFFFFu);
            }
    }
}

TEST(Imgtool, BadFilesExitWithAMessage)
{
    test::TempDir dir;
    std::vector<std::uint8_t> bytes = rendertest::WriteTga(rendertest::SamplePicture(12, 9), {2, 32, true});
    // Half of the file still holds the whole 18-byte header but not the 432 bytes of pixels, so
    // the reading fails in the pixel data.
    bytes.resize(bytes.size() / 2);
    test::WriteFile(dir / "short.tga", bytes);
    const test::RunResult run =
        test::Run(Imgtool("tga " + (dir / "short.tga").string() + " " + (dir / "out.tga").string()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("TGA pixel data runs past the end of the file"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.tga"));

    const test::RunResult missing = test::Run(Imgtool("zb2 " + (dir / "none.zb2").string()));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.out.find("cannot open"), std::string::npos);
    EXPECT_EQ(test::Run(Imgtool("")).exitCode, 2);
}

TEST(Imgtool, PrintsZb2HeaderAndRange)
{
    test::TempDir dir;
    CSystemMemorySurface depth(4, 3, CPixelFormat(CPixelFormat::d32));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            // Runs from 0.125 at the first pixel to 0.125 * 12 = 1.5 at the last, the range
            // expected below; multiples of 1/8 are exact in a float.
            const float f = 0.125f * float(1 + x + 4 * y);
            std::memcpy(depth.Row(y) + 4 * x, &f, 4);
        }
    std::ostringstream out;
    SaveZB2(out, depth);
    test::WriteFile(dir / "d.zb2", out.str());
    const test::RunResult run = test::Run(Imgtool("zb2 " + (dir / "d.zb2").string()));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("size 4 x 3"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("depth 0.125 .. 1.5"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("camera 0 0 0"), std::string::npos) << run.out;
}
