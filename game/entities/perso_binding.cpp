// Binding a character to its type: the element sets copied from the type,
// the saved state restored, and the pelvis, reference and hand frames found
// by the model's naming rules.
#include <initializer_list>
#include <string>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_services.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/type_binding.h"
#include "game/entities/world_placement.h"

using namespace Vezaziz;

namespace {

enum class Part { none, pelvis, reference, hand };

// The naming rules of the three model kinds, tested in the order pelvis,
// reference, hand.
Part Nomenclature(const std::string& name, bool skeleton, bool nichi)
{
    // Models without a skeleton are matched on the whole name, so "lhMbassin2" is no pelvis.
    // Skeleton names are matched on a piece: seven characters from index 3 for "_BASSIN", so the
    // first three are free.
    if (!skeleton) {
        if (name == "lhMbassin")
            return Part::pelvis;
        if (name == "_repere_")
            return Part::reference;
        return name == "lhDmain" ? Part::hand : Part::none;
    }
    if (nichi) {
        if (NamePieceIs(name, 3, 7, {"_BASSIN", "_bassin", "_Bassin"}))
            return Part::pelvis;
        if (NamePieceIs(name, 3, 7, {"_REPERE", "_repere", "_Repere"}))
            return Part::reference;
        return NamePieceIs(name, 3, 6, {"_MAIND", "_maind", "_Maind", "_MainD", "_mainD"}) ? Part::hand
                                                                                            : Part::none;
    }
    if (NamePieceIs(name, 0, 6, {"BASSIN", "bassin", "Bassin"}))
        return Part::pelvis;
    if (NamePieceIs(name, 0, 7, {"_REPERE", "_repere", "_Repere"}))
        return Part::reference;
    return NamePieceIs(name, 0, 5, {"MAIND", "maind", "Maind", "MainD", "mainD"}) ? Part::hand : Part::none;
}

// The character's frame sits on the element, turned about its own x axis,
// and follows it.
void HangOn(C3DFrame& frame, C3DFrame& element, float angle)
{
    // The order matters: the placement is taken first, then the turn is applied in the frame's own
    // axes, and the link comes last, once the offset to the element is final.
    TakeWorldPlacement(frame, element);
    frame.Rotate(frame, CQuaternion(CT3DVector<float>(1.0f, 0.0f, 0.0f), angle));
    frame.Link(element, true);
}

} // namespace

