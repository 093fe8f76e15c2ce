// A servant leads the hero out of the vineyard: it follows him, stops him
// and speaks, the screen fades to white, both stand at the vineyard's edge
// as it fades back, and after its last word the servant goes back to work.
#include <gtest/gtest.h>

#include <string>

#include "game/scenario/script_fades.h"
#include "platform/host/random.h"
#include "tests/game/missions/m4/cel_fn_world.h"

namespace {

using namespace cel_fn_test;
using m4e2::Ia_Serviteurs;

// Servant 1 follows the hero along the waypoints; the others work in the
// vineyard's corners.
void Poursuite(float distance)
{
    // Servant 1 stands on the same line as the hero, so distance is the straight gap between them;
    // the tests that need the real walk measure it themselves.
    Champs::Mets("p_hex", 0, 0);
    StopIa("p_hex");
    Champs::MetsFace("p_se1", -distance, 0, "p_hex");
    Champs::Mets("p_se2", 900, -900);
    Champs::Mets("p_se3", -900, 900);
    Champs::Mets("p_se4", 900, 900);
    CIM& I = InterfaceMoteur;
    // Destinations inside the vineyard keep the colleagues from counting as away, which would
    // change where servant 1 is sent when it stops following.
    for (std::string* d : {&I.destination_serviteur2_falaise, &I.destination_serviteur3_cedre,
                           &I.destination_serviteur4_elysee})
        *d = "t_3_3";
    I.destination_serviteur1_etang = "p_hex";
}

// autres holds the states of servants 2 to 4, and apres the state servant 1 must have after one
// call.
struct Abandon {
    std::array<std::int32_t, 3> autres;
    std::int32_t apres;
};

class GiveUp : public ::testing::TestWithParam<Abandon> {};

TEST_P(GiveUp, AsSoonAsAnotherServantIsAboveNineteen)
{
    const Abandon& a = GetParam();
    Champs champs;
    Poursuite(150);
    CIM& I = InterfaceMoteur;
    FixeEtats(19, a.autres[0], a.autres[1], a.autres[2]);
    // The flag is raised beforehand so that finding it down afterwards proves that giving up
    // clears it.
    I.anti_psychotage_serviteur1_etang = 1;
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, a.apres);
    EXPECT_FALSE(I.anti_psychotage_serviteur1_etang);
    // At 150 the servant would otherwise stop the hero and speak this line, as CatchUp shows; a
    // colleague above 19 must win over the short distance.
    EXPECT_FALSE(Champs::EstEntendu(2, 1, 1)) << "without a word";
}

// Each colleague in turn is the one above 19. The servant goes to 0 when another is below 6, as in
// {20, 0, 0}, and to 6 when all three are at 6 or beyond, as in {6, 100, 7}.
INSTANTIATE_TEST_SUITE_P(Colleagues, GiveUp,
                         ::testing::Values(Abandon{{20, 0, 0}, 0}, Abandon{{6, 100, 7}, 6}, Abandon{{6, 6, 22}, 6},
                                           Abandon{{0, 5, 102}, 0}));

struct Sortie {
    std::array<const char*, 3> destinations;  // of servants 2 to 4
    int dehors;                               // a servant outside the vineyard, or 0
    std::int32_t apres;
};

class HeroLeft : public ::testing::TestWithParam<Sortie> {};

TEST_P(HeroLeft, BackToTheChoreIfSomeoneIsAwayOtherwiseToWork)
{
    const Sortie& s = GetParam();
    Champs champs;
    Poursuite(150);
    CIM& I = InterfaceMoteur;
    // This replaces the place given by Poursuite: the hero is now outside, while all four servants
    // still stand within the vineyard.
    Champs::Mets("p_hex", 0, 1500);
    // With the three colleagues at 0, their states give no reason for 6, so only a destination or
    // a place outside can lead to it.
    FixeEtats(19, 0, 0, 0);
    I.destination_serviteur2_falaise = s.destinations[0];
    I.destination_serviteur3_cedre = s.destinations[1];
    I.destination_serviteur4_elysee = s.destinations[2];
    // dehors counts servants from 1 while the array counts from 0, so 2 moves p_se2; 0 moves
    // nobody.
    if (s.dehors != 0)
        Champs::Mets(kServiteurs[static_cast<std::size_t>(s.dehors - 1)], 0, -2000);
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, s.apres);
}

