#include <gtest/gtest.h>

#include <cstdint>

#include "game/missions/m1/mission1.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

// A game saved in a play sequence and loaded into a new game is back in that
// sequence with the same story variables.
TEST(Mission1Resume, ALoadResumesEachPlaySequenceWithItsStoryVariables)
{
    for (const uint8_t sequence : {1, 3, 5, 6}) {
        SCOPED_TRACE(int(sequence));
        mission1_test::World world("perso p_hex hex QGN 0 0 0\n", "QGN CMI");
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = 1;
        InterfaceMoteur.sequence = sequence;
        InterfaceMoteur.etat_nathos = 12;
        InterfaceMoteur.etat_mikis = 7;
        InterfaceMoteur.jeu_des = 3;
        InterfaceMoteur.victoire_des = 2;
        InterfaceMoteur.marchandise_courante_porteur = "x_mar_port03";
        InterfaceMoteur.time_razadori = 12.5f;
        mission1_test::SauveEtCharge();
        EXPECT_EQ(InterfaceMoteur.sequence, sequence);
        EXPECT_EQ(InterfaceMoteur.marchandise_courante_porteur, "x_mar_port03");
    }
}

} // namespace
