// The frame function of episode 2, the Elysian Fields: the set-up in
// sequence 0, the fields in 1, the developers' chapter menu in 123. In
// the fields every scene runs every frame in a fixed order; the action and
// use commands are then shared out by two chains, in which the first case
// that applies takes the press.
#include <initializer_list>
#include <string>

#include "game/entities/script_positions.h"
#include "game/missions/m4/episode2.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"

namespace m4e2 {

namespace {

// The fields' tune, "cel_zic", after 40 seconds of silence on channel 1.
constexpr short kMusiqueDesChamps = 49;
constexpr float kSilenceAvantMusique = 40.0f;

void MusiqueDAmbiance(CInterfaceMoteur* Interf)
{
    if (IsChannelPlaying(1))
        return;
    const float maintenant = Temps(Interf);
    if (Interf->time_musique_game == 0.0f) {
        Interf->time_musique_game = maintenant;
    } else if (maintenant - Interf->time_musique_game > kSilenceAvantMusique) {
        JouerMusique(kMusiqueDesChamps, 1, 1, 100, false, false);
        Interf->time_musique_game = 0.0f;
    }
}

bool DansLaVigne() { return DansTrigger("t_vigne", razadori); }

} // namespace

bool PorteUnPain() { return PossedeObjet(razadori, "x_pai") || PossedeObjet(razadori, "x_pai2"); }

bool TientUnPain() { return AObjetMain(razadori).compare(0, 5, "x_pai") == 0; }

void CoursePerdue(CInterfaceMoteur* Interf)
{
    if (Interf->her_parle_fille == 3)
        return;
    Interf->her_parle_fille = 4;
    Interf->time_course_pain = 0.0f;
}

void ChaineAction(CInterfaceMoteur* Interf)
{
    if (ActionAmeQuiSePromene(Interf))
        return;
    if (DansLaVigne()) {
        ActionDansLaVigne(Interf);
        return;
    }
    // A conversation on screen leaves only the things on the ground.
    if (!IsModeSujet() && !IsModeDialogue()) {
        if (ActionServiteurs(Interf) || ActionFilleAuPain(Interf) || ActionAmesEtang(Interf) ||
            ActionAmesCedreFalaise(Interf))
            return;
    }
    ActionRamassage(Interf);
}

void ChaineUtiliser(CInterfaceMoteur* Interf)
{
    if (DansLaVigne())
        return;
    if (UtiliserFilleAuPain(Interf) || UtiliserAmesCedreFalaise(Interf))
        return;
    UtiliserAmesEtang(Interf);
}

void Sequence1(CInterfaceMoteur* Interf)
{
    MusiqueDAmbiance(Interf);
    EchangeDesPains(Interf);
    BarqueDeCharon(Interf);
    AmeQuiSePromene(Interf);
    Serviteurs(Interf);
    FilleAuPain(Interf);
    for (const std::string* ame : {&amemorte36_etang, &amemorte37_etang, &amemorte38_etang})
        IaAmesEtang(Interf, *ame);
    VueDeLaFalaise(Interf);
    if (Interf->GetCommandeR(CInterfaceMoteur::action))
        ChaineAction(Interf);
    if (Interf->GetCommandeR(CInterfaceMoteur::utiliser))
        ChaineUtiliser(Interf);
    SuiteDesSujets(Interf);
}

} // namespace m4e2

void EntryMission4Episode2(CInterfaceMoteur* Interf)
{
    switch (Interf->sequence) {
    case 0:
        m4e2::Sequence0(Interf);
        break;
    case 1:
        m4e2::Sequence1(Interf);
        break;
    case 123:
        m4e2::Sequence123(Interf);
        break;
    default:
        break;
    }
}
