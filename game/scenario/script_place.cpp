/*
 * Teleports an entity in two stages: Destination reads the target's pose, decor and presence into
 * an SDestination, then Place shifts the pose by the offset and applies the three to the entity
 * being moved. Names are resolved by trying one kind of entity after another, so the first match
 * wins. An object leaves its inventory and attachment before it is placed. The first character of
 * the list is the player's and can cause a decor to be loaded, while the others take on the
 * presence of the place they arrive in.
 */
#include "game/scenario/script_place.h"

#include <algorithm>
#include <cctype>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_report.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/tracking.h"
#include "game/state/interface_moteur.h"
#include "game/scenario/decor_change.h"
#include "game/world/decor.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

namespace {

// A quarter or half turn of a frame about its own X axis.
void TourneX(Vezaziz::C3DFrame& frame, float angle)
{
    frame.Rotate(frame, Vezaziz::CQuaternion(Vezaziz::CT3DVector<float>(1.0f, 0.0f, 0.0f), angle));
}

// Where the moved entity goes: its pose, decor and presence.
struct SDestination {
    // A frame of its own, so the turns and the offset applied to it leave the destination entity
    // where it is.
    Vezaziz::C3DFrame pose;
    std::string decor;
    bool present = false;
};

// Waypoint names are "pp_", two digits and the lower-case decor code.
std::string DecorDuPointPassage(const std::string& nom)
{
    // The code starts at index 5, after the prefix and the digits: pp_12abc gives ABC. A name of
    // five characters or fewer gives an empty decor.
    std::string decor = nom.size() > 5 ? nom.substr(5, 3) : std::string();
    for (char& c : decor)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return decor;
}

bool DecorCharge(const std::string& decor)
{
    // The comparison is case-sensitive, so a waypoint's decor code must be in upper case before it
    // gets here.
    return std::find(liste_decor.begin(), liste_decor.end(), decor) != liste_decor.end();
}

bool Destination(const std::string& ent1, const std::string& ent2, const std::string& nom_frame, SDestination& dest)
{
    if (IsNomPointPassage(ent1)) {
        // A name in waypoint form that matches no waypoint fails here; the other kinds of entity
        // are not tried.
        if (!Existe(ent1)) {
            ScriptError("Place(%s) : Le point de passage destination %s n'existe pas...", ent1.c_str(), ent1.c_str());
            return false;
        }
        // Only the position is set; the orientation stays that of a newly built frame.
        dest.pose.Translation(Vezaziz::C3DFrame::World(), RechercheChemin.GetRealNodePosition(ent1));
        dest.decor = DecorDuPointPassage(ent1);
        dest.present = DecorCharge(dest.decor);
        return true;
    }
    if (CTrigger* trigger = IsTrigger(ent1)) {
        // A trigger whose porte is 2 has its second frame as the arrival point.
        SetWorldPose(dest.pose, trigger->porte == 2 ? trigger->frame2 : trigger->frame);
        TourneX(dest.pose, kPi * -0.5f);
        dest.decor = trigger->name_decor;
        dest.present = trigger->present != 0;
        return true;
    }
    if (CObjet* objet = IsObjet(ent1)) {
        SetWorldPose(dest.pose, *objet->GetPivotPrincipal());
        if (!nom_frame.empty()) {
            Vezaziz::C3DFrame* frame = objet->GetFrameName(nom_frame);
            // An unknown frame name, or the principal frame itself, keeps the principal pose
            // without the extra turn.
            if (frame != nullptr && frame != objet->GetPivotPrincipal()) {
                SetWorldPose(dest.pose, *frame);
                TourneX(dest.pose, kPi * -0.5f);
            }
        }
        dest.decor = objet->GetNameDecor();
        dest.present = objet->IsPresent();
        return true;
    }
    if (CPerso* perso = IsPerso(ent1)) {
        SetWorldPose(dest.pose, *perso->GetPivotPrincipal());
        if (!nom_frame.empty()) {
            Vezaziz::C3DFrame* frame = perso->GetFrameName(nom_frame);
            if (frame != nullptr && frame != perso->GetPivotPrincipal()) {
                SetWorldPose(dest.pose, *frame);
                // Named frames of a nichi character need a half turn instead of a quarter turn
                // back; a character without a type gets the quarter turn.
                const bool nichi = perso->GetType() != nullptr && perso->GetType()->IsNichi();
                TourneX(dest.pose, nichi ? kPi : kPi * -0.5f);
            }
        }
        dest.decor = perso->GetNameDecor();
        dest.present = perso->IsPresent();
        return true;
    }
    ScriptError("Place(%s,%s): l'entit\xe9"
                "e destination n'existe pas...",
                ent1.c_str(), ent2.c_str());
    return false;
}

} // namespace