// A destination such as t_falaise_ame39 is enough for 6 even if that servant still stands inside,
// and a servant placed outside is enough even if it is heading for t_1_1. The hero, t_vigne_ser01
// and an empty destination do not count as away.
INSTANTIATE_TEST_SUITE_P(
    Vineyard, HeroLeft,
    ::testing::Values(Sortie{{"t_3_3", "t_1_1", "p_hex"}, 0, 0}, Sortie{{"t_falaise_ame39", "t_1_1", "t_2_2"}, 0, 6},
                      Sortie{{"t_1_1", "t_1_1", "t_etang_ame39"}, 0, 6}, Sortie{{"t_1_1", "t_1_1", "t_1_1"}, 2, 6},
                      Sortie{{"t_1_1", "t_1_1", "t_1_1"}, 4, 6}, Sortie{{"t_vigne_ser01", "", "t_1_1"}, 0, 0}));

// min and max bound the measured walk, min included and max not, so a change in the waypoints
// fails the setup check rather than the checks on the servant.
struct Rattrapage {
    float distance;
    float min, max;
    std::int32_t apres;
    bool marche;
};

class CatchUp : public ::testing::TestWithParam<Rattrapage> {};

TEST_P(CatchUp, StoppedAtOnceOrWalkedUpToOrStillFollowed)
{
    const Rattrapage& r = GetParam();
    Champs champs;
    Poursuite(r.distance);
    CIM& I = InterfaceMoteur;
    // The hero is given a walk first; otherwise finding him still after the call would not prove
    // that the servant stopped him.
    VaPretEntite("p_hex", "t_5_4", false, "Marcher", -1, -1, "", false, false, true);
    StopIa("p_hex");
    const float d = DistanceDeplacement("p_se1", "p_hex", true, true);
    ASSERT_GE(d, r.min);
    ASSERT_LT(d, r.max);
    // Reading the list also empties it, so the hero's own walk is dropped and the later check sees
    // only what the servant's call ordered.
    champs.Marches();
    // A colleague at exactly 19 is allowed here: only one above 19 makes the servant give up.
    FixeEtats(19, 0, 6, 19);
    I.her_se_protege = 1;
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, r.apres);
    const bool pris = r.apres == 20;
    EXPECT_EQ(Champs::EstEntendu(2, 1, 1), pris);
    EXPECT_EQ(I.serviteur1_etang_raccompagne, pris);
    EXPECT_EQ(I.her_se_protege, pris ? 0 : 1);
    EXPECT_EQ(GetIa("p_hex"), pris);
    if (pris) {
        EXPECT_FALSE(IsEnDeplacement("p_hex")) << "the hero is stopped";
    }
    EXPECT_EQ(I.destination_serviteur1_etang, "p_hex");
    // Only the middle distance orders a walk: at 150 the servant is close enough already, and at
    // 700 it keeps following without a new order.
    EXPECT_EQ(champs.Marches(), r.marche ? Strings{"p_se1 > p_hex"} : Strings{});
    if (pris) {
        EXPECT_TRUE(Vers("p_hex", "p_se1"));
    }
}

// 3.4e38f is close to the largest float, so the last case has in effect no upper bound.
INSTANTIATE_TEST_SUITE_P(Distances, CatchUp,
                         ::testing::Values(Rattrapage{150, 0, 200, 20, false}, Rattrapage{300, 200, 400, 20, true},
                                           Rattrapage{700, 400, 3.4e38f, 19, false}));

