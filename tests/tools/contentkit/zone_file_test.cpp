/*
 * Checks the bytes that WriteZoneFile lays out and that the corners it writes work with ZoneHolds,
 * the hit test. Zones are written, read back at fixed offsets through U32 and F32, and then probed
 * with directions from the origin.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tools/contentkit/zone_file.h"

namespace {

using namespace contentkit;
using V3 = Vezaziz::CT3DVector<float>;

std::uint32_t U32(const std::string& s, std::size_t at)
{
    std::uint32_t v;
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

float F32(const std::string& s, std::size_t at)
{
    float v;
    std::memcpy(&v, s.data() + at, 4);
    return v;
}

// A square zone straight ahead, at z = 10.
std::vector<V3> Square() { return {V3(-1, -1, 10), V3(1, -1, 10), V3(1, 1, 10), V3(-1, 1, 10)}; }

TEST(ZoneFile, RecordsFollowEachOtherWithTheirMarker)
{
    const std::string file = WriteZoneFile({{0, 102, Square()}, {0, 901, Square()}});
    // A square takes 8 bytes of numbers, 48 of corners and 4 of marker, 60 in all, so the second
    // record's 901 is at 64. No corner count is stored.
    ASSERT_EQ(file.size(), 2u * (8 + 4 * 12 + 4));
    EXPECT_EQ(U32(file, 0), 0u);
    EXPECT_EQ(U32(file, 4), 102u);
    EXPECT_EQ(U32(file, 8 + 48), kZoneEndMarker);
    EXPECT_EQ(F32(file, 8 + 48), 980924.125f);
    EXPECT_EQ(U32(file, 60 + 4), 901u);
}

TEST(ZoneFile, CornersGoRoundSoThatTheHitTestHoldsTheInside)
{
    for (bool reversed : {false, true}) {
        std::vector<V3> corners = Square();
        if (reversed)
            std::reverse(corners.begin(), corners.end());
        const std::string file = WriteZoneFile({{0, 1, corners}});
        std::vector<V3> written;
        for (int i = 0; i < 4; ++i)
            written.emplace_back(F32(file, 8 + 12 * i), F32(file, 12 + 12 * i), F32(file, 16 + 12 * i));
        EXPECT_TRUE(ZoneHolds(written, V3(0, 0, 1))) << reversed;
        // At z = 10 this direction reaches 0.99, just inside the edge at 1; the next one reaches x
        // = 2, and the last points behind.
        EXPECT_TRUE(ZoneHolds(written, V3(0.099f, 0.099f, 1))) << reversed;
        EXPECT_FALSE(ZoneHolds(written, V3(0.2f, 0, 1))) << reversed;
        EXPECT_FALSE(ZoneHolds(written, V3(0, 0, -1))) << reversed;
    }
}

TEST(ZoneFile, ZonesThatTheHitTestCannotUseAreRefused)
{
    EXPECT_THROW(WriteZoneFile({{0, 1, {V3(0, 0, 1), V3(1, 0, 1)}}}), std::runtime_error);
    // A bow tie: no winding holds its centre on every edge.
    EXPECT_THROW(WriteZoneFile({{0, 1, {V3(-1, -1, 10), V3(1, 1, 10), V3(1, -1, 10), V3(-1, 1, 10)}}}),
                 std::runtime_error);
}

} // namespace
