// The frame function of episode 5: one handler a sequence, the set-up in
// 0, the approach and Poseidon's speech in 1 to 3, the opening blow and
// the choice of weapons in 4, the hero's attack in 5, Poseidon's answer in
// 6, the ending in 14, the developers' chapter menu in 123; and the small
// services the duel's steps share.
#include "game/entities/effects.h"
#include "game/entities/script_actions.h"
#include "game/missions/m4/episode5.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_music.h"

namespace m4e5 {

CInterfaceMoteur* Interf = &InterfaceMoteur;

bool HerosAuRepos()
{
    const std::string anim = GetPersoAnim(razadori);
    return anim == "pause" || anim == "pause bca";
}

void Effet(const std::string& effet, const std::string& entite, const std::string& frame)
{
    if (CEffets* e = CEffets::GetEffectName(effet))
        e->Start(entite, frame, false);
}

void Bruit(const std::string& son) { JouerBruitage(son, "", 100, 300.0f, 4000.0f, false); }

void Ordonne(const std::string& ent, const std::string& commande, int fois)
{
    SendPersoObjetCommande(ent, commande, fois, true);
}

} // namespace m4e5

void EntryMission4Episode5(CInterfaceMoteur* frameInterf)
{
    using namespace m4e5;
    Interf = frameInterf;
    switch (Interf->sequence) {
    case 0:
        sequence0_CON();
        break;
    case 1:
        sequence1_CON();
        break;
    case 2:
        sequence2_CON();
        break;
    case 3:
        sequence3_CON();
        break;
    case 4:
        if (Interf->evenement <= 1)
            CoupDOuverture();
        else if (Interf->evenement >= 10 && Interf->evenement <= 16)
            ChoixDesAttaques();
        break;
    case 5:
        sequence5_CON();
        break;
    case 6:
        sequence6_CON();
        break;
    case 14:
        sequence14_CON();
        break;
    case 123:
        sequence123_CON();
        break;
    default:
        break;
    }
}
