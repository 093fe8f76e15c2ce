// The vineyard servant's routine in ordinary work: five walks to random
// points, the chore with its walk home and back, the flight after meeting
// the hero; one step a call, each once the previous walk is over.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/random.h"
#include "tests/game/missions/m4/cel_fn_world.h"

namespace {

using namespace cel_fn_test;
using m4e2::Ia_Serviteurs;
using m4e2::QuelleDestinationDansLesVignes;

// The point the next draws give.
std::string Prochain(std::uint32_t seed)
{
    // Seeding twice lets the test learn the point and leaves the generator ready to give it again.
    // The call under test must come next, because any draw in between would shift the result.
    host::Srand(seed);
    const std::string point = QuelleDestinationDansLesVignes();
    host::Srand(seed);
    return point;
}

// The four servants stand still in the vineyard, apart.
void EnPlace()
{
    // The hero is put far outside so that no servant meets him by chance; the tests that need him
    // near move him afterwards.
    Champs::Mets("p_se1", -600, -600);
    Champs::Mets("p_se2", 600, -600);
    Champs::Mets("p_se3", -600, 600);
    Champs::Mets("p_se4", 600, 600);
    Champs::Mets("p_hex", 0, 5000);
}

struct Pas {
    std::int32_t avant;
    std::int32_t apres;
};

class Walks : public ::testing::TestWithParam<Pas> {};

TEST_P(Walks, OneRandomPointEachOnceStill)
{
    Champs champs;
    EnPlace();
    CIM& I = InterfaceMoteur;
    I.etat_serviteur2_falaise = GetParam().avant;
    const std::string point = Prochain(11);
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, GetParam().apres);
    EXPECT_EQ(I.destination_serviteur2_falaise, point);
    EXPECT_EQ(champs.Marches(), Strings{"p_se2 > " + point});
    // The next check is only worth something if the servant is really on its way, hence the
    // assertion.
    ASSERT_TRUE(IsEnDeplacement("p_se2"));
    // Still walking: nothing more.
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, GetParam().apres);
    EXPECT_TRUE(champs.Marches().empty());
}

// Five steps lead from 0 to 5, and 5 has no step of its own: the servant then waits until the end
// of a chore puts it back to 0.
INSTANTIATE_TEST_SUITE_P(Series, Walks, ::testing::Values(Pas{0, 1}, Pas{1, 2}, Pas{2, 3}, Pas{3, 4}, Pas{4, 5}));

TEST(Walks, StatesWithoutAStepAreLeftAlone)
{
    for (std::int32_t etat : {5, 9, 18, 23, 29, 99, 103, -1}) {
        Champs champs;
        EnPlace();
        CIM& I = InterfaceMoteur;
        // The colleagues hold different states, so a stray restart or step in any of them would
        // show up too.
        FixeEtats(3, etat, 4, 0);
        I.destination_serviteur2_falaise = "t_1_1";
        Ia_Serviteurs(&I, "p_se2");
        EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{3, etat, 4, 0})) << etat;
        EXPECT_EQ(I.destination_serviteur2_falaise, "t_1_1");
        EXPECT_TRUE(champs.Marches().empty()) << etat;
    }
}

TEST(Walks, AnyOtherNameChangesNothing)
{
    Champs champs;
    EnPlace();
    CIM& I = InterfaceMoteur;
    FixeEtats(0, 0, 0, 0);
    Ia_Serviteurs(&I, "p_hex");
    // "p_se" is only the beginning of the servants' names, so this shows that a partial name is
    // not taken for one of them.
    Ia_Serviteurs(&I, "p_se");
    EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(champs.Marches().empty());
}

