#include "tools/contentkit/decor_ground.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <sstream>
#include <unordered_set>

namespace contentkit {

namespace {

// The demo's characters, as the game moves them: a body sphere of this
// radius, its centre this high above the feet, the ground looked for from
// the centre down; what rises less than kClimb is walked up.
constexpr float kRadius = 25.0f;
constexpr float kCentre = 50.0f;
constexpr float kClimb = 35.0f;
constexpr float kHeight = 170.0f;
// How finely the ground is walked over: finer than a body across.
constexpr float kStep = 25.0f;
// Past that many places the walk is given up as endless.
constexpr std::size_t kMostPlaces = 4000000;

// The height of the first face looking up below `from` (y grows downward):
// the ground a character whose body's centre is there stands on, or falls
// onto. Faces looking down (ceilings, roofs seen from below) are passed.
std::optional<float> GroundBelow(const RayCaster& solid, float x, float from, float z)
{
    float t = 0;
    int triangle = 0;
    while (solid.Cast(V3(x, from, z), V3(0, 1, 0), 0.0f, 40000.0f, t, triangle)) {
        from += t;
        if (solid.At(triangle).normal.iC[1] < 0)
            return from;
        from += 0.5f;
    }
    return std::nullopt;
}

std::string Where(float x, float z)
{
    std::ostringstream s;
    s << std::lround(x) << "," << std::lround(z);
    return s.str();
}

class GroundWalk {
public:
    GroundWalk(const Decor& decor, const RayCaster& solid) : iDecor(decor), iSolid(solid) {}

    // From a point at feet height `y`: the ground under it, and all that a
    // walk reaches from there. False when there is no ground under it.
    bool From(float x, float y, float z)
    {
        const int ix = int(std::lround(x / kStep)), iz = int(std::lround(z / kStep));
        const std::optional<float> ground = GroundBelow(iSolid, float(ix) * kStep, y - kCentre, float(iz) * kStep);
        if (!ground)
            return false;
        Visit(ix, iz, *ground);
        while (!iQueue.empty() && iSeen.size() < kMostPlaces) {
            const Place p = iQueue.front();
            iQueue.pop_front();
            Walk(p);
        }
        return true;
    }

    const std::vector<std::string>& OpenEdges() const { return iOpen; }

private:
    struct Place {
        int ix, iz;
        float y;
    };

    static std::uint64_t Key(int ix, int iz, float y)
    {
        const auto field = [](long v) { return std::uint64_t(v) & 0xFFFFFu; };
        return field(ix) << 40 | field(iz) << 20 | field(std::lround(y));
    }

    void Visit(int ix, int iz, float y)
    {
        if (iSeen.insert(Key(ix, iz, y)).second)
            iQueue.push_back({ix, iz, y});
    }

    // A body standing with its feet at `feet` lies in a door's volume.
    bool InADoor(float x, float feet, float z) const
    {
        for (const DecorVolume& t : iDecor.triggers)
            if (t.name[0] == 'S' && x >= t.lo.iC[0] && x <= t.hi.iC[0] && z >= t.lo.iC[2] && z <= t.hi.iC[2] &&
                feet >= t.lo.iC[1] && feet - kHeight <= t.hi.iC[1])
                return true;
        return false;
    }

    void Walk(const Place& p)
    {
        const float x = float(p.ix) * kStep, z = float(p.iz) * kStep;
        // Through a door the walk goes on in another decor.
        if (InADoor(x, p.y, z))
            return;
        static const int kNeighbours[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : kNeighbours) {
            const float nx = x + float(d[0]) * kStep, nz = z + float(d[1]) * kStep;
            if (Stopped(x, z, nx, nz, p.y))
                continue;
            if (const std::optional<float> ground = GroundBelow(iSolid, nx, p.y - kCentre, nz))
                Visit(p.ix + d[0], p.iz + d[1], *ground);
            else if (iOpen.size() < 8)
                iOpen.push_back("walkable ground at " + Where(x, z) + " (height " + std::to_string(std::lround(-p.y)) +
                                ") reaches an open edge: nothing below " + Where(nx, nz) +
                                " and nothing closing it (a wall, drawn=no where nothing is to be seen)");
        }
    }

    // Whether the body, its feet at `feet`, is stopped on its way from
    // (x, z) to (nx, nz): something in the way at the body's heights, or no
    // room for the body there.
    bool Stopped(float x, float z, float nx, float nz, float feet) const
    {
        for (const float above : {kClimb, kCentre, kCentre + kRadius - 5.0f})
            if (iSolid.Blocked(V3(x, feet - above, z), V3(nx, feet - above, nz)))
                return true;
        const V3 centre(nx, feet - kCentre, nz);
        for (const V3& side : {V3(kRadius, 0, 0), V3(-kRadius, 0, 0), V3(0, 0, kRadius), V3(0, 0, -kRadius)})
            if (iSolid.Blocked(centre, centre + side))
                return true;
        return false;
    }

    const Decor& iDecor;
    const RayCaster& iSolid;
    std::unordered_set<std::uint64_t> iSeen;
    std::deque<Place> iQueue;
    std::vector<std::string> iOpen;
};

} // namespace

std::vector<std::string> GroundFaults(const Decor& decor, const RayCaster& solid)
{
    std::vector<std::string> faults;
    GroundWalk walk(decor, solid);
    const auto from = [&](const std::string& what, const V3& at) {
        if (!walk.From(at.iC[0], at.iC[1], at.iC[2]))
            faults.push_back(what + " at " + Where(at.iC[0], at.iC[2]) + " has no ground under it");
    };
    for (const DecorPlacement& p : decor.placements) {
        if (p.name.compare(0, 2, "p_") != 0)
            continue;
        from(p.name, p.position);
        // Placed on a bench or a step, a character stands on it, not where
        // he was put.
        const std::optional<float> ground = GroundBelow(solid, p.position.iC[0], p.position.iC[1] - kCentre, p.position.iC[2]);
        if (ground && std::fabs(*ground - p.position.iC[1]) > 1.0f)
            faults.push_back(p.name + " at " + Where(p.position.iC[0], p.position.iC[2]) + " is placed at height " +
                             std::to_string(std::lround(-p.position.iC[1])) + " but stands on ground at height " +
                             std::to_string(std::lround(-*ground)));
    }
    for (const DecorWaypoint& w : decor.waypoints)
        from("waypoint " + w.name, w.position);
    for (const DecorVolume& t : decor.triggers)
        if (t.arrival)
            from("the arrival of " + t.name, t.arrivalAt);
    faults.insert(faults.end(), walk.OpenEdges().begin(), walk.OpenEdges().end());
    return faults;
}

} // namespace contentkit
