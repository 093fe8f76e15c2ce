// The camera tracking of each frame in play mode: finds the camera zone of
// the tracked entity, switches camera and loads its panorama when the zone's
// number changes, otherwise turns the camera smoothly toward the entity, and
// places the sound listener at the camera.
#pragma once

#include <cstdint>

#include "engine/core/frame.h"

// The frame followed; `Track` (script library) sets it with its name.
extern Vezaziz::C3DFrame* entite_track;
// Set by scripts: no zone change; the camera faces the entity exactly.
extern std::uint8_t Camera_Lock;
extern std::uint8_t trackprecision;
// The fraction of the remaining turn applied per frame; 0 after a switch.
extern float RetardTracking;

// ForceWarp: choose a camera afresh even when the zone did not change, and
// take the first camera when no zone holds the entity (callers set
// zone_current to -1 first).
void gere_tracking(std::uint8_t ForceWarp);
