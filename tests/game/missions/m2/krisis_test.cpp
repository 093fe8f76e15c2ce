// The conversation with Krisis: the subjects that offer others, the one
// that leads to the forest "FO4" and sequence 4 through a black fade, and
// leaving the list, which sends the hero back towards "LOR".
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m2/loi_world.h"

namespace {

using namespace mission2_test;

class Krisis : public AutreVillage {
protected:
    Krisis()
    {
        // The forest's first decor, for the way out.
        std::ofstream out(iWorld.Data() / "Mesh_col" / "col_FO4.db", std::ios::binary);
        Vezaziz::Save(out, Scene("FO4", nullptr, 0));
        out.close();
        for (std::uint8_t d = 2; d <= 6; ++d)
            SetSujetOn(2, 1, 3, 1, d);
        SetSujetOff(2, 1, 3, 1, 7);
        SetSujetOff(2, 1, 3, 1, 8);
        I.sequence = 3;
        I.evenement = 0;
        iWorld.Pas();
        EXPECT_EQ(I.evenement, 1);
        EXPECT_TRUE(IsModeSujet()) << "the list shows";
    }
    // The player takes subject d; the list stays open.
    static void Prend(std::uint8_t d) { SetSujetOff(2, 1, 3, 1, d); }
    // He closes the list.
    static void Quitte() { QuitModeSujet(); }
};

// The roads through the list, each ending where the table says.
TEST_F(Krisis, TheSubjectsLeadOn)
{
    enum Geste { kPrend2, kPrend4, kPrend8, kPrend3, kQuitte };
    const struct {
        const char* nom;
        std::vector<Geste> gestes;
        int sequence, evenement;
        bool identite, lotus;
    } routes[] = {
        {"4 then 8: the forest", {kPrend4, kPrend8}, 3, 2, false, true},
        {"2, 4 then 8", {kPrend2, kPrend4, kPrend8}, 3, 2, true, true},
        {"2 then leave", {kPrend2, kQuitte}, 2, 0, true, false},
        {"8 before 4 does not lead on", {kPrend8, kPrend3}, 3, 1, false, false},
        {"8 before 4, then leave", {kPrend8, kQuitte}, 2, 0, false, false},
        {"4 then leave", {kPrend4, kQuitte}, 2, 0, false, true},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.nom);
        if (!IsModeSujet())
            AfficheListeSujet(true, false, false, true);
        I.sequence = 3;
        I.evenement = 1;
        I.nombre_essais = 0;
        I.identite_krisis = I.lotus_krisis = false;
        for (std::uint8_t d = 2; d <= 6; ++d)
            SetSujetOn(2, 1, 3, 1, d);
        SetSujetOff(2, 1, 3, 1, 7);
        SetSujetOff(2, 1, 3, 1, 8);
        for (Geste g : r.gestes) {
            switch (g) {
            case kPrend2: Prend(2); break;
            case kPrend4: Prend(4); break;
            case kPrend8: Prend(8); break;
            case kPrend3: Prend(3); break;
            case kQuitte: Quitte(); break;
            }
            iWorld.Pas();
            if (g == kPrend2) {
                EXPECT_TRUE(IsSujetOn(2, 1, 3, 1, 7)) << "subject 7 offered";
            }
            if (g == kPrend4) {
                EXPECT_TRUE(IsSujetOn(2, 1, 3, 1, 8)) << "subject 8 offered";
            }
        }
        EXPECT_EQ(I.sequence, r.sequence);
        EXPECT_EQ(I.evenement, r.evenement);
        EXPECT_EQ(I.identite_krisis, r.identite);
        EXPECT_EQ(I.lotus_krisis, r.lotus);
        EXPECT_EQ(I.nombre_essais, r.sequence == 2 ? 3 : 0);
        if (r.sequence == 3 && r.evenement == 2) {
            EXPECT_FALSE(IsModeSujet()) << "the list closes on the way out";
        }
    }
}

// Both 2 and 4 taken at once: 2 first, 4 in the next pass.
TEST_F(Krisis, TwoIsTakenBeforeFour)
{
    Prend(2);
    Prend(4);
    iWorld.Pas();
    EXPECT_TRUE(I.identite_krisis);
    EXPECT_FALSE(I.lotus_krisis);
    iWorld.Pas();
    EXPECT_TRUE(I.lotus_krisis);
    EXPECT_EQ(I.evenement, 1);
}

// The way out: a black fade, the forest "FO4" with its music, the sword
// given back, and sequence 4 once the fade-out has ended.
TEST_F(Krisis, SubjectsFourThenEightGoToTheForest)
{
    I.graines_dans_mtl = I.krisis_est_la = I.pot_a_chauffe = I.etat_paranoiac = true;
    ASSERT_TRUE(I.razadori_epee);
    ASSERT_FALSE(PossedeObjet(razadori, epee));
    Prend(4);
    iWorld.Pas();
    Prend(8);
    iWorld.Pas();
    ASSERT_EQ(I.evenement, 2);
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 3);
    EXPECT_TRUE(bfadein);
    iWorld.Pas(20);
    EXPECT_EQ(I.decors, "LOI") << "the fade first";
    World::FinDesFondus();
    iWorld.Pas();
    EXPECT_EQ(I.decors, "FO4");
    EXPECT_EQ(I.evenement, 4);
    EXPECT_TRUE(PossedeObjet(razadori, epee));
    EXPECT_EQ(I.graines_dans_mtl + I.krisis_est_la + I.pot_a_chauffe, 0);
    EXPECT_EQ(GetPersoAnim(razadori), "pause");
    EXPECT_TRUE(bfadeout);
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 3) << "until the fade-out ends";
    World::FinDesFondus();
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 4);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_FALSE(I.etat_paranoiac);
}

// Without the sword owned, none is given.
TEST_F(Krisis, NoSwordIsGivenThatHeDidNotOwn)
{
    I.razadori_epee = false;
    Prend(4);
    iWorld.Pas();
    Prend(8);
    iWorld.Pas(2);
    World::FinDesFondus();
    iWorld.Pas();
    ASSERT_EQ(I.decors, "FO4");
    EXPECT_FALSE(PossedeObjet(razadori, epee));
}

// Back in sequence 2 after leaving the list, the return to "LOR" begins.
TEST_F(Krisis, LeavingTheListReturnsHimToTheVillage)
{
    Quitte();
    iWorld.Pas();
    ASSERT_EQ(I.sequence, 2);
    iWorld.Pas();
    EXPECT_EQ(I.nombre_essais, 13);
    World::FinDesFondus();
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.decors, "LOR");
}

} // namespace
