// The 2-D interface pictures of "BankSpr\" from content/interface/
// interface.txt: sprite banks drawn by recipe and encoded with the sprite
// creation routines (the pointer, the text frames, the inventory bag, the
// subject medallion with the plate of the subjects' titles (plate=) and
// its quill, the dialog box, the game-over banner), the plate textures,
// and the dialog box's hit mask, which the game reads from disk.
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "media/sprites/spr_create.h"
#include "media/sprites/spr_format.h"
#include "tools/contentkit/art.h"
#include "tools/contentkit/pictures.h"
#include "tools/contentkit/units.h"

namespace contentkit {

namespace {

// A picture with its alpha (0 transparent, 255 opaque).
struct Sprite {
    Picture rgb;
    std::vector<std::uint8_t> alpha;
};

Sprite Opaque(Picture p)
{
    Sprite s;
    s.alpha.assign(p.pixels.size(), 255);
    s.rgb = std::move(p);
    return s;
}

Sprite Clear(int width, int height)
{
    Sprite s;
    s.rgb = Blank(width, height, Vec3{0, 0, 0});
    s.alpha.assign(s.rgb.pixels.size(), 0);
    return s;
}

// Paints a shape in pixel coordinates of the sprite, making it opaque there.
void Draw(Sprite& s, const Shape& shape, const Vec3& colour, float alpha = 1.0f)
{
    const int w = s.rgb.width, h = s.rgb.height;
    const float side = float(std::max(w, h));
    Picture cover = Blank(w, h, Vec3{0, 0, 0});
    // Shapes are given in pixels; the painter works in 0..1 of the longer side.
    auto scaled = [&](float x, float y) { return shape(x * float(w), y * float(h)) / side; };
    Paint(cover, scaled, Vec3{255, 255, 255}, alpha);
    for (std::size_t i = 0; i < s.alpha.size(); ++i) {
        const float a = float(cover.pixels[i].r) / 255.0f;
        if (a <= 0)
            continue;
        Rgb& c = s.rgb.pixels[i];
        auto mix = [&](std::uint8_t from, double to) { return std::uint8_t(std::lround(from + (to - from) * a)); };
        c = {mix(c.r, colour.x), mix(c.g, colour.y), mix(c.b, colour.z)};
        s.alpha[i] = std::uint8_t(std::max<int>(s.alpha[i], int(std::lround(255 * a))));
    }
}

// One sprite through the sprite creation routine, placed where its visible
// part starts (the routine crops to it): its hot spot is set back.
std::vector<std::uint8_t> EncodeSprite(const Sprite& s)
{
    const int w = s.rgb.width, h = s.rgb.height;
    std::vector<std::uint16_t> pixels(s.rgb.pixels.size());
    int left = w, top = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const Rgb& c = s.rgb.pixels[i];
            pixels[i] = std::uint16_t((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
            if (s.alpha[i] > 7)
                left = std::min(left, x), top = std::min(top, y);
        }
    std::vector<std::uint8_t> body(pixels.size() * 4 + 64);
    const int size = Spr_CreatSpr(pixels.data(), s.alpha.data(), body.data(), w, h, 0, body.size());
    if (size <= 12)
        throw std::runtime_error("a sprite has nothing visible");
    std::vector<std::uint8_t> sprite(body.begin() + 12, body.begin() + size);
    spr::WriteU16(sprite.data() + 4, std::uint16_t(std::int16_t(-left)));
    spr::WriteU16(sprite.data() + 6, std::uint16_t(std::int16_t(-top)));
    return sprite;
}

// A bank of sprites: tag, flags, count, the offset table, the sprites.
std::vector<std::uint8_t> Bank(const std::vector<Sprite>& sprites, int hotX = 0, int hotY = 0)
{
    std::vector<std::vector<std::uint8_t>> encoded;
    for (const Sprite& s : sprites)
        encoded.push_back(EncodeSprite(s));
    if (!encoded.empty() && (hotX || hotY)) {
        spr::WriteU16(encoded[0].data() + 4, std::uint16_t(std::int16_t(hotX)));
        spr::WriteU16(encoded[0].data() + 6, std::uint16_t(std::int16_t(hotY)));
    }
    std::vector<std::uint8_t> body(8 + 4 * encoded.size());
    spr::WriteU32(body.data(), spr::kAlpha | spr::kCompressed | spr::kColour555);
    spr::WriteU32(body.data() + 4, std::uint32_t(encoded.size()));
    std::uint32_t offset = std::uint32_t(4 * encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        spr::WriteU32(body.data() + 8 + 4 * i, offset);
        offset += std::uint32_t(encoded[i].size());
        body.insert(body.end(), encoded[i].begin(), encoded[i].end());
    }
    if (spr::Validate(body.data(), body.size()) != 0)
        throw std::runtime_error("the sprite bank does not check");
    std::vector<std::uint8_t> file(spr::kSprTag, spr::kSprTag + spr::kTagSize);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

int HeightOf(int width) { return width == 640 ? 480 : width == 800 ? 600 : 768; }

Vec3 Colour(const Statement& s, const Vec3& fallback) { return s.Colour("colour", fallback); }

// A picture's side, as large as the widest screen at most.
int Side(const Statement& s, const std::string& key, int fallback, int least)
{
    const int v = s.Integer(key, fallback);
    if (v < least || v > 1024)
        s.Fail(key + " is " + std::to_string(least) + " to 1024 pixels");
    return v;
}

// A bank made for each screen width is named with one %d, where the width
// goes; no other % is allowed, so the name is never read as more.
std::string WidthName(const Statement& s, const std::string& pattern, int width)
{
    const std::size_t at = pattern.find("%d");
    if (at == std::string::npos || pattern.find('%', at + 2) != std::string::npos || pattern.find('%') != at)
        s.Fail("a bank made for each width is named with one %d and no other %: " + pattern);
    return pattern.substr(0, at) + std::to_string(width) + pattern.substr(at + 2);
}

std::vector<Sprite> Cursor(int size, const Vec3& colour)
{
    Sprite s = Clear(size, size);
    const float k = float(size) / 24.0f;
    Draw(s, Triangle3(1 * k, 1 * k, 1 * k, 20 * k, 14 * k, 14 * k), Vec3{20, 16, 10});
    Draw(s, Triangle3(3 * k, 5 * k, 3 * k, 16.5f * k, 11 * k, 13 * k), colour);
    Draw(s, Segment(7 * k, 14 * k, 11 * k, 22 * k, 3.5f * k), Vec3{20, 16, 10});
    Draw(s, Segment(7.5f * k, 15 * k, 10.5f * k, 21 * k, 1.5f * k), colour);
    return {s};
}

std::vector<Sprite> Frame(int width, int height)
{
    Sprite s = Clear(width, height);
    Draw(s, Rect(0, 0, float(width), float(height), 6), Vec3{8, 6, 4});
    return {s};
}

// The inventory screen: the backdrop, eleven pictures of the bag moving,
// and the bag's front drawn over the objects.
std::vector<Sprite> Bag(int width, const Vec3& colour)
{
    const int height = HeightOf(width);
    const float k = float(width) / 640.0f;
    std::vector<Sprite> bank;
    Picture back = Blank(width, height, Vec3{0, 0, 0});
    Gradient(back, Scale(colour, 0.55), Scale(colour, 0.25));
    Paint(back, Ring(0.5f, 0.56f, 0.42f, 0.01f), Scale(colour, 1.3), 0.6f);
    Paint(back, Rect(0.33f, 0.06f, 0.67f, 0.2f, 0.02f), Vec3{20, 14, 8}, 0.7f);
    bank.push_back(Opaque(back));
    for (int i = 0; i < 11; ++i) {
        Sprite s = Clear(width, height);
        const float swell = 1.0f + 0.04f * std::sin(float(i) / 11.0f * 6.2831853f);
        const float cx = 320 * k, cy = 300 * k, rx = 210 * k * swell, ry = 140 * k / swell;
        Draw(s, [=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry); },
             Scale(colour, 0.9));
        Draw(s, [=](float x, float y) { return (std::hypot((x - cx) / (rx * 0.85f), (y - cy + 10 * k) / (ry * 0.75f)) - 1.0f) * ry; },
             Scale(colour, 0.45));
        bank.push_back(s);
    }
    Sprite front = Clear(width, height);
    Draw(front, Rect(130 * k, 400 * k, 510 * k, 440 * k, 18 * k), Scale(colour, 1.1));
    Draw(front, Segment(150 * k, 420 * k, 490 * k, 420 * k, 4 * k), Scale(colour, 0.6));
    bank.push_back(front);
    return bank;
}

// The subject medallion, with the plate the subjects' titles are written on,
// and the thirty pictures of its quill writing. The titles are dark and the
// chosen one mid grey: the plate is light. It lies under the list's
// rectangle (25, 118 to 186, 293 at 640 pixels wide, in proportion at the
// other widths) with a margin round it.
std::vector<Sprite> Subjects(int width, const Vec3& colour, const Vec3& plate)
{
    const int height = HeightOf(width);
    const float k = float(width) / 640.0f;
    const float cx = 80 * k, cy = float(height) - 80 * k, r = 70 * k;
    std::vector<Sprite> bank;
    Sprite medal = Clear(width, height);
    const float x0 = 25 * k - 12 * k, y0 = 118 * k - 12 * k, x1 = 186 * k + 12 * k, y1 = 293 * k + 12 * k;
    Draw(medal, Rect(x0, y0, x1, y1, 10 * k), colour);
    Draw(medal, Rect(x0 + 4 * k, y0 + 4 * k, x1 - 4 * k, y1 - 4 * k, 7 * k), plate);
    Draw(medal, Disc(cx, cy, r), Scale(colour, 0.7));
    Draw(medal, Ring(cx, cy, r * 0.9f, 6 * k), Scale(colour, 1.3));
    Draw(medal, Disc(cx, cy, r * 0.55f), Scale(colour, 0.45));
    bank.push_back(medal);
    for (int i = 0; i < 30; ++i) {
        Sprite s = Clear(width, height);
        const float a = float(i) / 30.0f * 6.2831853f;
        const float tx = cx + 18 * k * std::cos(a), ty = cy - 10 * k + 8 * k * std::sin(2 * a);
        Draw(s, Segment(tx, ty, tx + 40 * k, ty - 55 * k, 5 * k), Vec3{235, 228, 210});
        Draw(s, Segment(tx, ty, tx + 8 * k, ty - 11 * k, 2.5f * k), Vec3{30, 24, 16});
        bank.push_back(s);
    }
    return bank;
}

std::vector<Sprite> DialogBox(int width, const Vec3& colour)
{
    const int w = width == 640 ? 515 : width == 800 ? 643 : 824;
    const int h = width == 640 ? 201 : width == 800 ? 251 : 321;
    const float k = float(w) / 515.0f;
    std::vector<Sprite> bank;
    Sprite box = Clear(w, h);
    Draw(box, Rect(0, 0, float(w), float(h), 14 * k), Scale(colour, 0.5));
    Draw(box, Rect(6 * k, 6 * k, float(w) - 6 * k, float(h) - 6 * k, 10 * k), Scale(colour, 1.0));
    Draw(box, Rect(40 * k, 26 * k, float(w) - 40 * k, 160 * k, 6 * k), Scale(colour, 0.7));
    bank.push_back(box);
    for (int side = 0; side < 2; ++side)
        for (int lit = 0; lit < 2; ++lit) {
            Sprite b = Clear(w, h);
            const float x0 = (side == 0 ? 100 : 295) * k, x1 = x0 + 120 * k;
            Draw(b, Rect(x0, 165 * k, x1, 195 * k, 8 * k), lit ? Vec3{230, 200, 120} : Scale(colour, 1.5));
            Draw(b, side == 0 ? Shape(Segment(x0 + 48 * k, 181 * k, x0 + 58 * k, 189 * k, 4 * k))
                              : Shape(Segment(x0 + 50 * k, 172 * k, x0 + 70 * k, 188 * k, 4 * k)),
                 Vec3{30, 24, 16});
            if (side == 0)
                Draw(b, Segment(x0 + 58 * k, 189 * k, x0 + 74 * k, 171 * k, 4 * k), Vec3{30, 24, 16});
            else
                Draw(b, Segment(x0 + 70 * k, 172 * k, x0 + 50 * k, 188 * k, 4 * k), Vec3{30, 24, 16});
            bank.push_back(b);
        }
    bank.push_back(Cursor(24, Vec3{240, 216, 160}).front());
    return bank;
}

// The dialog box's hit mask in the 640 layout: 245 over the left button
// (yes), 6 over the right one (no), 515 bytes a row.
std::vector<std::uint8_t> DialogMask()
{
    std::vector<std::uint8_t> mask(515 * 201, 0);
    for (int y = 165; y < 195; ++y)
        for (int x = 0; x < 515; ++x) {
            if (x >= 100 && x < 220)
                mask[std::size_t(y) * 515 + std::size_t(x)] = 245;
            else if (x >= 295 && x < 415)
                mask[std::size_t(y) * 515 + std::size_t(x)] = 6;
        }
    return mask;
}

std::vector<Sprite> Banner(int width, int height, const Vec3& colour)
{
    Sprite s = Clear(width, height);
    Draw(s, Rect(0, 0, float(width), float(height), float(height) / 3), Scale(colour, 0.6));
    Draw(s, Rect(4, 4, float(width) - 4, float(height) - 4, float(height) / 3 - 4), colour);
    return {s};
}

Picture PlateTexture(int width, int height, const Vec3& colour)
{
    Picture p = Blank(width, height, Vec3{0, 0, 0});
    Gradient(p, Scale(colour, 1.4), colour);
    Paint(p, Rect(0.02f, 0.06f, 0.98f, 0.94f, 0.04f), Scale(colour, 0.7), 0.8f);
    return p;
}

void BuildInterface(const fs::path& file, Output& out)
{
    for (const Statement& s : ReadStatements(file)) {
        const std::string& k = s.Keyword();
        const std::string name = FileWord(s, s.Arg(0, "a file name"), "an interface picture");
        if (k == "bank") {
            const std::string kind = s.Text("kind");
            const Vec3 colour = Colour(s, Vec3{150, 110, 60});
            if (kind == "cursor") {
                out.Archive("Divers", "BankSpr/" + name, Bank(Cursor(Side(s, "size", 24, 8), colour)));
            } else if (kind == "frame") {
                out.Archive("Divers", "BankSpr/" + name,
                            Bank(Frame(Side(s, "width", 640, 16), Side(s, "height", 120, 16))));
            } else if (kind == "banner") {
                const int w = Side(s, "width", 320, 16), h = Side(s, "height", 64, 16);
                // The game draws the banner at its own height below the
                // screen's top and its words 25 to 58 pixels down, whatever
                // the screen's size: the hot spot hangs the plate a little
                // below the top edge, round the words.
                constexpr int kTopMargin = 6;
                out.Archive("Divers", "BankSpr/" + name, Bank(Banner(w, h, colour), w / 2, h - kTopMargin));
            } else if (kind == "bag" || kind == "subjects" || kind == "dialogbox") {
                for (const std::string& widthText : s.Words("widths")) {
                    const int width = widthText == "640" ? 640 : widthText == "800" ? 800 : widthText == "1024" ? 1024 : 0;
                    if (width == 0)
                        s.Fail("widths are 640, 800 and 1024");
                    const std::string bankName = WidthName(s, name, width);
                    const std::vector<Sprite> sprites =
                        kind == "bag"        ? Bag(width, colour)
                        : kind == "subjects" ? Subjects(width, colour, s.Colour("plate", Vec3{248, 242, 228}))
                                             : DialogBox(width, colour);
                    out.Archive("Divers", "BankSpr/" + bankName, Bank(sprites));
                }
            } else {
                s.Fail("unknown kind of bank " + kind);
            }
        } else if (k == "plate") {
            out.Archive("Divers", "BankSpr/" + name,
                        PictureTga(PlateTexture(Side(s, "width", 256, 1), Side(s, "height", 64, 1), Colour(s, Vec3{40, 34, 26}))));
        } else if (k == "mask") {
            if (s.Text("kind") != "dialogbox")
                s.Fail("the only mask is the dialog box's");
            out.Loose("BankSpr/" + name, DialogMask());
        } else {
            s.Fail("unknown statement " + k);
        }
        s.Done(1);
    }
}

} // namespace

void PlanInterface(const fs::path& source, std::vector<Unit>& units)
{
    std::error_code ec;
    if (!fs::is_regular_file(source / "interface" / "interface.txt", ec))
        return;
    Unit unit;
    unit.name = "interface";
    unit.inputs = FilesUnder(source / "interface");
    unit.build = [file = source / "interface" / "interface.txt"](Output& out) { BuildInterface(file, out); };
    units.push_back(std::move(unit));
}

} // namespace contentkit
