// The ray caster's shadow question with a remembered blocker: it must give
// the same answers as the plain search, whatever triangle it remembers,
// since the bakes' bytes rest on them.
#include <gtest/gtest.h>

#include <vector>

#include "tools/contentkit/geometry.h"

namespace {

using namespace contentkit;
using Vezaziz::CT3DVector;
using V3 = CT3DVector<float>;

Triangle Tri(V3 a, V3 b, V3 c)
{
    Triangle t;
    t.p[0] = a;
    t.p[1] = b;
    t.p[2] = c;
    return t;
}

// Two walls across x = 100 (z 0 to 100) and x = 300 (z 50 to 150), each
// of four strips of two triangles, so that each wall spans several leaves
// whose boxes meet at the strips' edges; and a floor tile out of the way.
std::vector<Triangle> Walls()
{
    std::vector<Triangle> t;
    for (float x : {100.0f, 300.0f})
        for (int strip = 0; strip < 4; ++strip) {
            const float z0 = (x < 200 ? 0.0f : 50.0f) + 25.0f * float(strip), z1 = z0 + 25.0f;
            t.push_back(Tri(V3(x, 0, z0), V3(x, 100, z0), V3(x, 100, z1)));
            t.push_back(Tri(V3(x, 0, z0), V3(x, 100, z1), V3(x, 0, z1)));
        }
    t.push_back(Tri(V3(-500, 0, -500), V3(-400, 0, -500), V3(-400, 0, -400)));
    return t;
}

TEST(RayCaster, ARememberedBlockerNeverChangesTheAnswer)
{
    const RayCaster caster(Walls());
    int tried = 0, blocked = 0;
    // Every starting blocker: none, each node, some out of range.
    for (int start = -1; start <= 12; ++start) {
        int blocker = start;
        for (float z = -40; z <= 190; z += 10)
            for (float tz = -40; tz <= 190; tz += 25)
                for (float tx : {50.0f, 150.0f, 250.0f, 400.0f}) {
                    const V3 from(0, 50, z), to(tx, 50, tz);
                    const bool plain = caster.Blocked(from, to);
                    EXPECT_EQ(caster.Blocked(from, to, blocker), plain) << start << " " << z << " " << tx << "," << tz;
                    ++tried;
                    blocked += plain;
                }
    }
    // Both answers came up many times.
    EXPECT_GT(blocked, tried / 5);
    EXPECT_LT(blocked, tried * 4 / 5);
}

TEST(RayCaster, AWallBeyondEitherEndOfTheSegmentDoesNotBlockItThoughRemembered)
{
    const RayCaster caster(Walls());
    int blocker = -1;
    ASSERT_TRUE(caster.Blocked(V3(0, 50, 50), V3(200, 50, 50), blocker));
    EXPECT_GE(blocker, 0);
    const int nearWall = blocker;
    EXPECT_FALSE(caster.Blocked(V3(0, 50, 50), V3(90, 50, 50), blocker));
    EXPECT_FALSE(caster.Blocked(V3(110, 50, 50), V3(200, 50, 50), blocker));
    EXPECT_TRUE(caster.Blocked(V3(200, 50, 100), V3(400, 50, 100), blocker));
    EXPECT_NE(blocker, nearWall);
}

} // namespace
