// Binding an object to its type: the element sets copied from the type,
// the kept state and pose restored, the pivot, reference and "_pivot"
// frames found, and the attached entities put back.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_services.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/type_binding.h"
#include "game/entities/world_placement.h"

using namespace Vezaziz;

// Binds the type and rebuilds what depends on it, in an order that matters: elements are copied
// first, then the state is played, then frames are looked up among the elements, and only then is
// the object placed and its entities attached.
void CObjet::Load_Automate()
{
    if (type != nullptr)
        return;
    old_pos.Link(C3DFrame::World(), true);
    CType* const found = FindOrBuildType(liste_type, TypeObjet, CType::objet, meshCollision);
    // The type member is still null here, so a DeLoad_Automate reached through SetPresent returns
    // at once.
    if (!found->IsValide()) {
        SetPresent(false);
        SetActif(false);
        return;
    }

    // Entities not placed by their link come off while the model changes.
    std::vector<std::pair<std::string, std::string>> detached;
    // A copy of the names is walked, so detaching inside the loop cannot disturb the iteration.
    for (const std::string& name : std::vector<std::string>(liste_entite_link)) {
        const CPerso* const perso = IsPerso(name);
        const CObjet* const objet = perso == nullptr ? IsObjet(name) : nullptr;
        if ((perso != nullptr && !perso->replace) || (objet != nullptr && !objet->replace)) {
            detached.emplace_back(name, perso != nullptr ? perso->frame_attache : objet->frame_attache);
            ScriptServices().Dettache(name);
        }
    }

    type = found;
    // Needs type to be set already. An object attached to another is not made fixed here, whatever
    // its type.
    SetFlagFixe(entite_pere.empty() ? !type->IsScript() : false);
    anim = type->GetElementSet();
    globalTime.Start();
    lastTime = 0.0;
    StopTime();
    timeInterval = type->GetFrameRate();
    const bool skeleton = type->IsSquelette();
    if (skeleton)
        squelette = type->GetSkeleton();

    CStateAutomata& automata = type->GetCStateAutomata();
    // The name in current outlives DeLoad_Automate, so a scripted type bound again can resume its
    // state. An empty or unknown name gives End, and the type's own current state is played
    // instead.
    const CStateIterator kept = current.empty() ? automata.End() : automata.Find(current);
    if (!current.empty() && !type->IsScript()) {
        ia_active = false;
        fixe = true;
        refreshWarp = true;
    }
    if (kept == automata.End() || !type->IsScript()) {
        tim = -1.0;
        current = type->GetCurrent();
        currentState = type->GetCurrentState();
        PlayState(*type, current, 1.0f, squelette, anim);
    } else {
        currentState = kept;
        // The end lies one past the played length, and a time of -2 asks for it: with a length of
        // 40, tim becomes 41.
        const double end = PlayedLength(currentState->second.data) + 1.0;
        if (tim == -2.0)
            tim = end;
        PlayState(*type, current, static_cast<float>(tim), squelette, anim);
        // Waiting actions need the object to keep moving, so they lift the fixed flag. Without
        // them, an object whose ia_active is off is posed at its end and goes into the panorama.
        if (!liste_action.empty()) {
            ia_active = true;
            fixe = false;
        } else if (!ia_active) {
            PlayState(*type, current, static_cast<float>(end), squelette, anim);
            fixe = true;
            refreshWarp = true;
        }
    }

    pFramePrincipal = pFrameRepere = skeleton ? &squelette.Frame() : &anim.Frame();
    C3DFrame* const reference = skeleton ? (squelette.IsEmpty() ? nullptr : &squelette.Front().Frame())
                                         : (anim.IsEmpty() ? nullptr : &anim.Front().Frame());
    if (reference != nullptr) {
        // The pivot takes the first element's world placement, is turned a quarter turn about x,
        // and is then linked to that element so that it follows the animation.
        TakeWorldPlacement(*pFramePivot, *reference);
        pFramePivot->Rotate(*pFramePivot, CQuaternion(CT3DVector<float>(1.0f, 0.0f, 0.0f), -kPi / 2.0f));
        pFramePivot->Link(*reference, true);
    }
    const auto walk = [&](auto& set) {
        for (auto e = set.Begin(); e != set.End(); ++e) {
            // Tested before the null check below, so a pivot element without a mesh is collected
            // too.
            if (NamePieceIs(e->Name(), 0, 6, {"_pivot"}))
                liste_pivot.push_back(&e->Frame());
            if (e->Pointer() == nullptr)
                continue;
            const bool marker = skeleton ? NamePieceIs(e->Name(), 0, 7, {"_REPERE", "_repere", "_Repere"})
                                         : e->Name() == "_repere_";
            if (e->Pointer()->Box().Radius() > radius)
                radius = e->Pointer()->Box().Radius();
            else if (marker)
                pFrameRepere = &e->Frame();
        }
    };
    if (skeleton)
        walk(squelette);
    else
        walk(anim);

    // Done before Place, so that it is the grip, and not the model's original root, that arrives
    // at old_pos.
    if (dans_main)
        PositionMainOn();
    Place(old_pos);
    UpdateRadius();
    // Each name is looked up again, since an entity detached above may no longer exist.
    for (const auto& [name, frame] : detached)
        if (IsPerso(name) != nullptr || IsObjet(name) != nullptr)
            ScriptServices().Attache(name, NomObjet, frame, false);
    for (const auto& [oldMap, newMap] : std::map<std::string, std::string>(nom_map))
        ChangeMap(NomObjet, oldMap, newMap);
}

// Unbinds the type but keeps current and tim, from which Load_Automate can resume. Nothing happens
// when no type is bound.
void CObjet::DeLoad_Automate()
{
    if (type == nullptr)
        return;
    // The principal frame lies inside an element set, so its placement is saved and the pointers
    // are moved to frames the object owns before the sets are cleared.
    TakeWorldPlacement(old_pos, *pFramePrincipal);
    // The pivot hangs on an element's frame and must leave it before that element goes.
    pFramePivot->Link(C3DFrame::World(), true);
    // Objects can share one type, so it is deleted only with its last user.
    if (!TypeSharedByAnother(*this, type))
        type->Supprime(liste_type);
    liste_pivot.clear();
    pFrameRepere = pFramePivot;
    pFramePrincipal = &old_pos;
    type = nullptr;
    // The elements point into the type's meshes.
    squelette.Clear();
    anim.Clear();
}

C3DFrame* CObjet::GetFrameName(const std::string& name)
{
    return FindModelFrame(type, squelette, anim, name);
}

void CObjet::UpdateRadius()
{
    if (type == nullptr)
        return;
    // The larger of the first and third extents counts and the second is ignored: extents of 3, 9
    // and 5 give a radius of 5.
    const COBBox box = ModelBox(*type, squelette, anim);
    // Collisions and reach add the radius: a model without extent (frames
    // only) keeps the radius it had, as a character's does.
    const float r = box.Scale(0) > box.Scale(2) ? box.Scale(0) : box.Scale(2);
    if (r > 0.0f)
        radius = r;
}
