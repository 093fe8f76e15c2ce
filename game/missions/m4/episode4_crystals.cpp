// The crystals Tiresias leaves: in "ASP" the hero picks them up one at a
// time and lays each into a free hole he stands near and faces (which
// crystal in which hole does not matter); the three holes filled, they
// light up one after the other, the screen fades to white and the hero,
// the souls and the crystals are carried into "AS2", where the fourth
// crystal waits at "t_cristal_hades". Taking it carries the hero away in
// light to the last episode.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"

namespace m4e4 {

namespace {

// Ties a hole's place to the game-state member that records it as filled and to the distance it
// can be reached from. The pointer to member lets a single loop in Pose test and set the right
// flag.
struct Trou {
    const char* lieu;
    std::int32_t CInterfaceMoteur::* pose;
    float portee;
};

// The order counts: Pose takes the first entry that fits, not the nearest. At a distance of 300
// the third hole is within reach (330), the other two are not (280).
const std::array<Trou, 3> kTrous = {{
    {"t_trou_pierre01", &CInterfaceMoteur::trou_pierre01_ok, 280.0f},
    {"t_trou_pierre02", &CInterfaceMoteur::trou_pierre02_ok, 280.0f},
    {"t_trou_pierre03", &CInterfaceMoteur::trou_pierre03_ok, 330.0f},
}};

const std::array<const std::string*, 3> kCristaux = {&cristal1, &cristal2, &cristal3};

void Ramasse()
{
    // One press takes at most one crystal: with two in front of the hero, the earlier in kCristaux
    // wins.
    for (const std::string* c : kCristaux)
        if (IsDevant(razadori, *c, 60.0f, 0.0f)) {
            PrendreDebout(razadori, *c, "affiche");
            return;
        }
}

void Pose(CInterfaceMoteur* I)
{
    bool enMain = false;
    for (const std::string* c : kCristaux)
        enMain = enMain || IsObjetMain(razadori, *c);
    if (!enMain)
        return;
    // A filled hole fails the last test and the search goes on to the next, so overlapping reaches
    // do no harm.
    for (const Trou& t : kTrous)
        if (Distance(razadori, t.lieu) < t.portee && ISOriente2D(razadori, t.lieu, 80.0f) && I->*t.pose == 0) {
            // The flag is set as soon as the gesture is queued, not once the crystal lies there,
            // so a second press cannot claim the same hole.
            EnvoieRappel(razadori, "Prendre debout", "PoseObjetLieu", razadori, AObjetMain(razadori), t.lieu);
            I->*t.pose = 1;
            JouerBruitage("jing1", razadori, 100, 300.0f, 4000.0f, false);
            return;
        }
}

// The hole lights up: the camera on it, its sound and its glow.
int Illumine(const char* lieu)
{
    TrackDirect(lieu);
    JouerBruitage("cristal", lieu, 100, 300.0f, 4000.0f, false);
    return LanceEffet("mao", lieu);
}

// Runs once, when the fade-in of state 106 is over. The 150 set here is the state CristalAS2
// starts from.
void CheminDeLumiere(CInterfaceMoteur* I)
{
    Place("t_cristal_hades", cristal4);
    Active(cristal4);
    I->pose_cristal = 150;
    TrackDirect(razadori);
    JouerBruitage("chemin_lumiere", razadori, 100, 300.0f, 4000.0f, false);
    LoadDecor("AS2", I);
    for (const std::string* e : {&razadori, &amemorte40, &amemorte41, &amemorte42, &amemorte43, &amemorte44,
                                 &cristal1, &cristal2, &cristal3, &cristal4})
        ChangeDecor(*e, "AS2");
    FadeOut(0);
}

} // namespace

// pose_cristal holds the whole progress: below 100 the hero still picks up and lays, 100 to 106
// light the holes one step at a time.
void CristauxASP(CInterfaceMoteur* I)
{
    std::int32_t& etat = I->pose_cristal;
    if (etat < 100) {
        if (I->trou_pierre01_ok != 0 && I->trou_pierre02_ok != 0 && I->trou_pierre03_ok != 0)
            etat = 100;
        if (I->GetCommandeR(CInterfaceMoteur::action))
            Ramasse();
        if (I->GetCommandeR(CInterfaceMoteur::utiliser))
            Pose(I);
        return;
    }
    switch (etat) {
    // The flags run ahead of the gesture, so this waits until the hero has finished laying the
    // last crystal before the camera leaves him.
    case 100:
        if (!PossedePersoObjetCommande(razadori) && GetPersoAnim(razadori) == "pause")
            etat = 102;
        break;
    case 102:
        I->idEffetCristal1 = Illumine("t_trou_pierre01");
        etat = 103;
        break;
    case 103:
        // EffetFini also accepts the -1 LanceEffet returns when the data has no such effect, so
        // the chain moves on without the glow.
        if (EffetFini("mao", I->idEffetCristal1)) {
            I->idEffetCristal2 = Illumine("t_trou_pierre02");
            etat = 104;
        }
        break;
    case 104:
        if (EffetFini("mao", I->idEffetCristal2)) {
            I->idEffetCristal3 = Illumine("t_trou_pierre03");
            etat = 105;
        }
        break;
    case 105:
        if (EffetFini("mao", I->idEffetCristal3)) {
            FadeIn(0);
            etat = 106;
        }
        break;
    case 106:
        if (FinFonduEntree())
            CheminDeLumiere(I);
        break;
    default:
        break;
    }
}

// From 150 the crystal is taken, 152 waits for the hero's gestures, 153 for the light; 154 has no
// case, so later calls do nothing.
bool CristalAS2(CInterfaceMoteur* I)
{
    std::int32_t& etat = I->pose_cristal;
    switch (etat) {
    case 150:
        // The glow starts again each time it ends while the hero is within 250. At 220 he sees it
        // but cannot yet take the crystal, which needs less than 200.
        if (Distance(razadori, cristal4) < 250.0f && EffetFini("mao", I->idEffetCristal3))
            I->idEffetCristal3 = LanceEffet("mao", cristal4);
        // PrendreDebout comes last because it acts: it is tried only when the other tests hold,
        // and a false result leaves the state at 150 for another press.
        if (I->GetCommandeR(CInterfaceMoteur::action) && Distance(razadori, cristal4) < 200.0f &&
            ISOriente2D(razadori, cristal4, 60.0f) && PrendreDebout(razadori, cristal4, "")) {
            Envoie(razadori, "Montre", 1, true);
            Envoie(razadori, "Defaut", 1, true);
            etat = 152;
        }
        break;
    case 152:
        if (!PossedePersoObjetCommande(razadori)) {
            Desactive(razadori);
            // The field now holds a "lum" instance, so state 153 must ask about "lum" and not
            // "mao".
            I->idEffetCristal3 = LanceEffet("lum", razadori, "ventre");
            etat = 153;
        }
        break;
    case 153:
        if (EffetFini("lum", I->idEffetCristal3)) {
            GoPersoObjetEtat(razadori, "pause", true);
            VideInventaire(razadori);
            LoadDecor("CON", I);
            // Undoes the Desactive of state 152, once the new decor is loaded.
            Active(razadori);
            ReplaceOrigine(razadori);
            LanceEffet("lum", razadori, "ventre");
            JouerMusique(50, 1, 1, 100, false, false);
            I->episode = 5;
            I->sequence = 0;
            I->evenement = 0;
            I->missionComplete = 44;
            etat = 154;
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// Advances one step per call on the global game state, and does nothing until pose_cristal is set
// to 1, 10 or 20. The series run alike: 10 becomes 11, then 12 once the hero has stopped and the
// gesture is queued, then 0 when his queue is empty.
void PoseCristalTrou(std::string& /*first*/, std::string& objet, std::string& lieu)
{
    std::int32_t& etat = InterfaceMoteur.pose_cristal;
    switch (etat) {
    case 1:
    case 10:
    case 20:
        ++etat;
        break;
    case 2:
    case 11:
    case 21:
        if (!IsEnDeplacement(razadori)) {
            EnvoieRappel(razadori, "Prendre debout", "PoseObjetLieu", razadori, objet, lieu);
            ++etat;
        }
        break;
    case 3:
    case 12:
    case 22:
        if (!PossedePersoObjetCommande(razadori)) {
            etat = 0;
            Vezaziz::console << "pose cristal remis a zero" << std::endl;
            StopIa(razadori);
        }
        break;
    default:
        break;
    }
}

} // namespace m4e4
