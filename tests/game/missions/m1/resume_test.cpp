#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "game/missions/m1/mission1.h"
#include "game/scenario/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string Bloc()
{
    File f(std::tmpfile());
    EXPECT_TRUE(InterfaceMoteur.save(f.get()));
    const long size = std::ftell(f.get());
    std::rewind(f.get());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f.get()), bytes.size());
    return bytes;
}

void Charge(const std::string& bytes)
{
    File f(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), f.get());
    std::rewind(f.get());
    ASSERT_TRUE(InterfaceMoteur.load(f.get()));
}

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
        const std::string avant = Bloc();

        InterfaceMoteur.Init();
        Charge(avant);
        EXPECT_EQ(Bloc(), avant);
        EXPECT_EQ(InterfaceMoteur.sequence, sequence);
        EXPECT_EQ(InterfaceMoteur.marchandise_courante_porteur, "x_mar_port03");
    }
}

} // namespace
