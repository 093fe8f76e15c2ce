// The vineyard servants, the episode's side: a new chore only while nobody
// is busy with the hero, the escort flag of the servant who stops him in
// front of the vineyard (the first of the four only, never while one is
// busy with him), the flag dropped once the servant is off or heads
// elsewhere in the vineyard, a servant's talk ending a loaf run, and the
// wine skin inside the vineyard.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "tests/game/missions/m4/cel_world.h"

namespace {

using namespace cel_test;

// A state the servants' routine leaves as it is.
constexpr std::int32_t kInactif = 9;

class VineyardServants : public ::testing::Test {
protected:
    void SetUp() override
    {
        iChamps.DansLesChamps();
        ASSERT_EQ(I.sequence, 1);
        for (std::int32_t* etat : Etats())
            *etat = kInactif;
        // Away from the vineyard and from each other.
        const std::array<const std::string*, 4> noms = {&serviteur1_etang, &serviteur2_falaise, &serviteur3_cedre,
                                                        &serviteur4_elysee};
        for (std::size_t k = 0; k < noms.size(); ++k)
            Elysee::Mets(*noms[k], -3000.0f + 500.0f * static_cast<float>(k), -4500.0f);
        Elysee::Mets(razadori, 0.0f, -1500.0f);
    }
    std::array<std::int32_t*, 4> Etats()
    {
        return {&I.etat_serviteur1_etang, &I.etat_serviteur2_falaise, &I.etat_serviteur3_cedre,
                &I.etat_serviteur4_elysee};
    }
    std::array<std::uint8_t*, 4> Drapeaux()
    {
        return {&I.serviteur1_etang_raccompagne, &I.serviteur2_falaise_raccompagne, &I.serviteur3_cedre_raccompagne,
                &I.serviteur4_elysee_raccompagne};
    }
    // The servant in front of the vineyard, facing the hero below it.
    static void DevantLaVigne(const std::string& serviteur, float x)
    {
        Elysee::Mets(serviteur, x, -1150.0f, razadori);
    }

    Elysee iChamps{41};
    CIM& I = InterfaceMoteur;
};

TEST_F(VineyardServants, AServantInFrontOfTheVineyardStopsTheHero)
{
    DevantLaVigne(serviteur2_falaise, 0.0f);
    iChamps.Pas();
    EXPECT_TRUE(I.serviteur2_falaise_raccompagne);
    EXPECT_GE(I.etat_serviteur2_falaise, 100);
    for (std::uint8_t* d : {Drapeaux()[0], Drapeaux()[2], Drapeaux()[3]})
        EXPECT_FALSE(*d);
}

TEST_F(VineyardServants, OnlyTheFirstOfTwoTakesCharge)
{
    DevantLaVigne(serviteur3_cedre, 100.0f);
    DevantLaVigne(serviteur1_etang, -100.0f);
    iChamps.Pas();
    EXPECT_TRUE(I.serviteur1_etang_raccompagne);
    EXPECT_FALSE(I.serviteur3_cedre_raccompagne);
    EXPECT_EQ(I.etat_serviteur3_cedre, kInactif);
}

TEST_F(VineyardServants, NobodyTakesChargeFromTooFarOrWhileOneIsBusyWithTheHero)
{
    Elysee::Mets(razadori, 0.0f, -1600.0f);
    DevantLaVigne(serviteur2_falaise, 0.0f);
    iChamps.Pas();
    EXPECT_FALSE(I.serviteur2_falaise_raccompagne) << "450 away";
    Elysee::Mets(razadori, 0.0f, -1500.0f);
    DevantLaVigne(serviteur2_falaise, 0.0f);
    I.etat_serviteur4_elysee = 20;
    iChamps.Pas();
    EXPECT_FALSE(I.serviteur2_falaise_raccompagne);
    EXPECT_EQ(I.etat_serviteur2_falaise, kInactif);
}

struct Liberation {
    float x, z;               // where the servant stands
    const char* destination;  // where it heads
    bool garde;               // keeps its flag
};

class EscortRelease : public VineyardServants, public ::testing::WithParamInterface<Liberation> {};

TEST_P(EscortRelease, TheFlagLastsWhileTheServantDealsWithTheHero)
{
    const Liberation& l = GetParam();
    // Another servant has the flag: nobody else takes charge meanwhile.
    I.serviteur3_cedre_raccompagne = true;
    Elysee::Mets(serviteur3_cedre, l.x, l.z);
    I.destination_serviteur3_cedre = l.destination;
    Elysee::Mets(razadori, 0.0f, -3000.0f);
    iChamps.Pas();
    EXPECT_EQ(I.serviteur3_cedre_raccompagne != 0, l.garde);
}

INSTANTIATE_TEST_SUITE_P(
    Places, EscortRelease,
    ::testing::Values(Liberation{0.0f, 0.0f, "p_hex", true}, Liberation{0.0f, 0.0f, "t_vigne_ser01", true},
                      Liberation{0.0f, 0.0f, "t_pain_ame39", true}, Liberation{0.0f, 0.0f, "t_2_3", false},
                      Liberation{0.0f, -1150.0f, "t_2_3", true}, Liberation{0.0f, -2000.0f, "p_hex", false}));

TEST_F(VineyardServants, ANewChoreStartsOnlyWhenNobodyIsBusyWithTheHero)
{
    I.etat_serviteur2_falaise = 5;
    I.etat_serviteur4_elysee = 100;
    iChamps.Pas();
    EXPECT_TRUE(I.serviteur1_de_corvee.empty());
    EXPECT_TRUE(I.serviteur2_de_corvee.empty());
    EXPECT_NE(I.etat_serviteur2_falaise, 6);

    for (std::int32_t* etat : Etats())
        *etat = kInactif;
    I.etat_serviteur2_falaise = 5;
    iChamps.Pas();
    EXPECT_FALSE(I.serviteur1_de_corvee.empty() && I.serviteur2_de_corvee.empty());
    for (std::int32_t* etat : Etats())
        EXPECT_NE(*etat, kInactif) << "every servant set off from the chore's start";
}

TEST_F(VineyardServants, TalkingToAServantWithALoafLosesTheRun)
{
    AddObjetInventaire(razadori, "x_pai2", "");
    I.time_course_pain = 4.0f;
    Elysee::Mets(serviteur4_elysee, 2000.0f, -2000.0f);
    Elysee::Mets(razadori, 2000.0f, -2200.0f, serviteur4_elysee);
    iChamps.Appuie(CIM::action);
    EXPECT_EQ(I.her_parle_fille, 4);
    EXPECT_EQ(I.time_course_pain, 0.0f);
}

TEST_F(VineyardServants, InsideTheVineyardActionOnlyReachesForTheWineSkin)
{
    // The girl close with a talk to give: not heard from the vineyard.
    I.her_parle_fille = 2;
    I.etat_fille_pain = 5;
    Elysee::Mets(fille_pain, 0.0f, 650.0f);
    Elysee::Mets(razadori, 0.0f, 450.0f, "x_outvin");
    I.etat_serviteur1_etang = 20;
    iChamps.Appuie(CIM::action);
    EXPECT_EQ(I.etat_fille_pain, 5);
    EXPECT_TRUE(FileDesChamps(razadori).empty()) << "a servant is busy with him";
    I.etat_serviteur1_etang = kInactif;
    Elysee::Mets(razadori, 0.0f, 450.0f, "x_outvin");
    iChamps.Appuie(CIM::action);
    EXPECT_FALSE(FileDesChamps(razadori).empty());
    EXPECT_EQ(I.etat_fille_pain, 5);
}

} // namespace
