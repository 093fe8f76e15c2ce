// What characters and objects share when they bind their type: the type
// found or built, the pose of a state, frames found by element name, the
// box the posed model measures, whether another entity of the list shares
// the type, and the name pieces of the plate naming rules.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/box.h"
#include "game/entities/type.h"

// The engine's pi, by which the naming rules turn frames.
inline constexpr float kPi = 3.1415927f;

// The type of that kind and name in the list, or a new one built there.
CType* FindOrBuildType(CType** list, const std::string& name, int kind, bool meshCollision);

// Plays the state's animation set at time t on the skeleton for a skinned
// type, else on the display set (all channels); nothing when the state has
// no set.
void PlayState(const CType& type, const std::string& state, float t, CSkeletonElementSet& squelette,
               CMeshElementSet& anim);

// The frame of the first element named name, or null.
template <class Set>
Vezaziz::C3DFrame* FindElementFrame(Set& set, const std::string& name)
{
    for (auto e = set.Begin(); e != set.End(); ++e)
        if (e->Name() == name)
            return &e->Frame();
    return nullptr;
}

// The frame of the element of that name in the bound model (the skeleton
// of a skinned type, else the display set), or null; null when unbound.
Vezaziz::C3DFrame* FindModelFrame(const CType* type, CSkeletonElementSet& squelette, CMeshElementSet& anim,
                                  const std::string& name);

// The world box of the posed model: of a skinned type's last mesh over its
// skeleton, else of the display set's meshes. A model of frames only has
// no extent.
Vezaziz::COBBox ModelBox(const CType& type, CSkeletonElementSet& squelette, CMeshElementSet& anim);

// Whether an entity of self's list other than self is bound to the type.
template <class Entity>
bool TypeSharedByAnother(Entity& self, const CType* type)
{
    for (Entity* e = self.GetFirst(); e != nullptr; e = e->GetNext())
        if (e != &self && e->GetType() == type)
            return true;
    return false;
}

// The characters of name from position first, count of them taken as far
// as the name reaches, are one of the words (a name too short for the
// piece matches none).
bool NamePieceIs(const std::string& name, std::size_t first, std::size_t count,
                 std::initializer_list<const char*> words);