TEST(ChoreEnd, TheServantBackClearsItsSlotAndRestartsTheOthersButItsPartner)
{
    // avant and apres list the states of servants 1 to 4 around one call for perso; apres1 and
    // apres2 are the two chore slots after it.
    struct Cas {
        const char* perso;
        const char* corvee1;
        const char* corvee2;
        std::array<std::int32_t, 4> avant, apres;
        const char* apres1;
        const char* apres2;
    };
    // In the first case servant 1 is back at 0: its slot empties and it takes its first walk,
    // reaching 1. Servant 2 goes from 5 to 0, the partner p_se3 keeps 6, and servant 4 at 19 is
    // left alone. The other cases show that 18 and 8 are restarted as well, while 22 and 100 are
    // not.
    const Cas cas[] = {
        {"p_se1", "p_se1", "p_se3", {0, 5, 6, 19}, {1, 0, 6, 19}, "", "p_se3"},
        {"p_se3", "p_se1", "p_se3", {7, 18, 0, 22}, {7, 0, 1, 22}, "p_se1", ""},
        {"p_se2", "p_se2", "", {4, 0, 8, 100}, {0, 1, 0, 100}, "", ""},
        // Not on the chore: only its own walk.
        {"p_se4", "p_se1", "p_se3", {5, 5, 6, 0}, {5, 5, 6, 1}, "p_se1", "p_se3"},
    };
    for (const Cas& c : cas) {
        Champs champs;
        EnPlace();
        CIM& I = InterfaceMoteur;
        FixeEtats(c.avant[0], c.avant[1], c.avant[2], c.avant[3]);
        I.serviteur1_de_corvee = c.corvee1;
        I.serviteur2_de_corvee = c.corvee2;
        Ia_Serviteurs(&I, c.perso);
        EXPECT_EQ(Etats(), c.apres) << c.perso;
        EXPECT_EQ(I.serviteur1_de_corvee, c.apres1) << c.perso;
        EXPECT_EQ(I.serviteur2_de_corvee, c.apres2) << c.perso;
    }
}

TEST(ChoreEnd, TheLaterCallsOfTheFrameSeeTheRestart)
{
    Champs champs;
    EnPlace();
    CIM& I = InterfaceMoteur;
    FixeEtats(0, 5, 5, 5);
    I.serviteur1_de_corvee = "p_se1";
    // The order of the calls matters. Servant 1 comes first and puts the others from 5 to 0, so
    // their own calls take them on to 1; had it come last, they would have ended the frame at 0.
    for (const char* s : kServiteurs)
        Ia_Serviteurs(&I, s);
    // Each restarted servant took its first walk in the same frame.
    EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(champs.Marches().size(), 4u);
}

TEST(Chore, TheFirstLeavesForHomeEvenWalkingTheOthersWander)
{
    Champs champs;
    EnPlace();
    CIM& I = InterfaceMoteur;
    FixeEtats(6, 6, 6, 6);
    I.serviteur1_de_corvee = "p_se3";
    I.serviteur2_de_corvee = "p_se2";
    // Servant 3 is already walking when its turn comes, which shows that leaving for home does not
    // wait for the end of the current walk.
    VaPretEntite("p_se3", "t_5_4", false, "Marcher", -1, -1, "", false, false, true);
    champs.Marches();
    ASSERT_TRUE(IsEnDeplacement("p_se3"));
    Ia_Serviteurs(&I, "p_se3");
    EXPECT_EQ(I.etat_serviteur3_cedre, 7);
    EXPECT_EQ(I.destination_serviteur3_cedre, "t_cedre_ame39");
    EXPECT_EQ(champs.Marches(), Strings{"p_se3 > t_cedre_ame39"});

    // The second wanders while the first is far from every home place.
    const std::string point = Prochain(5);
    // As second on the chore, servant 2 stays at 6 and strolls from point to point until the first
    // nears a home place.
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 6);
    EXPECT_EQ(champs.Marches(), Strings{"p_se2 > " + point});
    // And waits while it walks.
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_TRUE(champs.Marches().empty());
    // Within 400 of any home place, not its own: it sets out, walking or
    // not.
    Champs::Mets("p_se3", 0, -2650);
    // Servant 2 is still on the walk ordered above, yet it sets out at once: the wait for the end
    // of a walk holds for wandering, not for this departure.
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 7);
    EXPECT_EQ(champs.Marches(), Strings{"p_se2 > t_falaise_ame39"});

    // Not on the chore: wanders in 6.
    const std::string autre = Prochain(6);
    // Servant 1 is in neither slot, so the partner's nearness to a home place does not send it
    // off; it only takes a random point and keeps 6.
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 6);
    EXPECT_EQ(champs.Marches(), Strings{"p_se1 > " + autre});
}

TEST(Chore, TheSecondWithoutPartnerWaitsUntilChangedFromOutside)
{
    Champs champs;
    EnPlace();
    CIM& I = InterfaceMoteur;
    FixeEtats(6, 6, 0, 0);
    I.serviteur1_de_corvee = "";
    I.serviteur2_de_corvee = "p_se2";
    // Several calls show that this is a lasting wait and not a delay of one frame: with the first
    // slot empty the servant neither wanders nor leaves.
    for (int k = 0; k < 3; ++k)
        Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 6);
    EXPECT_TRUE(champs.Marches().empty());
}

