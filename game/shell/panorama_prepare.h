// Characters and objects over the pre-rendered panorama. PreRender3D, at
// the end of each frame, decides against the depth pyramids of the faces
// which entities show over the panorama (their `anim` tag: a character 1 or
// 0, an object the mask of the faces it is seen through) and writes the
// panorama's depth into the screen depth buffer under those only.
// RenderInitWarp, when refreshWarp is set, bakes the fixed objects into the
// panorama's pictures and depths after undoing the previous bake, so that
// they cost nothing per frame; RenderObjet draws one of them into the faces
// of its mask.
#pragma once

class CObjet;

void PreRender3D();
void RenderInitWarp();
void RenderObjet(CObjet* objet);
