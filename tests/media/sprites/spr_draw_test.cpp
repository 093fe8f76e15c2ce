// Pictures made into banks by the encoder, loaded, and drawn by the module.
#include <gtest/gtest.h>

#include "media/sprites/spr_format.h"
#include "media/sprites/spr_wrappers.h"
#include "tests/media/sprites/sprite_fixture.h"

using namespace sprtest;

namespace {

// The components go in unmasked, so each must lie in 0 to 31 or it spills into its neighbour. Red
// sits at bit 10, green at 5 and blue at 0: (31, 10, 0) gives 0x7C00 + 0x140 = 0x7D40.
std::uint16_t Rgb555(int r, int g, int b) { return static_cast<std::uint16_t>((r << 10) | (g << 5) | b); }
int R(std::uint16_t p) { return (p >> 10) & 31; }
int G(std::uint16_t p) { return (p >> 5) & 31; }
int B(std::uint16_t p) { return p & 31; }

// A picture with an empty border, opaque and semi-transparent pixels and
// runs long enough to need continuation codes.
struct Picture {
    // The size is written again as 300 * 7 in the initializer of pixels, so the two must change
    // together.
    int w = 300, h = 7;
    std::vector<std::uint16_t> pixels = std::vector<std::uint16_t>(static_cast<std::size_t>(300 * 7), 0);
    // Top left corner of the visible part. The encoder trims the empty border, so drawing at this
    // point puts each pixel back where it was in the picture.
    int cropX = 0, cropY = 0;
    Picture()
    {
        // Only columns 150 to 297 of rows 1 to 5 are filled, which leaves 148 x 5 pixels once the
        // border is gone. Row 1 is opaque over its full width, so it fixes both side edges even
        // where other rows end in a transparent pixel.
        for (int y = 1; y < 6; ++y)
            for (int x = 150; x < 298; ++x) {
                std::uint16_t c = 0;
                if (y == 1 || x < 200)
                    c = Rgb555(31, (x * 7) & 31, y);  // opaque: a component is 31
                else if ((x + y) % 3 == 0)
                    c = Rgb555(x % 30, 3, y * 2);      // semi-transparent
                else if ((x + y) % 3 == 1)
                    c = 0;                              // transparent inside
                else
                    c = Rgb555(2, 31, 9);
                pixels[static_cast<std::size_t>(y * w + x)] = c;
            }
        cropX = 150;
        cropY = 1;
    }
};

// Starts the library on a 555 display for each test and releases it afterwards, since the bound
// module and the attributes of the last bank are global state.
class SpriteDraw : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Spr_Init(SPR_VERSION, &kVideo555, nullptr), 0); }
    void TearDown() override { Spr_Release(); }

    std::vector<std::uint8_t> Load(const std::vector<std::uint8_t>& body)
    {
        std::vector<std::uint8_t> buffer;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A failed load is therefore reported but the test goes on with whatever
        // the buffer holds.
        EXPECT_EQ(LoadBody("t.spr", body, buffer), 0);
        return buffer;
    }
};

} // namespace

// On a black target the background adds nothing to a semi-transparent pixel, so the drawn result
// must equal the source picture exactly, border included.
TEST_F(SpriteDraw, AlphaPictureComesBackOnBlack)
{
    const Picture p;
    const std::vector<std::uint8_t> bank = Load(Encode(p.pixels, p.w, p.h, 1));
    ASSERT_FALSE(bank.empty());
    EXPECT_EQ(spr::spralpha, 1);
    int size[2];
    ASSERT_EQ(Spr_Gett(bank.data(), 0, size), 1);
    // The trimmed size: 298 - 150 columns and 6 - 1 rows, not the 300 x 7 of the picture.
    EXPECT_EQ(size[0], 148);
    EXPECT_EQ(size[1], 5);

    Target t(p.w, p.h);
    ASSERT_EQ(Spr_Aff(bank.data(), &t.ecr, p.cropX, p.cropY, 0), 0);
    EXPECT_EQ(t.pixels, p.pixels);
    // The last argument picks the sprite. The bank holds one, so index 1 is refused.
    EXPECT_EQ(Spr_Aff(bank.data(), &t.ecr, 0, 0, 1), SPR_ERR_TYPE);
}

