// The duel's bouts played on the game's frame loop: how each attack fares
// against Poseidon's code and what it costs either side, the bout won only
// by the code in order, Poseidon's hit points back at every bout, the
// Gorgon's head that turns him and then the hero to stone when it only
// grazes him, and the duel lost when the hero's hit points run out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/con_world.h"

namespace {

using namespace con_test;

struct Bout {
    const char* nom;
    int code[3];
    int armes[3];
    float herosAvant;
    float herosApres;
    bool gagne;
    bool perdu;
};

class DuelBout : public ::testing::TestWithParam<Bout> {};

// The three weapons taken in turn, then frames until the next bout's
// list, the end of the duel or its loss.
void Joue(Rivage& rivage, const int (&armes)[3])
{
    CIM& I = InterfaceMoteur;
    for (int n = 0; n < 3; ++n) {
        const int attendu = 12 + 2 * n;
        ASSERT_TRUE(rivage.Jusqua([&] { return I.sequence == 4 && I.evenement == attendu; })) << HistoireDuRivage();
        Rivage::Arme(armes[n]);
    }
    ASSERT_TRUE(rivage.Jusqua([&] {
        return (I.sequence == 4 && I.evenement == 10) || I.sequence == 14 || I.GameOver != 0;
    }, 2000)) << HistoireDuRivage();
}

TEST_P(DuelBout, CostsEachSideWhatItsAttacksEarn)
{
    const Bout& b = GetParam();
    Rivage rivage(44);
    rivage.FaceAPoseidon();
    CIM& I = InterfaceMoteur;
    ASSERT_EQ(I.points_vie_razadori, 6.0f) << "the speech's blow taken";
    Rivage::Code(b.code[0], b.code[1], b.code[2]);
    I.points_vie_razadori = b.herosAvant;
    Joue(rivage, b.armes);
    EXPECT_EQ(I.points_vie_razadori, b.herosApres);
    EXPECT_EQ(I.sequence == 14, b.gagne);
    EXPECT_EQ(I.GameOver != 0, b.perdu);
    if (b.gagne) {
        EXPECT_EQ(I.points_vie_poseidon, 0.0f);
        EXPECT_EQ(AObjetMain(razadori), "");
    } else if (b.perdu) {
        // The story stays where the loss was found.
        EXPECT_EQ(I.sequence, 6);
    } else {
        // A new bout: Poseidon whole again, nothing chosen, from the first
        // position.
        EXPECT_EQ(I.points_vie_poseidon, 3.0f);
        EXPECT_EQ(I.no_attaque_courante, 1);
        EXPECT_EQ(I.attaque1_razadori + I.attaque2_razadori + I.attaque3_razadori, 0);
        EXPECT_EQ(AObjetMain(razadori), "");
    }
    // The code stays for the whole duel.
    EXPECT_EQ(I.defense1_poseidon, b.code[0]);
    EXPECT_EQ(I.defense2_poseidon, b.code[1]);
    EXPECT_EQ(I.defense3_poseidon, b.code[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Bouts, DuelBout,
    ::testing::Values(Bout{"TheCodeInOrderWins", {2, 3, 1}, {2, 3, 1}, 6.0f, 6.0f, true, false},
                      Bout{"TwoExactHitsAndTheTridentDoNot", {1, 2, 3}, {1, 2, 5}, 6.0f, 5.0f, false, false},
                      Bout{"TheCodeOutOfOrderGrazesEveryTime", {1, 2, 3}, {2, 3, 1}, 6.0f, 4.5f, false, false},
                      Bout{"AWeaponOutOfTheCodeMisses", {1, 2, 3}, {4, 5, 3}, 6.0f, 4.0f, false, false},
                      Bout{"TheLastPointLostEndsTheDuel", {1, 2, 3}, {5, 4, 3}, 1.0f, 0.0f, false, true},
                      Bout{"HalfAPointLeftIsNotEnough", {1, 2, 3}, {2, 1, 3}, 1.0f, 0.0f, false, true}),
    [](const ::testing::TestParamInfo<Bout>& info) { return std::string(info.param.nom); });

// Poseidon's code is drawn at the end of the approach: three different
// defences out of the first four weapons, whatever the generator gives.
TEST(DuelCode, IsThreeDifferentWeaponsOfTheFirstFour)
{
    for (std::uint32_t graine : {1u, 2u, 7u, 99u, 12345u}) {
        Rivage rivage(44, graine);
        rivage.MiseEnPlace();
        m4e5::DetermineChoixDefensePoseidon();
        const CIM& I = InterfaceMoteur;
        const int d[] = {I.defense1_poseidon, I.defense2_poseidon, I.defense3_poseidon};
        for (int v : d) {
            EXPECT_GE(v, 1) << graine;
            EXPECT_LE(v, 4) << graine;
        }
        EXPECT_NE(d[0], d[1]) << graine;
        EXPECT_NE(d[0], d[2]) << graine;
        EXPECT_NE(d[1], d[2]) << graine;
    }
}

// The weapon read for a position: the first subject turned off whose
// weapon is not yet chosen in the bout, or the position's own number when
// the list was closed without a choice.
TEST(DuelChoice, IsTheFirstWeaponOffNotYetChosen)
{
    Rivage rivage(44);
    rivage.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    for (std::uint8_t n = 2; n <= 6; ++n)
        SetSujetOn(4, 5, 1, 4, n);
    m4e5::DetermineChoixAttaqueRazadori(1);
    EXPECT_EQ(I.attaque1_razadori, 1) << "nothing taken: the position's number";
    I.attaque1_razadori = 0;
    SetSujetOff(4, 5, 1, 4, 5);
    m4e5::DetermineChoixAttaqueRazadori(1);
    EXPECT_EQ(I.attaque1_razadori, 4);
    SetSujetOff(4, 5, 1, 4, 3);
    m4e5::DetermineChoixAttaqueRazadori(2);
    EXPECT_EQ(I.attaque2_razadori, 2) << "the Gorgon's head is the first position's";
    m4e5::DetermineChoixAttaqueRazadori(3);
    EXPECT_EQ(I.attaque3_razadori, 3) << "both off are chosen already";
    m4e5::DetermineChoixAttaqueRazadori(4);
    EXPECT_EQ(I.attaque1_razadori + I.attaque2_razadori + I.attaque3_razadori, 9) << "no fourth position";
}

// How an attack fares against the code (1, 4, 2) at each position.
TEST(DuelOutcome, ExactNearOrMiss)
{
    CIM I;
    I.defense1_poseidon = 1;
    I.defense2_poseidon = 4;
    I.defense3_poseidon = 2;
    struct Cas {
        int position, arme, issue;
    };
    const Cas cas[] = {{1, 1, 0}, {2, 4, 0}, {3, 2, 0}, {1, 4, 4}, {1, 2, 2}, {3, 1, 1},
                       {2, 3, 5}, {1, 5, 5}, {3, 0, 5}};
    for (const Cas& c : cas) {
        I.attaque1_razadori = I.attaque2_razadori = I.attaque3_razadori = 0;
        (c.position == 1 ? I.attaque1_razadori : c.position == 2 ? I.attaque2_razadori : I.attaque3_razadori) = c.arme;
        EXPECT_EQ(m4e5::TypeAttaquePoseidon(I, c.position), c.issue) << c.position << " " << c.arme;
    }
}

// The Gorgon's head that grazes Poseidon turns him to stone, his
// animation stopped, for more than three seconds, then the hero; struck
// with it full on, neither is.
TEST(DuelGorgon, GrazingTurnsPoseidonThenTheHeroToStone)
{
    Rivage rivage(44);
    rivage.FaceAPoseidon();
    CIM& I = InterfaceMoteur;
    Rivage::Code(1, 4, 2);
    Rivage::Arme(4);
    ASSERT_TRUE(rivage.Jusqua([&] { return I.evenement == 14; }));
    Rivage::Arme(1);
    ASSERT_TRUE(rivage.Jusqua([&] { return I.evenement == 16; }));
    Rivage::Arme(2);
    ASSERT_TRUE(rivage.Jusqua([&] { return I.etat_poseidon == 3; }, 1000)) << HistoireDuRivage();
    EXPECT_TRUE(IsPerso(poseidon)->pause);
    const float debut = I.time_razadori;
    EXPECT_GT(debut, 0.0f);
    ASSERT_TRUE(rivage.Jusqua([&] { return I.etat_poseidon != 3; }, 1000));
    EXPECT_GT(static_cast<float>(I.time_game.Time()) - debut, 3.0f);
    EXPECT_FALSE(IsPerso(poseidon)->pause);
    ASSERT_TRUE(rivage.Jusqua([&] { return I.etat_poseidon == 7; }, 1000)) << HistoireDuRivage();
    EXPECT_FALSE(IsPerso(razadori)->pause) << "the hero's animation runs on";
    const float heros = I.time_razadori;
    ASSERT_TRUE(rivage.Jusqua([&] { return I.etat_poseidon != 7; }, 1000));
    EXPECT_GT(static_cast<float>(I.time_game.Time()) - heros, 3.0f);
    EXPECT_EQ(I.points_vie_razadori, 5.5f);

    // The bow grazes him too, the shield strikes home: a new bout.
    ASSERT_TRUE(rivage.Jusqua([&] { return I.sequence == 4 && I.evenement == 11; }, 2000)) << HistoireDuRivage();
    EXPECT_EQ(I.points_vie_razadori, 5.0f);
    EXPECT_EQ(I.points_vie_poseidon, 3.0f);
}

TEST(DuelGorgon, AnExactHitWithItTurnsNobody)
{
    Rivage rivage(44);
    rivage.FaceAPoseidon();
    CIM& I = InterfaceMoteur;
    Rivage::Code(4, 1, 2);
    Rivage::Arme(4);
    ASSERT_TRUE(rivage.Jusqua([&] { return I.evenement == 14; }));
    Rivage::Arme(1);
    ASSERT_TRUE(rivage.Jusqua([&] { return I.evenement == 16; }));
    Rivage::Arme(2);
    bool pierre = false;
    ASSERT_TRUE(rivage.Jusqua([&] {
        pierre = pierre || I.etat_poseidon == 3 || I.etat_poseidon == 7;
        return I.sequence == 14;
    }, 2000)) << HistoireDuRivage();
    EXPECT_FALSE(pierre);
    EXPECT_EQ(I.time_razadori, 0.0f);
}

// The hero strikes only from his rest, with or without his shield up.
TEST(DuelHeroAttack, WaitsForTheHeroAtRest)
{
    Rivage rivage(44);
    rivage.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    I.sequence = 5;
    I.no_attaque_courante = 1;
    I.attaque1_razadori = 1;
    GoPersoObjetEtat(razadori, "alonge ecroule", true);
    rivage.Pas(5);
    EXPECT_EQ(I.etat_hero, 0);
    EXPECT_TRUE(FileDuRivage(razadori).empty());
    GoPersoObjetEtat(razadori, "pause bca", true);
    rivage.Pas();
    EXPECT_EQ(I.etat_hero, 1);
    EXPECT_EQ(FileDuRivage(razadori), Strings{"Montre 1"});
    EXPECT_TRUE(IsObjetMain(razadori, "x_arc"));
    EXPECT_EQ(GetPersoAnim(razadori), "pause") << "the bow's stance";
}

} // namespace
