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
// radius (the most the game keeps the hero off a wall he walks straight
// into: 45 units from its face), its centre this high above the
// feet, the ground looked for from the centre down; what rises less than
// kClimb is walked up.
constexpr float kRadius = 45.0f;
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
    // A step down deeper than `fall` is not taken: it is noted as a drop.
    GroundWalk(const Decor& decor, const RayCaster& solid, float fall = 1e30f)
        : iDecor(decor), iSolid(solid), iFall(fall)
    {
    }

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
    const std::vector<V3>& Places() const { return iPlaces; }
    const std::vector<GroundDrop>& Drops() const { return iDrops; }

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
        if (!iSeen.insert(Key(ix, iz, y)).second)
            return;
        iQueue.push_back({ix, iz, y});
        iPlaces.emplace_back(float(ix) * kStep, y, float(iz) * kStep);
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
            if (const std::optional<float> ground = GroundBelow(iSolid, nx, p.y - kCentre, nz)) {
                if (*ground - p.y > iFall)
                    iDrops.push_back({V3(x, p.y, z), V3(nx, *ground, nz)});
                else
                    Visit(p.ix + d[0], p.iz + d[1], *ground);
            } else if (iOpen.size() < 8)
                iOpen.push_back("walkable ground at " + Where(x, z) + " (height " + std::to_string(std::lround(-p.y)) +
                                ") reaches an open edge: nothing below " + Where(nx, nz) +
                                " and nothing closing it (a wall, drawn=no where nothing is to be seen)");
        }
    }

    // Whether the body, its feet at `feet`, is stopped on its way from
    // (x, z) to (nx, nz): something in the way at the body's heights (above
    // the height it climbs, up to the front of the body there, so that a
    // face just where the step ends is met too), or no room for the body
    // there.
    bool Stopped(float x, float z, float nx, float nz, float feet) const
    {
        if (iSolid.Blocked(V3(x, feet - kClimb, z), V3(nx, feet - kClimb, nz)))
            return true;
        const float ahead = kRadius / kStep;
        const float fx = nx + (nx - x) * ahead, fz = nz + (nz - z) * ahead;
        for (const float above : {kCentre, kCentre + kRadius - 5.0f})
            if (iSolid.Blocked(V3(x, feet - above, z), V3(fx, feet - above, fz)))
                return true;
        // Across the body, through its centre: a face the centre lies on
        // is met as well as one at its side.
        const V3 centre(nx, feet - kCentre, nz);
        for (const V3& side : {V3(kRadius, 0, 0), V3(0, 0, kRadius)})
            if (iSolid.Blocked(centre - side, centre + side))
                return true;
        return false;
    }

    const Decor& iDecor;
    const RayCaster& iSolid;
    const float iFall;
    std::unordered_set<std::uint64_t> iSeen;
    std::deque<Place> iQueue;
    std::vector<std::string> iOpen;
    std::vector<V3> iPlaces;
    std::vector<GroundDrop> iDrops;
};

// Walks from where people start, are sent or arrive.
template <class From>
void FromEveryStart(const Decor& decor, From from)
{
    for (const DecorPlacement& p : decor.placements)
        if (p.name.compare(0, 2, "p_") == 0)
            from(p.name, p.position);
    for (const DecorWaypoint& w : decor.waypoints)
        from("waypoint " + w.name, w.position);
    for (const DecorVolume& t : decor.triggers)
        if (t.arrival)
            from("the arrival of " + t.name, t.arrivalAt);
}

} // namespace

GroundReach ReachOnFoot(const Decor& decor, const RayCaster& solid, float fall)
{
    GroundWalk walk(decor, solid, fall);
    FromEveryStart(decor, [&](const std::string&, const V3& at) { walk.From(at.iC[0], at.iC[1], at.iC[2]); });
    return {walk.Places(), walk.Drops()};
}

std::vector<std::string> GroundFaults(const Decor& decor, const RayCaster& solid)
{
    std::vector<std::string> faults;
    GroundWalk walk(decor, solid);
    const auto from = [&](const std::string& what, const V3& at) {
        if (!walk.From(at.iC[0], at.iC[1], at.iC[2]))
            faults.push_back(what + " at " + Where(at.iC[0], at.iC[2]) + " has no ground under it");
    };
    FromEveryStart(decor, from);
    for (const DecorPlacement& p : decor.placements) {
        if (p.name.compare(0, 2, "p_") != 0)
            continue;
        // Placed on a bench or a step, a character stands on it, not where
        // he was put.
        const std::optional<float> ground = GroundBelow(solid, p.position.iC[0], p.position.iC[1] - kCentre, p.position.iC[2]);
        if (ground && std::fabs(*ground - p.position.iC[1]) > 1.0f)
            faults.push_back(p.name + " at " + Where(p.position.iC[0], p.position.iC[2]) + " is placed at height " +
                             std::to_string(std::lround(-p.position.iC[1])) + " but stands on ground at height " +
                             std::to_string(std::lround(-*ground)));
    }
    faults.insert(faults.end(), walk.OpenEdges().begin(), walk.OpenEdges().end());
    return faults;
}

} // namespace contentkit
