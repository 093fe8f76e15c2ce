/*
 * Draws run-compressed sprites onto a 16-bit surface, plain or scaled, and tests points against
 * them. Draw and DrawZoom look the sprite up, mask the options into a Context and pick a template
 * instance for the mode, so the pixel loops carry no mode switch. Both end in DrawRun, which turns
 * a piece of one run into pixels through Source, a blend and Final. Pixel layout comes from the
 * shared gFormat, which has to match the target surface and the colours stored in the bank.
 */
#include "plugins/sprites/spr_draw.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "media/sprites/spr_format.h"

static_assert(std::endian::native == std::endian::little, "bank colours are copied as stored");

namespace sprmod {

// Starting layout, replaced by SprDll_Init. Drawing reads it on each call, but colours already
// converted in a bank do not follow a later change.
Format16 gFormat = Format16::From(SPR_VIDEO{1, 10, 3, 5, 3, 0, 3});

namespace {

struct Context {
    Options options;
    std::uint16_t flat = 0;
};

template <Mode M>
std::uint16_t Source(const Context& ctx, std::uint16_t c)
{
    if constexpr (M == Mode::tint)
        return Scale(gFormat, c, ctx.options.rgb);
    else if constexpr (M == Mode::flat)
        return ctx.flat;
    else
        return c;
}

// Blending adds the source as it is, so the flat colour must first be scaled by alpha. With a
// 5-bit channel of 31 and alpha 15, the source gives 15 and a background of 31 gives 16, together
// 31.
template <Mode M>
std::uint16_t SemiSource(const Context& ctx, std::uint16_t c, int alpha)
{
    if constexpr (M == Mode::flat) {
        const int k[3] = {alpha, alpha, alpha};
        return Scale(gFormat, ctx.flat, k);
    } else {
        return Source<M>(ctx, c);
    }
}

// Here dst is the background before this pixel is written, and drawn is the finished normal
// result; half and level mix the two.
template <Mode M>
std::uint16_t Final(const Context& ctx, std::uint16_t dst, std::uint16_t drawn)
{
    if constexpr (M == Mode::half)
        return Half(gFormat, dst, drawn);
    else if constexpr (M == Mode::level)
        return Mix(gFormat, dst, drawn, ctx.options.level);
    else
        return drawn;
}

// The attenuation table has 32 rows, so a larger stored byte, such as 40, is held at 31 to stay
// inside it.
inline int Alpha5(std::uint8_t a) { return a > 31 ? 31 : a; }

// Pixels [skip, skip + n) of one run onto dst[0, n).
template <Mode M>
void DrawRun(const Context& ctx, const spr::Run& run, int skip, int n, std::uint16_t* dst)
{
    switch (run.type) {
    case spr::kRunOpaque:
        // These modes leave opaque colours unchanged, so the run can be copied whole; the bank
        // must already hold display colours.
        if constexpr (M == Mode::normal || M == Mode::alpha) {
            std::memcpy(dst, run.colours + 2 * skip, 2 * static_cast<std::size_t>(n));
        } else {
            for (int i = 0; i < n; ++i)
                dst[i] = Final<M>(ctx, dst[i], Source<M>(ctx, spr::ReadU16(run.colours + 2 * (skip + i))));
        }
        break;
    case spr::kRunSemi:
        for (int i = 0; i < n; ++i) {
            const int a = Alpha5(run.alphas[skip + i]);
            const std::uint16_t c = SemiSource<M>(ctx, spr::ReadU16(run.colours + 2 * (skip + i)), a);
            dst[i] = Final<M>(ctx, dst[i], BlendPremultiplied(gFormat, dst[i], c, a));
        }
        break;
    // A shade run has one alpha for all its pixels and a source of 0, so it only darkens: channel
    // 20 at alpha 10 becomes 20 x 21 / 31 = 13. Tint and flat colours do not affect it.
    case spr::kRunShade: {
        const int a = Alpha5(run.alphas[0]);
        for (int i = 0; i < n; ++i)
            dst[i] = Final<M>(ctx, dst[i], BlendPremultiplied(gFormat, dst[i], 0, a));
        break;
    }
    default:
        break;
    }
}

std::uint16_t* RowOf(const SPR_ECR* ecr, int y)
{
    // Pitch counts bytes, so the row offset is added before the cast to 16-bit pixels.
    return reinterpret_cast<std::uint16_t*>(static_cast<std::uint8_t*>(ecr->Buf_Ecr) +
                                            static_cast<std::ptrdiff_t>(y) * ecr->Pitch);
}

// Drawing and hit tests walk runs, which only compressed sprites have; the size and offset exports
// do not ask for this.
bool Drawable(const spr::Sprite& s) { return s.compressed; }

template <Mode M>
void DrawSprite(const Context& ctx, const spr::Sprite& s, const SPR_ECR* ecr, int left, int top)
{
    // Rows are counted from the sprite's top: with top = -5 and ClipH = 0, drawing starts at row
    // 5. The clip rectangle is the only bound on writes, so it must lie inside the buffer.
    const int rowFirst = std::max(0, ecr->ClipH - top);
    const int rowEnd = std::min(s.height, ecr->ClipB - top);
    const int clipL = ecr->ClipG;
    const int clipR = ecr->ClipD;
    if (left >= clipR || left + s.width <= clipL)
        return;
    for (int r = rowFirst; r < rowEnd; ++r) {
        std::uint16_t* dst = RowOf(ecr, top + r);
        spr::RowReader reader(s, r, nullptr);
        spr::Run run;
        int x = left;
        while (x < clipR && reader.Next(run)) {
            // Cuts the run to the clip columns. A run of 8 at x = 10 with clip 12 to 15 gives a =
            // 12 and b = 15: two pixels skipped, three drawn.
            const int a = std::max(x, clipL);
            const int b = std::min(x + run.count, clipR);
            if (a < b && run.type != spr::kRunTransparent)
                DrawRun<M>(ctx, run, a - x, b - a, dst + a);
            x += run.count;
        }
    }
}

// One source row unpacked for sampling.
struct Unpacked {
    std::vector<std::uint8_t> kind;
    std::vector<std::uint16_t> colour;
    std::vector<std::uint8_t> alpha;
};

void Unpack(const spr::Sprite& s, int r, Unpacked& u)
{
    // Columns that no run reaches must read as transparent, because the arrays may still hold
    // another row or sprite. Stale colours and alphas do no harm there, since transparent columns
    // are not drawn.
    std::fill(u.kind.begin(), u.kind.end(), static_cast<std::uint8_t>(spr::kRunTransparent));
    spr::RowReader reader(s, r, nullptr);
    spr::Run run;
    int x = 0;
    while (reader.Next(run)) {
        for (int i = 0; i < run.count && x + i < s.width; ++i) {
            const auto at = static_cast<std::size_t>(x + i);
            u.kind[at] = run.type;
            u.colour[at] = run.colours ? spr::ReadU16(run.colours + 2 * i) : 0;
            u.alpha[at] = run.type == spr::kRunSemi ? run.alphas[i] : run.type == spr::kRunShade ? run.alphas[0] : 31;
        }
        x += run.count;
    }
}

template <Mode M>
void DrawSpriteZoom(const Context& ctx, const spr::Sprite& s, const SPR_ECR* ecr, int left, int top, int width,
                    int height)
{
    const int rowFirst = std::max(0, ecr->ClipH - top);
    const int rowEnd = std::min(height, ecr->ClipB - top);
    const int colFirst = std::max(0, ecr->ClipG - left);
    const int colEnd = std::min(width, ecr->ClipD - left);
    if (rowFirst >= rowEnd || colFirst >= colEnd)
        return;
    thread_local Unpacked u;
    const auto w = static_cast<std::size_t>(s.width);
    u.kind.resize(w);
    u.colour.resize(w);
    u.alpha.resize(w);
    // No row matches -1, so the first row is unpacked even though the reused arrays hold data from
    // an earlier call.
    int unpackedRow = -1;
    for (int dy = rowFirst; dy < rowEnd; ++dy) {
        // Rounds down, so sy stays below s.height. Scaling 10 rows to 20 maps dy 4 and 5 both to
        // row 2, which is then unpacked once. The 64-bit product avoids overflow.
        const int sy = static_cast<int>(static_cast<std::int64_t>(dy) * s.height / height);
        if (sy != unpackedRow) {
            Unpack(s, sy, u);
            unpackedRow = sy;
        }
        std::uint16_t* dst = RowOf(ecr, top + dy) + left;
        for (int dx = colFirst; dx < colEnd; ++dx) {
            const auto sx = static_cast<std::size_t>(static_cast<std::int64_t>(dx) * s.width / width);
            const spr::Run run{static_cast<spr::RunType>(u.kind[sx]), 1,
                               reinterpret_cast<const std::uint8_t*>(&u.colour[sx]), &u.alpha[sx]};
            if (run.type != spr::kRunTransparent)
                DrawRun<M>(ctx, run, 0, 1, dst + dx);
        }
    }
}

Context MakeContext(const Options& options)
{
    Context ctx;
    ctx.options = options;
    // Masking wraps instead of clamping: 32 becomes 0 and -1 becomes 31. The scaling and mixing
    // below rely on 0 to 31.
    for (int& k : ctx.options.rgb)
        k &= 31;
    ctx.options.level &= 31;
    ctx.flat = gFormat.Pack(gFormat.From5(static_cast<std::uint32_t>(ctx.options.rgb[0]), 0),
                            gFormat.From5(static_cast<std::uint32_t>(ctx.options.rgb[1]), 1),
                            gFormat.From5(static_cast<std::uint32_t>(ctx.options.rgb[2]), 2));
    return ctx;
}

bool Prepare(const void* bank, const SPR_ECR* ecr, int n, const Options& options, spr::Sprite& s)
{
    if (!bank || !ecr || !ecr->Buf_Ecr)
        return false;
    const spr::Bank b = spr::OpenBank(const_cast<void*>(bank));
    if (!spr::GetSprite(b, n, s) || !Drawable(s))
        return false;
    // Alpha mode refuses a sprite without alpha, and the caller then returns 0.
    return options.mode != Mode::alpha || s.alpha;
}

template <typename F>
void Dispatch(Mode mode, F&& f)
{
    switch (mode) {
    case Mode::normal: f.template operator()<Mode::normal>(); break;
    case Mode::alpha: f.template operator()<Mode::alpha>(); break;
    case Mode::half: f.template operator()<Mode::half>(); break;
    case Mode::level: f.template operator()<Mode::level>(); break;
    case Mode::tint: f.template operator()<Mode::tint>(); break;
    case Mode::flat: f.template operator()<Mode::flat>(); break;
    }
}

} // namespace

int Draw(const void* bank, const SPR_ECR* ecr, int x, int y, int n, const Options& options)
{
    spr::Sprite s;
    if (!Prepare(bank, ecr, n, options, s))
        return 0;
    const Context ctx = MakeContext(options);
    // The sprite's hot spot lands on (x, y): x = 100 with hotX = 12 puts the left edge at 88.
    // DrawZoom applies no hot spot.
    Dispatch(options.mode, [&]<Mode M>() { DrawSprite<M>(ctx, s, ecr, x - s.hotX, y - s.hotY); });
    return 1;
}

int DrawZoom(const void* bank, const SPR_ECR* ecr, int x, int y, int width, int height, int n, const Options& options)
{
    spr::Sprite s;
    if (!Prepare(bank, ecr, n, options, s))
        return 0;
    // An empty rectangle counts as drawn, and returning here also keeps the scaling from dividing
    // by zero.
    if (width <= 0 || height <= 0)
        return 1;
    const Context ctx = MakeContext(options);
    Dispatch(options.mode, [&]<Mode M>() { DrawSpriteZoom<M>(ctx, s, ecr, x, y, width, height); });
    return 1;
}

int HitTest(const void* bank, int n, int x, int y, const POINT* point)
{
    spr::Sprite s;
    if (!bank || !point)
        return -1;
    const spr::Bank b = spr::OpenBank(const_cast<void*>(bank));
    if (!spr::GetSprite(b, n, s) || !Drawable(s))
        return -1;
    const std::int64_t px = static_cast<std::int64_t>(point->x) - (x - s.hotX);
    const std::int64_t py = static_cast<std::int64_t>(point->y) - (y - s.hotY);
    if (px < 0 || py < 0 || px >= s.width || py >= s.height)
        return 0;
    spr::RowReader reader(s, static_cast<int>(py), nullptr);
    spr::Run run;
    std::int64_t at = 0;
    // Adds up run lengths until one covers px. After 4 transparent and 6 opaque pixels, px = 5
    // falls in the second run and hits. Semi-transparent and shade runs hit whatever their alpha.
    while (reader.Next(run)) {
        if (px < at + run.count)
            return run.type == spr::kRunTransparent ? 0 : 1;
        at += run.count;
    }
    // The row's runs ended before px, which counts as transparent.
    return 0;
}

} // namespace sprmod
