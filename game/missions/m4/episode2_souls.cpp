// The walking soul and the pond souls, the episode's side. The soul
// "p_a39" wanders through the fields (etat_amemorte39): it chooses a walk,
// goes the whole way half of the time and otherwise stops early, rests
// with its idle three times and sets out again; the hero's action stops it
// for a few words. The three souls at the pond want the girl's bread: the
// hero gives them a loaf from his bag (action) or from his hand (use).
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/float_to_int.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode2.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "platform/host/random.h"

namespace m4e2 {

namespace {

// The souls' conversation without bread, once one has had a warm loaf.
constexpr std::int32_t kParleSansPain = 50;

struct AmeDeLEtang {
    const std::string& nom;
    std::int32_t& etat;
};

std::array<AmeDeLEtang, 3> LesAmesDeLEtang(CInterfaceMoteur* I)
{
    return {{
        {amemorte36_etang, I->etat_amemorte36_etang},
        {amemorte37_etang, I->etat_amemorte37_etang},
        {amemorte38_etang, I->etat_amemorte38_etang},
    }};
}

// The first pond soul in front of the hero, or null.
const AmeDeLEtang* AmeDevant(const std::array<AmeDeLEtang, 3>& ames)
{
    for (const AmeDeLEtang& ame : ames)
        if (IsDevant(razadori, ame.nom, 60.0f, 0.0f))
            return &ame;
    return nullptr;
}

} // namespace

void AmeQuiSePromene(CInterfaceMoteur* Interf)
{
    CInterfaceMoteur* I = Interf;
    switch (I->etat_amemorte39) {
    case 0: {
        const int jusquauBout = host::Rand() % 2;
        I->arret_amemorte39 = host::Rand() % 4;
        AmeSePrommeneDansLesChamps(I);
        if (jusquauBout == 0) {
            I->etat_amemorte39 = 1;
        } else {
            const std::int32_t distance =
                Vezaziz::TruncateToInt32(Distance(I->destination_amemorte39, amemorte39));
            I->arret_amemorte39 = distance / (I->arret_amemorte39 + 1);
            I->etat_amemorte39 = 3;
        }
        break;
    }
    case 1:
        if (!IsEnDeplacement(amemorte39)) {
            Envoie(amemorte39, "Defaut", 3);
            I->etat_amemorte39 = 2;
        }
        break;
    case 2:
        if (FileVide(amemorte39))
            I->etat_amemorte39 = 0;
        break;
    case 3:
        if (Distance(I->destination_amemorte39, amemorte39) < static_cast<float>(I->arret_amemorte39)) {
            StopPerso(amemorte39);
            I->etat_amemorte39 = 1;
        }
        break;
    case 4:
        if (!IsModeDialogue()) {
            const int suite = host::Rand() % 3;
            if (suite == 1)
                AfficheDialogue(4, 2, 1, 15, 2, true);
            else if (suite == 2)
                AfficheDialogue(4, 2, 1, 15, 3, true);
            I->etat_amemorte39 = 5;
        }
        break;
    case 5:
        if (!IsModeDialogue())
            I->etat_amemorte39 = 0;
        break;
    default:
        break;
    }
}

bool ActionAmeQuiSePromene(CInterfaceMoteur* Interf)
{
    const bool proche = IsEnDeplacement(amemorte39) && Distance(amemorte39, razadori) < 300.0f;
    if (!proche && !IsDevant(razadori, amemorte39, 60.0f, 0.0f))
        return false;
    if (IsModeSujet() || IsModeDialogue())
        return true;
    StopPerso(amemorte39);
    AfficheDialogue(4, 2, 1, 15, 1, true);
    Interf->etat_amemorte39 = 4;
    // Only the first loaf counts here.
    if (PossedeObjet(razadori, "x_pai"))
        CoursePerdue(Interf);
    return true;
}

bool ActionAmesEtang(CInterfaceMoteur* Interf)
{
    const std::array<AmeDeLEtang, 3> ames = LesAmesDeLEtang(Interf);
    const AmeDeLEtang* ame = AmeDevant(ames);
    if (ame == nullptr)
        return false;
    if (PorteUnPain() && Interf->her_parle_fille != 3) {
        AmesEtangParlePain(Interf, ame->nom);
    } else if (Interf->a_donner_pain != 0) {
        RunIa(razadori);
        StopPerso(ame->nom);
        ame->etat = kParleSansPain;
    }
    return true;
}

bool UtiliserAmesEtang(CInterfaceMoteur* Interf)
{
    const std::array<AmeDeLEtang, 3> ames = LesAmesDeLEtang(Interf);
    const AmeDeLEtang* ame = AmeDevant(ames);
    if (ame == nullptr)
        return false;
    if (TientUnPain() && Interf->her_parle_fille != 3)
        AmesEtangParlePain(Interf, ame->nom);
    return true;
}

} // namespace m4e2
