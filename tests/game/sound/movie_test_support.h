// Test movies of flat grey frames, with the pictures they decode to.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "media/kvf6/kvf6_encoder.h"
#include "media/movie/movie_writer.h"

namespace movietest {

struct Movie {
    std::vector<std::uint8_t> bytes;
    std::vector<std::vector<std::uint16_t>> pictures;  // what each frame decodes to
};

// Frames of flat grey, a little lighter each frame, over a darker band.
inline Movie MakeMovie(int frames, int width = 640, int height = 480, const std::vector<std::uint8_t>* apc = nullptr,
                int base = 60)
{
    Movie movie;
    kvf6::KVF6Encoder encoder(height, width, true);
    KvfMovieWriter writer(width, height);
    writer.SetFrameRate(15);
    if (apc) {
        EXPECT_TRUE(writer.SetSound(*apc)) << writer.Error();
    }
    for (int i = 0; i < frames; ++i) {
        std::vector<kvf6::Rgb8> rgb(static_cast<std::size_t>(width * height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const auto v = static_cast<std::uint8_t>(base + 4 * i + (y < 16 ? 40 : 0));
                rgb[static_cast<std::size_t>(y * width + x)] = {v, v, v};
            }
        writer.AddPicture(encoder.EncodeKey(rgb, 80), true);
        movie.pictures.push_back(encoder.Reconstruction());
    }
    movie.bytes = writer.Finish();
    return movie;
}

} // namespace movietest