// In this mode a pixel carries its own opacity: the largest of its three components, out of 31.
// The colour counts as already multiplied by it, so only the background is scaled before the two
// are added.
TEST_F(SpriteDraw, SemiTransparentPixelsArePremultiplied)
{
    const Picture p;
    const std::vector<std::uint8_t> bank = Load(Encode(p.pixels, p.w, p.h, 1));
    const std::uint16_t grey = Rgb555(20, 20, 20);
    Target t(p.w, p.h, grey);
    ASSERT_EQ(Spr_Aff(bank.data(), &t.ecr, p.cropX, p.cropY, 0), 0);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const std::uint16_t src = p.pixels[static_cast<std::size_t>(y * p.w + x)];
            const int a = std::max({R(src), G(src), B(src)});
            // Integer division comes after the product. At (201, 3) the source is (21, 3, 6), so a
            // = 21 and the grey gives 20 * 10 / 31 = 6, which makes (27, 9, 12). With a = 31 the
            // background vanishes.
            const auto ch = [&](int s, int d) { return std::min(31, s + d * (31 - a) / 31); };
            const std::uint16_t expected = src == 0 ? grey : Rgb555(ch(R(src), 20), ch(G(src), 20), ch(B(src), 20));
            ASSERT_EQ(t.At(x, y), expected) << x << "," << y;
        }
}

// With a separate alpha map the opacity comes from the map and not from the colour: (10, 20, 30)
// under alpha 255 replaces the background, though no component is 31.
TEST_F(SpriteDraw, AlphaMapWithShadows)
{
    const int w = 6, h = 3;
    std::vector<std::uint16_t> picture(w * h, Rgb555(10, 20, 30));
    std::vector<std::uint8_t> alpha(w * h, 255);
    alpha[1] = 0;                       // transparent
    picture[2] = 0, alpha[2] = 128;     // shadow of 16 / 31
    picture[3] = 0, alpha[3] = 128;
    picture[4] = 0, alpha[4] = 40;      // another shadow level: a new run
    alpha[w + 5] = 3;                   // trailing transparent pixel
    const std::vector<std::uint8_t> bank = Load(Encode(picture, w, h, 2, &alpha));
    const std::uint16_t white = Rgb555(31, 31, 31);
    Target t(w, h, white);
    ASSERT_EQ(Spr_Aff(bank.data(), &t.ecr, 0, 0, 0), 0);
    EXPECT_EQ(t.At(0, 0), Rgb555(10, 20, 30));
    EXPECT_EQ(t.At(1, 0), white);
    // A black pixel with partial alpha only darkens: at level 16 white keeps 31 * 15 / 31 = 15.
    // The two neighbours share the level and must give the same result.
    EXPECT_EQ(t.At(2, 0), Rgb555(15, 15, 15));
    EXPECT_EQ(t.At(3, 0), Rgb555(15, 15, 15));
    // Alpha 40 comes down to level 5 of 31, so white keeps 31 * 26 / 31 = 26.
    EXPECT_EQ(t.At(4, 0), Rgb555(26, 26, 26));
    EXPECT_EQ(t.At(5, 1), white);
    EXPECT_EQ(t.At(5, 2), Rgb555(10, 20, 30));
}

// A block treats only the exact value 0 as transparent: 1, the darkest blue, is still drawn.
// Unlike the alpha form it is not trimmed, so the black second row and outer columns still count
// in its size.
TEST_F(SpriteDraw, BlockSkipsBlackAndKeepsItsSize)
{
    const int w = 5, h = 2;
    std::vector<std::uint16_t> picture = {0, 1, 0, 0x7FFF, 0, 0, 0, 0, 0, 0};
    const std::vector<std::uint8_t> body = Encode(picture, w, h, 0);
    EXPECT_EQ(spr::ReadU32(body.data()), 0xA0u);
    const std::vector<std::uint8_t> bank = Load(body);
    int size[2];
    Spr_Gett(bank.data(), 0, size);
    EXPECT_EQ(size[0], 5);
    EXPECT_EQ(size[1], 2);
    Target t(w, h, 0x1234);
    ASSERT_EQ(Spr_Aff(bank.data(), &t.ecr, 0, 0, 0), 0);
    const std::vector<std::uint16_t> expected = {0x1234, 1, 0x1234, 0x7FFF, 0x1234, 0x1234, 0x1234, 0x1234, 0x1234, 0x1234};
    EXPECT_EQ(t.pixels, expected);
}

