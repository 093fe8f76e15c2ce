// The souls of the meadow and the trident: shown with the use command to
// every soul within 600 (one showing each, or one to nobody), the souls
// within 600 back away when a showing ends; their rush to the offerings,
// their wandering over the decor's waypoints, and which of them is
// nearest a waypoint.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/asp_world.h"

namespace {

using namespace asp_test;

const std::string* const kAmes[] = {&amemorte40, &amemorte41, &amemorte42, &amemorte43};

class AspSouls : public ::testing::Test {
protected:
    void SetUp() override
    {
        iMonde.DansLePre();
        // Past the first offering: nobody wanders.
        I.etat_libation = 21;
        Asphodeles::Mets(razadori, 0.0f, 0.0f);
        MetEnMain(razadori, trident, "");
    }
    // The souls at these distances east of the hero (0 to 3 of them).
    static void Ames(std::vector<float> distances)
    {
        for (std::size_t i = 0; i < 4; ++i)
            Asphodeles::Mets(*kAmes[i], i < distances.size() ? distances[i] : 3000.0f, 1500.0f * float(i) - 2000.0f);
        for (std::size_t i = 0; i < distances.size(); ++i)
            Asphodeles::Mets(*kAmes[i], distances[i], 0.0f);
    }

    Asphodeles iMonde;
    CIM& I = InterfaceMoteur;
};

TEST_F(AspSouls, TheTridentIsShownOnceToEachSoulWithinSixHundredOrOnceToNobody)
{
    struct Cas {
        std::vector<float> distances;
        Strings gestes;
    };
    const Cas cas[] = {
        {{}, {"Montre 1"}},
        {{700}, {"Montre 1"}},
        {{599}, {"Montre 1 [flag]"}},
        // An equal last command is not queued twice: one showing.
        {{300, 599, 600}, {"Montre 1 [flag]"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.gestes.size());
        Ames(c.distances);
        for (const std::string* ame : kAmes)
            SendPersoObjetCommande(*ame, "Lire", 1, false);
        VidePersoObjetCommande(razadori);
        iMonde.Appuie(CIM::utiliser);
        EXPECT_EQ(Gestes(razadori), c.gestes);
        for (std::size_t i = 0; i < 4; ++i) {
            const bool vu = i < c.distances.size() && c.distances[i] < 600.0f;
            EXPECT_EQ(Gestes(*kAmes[i]).empty(), vu) << *kAmes[i] << ": stopped when within reach";
        }
        for (const std::string* ame : kAmes)
            VidePersoObjetCommande(*ame);
    }
}

TEST_F(AspSouls, TheFluteInHandPlaysAndTheTridentIsNotShown)
{
    Ames({300});
    MetEnMain(razadori, flute, "");
    iMonde.Appuie(CIM::utiliser);
    EXPECT_EQ(Gestes(razadori), Strings{"Jouer flute 1"});
}

// Through the game's loop the mission's range function leaves the meadow
// to the episode: one showing, not two.
TEST_F(AspSouls, TheMissionsUseCommandLeavesTheMeadowToTheEpisode)
{
    Ames({300});
    iMonde.Presse(CIM::utiliser);
    const Strings gestes = Gestes(razadori);
    EXPECT_EQ(std::count(gestes.begin(), gestes.end(), "Montre 1 [flag]"), 1);
    EXPECT_EQ(std::count(gestes.begin(), gestes.end(), "Montre 1"), 0);
}

TEST_F(AspSouls, WhenAShowingEndsTheSoulsStillWithinSixHundredBackAway)
{
    Ames({300, 650});
    I.effetTrident = 1;
    iMonde.Pas();
    EXPECT_EQ(I.effetTrident, 0);
    EXPECT_EQ(Gestes(amemorte40), (Strings{"Recule 1 > p_hex", "Defaut 3"}));
    EXPECT_EQ(Gestes(amemorte41), Strings{}) << "beyond 600";
    EXPECT_TRUE(CEffets::GetEffectName("lem1")->IsActif());
}

TEST_F(AspSouls, InTheVigilASoulRunningToItsOwnOfferingIsLeftAloneAnyOtherIsSent)
{
    Ames({});
    VaPretEntite(amemorte40, "t_offrandemiel", false, "Courir", 60.0f, 60.0f, "", true, false, false);
    VaPretEntite(amemorte41, "t_offrandemiel", false, "Courir", 60.0f, 60.0f, "", true, false, false);
    iMonde.Messages().Lines();
    m4e4::DeplacementAmesLibation();
    EXPECT_EQ(GetEntitePoursuivie(amemorte40), "t_offrandemiel");
    EXPECT_EQ(GetEntitePoursuivie(amemorte41), "t_offrandeeau") << "redirected to its own";
    EXPECT_EQ(GetEntitePoursuivie(amemorte42), "t_offrandefarine");
    EXPECT_EQ(GetEntitePoursuivie(amemorte43), "t_offrandevin");
    EXPECT_EQ(Lignes(iMonde.Messages(), "a401"), 0u);
    EXPECT_EQ(Lignes(iMonde.Messages(), "a411"), 1u);
}

TEST_F(AspSouls, InTheWayOfLightTheSoulsWanderOverItsOwnWaypoints)
{
    LoadDecor("AS2", &I);
    Ames({});
    m4e4::DeplacementAmesAleatoire();
    for (const std::string* ame : kAmes) {
        const std::string but = GetEntitePoursuivie(*ame);
        ASSERT_EQ(but.size(), 8u) << *ame;
        EXPECT_EQ(but.substr(0, 3), "pp_");
        EXPECT_EQ(but.substr(5), "as2");
        EXPECT_LE(std::stoi(but.substr(3, 2)), 27);
    }
}

TEST_F(AspSouls, TheNearestSoulStandingStillToAWaypointIsChosenInTheListsOrder)
{
    struct Cas {
        const char* nom;
        float x[4];
        bool bouge[4];
        const char* ame;
    };
    // pp_10asp stands at (0, -700); the souls along x, z -700.
    const Cas cas[] = {
        {"the nearest", {300, 200, 100, 400}, {false, false, false, false}, "p_a42"},
        {"the nearest moving: the next", {300, 200, 100, 400}, {false, false, true, false}, "p_a41"},
        {"all moving", {300, 200, 100, 400}, {true, true, true, true}, "p_a43"},
        {"a tie: neither wins", {100, 100, 300, 400}, {false, false, false, false}, "p_a43"},
        {"the first", {50, 200, 100, 400}, {false, false, false, false}, "p_a40"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (std::size_t i = 0; i < 4; ++i) {
            Asphodeles::Mets(*kAmes[i], c.x[i], -700.0f);
            StopPerso(*kAmes[i]);
            if (c.bouge[i])
                VaPretEntite(*kAmes[i], "pp_27asp", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
        }
        EXPECT_EQ(m4e4::AmeProchePP("pp_10asp"), c.ame);
    }
}

} // namespace
