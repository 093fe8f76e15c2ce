/*
 * Writes click zones as binary records, after turning each outline the way round that the hit test
 * expects. The writer uses that same test on the sum of a zone's corners: when it fails, the
 * corners are reversed, and when it still fails the zone is refused.
 */
#include "tools/contentkit/zone_file.h"

#include <cstring>
#include <stdexcept>

namespace contentkit {

namespace {

using V3 = Vezaziz::CT3DVector<float>;

// Low byte first, whatever the host's order: the end marker comes out as C2 7B 6F 49.
void Put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

void PutFloat(std::string& out, float f)
{
    std::uint32_t bits;
    std::memcpy(&bits, &f, 4);
    Put32(out, bits);
}

} // namespace

// The modulo closes the outline from the last corner to the first. A direction exactly on an edge
// counts as inside, and so does any direction when there are no corners.
bool ZoneHolds(const std::vector<V3>& corners, const V3& v)
{
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const V3& a = corners[i];
        const V3& b = corners[(i + 1) % corners.size()];
        if (DotProduct(CrossProduct(a, b), v) < 0)
            return false;
    }
    return true;
}

std::string WriteZoneFile(std::vector<ClickZone> zones)
{
    std::string out;
    for (ClickZone& z : zones) {
        if (z.corners.size() < 3)
            throw std::runtime_error("click zone " + std::to_string(z.number) + " has fewer than three corners");
        V3 centre;
        for (const V3& c : z.corners)
            centre = centre + c;
        if (!ZoneHolds(z.corners, centre)) {
            std::vector<V3> reversed(z.corners.rbegin(), z.corners.rend());
            z.corners = reversed;
        }
        // Convex as seen from the camera: every corner on the inner side of
        // every edge it does not end (within rounding).
        bool convex = ZoneHolds(z.corners, centre);
        const std::size_t n = z.corners.size();
        for (std::size_t e = 0; e < n && convex; ++e) {
            const V3 plane = CrossProduct(z.corners[e], z.corners[(e + 1) % n]);
            // The edge's own two ends lie on its plane, where rounding could give either sign. The
            // tolerance grows with the lengths, so the scale of the corners does not matter.
            for (std::size_t c = 0; c < n; ++c)
                if (c != e && c != (e + 1) % n &&
                    DotProduct(plane, z.corners[c]) < -1e-6f * plane.Length() * z.corners[c].Length())
                    convex = false;
        }
        if (!convex)
            throw std::runtime_error("click zone " + std::to_string(z.number) + " is not convex");
        Put32(out, std::uint32_t(z.type));
        Put32(out, std::uint32_t(z.number));
        for (const V3& c : z.corners) {
            PutFloat(out, c.iC[0]);
            PutFloat(out, c.iC[1]);
            PutFloat(out, c.iC[2]);
        }
        Put32(out, kZoneEndMarker);
    }
    return out;
}

} // namespace contentkit
