// The fights in the port: the episode's range function. The hero strikes
// with his sword at the roof guard (who kills him), at a merchant or at
// Boros (who die); a death brings the roof guard down the ladder to kill
// the hero. The roof guard and two merchants turn to a hero who comes near.
//
// Every state lives in story variables, so a fight saved half-way goes on
// after a load.
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/mission3.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/dispatch.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/state/interface_moteur.h"

namespace {

using namespace mission3::port;

constexpr const char* kEchelle = "t_haut_echelle";

bool Devant(const std::string& ent) { return IsDevant(razadori, ent, 60.0f, 0.0f); }

void Frappe(CInterfaceMoteur* Interf)
{
    if (!Interf->GetCommandeR(CInterfaceMoteur::utiliser) || PossedePersoObjetCommande(razadori) ||
        !IsObjetMain(razadori, epee))
        return;
    if (Devant(garde_toit_port)) {
        // The guard strikes back: the game is lost when the hero's blow ends.
        SendPersoObjetCommande(razadori, "Combattre", 1, false, "SendPersoObjetCommande", razadori,
                               "Fin combattre at6", "", "", "", BasculeGameOver(Interf), garde_toit_port);
        SendPersoObjetCommande(garde_toit_port, "Attaquer", 1, false, "", "", "", "", "", "", nullptr, razadori);
    } else if (Devant(marchand1) || Devant(marchand2) || Devant(marchand3) || Devant(boros)) {
        // Who is hit is judged when the blow ends.
        SendPersoObjetCommande(razadori, "Combattre", 1, false, "", "", "", "", "", "",
                               Bascule(Interf->bool_hero_tape));
    } else if (!Devant("x_mcl")) {
        File(razadori, "Combattre");
    }
}

void Touche(CInterfaceMoteur* Interf)
{
    if (Interf->bool_hero_tape == 0)
        return;
    Interf->bool_hero_tape = 0;
    struct Victime {
        const std::string& nom;
        int32_t CInterfaceMoteur::*etat;
    };
    for (const Victime& v : {Victime{marchand1, &CInterfaceMoteur::etat_marchand1},
                             Victime{marchand2, &CInterfaceMoteur::etat_marchand2},
                             Victime{marchand3, &CInterfaceMoteur::etat_marchand3}})
        if (Devant(v.nom)) {
            File(v.nom, "Meurt");
            Interf->*v.etat = 26;
            RunIa(razadori);
            return;
        }
    if (Devant(boros)) {
        File(boros, "Mort");
        Interf->etat_boros = 70;
        // When the hero leaves the port for good, nobody is left on the
        // roof to see it.
        if (Interf->sequence != 5) {
            Interf->etat_marchand1 = 26;
            RunIa(razadori);
        }
    }
}

bool Libre(const std::string& perso)
{
    return Distance(razadori, perso) < 200.0f && !PossedePersoObjetCommande(perso) && !IsModeSujetOrDialogue() &&
           GetPersoAnim(perso) == "pause";
}

// Merchant 1 keeps to his own way.
void SeTournent()
{
    if (Libre(garde_toit_port) && IsObjetMain(razadori, epee))
        OrientePersoEntite(garde_toit_port, razadori, 20, false);
    for (const std::string* m : {&marchand2, &marchand3})
        if (Libre(*m))
            OrientePersoEntite(*m, razadori, 20, false);
}

// The roof guard's answer to one death: chain 1 serves merchant 1 and
// Boros, chains 2 and 3 their merchant.
struct Chaine {
    int numero;
    const std::string& marchand;
    int32_t CInterfaceMoteur::*etat;
    const char* attente;
    const char* arrivee;
};

const Chaine kChaines[] = {
    {1, marchand1, &CInterfaceMoteur::etat_marchand1, "t_attente_garde1", "t_garde_hex1"},
    {2, marchand2, &CInterfaceMoteur::etat_marchand2, "t_attente_garde2", "t_garde_hex2"},
    {3, marchand3, &CInterfaceMoteur::etat_marchand3, "t_attente_garde3", "t_garde_hex3"},
};

bool MarchandMort(const Chaine& c) { return GetPersoAnim(c.marchand) == "pause meurt"; }
bool BorosMort() { return GetPersoAnim(boros) == "mort debout2"; }

// One step of the chain when its condition holds; false otherwise.
bool Etape(CInterfaceMoteur* Interf, const Chaine& c)
{
    int32_t& etat = Interf->*c.etat;
    switch (etat) {
    case 26:
        if (!(MarchandMort(c) || (c.numero == 1 && BorosMort())))
            return false;
        TrackDirect(garde_toit_port);
        VaPretEntite(garde_toit_port, kEchelle, false, "Courir", -1.0f, -1.0f, "", true, false, false);
        if (c.numero != 1 || MarchandMort(c))
            Place(c.attente, razadori);
        etat = 27;
        return true;
    case 27:
        if (!(Distance(garde_toit_port, kEchelle) < 300.0f))
            return false;
        etat = 28;
        FadeIn(1);
        return true;
    case 28:
        if (!FinFonduEntree())
            return false;
        if (c.numero != 1 || MarchandMort(c))
            Place(c.arrivee, garde_toit_port);
        else if (BorosMort())
            Place("t_garde_hex4", garde_toit_port);
        if (c.numero == 3)
            GoCamera(3);
        etat = 29;
        FadeOut(1);
        VaPretEntite(garde_toit_port, razadori, false, "Courir", 100.0f, -1.0f, razadori, true, true, false);
        return true;
    case 29:
        if (IsEnDeplacement(garde_toit_port))
            return false;
        OrientePersoEntite(razadori, garde_toit_port, 1, false);
        etat = 30;
        return true;
    case 30:
        if (!IsVisible(razadori, garde_toit_port))
            return false;
        SendPersoObjetCommande(garde_toit_port, "Attaquer", 1, true);
        etat = 31;
        return true;
    case 31:
        if (PossedePersoObjetCommande(garde_toit_port))
            return false;
        SendPersoObjetCommande(razadori, "Meurt fleche", 1, true);
        etat = 32;
        return true;
    case 32:
        if (PossedePersoObjetCommande(razadori))
            return false;
        etat = 33;
        Interf->GameOver = 1;
        return true;
    default:
        return false;
    }
}

} // namespace

bool fonctionPlages_M3E1S1_M3E1S5(CInterfaceMoteur* Interf)
{
    if (Interf->Decors() != "POR")
        return true;
    Frappe(Interf);
    Touche(Interf);
    SeTournent();
    for (const Chaine& c : kChaines)
        if (Etape(Interf, c))
            return true;
    return true;
}

namespace {

// The library is linked whole into the game, so that this binding runs.
const bool lie = EnregistreFonctionPlages(3, 1, 1, 3, 1, 5, fonctionPlages_M3E1S1_M3E1S5);

} // namespace
