// Who sees whom in the vineyard: a servant backs off before a colleague
// busy with the hero, lets a colleague standing between it and the hero
// take him up or takes him up itself, and two servants at work that meet
// exchange their tasks.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/random.h"
#include "tests/game/missions/m4/cel_fn_world.h"

namespace {

using namespace cel_fn_test;
using m4e2::EstEntre2Entite;
using m4e2::LeServiteurTourneLeDos;
using m4e2::QuiVoitQui;
using m4e2::ServiteurStopDevantRazadori;

// Servants 2 to 4 out of the way in the vineyard's corners, facing away
// from its middle.
void AuxCoins()
{
    // At 900 on both axes they are still inside the square, which ends at 1000, but about 1273
    // from its middle, far beyond the ranges of 400 and 100 that the watch tests measure.
    Champs::Mets("p_se2", 900, -900, 180);
    Champs::Mets("p_se3", -900, 900, 0);
    Champs::Mets("p_se4", 900, 900, 0);
}

struct Foyer {
    // Where servant 2 stands, while the two foci stay at (-500, 0) and (500, 0).
    float x, z;
    bool dedans;
};

class Ellipse : public ::testing::TestWithParam<Foyer> {};

TEST_P(Ellipse, InsideTheEllipseThroughTheBisectorPoints)
{
    const Foyer& f = GetParam();
    Champs champs;
    Champs::Mets("p_se1", -500, 0);
    Champs::Mets("p_hex", 500, 0);
    Champs::Mets("p_se2", f.x, f.z);
    EXPECT_EQ(EstEntre2Entite("p_se2", "p_se1", "p_hex", 150.0f), f.dedans);
}

// The border is the sum of distances to both foci that a point 150 off the middle has: 2 *
// sqrt(500 * 500 + 150 * 150), about 1044.03, itself inside. So (522, 0) with 22 + 1022 = 1044 is
// between, and (523, 0) with 1046 is not. A focus is inside too, but (-600, 0) with 1200 lies
// behind it.
INSTANTIATE_TEST_SUITE_P(Points, Ellipse,
                         ::testing::Values(Foyer{0, 0, true}, Foyer{-500, 0, true}, Foyer{300, 0, true},
                                           Foyer{0, 150, true}, Foyer{0, -150, true}, Foyer{0, 151, false},
                                           Foyer{0, -151, false}, Foyer{522, 0, true}, Foyer{523, 0, false},
                                           Foyer{-600, 0, false}, Foyer{2000, 2000, false}));

TEST(Ellipse, ANameNotFoundIsNeverBetween)
{
    Champs champs;
    Champs::Mets("p_se1", -500, 0);
    Champs::Mets("p_hex", 500, 0);
    EXPECT_FALSE(EstEntre2Entite("p_personne", "p_se1", "p_hex", 150.0f));
    // The messages are taken unread: the test makes no claim about what the unknown name reports.
    champs.Messages().Take();
}

TEST(BackToBack, TheServantTurnsItsBackOnTheOther)
{
    struct Cas {
        float x, z;        // the other
        float dos_x, dos_z; // the point it faces afterwards
    };
    // In the second row the servant already has its back to the other, since heading 0 faces +z,
    // and must end up facing the same way.
    for (const Cas& c : {Cas{0, 500, 0, -500}, Cas{0, -500, 0, 500}, Cas{500, 0, -500, 0}, Cas{-400, 400, 400, -400}}) {
        Champs champs;
        Champs::Mets("p_se1", 0, 0, 0);
        Champs::Mets("p_se2", c.x, c.z);
        // Servant 3 is a mere marker at the mirrored point, so that the facing can be measured
        // with ISOriente2D.
        Champs::Mets("p_se3", c.dos_x, c.dos_z);
        // The result is false even though the turn was made, so a caller cannot read from it
        // whether the servant turned.
        EXPECT_FALSE(LeServiteurTourneLeDos("p_se1", "p_se2"));
        EXPECT_TRUE(ISOriente2D("p_se1", "p_se3", 2.0f)) << c.x << " " << c.z;
        EXPECT_FALSE(ISOriente2D("p_se1", "p_se2", 90.0f)) << c.x << " " << c.z;
    }
}

TEST(BackToBack, TowardsWhatIsNoCharacterAQuarterTurnAndAHalf)
{
    Champs champs;
    Champs::Mets("p_se1", 0, 0, 0);
    Champs::Mets("p_se2", 0, 500);
    Champs::Mets("p_se3", 0, -500);
    Champs::Mets("p_se4", 500, 0);
    Champs::Mets("p_hex", -500, 0);
    // "t_1_1" is a zone at (-800, -600). Its true opposite lies towards (800, 600), about 37
    // degrees off the x axis, so the tolerance of 2 below tells a turned back from the fixed turn
    // to the side.
    EXPECT_FALSE(LeServiteurTourneLeDos("p_se1", "t_1_1"));
    // Facing neither ahead nor behind: to one side.
    EXPECT_FALSE(ISOriente2D("p_se1", "p_se2", 10.0f));
    EXPECT_FALSE(ISOriente2D("p_se1", "p_se3", 10.0f));
    // Either side passes, so the test does not fix the sense of the turn.
    EXPECT_TRUE(ISOriente2D("p_se1", "p_se4", 2.0f) || ISOriente2D("p_se1", "p_hex", 2.0f));
}

// The two chore slots before the stop and after it.
struct Arret {
    const char* corvee1;
    const char* corvee2;
    const char* apres1;
    const char* apres2;
};

class StopBeforeHero : public ::testing::TestWithParam<Arret> {};

TEST_P(StopBeforeHero, StopsFacesHimAndLeavesTheChore)
{
    const Arret& a = GetParam();
    Champs champs;
    CIM& I = InterfaceMoteur;
    // The servant looks along -z with the hero on the +z side, so facing him takes a real turn.
    Champs::Mets("p_se2", 0, 0, 180);
    Champs::Mets("p_hex", 0, 300);
    // A walk must be under way, or finding the servant at rest afterwards would prove nothing.
    VaPretEntite("p_se2", "t_1_1", false, "Marcher", -1, -1, "", false, false, true);
    I.serviteur1_de_corvee = a.corvee1;
    I.serviteur2_de_corvee = a.corvee2;
    ServiteurStopDevantRazadori(&I, "p_se2");
    EXPECT_FALSE(IsEnDeplacement("p_se2"));
    // Vers also accepts a turn still waiting in the queue, so no time has to pass first.
    EXPECT_TRUE(Vers("p_se2", "p_hex"));
    EXPECT_EQ(I.serviteur1_de_corvee, a.apres1);
    EXPECT_EQ(I.serviteur2_de_corvee, a.apres2);
}

// Leaving slot 1 moves the partner up: "p_se2", "p_se4" becomes "p_se4" and an empty slot. Leaving
// slot 2 just empties it, and a servant in neither slot changes nothing.
INSTANTIATE_TEST_SUITE_P(Chores, StopBeforeHero,
                         ::testing::Values(Arret{"p_se2", "p_se4", "p_se4", ""}, Arret{"p_se2", "", "", ""},
                                           Arret{"p_se1", "p_se2", "p_se1", ""},
                                           Arret{"p_se1", "p_se3", "p_se1", "p_se3"},
                                           Arret{"", "", "", ""}));

// The servant in the vineyard's middle facing the hero 300 ahead of it.
void FaceAuHeros()
{
    Champs::Mets("p_se1", 0, 0, 0);
    Champs::Mets("p_hex", 0, 300);
    // This places servants 2 to 4 anew, so a test that wants one of them elsewhere must move it
    // after calling this helper.
    AuxCoins();
}

TEST(Watch, LeftUntouchedOutsideTheVineyardBusyOrBackingOff)
{
    struct Cas {
        float x, z;
        std::int32_t etat;
    };
    // The first row is ruled out by place, z -1100 being past the edge at -1000. The others stand
    // in the middle with the hero 300 ahead, so their state alone must stop the call.
    for (const Cas& c : {Cas{0, -1100, 0}, Cas{0, 0, 20}, Cas{0, 0, 25}, Cas{0, 0, 100}, Cas{0, 0, 8}}) {
        Champs champs;
        CIM& I = InterfaceMoteur;
        FaceAuHeros();
        Champs::Mets("p_se1", c.x, c.z, 0);
        FixeEtats(c.etat, 0, 0, 0);
        I.destination_serviteur1_etang = "t_1_1";
        I.serviteur1_de_corvee = "p_se1";
        QuiVoitQui(&I, "p_se1");
        EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{c.etat, 0, 0, 0})) << c.etat;
        EXPECT_EQ(I.destination_serviteur1_etang, "t_1_1");
        EXPECT_EQ(I.serviteur1_de_corvee, "p_se1");
        EXPECT_TRUE(champs.Marches().empty());
        EXPECT_FALSE(Champs::EstEntendu(2, 1, 1));
    }
}