TEST(Escort, FadeToTheEdgeOfTheVineyardAndBack)
{
    Champs champs;
    Poursuite(150);
    CIM& I = InterfaceMoteur;
    FixeEtats(20, 5, 8, 8);
    I.anti_psychotage_serviteur3_cedre = 1;
    I.anti_psychotage_serviteur4_elysee = 1;
    Champs::Tient("x_outvin");
    Champs::Anim("p_hex", "pause");
    // The servant's line is playing: no fade yet.
    AfficheDialogueNB(4, 2, 1, 2, 1);
    // The line has to be playing before the first call, since the fade is held back only while a
    // dialogue is on.
    ASSERT_TRUE(IsModeDialogue());
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 20);
    EXPECT_FALSE(I.her_se_protege);
    EXPECT_FALSE(bfadein);
    EXPECT_EQ(File("p_hex"), Strings{"Ranger trousse 1 EnleveEnMain p_hex"}) << "the wine skin put away";
    // The action command cuts the line short.
    champs.Scenario().Press(CIM::action, [](CIM* interf) { Ia_Serviteurs(interf, "p_se1"); });
    // The overlay's look in that frame ends the stopped line.
    pClassDialogue->GetCurrentRepliqueOfDialogue();
    EXPECT_FALSE(IsModeDialogue());
    // The frame that cuts the line does not start the fade yet; that takes the next call.
    EXPECT_FALSE(I.her_se_protege);
    // Then the fade to white.
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_TRUE(I.her_se_protege);
    EXPECT_TRUE(I.her_sort_vigne);
    EXPECT_TRUE(bfadein);
    EXPECT_EQ(I.destination_serviteur1_etang, "t_vigne_ser01");
    EXPECT_EQ(I.etat_serviteur1_etang, 20);
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 20) << "until the fade has ended";

    Champs::FinDesFondus();
    // The first call after the white is complete does three things at once: it moves both to the
    // edge, 100 apart, starts the fade back and goes from 20 to 21.
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 21);
    EXPECT_TRUE(AuSol("p_hex", 1200, 0));
    EXPECT_TRUE(AuSol("p_se1", 1300, 0));
    EXPECT_TRUE(bfadeout);
    EXPECT_TRUE(I.her_sort_vigne);
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 21) << "until the fade back has ended";

    // The fleeing colleagues take a new way; the servant speaks again.
    Champs::FinDesFondus();
    champs.Marches();
    // The hero's AI is switched on so that the later check can show that this step switches it
    // off.
    RunIa("p_hex");
    // The point is drawn once to learn it, then the same seed is set again so that the call draws
    // it too. It goes to servant 3, whose new way is therefore drawn before servant 4's.
    host::Srand(8);
    const std::string point3 = m4e2::QuelleDestinationDansLesVignes();
    host::Srand(8);
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 22);
    // The fleeing servants get a new way here but stay at 8; they return to work only when the
    // dialogue is over.
    EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{22, 5, 8, 8}));
    EXPECT_FALSE(I.anti_psychotage_serviteur3_cedre);
    EXPECT_FALSE(I.anti_psychotage_serviteur4_elysee);
    EXPECT_EQ(I.destination_serviteur3_cedre, point3);
    EXPECT_EQ(Gestes("p_se3"), Strings{"Defaut 2"});
    EXPECT_EQ(Gestes("p_se4"), Strings{"Defaut 2"});
    const Strings marches = champs.Marches();
    // The size is checked with an assertion because the next lines index both entries.
    ASSERT_EQ(marches.size(), 2u);
    EXPECT_EQ(marches[0], "p_se3 > " + point3);
    EXPECT_EQ(marches[1], "p_se4 > " + I.destination_serviteur4_elysee);
    EXPECT_FALSE(GetIa("p_hex"));
    EXPECT_FALSE(I.her_se_protege);
    EXPECT_FALSE(I.her_sort_vigne);
    EXPECT_TRUE(Champs::EstEntendu(2, 2, 1));
    EXPECT_TRUE(IsModeDialogue());

    // Its last word over, back to work with the fleeing ones.
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(I.etat_serviteur1_etang, 22);
    Champs::FinDuDialogue();
    Ia_Serviteurs(&I, "p_se1");
    // Servant 2 at 5 is still in ordinary work, so the leader and the two servants at 8 go to 0,
    // while 5 stays as it is.
    EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{0, 5, 0, 0}));
    EXPECT_TRUE(I.serviteur1_etang_raccompagne) << "the episode clears it";
}

TEST(Escort, BackToTheChoreWhenOneRuns)
{
    Champs champs;
    Poursuite(150);
    CIM& I = InterfaceMoteur;
    // No colleague is below 6 this time, so both the leader and servant 2, which was fleeing at 8,
    // go to 6. Servants 3 and 4 keep 6 and 7. No dialogue is playing, so a single call is enough.
    FixeEtats(22, 8, 6, 7);
    I.anti_psychotage_serviteur2_falaise = 1;
    I.serviteur1_de_corvee = "p_se4";
    Ia_Serviteurs(&I, "p_se1");
    EXPECT_EQ(Etats(), (std::array<std::int32_t, 4>{6, 6, 6, 7}));
    EXPECT_FALSE(I.anti_psychotage_serviteur2_falaise);
}

} // namespace
