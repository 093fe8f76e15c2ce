// The kinds of names of the script library: the first characters of a name
// say what it names, "p_" a character, "x_" an object, "t_" a trigger,
// "pp_" a waypoint of the path graph and a first "c" a game camera. The
// prefix is compared exactly, case and all.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/frame.h"
#include "engine/core/vector.h"

inline bool NameStartsWith(const std::string& name, std::string_view prefix)
{
    return name.compare(0, prefix.size(), prefix) == 0;
}
inline bool IsNomPerso(const std::string& name) { return NameStartsWith(name, "p_"); }
inline bool IsNomObjet(const std::string& name) { return NameStartsWith(name, "x_"); }
inline bool IsNomTrigger(const std::string& name) { return NameStartsWith(name, "t_"); }
inline bool IsNomPointPassage(const std::string& name) { return NameStartsWith(name, "pp_"); }
inline bool IsNomCamera(const std::string& name) { return NameStartsWith(name, "c"); }

// The engine's float pi.
inline constexpr float kPi = 3.1415927f;

// Stands for a position or distance that is not given.
inline constexpr float kSansValeur = 3.4028235e38f;

inline Vezaziz::CT3DVector<float> WorldPosition(const Vezaziz::C3DFrame& frame)
{
    return frame.Translation(Vezaziz::C3DFrame::World());
}

// frame takes the world translation and rotation of source.
inline void SetWorldPose(Vezaziz::C3DFrame& frame, const Vezaziz::C3DFrame& source)
{
    frame.Translation(Vezaziz::C3DFrame::World(), source.Translation(Vezaziz::C3DFrame::World()));
    frame.Rotation(Vezaziz::C3DFrame::World(), source.Rotation(Vezaziz::C3DFrame::World()));
}

// The frame an entity is seen and measured by: a character's or an
// object's pivot, a trigger's own frame, a camera's; null for a name that
// resolves to none of these (waypoints included).
Vezaziz::C3DFrame* ReferenceFrame(const std::string& ent);
