/*
 * Runs one pass of the scenario from ExecuteScenario. In play mode the range functions come first,
 * then the function of the loaded decor, then the current mission's entry; a range function
 * answering false skips the other two. Missions plug their code into the tables beforehand through
 * the two Enregistre functions. The same pass then handles the inventory key and the keys that
 * skip a dialogue line, sharing the read flags of configKey.
 */
#include "game/scenario/dispatch.h"

#include "engine/core/console.h"
#include "game/entities/perso.h"
#include "game/scenario/decor_events.h"
#include "game/scenario/interface_services.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_game.h"
#include "game/scenario/story_startup.h"
#include "game/scenario/test_mission.h"
#include "game/state/interface_moteur.h"
#include "game/world/decor.h"

// The bounds double as the key by which a mission finds its row, so changing them here breaks the
// binding made with the old ones. The values are constants, so the rows are in place before static
// initialisers bind to them.
std::array<FonctionPlages, 6> tableFonctionPlages = {{
    {1, 1, 1, 4, 5, 10, fonctionPlages_M1E1S1_M4E5S10},
    {1, 1, 1, 1, 1, 3, nullptr},
    {1, 1, 3, 1, 1, 5, nullptr},
    {1, 1, 1, 1, 1, 7, nullptr},
    {3, 1, 1, 3, 1, 5, nullptr},
    {4, 1, 1, 4, 5, 1, nullptr},
}};

// Several codes may share a function, as FO1 to FO9 and FOC do. The lookup stops at the first row
// that matches.
const std::array<FonctionDecors, 42> tableFonctionDecors = {{
    {"QGN", EvenementQGN}, {"CM2", EvenementCM2}, {"CMI", EvenementCMI}, {"CM3", EvenementCM3},
    {"PDC", EvenementPDC}, {"ALE", EvenementALE}, {"MON", EvenementMON}, {"MAH", EvenementMAH},
    {"TME", EvenementTME}, {"LOR", EvenementLOR}, {"LOI", EvenementLOI}, {"FO1", EvenementFOR},
    {"FO2", EvenementFOR}, {"FO3", EvenementFOR}, {"FO4", EvenementFOR}, {"FO5", EvenementFOR},
    {"FO6", EvenementFOR}, {"FO7", EvenementFOR}, {"FO8", EvenementFOR}, {"FO9", EvenementFOR},
    {"FOC", EvenementFOR}, {"PAG", EvenementPAG}, {"SUB", EvenementSUB}, {"MAK", EvenementMAK},
    {"IC1", EvenementIC1}, {"IC2", EvenementIC2}, {"POR", EvenementPOR}, {"LES", EvenementLES},
    {"LAC", EvenementLAC}, {"GEO", EvenementGEO}, {"MAK", EvenementMAK}, {"STY", EvenementSTY},
    {"SAJ", EvenementSAJ}, {"CEL", EvenementCEL}, {"TAR", EvenementTAR}, {"ENF", EvenementENF},
    {"ASP", EvenementASP}, {"AS2", EvenementAS2}, {"CON", EvenementCON}, {"EP1", EvenementEP1},
    {"EPR", EvenementEP2}, {"SLU", EvenementSLU},
}};

std::array<PEntryMission, 4> tableEntryMission = {};

namespace {

// Packs a position into one number that sorts by mission, then episode, then sequence. Position
// 1,3,1 gives 65536 + 768 + 1 = 66305, inside the range 1,1,1 (65793) to 4,5,10 (263434) but
// beyond 1,1,5 (65797).
uint32_t Cle(uint8_t mission, uint8_t episode, uint8_t sequence)
{
    return uint32_t(mission) * 65536u + uint32_t(episode) * 256u + sequence;
}

// The hero (the first character) exists and is not driven by its AI.
bool HerosAuxCommandes() { return liste_perso != nullptr && !liste_perso->GetFirst()->IsIa(); }

// Sets the read flag of a row that is active and not yet read.
bool LitCommande(SActionKey& row)
{
    // The flag makes a key held down count once: a second read fails until the flag has been
    // cleared elsewhere.
    if (row.active == 0 || row.commandeLue != 0)
        return false;
    row.commandeLue = 1;
    return true;
}

} // namespace

