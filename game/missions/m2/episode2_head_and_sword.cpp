// The use command with the gorgon's head or the sword in hand. The head
// turns to stone whoever faces it: the beach cyclops while it reaches for
// the hero at the cliff, or Koppeas. On the key press the hero shows the
// head (the victim freezes when his gesture ends, its textures turned to
// stone); while that gesture is queued the stone spreads over the victim
// and the story moves on. The sword can kill Koppeas.
#include "engine/core/console.h"
#include "game/entities/effects.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace {

using namespace mission2;

bool Fige(const std::string& perso)
{
    const CPerso* p = IsPerso(perso);
    return p != nullptr && p->pause;
}

// The cyclops faces the hero while it reaches for him at the cliff.
bool CyclopeALaFalaise(const CInterfaceMoteur* Interf)
{
    return ISOriente2D(kCyclopePlage, razadori, 50.0f) && (Interf->etat_cyclope == 31 || Interf->etat_cyclope == 32);
}

bool KoppeasDevant() { return IsDevant(razadori, koppeas, 60.0f, 0.0f); }

void MontreTete(const std::string& victime)
{
    RunIa(razadori);
    File(razadori, "Montre tete", 1, false, "PauseAnim", victime);
}

void Impact() { JouerBruitage("impact_tetegorgone", razadori, 100, 300.0f, 4000.0f, false); }

void PierreSur(const std::string& victime)
{
    Place("x_go4", "x_petri", "tete");
    OrienteObjetEntite("x_petri", victime);
    MetAPlat("x_petri");
}

void Evapet(const std::string& victime, const char* noeud)
{
    if (CEffets* e = CEffets::GetEffectName("evapet"))
        e->Start(victime, noeud, false);
}

void PremiereMoitie(CInterfaceMoteur* Interf)
{
    if (!Interf->GetCommandeR(CInterfaceMoteur::utiliser))
        return;
    if (IsObjetMain(razadori, "x_go4")) {
        Vezaziz::console << "etat cyclope = " << Interf->etat_cyclope << std::endl;
        if (CyclopeALaFalaise(Interf) && !Fige(kCyclopePlage) && Interf->eff_petrification == 0) {
            MontreTete(kCyclopePlage);
            ChangeMap(kCyclopePlage, "m_cyc.TGA", "m_cyp.tga");
            ChangeMap(kCyclopePlage, "m_cyc2.TGA", "m_cyp2.tga");
            Interf->eff_petrification = 1;
            Impact();
        } else if (KoppeasDevant() && !Fige(koppeas) && Interf->eff_petrification == 0) {
            MontreTete(koppeas);
            Interf->eff_petrification = 1;
            ChangeMap(koppeas, "M_KOP.TGA", "m_hep.tga");
            Impact();
        } else {
            File(razadori, "Montre tete");
        }
    } else if (IsObjetMain(razadori, epee)) {
        if (Distance(razadori, koppeas) < 200.0f && ISOriente2D(razadori, koppeas, 60.0f) &&
            Interf->etat_kopeas != kKoppeasMort) {
            File(razadori, "Combattre");
            GoPersoObjetEtat(koppeas, "meurt", true);
            Interf->etat_kopeas = kKoppeasMort;
        } else {
            File(razadori, "Combattre");
        }
    }
}

void SecondeMoitie(CInterfaceMoteur* Interf)
{
    if (Interf->eff_petrification != 1)
        return;
    if (!PossedePersoObjetCommande(razadori)) {
        // The gesture ended before anyone was turned to stone: the chance
        // is gone, and the hero is the player's again.
        StopIa(razadori);
        Interf->eff_petrification = 0;
        return;
    }
    if (CyclopeALaFalaise(Interf)) {
        Vezaziz::console << "le cyclope est petrifi\xe9" << std::endl;
        StopIa(razadori);
        PierreSur(kCyclopePlage);
        static const char* const kNoeuds[] = {"tete",   "epaules",     "ventre",      "bassin",   "cou", "Cheuveux 01",
                                              "Cheuveux 02", "av brasD", "brasD", "av brasG", "bras G"};
        for (int fois = 0; fois < 2; ++fois)
            for (const char* noeud : kNoeuds)
                Evapet(kCyclopePlage, noeud);
        UnFixe();
        UnLock();
        Interf->eff_petrification = 0;
        if (Interf->etat_kopeas != kKoppeasMort) {
            Interf->bool_place_koppeas = 1;
            Interf->etat_cyclope = kCyclopePetrifie;
        } else {
            Active(kCyclopeForet);
            Interf->etat_cyclope = kCyclopeFini;
        }
    } else if (KoppeasDevant()) {
        StopIa(razadori);
        PierreSur(koppeas);
        Evapet(koppeas, "ventre");
        Evapet(koppeas, "ventre");
        Interf->eff_petrification = 0;
        Interf->etat_kopeas = kKoppeasMort;
    }
}

} // namespace

void FigeCyclopeFalaise(CInterfaceMoteur* Interf)
{
    PremiereMoitie(Interf);
    SecondeMoitie(Interf);
}
