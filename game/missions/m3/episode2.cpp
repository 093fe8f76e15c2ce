// The frame function of episode 2: the action and use commands become the
// requests the sequences read, the sequence runs (its decor permitting),
// the requests are dropped, and the footsteps follow the floors of
// Circee's house.
#include "game/entities/script_actions.h"
#include "game/missions/m3/episode2.h"
#include "game/missions/m3/mission3.h"
#include "game/scenario/script_zup.h"
#include "game/scenario/shared_episode_functions.h"

namespace m3e2 {

CInterfaceMoteur* Interf = &InterfaceMoteur;

void Envoie(const std::string& ent, const std::string& commande, std::uint8_t* fin)
{
    SendPersoObjetCommande(ent, commande, 1, false, "", "", "", "", "", "", fin != nullptr ? Bascule(*fin) : nullptr);
}

float TempsDeJeu() { return static_cast<float>(Interf->time_game.Time()); }

} // namespace m3e2

void EntryMission3Episode2(CInterfaceMoteur* frameInterf)
{
    using namespace m3e2;
    Interf = frameInterf;
    if (Interf->GetCommandeR(CInterfaceMoteur::action))
        SetActionRequested(true);
    if (Interf->GetCommandeR(CInterfaceMoteur::utiliser))
        SetUseRequested(true);

    const bool aLaMaison = Interf->decors == "LAC";
    switch (Interf->sequence) {
    case 0:
        sequence0_LAC();
        break;
    case 1:
        if (aLaMaison)
            sequence1_LAC();
        break;
    case 2:
    case 3:
        // Merops' hunt and the talk with Circee go on during the rope
        // puzzle, and the ropes can be cut before she has spoken.
        if (aLaMaison) {
            sequence2_LAC();
            sequence3_LAC();
        }
        break;
    case 4:
        if (aLaMaison)
            sequence4_LAC();
        break;
    case 5:
        // It changes the decor itself.
        sequence5_CON();
        break;
    case 123:
        sequence123_LAC();
        break;
    default:
        break;
    }

    SetActionRequested(false);
    SetUseRequested(false);

    if (Interf->decors == "LAC")
        controle_bruitages_pas();
}