// The creation functions report failure by returning 0 and otherwise return the number of bytes
// written, so each refusal here is checked against 0.
TEST_F(SpriteDraw, CreationFailures)
{
    std::vector<std::uint16_t> empty(16, 0);
    std::vector<std::uint8_t> out(4096);
    EXPECT_EQ(Spr_CreatAlpha(empty.data(), out.data(), 4, 4, 0, out.size()), 0);
    std::vector<std::uint16_t> line(16, 0);
    // Indexes 1, 5 and 9 are column 1 of rows 0 to 2 in a picture 4 wide. Once trimmed the picture
    // is a single column, which the alpha form refuses, setting spr::err to 1.
    line[1] = line[5] = line[9] = 0x7FFF;  // one column visible
    EXPECT_EQ(Spr_CreatAlpha(line.data(), out.data(), 4, 4, 0, out.size()), 0);
    EXPECT_EQ(spr::err, 1);
    std::vector<std::uint16_t> full(16, 0x7FFF);
    const int size = Spr_CreatBlock(full.data(), out.data(), 4, 4, 0, out.size());
    EXPECT_GT(size, 12);
    EXPECT_EQ(size % 2, 0);
    // A buffer one byte short of the size just returned must be refused, which shows that the
    // capacity is checked against the exact need.
    EXPECT_EQ(Spr_CreatBlock(full.data(), out.data(), 4, 4, 0, static_cast<std::size_t>(size - 1)), 0);
    EXPECT_EQ(Spr_CreatBlock(full.data(), out.data(), 4, 4, 3, out.size()), 0);  // pitch below the width
    // The second argument, a null pointer here, is required by this form.
    EXPECT_EQ(Spr_CreatSpr(full.data(), nullptr, out.data(), 4, 4, 0, out.size()), 0);
}

TEST_F(SpriteDraw, PitchOfThePicture)
{
    // A 3 x 2 picture inside rows of 5 pixels.
    std::vector<std::uint16_t> picture = {1, 2, 3, 99, 99, 4, 5, 6, 99, 99};
    // The buffer is larger than needed. It is cut to the returned size below so that the loader
    // sees the body without trailing bytes. The value 99 marks the padding: reading rows without
    // the pitch would bring it into the result.
    std::vector<std::uint8_t> out(256);
    const int size = Spr_CreatBlock(picture.data(), out.data(), 3, 2, 5, out.size());
    out.resize(static_cast<std::size_t>(size));
    const std::vector<std::uint8_t> bank = Load(out);
    Target t(3, 2);
    Spr_Aff(bank.data(), &t.ecr, 0, 0, 0);
    EXPECT_EQ(t.pixels, (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6}));
}

// The reference is drawn unclipped on black, then each clipped drawing is compared with it pixel
// by pixel. ClipG and ClipH are the first column and row drawn, while ClipD and ClipB are the
// first ones left out.
TEST_F(SpriteDraw, ClippedToTheTarget)
{
    const Picture p;
    const std::vector<std::uint8_t> bank = Load(Encode(p.pixels, p.w, p.h, 1));
    Target full(p.w, p.h);
    Spr_Aff(bank.data(), &full.ecr, p.cropX, p.cropY, 0);
    // The rectangles cut inside the sprite on all sides, leave only its first column (150), leave
    // only its last pixel (297, 5), and leave nothing at all.
    for (const RECT clip : {RECT{160, 2, 250, 4}, RECT{0, 0, 151, 7}, RECT{297, 5, 300, 7}, RECT{0, 0, 0, 0}}) {
        // Each component of 0x0421 is 1, so a semi-transparent pixel gets 1 * (31 - a) / 31 = 0
        // from it. Drawn pixels thus match the reference made on black; a brighter background
        // would break the comparison.
        Target t(p.w, p.h, 0x0421);
        t.ecr.ClipG = clip.left;
        t.ecr.ClipH = clip.top;
        t.ecr.ClipD = clip.right;
        t.ecr.ClipB = clip.bottom;
        ASSERT_EQ(Spr_Aff(bank.data(), &t.ecr, p.cropX, p.cropY, 0), 0);
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                const std::uint16_t drawn = full.At(x, y) == 0 ? 0x0421 : full.At(x, y);
                ASSERT_EQ(t.At(x, y), inside ? drawn : 0x0421) << x << "," << y;
            }
    }
    // Far outside: drawn as nothing.
    Target t(p.w, p.h, 7);
    // A position wholly off the target counts as success, so callers get 0 and not an error.
    EXPECT_EQ(Spr_Aff(bank.data(), &t.ecr, -1000, -1000, 0), 0);
    EXPECT_EQ(Spr_Aff(bank.data(), &t.ecr, 1000, 3, 0), 0);
    EXPECT_EQ(t.pixels, std::vector<std::uint16_t>(t.pixels.size(), 7));
}

