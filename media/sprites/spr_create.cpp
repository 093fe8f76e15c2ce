/*
 * Turns a 16-bit picture into a bank holding one run-length coded sprite. The three public
 * functions differ in where alpha comes from and share Create, which checks the arguments,
 * describes the picture in a Source, crops it with Saisie when there is alpha, and has Sourcage2
 * build the sprite in memory. The caller's output is written last, once the size is known to fit,
 * so a failed call leaves it untouched.
 */
#include "media/sprites/spr_create.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "media/sprites/spr_format.h"
#include "media/sprites/spr_library.h"

namespace spr {

// Create clears this on entry, so a result of 0 with err still 0 means a cause other than a crop
// that is too small.
std::uint8_t err = 0;

namespace {

constexpr int kMaxPicture = kMaxSide;

// A view of the caller's buffers, which it does not own.
struct Source {
    const std::uint8_t* picture;
    const std::uint8_t* alphaMap;  // null: the alpha is the picture's brightness
    bool alpha;
    int width;
    int height;
    // Counted in pixels, not bytes: Pixel doubles the index, while the alpha map, with one byte
    // per pixel, uses it as it is.
    int pitch;
    // Display layout: where the red and green fields start.
    int redShift;
    int greenShift;
    int greenBits;

    std::uint16_t Pixel(int x, int y) const
    {
        return ReadU16(picture + 2 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x)));
    }
    int Component(std::uint16_t p, int c) const
    {
        switch (c) {
        case 0: return p & 31;
        // Gives green's top five bits in either layout: 5-6-5 shifts by 11 - 5 = 6 and drops the
        // lowest green bit, 5-5-5 shifts by 10 - 5 = 5.
        case 1: return (p >> (redShift - greenShift)) & 31;
        default: return (p >> redShift) & 31;
        }
    }
    int Brightest(std::uint16_t p) const { return std::max({Component(p, 0), Component(p, 1), Component(p, 2)}); }
    int Alpha(int x, int y) const
    {
        if (alphaMap)
            return alphaMap[static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x)];
        const std::uint16_t p = Pixel(x, y);
        // Spreads 0..31 over 7..255, so a full component (31) gives 255, which is opaque. A 5-6-5
        // pixel with just the lowest green bit set has brightness 0 and alpha 7, and so counts as
        // invisible.
        return p == 0 ? 0 : Brightest(p) * 8 + 7;
    }
    // The threshold has to agree with RunTypeOf, where alpha below 8 is transparent; such values
    // would become 0 in five bits.
    bool Visible(int x, int y) const { return !alpha || Alpha(x, y) > 7; }
    // The colour as 5-5-5.
    std::uint16_t Stored(std::uint16_t p) const
    {
        const int g = (p >> greenShift) & ((1 << greenBits) - 1);
        // Six-bit green loses its lowest bit: 63 becomes 31, so white 0xFFFF is stored as 0x7FFF.
        const int g5 = greenBits > 5 ? g >> (greenBits - 5) : g;
        return static_cast<std::uint16_t>((((p >> redShift) & 31) << 10) | (g5 << 5) | (p & 31));
    }
};

// Without alpha, colour 0 is the transparent key. With alpha, 0 to 7 is transparent, 255 opaque,
// and the values between give a shadow for black and a semi-transparent run for other colours.
// Shadows need an alpha map, since black has alpha 0 when brightness supplies it.
int RunTypeOf(const Source& s, int x, int y)
{
    const std::uint16_t p = s.Pixel(x, y);
    if (!s.alpha)
        return p == 0 ? kRunTransparent : kRunOpaque;
    const int a = s.Alpha(x, y);
    if (a < 8)
        return kRunTransparent;
    if (a == 255)
        return kRunOpaque;
    return p == 0 ? kRunShade : kRunSemi;
}

struct Crop {
    int x, y, w, h;
};