// A non-null type marks the character as bound, so a second call does nothing. When no valid type
// is found, type stays null and the character is set absent and inactive; DeLoad_Automate and
// UpdateRadius then return at once.
void CPerso::Load_Automate()
{
    if (type != nullptr)
        return;
    old_pos.Link(C3DFrame::World(), true);
    CType* const found = FindOrBuildType(liste_type, TypePerso, CType::perso, false);
    if (!found->IsValide()) {
        SetPresent(false);
        SetActif(false);
        return;
    }
    type = found;
    anim = type->GetElementSet();
    tim = -1.0;
    globalTime.Start();
    lastTime = 0.0;
    StopTime();
    timeInterval = type->GetFrameRate();

    CStateAutomata& automata = type->GetCStateAutomata();
    // An empty or unknown state name falls back to the type's own state. The iterator and the name
    // are then replaced together, so that they keep naming the same state.
    const CStateIterator saved = current.empty() ? automata.End() : automata.Find(current);
    if (saved != automata.End()) {
        currentState = saved;
    } else {
        currentState = type->GetCurrentState();
        current = type->GetCurrent();
    }

    const bool skeleton = type->IsSquelette();
    if (skeleton)
        squelette = type->GetSkeleton();
    PlayState(*type, current, 1.0f, squelette, anim);

    pFramePrincipal = skeleton ? &squelette.Frame() : &anim.Frame();
    // Pivot and hand start at the model's origin and are linked to its main frame, so both still
    // follow the character when no element bears their name.
    const CT3DVector<float> origin = pFramePrincipal->Translation(C3DFrame::World());
    for (C3DFrame* frame : {pFramePivot, pFrameMain}) {
        frame->Translation(C3DFrame::World(), origin);
        frame->Link(*pFramePrincipal, true);
    }
    pFrameRepere = pFramePrincipal;
    bool pelvis = false;
    // The loops run through all the elements without stopping at a match: if two bear the pelvis
    // name, the later one ends up holding the pivot.
    const auto test = [&](const std::string& name, C3DFrame& element) {
        switch (Nomenclature(name, skeleton, type->IsNichi())) {
        case Part::pelvis:
            HangOn(*pFramePivot, element, skeleton && type->IsNichi() ? kPi : -kPi / 2.0f);
            pelvis = true;
            break;
        case Part::reference:
            pFrameRepere = &element;
            break;
        case Part::hand:
            HangOn(*pFrameMain, element, skeleton && type->IsNichi() ? kPi : -kPi / 2.0f);
            break;
        case Part::none:
            break;
        }
    };
    if (skeleton)
        for (auto e = squelette.Begin(); e != squelette.End(); ++e)
            test(e->Name(), e->Frame());
    else
        for (auto e = anim.Begin(); e != anim.End(); ++e)
            test(e->Name(), e->Frame());
    if (!pelvis) {
        const std::string text = "attention le perso: " + NomPerso + " n'a pas la bonne nomenclature pour le bassin ";
        MessageError(text.c_str());
    }

    // DeLoad_Automate left the last world placement in old_pos; it is put back once the pivot and
    // hand frames hang on the model.
    Place(old_pos);
    // Carried objects take the character's presence and decor before they are loaded; empty slots
    // are skipped.
    for (CObjet* objet : Sac) {
        if (objet == nullptr)
            continue;
        objet->SetActifNoAutomatic(false);
        objet->SetPresentNoAutomatic(present);
        objet->SetNameDecor(name_decor);
        objet->Load_Automate();
    }
    if (obj_en_main != nullptr)
        ScriptServices().MetEnMain(NomPerso, obj_en_main->GetName(), "");
    UpdateRadius();
    // The loop walks a copy, so its iterators stay valid even if ChangeMap alters nom_map.
    for (const auto& [oldMap, newMap] : std::map<std::string, std::string>(nom_map))
        ChangeMap(NomPerso, oldMap, newMap);
}

void CPerso::DeLoad_Automate()
{
    if (type == nullptr)
        return;
    // The placement must be read first, while the main frame still belongs to the loaded model.
    TakeWorldPlacement(old_pos, *pFramePrincipal);
    pFramePivot->Link(C3DFrame::World(), true);
    pFrameMain->Link(C3DFrame::World(), true);
    // Characters can share one type, so it is deleted only when no other uses it.
    if (!TypeSharedByAnother(*this, type))
        type->Supprime(liste_type);
    // The main frame pointed into the model about to be cleared; old_pos holds the same placement
    // and outlives it.
    pFramePrincipal = &old_pos;
    type = nullptr;
    pFrameRepere = pFramePivot;
    // The elements point into the type's meshes.
    squelette.Clear();
    anim.Clear();
}

void CPerso::Reincarne(const std::string& nom, const std::string& typeName)
{
    DeLoad_Automate();
    NomPerso = nom;
    TypePerso = typeName;
    // The first character of the list (no previous) is reloaded even when absent, others only when
    // present. An inactive one stays unbound.
    if (actif && (present || previous == nullptr))
        Load_Automate();
}

C3DFrame* CPerso::GetFrameName(const std::string& frame_name)
{
    return FindModelFrame(type, squelette, anim, frame_name);
}

void CPerso::UpdateRadius()
{
    if (type == nullptr)
        return;
    const COBBox box = ModelBox(*type, squelette, anim);
    // A type radius of -1 means that it is derived from the box: scales of 30 on x and 45 on z
    // give 45.
    float r = type->GetTypeRadius();
    if (r == -1.0f)
        r = box.Scale(0) > box.Scale(2) ? box.Scale(0) : box.Scale(2);
    // The collisions cut moves by the radius: a model without extent keeps
    // the radius it had.
    if (r > 0.0f)
        radius = r;
    else
        console << "le perso " << NomPerso << " n'a pas de rayon de collision positif, il garde le rayon " << radius
                << std::endl;
    tailleMesh = box.Scale(1);
}