TEST(Watch, BacksOffWhenAColleagueDealsWithTheHero)
{
    struct Cas {
        float hx, hz;       // the hero
        float cx, cz;       // the busy colleague, servant 3
        // The rows take 20, 21, 22 and 29 as dealing with the hero, and 30 as no longer doing so.
        std::int32_t etat3;
        std::int32_t apres;
    };
    // The hero's range excludes its limit: 399 counts, 400 does not. The servant looks along +z,
    // so a hero at z -300 or a colleague at z -90 is behind it and goes unseen, however near.
    const Cas cas[] = {
        // Seeing the hero within 400.
        {0, 300, -900, 900, 21, 8},
        {0, 399, -900, 900, 29, 8},
        // Seeing the colleague within 100.
        {0, -300, 0, 90, 20, 8},
        // Neither: nothing, and no hunt while the colleague is busy.
        {0, 400, -900, 900, 21, 0},
        {0, -300, 0, -90, 22, 0},
        {0, -300, 0, 90, 30, 0},
    };
    for (const Cas& c : cas) {
        Champs champs;
        CIM& I = InterfaceMoteur;
        FaceAuHeros();
        Champs::Mets("p_hex", c.hx, c.hz);
        Champs::Mets("p_se3", c.cx, c.cz);
        FixeEtats(0, 0, c.etat3, 0);
        I.destination_serviteur1_etang = "t_1_1";
        I.serviteur1_de_corvee = "p_se1";
        // With servants 1 and 4 on the chore, backing off must also move servant 4 up to slot 1.
        I.serviteur2_de_corvee = "p_se4";
        QuiVoitQui(&I, "p_se1");
        EXPECT_EQ(I.etat_serviteur1_etang, c.apres) << c.hz << " " << c.cz << " " << c.etat3;
        EXPECT_EQ(I.serviteur1_de_corvee, c.apres == 8 ? "p_se4" : "p_se1");
        // In the third row the servant saw the colleague, not the hero behind it, and still has to
        // turn to the hero.
        if (c.apres == 8) {
            EXPECT_TRUE(Vers("p_se1", "p_hex")) << c.hz << " " << c.cz;
        }
    }
}

