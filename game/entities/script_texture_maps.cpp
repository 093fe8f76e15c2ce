/*
 * Swaps a texture map for one entity. ChangeMap finds the entity and the folder its maps come
 * from; ChangeMapOf notes the old and new names in the entity's nom_map and adds the new texture
 * and a material to the entity's type. RestoreMap only clears the notes, so what was added to the
 * type stays there for a later swap.
 */
#include "game/entities/script_texture_maps.h"

#include <map>
#include <ostream>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/log.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_file_names.h"
#include "game/entities/script_report.h"
#include "game/entities/texture_map.h"

namespace {

// The swap is recorded on the entity; the new map is loaded once into the
// type, beside a copy of the material that shows the old one.
bool ChangeMapOf(CType* type, std::map<std::string, std::string>& nom_map, const char* folder,
                 const std::string& nomoldmap, const std::string& nomnewmap)
{
    nom_map.emplace(nomoldmap, nomnewmap);
    // Without a type there is nothing to load, and the note alone counts as success.
    if (type == nullptr)
        return true;
    CTypeTextureDatabase& textures = type->GetTextureDatabase();
    if (textures.Find(nomoldmap) == textures.End())
        return false;
    // The type already has the new map, so neither a second load nor another material is needed.
    if (textures.Find(nomnewmap) != textures.End())
        return true;
    CTypeMaterialDatabase& materials = type->GetMaterialDatabase();
    const CTypeMaterial* source = nullptr;
    for (auto m = materials.Begin(); m != materials.End(); ++m) {
        const CTypeMaterial& material = m->second;
        if (material.iTexture == nullptr || material.iTexture->Name() != nomoldmap)
            continue;
        // The first material showing the old map is taken, but any later one with the opacity flag
        // replaces it: among plain, opacity, plain, the second wins. The flag also decides how the
        // new map is loaded below.
        if (source == nullptr || (material.iFlag & Vezaziz::CMaterial::opacity) != 0)
            source = &material;
    }
    if (source == nullptr) {
        // No material shows the old map, so the note made at the top is withdrawn.
        nom_map.erase(nomoldmap);
        Vezaziz::console << "ChangeMap() , La map :" << nomoldmap
                         << " n'est utils\xe9 dans aucun materiaux , donc pas de changement de map" << std::endl;
        return false;
    }
    // Copied first, because source points into the database that the next line inserts into.
    const CTypeMaterial copy = *source;
    CTypeMaterial& material = materials.Insert(nomnewmap, copy).first->second;
    // The material keeps the address of this entry, so the entry must stay in the type as long as
    // the material uses it.
    Vezaziz::CUnifiedTexture& texture = textures[nomnewmap];
    texture.Name(nomnewmap);
    material.iTexture = &texture;
    LoadMap(texture, std::string(folder) + nomnewmap, (material.iFlag & Vezaziz::CMaterial::opacity) != 0);
    return true;
}

} // namespace

bool ChangeMap(const std::string& ent, const std::string& nomoldmap, const std::string& nomnewmap)
{
    // The new map is read from the entity's folder: a name must stay in it.
    if (!IsNomFichierSur(nomnewmap)) {
        ScriptError("ChangeMap(%s) : nom de map refus\xe9 : %s", ent.c_str(), nomnewmap.c_str());
        return false;
    }
    if (CPerso* perso = IsPerso(ent))
        return ChangeMapOf(perso->GetType(), perso->nom_map, Path_Anim_perso, nomoldmap, nomnewmap);
    if (CObjet* objet = IsObjet(ent)) {
        CType* type = objet->GetType();
        // Without a type the folder does not matter: ChangeMapOf returns before it loads anything.
        const char* folder = type != nullptr && type->IsScript() ? Path_Anim_objet : Path_Objets;
        return ChangeMapOf(type, objet->nom_map, folder, nomoldmap, nomnewmap);
    }
    return false;
}

bool RestoreMap(const std::string& ent)
{
    if (CPerso* perso = IsPerso(ent)) {
        perso->nom_map.clear();
        return true;
    }
    if (CObjet* objet = IsObjet(ent)) {
        objet->nom_map.clear();
        return true;
    }
    const std::string text = "RestoreMap(" + ent + ") : l'entit\xe9 n'est pas valide ou n'existe pas ...";
    MessageError(text.c_str());
    return false;
}
