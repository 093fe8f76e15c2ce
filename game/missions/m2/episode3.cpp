// The frame function of episode 3: the set-up of the trident room in
// sequence 0, the three trials by sequence, and the developers' chapter
// menu (sequence 123) that starts any of them.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/state/interface_moteur.h"

namespace mission2 {

// When the name is already taken, modele is ignored and the existing object is left as it is.
// Callers therefore set activity, collision and state themselves afterwards.
void ObjetDeLEpisode(const std::string& nom, const std::string& modele)
{
    if (IsObjet(nom) == nullptr)
        NouvelObjet(nom, modele, true, false, true, false, false, false);
}

} // namespace mission2

namespace {

using mission2::ObjetDeLEpisode;

using mission2::kReposTridents;
using mission2::kTridents;
using mission2::kTriggersTridents;

// Objects are created before the decor is loaded, and activated and measured after it.
void MiseEnPlace(CInterfaceMoteur* Interf)
{
    if (Interf->missionComplete == 0) {
        // A story started here: the hero and what he carries are made now.
        if (IsPerso(razadori) == nullptr)
            NouveauPerso(razadori, "hex", true);
        Active(razadori);
        ObjetDeLEpisode(epee, "x_epe");
        ObjetDeLEpisode("x_go4", "go4");
        AddObjetInventaire(razadori, "x_go4", "");
    }
    for (const std::string* trident : kTridents)
        ObjetDeLEpisode(*trident, "tridentBig");
    ObjetDeLEpisode(PorteTridentSortie, "PorteSortieTrident");
    ObjetDeLEpisode(PorteTridentEntree, "PorteEntreeTrident");
    ObjetDeLEpisode(Horloge, "Horloge");
    LoadDecor("EP1", Interf);
    for (const std::string* trident : kTridents)
        Active(*trident);
    // The tridents block nobody; the hero is hurt through the triggers that follow them.
    for (const std::string* trident : kTridents)
        StopCollision(*trident);
    // Records the rest positions before any trident is sent out. Each frame moves a trigger from
    // its origin by the trident's distance from this point: a trident 50 units away from rest has
    // its trigger 50 units away too. Measured in mid-strike, the triggers would stay offset.
    for (std::size_t n = 0; n < kTridents.size(); ++n)
        Interf->*kReposTridents[n] = GetDepl_TriggerObjet(kTriggersTridents[n], *kTridents[n]);
    GoPersoObjetEtat(TridentBig1, "start", true);
    Active(PorteTridentSortie);
    Active(PorteTridentEntree);
    Active(Horloge);
    GoPersoObjetEtat(PorteTridentEntree, "opened", true);
    // One pull of the lever brings this to 0, the value at which the exit door may open.
    Interf->HeureTrident = 1;
    Interf->intervale_sortie = 4.0f;
    // The first strike sends tridents 2, 4 and 5, then the rotation runs through states 4, 1, 2
    // and back to 3. It does not reach state 5 by itself, the only one that sends trident 1.
    Interf->next_trident = 3;
    ControlPerso(razadori);
    ReplaceOrigine(razadori);
    TrackDirect(razadori);
    Interf->time_game.Start();
    // Only 1 leads to the chapter menu; 0 goes straight to the tridents.
    if (Interf->missionComplete == 1) {
        Interf->missionComplete = 22;
        Interf->sequence = 123;
    } else {
        Interf->sequence = 1;
    }
    Interf->evenement = 0;
    if (liste_perso != nullptr)
        liste_perso->GetFirst()->passageDecor = false;
}

// The first four numbers must match those given to AfficheSujetEvenement in the menu.
bool Choix(uint8_t n) { return IsSujetOff(100, 100, 2, 3, n); }

void MenuDesChapitres(CInterfaceMoteur* Interf)
{
    if (Interf->evenement == 0) {
        Vezaziz::console << "choix M2" << std::endl;
        AfficheSujetEvenement(100, 100, 2, 3, true, true, true, true);
        Interf->evenement = 1;
        return;
    }
    // Waits while the choice is still on screen; the answer is read once it has closed.
    if (Interf->evenement != 1 || IsModeSujetOrDialogue())
        return;
    // Choices 1, 2 and 3 map to sequences 1, 3 and 4, as there is no sequence 2. With no choice
    // recorded, evenement stays 1 and the test is repeated next frame.
    if (Choix(1))
        Interf->sequence = 1;
    else if (Choix(2))
        Interf->sequence = 3;
    else if (Choix(3))
        Interf->sequence = 4;
    else
        return;
    // The tile floor builds itself only at evenement 0; left at 1, it would run its trial without
    // its set-up.
    Interf->evenement = 0;
}

} // namespace

void EntryMission2Episode3(CInterfaceMoteur* Interf)
{
    // One sequence is served per call, so a sequence changed by the set-up or the menu starts on
    // the next frame.
    switch (Interf->sequence) {
    case 0:
        MiseEnPlace(Interf);
        break;
    case 1:
        EntryMission2Episode3a(Interf);
        break;
    case 3:
        EntryMission2Episode3b(Interf);
        break;
    case 4:
        EntryMission2Episode3c(Interf);
        break;
    case 123:
        MenuDesChapitres(Interf);
        break;
    default:
        break;
    }
}
