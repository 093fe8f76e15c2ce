// A servant's talk outside the vineyard: its subjects, the glass of wine
// taken out, poured and drunk, and the servant walking on.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/missions/m4/cel_fn_world.h"

namespace {

using namespace cel_fn_test;
using m4e2::Ia_Serviteurs;
using m4e2::MetEnMainVerre;

// Servant 2 before the vineyard with the hero, on its way.
void DevantLaVigne(const char* destination = "t_3_3")
{
    // Both stand past the vineyard's edge at z 1000. The hero keeps heading 0 and so faces +z,
    // towards the servant 200 further on, who is turned to face him.
    Champs::Mets("p_hex", 0, 1300);
    Champs::MetsFace("p_se2", 0, 1500, "p_hex");
    Champs::Anim("p_hex", "pause");
    InterfaceMoteur.destination_serviteur2_falaise = destination;
}

TEST(Talk, TheOpeningOffersTheServantsFourSubjects)
{
    // Each servant gets a new Champs, so that no queue or heard line of one round reaches the
    // next.
    for (int n = 0; n < 4; ++n) {
        Champs champs;
        CIM& I = InterfaceMoteur;
        const std::string s = kServiteurs[static_cast<std::size_t>(n)];
        Champs::Mets("p_hex", 0, 1300);
        Champs::Mets(s, 0, 1500);
        // The wine skin gives the hero something to put away, which the queue checked below shows.
        Champs::Tient("x_outvin");
        Champs::Anim("p_hex", "pause");
        // His Ia is started first, so that finding it stopped after the call proves the opening
        // stopped it.
        RunIa("p_hex");
        std::int32_t* etats[] = {&I.etat_serviteur1_etang, &I.etat_serviteur2_falaise, &I.etat_serviteur3_cedre,
                                 &I.etat_serviteur4_elysee};
        *etats[n] = 100;
        // The walks logged so far are read and dropped, so the check at the end sees those of the
        // call alone.
        champs.Marches();
        Ia_Serviteurs(&I, s);
        EXPECT_EQ(*etats[n], 101);
        EXPECT_FALSE(GetIa("p_hex"));
        EXPECT_EQ(File("p_hex"), Strings{"Ranger trousse 1 EnleveEnMain p_hex"});
        // A servant owns five consecutive dialogue numbers, an opening and four subjects. Servant
        // 3 (n = 2) opens with 11 and offers 12 to 15.
        const int premier = 5 * n + 1;
        EXPECT_TRUE(Champs::EstEntendu(12, static_cast<std::uint8_t>(premier), 1)) << s;
        EXPECT_EQ(ListeAffichee(), (std::vector<int>{premier + 1, premier + 2, premier + 3, premier + 4}));
        EXPECT_EQ(champs.Marches(), Strings{s + " > p_hex"});
    }
}

TEST(Talk, WithoutTheWineTheServantWalksOnOnceAllIsClosed)
{
    for (const char* destination : {"t_falaise_ame39", "t_pain_ame39", "t_3_3", "p_hex"}) {
        Champs champs;
        CIM& I = InterfaceMoteur;
        DevantLaVigne(destination);
        FixeEtats(0, 101, 0, 0);
        AfficheDialogue(4, 2, 1, 12, 6, false);
        Ia_Serviteurs(&I, "p_se2");
        EXPECT_EQ(I.etat_serviteur2_falaise, 101);
        Champs::FinDuDialogue();
        ClearSujet();
        // The talk goes through a playing line, the subject list and then nothing open. Each of
        // the first two must hold state 101 by itself, so the line is closed before the list is
        // shown.
        AddSujet(4, 2, 1, 12, 7);
        ASSERT_TRUE(AfficheListeSujet(false, false, false, false));
        champs.Marches();
        Ia_Serviteurs(&I, "p_se2");
        EXPECT_EQ(I.etat_serviteur2_falaise, 101) << "the subjects on screen";
        Champs::FinDuDialogue();
        // If a dialogue were still open or a glass on its way, the servant would stay for another
        // reason than the one tested.
        ASSERT_FALSE(IsModeDialogue() || IsModeSujet());
        ASSERT_FALSE(I.verre_plein || I.tmp_verre != 0);
        Ia_Serviteurs(&I, "p_se2");
        // The new state depends on where the servant was going: the home places "t_falaise_ame39"
        // and "t_pain_ame39" give 7, while the vineyard point "t_3_3" and "p_hex", which lacks the
        // prefix "t_", give 0. The walk is resumed in all four cases.
        EXPECT_EQ(I.etat_serviteur2_falaise, std::string(destination).rfind("t_", 0) == 0 &&
                                                     std::string(destination) != "t_3_3"
                                                 ? 7
                                                 : 0)
            << destination;
        EXPECT_EQ(champs.Marches(), Strings{std::string("p_se2 > ") + destination});
    }
}

TEST(Wine, AnyServantsWineLineTakesTheGlassOutAndClearsThemAll)
{
    Champs champs;
    CIM& I = InterfaceMoteur;
    DevantLaVigne();
    FixeEtats(0, 101, 0, 0);
    AfficheDialogue(4, 2, 1, 12, 6, false);
    // Another servant's wine line, heard in an earlier talk.
    Champs::Entendu(12, 15, 1);
    Champs::Entendu(12, 20, 1);
    Ia_Serviteurs(&I, "p_se2");
    // tmp_verre marks the glass being taken out, verre_plein the glass poured.
    EXPECT_EQ(I.tmp_verre, 1);
    EXPECT_FALSE(I.verre_plein);
    EXPECT_EQ(File("p_hex"), Strings{"Prendre debout 1 MetEnMain p_hex x_vvv affiche"});
    // A mark left on any of the four could count as a new request on a later call, as 15 and 20
    // just did for servant 2.
    for (std::uint8_t w : {5, 10, 15, 20})
        EXPECT_FALSE(Champs::EstEntendu(12, w, 1)) << +w;
    // The glass on its way: the servant does not leave.
    Champs::FinDuDialogue();
    // Dialogue and subjects are closed now, so tmp_verre alone keeps the state at 101.
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 101);
    // The pouring line before the glass is in his hand: nothing.
    Champs::Entendu(12, 10, 4);
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 101);
    EXPECT_FALSE(I.verre_plein);
    // In his hand, standing: the servant pours.
    Champs::Tient("x_vvv");
    // Anim also empties the hero's queue, so the single command found there after the call is the
    // new one.
    Champs::Anim("p_hex", "pause");
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 102);
    EXPECT_TRUE(I.verre_plein);
    EXPECT_EQ(I.tmp_verre, 0);
    EXPECT_EQ(Gestes("p_se2"), Strings{"Servir 1"});
    EXPECT_EQ(File("p_hex"), Strings{"Tendre verre 1"});
    EXPECT_FALSE(Champs::EstEntendu(12, 10, 4));

    // Poured: the hero holds out his glass and drinks; with nothing open
    // the servant walks on.
    Champs::Anim("p_se2", "servir - pause");
    AfficheDialogue(4, 2, 1, 12, 10, false);
    Ia_Serviteurs(&I, "p_se2");
    // The drink needs the servant in "servir - pause" and does not wait for the dialogue; leaving
    // does.
    EXPECT_FALSE(I.verre_plein);
    EXPECT_EQ(I.etat_serviteur2_falaise, 102) << "while the dialogue plays";
    // No time passes between the calls, so the first gesture is still queued; the second carries
    // the callback that sends him "Boire".
    EXPECT_EQ(File("p_hex"), (Strings{"Tendre verre 1", "Tendre verre 1 SendPersoObjetCommande p_hex Boire"}));
    Champs::FinDuDialogue();
    Champs::Anim("p_se2", "pause");
    champs.Marches();
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 0);
    EXPECT_EQ(champs.Marches(), Strings{"p_se2 > t_3_3"});
}

