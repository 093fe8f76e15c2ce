// The entity algorithm that the software pass, the Direct3D pass and the
// panorama bake share, over the scene pipeline of each: which elements of
// an entity are drawn and how, and the three walks of a frame (characters,
// world objects, screen objects) with their texture swaps and lights.
#pragma once

#include "engine/draw/scene_pipelines.h"
#include "engine/render/camera.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/interface_moteur.h"
#include "game/scenario/script_existence.h"
#include "game/shell/entity_lights.h"
#include "game/shell/entity_walks.h"
#include "game/shell/shell_globals.h"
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

// In element order: a skinned entity's meshes through its skeleton, an
// unskinned one's by their frames.
template <class Pipeline, class Entity>
void DrawEntityElements(Pipeline& pipeline, const Vezaziz::CCamera& camera, Entity& entity, Elements which)
{
    CMeshElementSet& elements = entity.GetElements();
    const bool skinned = Skinned(entity.GetType());
    for (auto e = elements.Begin(); e != elements.End(); ++e) {
        if (e->Pointer() == nullptr)
            continue;
        if (skinned) {
            pipeline.Draw(camera, entity.GetSquelette(), *e->Pointer(), kEntityDrawFlags, 0);
            continue;
        }
        if (which != Elements::all && &e->Frame() == entity.GetPivotRepere())
            continue;
        if (which == Elements::tagged && e->Tag() == 0)
            continue;
        pipeline.Draw(camera, e->Frame(), *e->Pointer(), kEntityDrawFlags, 0);
    }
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

// The characters over the panorama, each with its swaps and lights; the
// pass may draw something of its own between the lights and the elements.
template <class Pipeline, class BeforeElements>
void DrawCharacters(Pipeline& pipeline, BeforeElements&& beforeElements)
{
    const Vezaziz::CCamera& camera = *pCamera_courante;
    ForEachCharacterShown([&](CPerso& p) {
        if (!(p.IsPresent() && p.IsActif() && p.IsAffichable() && p.GetElements().Tag() != 0))
            return;
        ChangeTexturesPerso(&p);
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
        DrawEntityElements(pipeline, camera, p, Elements::tagged);
        RestoreTexturesPerso(&p);
    });
}

// The objects over the panorama; fixed ones are in it.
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
        pipeline.RasterizerConfigurer()->Zbuffer(true);
        DrawEntityElements(pipeline, camera, o, Elements::tagged);
        RestoreTexturesObjet(&o);
    });
}

// The objects that live on the screen, seen by the screen camera, unlit and
// without the depth test, whether or not the panorama hides them.
template <class Pipeline>
void DrawScreenObjects(Pipeline& pipeline)
{
    pipeline.ClearLights();
    ForEachObjectShown([&](CObjet& o) {
        if (!o.IsObjetEcran())
            return;
        pipeline.RasterizerConfigurer()->Zbuffer(false);
        DrawEntityElements(pipeline, Camera_Ecran, o, Elements::allButReference);
    });
}
