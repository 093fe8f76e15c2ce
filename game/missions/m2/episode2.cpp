// The frame function of episode 2: a state machine on the sequence. The
// island's frame (sequence 1) runs the episode's stories every frame in a
// fixed order, decor by decor; the end of the island sends the hero to the
// ship once the first cyclops is dead.
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"

namespace mission2 {

namespace {

bool Decor(const CInterfaceMoteur* Interf, const char* decor) { return Interf->decors == decor; }

void FinDeLIle(CInterfaceMoteur* Interf)
{
    if (!Interf->bool_cyclope1_mort || !DansTrigger("t_fin_episode", razadori))
        return;
    RunIa(razadori);
    Marche(razadori, "t_nef_ic2");
    Interf->sequence = 2;
    Interf->evenement = 0;
    Interf->etat_hero = 0;
}

} // namespace

void Ile(CInterfaceMoteur* Interf)
{
    FigeCyclopeFalaise(Interf);
    ReceptionAvecObjet(Interf);
    GrainesDeLotus(Interf);
    if (Decor(Interf, "SUB")) {
        KoppeasSUB(Interf);
        MainDuCyclope(Interf);
    }
    if (Decor(Interf, "IC2")) {
        PasDansLEau(Interf);
        KoppeasIC2(Interf);
    }
    if (Decor(Interf, "MAK")) {
        KoppeasMAK(Interf);
        CyclopeMarcheMAK(Interf);
        PotsEtSac(Interf);
    }
    CyclopeReplace(Interf);
    if (Decor(Interf, "IC2") && IsPresentActif(cyclope))
        SecousseDesPas(Interf, true);
    else if (Decor(Interf, "IC1") || Decor(Interf, "MAK"))
        SecousseDesPas(Interf, false);
    if (Decor(Interf, "IC1")) {
        CyclopeMarchePlage(Interf);
        KoppeasIC1(Interf);
        CyclopeAttrape(Interf);
        KoppeasApresPetrification(Interf);
        Poutre(Interf);
    }
    KoppeasMort(Interf);
    if (Decor(Interf, "IC2")) {
        CordeEtArc(Interf);
        PremierCyclope(Interf);
        // A fresh press of the journal key is read here and has no use.
        Interf->GetCommandeR(CInterfaceMoteur::journal);
        FinDeLIle(Interf);
    }
    if (Decor(Interf, "SUB") && Interf->bool_cyclope1_mort && IsChannelPlaying(1))
        StopChannelMusique(1);
}

} // namespace mission2

void EntryMission2Episode2(CInterfaceMoteur* Interf)
{
    using namespace mission2;
    switch (Interf->sequence) {
    case 0:
        Episode2Setup(Interf);
        break;
    case 1:
        Ile(Interf);
        break;
    case 2:
        Episode2Epilogue(Interf);
        break;
    case 123:
        Episode2ChapterMenu(Interf);
        break;
    default:
        break;
    }
}