TEST(Wine, HoldingTheGlassAlreadyNoGlassOut)
{
    Champs champs;
    CIM& I = InterfaceMoteur;
    DevantLaVigne();
    FixeEtats(0, 101, 0, 0);
    Champs::Tient("x_vvv");
    Champs::Anim("p_hex", "pause");
    AfficheDialogue(4, 2, 1, 12, 6, false);
    Champs::Entendu(12, 10, 1);
    Ia_Serviteurs(&I, "p_se2");
    // Nothing has to come out, so tmp_verre stays 0 and the heard mark is kept, unlike in the test
    // above.
    EXPECT_EQ(I.tmp_verre, 0);
    EXPECT_TRUE(File("p_hex").empty());
    EXPECT_TRUE(Champs::EstEntendu(12, 10, 1));
    // The pouring waits for him standing in "pause".
    Champs::Entendu(12, 10, 4);
    Champs::Anim("p_hex", "Marcher");
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 101);
    Champs::Anim("p_hex", "pause");
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 102);
}

TEST(Wine, AHeroLeftHoldingOutHisGlassStillDrinks)
{
    Champs champs;
    CIM& I = InterfaceMoteur;
    DevantLaVigne("t_falaise_ame39");
    FixeEtats(0, 102, 0, 0);
    // This test never sets verre_plein: in state 102 the animation is enough for the drink. No
    // dialogue is open either, so the servant leaves in the same call.
    Champs::Anim("p_hex", "tendre verre cycle");
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 7);
    EXPECT_EQ(File("p_hex"), Strings{"Tendre verre 1 SendPersoObjetCommande p_hex Boire"});
}

