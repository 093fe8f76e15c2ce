// Writes TGA pictures in every form the reader accepts, for the image-file
// tests and the fuzz seeds: true colour at 15, 16, 24 and 32 bits,
// colour-mapped with 15- to 32-bit entries and 8- or 16-bit indices, plain
// or run-length, either row order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rendertest {

struct TgaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // row 0 first; every colour a multiple of 8 per channel
};

struct TgaForm {
    int type;        // 1, 2, 9 or 10
    int bits;        // pixel bits (true colour) or entry bits (colour-mapped)
    bool topDown;
    int idLength = 0;
    int indexBits = 8;  // colour-mapped: 8, 15 or 16
};

inline void Put16(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void PutPixel(std::vector<std::uint8_t>& out, std::uint32_t argb, int bits)
{
    const unsigned r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    switch (bits) {
    case 15: Put16(out, (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)); break;
    case 16: Put16(out, 0x8000 | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)); break;
    case 24:
        out.push_back(std::uint8_t(b));
        out.push_back(std::uint8_t(g));
        out.push_back(std::uint8_t(r));
        break;
    default:
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(argb >> (8 * i)));
    }
}

// Pixel values (bytes each) run-length coded as one stream over all rows.
inline void PutRunLength(std::vector<std::uint8_t>& out, const std::vector<std::vector<std::uint8_t>>& pixels)
{
    std::size_t i = 0;
    while (i < pixels.size()) {
        std::size_t run = 1;
        while (i + run < pixels.size() && run < 128 && pixels[i + run] == pixels[i])
            ++run;
        if (run > 1) {
            out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
            out.insert(out.end(), pixels[i].begin(), pixels[i].end());
            i += run;
            continue;
        }
        std::size_t raw = 1;
        while (i + raw < pixels.size() && raw < 128 &&
               (i + raw + 1 >= pixels.size() || pixels[i + raw] != pixels[i + raw + 1]))
            ++raw;
        out.push_back(static_cast<std::uint8_t>(raw - 1));
        for (std::size_t k = 0; k < raw; ++k)
            out.insert(out.end(), pixels[i + k].begin(), pixels[i + k].end());
        i += raw;
    }
}

inline std::vector<std::uint8_t> WriteTga(const TgaPicture& picture, const TgaForm& form)
{
    const bool mapped = form.type == 1 || form.type == 9;
    // The colour map of mapped forms; index 0, which blits treat as
    // transparent, is black.
    std::vector<std::uint32_t> colours = {0xFF000000};
    std::vector<std::vector<std::uint8_t>> pixels;
    for (int r = 0; r < picture.height; ++r) {
        const int y = form.topDown ? r : picture.height - 1 - r;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t c = picture.argb[std::size_t(y) * picture.width + x];
            std::vector<std::uint8_t> p;
            if (mapped) {
                std::size_t index = 0;
                while (index < colours.size() && colours[index] != c)
                    ++index;
                if (index == colours.size())
                    colours.push_back(c);
                if (form.indexBits == 8)
                    p.push_back(static_cast<std::uint8_t>(index));
                else
                    Put16(p, unsigned(index));
            } else {
                PutPixel(p, c, form.bits);
            }
            pixels.push_back(p);
        }
    }
    std::vector<std::uint8_t> out;
    out.push_back(static_cast<std::uint8_t>(form.idLength));
    out.push_back(mapped ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(form.type));
    Put16(out, 0);
    Put16(out, mapped ? unsigned(colours.size()) : 0);
    out.push_back(mapped ? std::uint8_t(form.bits) : 0);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, unsigned(picture.width));
    Put16(out, unsigned(picture.height));
    out.push_back(std::uint8_t(mapped ? form.indexBits : form.bits));
    out.push_back(form.topDown ? 0x20 : 0x00);
    for (int i = 0; i < form.idLength; ++i)
        out.push_back(static_cast<std::uint8_t>('a' + i % 26));
    if (mapped)
        for (std::uint32_t c : colours)
            PutPixel(out, c, form.bits);
    if (form.type == 9 || form.type == 10)
        PutRunLength(out, pixels);
    else
        for (const auto& p : pixels)
            out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A picture with runs, single pixels and row-crossing runs.
inline TgaPicture SamplePicture(int width, int height)
{
    TgaPicture p;
    p.width = width;
    p.height = height;
    const std::uint32_t palette[] = {0xFF000000, 0xFFF80000, 0xFF00F800, 0xFF0000F8, 0xFFF8F8F8, 0xFF808040,
                                     0xFF102030, 0xFFA8B8C8};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int k = (x + y) % 11 < 5 ? 1 : (x * 3 + y * 5) % 8;
            p.argb.push_back(palette[k]);
        }
    p.argb[0] = palette[0];
    return p;
}

} // namespace rendertest
