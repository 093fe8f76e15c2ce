// Sequence 2 of the second episode: Merops brought in by the pig's climb,
// the pig's size by the kitchen wall, the upstairs door as Merops comes
// through it, his blow at his prey (the pig frozen for it, the hero-pig
// struck at once in the first twenty seconds), the hero-pig's death, his
// leaving or turning on the hero, and the pig brought to the fallen
// Circee.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m3/lac_world.h"

namespace {

using namespace lac_test;

// Tests of sequence 2 that set the story's fields by hand, then advance with Pas or Frame. Frame
// runs the game's loop, which the tests use after moving the pig onto a trigger. StopPerso stands
// in for the end of a walk: the next step sees Merops or the pig at rest and goes on to the
// following stage.
class PigAndMerops : public ::testing::Test {
protected:
    PigAndMerops()
    {
        iLac.MiseEnPlace();
        m3e2::transformation_cochon();
        iLac.Frame();
        iLac.Messages().ClearLines();
    }
    // This member hides the free function of the same name inside the class, hence the qualified
    // call.
    std::size_t Lignes(const std::string& ligne) { return mission3_test::Lignes(iLac.Messages(), ligne); }
    // Keeps the first word of each queued command, so "Rentrer epee 1" gives "Rentrer". A command
    // without a space is kept whole, because substr accepts npos as a length.
    static Strings Commandes(const std::string& ent)
    {
        Strings c;
        for (const std::string& f : FileDe(ent))
            c.push_back(f.substr(0, f.find(' ')));
        return c;
    }
    // Some commands are queued as "?" followed by their numeric code, so tests compare with this
    // form and not with the name.
    static std::string Code(const char* commande) { return "?" + std::to_string(CIM::GetCodeCommande(commande)); }
    // Deadlines such as M3E2_time_auto_mort and TimeFinPause are compared with this game clock,
    // not with real time.
    static float Maintenant() { return static_cast<float>(InterfaceMoteur.time_game.Time()); }

    // Merops in the house, every pig dead but those a test brings back.
    void MeropsChasse()
    {
        // Sets up the hunt without choosing a prey: a test must revive its pig before calling
        // merops_choisit_cochon, or Merops leaves at once. It does not reset the leaving or
        // approach fields.
        Active(merops);
        Place("pp_57lac", merops);
        I.M3E2_merops_is_present = 1;
        for (int n = 0; n < 10; ++n)
            Cochon(n).isDead = 1;
        Lac::Mets(razadoriCochon, PlaceDuPoint(95).x, PlaceDuPoint(95).z);
    }

