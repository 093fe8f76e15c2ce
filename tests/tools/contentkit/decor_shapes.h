// A demo decor's solid shapes as the kit reads them from its source, and
// whether one stands at a point of it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "tests/support/fixtures.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/textures.h"

namespace test {

inline const std::filesystem::path& ContentRoot()
{
    static const std::filesystem::path root = SourcePath("content");
    return root;
}

inline const contentkit::Decor& SourceDecor(const std::string& code)
{
    static std::map<std::string, std::unique_ptr<contentkit::Decor>> decors;
    auto& decor = decors[code];
    if (!decor)
        decor = std::make_unique<contentkit::Decor>(
            contentkit::ReadDecor(ContentRoot() / "decors" / (code + ".txt"),
                                  contentkit::ReadTextureLibrary(ContentRoot() / "textures.txt")));
    return *decor;
}

inline const contentkit::RayCaster& Solid(const std::string& code)
{
    static std::map<std::string, std::unique_ptr<contentkit::RayCaster>> solids;
    auto& solid = solids[code];
    if (!solid)
        solid = std::make_unique<contentkit::RayCaster>(SourceDecor(code).geometry.Solid());
    return *solid;
}

// Whether one stands at `at` (x and z, feet at y): ground facing up just
// under the feet, and nothing solid from the feet to a head 170 above.
inline bool Standable(const std::string& code, const contentkit::V3& at)
{
    const contentkit::RayCaster& solid = Solid(code);
    float t = 0;
    int triangle = 0;
    const contentkit::V3 knee(at.iC[0], at.iC[1] - 40.0f, at.iC[2]);
    if (!solid.Cast(knee, contentkit::V3(0, 1, 0), 0.0f, 80.0f, t, triangle) || solid.At(triangle).normal.iC[1] >= 0)
        return false;
    const contentkit::V3 feet(at.iC[0], knee.iC[1] + t - 1.0f, at.iC[2]);
    return !solid.Blocked(feet, feet + contentkit::V3(0, -170.0f, 0));
}

// Whether a figure put at `at` stands on level ground there, its feet on
// it all round within `radius`: one put across the edge of a step finds no
// ground under him and falls.
inline bool StandsLevel(const std::string& code, const contentkit::V3& at, float radius = 30.0f)
{
    using V3 = contentkit::V3;
    const contentkit::RayCaster& solid = Solid(code);
    float lo = 1e30f, hi = -1e30f;
    for (const V3& d : {V3(0, 0, 0), V3(radius, 0, 0), V3(-radius, 0, 0), V3(0, 0, radius), V3(0, 0, -radius)}) {
        const V3 p = at + d;
        float t = 0;
        int triangle = 0;
        const V3 knee(p.iC[0], p.iC[1] - 40.0f, p.iC[2]);
        if (!solid.Cast(knee, V3(0, 1, 0), 0.0f, 80.0f, t, triangle))
            return false;
        lo = std::min(lo, knee.iC[1] + t);
        hi = std::max(hi, knee.iC[1] + t);
    }
    return Standable(code, at) && hi - lo < 5.0f;
}

} // namespace test
