// The entity algorithm that the software pass, the Direct3D pass and the
// panorama bake share, over the scene pipeline of each: which elements of
// an entity are drawn and how, and the three walks of a frame (characters,
// world objects, screen objects) with their texture swaps and lights.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/scene_pipelines.h"
#include "engine/render/camera.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/objet_effets.h"
#include "game/entities/perso.h"
#include "game/entities/perso_effets.h"
#include "game/entities/script_existence.h"
#include "game/shell/entity_lights.h"
#include "game/shell/entity_walks.h"
#include "game/state/interface_moteur.h"
#include "game/world/game_camera.h"
#include "game/world/game_light.h"
#include "game/world/map_ombre.h"

inline constexpr unsigned kEntityDrawFlags = Vezaziz::CPolygonPipeline::clip | Vezaziz::CPolygonPipeline::light |
                                             Vezaziz::CPolygonPipeline::hzCullObject |
                                             Vezaziz::CPolygonPipeline::hzCullFaces;

// The modes that draw the scene: play, 3-D menu and pick-up.
inline bool SceneMode() { return (InterfaceMoteur.Mode() & 0x89) != 0; }

inline bool Skinned(const CType* type) { return type != nullptr && type->IsSquelette(); }

// Each element with a mesh: 1 unless the camera's view volume leaves its
// mesh box wholly out, then 0.
inline void TagElements(const Vezaziz::CCamera& camera, CMeshElementSet& elements)
{
    for (auto e = elements.Begin(); e != elements.End(); ++e)
        if (e->Pointer() != nullptr)
            e->Tag((camera.Clip(e->Frame(), e->Pointer()->Box()) & 0x40) != 0 ? 0 : 1);
}

// Which elements of an unskinned entity are drawn: those with a mesh, but
// for the reference frame's and those tagged 0; but for the reference
// frame's; all.
enum class Elements { tagged, allButReference, all };

// Draws one mesh as it is.
struct PlainLook {
    template <class Draw>
    void operator()(int, const CTypeMesh&, Draw&& draw) const
    {
        draw();
    }
};

// In element order: a skinned entity's meshes through its skeleton, an
// unskinned one's by their frames. look(n, mesh, draw) draws each, n
// counting the elements with a mesh but the reference frame's, those
// skipped for their tag included.
template <class Pipeline, class Entity, class Look = PlainLook>
void DrawEntityElements(Pipeline& pipeline, const Vezaziz::CCamera& camera, Entity& entity, Elements which,
                        Look&& look = {})
{
    CMeshElementSet& elements = entity.GetElements();
    const bool skinned = Skinned(entity.GetType());
    int n = 0;
    for (auto e = elements.Begin(); e != elements.End(); ++e) {
        const CTypeMesh* mesh = e->Pointer();
        if (mesh == nullptr)
            continue;
        if (skinned) {
            look(n++, *mesh, [&] { pipeline.Draw(camera, entity.GetSquelette(), *mesh, kEntityDrawFlags, 0); });
            continue;
        }
        if (which != Elements::all && &e->Frame() == entity.GetPivotRepere())
            continue;
        const int row = n++;
        if (which == Elements::tagged && e->Tag() == 0)
            continue;
        look(row, *mesh, [&] { pipeline.Draw(camera, e->Frame(), *mesh, kEntityDrawFlags, 0); });
    }
}

// The type's own materials of a mesh, as an effect draws them: its kind of
// transparency and its colour and weight. The pipeline copies them for the
// faces it sorts, so that they may change again after the draw.
inline void EffectMaterials(const CTypeMesh& mesh, unsigned transparency, const Vezaziz::CT4DVector<float>& alpha,
                            bool keepColourKey)
{
    for (const CTypeMaterial* m : mesh.iMaterials) {
        if (m == nullptr)
            continue;
        auto* material = const_cast<CTypeMaterial*>(m);
        material->iFlag = (keepColourKey ? material->iFlag & Vezaziz::CMaterial::opacity : 0u) | transparency |
                          Vezaziz::CMaterial::copy;
        material->iSpecular = alpha;
    }
}

