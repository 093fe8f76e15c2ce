// The second trial, the tile floor "EPR" under three statues taken in
// turn. The hero talks to the statue of the turn with the action command,
// then answers by standing still on a tile and pressing action again: the
// right tile makes the statue descend, any other tile near him sinks and
// the game is lost. With the three statues down the exit leads to Ulysse.
// The whole trial is held in etat_statues (see kStatues for its values).
#include "game/common/shell_globals.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/state/interface_moteur.h"

namespace mission2 {

const Statue* StatueDuTour(int32_t etat)
{
    for (const Statue& s : kStatues)
        if (etat >= s.debut && etat < s.fin)
            return &s;
    return nullptr;
}

} // namespace mission2

namespace {

using mission2::Statue;

constexpr std::array<std::pair<const char*, const char*>, 3> kModelesDesStatues = {{
    {"x_st1", "x_sta1"},
    {"x_st2", "x_st2"},
    {"x_st3", "x_st3"},
}};

void MiseEnPlace(CInterfaceMoteur* Interf)
{
    using mission2::NomDalle;
    Interf->Evenement(1);
    for (int n = 1; n <= mission2::kNombreDeDalles; ++n)
        mission2::ObjetDeLEpisode(NomDalle(n), NomDalle(n));
    for (const auto& [statue, modele] : kModelesDesStatues)
        mission2::ObjetDeLEpisode(statue, modele);
    for (int n = 1; n <= mission2::kNombreDeDalles; ++n)
        Active(NomDalle(n));
    for (const auto& [statue, modele] : kModelesDesStatues)
        Active(statue);
    // The statues stop the hero and nothing else.
    for (const auto& [statue, modele] : kModelesDesStatues) {
        StopCollision(statue);
        RunCollisionPerso(statue);
    }
    LoadDecor("EPR", Interf);
    ReplaceOrigine(razadori);
    GoCamera(1);
    UnLock();
    TrackDirect(razadori);
    Interf->etat_hero = 0;
}

float DistanceAuHeros(const std::string& ent) { return Distance(razadori, ent); }

void Camera(const Statue& s)
{
    if (DistanceAuHeros(s.nom) < s.rayon) {
        if (name_entite_tracker != s.camera)
            Track(s.camera);
    } else if (name_entite_tracker != razadori && name_entite_tracker != s.nom) {
        Track(razadori);
    }
}

void Parle(CInterfaceMoteur* Interf, const Statue& s, bool action)
{
    if (!action || DistanceAuHeros(s.nom) >= s.rayon)
        return;
    int32_t& etat = Interf->etat_statues;
    switch (s.debut) {
    case 0:
        if (etat == 0 || etat == 3) {
            AfficheDialogue(2, 3, 3, 1, 1, true);
            etat = 4;
        }
        break;
    case 50:
        if (etat == 50 || etat == 51) {
            AfficheDialogue(2, 3, 3, 5, 1, true);
            etat = 52;
        }
        break;
    default:
        // Spoken to again while it descends, the statue would forget its
        // descent, and the turn would wait for another answer it refuses.
        if (etat != s.descend) {
            AfficheDialogue(2, 3, 3, 8, 1, true);
            etat = 101;
        }
        break;
    }
}

void SuiteDuDialogue(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_statues;
    if (etat == 4 && !IsModeDialogue()) {
        AfficheDialogue(2, 3, 3, 1, 2, true);
        etat = 5;
    }
    if (etat == 5 && !IsModeDialogue()) {
        AfficheDialogue(2, 3, 3, 1, 3, true);
        etat = 3;
    }
    if (etat == 52 && !IsModeDialogue()) {
        AfficheDialogue(2, 3, 3, 5, 2, true);
        etat = 51;
    }
}

// The answer is judged on the value the frame began with: the press that
// has just spoken to the statue is no answer to a question not yet asked.
void Reponse(CInterfaceMoteur* Interf, const Statue& s, bool action, int32_t etatAuDebut)
{
    if (!action || GetPersoAnim(razadori) != "pause" || etatAuDebut == s.refus1 || etatAuDebut == s.refus2)
        return;
    if (DistanceAuHeros(s.bonneDalle) < mission2::kRayonReponse) {
        JouerBruitage("validation", razadori, 100, 300.0f, 4000.0f, false);
        SendPersoObjetCommande(s.nom, "Descend", 1, true);
        TrackDirect(s.nom);
        Interf->etat_statues = s.descend;
    } else {
        GereChuteDalles(Interf);
    }
}

void FinDeLaDescente(CInterfaceMoteur* Interf, const Statue& s)
{
    if (Interf->etat_statues == s.descend && !PossedePersoObjetCommande(s.nom)) {
        TrackDirect(razadori);
        Interf->etat_statues = s.enBas;
    }
}

void Epreuve(CInterfaceMoteur* Interf)
{
    GereAffichageDalles(Interf);
    const int32_t etatAuDebut = Interf->etat_statues;
    const Statue* s = mission2::StatueDuTour(etatAuDebut);
    if (s == nullptr) {
        if (etatAuDebut >= 150 && DansTrigger("t_sortie_epr", razadori, "")) {
            Interf->Sequence(4);
            Interf->Evenement(0);
        }
        return;
    }
    const bool action = Interf->GetCommandeR(CInterfaceMoteur::action);
    Camera(*s);
    Parle(Interf, *s, action);
    SuiteDuDialogue(Interf);
    Reponse(Interf, *s, action, etatAuDebut);
    FinDeLaDescente(Interf, *s);
}

} // namespace

void EntryMission2Episode3b(CInterfaceMoteur* Interf)
{
    switch (Interf->Evenement()) {
    case 0:
        MiseEnPlace(Interf);
        break;
    case 1:
        Epreuve(Interf);
        break;
    default:
        break;
    }
}