// Zooming 3 x 2 to 6 x 4 doubles each pixel without blending. The target is wider and taller than
// the result, so a column or row too many would reach pixels outside the drawn area.
TEST_F(SpriteDraw, ZoomRepeatsPixels)
{
    const int w = 3, h = 2;
    std::vector<std::uint16_t> picture = {Rgb555(31, 0, 0), Rgb555(0, 31, 0), Rgb555(0, 0, 31),
                                          Rgb555(31, 31, 0), 0, Rgb555(31, 0, 31)};
    const std::vector<std::uint8_t> bank = Load(Encode(picture, w, h, 1));
    Target t(8, 5);
    ASSERT_EQ(Spr_AffZoom(bank.data(), &t.ecr, 1, 0, 6, 4, 0), 0);
    // The source pixel is found by halving: (3, 2) in the zoomed sprite comes from row 1, column
    // 1, index 4, the transparent one, and stays black.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(t.At(x + 1, y), picture[static_cast<std::size_t>((y / 2) * w + x / 2)]) << x << "," << y;
    Target coef(8, 5);
    // A factor of 2.0 must give the same pixels as the explicit size of 6 x 4.
    ASSERT_EQ(Spr_ZoomCoef(bank.data(), &coef.ecr, 1, 0, 2.0f, 0), 0);
    EXPECT_EQ(coef.pixels, t.pixels);
    Target none(8, 5);
    // A factor of 0 leaves no size to draw: the call returns 1 instead of 0 and the target is
    // untouched.
    EXPECT_EQ(Spr_ZoomCoef(bank.data(), &none.ecr, 1, 0, 0.0f, 0), 1);
    EXPECT_EQ(none.pixels, std::vector<std::uint16_t>(none.pixels.size(), 0));
    // Clipped zoom keeps the same pixels inside the clip.
    Target clipped(8, 5);
    // The left clip falls two columns into the sprite drawn at x = 1, so the first source pixel is
    // skipped whole. The remaining pixels must keep their places and not start again at the clip.
    clipped.ecr.ClipG = 3;
    clipped.ecr.ClipB = 3;
    Spr_AffZoom(bank.data(), &clipped.ecr, 1, 0, 6, 4, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(clipped.At(x, y), (x >= 3 && y < 3) ? t.At(x, y) : 0);
}

// Each case draws the same opaque colour (31, 10, 0) over (1, 20, 30) with another effect. The
// table holds plain function pointers, so its lambdas cannot capture; each carries its own level
// or colour.
TEST_F(SpriteDraw, TransparencyLevelsAndColours)
{
    std::vector<std::uint16_t> picture(4, Rgb555(31, 10, 0));
    const std::vector<std::uint8_t> bank = Load(Encode(picture, 2, 2, 1));
    const std::uint16_t bg = Rgb555(1, 20, 30);
    struct Case {
        const char* name;
        int (*draw)(const void*, const SPR_ECR*);
        std::uint16_t expected;
    } cases[] = {
        {"trs50", [](const void* b, const SPR_ECR* e) { return Spr_AffTrs50(b, e, 0, 0, 0); }, Rgb555(16, 15, 15)},
        {"trs31", [](const void* b, const SPR_ECR* e) { return Spr_AffTrs(b, e, 0, 0, 0, 31); }, Rgb555(31, 10, 0)},
        {"trs0", [](const void* b, const SPR_ECR* e) { return Spr_AffTrs(b, e, 0, 0, 0, 32); }, Rgb555(1, 20, 30)},
        {"ecl", [](const void* b, const SPR_ECR* e) { return Spr_Ecl(b, e, 0, 0, 0, 31, 0, 31); }, Rgb555(31, 0, 0)},
        {"omb", [](const void* b, const SPR_ECR* e) { return Spr_Ombre(b, e, 0, 0, 0, 2, 4, 6); }, Rgb555(2, 4, 6)},
        {"alpha", [](const void* b, const SPR_ECR* e) { return Spr_Alpha(b, e, 0, 0, 0); }, Rgb555(31, 10, 0)},
    };
    for (const Case& c : cases) {
        Target t(2, 2, bg);
        EXPECT_EQ(c.draw(bank.data(), &t.ecr), 0) << c.name;
        // One pixel is enough, since all four have the same colour.
        EXPECT_EQ(t.At(1, 1), c.expected) << c.name;
    }
    // Spr_Alpha draws only banks that carry alpha.
    const std::vector<std::uint8_t> block = Load(Encode(picture, 2, 2, 0));
    Target t(2, 2);
    EXPECT_EQ(Spr_Alpha(block.data(), &t.ecr, 0, 0, 0), SPR_ERR_TYPE);
}

TEST_F(SpriteDraw, OffsetsRectanglesAndHits)
{
    std::vector<std::uint16_t> picture = {0x7FFF, 0, 0x7FFF, 0x7FFF};
    std::vector<std::uint8_t> bank = Load(Encode(picture, 2, 2, 1));
    // The starting values differ from the expected 0, so a call that wrote nothing would be
    // noticed.
    POINT offset{-1, -1};
    ASSERT_EQ(Spr_Getoff(bank.data(), 0, &offset), 1);
    EXPECT_EQ(offset.x, 0);
    EXPECT_EQ(offset.y, 0);
    // The offset is written into the bank itself, so every later draw, rectangle and hit test on
    // it is affected. Drawing at (2, 0) now puts the top left corner at (2 - 1, 0 + 2) = (1, 2).
    ASSERT_EQ(Spr_Modoff(bank.data(), 0, 1, -2), 1);
    Spr_Getoff(bank.data(), 0, &offset);
    EXPECT_EQ(offset.x, 1);
    EXPECT_EQ(offset.y, -2);
    // The hot spot is the point placed at (x, y).
    Target t(4, 4);
    Spr_Aff(bank.data(), &t.ecr, 2, 0, 0);
    EXPECT_EQ(t.At(1, 2), 0x7FFF);
    EXPECT_EQ(t.At(2, 2), 0);
    EXPECT_EQ(t.At(2, 3), 0x7FFF);
    RECT r;
    EXPECT_EQ(Spr_Getz(bank.data(), &t.ecr, 2, 0, 0, &r), 1);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.top, 2);
    // Right and bottom are exclusive: 1 + 2 and 2 + 2.
    EXPECT_EQ(r.right, 3);
    EXPECT_EQ(r.bottom, 4);
    EXPECT_EQ(Spr_Getz(bank.data(), &t.ecr, 20, 0, 0, &r), 0);
    const POINT on{1, 2}, off{2, 2}, outside{0, 0};
    // Points are in target coordinates. The result is 1 on a visible pixel, 0 on a transparent one
    // or outside the sprite, and -1 for a sprite index the bank does not have.
    EXPECT_EQ(Spr_Collision(bank.data(), 0, 2, 0, &on), 1);
    EXPECT_EQ(Spr_Collision(bank.data(), 0, 2, 0, &off), 0);
    EXPECT_EQ(Spr_Collision(bank.data(), 0, 2, 0, &outside), 0);
    EXPECT_EQ(Spr_Collision(bank.data(), 3, 2, 0, &on), -1);
    // The Spw forms take no sprite index and must agree with the Spr forms on sprite 0.
    EXPECT_EQ(Spw_Collision(bank.data(), 2, 0, &on), 1);
    Target w(4, 4);
    EXPECT_EQ(Spw_Aff(bank.data(), &w.ecr, 2, 0), 0);
    EXPECT_EQ(w.pixels, t.pixels);
}

