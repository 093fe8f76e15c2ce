// Sequence 4 at the brink of Tartarus "ENF", after the third verdict: the
// player steers Mikis while the hero, trident in hand and driven by his
// AI, walks after him. Caught within 100, Mikis is struck down and both
// start again. Over the edge through one of the three wall zones, Mikis
// falls; the hero walks to the spot and looks down, and Mikis is back at
// his start: if the hero still sees him the chase goes on, otherwise the
// hero idles and Mikis, facing him, may push him over (action): the hero
// runs, falls, and the story goes on in Tartarus (episode 3) with the
// hero steered again. The inventory stays closed all along.
#include <string>

#include "engine/core/vector.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_passage.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace m4e1 {

namespace {

using namespace passage;

// Where Mikis entered an edge zone, which the hero walks to; where he
// fell, which the hero looks at.
const std::string kBord = "x_petri";
const std::string kChute = "x_suicide";

// Closer than this the hero strikes Mikis.
constexpr float kAPortee = 100.0f;

const Vezaziz::CT3DVector<float> kSansDecalage(0.0f, 0.0f, 0.0f);

bool DansUneZoneDuBord(const std::string& ent)
{
    return DansTrigger("t_zone_mur1", ent) || DansTrigger("t_zone_mur2", ent) || DansTrigger("t_zone_mur3", ent);
}

void Poursuite() { VaPretEntite(razadori, mikis, true, "Marcher", -1.0f, -1.0f, "", true, false, false); }

// Mikis over the edge: the hero goes to the spot; true when he falls, and
// nothing more is done in the frame.
bool ChuteDeMikis(bool frappe)
{
    CInterfaceMoteur* I = Interf;
    if (DansUneZoneDuBord(mikis))
        Place(mikis, kBord, "", kSansDecalage);
    const std::string anim = GetPersoAnim(mikis);
    if (anim != "debut tomber" && anim != "tomber")
        return false;
    Fixe();
    StopCollision(mikis);
    StopCollision2D(mikis);
    VaPretEntite(razadori, kBord, false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    I->evenement = 5;
    Place(mikis, kChute, "", kSansDecalage);
    if (frappe)
        StopIa(mikis);
    return true;
}

void Rattrape()
{
    if (!(Distance(razadori, mikis) < kAPortee))
        return;
    RunIa(mikis);
    StopPoursuite(razadori, true);
    OrientePersoEntite(mikis, razadori, 20, false);
    OrientePersoEntite(razadori, mikis, 20, false);
    Ordonne(razadori, "Combattre", 1, false, "", "", "", nullptr, mikis);
    Interf->evenement = 3;
}

void Frappe()
{
    if (GetPersoAnim(razadori) == "fin - combattre") {
        GoPersoObjetEtat(mikis, "tombe mort", true);
        Interf->evenement = 31;
    }
}

void Poussee()
{
    CInterfaceMoteur* I = Interf;
    if (IsDevant(mikis, razadori, 60.0f, 0.0f) && I->GetCommandeR(CInterfaceMoteur::action)) {
        VidePersoObjetCommande(razadori);
        // The push over, the hero is made to run.
        Ordonne(mikis, "Pousse", 1, false, "SendPersoObjetCommande", razadori, "Courir", nullptr, razadori);
        I->evenement = 9;
    } else if (FileVide(razadori)) {
        OrientePersoEntite(razadori, mikis, 20, false);
        RunCollision(razadori);
        I->evenement = 2;
        Poursuite();
        StopCollisionObjet(mikis);
    }
}

void VersLeTartare()
{
    CInterfaceMoteur* I = Interf;
    RunCollision(razadori);
    RunCollision2D(razadori);
    ControlPerso(razadori);
    EnleveEnMain(razadori);
    I->SetCommandeInventaireValide(1);
    GoPersoObjetEtat(razadori, "pause", true);
    I->episode = 3;
    I->sequence = 0;
    I->evenement = 0;
    I->missionComplete = 41;
    I->etat_charon = 0;
    FadeOut(1);
    JouerMusique(42, 1, 1, 100, false, false);
    I->time_musique_game = 0.0f;
}

} // namespace

void sequence4_ENF()
{
    CInterfaceMoteur* I = Interf;
    switch (I->evenement) {
    case 0:
        // Behind the verdict's fade.
        if (FinFonduEntree()) {
            LoadDecor("ENF", I);
            I->SetCommandeInventaireValide(0);
            MetEnMain(razadori, trident, "");
            ReplaceOrigine(razadori);
            Active(mikis);
            GoPersoObjetEtat(mikis, "pause", true);
            ReplaceOrigine(mikis);
            RunCollision(mikis);
            StopCollisionObjet(mikis);
            TrackDirect(mikis);
            ControlPerso(mikis);
            FadeOut(1);
            I->evenement = 1;
        }
        break;
    case 1:
        if (FinFonduSortie()) {
            TrackDirect(mikis);
            Poursuite();
            I->evenement = 2;
        }
        break;
    case 2:
        if (!ChuteDeMikis(false))
            Rattrape();
        break;
    case 3:
        if (!ChuteDeMikis(true))
            Frappe();
        break;
    case 31:
        if (GetPersoAnim(mikis) == "mort") {
            FadeIn(1);
            I->evenement = 4;
        }
        break;
    case 4:
        if (FinFonduEntree()) {
            GoPersoObjetEtat(mikis, "pause", true);
            FadeOut(1);
            ReplaceOrigine(razadori);
            ReplaceOrigine(mikis);
            StopIa(mikis);
            I->evenement = 1;
        }
        break;
    case 5:
        if (GetPersoAnim(mikis) == "tomber" && (IsArrive(razadori) || DansUneZoneDuBord(razadori))) {
            StopPerso(razadori);
            OrientePersoEntite(razadori, kChute, 5, true);
            GoPersoObjetEtat(mikis, "pause", true);
            FadeIn(1);
            I->evenement = 6;
        }
        break;
    case 6:
        if (FinFonduEntree()) {
            StopCollisionObjet(razadori);
            StopCollisionMesh(razadori);
            RunCollision(mikis);
            RunCollision2D(mikis);
            ReplaceOrigine(mikis);
            GoPersoObjetEtat(mikis, "pause", true);
            UnFixe();
            FadeOut(1);
            I->evenement = 7;
        }
        break;
    case 7:
        if (FinFonduSortie()) {
            TrackDirect(mikis);
            GoPersoObjetEtat(mikis, "pause", true);
            if (IsVisible(razadori, mikis)) {
                Poursuite();
                I->evenement = 2;
            } else {
                Ordonne(razadori, "Defaut", 5, true);
                I->evenement = 8;
            }
        }
        break;
    case 8:
        Poussee();
        break;
    case 9:
        if (GetPersoAnim(razadori) == "debut tomber") {
            StopCollision(razadori);
            StopCollision2D(razadori);
        } else if (GetPersoAnim(razadori) == "tomber") {
            FadeIn(1);
            I->evenement = 10;
        }
        break;
    case 10:
        if (FinFonduEntree())
            VersLeTartare();
        break;
    default:
        break;
    }
}

} // namespace m4e1