// The look an effect object's parts take from its running effects: the
// texture moved by the part's offset, its transparency and colour. The
// materials keep what the effect gave them.
class EffectObjectLook {
public:
    EffectObjectLook(Vezaziz::CPolygonPipeline& pipeline, const CObjetEffets& effect, bool keepColourKey)
        : iPipeline(pipeline), iEffect(effect), iKeepColourKey(keepColourKey)
    {
    }
    template <class Draw>
    void operator()(int n, const CTypeMesh& mesh, Draw&& draw) const
    {
        iPipeline.TextureFunction(0, Vezaziz::CPolygonPipeline::offset);
        iPipeline.TextureOffset(0, iEffect.getOffset(n));
        EffectMaterials(mesh, iEffect.getTransparency(n), iEffect.getAlpha(n), iKeepColourKey);
        draw();
        iPipeline.TextureFunction(0, Vezaziz::CPolygonPipeline::object);
    }

private:
    Vezaziz::CPolygonPipeline& iPipeline;
    const CObjetEffets& iEffect;
    bool iKeepColourKey;
};

// The effect object an object is, when it is one.
inline const CObjetEffets* EffectOf(const CObjet& o)
{
    return o.isSpecial() ? dynamic_cast<const CObjetEffets*>(&o) : nullptr;
}

// Without a shadow map: the active shadow lights of the decor, as they
// are; true when one was added.
inline bool AddShadowLights(Vezaziz::CPolygonPipeline& pipeline)
{
    bool added = false;
    if (listLight != nullptr)
        for (CGLight* l = listLight->GetFirst(); l != nullptr; l = l->GetNext())
            if (l->IsOmbre() && l->IsActif()) {
                pipeline.AddLight(&l->light);
                added = true;
            }
    return added;
}

// The character an attached object follows, when its father is one.
inline CPerso* FatherCharacter(const CObjet& o) { return o.entite_pere.empty() ? nullptr : IsPerso(o.entite_pere); }

// The look an effect that drives a character gives all its meshes: the
// texture moved by the effect's offset, its transparency and colour; each
// material gets back its own flags after the draw.
class EffectCharacterLook {
public:
    EffectCharacterLook(Vezaziz::CPolygonPipeline& pipeline, const CPersoEffets& effect)
        : iPipeline(pipeline), iOffset(effect.getOffset()), iAlpha(effect.getAlpha()),
          iTransparency(effect.getTransparency())
    {
        pipeline.TextureScale(0, effect.getScale());
    }
    template <class Draw>
    void operator()(int, const CTypeMesh& mesh, Draw&& draw)
    {
        iFlags.clear();
        for (const CTypeMaterial* m : mesh.iMaterials)
            iFlags.push_back(m != nullptr ? m->iFlag : 0u);
        iPipeline.TextureFunction(0, Vezaziz::CPolygonPipeline::offset);
        iPipeline.TextureOffset(0, iOffset);
        EffectMaterials(mesh, iTransparency, iAlpha, true);
        draw();
        iPipeline.TextureFunction(0, Vezaziz::CPolygonPipeline::object);
        for (std::size_t i = 0; i < mesh.iMaterials.size(); ++i)
            if (mesh.iMaterials[i] != nullptr)
                const_cast<CTypeMaterial*>(mesh.iMaterials[i])->iFlag = iFlags[i];
    }

private:
    Vezaziz::CPolygonPipeline& iPipeline;
    Vezaziz::CT2DVector<float> iOffset;
    Vezaziz::CT4DVector<float> iAlpha;
    unsigned iTransparency;
    std::vector<std::uint32_t> iFlags;
};

