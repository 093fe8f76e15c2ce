// A 5-5-5 bank on a 5-6-5 display is converted in place, sprite after
// sprite. Sprites that share bytes would see their sizes or offsets change
// under an earlier sprite's conversion, so such a bank must be refused
// before anything is converted.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "media/sprites/spr_format.h"
#include "media/sprites/spr_library.h"
#include "media/sprites/spr_wrappers.h"
#include "tests/media/sprites/sprite_fixture.h"
#include "tests/support/fixtures.h"

using namespace sprtest;

namespace {

// Room after the body for what a run-away conversion writes, so that the
// fault shows as changed bytes rather than a crash.
constexpr std::size_t kGuard = std::size_t(1) << 17;
constexpr std::uint8_t kGuardByte = 0xEE;

struct Placed {
    std::uint32_t offset;  // from the start of the offset table
    std::uint16_t width, height;
};

// An uncompressed 5-5-5 bank body of black pixels with each sprite's
// header written where its offset says; the body ends with the last pixel.
std::vector<std::uint8_t> PlainBank(const std::vector<Placed>& sprites)
{
    std::size_t end = 4 * sprites.size();
    for (const Placed& s : sprites)
        end = std::max<std::size_t>(end, s.offset + 8 + 2u * s.width * s.height);
    std::vector<std::uint8_t> body(8 + end, 0);
    spr::WriteU32(body.data(), spr::kColour555);
    spr::WriteU32(body.data() + 4, static_cast<std::uint32_t>(sprites.size()));
    for (std::size_t n = 0; n < sprites.size(); ++n) {
        spr::WriteU32(body.data() + 8 + 4 * n, sprites[n].offset);
        std::uint8_t* header = body.data() + 8 + sprites[n].offset;
        spr::WriteU16(header, sprites[n].width);
        spr::WriteU16(header + 2, sprites[n].height);
    }
    return body;
}

// The one compressed sprite of a small encoded bank, twice: at the same
// offset, or the second right after the first.
std::vector<std::uint8_t> CompressedBank(bool shared)
{
    const std::vector<std::uint16_t> picture(16, 0x7FFF);
    const std::vector<std::uint8_t> one = Encode(picture, 4, 4, 0);
    const std::vector<std::uint8_t> sprite(one.begin() + 12, one.end());
    const std::vector<std::uint32_t> offsets = {8, shared ? 8u : 8u + static_cast<std::uint32_t>(sprite.size())};
    std::size_t end = 4 * offsets.size();
    for (std::uint32_t o : offsets)
        end = std::max<std::size_t>(end, o + sprite.size());
    std::vector<std::uint8_t> body(8 + end, 0);
    spr::WriteU32(body.data(), spr::ReadU32(one.data()));
    spr::WriteU32(body.data() + 4, static_cast<std::uint32_t>(offsets.size()));
    for (std::size_t n = 0; n < offsets.size(); ++n) {
        spr::WriteU32(body.data() + 8 + 4 * n, offsets[n]);
        std::copy(sprite.begin(), sprite.end(), body.begin() + 8 + offsets[n]);
    }
    return body;
}

class SpriteBankOn565 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Spr_Init(SPR_VERSION, &kVideo565, nullptr), 0);
        MemoryFiles::Install();
    }
    void TearDown() override { Spr_Release(); }

    // Loads a whole bank file into a buffer with a guard zone after the body;
    // the guard must come back untouched whatever the result.
    int Load(const std::vector<std::uint8_t>& file, const std::string& what)
    {
        MemoryFiles::Get().files["o.spr"] = file;
        const std::size_t body = file.size() > 8 ? file.size() - 8 : 0;
        buffer.assign(body + kGuard, kGuardByte);
        const int result = Spr_Load("o.spr", buffer.data(), buffer.size());
        std::size_t changed = 0;
        for (std::size_t i = body; i < buffer.size(); ++i)
            changed += buffer[i] != kGuardByte;
        EXPECT_EQ(changed, 0u) << what << ": bytes written past the bank";
        return result;
    }

    std::vector<std::uint8_t> buffer;
};

} // namespace