// Not in the fixture, which would start the library for 555. Red and blue survive unchanged, but
// green is stored in 5 bits and loses its lowest one.
TEST(SpriteDraw565, ColoursAreStored555AndConvertedBack)
{
    ASSERT_EQ(Spr_Init(SPR_VERSION, &kVideo565, nullptr), 0);
    std::vector<std::uint16_t> picture;
    // Full red keeps every pixel away from 0, which would be skipped, while green runs through all
    // 64 values.
    for (int i = 0; i < 64; ++i)
        picture.push_back(static_cast<std::uint16_t>(0xF800 | (i << 5) | (i & 31)));
    std::vector<std::uint8_t> buffer;
    ASSERT_EQ(LoadBody("t.spr", Encode(picture, 8, 8, 0), buffer), 0);
    Target t(8, 8);
    ASSERT_EQ(Spr_Aff(buffer.data(), &t.ecr, 0, 0, 0), 0);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const int g6 = (picture[i] >> 5) & 63;
        // The lost low bit is filled from the top bit, so 63 comes back as 63 and 0 as 0, while 34
        // becomes 34 | 1 = 35 and 3 becomes 2.
        const int back = ((g6 >> 1) << 1) | (g6 >> 5);
        EXPECT_EQ(t.pixels[i], static_cast<std::uint16_t>((picture[i] & 0xF81F) | (back << 5))) << i;
    }
    Spr_Release();
}

