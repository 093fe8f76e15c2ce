// Fitting the cameras and the screen rectangles to a new screen size, and
// the signed horizontal angle between two directions that the characters'
// steering uses.
#pragma once

#include "engine/core/frame.h"
#include "engine/core/vector.h"

// Every game camera, the current camera and the screen camera get the
// centre, viewport, 76-degree field of view and planes of xSize × ySize;
// the screen camera goes back to its place.
void UpdateCamera();
// sceneViewport over xSize × ySize.
void UpdateViewport();
// panoramaZViewport for xSize × ySize.
void UpdatePanoramaViewport();
void affiche_warp_debug();

// The angle from `from` to `to`, of magnitude (180 − θ in degrees) × π /
// 3.14 for an angle θ between them: about 180 for equal directions, 90 at
// right angles, 0 for opposite ones; negative when `to` lies on the side
// SensAngleC3DVector calls false. 0 when either is the zero vector.
float AngleC3DVector(Vezaziz::CT3DVector<float> from, Vezaziz::CT3DVector<float> to);
// In the horizontal plane: true when `to` lies to the left of `from` or
// straight along it (the y component of from × to is 0 or less); false for
// a vertical or zero `from` and for a zero `to`.
bool SensAngleC3DVector(Vezaziz::CT3DVector<float> from, Vezaziz::CT3DVector<float> to);
// AngleC3DVector of the frame's own direction (given in its coordinates)
// and the direction from the frame to the point.
float AngleC3DFrame(const Vezaziz::C3DFrame& frame, Vezaziz::CT3DVector<float> point,
                    Vezaziz::CT3DVector<float> direction);
float AngleC3DFrame(const Vezaziz::C3DFrame& first, const Vezaziz::C3DFrame& second);
