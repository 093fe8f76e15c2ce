// Sequence 123 of episode 1, the developers' chapter menu: the arrival at
// the port, the port after the welcome, the Lestrygons' town, the gaol,
// the throne, the kitchen and the departure from the port. The set-up has
// made the cast; a chapter puts the hero and those it needs in place.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_existence.h"
#include "game/missions/m3/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace {

bool Choix(std::uint8_t k) { return IsSujetOff(100, 100, 3, 2, k); }

// The hero without his clothes and inventory, as the Lestrygons hold him,
// and the objects of the gaol that belong to him.
void HerosPrisonnier()
{
    ReincarnePerso(razadori, razadori, "hee");
    VideInventaire(razadori);
}

void HabitsEtCorne()
{
    Active(habits_razadori);
    Active(corne);
}

void EtapesCommunes()
{
    HerosPrisonnier();
    mission3::MarchandsAuxEtals();
    HabitsEtCorne();
}

void Arrivee(CInterfaceMoteur* Interf)
{
    LoadDecor("POR", Interf);
    Interf->sequence = 1;
    ReplaceOrigine(razadori);
    ReplaceOrigine(boros);
    Interf->accueil = 0;
}

void Ville(CInterfaceMoteur* Interf)
{
    Interf->sequence = 2;
    LoadDecor("LES", Interf);
    ReplaceOrigine(razadori);
    EtapesCommunes();
}

void Geole(CInterfaceMoteur* Interf)
{
    LoadDecor("GEO", Interf);
    Place("t_geoles01", razadori);
    EtapesCommunes();
    Interf->sequence = 3;
}

void Trone(CInterfaceMoteur* Interf)
{
    LoadDecor("GEO", Interf);
    FadeOut(0);
    Place("t_her_trone", razadori);
    HerosPrisonnier();
    Interf->sequence = 4;
    Interf->evenement = 1;
    mission3::MarchandsAuxEtals();
    ReplaceOrigine(boros);
    HabitsEtCorne();
}

void Cuisine(CInterfaceMoteur* Interf)
{
    LoadDecor("GEO", Interf);
    HerosPrisonnier();
    Place("t_her_cuisine", razadori);
    Place("t_hip_cuisine", hippomion);
    Interf->sequence = 4;
    Interf->evenement = 2;
    mission3::MarchandsAuxEtals();
    Place("t_bor", boros);
    Interf->etat_boros = 20;
    HabitsEtCorne();
    FadeOut(0);
}

void Depart(CInterfaceMoteur* Interf)
{
    LoadDecor("POR", Interf);
    HerosPrisonnier();
    Interf->sequence = 5;
    Interf->etat_boros = 20;
    HabitsEtCorne();
    mission3::MarchandsAuxEtals();
    Place("t_bor", boros);
    Place("t_retour_vide_ordure", razadori);
    VideInventaire(razadori);
    Active(corne);
}

void PortApresLAccueil(CInterfaceMoteur* Interf)
{
    LoadDecor("POR", Interf);
    Interf->sequence = 1;
    ReplaceOrigine(razadori);
    Interf->accueil = 8;
    TrackDirect(razadori);
    UnLock();
    mission3::MarchandsAuxEtals();
    Place("t_bor", boros);
    Desactive(boros);
    mission3::EsclavesAuDepart(Interf);
}

} // namespace

namespace mission3 {

void Episode1ChapterMenu(CInterfaceMoteur* Interf)
{
    switch (Interf->evenement) {
    case 0:
        Vezaziz::console << "choix M3" << std::endl;
        Interf->evenement = 1;
        AfficheSujetEvenement(100, 100, 3, 2, true, true, true, true);
        break;
    case 1:
        if (IsModeSujetOrDialogue())
            return;
        // Subject 6 is looked at before 5.
        if (Choix(1))
            Arrivee(Interf);
        else if (Choix(2))
            Ville(Interf);
        else if (Choix(3))
            Geole(Interf);
        else if (Choix(4))
            Trone(Interf);
        else if (Choix(6))
            Cuisine(Interf);
        else if (Choix(5))
            Depart(Interf);
        else if (Choix(7))
            PortApresLAccueil(Interf);
        break;
    default:
        break;
    }
}

} // namespace mission3