TEST(Watch, ALoneServantTakesUpTheHeroItSees)
{
    Champs champs;
    CIM& I = InterfaceMoteur;
    FaceAuHeros();
    Champs::Mets("p_hex", 0, 100);
    // No colleague is in the twenties. Servant 4 in state 8 is itself backing off, which does not
    // hold this one back.
    FixeEtats(3, 0, 5, 8);
    QuiVoitQui(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 20);
    EXPECT_EQ(I.destination_serviteur1_etang, "p_hex");
    EXPECT_TRUE(Champs::EstEntendu(2, 1, 1));
}

TEST(Watch, AServantAlreadyFollowingIsNotTakenUpAgain)
{
    Champs champs;
    CIM& I = InterfaceMoteur;
    FaceAuHeros();
    FixeEtats(19, 0, 0, 0);
    // State 19 with the hero as destination is a pursuit under way. The spoken line is checked
    // too, since a second take-up would mark it.
    I.destination_serviteur1_etang = "p_hex";
    QuiVoitQui(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 19);
    EXPECT_FALSE(Champs::EstEntendu(2, 1, 1));
}

TEST(Watch, AColleagueBetweenTakesUpTheHeroAndThisOneGoesElsewhere)
{
    // Servant 2, 3 or 4 on the way: the later ones make it walk twice.
    for (const char* entre : {"p_se2", "p_se3", "p_se4"}) {
        Champs champs;
        CIM& I = InterfaceMoteur;
        FaceAuHeros();
        // Along the waypoints: the colleague 150 from the hero by the
        // path, close enough to stop him at once.
        Champs::Mets("p_hex", 0, 0);
        Champs::MetsFace("p_se1", -600, 0, "p_hex");
        Champs::Mets(entre, -150, 0);
        ASSERT_LT(DistanceDeplacement(entre, "p_hex", true, true), 200.0f);
        // Four different states, so that the colleague's change to 20 cannot be mistaken for
        // another servant's.
        FixeEtats(0, 1, 2, 3);
        // The opposite of "t_2_3" is "t_4_1": column 2 of 5 mirrors to 4, and row 3, in the upper
        // half, goes to the far end, 1.
        I.destination_serviteur1_etang = "t_2_3";
        champs.Marches();
        QuiVoitQui(&I, "p_se1");
        // The fifth character gives the index: "p_se3" has '3', so n is 2, and that servant's line
        // on taking up the hero is 2 * 2 + 1 = 5.
        const int n = entre[4] - '1';
        EXPECT_EQ(Etats()[static_cast<std::size_t>(n)], 20) << entre;
        EXPECT_TRUE(Champs::EstEntendu(2, static_cast<std::uint8_t>(2 * n + 1), 1)) << entre;
        EXPECT_EQ(I.etat_serviteur1_etang, 0);
        EXPECT_EQ(I.destination_serviteur1_etang, "t_4_1");
        const Strings une = {"p_se1 > t_4_1"};
        const Strings deux = {"p_se1 > t_4_1", "p_se1 > t_4_1"};
        Strings marches;
        // The log holds everybody's walks, so those of servant 1 are picked out first.
        for (const std::string& m : champs.Marches())
            if (m.rfind("p_se1 ", 0) == 0)
                marches.push_back(m);
        EXPECT_EQ(marches, n == 1 ? une : deux) << entre;
        // The path graph outlives the call, so a coefficient left changed would weigh on later
        // path searches.
        for (const char* point : kPointsDePassage)
            EXPECT_EQ(RechercheChemin.GetPathGraph().Find(point)->second.Data().coeff, 1.0f) << point;
    }
}