// The smallest rectangle holding every visible pixel: what dropping empty
// border rows and columns one at a time comes to.
bool Saisie(const Source& s, Crop& crop)
{
    int left = s.width, right = -1, top = s.height, bottom = -1;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.Visible(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // right keeps its starting -1 when no pixel was visible.
    if (right < 0)
        return false;
    crop = {left, top, right - left + 1, bottom - top + 1};
    return true;
}

// Codes one row. A code depends on the run before it, so a new encoder is made per row to begin in
// the row-start state. Codes go to a buffer shared by the rows, colours to the row's own.
class RowEncoder {
public:
    RowEncoder(bool alpha, std::vector<std::uint8_t>& codes, std::vector<std::uint8_t>& colours)
        : iAlpha(alpha), iCodes(codes), iColours(colours), iPrevious(alpha ? 4 : 2)
    {
    }

    void Run(const Source& s, int type, int x, int y, int count)
    {
        const int t = iAlpha ? type : (type == kRunOpaque ? 1 : 0);
        int done = 0;
        while (done < count) {
            const int index = iPrevious * (iAlpha ? 5 : 3) + t;
            const int shift = iAlpha ? kShiftAlpha[index] : kShiftPlain[index];
            const int code = iAlpha ? kCodeAlpha[index] : kCodePlain[index];
            // The low shift bits hold the code and the rest count - 1, so a shift of 3 allows 32
            // pixels per byte. An opaque run of 40 at the start of an alpha row becomes 4 | (31 <<
            // 3) = 252, then, now following an opaque run, 6 | (7 << 3) = 62.
            const int chunk = std::min(count - done, 256 >> shift);
            iCodes.push_back(static_cast<std::uint8_t>(code | ((chunk - 1) << shift)));
            for (int i = 0; i < chunk; ++i) {
                const int px = x + done + i;
                if (type == kRunOpaque || type == kRunSemi) {
                    const std::uint16_t c = s.Stored(s.Pixel(px, y));
                    iColours.push_back(static_cast<std::uint8_t>(c));
                    iColours.push_back(static_cast<std::uint8_t>(c >> 8));
                }
                // The alphas must directly follow their code byte, where RowReader picks them up.
                if (type == kRunSemi)
                    iCodes.push_back(static_cast<std::uint8_t>(AjustAlpha(s, px, y)));
            }
            // Repeated after the code of each chunk. The first pixel's alpha serves, because the
            // caller ends a shadow run where alpha changes.
            if (type == kRunShade)
                iCodes.push_back(static_cast<std::uint8_t>(s.Alpha(x, y) / 8));
            iPrevious = t;
            done += chunk;
        }
    }

    // Must not follow a transparent run, for which the tables have no usable end code. A row with
    // no runs comes out as the single byte 0.
    void End()
    {
        const int index = iPrevious * (iAlpha ? 5 : 3) + (iAlpha ? 4 : 2);
        iCodes.push_back(iAlpha ? kCodeAlpha[index] : kCodePlain[index]);
    }

private:
    // The alpha stored for a semi-transparent pixel: at least its brightest
    // component, so that its colour counts as premultiplied.
    static int AjustAlpha(const Source& s, int x, int y)
    {
        const int a = s.Alpha(x, y);
        if (a <= 7)
            return a / 8;
        // Alpha 80 is 10 in five bits; with a brightest component of 20, 20 is stored instead.
        return std::max(a / 8, s.Brightest(s.Pixel(x, y)));
    }

    bool iAlpha;
    std::vector<std::uint8_t>& iCodes;
    std::vector<std::uint8_t>& iColours;
    int iPrevious;
};

// The compressed sprite of the crop: header, row table, colour area, codes.
std::vector<std::uint8_t> Sourcage2(const Source& s, const Crop& crop)
{
    const auto h = static_cast<std::size_t>(crop.h);
    std::vector<std::uint8_t> codes;
    std::vector<std::vector<std::uint8_t>> rowColours(h);
    std::vector<std::size_t> rowCodes(h);
    for (int r = 0; r < crop.h; ++r) {
        const int y = crop.y + r;
        int last = crop.w - 1;
        // Trailing transparent pixels are dropped, which also keeps End from following a
        // transparent run.
        while (last >= 0 && RunTypeOf(s, crop.x + last, y) == kRunTransparent)
            --last;
        rowCodes[static_cast<std::size_t>(r)] = codes.size();
        RowEncoder encoder(s.alpha, codes, rowColours[static_cast<std::size_t>(r)]);
        for (int i = 0; i <= last;) {
            const int x = crop.x + i;
            const int type = RunTypeOf(s, x, y);
            int n = 1;
            // A shadow run stores one alpha, so a change of alpha splits it.
            while (i + n <= last && RunTypeOf(s, x + n, y) == type &&
                   (type != kRunShade || s.Alpha(x + n, y) == s.Alpha(x, y)))
                ++n;
            encoder.Run(s, type, x, y, n);
            i += n;
        }
        encoder.End();
    }

    std::size_t area = 0;
    std::vector<std::size_t> rowStart(h);
    for (std::size_t r = 0; r < h; ++r) {
        rowStart[r] = area;
        area += 4 + rowColours[r].size();
    }
    // The size is rounded up to an even number of bytes.
    const std::size_t size = 8 + 4 * h + area + codes.size();
    std::vector<std::uint8_t> out(size + (size & 1), 0);
    WriteU16(out.data(), static_cast<std::uint16_t>(crop.w));
    WriteU16(out.data() + 2, static_cast<std::uint16_t>(crop.h));
    // Hot spot (0, 0): no centring and no offset factors.
    std::uint8_t* table = out.data() + 8;
    std::uint8_t* colourArea = table + 4 * h;
    for (std::size_t r = 0; r < h; ++r) {
        WriteU32(table + 4 * r, static_cast<std::uint32_t>(rowStart[r]));
        // The distance is taken from the row's own u32. With rows of 3 and 2 colours the blocks
        // take 10 and 8 bytes, so area is 18; if row 1's codes start at 4, it stores 18 + 4 - 10 =
        // 12. Row 0 stores exactly area, which readers use to find where the colour area ends.
        WriteU32(colourArea + rowStart[r], static_cast<std::uint32_t>(area + rowCodes[r] - rowStart[r]));
        std::copy(rowColours[r].begin(), rowColours[r].end(), colourArea + rowStart[r] + 4);
    }
    std::copy(codes.begin(), codes.end(), colourArea + area);
    return out;
}

int Create(const void* picture, const void* alphaMap, bool alpha, void* output, int width, int height, int pitch,
           std::size_t capacity)
{
    err = 0;
    if (!picture || !output || width <= 0 || height <= 0 || width > kMaxPicture || height > kMaxPicture ||
        pitch < 0 || (pitch != 0 && pitch < width))
        return 0;
    Source s{};
    s.picture = static_cast<const std::uint8_t*>(picture);
    s.alphaMap = static_cast<const std::uint8_t*>(alphaMap);
    s.alpha = alpha;
    s.width = width;
    s.height = height;
    s.pitch = pitch == 0 ? width : pitch;
    // A red offset of zero means the display descriptor is not filled in, and 5-5-5 is assumed.
    const bool described = video.voffr != 0;
    s.redShift = described ? video.voffr : 10;
    s.greenShift = described ? video.voffv : 5;
    s.greenBits = described ? 8 - video.vnbv : 5;

    Crop crop{0, 0, width, height};
    if (alpha && !Saisie(s, crop))
        return 0;
    if (crop.w < 2 || crop.h < 2) {
        err = 1;
        return 0;
    }
    const std::vector<std::uint8_t> sprite = Sourcage2(s, crop);
    const std::size_t total = 12 + sprite.size();
    if (total > capacity || total > 0x7FFFFFFF)
        return 0;
    auto* out = static_cast<std::uint8_t*>(output);
    // The flags are 0x80 for 5-5-5 colours, 0x20 for compressed and, in 0xB0, 0x10 for alpha.
    WriteU32(out, alpha ? 0xB0 : 0xA0);
    WriteU32(out + 4, 1);
    // Offsets count from the offset table, here a single u32, so the sprite starts 4 bytes into
    // it, at byte 12 of the output.
    WriteU32(out + 8, 4);
    std::memcpy(out + 12, sprite.data(), sprite.size());
    return static_cast<int>(total);
}

} // namespace
} // namespace spr

int Spr_CreatBlock(const void* picture, void* output, int width, int height, int pitch, std::size_t capacity)
{
    return spr::Create(picture, nullptr, false, output, width, height, pitch, capacity);
}

int Spr_CreatAlpha(const void* picture, void* output, int width, int height, int pitch, std::size_t capacity)
{
    return spr::Create(picture, nullptr, true, output, width, height, pitch, capacity);
}

int Spr_CreatSpr(const void* picture, const void* alphaMap, void* output, int width, int height, int pitch,
                 std::size_t capacity)
{
    if (!alphaMap)
        return 0;
    return spr::Create(picture, alphaMap, true, output, width, height, pitch, capacity);
}