bool Place(const std::string& ent1, const std::string& ent2, std::string nom_frame, Vezaziz::CT3DVector<float> decalage)
{
    // Resolved completely before ent2 is touched, so an unknown destination leaves the entity
    // unchanged.
    SDestination dest;
    if (!Destination(ent1, ent2, nom_frame, dest))
        return false;
    Vezaziz::C3DFrame& pose = dest.pose;
    // Along the destination's own axes.
    pose.Translation(pose, decalage);

    if (CTrigger* trigger = IsTrigger(ent2)) {
        trigger->SetNameDecor(dest.decor);
        trigger->SetPresent(dest.present);
        trigger->Place(pose);
        return true;
    }
    if (CObjet* objet = IsObjet(ent2)) {
        if (objet->IsDans_inventaire()) {
            // Saved before the removal and restored after it, so leaving the inventory does not
            // alter whether the object is active.
            const bool actif = objet->IsActif();
            // The carrier can be null even for an object marked as in an inventory; the removal
            // then gets an empty name.
            CPerso* porteur = *objet->GetPorteur();
            RemoveObjetInventaire(porteur != nullptr ? porteur->GetName() : "", ent2);
            objet->SetActif(actif);
        }
        Dettache(ent2);
        objet->SetNameDecor(dest.decor);
        // The background that shows it must be drawn again.
        if (objet->IsPresent() && objet->IsActif() && objet->IsFlagFixe() && !objet->IsDans_main())
            refreshWarp = true;
        // Changed only after the redraw test above, which depends on the presence the object had
        // before the move.
        objet->SetPresent(dest.present);
        objet->Place(pose);
        return true;
    }
    if (CPerso* perso = IsPerso(ent2)) {
        // A pursuit under way is stopped before the move, for the player's character and the
        // others alike.
        if (perso->IsEnDeplacement())
            perso->ArretPoursuite(true);
        // The head of the character list, the one with no predecessor, is the player's character.
        if (perso->GetPrevious() == nullptr) {
            // The player's character goes wherever it is sent, loading the
            // decor it arrives in.
            perso->Place(pose);
            // Within the same decor only the pose changes; presence, automate and tracking are
            // left alone.
            if (perso->GetNameDecor() != dest.decor) {
                perso->SetNameDecor(dest.decor);
                // Present whatever dest.present says, because the decor is loaded below if it is
                // not the current one.
                perso->SetPresent(true);
                perso->Load_Automate();
                // The test order matters: Load_decor runs only when the decor differs from the
                // current one, and tracking is updated only if that load succeeds.
                if (dest.decor != InterfaceMoteur.decors && Load_decor(dest.decor))
                    gere_tracking(true);
            }
            return true;
        }
        Dettache(ent2);
        perso->SetNameDecor(dest.decor);
        perso->SetPresent(dest.present);
        // Carried objects share their owner's presence, so they appear and vanish with the
        // character.
        for (CObjet* objet : perso->GetInventaire())
            objet->SetPresent(dest.present);
        // Automates are loaded only for a character that is both present and active after the
        // move, and then for its carried objects too.
        if (dest.present && perso->IsActif()) {
            perso->Load_Automate();
            for (CObjet* objet : perso->GetInventaire())
                objet->Load_Automate();
        }
        perso->Place(pose);
        return true;
    }
    ScriptError("Place(%s,%s): l'entit\xe9"
                "e a deplacer n'existe pas...",
                ent1.c_str(), ent2.c_str());
    return false;
}