TEST_F(SpriteBankOn565, SpritesSharingBytesAreRefused)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;
        int expected;
    } cases[] = {
        // Sprite 1's width and height straddle two of sprite 0's pixels: its
        // checked 10 x 2 would become 8212 x 4.
        {"header inside the pixels before it", PlainBank({{8, 14, 1}, {31, 10, 2}}), SPR_ERR_NOTSPR},
        {"the same pair listed the other way", PlainBank({{31, 10, 2}, {8, 14, 1}}), SPR_ERR_NOTSPR},
        // Aligned, so converting leaves the sizes alone; still refused.
        {"pixels over the next header", PlainBank({{8, 4, 2}, {20, 2, 1}}), SPR_ERR_NOTSPR},
        {"two offsets to one sprite", PlainBank({{8, 4, 1}, {8, 4, 1}}), SPR_ERR_NOTSPR},
        {"compressed, two offsets to one sprite", CompressedBank(true), SPR_ERR_NOTSPR},
        // Sprites that only touch are a bank as the encoder writes it.
        {"plain sprites end to end", PlainBank({{8, 2, 1}, {20, 2, 1}}), SPR_OK},
        {"compressed sprites end to end", CompressedBank(false), SPR_OK},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Load(BankFile(c.body), c.what), c.expected) << c.what;
        EXPECT_EQ(spr::Validate(c.body.data(), c.body.size()), c.expected) << c.what;
    }
}

TEST_F(SpriteBankOn565, FoundBanksAreRefused)
{
    // Banks the sprite fuzz target found, kept in its corpus.
    for (const char* name : {"overlap_header_in_pixels.spr", "overlap_header_in_pixels_min.spr"}) {
        const std::vector<std::uint8_t> file = test::ReadFile(test::FixturePath(std::string("fuzz/sprite/") + name));
        ASSERT_GT(file.size(), 8u) << name;
        EXPECT_EQ(Load(file, name), SPR_ERR_NOTSPR) << name;
    }
}

TEST_F(SpriteBankOn565, ModuleRefusesToConvertSharedBytes)
{
    // The module's conversion is also reached through the library's flat
    // interface, on a bank already in memory.
    std::vector<std::uint8_t> body = PlainBank({{8, 14, 1}, {31, 10, 2}});
    body.resize(body.size() + kGuard, kGuardByte);
    const std::vector<std::uint8_t> before = body;
    EXPECT_EQ(Spr_Conv32_64(body.data()), 0);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < body.size(); ++i)
        changed += body[i] != before[i];
    EXPECT_EQ(changed, 0u);
    std::vector<std::uint8_t> fine = PlainBank({{8, 2, 1}, {20, 2, 1}});
    EXPECT_EQ(Spr_Conv32_64(fine.data()), 1);
}

TEST_F(SpriteBankOn565, EveryProcessorModuleRefusesTheFoundBanks)
{
    // The library binds one module by processor class; each is a build of
    // its own, and each must refuse the found banks before converting them.
    for (const char* module : {"spr_p5.dll", "spr_p6.dll"}) {
        ASSERT_EQ(spr::BindModule(module), SPR_OK) << module;
        ASSERT_EQ(spr::routines.Extern_Spr_Init("PentiumII", &kVideo565, nullptr), SPR_OK) << module;
        spr::video = kVideo565;
        MemoryFiles::Install();
        for (const char* name : {"overlap_header_in_pixels.spr", "overlap_header_in_pixels_min.spr"}) {
            const std::vector<std::uint8_t> file =
                test::ReadFile(test::FixturePath(std::string("fuzz/sprite/") + name));
            EXPECT_EQ(Load(file, name), SPR_ERR_NOTSPR) << module << ": " << name;
        }
        std::vector<std::uint8_t> body = PlainBank({{8, 14, 1}, {31, 10, 2}});
        body.resize(body.size() + kGuard, kGuardByte);
        const std::vector<std::uint8_t> before = body;
        EXPECT_EQ(spr::routines.Extern_Conv_Spr32_64(body.data()), 0) << module;
        EXPECT_EQ(body, before) << module << ": the shared bank was changed";
        std::vector<std::uint8_t> fine = PlainBank({{8, 2, 1}, {20, 2, 1}});
        EXPECT_EQ(Load(BankFile(fine), "plain sprites end to end"), SPR_OK) << module;
    }
}