    Lac iLac;
    CIM& I = InterfaceMoteur;
};

TEST_F(PigAndMerops, TheClimbBringsMeropsByTheThirdFloorOrTheLandingsUpperHalf)
{
    struct Cas {
        const char* cas;
        // The x and z of the places the pig passes through, in order. The order counts: z -2200
        // brings Merops when reached directly, but not after the landing at z -1500.
        std::vector<std::pair<float, float>> chemin;
        bool vient;
    };
    const Cas kCas[] = {
        {"the third floor", {{-1000, -2200}}, true},
        {"the landing, then its upper half", {{-1000, -1500}, {-1000, -1800}}, true},
        {"the landing, then the third floor", {{-1000, -1500}, {-1000, -2200}}, false},
        {"the upper half alone", {{-1000, -1800}}, false},
    };
    for (const Cas& c : kCas) {
        // Both flags are set afresh for each row. The third row crosses the landing without
        // bringing Merops, and nothing it leaves behind may help the fourth, which must fail from
        // the upper half alone.
        I.M3E2_merops_doit_apparaittre = 1;
        I.M3E2_merops_doit_BIENTOT_apparaittre = 0;
        I.M3E2_merops_is_present = 0;
        for (const auto& [x, z] : c.chemin) {
            Lac::Mets(razadoriCochon, x, z);
            iLac.Frame(2);
        }
        EXPECT_EQ(I.M3E2_merops_is_present, c.vient ? 1 : 0) << c.cas;
        if (c.vient) {
            EXPECT_EQ(I.M3E2_current_dial, 241) << c.cas;
            EXPECT_TRUE(AuSol(merops, 500, 1900)) << c.cas;
            EXPECT_EQ(AObjetMain(merops), trident) << c.cas;
        }
        // His greeting is closed and the dialogue number zeroed, so the next row's check for 241
        // cannot pass on an old value.
        Lac::FinDuDialogue();
        I.M3E2_current_dial = 0;
    }
}

TEST_F(PigAndMerops, ThePigSlimsDownWithin150OfTheWallsPlace)
{
    CPerso* cochon = IsPerso(razadoriCochon);
    // The limit is strict: at 149 (x 1351) the radius is 25, at exactly 150 (x 1350) it is 33. The
    // distances grow, so the third one also shows the pig getting its full size back.
    for (const auto& [d, rayon] : {std::pair<float, float>{100, 25}, {149, 25}, {150, 33}, {151, 33}, {600, 33}}) {
        Lac::Mets(razadoriCochon, 1500.0f - d, 1000.0f);
        iLac.Pas();
        EXPECT_FLOAT_EQ(cochon->GetRadius(), rayon) << d;
    }
    // While the wall stands (the man's), the pig keeps its size.
    Active("x_mur_lac");
    // This is 100 from the wall's place, where the loop above found 25; the active wall is the
    // only difference.
    Lac::Mets(razadoriCochon, 1400.0f, 1000.0f);
    iLac.Pas();
    EXPECT_FLOAT_EQ(cochon->GetRadius(), 33.0f);
}

TEST_F(PigAndMerops, TheFightEndsWithCirceeDownAndMeropsOffToTheMezzanine)
{
    m3e2::apparition_merops();
    iLac.Pas(3);
    EXPECT_TRUE(FileDe(circee).empty()) << "not during his greeting";
    Lac::FinDuDialogue();
    ASSERT_TRUE(iLac.Jusqua([&] { return I.M3E2_circeeATerre == 1; }, 60)) << HistoireDuLac();
    EXPECT_FLOAT_EQ(IsPerso(circee)->GetRadius(), 100.0f);
    // The pursued entity's name also holds the goal of a plain walk, so IsPoursuite is needed to
    // tell that he is heading for a place and not hunting.
    EXPECT_EQ(IsPerso(merops)->GetEntitePoursuivie(), "pp_63lac");
    EXPECT_FALSE(IsPerso(merops)->IsPoursuite());
    EXPECT_EQ(name_entite_tracker, razadoriCochon);
    EXPECT_NE(GetNumCamera(), 14) << "the terrace's camera, far from the pig";
    EXPECT_FALSE(GetIa(razadoriCochon));
    EXPECT_EQ(AObjetMain(merops), trident);
}

// The rule is mirrored by direction. Going up, the door opens while he is before it and closes
// once he is behind; going down, it opens while he is behind and closes once he is before. A door
// already in the right state gets no command. Only the closing on the way down records that he has
// passed back through.
TEST_F(PigAndMerops, TheUpstairsDoorAsMeropsComesThroughIt)
{
    struct Cas {
        const char* cas;
        bool monte;
        std::uint8_t ouverte;
        float z;  // 800 before the door, 1200 behind it
        std::uint8_t apres;
        bool pousse;
        bool repasse;
    };
    const Cas kCas[] = {
        {"going up, closed, before it", true, 0, 800, 1, true, false},
        {"going up, open, behind it", true, 1, 1200, 0, true, false},
        {"going up, closed, behind it", true, 0, 1200, 0, false, false},
        {"going down, closed, behind it", false, 0, 1200, 1, true, false},
        {"going down, open, before it", false, 1, 800, 0, true, true},
        {"going down, open, behind it", false, 1, 1200, 1, false, false},
    };
    Active(merops);
    for (const Cas& c : kCas) {
        // A push is recognised by a non-empty queue, so the command left by the previous row has
        // to go first.
        VidePersoObjetCommande(porte_etage);
        I.M3E2_merops_va_mezanine1 = c.monte;
        I.M3E2_merops_va_bas_escalier = !c.monte;
        I.M3E2_porte_etage_opened = c.ouverte;
        I.M3E2_merops_a_repasse_la_porte = 0;
        Lac::Mets(merops, -500.0f, c.z);
        m3e2::porte_etage_merops();
        EXPECT_EQ(I.M3E2_porte_etage_opened, c.apres) << c.cas;
        EXPECT_EQ(!FileDe(porte_etage).empty(), c.pousse) << c.cas;
        EXPECT_EQ(I.M3E2_merops_a_repasse_la_porte, c.repasse ? 1 : 0) << c.cas;
    }
}

TEST_F(PigAndMerops, APreyPigIsFrozenForTheBlowThenKilled)
{
    MeropsChasse();
    Cochon(5).isDead = 0;
    Lac::Mets(NomCochon(5), PlaceDuPoint(59).x, PlaceDuPoint(59).z);
    m3e2::merops_choisit_cochon();
    ASSERT_EQ(I.M3E2_TrackedCochonIndex, 5);
    I.M3E2_time_auto_mort = Maintenant() + 50.0f;  // left over from another prey: not a pig's
    StopPerso(merops);
    iLac.Pas();
    EXPECT_EQ(Cochon(5).enPause, 1);
    // The pause ends some thousand seconds ahead, so the pig cannot wake and walk off before the
    // blow lands.
    EXPECT_GT(Cochon(5).TimeFinPause, Maintenant() + 999.0f);
    EXPECT_EQ(GetPersoAnim(NomCochon(5)), "pause");
    EXPECT_FALSE(IsPerso(NomCochon(5))->IsEnDeplacement());
    // Arrival may first open a final approach instead of the blow. In that case the second walk
    // has to be ended as well before the command is sent.
    if (I.M3E2_final_approche_merops != 0) {
        StopPerso(merops);
        iLac.Pas();
    }
    EXPECT_EQ(Lignes("Send_flag(merops, string(Attaquer cochon)"), 1u);
    EXPECT_EQ(Commandes(merops).back(), Code("Attaquer cochon"));
    ASSERT_TRUE(iLac.Jusqua([&] { return Cochon(5).isDead == 1; }, 60)) << HistoireDuLac();
    EXPECT_EQ(Lignes("p_cochon5 est mort!!"), 1u);
    // None left: he leaves.
    EXPECT_EQ(I.M3E2_merops_s_en_va, 1);
}

TEST_F(PigAndMerops, TheHeroPigIsStruckAtOnceWithinTwentySecondsElseOnArrival)
{
    MeropsChasse();
    // The approach to the hero-pig carries a deadline of twenty seconds. Before it, the blow goes
    // out in the same step as the approach; once it has passed, here by 0.1 second, Merops must
    // finish his walk before striking.
    for (const bool aTemps : {true, false}) {
        VidePersoObjetCommande(merops);
        iLac.Messages().ClearLines();
        I.M3E2_TrackedCochonIndex = -2;
        I.M3E2_TrackedCochonName = razadoriCochon;
        if (aTemps) {
            // His walk to the hero over: the approach, and the blow with it.
            I.M3E2_merops_va_vers_cochon = 1;
            StopPerso(merops);
        } else {
            // Twenty seconds into the approach, still walking.
            I.M3E2_final_approche_merops = 1;
            I.M3E2_time_auto_mort = Maintenant() - 0.1f;
            // Gives him a real walk to be busy with. At rest he would count as arrived and the
            // late row would strike in the first step.
            VaPretEntite(merops, razadoriCochon, true, "Marcher", 120.0f, 150.0f, razadoriCochon, true, true, true);
        }
        iLac.Pas();
        EXPECT_EQ(Lignes("Send_flag(merops, string(Attaquer cochon)"), aTemps ? 1u : 0u) << aTemps;
        if (aTemps) {
            EXPECT_TRUE(GetIa(razadoriCochon));
            EXPECT_NEAR(I.M3E2_time_auto_mort, Maintenant() + 20.0f, 0.1f);
        } else {
            StopPerso(merops);
            iLac.Pas();
            EXPECT_EQ(Lignes("Send_flag(merops, string(Attaquer cochon)"), 1u);
        }
    }
}

TEST_F(PigAndMerops, TheHeroPigsDeathLosesTheGameAndIsSaidOnce)
{
    MeropsChasse();
    I.M3E2_TrackedCochonIndex = -2;
    I.M3E2_TrackedCochonName = razadoriCochon;
    I.M3E2_cochonJustDied = 1;
    iLac.Pas(10);
    EXPECT_EQ(I.GameOver, 1);
    // The flag stays at 1 through all ten steps, so the single message below shows that the death
    // is not announced again at each step.
    EXPECT_EQ(I.M3E2_cochonJustDied, 1);
    EXPECT_EQ(Lignes("GAME OVER c'est nou k\xe9 mort!!"), 1u);
    // The game ends, back to the menu.
    ASSERT_TRUE(iLac.Jusqua([&] { return I.Mode() == CIM::kModeMenu; }, 400));
}

TEST_F(PigAndMerops, LeavingMeropsWalksOutOrTurnsOnTheHeroPigInSight)
{
    // The row out of sight runs first and ends with Merops inactive and absent; MeropsChasse
    // brings him back for the second. Every pig is dead in both, so his choice each time is to
    // leave.
    for (const bool enVue : {false, true}) {
        MeropsChasse();
        I.M3E2_merops_s_en_va = 0;
        m3e2::merops_choisit_cochon();
        ASSERT_EQ(I.M3E2_merops_s_en_va, 1);
        // Merops walking west on the grid, the pig ahead of him or far
        // behind, out of sight.
        Lac::Mets(merops, PlaceDuPoint(57).x, PlaceDuPoint(57).z, enVue ? "pp_56lac" : "pp_58lac");
        Lac::Mets(razadoriCochon, PlaceDuPoint(56).x, PlaceDuPoint(56).z);
        // Seventy steps outlast the count of 50 during which the view follows Merops, so the view
        // and the control of the pig have both come back by then.
        iLac.Pas(70);
        if (enVue) {
            EXPECT_EQ(I.M3E2_merops_s_en_va, 0);
            EXPECT_EQ(I.M3E2_TrackedCochonIndex, -2);
            EXPECT_EQ(I.M3E2_merops_will_kill_razadori, 1);
            EXPECT_EQ(I.M3E2_merops_va_vers_cochon, 1);
            continue;
        }
        EXPECT_EQ(I.M3E2_merops_s_en_va, 1);
        EXPECT_EQ(name_entite_tracker, razadoriCochon) << "back on the pig after 50 frames";
        EXPECT_FALSE(GetIa(razadoriCochon));
        // Leaving has two walks. The end of the first moves the stage from 1 to 2 and turns his
        // collision off; the end of the second returns it to 0 and deactivates him.
        StopPerso(merops);
        iLac.Pas();
        EXPECT_EQ(I.M3E2_merops_s_en_va, 2);
        EXPECT_EQ(I.M3E2_merops_partit, 1);
        EXPECT_EQ(IsPerso(merops)->IsCollision(), 0);
        StopPerso(merops);
        iLac.Pas();
        EXPECT_EQ(I.M3E2_merops_s_en_va, 0);
        EXPECT_FALSE(IsActive(merops));
        EXPECT_EQ(I.M3E2_merops_is_present, 0);
    }
}

TEST_F(PigAndMerops, APreyLostOnTheWaySendsMeropsOutOnceForGood)
{
    MeropsChasse();
    Cochon(5).isDead = 0;
    Lac::Mets(NomCochon(5), PlaceDuPoint(59).x, PlaceDuPoint(59).z);
    m3e2::merops_choisit_cochon();
    ASSERT_EQ(I.M3E2_merops_va_vers_cochon, 1);
    // The pig out of his reach before he gets to it.
    ChangeDecor(NomCochon(5), "POR");
    iLac.Pas(70);
    ASSERT_EQ(I.M3E2_merops_s_en_va, 1);
    EXPECT_EQ(I.M3E2_merops_va_vers_cochon, 0);
    // Long enough for a repeated choice to show: each would write the line again and take the pig
    // from the player once more.
    iLac.Pas(300);
    EXPECT_EQ(Lignes("plus de cochons a tuer : merops s'en va"), 1u);
    EXPECT_FALSE(GetIa(razadoriCochon)) << "the pig is the player's again";
    StopPerso(merops);
    iLac.Pas();
    EXPECT_EQ(I.M3E2_merops_s_en_va, 2);
    iLac.Pas(120);
    EXPECT_EQ(I.M3E2_merops_s_en_va, 2) << "not called back";
}

TEST_F(PigAndMerops, ThePigBroughtToCirceeStartsSequenceThreeOnlyAfterHerWords)
{
    // M3E2_AutoGotoCircee2 follows the scene: 0 before it, 1 while the pig walks to her by itself,
    // 2 while she speaks. The sequence changes only when that dialogue is over.
    Lac::Mets(razadoriCochon, 800.0f, 1500.0f);
    iLac.Frame(2);
    EXPECT_EQ(I.M3E2_AutoGotoCircee2, 0) << "she still stands";
    I.M3E2_circeeATerre = 1;
    I.etat_hero = 1;
    // Circee is now down and the pig starts from the same spot, so the walk under way is what
    // holds the scene back.
    VaPretEntite(razadoriCochon, "pp_89lac", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    iLac.Frame(2);
    EXPECT_EQ(I.M3E2_AutoGotoCircee2, 0) << "on its way to the cushion's spot";
    StopPerso(razadoriCochon);
    I.etat_hero = 0;
    // The walk may have moved the pig during the two frames, so it is put back on the spot before
    // the trigger is tried again.
    Lac::Mets(razadoriCochon, 800.0f, 1500.0f);
    iLac.Frame();
    ASSERT_EQ(I.M3E2_AutoGotoCircee2, 1);
    EXPECT_TRUE(GetIa(razadoriCochon));
    StopPerso(razadoriCochon);
    iLac.Pas();
    EXPECT_EQ(I.M3E2_AutoGotoCircee2, 2);
    EXPECT_TRUE(IsModeDialogue());
    iLac.Pas(5);
    EXPECT_EQ(I.sequence, 2);
    Lac::FinDuDialogue();
    iLac.Pas();
    EXPECT_EQ(I.sequence, 3);
    EXPECT_EQ(Lignes("->passage en sequence 3"), 1u);

    // Before her again: her words once more.
    Lac::Mets(razadoriCochon, 0.0f, 110.0f, circee);
    VidePersoObjetCommande(circee);
    iLac.Appuie(CIM::action);
    // Stage 4 is her words repeated on request. Their end leads to 3, without starting the walk of
    // stage 1 again.
    EXPECT_EQ(I.M3E2_AutoGotoCircee2, 4);
    Lac::FinDuDialogue();
    iLac.Pas();
    EXPECT_EQ(I.M3E2_AutoGotoCircee2, 3);
}

} // namespace
