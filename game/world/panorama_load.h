// Loading the current camera's panorama ("w" + decor code + two-digit
// camera number) into the shell's picture faces, depth faces and
// hierarchical depth buffers: from its container in the panorama archive,
// else from the older twelve files (six TGA pictures, six ZBF depth files).
#pragma once

#include <cstddef>
#include <string>

#include "engine/render/panorama.h"
#include "engine/render/surface.h"
#include "engine/render/zb2.h"

// The panorama of cam_select; afterwards refreshWarp is set and
// zone_current and the game state's camera number hold its number.
void Load_Warp();
// The container of that name, into the given faces and the pyramids.
void LoadPanorama(const char* name, Vezaziz::CPanorama pictures, Vezaziz::CPanorama depths);
// The older form's depth files and pictures. Faces whose size differs from
// the first face's are refused with a console line and left far (depth) or
// black (picture).
void LoadZB2(const char* name, Vezaziz::CPanorama depths);
void LoadTextureWarp(const char* name, Vezaziz::CPanorama pictures);
// Each target pixel: the smallest float of the source block it covers,
// times 32768.
void BlitZHier(Vezaziz::CSurface& target, Vezaziz::CSurface& source);
// A ZBF file from disk: 0, or -1 when it cannot be opened, -2 when it is
// short or (LoadZBF) holds more than capacity values.
int LoadZBFHeader(const char* path, Vezaziz::CZB2Header* header);
int LoadZBF(const char* path, float* data, std::size_t capacity, Vezaziz::CZB2Header* header);

// The name of a decor's panorama for a camera number.
std::string PanoramaName(const char* decor, int camera);