// The characters over the panorama, each with its swaps, its effect and
// its lights; the pass may draw something of its own between the lights
// and the elements.
template <class Pipeline, class BeforeElements>
void DrawCharacters(Pipeline& pipeline, BeforeElements&& beforeElements)
{
    const Vezaziz::CCamera& camera = *pCamera_courante;
    ForEachCharacterShown([&](CPerso& p) {
        if (!(p.IsPresent() && p.IsActif() && p.IsAffichable() && p.GetElements().Tag() != 0))
            return;
        ChangeTexturesPerso(&p);
        const CPersoEffets* effect = p.HaveSpecialEffect() ? p.GetSpecialEffect() : nullptr;
        std::optional<EffectCharacterLook> look;
        if (effect != nullptr)
            look.emplace(pipeline, *effect);
        if (!Skinned(p.GetType()))
            TagElements(camera, p.GetElements());
        pipeline.RasterizerConfigurer()->Zbuffer(true);
        pipeline.ClearLights();
        AddLightAmbiante(*p.GetPivotRepere(), false);
        if (mapOmbre) {
            if (p.indice_light != 0.0f)
                AddLightOmbre(p.indice_light, *p.GetPivotRepere(), false);
        } else if (AddShadowLights(pipeline)) {
            p.soleil = true;
        }
        beforeElements(p);
        if (look)
            DrawEntityElements(pipeline, camera, p, Elements::tagged, *look);
        else
            DrawEntityElements(pipeline, camera, p, Elements::tagged);
        RestoreTexturesPerso(&p);
    });
}

// The objects over the panorama; fixed ones are in it. Effect objects
// take the depth test as their effect says.
template <class Pipeline>
void DrawWorldObjects(Pipeline& pipeline)
{
    const Vezaziz::CCamera& camera = *pCamera_courante;
    ForEachObjectShown([&](CObjet& o) {
        if (BakedIntoPanorama(o) || !o.IsAffichable() || o.IsObjetEcran() || o.GetElements().Tag() == 0)
            return;
        ChangeTexturesObjet(&o);
        pipeline.ClearLights();
        AddLightAmbiante(*o.GetPivotRepere(), false);
        if (mapOmbre) {
            CPerso* const porteur = *o.GetPorteur();
            if (o.IsDans_main()) {
                if (porteur != nullptr)
                    AddLightOmbre(porteur->indice_light, *o.GetPivotRepere(), false);
            } else if (CPerso* father = FatherCharacter(o)) {
                AddLightOmbre(father->indice_light, *o.GetPivotRepere(), false);
            } else if (o.soleil) {
                AddLightOmbre(100.0f, *o.GetPivotRepere(), false);
            }
        } else if (AddShadowLights(pipeline)) {
            o.soleil = true;
        }
        if (!Skinned(o.GetType()))
            TagElements(camera, o.GetElements());
        const CObjetEffets* effect = EffectOf(o);
        if (effect != nullptr) {
            pipeline.TextureScale(0, effect->getScale());
            pipeline.RasterizerConfigurer()->Zbuffer(effect->HasZbuffer());
            DrawEntityElements(pipeline, camera, o, Elements::tagged, EffectObjectLook(pipeline, *effect, true));
        } else {
            pipeline.RasterizerConfigurer()->Zbuffer(true);
            DrawEntityElements(pipeline, camera, o, Elements::tagged);
        }
        RestoreTexturesObjet(&o);
    });
}

// The objects that live on the screen, seen by the screen camera, unlit,
// whether or not the panorama hides them; without the depth test unless
// their effect asks for it. The screen fades are such objects.
template <class Pipeline>
void DrawScreenObjects(Pipeline& pipeline)
{
    pipeline.ClearLights();
    ForEachObjectShown([&](CObjet& o) {
        if (!o.IsObjetEcran())
            return;
        const CObjetEffets* effect = EffectOf(o);
        if (effect != nullptr) {
            pipeline.TextureScale(0, effect->getScale());
            pipeline.RasterizerConfigurer()->Zbuffer(effect->HasZbuffer());
            DrawEntityElements(pipeline, Camera_Ecran, o, Elements::allButReference,
                               EffectObjectLook(pipeline, *effect, false));
        } else {
            pipeline.RasterizerConfigurer()->Zbuffer(false);
            DrawEntityElements(pipeline, Camera_Ecran, o, Elements::allButReference);
        }
    });
}
