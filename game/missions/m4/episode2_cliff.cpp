// The souls under the cedar and at the cliff, and the view from the cliff.
// Each group of three speaks as one, through a list of its subject 2 that
// leads to a list of its subjects 3 to 5 (the follow-up, by evenement 30
// to 33); shown one of the girl's loaves in the hand, a group answers with
// its loaf line once per loaf. At the cliff's edge "t_falaise" the hero
// looks down on the Asphodel meadow, and again at each action press.
#include <array>
#include <cstdint>
#include <string>

#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"

namespace m4e2 {

namespace {

struct Groupe {
    std::array<const std::string*, 3> ames;
    // The loaf lines' dialogue event, the subject event, the first
    // follow-up value of evenement.
    std::uint8_t dialogue;
    std::uint8_t sujets;
    std::uint8_t suite;
    // The cedar souls say their first words again over their second list.
    bool paroleSurLaSecondeListe;
};

const Groupe& Cedre()
{
    static const Groupe g = {{&amemorte33_cedre, &amemorte34_cedre, &amemorte35_cedre}, 3, 14, 30, true};
    return g;
}

const Groupe& Falaise()
{
    static const Groupe g = {{&amemorte30_falaise, &amemorte31_falaise, &amemorte32_falaise}, 4, 13, 32, false};
    return g;
}

bool Devant(const Groupe& g)
{
    for (const std::string* ame : g.ames)
        if (IsDevant(razadori, *ame, 60.0f, 0.0f))
            return true;
    return false;
}

// The group in front of the hero, the cedar's first; null when none.
const Groupe* GroupeDevant()
{
    if (Devant(Cedre()))
        return &Cedre();
    if (Devant(Falaise()))
        return &Falaise();
    return nullptr;
}

// Exactly one of the two loaves in the hand.
bool MontreUnPain()
{
    const std::string tenu = AObjetMain(razadori);
    return tenu == "x_pai" || tenu == "x_pai2";
}

bool LigneDuPain(CInterfaceMoteur* Interf, const Groupe& g)
{
    if (!MontreUnPain() || GetNumNextDialogue(4, 2, 1, g.dialogue) != 1)
        return false;
    AfficheNextDialogue(4, 2, 1, g.dialogue, true);
    SetNumDialogue(4, 2, 1, g.dialogue, 2);
    CoursePerdue(Interf);
    return true;
}

void SecondeListe(const Groupe& g)
{
    if (g.paroleSurLaSecondeListe)
        AfficheDialogueEtListeSujet(4, 2, 1, g.sujets, 1, true, false, false, true);
    else
        AfficheListeSujet(true, false, false, true);
}

void ListeDesSujets345(const Groupe& g)
{
    ClearSujet();
    for (std::uint8_t d = 3; d <= 5; ++d)
        AddSujet(4, 2, 1, g.sujets, d);
}

// The group's subjects: its first list while subject 2 is on, else its
// second while one of 3 to 5 is; false when none applies.
bool Sujets(CInterfaceMoteur* Interf, const Groupe& g)
{
    if (IsSujetOn(4, 2, 1, g.sujets, 2)) {
        ClearSujet();
        AddSujet(4, 2, 1, g.sujets, 2);
        AfficheDialogueEtListeSujet(4, 2, 1, g.sujets, 1, true, false, false, true);
        Interf->evenement = g.suite;
        return true;
    }
    for (std::uint8_t d = 3; d <= 5; ++d)
        if (IsSujetOn(4, 2, 1, g.sujets, d)) {
            ListeDesSujets345(g);
            SecondeListe(g);
            return true;
        }
    return false;
}

// The follow-up of a group's first list: subject 2 chosen opens the
// second; the list closed without it ends the follow-up.
void Suite(CInterfaceMoteur* Interf, const Groupe& g)
{
    if (Interf->evenement == g.suite) {
        if (IsSujetOff(4, 2, 1, g.sujets, 2)) {
            QuitModeSujet();
            ListeDesSujets345(g);
            AfficheListeSujet(true, false, false, true);
            Interf->evenement = g.suite + 1;
        } else if (!IsModeSujet() && IsSujetOn(4, 2, 1, g.sujets, 2)) {
            Interf->evenement = 0;
        }
    } else if (!IsModeSujet()) {
        Interf->evenement = 0;
    }
}

void RegardeEnBas()
{
    SendPersoObjetCommande(razadori, "Regarde enbas", 1, false, "Track", "t_vue_asphodel", "", "", "", "", nullptr,
                           "t_oriente_asphodel");
    SendPersoObjetCommande(razadori, "Defaut", 2, true);
    SendPersoObjetCommande(razadori, "Defaut", 2, true, "Track", "p_hex");
    SendPersoObjetCommande(razadori, "Regarde enbas", 1, true);
}

} // namespace

bool ActionAmesCedreFalaise(CInterfaceMoteur* Interf)
{
    const Groupe* g = GroupeDevant();
    if (g == nullptr)
        return false;
    if (LigneDuPain(Interf, *g))
        return true;
    const bool montre = MontreUnPain();
    if (Sujets(Interf, *g) && !montre && PorteUnPain())
        CoursePerdue(Interf);
    return true;
}

bool UtiliserAmesCedreFalaise(CInterfaceMoteur* Interf)
{
    const Groupe* g = GroupeDevant();
    if (g == nullptr)
        return false;
    LigneDuPain(Interf, *g);
    return true;
}

void SuiteDesSujets(CInterfaceMoteur* Interf)
{
    switch (Interf->evenement) {
    case 30:
    case 31:
        Suite(Interf, Cedre());
        break;
    case 32:
    case 33:
        Suite(Interf, Falaise());
        break;
    default:
        break;
    }
}

void VueDeLaFalaise(CInterfaceMoteur* Interf)
{
    const bool auBord = DansTrigger("t_falaise", razadori);
    if (auBord && Interf->regarde_falaise == 0) {
        Interf->regarde_falaise = true;
        StopPerso(razadori);
        RegardeEnBas();
    } else if (auBord) {
        if (FileVide(razadori) && Interf->GetCommandeR(CInterfaceMoteur::action)) {
            StopPerso(razadori);
            RegardeEnBas();
        }
    } else if (Interf->regarde_falaise != 0) {
        Interf->regarde_falaise = false;
    }
}

} // namespace m4e2
