/*
 * Runs the test mission as a small state machine over the interface's sequence and event numbers.
 * Sequence 0 builds the scene and moves on to sequence 1, where the dialogue file is checked once
 * and then browsed line by line. The browser works on six global counters that together form one
 * address: its helpers move the counters, then ask Ligne whether a line exists there. Sequence 2
 * answers two commands independently and relies on the boat that sequence 0 created.
 */
#include "game/scenario/test_mission.h"

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"

// The six counters behave like an odometer, from mission down to line. The carry limits used below
// (4, 6, 50, 50, 99) all fit in eight bits, so those counters are reset before they could wrap.
std::uint8_t test_mission = 0;
std::uint8_t test_episode = 0;
std::uint8_t test_sequence = 0;
std::uint8_t test_evenement = 0;
std::uint8_t test_dialogue = 0;
std::uint8_t test_replique = 0;

namespace {

using CIM = CInterfaceMoteur;

// Gives each test object the same six flags, so the tables below need only a name and a model.
void NouvelObjetTest(const std::string& nom, const std::string& modele)
{
    NouvelObjet(nom, modele, true, false, true, false, false, false);
}

void MiseEnPlace(CInterfaceMoteur* Interf)
{
    Interf->time_game.Start();
    // Each entry refers to its name string and does not copy it. A literal placed here would leave
    // a reference to a temporary that is gone before the loop reads it; the object table further
    // down stores std::string values and accepts literals.
    const std::pair<const std::string&, const char*> persos[] = {
        {razadori, "hex"},     {porteur, "ppt"},       {soldat_plage, "spt"},  {garde_ne, "gne"},
        {garde_pc, "gpc"},     {joueur_a, "dea"},      {joueur_t, "det"},      {nathos, "nat"},
        {aide_nathos, "acn"},  {merops, "mer"},        {prostituee, "pra"},    {soldat_feu, "sfc"},
        {voleur_ruines, "vra"}, {mikis, "mik"},        {forgeron, "for"},      {chienerrant1, "che"},
        {chienerrant2, "che"}, {chienerrant3, "che"},  {chienerrant4, "che"},  {chienerrant5, "che"},
    };
    for (const auto& [nom, modele] : persos)
        NouveauPerso(nom, modele, true);
    NouveauPerso("p_mot", "mot", true);
    NouveauPerso(koppeas, "kop", true);

    const std::pair<std::string, const char*> objets[] = {
        {cailloux, "o_cai"},
        {cailloux1, "o_cai"},
        {cailloux2, "o_cai"},
        {cailloux3, "o_cai"},
        {"x_des", "x_des"},
        {"x_bdm", "x_bdm"},
        {marchandise, "o_mar"},
        {marchandise1_porteur, "o_mar"},
        {marchandise2_porteur, "o_mar"},
        {bouteille, "x_bou"},
        {epee, "x_epe"},
        {"x_epeesfc", "x_epe"},
        {sceau, "x_sce"},
        {"x_pnecmi", "o_pne"},
        {"x_pnecm2", "o_pne"},
        {"x_pnecm3", "o_pne"},
        {"x_pneale", "o_pne2"},
        {"x_barque", "bch"},
        {"x_pqgcmi", "o_pqg2"},
        {"x_pqgcm2", "o_pqg2"},
        {"x_pqgcm3", "o_pqg2"},
        {"x_pqgqgn", "o_pqg"},
    };
    for (const auto& [nom, modele] : objets)
        NouvelObjetTest(nom, modele);

    // These calls find the hero by name, so they come after his creation above.
    Active(razadori);
    ControlPerso(razadori);
    Track(razadori);

    NouvelObjetTest("x_pt1", "petale1");
    NouvelObjetTest("x_test3", "x_tri");
    NouvelObjetTest("x_test2", "o_coh");
    NouvelObjetTest("x_test4", "x_bou");
    NouvelObjetTest("x_test5", "x_bou");

    // The literals are wrapped because a braced list in a range-for must have elements of one
    // type, here std::string. Each object named was created above.
    for (const std::string& objet : {epee, sceau, std::string("x_test5"), std::string("x_test3"),
                                     std::string("x_test4"), std::string("x_test2"), cailloux3, std::string("x_des"),
                                     std::string("x_bdm"), marchandise, std::string("x_pt1")})
        AddObjetInventaire(razadori, objet, "");

    LoadDecor("CMI", Interf);
    if (liste_perso != nullptr)
        liste_perso->GetFirst()->passageDecor = false;
    // Leaves sequence 0, so the setup runs once; otherwise each later call would create the whole
    // cast again.
    Interf->Sequence(1);
}

// Takes no address: callers set the counters first. It uses pClassDialogue without a test, which
// Navigateur has already made.
bool Ligne()
{
    return pClassDialogue->GetRepliqueOnly(test_mission, test_episode, test_sequence, test_evenement, test_dialogue,
                                           test_replique) != nullptr;
}

// The first line of the next event; true when the address came back to
// all zero.
bool EvenementSuivant()
{
    test_dialogue = 0;
    test_replique = 0;
    // Limits are inclusive and a carry clears the lower counter. With event 50 in sequence 7, the
    // event becomes 51, returns to 0, and the sequence becomes 8.
    if (++test_evenement <= 50)
        return false;
    test_evenement = 0;
    if (++test_sequence <= 50)
        return false;
    test_sequence = 0;
    if (++test_episode <= 6)
        return false;
    test_episode = 0;
    if (++test_mission <= 4)
        return false;
    test_mission = 0;
    return true;
}

// A dialogue at the test address begins there: a subject's line 0, or the
// line 1 that every other dialogue starts with (looking for line 0 alone
// would pass over every dialogue that is not a subject).
bool DialogueExiste()
{
    // Expects test_replique to be 0 on entry, as LigneSuivante sets it, and leaves it at 0
    // whatever the answer.
    if (Ligne())
        return true;
    test_replique = 1;
    const bool trouve = Ligne();
    test_replique = 0;
    return trouve;
}

// The next line of the file after the last one played. A file without a
// line at all is given up after one whole round, not searched for ever.
bool LigneSuivante()
{
    // Steps past the line already played, so a press does not repeat it.
    ++test_replique;
    int tours = 0;
    while (!Ligne()) {
        ++test_replique;
        const bool trouvee = Ligne();
        if ((trouvee && test_replique <= 99) || (!trouvee && test_replique <= 15))
            continue;
        ++test_dialogue;
        test_replique = 0;
        // The first absent dialogue number after 0 ends the event, so with dialogues 1 and 3 but
        // no 2, dialogue 3 is passed over. The search may start mid-file, so the first return to
        // zero only counts a round; the second proves that the whole range was tried.
        if ((test_dialogue > 99 || !DialogueExiste()) && EvenementSuivant() && ++tours > 1)
            return false;
    }
    return true;
}

void Navigateur(CInterfaceMoteur* Interf)
{
    // The null test protects the lookups in Ligne, and a press made while a dialogue is showing
    // does not move the address.
    if (!Interf->GetCommandeR(CIM::action) || pClassDialogue == nullptr || (Interf->Mode() & CIM::kModeDialogue))
        return;
    if (LigneSuivante())
        AfficheReplique(test_mission, test_episode, test_sequence, test_evenement, test_dialogue, test_replique, true);
}

void SujetsEtBarque(CInterfaceMoteur* Interf)
{
    if (Interf->GetCommandeR(CIM::action)) {
        ClearSujet();
        // The same three addresses go to SetSujetOn and then to AddSujet, so a change to one group
        // needs the same change in the other.
        SetSujetOn(1, 1, 1, 5, 2);
        SetSujetOn(1, 1, 1, 5, 3);
        SetSujetOn(1, 1, 1, 1, 3);
        AddSujet(1, 1, 1, 5, 2);
        AddSujet(1, 1, 1, 5, 3);
        AddSujet(1, 1, 1, 1, 3);
        AfficheDialogueEtListeSujet(2, 1, 1, 17, 1, true, true, true, true);
    }
    // Not an else: both commands can act in the same call.
    if (Interf->GetCommandeR(CIM::utiliser)) {
        Place(razadori, "x_barque", "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
        Active("x_barque");
        StopCollision("x_barque");
        SendPersoObjetCommande("x_barque", "Pousse perche", 1, true);
    }
}

} // namespace

void EntryMissionTest(CInterfaceMoteur* Interf)
{
    switch (Interf->Sequence()) {
    case 0:
        MiseEnPlace(Interf);
        break;
    case 1:
        // Event 0 repeats until the dialogue object exists; moving to event 1 then keeps the check
        // from running again.
        if (Interf->Evenement() == 0) {
            if (pClassDialogue != nullptr) {
                pClassDialogue->CheckDialogue();
                Interf->Evenement(1);
            }
        } else if (Interf->Evenement() == 1) {
            Navigateur(Interf);
        }
        break;
    case 2:
        if (Interf->Evenement() == 0)
            SujetsEtBarque(Interf);
        break;
    default:
        break;
    }
}