TEST(Watch, AColleagueBetweenThatFollowsTheHeroSendsThisOneAway)
{
    Champs champs;
    CIM& I = InterfaceMoteur;
    FaceAuHeros();
    // At 150 the colleague is on the line to the hero at 300, yet more than 100 from this servant,
    // so the two do not count as meeting.
    Champs::Mets("p_se3", 0, 150, 0);
    // On the chore, this one leaves it for a random point.
    FixeEtats(4, 0, 19, 0);
    I.destination_serviteur1_etang = "t_2_3";
    I.serviteur1_de_corvee = "p_se1";
    I.serviteur2_de_corvee = "p_se2";
    champs.Marches();
    // The same seed is set before the expected draw and before the call, so both give the same
    // point. This holds as long as QuiVoitQui draws nothing before choosing it.
    host::Srand(4);
    const std::string point = m4e2::QuelleDestinationDansLesVignes();
    host::Srand(4);
    QuiVoitQui(&I, "p_se1");
    EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{4, 0, 19, 0}));
    EXPECT_EQ(I.destination_serviteur1_etang, point);
    EXPECT_EQ(I.serviteur1_de_corvee, "p_se2");
    EXPECT_EQ(champs.Marches(), Strings{"p_se1 > " + point});
    EXPECT_FALSE(Champs::EstEntendu(2, 5, 1));
}