TEST(SpriteFormat, DecodeTablesAgreeWithTheEncoder)
{
    // Every code the encoder can write decodes to its own run type: check
    // by encoding rows of every pair of run types.
    ASSERT_EQ(Spr_Init(SPR_VERSION, &kVideo555, nullptr), 0);
    // The colour and alpha at one index make one run type: transparent, opaque, semi-transparent
    // colour, and black with partial alpha, a shadow.
    const std::uint16_t colours[4] = {0, Rgb555(31, 1, 1), Rgb555(5, 6, 7), 0};
    const int alphas[4] = {0, 255, 100, 100};
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            for (int n : {1, 40, 200}) {
                // Row 0 and the extra last column stay opaque, so the picture has visible pixels
                // out to its edges whichever types are tested. When a equals b the two halves form
                // one run of 2n pixels, up to 400.
                const int w = 2 * n + 1;
                std::vector<std::uint16_t> picture(static_cast<std::size_t>(w * 2), Rgb555(31, 31, 31));
                std::vector<std::uint8_t> alpha(picture.size(), 255);
                for (int x = 0; x < 2 * n; ++x) {
                    const int type = x < n ? a : b;
                    picture[static_cast<std::size_t>(w + x)] = colours[type];
                    alpha[static_cast<std::size_t>(w + x)] = static_cast<std::uint8_t>(alphas[type]);
                }
                const std::vector<std::uint8_t> body = Encode(picture, w, 2, 2, &alpha);
                ASSERT_EQ(spr::Validate(body.data(), body.size()), 0) << a << b << n;
                std::vector<std::uint8_t> buffer;
                ASSERT_EQ(LoadBody("t.spr", body, buffer), 0);
                Target t(w, 2, Rgb555(31, 31, 31));
                ASSERT_EQ(Spr_Aff(buffer.data(), &t.ecr, 0, 0, 0), 0);
                for (int x = 0; x < 2 * n; ++x) {
                    const int type = x < n ? a : b;
                    const std::uint16_t got = t.At(x, 1);
                    if (type == 0)
                        EXPECT_EQ(got, Rgb555(31, 31, 31));
                    else if (type == 1)
                        EXPECT_EQ(got, colours[1]);
                    else
                        EXPECT_NE(got, Rgb555(31, 31, 31)) << a << b << n << " x " << x;
                }
            }
    Spr_Release();
}

// 0xB0 differs from 0xA0 only in bit 0x10, the alpha flag. For the palette value each higher bit
// added raises the result: 0x2 gives 1, 0x6 gives 2 and 0xE gives 3.
TEST(SpriteFormat, FlagsDecode)
{
    spr::Attributes a = spr::DecodeFlags(0xA0);
    EXPECT_EQ(a.sprcomp, 1);
    EXPECT_EQ(a.sprcol, 1);
    EXPECT_EQ(a.spralpha, 0);
    EXPECT_EQ(a.sprpal, 0);
    a = spr::DecodeFlags(0xB0);
    EXPECT_EQ(a.spralpha, 1);
    EXPECT_EQ(spr::DecodeFlags(0x2).sprpal, 1);
    EXPECT_EQ(spr::DecodeFlags(0x6).sprpal, 2);
    EXPECT_EQ(spr::DecodeFlags(0xE).sprpal, 3);
    a = spr::DecodeFlags(0xA00 | 0x180);
    EXPECT_EQ(a.sprombre, 1);
    EXPECT_EQ(a.sprcoord, 1);
    EXPECT_EQ(a.sprcol, 3);
}