bool EnregistreFonctionPlages(uint8_t missionDep, uint8_t episodeDep, uint8_t sequenceDep, uint8_t missionFin,
                              uint8_t episodeFin, uint8_t sequenceFin, PFonctionPlages fonction)
{
    for (FonctionPlages& row : tableFonctionPlages) {
        if (row.missionDep == missionDep && row.episodeDep == episodeDep && row.sequenceDep == sequenceDep &&
            row.missionFin == missionFin && row.episodeFin == episodeFin && row.sequenceFin == sequenceFin) {
            // Binding the same bounds again replaces the earlier function.
            row.fonctionPlages = fonction;
            return true;
        }
    }
    return false;
}

bool EnregistreEntryMission(uint8_t mission, PEntryMission entry)
{
    if (mission < 1 || mission > tableEntryMission.size())
        return false;
    tableEntryMission[mission - 1] = entry;
    return true;
}

bool DispatchPlages(CInterfaceMoteur* Interf)
{
    // Taken once, so a range function that moves the story on does not change which rows run in
    // this pass. Ranges overlap, and several rows may run.
    const uint32_t cle = Cle(Interf->mission, Interf->episode, Interf->sequence);
    for (const FonctionPlages& row : tableFonctionPlages) {
        if (row.fonctionPlages == nullptr)
            continue;
        if (Cle(row.missionDep, row.episodeDep, row.sequenceDep) <= cle &&
            cle <= Cle(row.missionFin, row.episodeFin, row.sequenceFin) && !row.fonctionPlages(Interf))
            return false;
    }
    return true;
}

bool DispatchDecors(CInterfaceMoteur* Interf)
{
    for (const FonctionDecors& row : tableFonctionDecors) {
        if (Interf->decors == row.nomDecors) {
            row.fonctionDecors(Interf);
            // Leaving at once also keeps a function that changes decors from setting off a second
            // row.
            break;
        }
    }
    return true;
}

bool DispatchMission(CInterfaceMoteur* Interf)
{
    // When the menu is due it takes the frame: neither the mission entry nor the every-frame hook
    // runs.
    if (InterfaceServices().Interface3D_IsStartRequested()) {
        InterfaceServices().Interface3D_Start();
        return true;
    }
    const uint8_t mission = Interf->mission;
    // Mission 0 means the story has not begun. The position is set to 1,1,0 and the call repeated,
    // so mission 1 is entered in the same frame.
    if (mission == 0) {
        InitScript(Interf);
        InitEffetGenerique(Interf);
        Interf->mission = 1;
        Interf->episode = 1;
        Interf->sequence = 0;
        DispatchMission(Interf);
    } else if (mission <= tableEntryMission.size()) {
        if (PEntryMission entry = tableEntryMission[mission - 1])
            entry(Interf);
        else {
            Vezaziz::console << "La mission " << int(mission) << " n'est pas disponible : fin de la partie"
                             << std::endl;
            EndOfPartie(-1.0f);
        }
    } else if (mission == 5) {
        EntryMissionTest(Interf);
    }
    // Tested after the entry, so a decor loaded by the entry already counts.
    if (decorLoaded)
        EntryAllFrameCall(Interf);
    return true;
}

void CInterfaceMoteur::ExecuteScenario()
{
    if (mode & kModeJeu) {
        // Reading the key here sets its flag, so the closing test further down does not see the
        // same press and shut the inventory in the pass that opened it. The mode is replaced
        // whole, but the dispatch below still runs for this frame.
        if (!(mode & kModeInventaire) && LitCommande(configKey[inventaire]) && HerosAuxCommandes()) {
            mode = kModeInventaire;
            InterfaceServices().StartModeInventaire();
        }
        if (DispatchPlages(this) && DispatchDecors(this))
            DispatchMission(this);
    }
    if (mode & kModeInventaire) {
        if (LitCommande(configKey[inventaire]) || InterfaceServices().InventaireEnding()) {
            InterfaceServices().EndModeInventaire();
            mode = kModeJeu;
        }
    }
    if ((mode & kModeDialogue) && !(mode & kModeDialogueNB)) {
        SActionKey& exit = configKey[sujet_exit];
        SActionKey& ok = configKey[sujet_ok];
        // Takes a key that is active now but was not in activeR, so holding it down does not skip
        // line after line. When both are pressed, sujet_exit wins.
        SActionKey* pressed = (exit.active && !exit.activeR) ? &exit : (ok.active && !ok.activeR) ? &ok : nullptr;
        if (pressed != nullptr) {
            pressed->commandeLue = 1;
            StopAffichageReplique();
            UpdateToucheSujet();
        }
    }
    SetActiveR();
}
