// The seated lotus-eaters of the other village talk among themselves: once
// every member of a group is at rest, one of them, drawn at random, talks
// ("Dialoguer") or the lotus-eater plays his idle move ("Defaut").
//
// The number comes from the game's one generator (see town_walk.cpp).
#include <initializer_list>
#include <string>

#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"
#include "platform/host/random.h"

namespace {

using mission2::File;
using mission2::FileVide;

struct Membre {
    const std::string& nom;
    const char* repos;
};

// A draw below the threshold queues the command on the member.
struct Tour {
    int seuil;
    const std::string& qui;
    const char* commande;
};

void Discute(std::initializer_list<Membre> membres, std::initializer_list<Tour> tours)
{
    const int r = host::Rand() % 100;
    for (const Membre& m : membres)
        if (GetPersoAnim(m.nom) != m.repos || !FileVide(m.nom))
            return;
    for (const Tour& t : tours)
        if (r < t.seuil) {
            File(t.qui, t.commande);
            return;
        }
}

} // namespace

void Discution_Soldat()
{
    Discute({{lotophage_soldat, "pause"}, {imagination2_soldat, "pause"}, {imagination1_soldat, "assis"}},
            {{25, imagination2_soldat, "Dialoguer"},
             {65, lotophage_soldat, "Dialoguer"},
             {90, imagination1_soldat, "Dialoguer"},
             {100, lotophage_soldat, "Defaut"}});
}

void Discution_Chef()
{
    Discute({{lotophage_chef, "pause"}, {imagination2_chef, "pause"}},
            {{50, lotophage_chef, "Dialoguer"}, {75, lotophage_chef, "Defaut"}, {100, imagination2_chef, "Dialoguer"}});
}

void Discution_Pretresse()
{
    Discute({{lotophage_pretresse, "pause"}, {imagination3_pretresse, "pause"}},
            {{60, lotophage_pretresse, "Dialoguer"},
             {75, lotophage_pretresse, "Defaut"},
             {100, imagination3_pretresse, "Dialoguer"}});
}
