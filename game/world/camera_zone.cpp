/*
 * Keeps camera zones in an intrusive linked list and tests whether a world point lies in one by
 * bringing it into the zone's own frame.
 */
#include "game/world/camera_zone.h"

#include <cstring>

#include "game/world/intrusive_list.h"

CZoneCam* zone_select = nullptr;
int zone_current = -1;

CZoneCam::CZoneCam(CZoneCam*& liste, const std::vector<Vezaziz::CT3DVector<float>>& vertices)
    : polytope(vertices.empty() ? std::make_unique<Vezaziz::CPolytope>()
                                : std::make_unique<Vezaziz::CPolytope>(vertices))
{
    intrusive::LinkBehind(this, liste);
}

void CZoneCam::Supprime(CZoneCam*& liste)
{
    // The handle moves to a neighbour before the unlinking clears the way for the delete; it
    // becomes null when this was the only zone.
    liste = previous != nullptr ? previous : next;
    intrusive::Unlink(this);
    delete this;
}

CZoneCam* CZoneCam::GetFirst() { return intrusive::First(this); }

CZoneCam* CZoneCam::GetLast() { return intrusive::Last(this); }

void CZoneCam::SetName(const char* name)
{
    // strncpy adds no terminator when the name fills the space, hence the explicit one.
    std::strncpy(NomZone, name, kNameSize - 1);
    NomZone[kNameSize - 1] = '\0';
}

bool CZoneCam::Contains(const Vezaziz::CT3DVector<float>& world) const
{
    return Vezaziz::VectorInPolytope(Vezaziz::Convert(frame, Vezaziz::C3DFrame::World(), world), *polytope);
}