TEST(Wine, TheServantWaitsWhileItPours)
{
    Champs champs;
    CIM& I = InterfaceMoteur;
    DevantLaVigne();
    FixeEtats(0, 102, 0, 0);
    I.verre_plein = 1;
    // With nothing open, the pouring animation is what holds state 102 and keeps the hero from
    // drinking.
    Champs::Anim("p_se2", "Servir");
    Ia_Serviteurs(&I, "p_se2");
    EXPECT_EQ(I.etat_serviteur2_falaise, 102);
    EXPECT_TRUE(File("p_hex").empty());
}

struct Verre {
    const char* anim;
    bool possede;
    // Empty means a bare hand. Tient is skipped then, since it would also add an object to the
    // inventory.
    const char* tenu;
    bool resultat;
    Strings file;
    // What he holds right after the call, before a queued command has run: where MetEnMain is
    // queued, the hand still shows the old object or nothing.
    const char* en_main;
};

class Glass : public ::testing::TestWithParam<Verre> {};

TEST_P(Glass, IntoTheHerosHand)
{
    const Verre& v = GetParam();
    Champs champs;
    Champs::Mets("p_hex", 0, 0);
    if (v.possede)
        AddObjetInventaire("p_hex", "x_vvv", "");
    if (*v.tenu != '\0')
        Champs::Tient(v.tenu);
    // This comes after Tient, so that the queue is empty when the glass is asked for.
    Champs::Anim("p_hex", v.anim);
    EXPECT_EQ(MetEnMainVerre(), v.resultat);
    EXPECT_EQ(File("p_hex"), v.file);
    EXPECT_EQ(AObjetMain("p_hex"), v.en_main);
}

// False means nothing was done: he is not in "pause", or already holds the glass. A glass he lacks
// comes out with "Prendre debout", an owned one with "Prendre trousse". With the wine skin in hand
// and the glass owned, the putting away is queued while the hand already records "x_vvv".
INSTANTIATE_TEST_SUITE_P(
    Hands, Glass,
    ::testing::Values(Verre{"Marcher", false, "", false, {}, ""},
                      Verre{"Marcher", true, "x_outvin", false, {}, "x_outvin"},
                      Verre{"pause", false, "", true, {"Prendre debout 1 MetEnMain p_hex x_vvv affiche"}, ""},
                      Verre{"pause", false, "x_outvin", true, {"Prendre debout 1 MetEnMain p_hex x_vvv affiche"},
                            "x_outvin"},
                      Verre{"pause", true, "x_outvin", true, {"Ranger trousse 1 EnleveEnMain p_hex"}, "x_vvv"},
                      Verre{"pause", true, "", true, {"Prendre trousse 1 MetEnMain p_hex x_vvv"}, ""},
                      Verre{"pause", true, "x_vvv", false, {}, "x_vvv"}));

} // namespace