TEST(Meeting, TwoAtWorkExchangeTheirTasksAndTheSecondGivesThemBack)
{
    Champs champs;
    CIM& I = InterfaceMoteur;
    FaceAuHeros();
    // The hero outside the vineyard: no hunt.
    Champs::Mets("p_hex", 0, 1500);
    // At 90 the colleague is within the meeting range of 100; servant 2, also at work, is far off
    // in its corner and must keep state 5.
    Champs::Mets("p_se3", 0, 90, 0);
    FixeEtats(2, 5, 6, 0);
    I.destination_serviteur1_etang = "t_1_1";
    I.destination_serviteur3_cedre = "t_cedre_ame39";
    // The chore slot holds servant 3, so it has to change to servant 1 along with the state and
    // the destination.
    I.serviteur1_de_corvee = "p_se3";
    I.serviteur2_de_corvee = "p_se4";
    champs.Marches();
    QuiVoitQui(&I, "p_se1");
    EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{6, 5, 2, 0}));
    EXPECT_EQ(I.destination_serviteur1_etang, "t_cedre_ame39");
    EXPECT_EQ(I.destination_serviteur3_cedre, "t_1_1");
    EXPECT_EQ(I.serviteur1_de_corvee, "p_se1");
    EXPECT_EQ(I.serviteur2_de_corvee, "p_se4");
    EXPECT_EQ(champs.Marches(), (Strings{"p_se1 > t_cedre_ame39", "p_se3 > t_1_1"}));
    // Back to back.
    EXPECT_FALSE(ISOriente2D("p_se1", "p_se3", 90.0f));
    EXPECT_FALSE(ISOriente2D("p_se3", "p_se1", 90.0f));

    // The other's call, later in the frame, gives them back.
    QuiVoitQui(&I, "p_se3");
    EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{2, 5, 6, 0}));
    EXPECT_EQ(I.destination_serviteur1_etang, "t_1_1");
    EXPECT_EQ(I.destination_serviteur3_cedre, "t_cedre_ame39");
    EXPECT_EQ(I.serviteur1_de_corvee, "p_se3");
    EXPECT_EQ(champs.Marches(), (Strings{"p_se3 > t_cedre_ame39", "p_se1 > t_1_1"}));
}

TEST(Meeting, APursuitIsPassedOnToTheColleagueAtWork)
{
    Champs champs;
    CIM& I = InterfaceMoteur;
    FaceAuHeros();
    Champs::Mets("p_hex", 0, 1500);
    // The distance is sqrt(50 * 50 + 50 * 50), about 71, so they meet.
    Champs::Mets("p_se2", 50, 50, 0);
    FixeEtats(19, 3, 19, 0);
    I.destination_serviteur1_etang = "p_hex";
    I.destination_serviteur2_falaise = "t_5_4";
    QuiVoitQui(&I, "p_se1");
    // The calling servant may hand over a pursuit, its 19 going to servant 2 and the 3 coming
    // back. Servant 3, pursuing in its corner, is not touched.
    EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{3, 19, 19, 0}));
    EXPECT_EQ(I.destination_serviteur2_falaise, "p_hex");
}

TEST(Meeting, OnlyColleaguesAtWorkWithin100)
{
    // These are the colleague's states; the caller is at work in state 1. A colleague in 19 is
    // passed over, though a caller in 19 was not.
    for (std::int32_t etat : {19, 8}) {
        Champs champs;
        CIM& I = InterfaceMoteur;
        FaceAuHeros();
        Champs::Mets("p_hex", 0, 1500);
        Champs::Mets("p_se2", 50, 50, 0);
        // Exactly 100 away, to show that the range excludes its limit; servant 2 at about 71 is
        // inside it.
        Champs::Mets("p_se4", 0, 100, 0);
        FixeEtats(1, etat, 0, 4);
        I.destination_serviteur1_etang = "t_1_1";
        I.destination_serviteur2_falaise = "t_2_2";
        QuiVoitQui(&I, "p_se1");
        // State 8 is at work: it is met; 19 is not, and servant 4 at 100
        // is not near.
        EXPECT_EQ(Etats(), etat == 8 ? (std::array<std::int32_t, 4>{8, 1, 0, 4})
                                     : (std::array<std::int32_t, 4>{1, 19, 0, 4}));
    }
}

} // namespace
