// Textures of characters and objects, by the names their materials give:
// the loader callbacks of BuildTextureDatabase.
#pragma once

#include <string>

#include "engine/core/db_records.h"
#include "engine/render/texture.h"

// The picture of the data folder named file, read into the texture's
// system-memory surface: true-colour pictures in their own format,
// colour-mapped ones through their colour map, in its format. Names that
// would leave the data folder are refused. A missing or unreadable picture
// is reported on the console and leaves the surface empty. keyed (colour
// key as transparency) chooses the device copy's format, which only the
// hardware renderer makes.
void LoadMap(Vezaziz::CUnifiedTexture& texture, const std::string& file, bool keyed);
// The texture takes the material's texture name and its picture comes from
// "Anim_per\" (characters) or "Objets3D\" (objects), keyed when the
// material has the opacity bit.
void LoadMap_Perso(const Vezaziz::CDBMaterial& material, Vezaziz::CUnifiedTexture& texture);
void LoadMap_Objet(const Vezaziz::CDBMaterial& material, Vezaziz::CUnifiedTexture& texture);
