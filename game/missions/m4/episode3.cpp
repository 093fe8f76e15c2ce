// The frame function of episode 3, Tartarus: the set-up in 0, the six
// encounters in 1 while the decor is "TAR", the developers' chapter menu
// in 123. The action and use presses of the frame become requests that
// the encounters pass along, each consuming one it answers; a request
// lives for one call only.
#include "game/missions/m4/episode3.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_zup.h"

namespace m4e3 {

CInterfaceMoteur* Interf = &InterfaceMoteur;

namespace {

constexpr float kSilenceAvantMusique = 40.0f;
constexpr short kMusiqueDuTartare = 42;

void Rencontres()
{
    rencontre_sisiphe();
    rencontre_promethe();
    rencontre_tantale();
    rencontre_danaide();
    rencontre_merops();
    appel_barque();
}

} // namespace

void MusiqueDuTartare()
{
    CInterfaceMoteur* I = Interf;
    if (IsChannelPlaying(1))
        return;
    if (I->time_musique_game == 0.0f) {
        I->time_musique_game = Temps();
    } else if (Temps() - I->time_musique_game > kSilenceAvantMusique) {
        JouerMusique(kMusiqueDuTartare, 1, 1, 100, false, false);
        I->time_musique_game = 0.0f;
    }
}

void sequence1_TAR()
{
    Rencontres();
    MusiqueDuTartare();
}

} // namespace m4e3

void EntryMission4Episode3(CInterfaceMoteur* frameInterf)
{
    using namespace m4e3;
    Interf = frameInterf;
    if (Interf->GetCommandeR(CInterfaceMoteur::action))
        SetActionRequested(true);
    if (Interf->GetCommandeR(CInterfaceMoteur::utiliser)) {
        SetUseRequested(true);
        LogPositionRazadori();
    }
    switch (Interf->sequence) {
    case 0:
        Interf->time_game.Start();
        sequence0_TAR();
        break;
    case 1:
        if (Interf->decors == "TAR") {
            Rencontres();
            MusiqueDuTartare();
        }
        break;
    case 123:
        sequence123_TAR();
        break;
    default:
        break;
    }
    SetActionRequested(false);
    SetUseRequested(false);
}
