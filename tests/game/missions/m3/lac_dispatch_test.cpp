// The second episode's frame: reached from the port's end of the first
// episode, its sequences by decor (5, the shore's, in any), the
// chapter menu's four chapters, and the footsteps that follow the floors
// of Circee's house at most twice a second of game time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/world/game_camera.h"
#include "tests/game/missions/m3/lac_world.h"

namespace {

using namespace lac_test;

const std::string kFinDeLaPartie = "La suite de l'\xe9pisode 2 de la mission 3 n'est pas disponible : fin de la partie";

TEST(Mission3Episode2Entry, TheShipFromThePortStartsTheEpisodeInCirceesHouse)
{
    Lac lac;
    CIM& I = InterfaceMoteur;
    ASSERT_EQ(I.decors, "POR");
    // As the port's departure leaves the story.
    I.mission = 3;
    I.episode = 2;
    I.sequence = 0;
    I.evenement = 0;
    I.missionComplete = 23;
    lac.Frame();
    EXPECT_EQ(I.decors, "LAC");
    EXPECT_EQ(I.episode, 2);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_NE(IsPerso(circee), nullptr);
    lac.Frame(30);
    EXPECT_EQ(Lignes(lac.Messages(), kFinDeLaPartie), 0u);
    EXPECT_EQ(Lignes(lac.Messages(), "L'\xe9pisode 2 de la mission 3 n'est pas disponible : fin de la partie"), 0u);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(I.sequence, 1);
}

struct ParDecor {
    std::uint8_t sequence;
    bool aLaMaison;  // the set-up run, in "LAC"; else the story still in the port
    bool joue;       // the sequence's code runs
};

class ByDecor : public ::testing::TestWithParam<ParDecor> {};

// Each sequence is given something to do at once: Merops' blow taken
// (2, 3), Circee's drink over (4), the hero at rest before his ship (5).
void DeQuoiFaire(std::uint8_t sequence)
{
    CIM& I = InterfaceMoteur;
    I.M3E2_meropsJustBlessed = sequence == 2 || sequence == 3;
    I.M3E2_circeeJustDrunk = sequence == 4;
}

bool AFait(std::uint8_t sequence)
{
    const CIM& I = InterfaceMoteur;
    switch (sequence) {
    case 2:
    case 3: return I.M3E2_meropsJustBlessed == 0;
    case 4: return I.M3E2_circeeJustDrunk == 0;
    case 5: return I.decors == "CON" && I.evenement == 1;
    default: return false;
    }
}

TEST_P(ByDecor, RunsTheSequenceOnlyWhereItPlays)
{
    const ParDecor& c = GetParam();
    Lac lac;
    CIM& I = InterfaceMoteur;
    I.mission = 3;
    I.episode = 2;
    if (c.aLaMaison) {
        lac.MiseEnPlace();
        lac.Frame(40);
        // Those sequences are the pig's.
        if (c.sequence == 2 || c.sequence == 3)
            m3e2::transformation_cochon();
    }
    I.sequence = c.sequence;
    I.evenement = 0;
    DeQuoiFaire(c.sequence);
    lac.Messages().ClearLines();
    const std::string avant = HistoireDuLac();
    lac.Pas(3);
    EXPECT_EQ(AFait(c.sequence), c.joue);
    EXPECT_EQ(Lignes(lac.Messages(), kFinDeLaPartie), 0u);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(I.sequence, c.sequence);
    if (!c.joue && !c.aLaMaison) {
        EXPECT_EQ(HistoireDuLac(), avant);
        EXPECT_TRUE(lac.Messages().Lines().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mission3Episode2, ByDecor,
    ::testing::Values(ParDecor{1, false, false}, ParDecor{2, false, false}, ParDecor{3, false, false},
                      ParDecor{4, false, false}, ParDecor{5, false, true}, ParDecor{2, true, true},
                      ParDecor{3, true, true}, ParDecor{4, true, true}, ParDecor{5, true, true},
                      ParDecor{6, true, false}, ParDecor{122, true, false}, ParDecor{124, true, false},
                      ParDecor{255, true, false}, ParDecor{6, false, false}));

// ---- The chapter menu ----

class CirceChapterMenu : public ::testing::Test {
protected:
    CirceChapterMenu()
    {
        iLac.MiseEnPlace();
        EXPECT_EQ(I.sequence, 123);
        iLac.Pas();
        EXPECT_EQ(I.evenement, 1);
        EXPECT_TRUE(IsModeSujet());
        EXPECT_TRUE(iLac.Messages().HasLine("choix M3 E2"));
    }
    void Chapitre(std::uint8_t n)
    {
        QuitModeSujet();
        SetSujetOff(100, 100, 3, 1, n);
        iLac.Pas();
    }
    Lac iLac{1};
    CIM& I = InterfaceMoteur;
};

TEST_F(CirceChapterMenu, WaitsWhileTheListIsOpenOrNothingIsChosen)
{
    iLac.Pas(3);
    EXPECT_EQ(I.sequence, 123);
    EXPECT_EQ(I.evenement, 1);
    QuitModeSujet();
    iLac.Pas(3);
    EXPECT_EQ(I.sequence, 123);
    EXPECT_EQ(I.evenement, 1);
}

TEST_F(CirceChapterMenu, TheBeginningAndTheHeroBeforeCircee)
{
    Chapitre(2);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_TRUE(AuSol(razadori, 0.0f, -150.0f)) << "on pp_74lac";
    EXPECT_TRUE(IsDevant(razadori, circee, 20.0f, 100000.0f));
}

TEST_F(CirceChapterMenu, TheFirstChapterIsTheEpisodeFromItsBeginning)
{
    const auto avant = Sol(razadori);
    Chapitre(1);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(Sol(razadori), avant);
    EXPECT_EQ(I.M3E2_razadori_is_cochon, 0);
}

TEST_F(CirceChapterMenu, TheRopesWithCirceeDownAndMeropsGone)
{
    Chapitre(3);
    EXPECT_EQ(I.sequence, 3);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.M3E2_razadori_is_cochon, 1);
    EXPECT_EQ(I.M3E2_circeeATerre, 1);
    EXPECT_EQ(I.M3E2_action_camera8, 1);
    EXPECT_EQ(GetNumCamera(), 8);
    EXPECT_TRUE(AuSol(circee, 500.0f, 1500.0f)) << "on pp_94lac";
    EXPECT_TRUE(AuSol(razadoriCochon, -1000.0f, 2000.0f)) << "on pp_63lac";
    for (const char* o : {"x_rac", "x_fio", "x_fi2", "x_sas"})
        EXPECT_EQ(IsObjet(o)->IsCollision(), 0) << o;
    EXPECT_EQ(I.M3E2_merops_is_present, 0);
    // The pig's steps on the floor it stands on.
    EXPECT_EQ(Remplace(razadoriCochon, "M32_step_coc_int"), "M32_step_coc_ext");
}

TEST_F(CirceChapterMenu, TheRopesWithMeropsInTheHouse)
{
    Chapitre(4);
    EXPECT_EQ(I.sequence, 3);
    EXPECT_EQ(I.M3E2_razadori_is_cochon, 1);
    EXPECT_EQ(I.M3E2_circeeATerre, 1);
    EXPECT_EQ(I.M3E2_circeeJustFallDown, 1);
    EXPECT_EQ(I.M3E2_merops_is_present, 1);
    EXPECT_EQ(I.M3E2_current_dial, 241);
    EXPECT_TRUE(IsActive(merops));
    EXPECT_EQ(AObjetMain(merops), trident);
    EXPECT_TRUE(AuSol(merops, 500.0f, 1900.0f)) << "on pp_98lac";
    EXPECT_TRUE(AuSol(razadoriCochon, 0.0f, -150.0f)) << "on pp_74lac";
    EXPECT_EQ(GetNumCamera(), 14);
    EXPECT_FLOAT_EQ(IsPerso(merops)->GetRadius(), 10.0f);
    EXPECT_EQ(liste_perso->GetFirst()->GetName(), razadoriCochon);
}

// ---- The footsteps ----

class HouseFootsteps : public ::testing::Test {
protected:
    HouseFootsteps()
    {
        iLac.MiseEnPlace();
        iLac.Pas(40);
    }
    void Pas(int n = 1) { iLac.Pas(n); }
    // Frames until the floors have just been tested.
    void JusquAuTest()
    {
        const float avant = I.M3E2_time_last_check_bruitages_pas;
        for (int i = 0; i < 40 && I.M3E2_time_last_check_bruitages_pas == avant; ++i)
            Pas();
        ASSERT_NE(I.M3E2_time_last_check_bruitages_pas, avant);
    }
    Lac iLac;
    CIM& I = InterfaceMoteur;
};

TEST_F(HouseFootsteps, AtMostEveryHalfSecondOfGameTime)
{
    ASSERT_EQ(Remplace(razadori, "pas"), "pasherbe");
    JusquAuTest();
    const float dernier = I.M3E2_time_last_check_bruitages_pas;
    Lac::Mets(razadori, 0.0f, -500.0f);
    Pas(29);
    EXPECT_EQ(Remplace(razadori, "pas"), "pasherbe") << "less than half a second later";
    EXPECT_EQ(I.M3E2_time_last_check_bruitages_pas, dernier);
    Pas(2);
    EXPECT_EQ(Remplace(razadori, "pas"), "paspierreg");
    EXPECT_EQ(I.M3E2_razadori_is_sur_sol_en_bois, 1);
    EXPECT_GT(I.M3E2_time_last_check_bruitages_pas, dernier + 0.5f);
    EXPECT_LT(I.M3E2_time_last_check_bruitages_pas, dernier + 0.54f);

    // On both wooden triggers: on wood, once.
    Lac::Mets(razadori, 250.0f, -500.0f);
    Pas(31);
    EXPECT_EQ(Remplace(razadori, "pas"), "paspierreg");
    // Off the wood: grass at the next test.
    Lac::Mets(razadori, 0.0f, -2000.0f);
    Pas(31);
    EXPECT_EQ(Remplace(razadori, "pas"), "pasherbe");
    EXPECT_EQ(I.M3E2_razadori_is_sur_sol_en_bois, 0);
    // Merops, not in the house, is not tested.
    EXPECT_EQ(I.M3E2_Merops_is_sur_sol_en_bois, 0);
}

TEST_F(HouseFootsteps, NoTestWhileTheGameClockIsPaused)
{
    JusquAuTest();
    Lac::Mets(razadori, 0.0f, -500.0f);
    I.time_game.Pause();
    Pas(120);
    EXPECT_EQ(Remplace(razadori, "pas"), "pasherbe");
    I.time_game.Continu();
    Pas(31);
    EXPECT_EQ(Remplace(razadori, "pas"), "paspierreg");
}

TEST_F(HouseFootsteps, ThePigTrotsIndoorsOnlyOnTheWood)
{
    m3e2::transformation_cochon();
    // No sequence code: only the footsteps, on the game's loop, which
    // brings the frames the triggers look at up to date.
    I.sequence = 6;
    Lac::Mets(razadoriCochon, 0.0f, -500.0f);
    iLac.Frame(31);
    EXPECT_EQ(Remplace(razadoriCochon, "M32_step_coc_int"), "-");
    Lac::Mets(razadoriCochon, 0.0f, -2000.0f);
    iLac.Frame(31);
    EXPECT_EQ(Remplace(razadoriCochon, "M32_step_coc_int"), "M32_step_coc_ext");
    EXPECT_EQ(I.M3E2_razadori_is_sur_sol_en_bois, 0);

    // Merops in the house, off the wood.
    I.M3E2_merops_is_present = 1;
    I.M3E2_Merops_is_sur_sol_en_bois = 1;
    Active(merops);
    Lac::Mets(merops, 0.0f, 3000.0f);
    iLac.Frame(31);
    EXPECT_EQ(I.M3E2_Merops_is_sur_sol_en_bois, 0);
    EXPECT_EQ(Remplace(merops, "pas"), "pasherbe");
}

} // namespace
