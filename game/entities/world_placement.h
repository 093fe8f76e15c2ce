// Placements copied through the world: a frame takes another's world
// translation and rotation (its scale and parent stay).
#pragma once

#include "engine/core/frame.h"

inline void TakeWorldPlacement(Vezaziz::C3DFrame& frame, const Vezaziz::CT3DVector<float>& translation,
                               const Vezaziz::CQuaternion& rotation)
{
    const Vezaziz::C3DFrame& world = Vezaziz::C3DFrame::World();
    frame.Translation(world, translation);
    frame.Rotation(world, rotation);
}

// from may be frame itself, or a frame it moves.
inline void TakeWorldPlacement(Vezaziz::C3DFrame& frame, const Vezaziz::C3DFrame& from)
{
    const Vezaziz::C3DFrame& world = Vezaziz::C3DFrame::World();
    TakeWorldPlacement(frame, from.Translation(world), from.Rotation(world));
}
