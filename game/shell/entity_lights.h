// Around each entity's draw: its texture swaps (another texture of its type
// in place of one of the type's, applied before and undone after, since the
// type's materials are shared), and the decor's lights registered in a
// scene pipeline for it, the ambient ones and the shadow-map ones at a
// level. The frame argument of the light functions is not used: the lights
// are world lights. They register in the Direct3D scene pipeline on the
// hardware path unless forceSoftware, else in the software one.
#pragma once

#include "engine/core/frame.h"
#include "engine/render/polygon_pipeline.h"

class CObjet;
class CPerso;

void ChangeTexturesPerso(CPerso* perso);
void RestoreTexturesPerso(CPerso* perso);
void ChangeTexturesObjet(CObjet* objet);
void RestoreTexturesObjet(CObjet* objet);

// Every active light that is not a shadow light, with its loaded colour.
void AddLightAmbiante(Vezaziz::C3DFrame& frame, bool forceSoftware);
// Every active shadow light, its loaded colour at level percent (0 black,
// above 100 brighter, each channel at most 255).
void AddLightOmbre(float level, Vezaziz::C3DFrame& frame, bool forceSoftware);
void RemoveLightOmbre(bool forceSoftware);
void RemoveAllLight(bool forceSoftware);

// The pipeline the light functions register in.
Vezaziz::CPolygonPipeline& LightPipeline(bool forceSoftware);