TEST(Chore, BackHomeTheServantHeadsIntoTheVineyard)
{
    Champs champs;
    EnPlace();
    CIM& I = InterfaceMoteur;
    FixeEtats(0, 0, 0, 7);
    I.destination_serviteur4_elysee = "t_pain_ame39";
    const std::string point = Prochain(9);
    Ia_Serviteurs(&I, "p_se4");
    // The state is 0 and not 1, since this walk only brings the servant back into the vineyard.
    // Once it stands still, the next step at 0 frees its chore slot and takes the first of the
    // five walks.
    EXPECT_EQ(I.etat_serviteur4_elysee, 0);
    EXPECT_EQ(I.destination_serviteur4_elysee, point);
    EXPECT_EQ(champs.Marches(), Strings{"p_se4 > " + point});
}

TEST(Flight, ToTheOtherSideThenBackToWorkOnceTheHeroIsGone)
{
    Champs champs;
    EnPlace();
    CIM& I = InterfaceMoteur;
    FixeEtats(8, 5, 6, 7);
    I.destination_serviteur1_etang = "t_2_3";
    // The hero is 400 from servant 1, near enough to keep it in flight.
    Champs::Mets("p_hex", -600, -200);
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 8);
    EXPECT_EQ(I.destination_serviteur1_etang, "t_4_1");
    // The raised flag records that the flight has been ordered; it stays up until the flight ends,
    // which is why the calls below order no second one.
    EXPECT_TRUE(I.anti_psychotage_serviteur1_etang);
    EXPECT_EQ(champs.Marches(), Strings{"p_se1 > t_4_1"});
    // Not ordered again, however long it stands.
    Champs::Mets("p_se1", -600, -600, 180);
    for (int k = 0; k < 3; ++k)
        Ia_Serviteurs(&I, "p_se1");
    EXPECT_TRUE(champs.Marches().empty());
    EXPECT_EQ(I.etat_serviteur1_etang, 8);
    // 500 away still counts as near, seen or not.
    Champs::Mets("p_hex", -600, -1100);
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 8);
    // Seen from afar.
    Champs::Mets("p_se1", -600, -600, 0);
    Champs::Mets("p_hex", -600, 2000);
    ASSERT_TRUE(IsVisible("p_se1", "p_hex"));
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 8);
    // Gone: one colleague below 6 sends it to 0.
    Champs::Mets("p_se1", -600, -600, 180);
    ASSERT_FALSE(IsVisible("p_se1", "p_hex"));
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 0);
    EXPECT_FALSE(I.anti_psychotage_serviteur1_etang);
}

TEST(Flight, BackToTheChoreWhenAllTheOthersAreAtSixOrBeyond)
{
    Champs champs;
    EnPlace();
    CIM& I = InterfaceMoteur;
    // The others stand at 6, 19 and 100, none below 6, so servant 2 goes to 6 instead of 0.
    FixeEtats(6, 8, 19, 100);
    // With the flag already up, the servant counts as having fled, and the call can go straight to
    // the end of the flight.
    I.anti_psychotage_serviteur2_falaise = 1;
    Champs::Mets("p_se2", 600, -600, 180);
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 6);
    EXPECT_FALSE(I.anti_psychotage_serviteur2_falaise);
}

TEST(Flight, AServantOnTheChoreLeavesItAndTakesARandomPoint)
{
    Champs champs;
    EnPlace();
    CIM& I = InterfaceMoteur;
    FixeEtats(8, 0, 0, 0);
    // The destination is a home place outside the vineyard, so the flight takes a random point
    // here instead of one on the other side.
    I.destination_serviteur1_etang = "t_etang_ame39";
    I.serviteur1_de_corvee = "p_se1";
    I.serviteur2_de_corvee = "p_se4";
    const std::string point = Prochain(3);
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.destination_serviteur1_etang, point);
    // The partner moves up into the first slot and the second empties, so the chore goes on with
    // p_se4 alone.
    EXPECT_EQ(I.serviteur1_de_corvee, "p_se4");
    EXPECT_EQ(I.serviteur2_de_corvee, "");
}

TEST(Walk, TheWaypointBarredForTheBusyColleagueIsGivenBackItsCost)
{
    Champs champs;
    EnPlace();
    CIM& I = InterfaceMoteur;
    FixeEtats(0, 21, 25, 0);
    Champs::Mets("p_se2", -1050, 0);
    Champs::Mets("p_hex", -650, 0);
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 1);
    // The path graph is shared, so a coefficient left changed after this walk would bend the
    // routes worked out later. Each name must exist in the graph, because the result of Find is
    // used unchecked.
    for (const char* point : kPointsDePassage)
        EXPECT_EQ(RechercheChemin.GetPathGraph().Find(point)->second.Data().coeff, 1.0f) << point;
}

} // namespace
