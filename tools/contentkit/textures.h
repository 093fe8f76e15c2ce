// Generated textures: stone, brick, sand, wood, water, plaster, grass,
// tiles, metal, cloth, roof and marble, each a square picture that repeats
// without a seam, from a texture library of the sources:
//   texture NAME pattern=stone size=128 colour=#a09080 colour2=#6b5d4e seed=3 tile=200
// (tile: world units one repeat covers on a decor's faces).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/contentkit/source.h"

namespace contentkit {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    Rgb& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const Rgb& At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

struct TextureSpec {
    std::string name;
    std::string pattern;
    int size = 128;
    Vec3 colour{160, 150, 130};
    Vec3 colour2{90, 80, 70};
    int seed = 1;
    float tile = 200.0f;
};

TextureSpec ReadTextureSpec(const Statement& s);
// The texture library: every "texture" statement of a file, by name.
std::map<std::string, TextureSpec> ReadTextureLibrary(const std::filesystem::path& file);

Picture MakeTexture(const TextureSpec& spec);

// Tileable value noise in 0..1 with `period` cells across the picture.
float Noise(float x, float y, int period, int seed);
// Several octaves of it.
float Fractal(float x, float y, int period, int seed, int octaves);

} // namespace contentkit
