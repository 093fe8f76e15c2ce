/*
 * Points the materials of an entity's type at other textures and back, and hands the world's
 * lights to the pipeline that will draw it. The four texture functions differ only in the entity
 * and the direction they pass to SwapTextures. The light functions pick a pipeline through
 * LightPipeline, walk listLight, write the diffuse colour into each light's own record and
 * register that record by address. A removal reaches the lights added before it only if
 * forceSoftware and showType still select the same pipeline.
 */
#include "game/shell/entity_lights.h"

#include <map>
#include <string>

#include "engine/core/color.h"
#include "engine/draw/scene_pipelines.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/world/game_light.h"

using namespace Vezaziz;

namespace {

using CNomMap = std::map<std::string, std::string>;

bool TextureNamed(const CTypeMaterial& material, const std::string& name)
{
    // A material without a texture matches no name, so a swap leaves it as it is.
    return material.iTexture != nullptr && material.iTexture->Name() == name;
}

// Each swap (replaced name -> replacement name), in key order: the type's
// materials showing the replaced texture show the replacement; restored,
// those showing the replacement show the replaced one again, but for a
// material named as the replacement, which keeps it. A name the type has
// no texture of installs nothing.
void SwapTextures(CType* type, const CNomMap& swaps, bool restore)
{
    if (type == nullptr)
        return;
    CTypeTextureDatabase& textures = type->GetTextureDatabase();
    CTypeMaterialDatabase& materials = type->GetMaterialDatabase();
    for (const auto& [replaced, replacement] : swaps) {
        const std::string& shown = restore ? replacement : replaced;
        // The texture to install is looked up in the type's own database: for a swap a -> b, that
        // is b when changing and a when restoring.
        const auto texture = textures.Find(restore ? replaced : replacement);
        if (texture == textures.End())
            continue;
        for (auto m = materials.Begin(); m != materials.End(); ++m)
            if (TextureNamed(m->second, shown) && !(restore && m->second.Name() == replacement))
                m->second.iTexture = &texture->second;
    }
}

// Splits the active lights by their shadow flag, so AddLightAmbiante and AddLightOmbre never
// register the same light while the flags stay unchanged. Without a light list nothing is visited.
template <class Register>
void ForEachActiveLight(bool shadow, Register&& add)
{
    if (listLight == nullptr)
        return;
    for (CGLight* l = listLight->GetFirst(); l != nullptr; l = l->GetNext())
        if (l->IsActif() && l->IsOmbre() == shadow)
            add(*l);
}

} // namespace

CPolygonPipeline& LightPipeline(bool forceSoftware)
{
    if (showType == 1 && !forceSoftware)
        return sceneDirect3DPipeline;
    return sceneSoftwarePipeline;
}

void ChangeTexturesPerso(CPerso* perso) { SwapTextures(perso->GetType(), perso->nom_map, false); }

void RestoreTexturesPerso(CPerso* perso) { SwapTextures(perso->GetType(), perso->nom_map, true); }

void ChangeTexturesObjet(CObjet* objet) { SwapTextures(objet->GetType(), objet->nom_map, false); }

void RestoreTexturesObjet(CObjet* objet) { SwapTextures(objet->GetType(), objet->nom_map, true); }

void AddLightAmbiante(C3DFrame&, bool forceSoftware)
{
    CPolygonPipeline& pipeline = LightPipeline(forceSoftware);
    ForEachActiveLight(false, [&](CGLight& l) {
        l.light.iDiffuse = static_cast<CT4DVector<float>>(l.GetColorDiffuseOrigine());
        pipeline.AddLight(&l.light);
    });
}

void AddLightOmbre(float level, C3DFrame&, bool forceSoftware)
{
    CPolygonPipeline& pipeline = LightPipeline(forceSoftware);
    ForEachActiveLight(true, [&](CGLight& l) {
        // Scaling starts from the loaded colour, not from iDiffuse, so repeated calls do not
        // compound: two calls at level 50 both give half the colour.
        const CRGBAColor loaded = l.GetColorDiffuseOrigine();
        int channel[3];
        for (int i = 0; i < 3; ++i) {
            const float scaled = (static_cast<float>(loaded[i]) * level) * 0.01f;
            // A channel of 200 gives 100 at level 50, and at level 150 the 300 is held to 255. The
            // negated test sends zero, negative and NaN values to 0 before the cast to int.
            channel[i] = !(scaled > 0.0f) ? 0 : scaled >= 255.0f ? 255 : static_cast<int>(scaled);
        }
        l.light.iDiffuse = static_cast<CT4DVector<float>>(CRGBAColor(channel[0], channel[1], channel[2], 255));
        pipeline.AddLight(&l.light);
    });
}

void RemoveLightOmbre(bool forceSoftware)
{
    CPolygonPipeline& pipeline = LightPipeline(forceSoftware);
    ForEachActiveLight(true, [&](CGLight& l) { pipeline.RemoveLight(&l.light); });
}

void RemoveAllLight(bool forceSoftware) { LightPipeline(forceSoftware).ClearLights(); }
