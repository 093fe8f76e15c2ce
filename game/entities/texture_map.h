// Textures of characters and objects: TGA pictures of the 3-D objects
// archive, by the names their materials give, and the loader callbacks of
// BuildTextureDatabase.
#pragma once

#include <string>

#include "engine/core/db_records.h"
#include "engine/core/pixel_format.h"
#include "engine/render/texture.h"

// Fills the texture from the picture named file: a colour-mapped picture
// of 8-bit indices stays paletted, with the shaded palette of the software
// renderer in standardTexturePixelFormat; true-colour pictures are
// converted to alphaTexturePixelFormat (with alpha) or
// standardTexturePixelFormat. A missing or unreadable picture is said on
// the console ("Generating : " + name) and becomes the 32 × 32 checker.
// With the hardware renderer the device copy is made too, keyed (colour
// key as transparency) in opacityTexturePixelFormat when keyed.
void LoadMap(Vezaziz::CUnifiedTexture& texture, const std::string& file, bool keyed);
// The texture takes the material's texture name and its picture comes from
// "Anim_per\" (characters), "Anim_obj\" (animated objects) or "Objets3D\"
// (other objects), keyed when the material has the opacity bit.
void LoadMap_Perso(const Vezaziz::CDBMaterial& material, Vezaziz::CUnifiedTexture& texture);
void LoadMap_Objet_anim(const Vezaziz::CDBMaterial& material, Vezaziz::CUnifiedTexture& texture);
void LoadMap_Objet(const Vezaziz::CDBMaterial& material, Vezaziz::CUnifiedTexture& texture);

// The device copy of the texture's system surface, made at its size in
// format (surface flags 17); keyed, a paletted surface's index 255 becomes
// transparent. Nothing without a device.
void MakeDeviceSurface(Vezaziz::CUnifiedTexture& texture, const Vezaziz::CPixelFormat& format, bool keyed);
