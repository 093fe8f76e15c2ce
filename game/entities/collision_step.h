// What the collision steps of characters and objects share: points taken
// between the world and a candidate's frame, the candidate faces gathered
// round a box into the shared list, the face a vertical probe crosses
// first, and the push that sets a point at a distance from a contact.
#pragma once

#include <string>

#include "engine/core/box.h"
#include "engine/core/frame.h"
#include "engine/core/vector.h"
#include "game/world/collision.h"

namespace collision_step {

// Resolution rounds of one sub-step, at most.
inline constexpr int kMaxIterations = 15;
// A move is never cut into more sub-steps than this: past it, the move is
// a jump, not a walk.
inline constexpr int kMaxSubSteps = 256;
// Objects are met within 500 units.
inline constexpr float kObjectRange2 = 250000.0f;

inline Vezaziz::CT3DVector<float> World(const Vezaziz::C3DFrame& frame, const Vezaziz::CT3DVector<float>& local)
{
    return Vezaziz::Convert(Vezaziz::C3DFrame::World(), frame, local);
}
inline Vezaziz::CT3DVector<float> Local(const Vezaziz::C3DFrame& frame, const Vezaziz::CT3DVector<float>& world)
{
    return Vezaziz::Convert(frame, Vezaziz::C3DFrame::World(), world);
}
inline float WorldScale(const Vezaziz::C3DFrame& frame)
{
    return static_cast<float>(frame.Scale(Vezaziz::C3DFrame::World()));
}

// The first element of the set that has a mesh, or null.
template <class Set>
auto FirstWithMesh(Set& set) -> decltype(&*set.Begin())
{
    for (auto e = set.Begin(); e != set.End(); ++e)
        if (e->Pointer() != nullptr)
            return &*e;
    return nullptr;
}

// Appends the faces of the element's mesh, placed with frame, whose leaf
// boxes meet the world box.
void Gather(const CCollisionElement& element, Vezaziz::C3DFrame& frame, const Vezaziz::CAABBox& worldBox);
// The same for every placed collision mesh of the decor.
void GatherDecor(const std::string& decor, const Vezaziz::CAABBox& worldBox);

// Of the candidates, the face that the segment from start down to end (+y)
// crosses from its front nearest to start, with the crossing in the face's
// frame; null when none.
const SLSTCollisionFacesEdges* NearestCrossing(const Vezaziz::CT3DVector<float>& start,
                                               const Vezaziz::CT3DVector<float>& end,
                                               Vezaziz::CT3DVector<float>& crossing);

// Moves frame, in the axes of in, so that point ends at distance from
// contact (both in those axes); nothing when they coincide.
void PushOut(Vezaziz::C3DFrame& frame, const Vezaziz::C3DFrame& in, const Vezaziz::CT3DVector<float>& point,
             const Vezaziz::CT3DVector<float>& contact, float distance);

} // namespace collision_step
