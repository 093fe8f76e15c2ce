// The menu's symbols are painted whole on their plates: each glyph stays
// clear of the plate's rim and sits about its middle, so that none is cut
// by the edge of the picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/contentkit/art.h"

namespace {

using namespace contentkit;

TEST(ContentKitArt, EverySymbolLiesWholeAboutTheMiddleOfItsPlate)
{
    constexpr int kSize = 64;
    constexpr float kRim = 0.12f;
    for (const char* name : {"star", "plus", "minus", "up", "down", "left", "right", "cross", "ring", "square",
                             "diamond", "bars", "waves", "eye", "book", "door", "back", "quill", "globe", "screen",
                             "gear"}) {
        SCOPED_TRACE(name);
        Picture p = Blank(kSize, kSize, {0, 0, 0});
        Paint(p, Symbol(name), {255, 255, 255});
        int left = kSize, right = -1, top = kSize, bottom = -1;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (p.At(x, y).r != 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << "nothing painted";
        EXPECT_GE(left, int(kRim * kSize));
        EXPECT_GE(top, int(kRim * kSize));
        EXPECT_LT(right, int((1 - kRim) * kSize));
        EXPECT_LT(bottom, int((1 - kRim) * kSize));
        EXPECT_NEAR((left + right + 1) / 2.0, kSize / 2.0, 0.1 * kSize);
        EXPECT_NEAR((top + bottom + 1) / 2.0, kSize / 2.0, 0.1 * kSize);
    }
}

TEST(ContentKitArt, AnUnknownSymbolIsRefused)
{
    EXPECT_THROW(Symbol("spiral"), std::runtime_error);
}

} // namespace
