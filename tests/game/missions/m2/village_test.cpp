// Sequence 1, the village: the hero's own subject list, the pick-up he
// chose, his stance after a landing, the seeds' sound, his footsteps and
// the swaps of his empty and full recipients.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

class Village : public ::testing::Test {
protected:
    Village()
    {
        iWorld.MiseEnPlace();
        World::FinDesFondus();
        iWorld.Pas();
    }
    void Tient(const std::string& objet, const char* pose = "pause pot")
    {
        AddObjetInventaire(razadori, objet, "");
        MetEnMain(razadori, objet, "");
        GoPersoObjetEtat(razadori, pose, true);
    }
    static std::map<std::string, std::string> Pas() { return IsPerso(razadori)->GetMapPasBruitages(); }

    World iWorld;
    CIM& I = InterfaceMoteur;
};

// ---- The hero's own list ----

TEST_F(Village, DrinkingChosenFromHisListDrinks)
{
    Tient("x_potp");
    I.pot_plein = 2;
    World::Choisit(1);
    iWorld.Pas();
    EXPECT_EQ(FileDe(razadori), Strings{"Boire 1"});
    EXPECT_TRUE(IsSujetOn(2, 1, 1, 24, 1)) << "offered again";
}

// Without the seeds in hand, eating them waits, and so do the two subjects
// after it; with them, he eats them and the game ends, once.
TEST_F(Village, EatingTheSeedsEndsTheGameOnce)
{
    World::Choisit(2);
    World::Choisit(3);
    Tient("x_potp");
    iWorld.Pas(3);
    EXPECT_TRUE(IsSujetOff(2, 1, 1, 24, 2));
    EXPECT_TRUE(IsSujetOff(2, 1, 1, 24, 3));
    EXPECT_TRUE(FileDe(razadori).empty());

    VideInventaire(razadori);
    Tient("x_glt", "pause");
    Active(krisis_propre);
    iWorld.Pas();
    EXPECT_EQ(FileDe(razadori), Strings{"Manger graines 1 [flag]"});
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_TRUE(IsSujetOn(2, 1, 1, 24, 2));
    EXPECT_TRUE(IsActive(krisis_propre)) << "the pass ended there";
    // Chosen again while he eats: a second toggle would bring him back.
    World::Choisit(2);
    iWorld.Pas();
    ASSERT_EQ(FileDe(razadori).size(), 2u);
    EXPECT_EQ(FileDe(razadori)[1], "Manger graines 1");
    ASSERT_TRUE(iWorld.Jusqua([] { return FileDe(razadori).empty(); }));
    EXPECT_EQ(I.GameOver, 1);
}

TEST_F(Village, TheSeedsGoOnTheClothInTheMachineOrIntoTheBasin)
{
    for (const bool tissu : {true, false}) {
        SCOPED_TRACE(tissu);
        Vide(razadori);
        Desactive("x_glt_mtl");
        Dettache("x_glt_mtl");
        I.graines_dans_mtl = false;
        I.tissus_dans_mtl = tissu ? "x_tis" : "";
        Tient("x_glt", "pause");
        iWorld.Mets(200.0f, -200.0f, "t_tissus_mtl");
        World::Choisit(4);
        iWorld.Pas();
        EXPECT_EQ(FileDe(razadori), Strings{"Prendre debout 1"});
        EXPECT_EQ(AObjetMain(razadori), "");
        EXPECT_TRUE(IsActive("x_glt_mtl"));
        EXPECT_EQ(iWorld.Scenario().Objet("x_glt_mtl").entite_pere, tissu ? "x_mtl" : "x_jus");
        EXPECT_EQ(iWorld.Scenario().Objet("x_glt_mtl").frame_attache, tissu ? "tissu" : "");
        EXPECT_EQ(I.graines_dans_mtl, tissu);
    }
    // Away from the machine he only puts them away.
    Vide(razadori);
    Tient("x_glt", "pause");
    iWorld.Mets(-1500.0f, 1500.0f);
    World::Choisit(4);
    iWorld.Pas();
    EXPECT_EQ(FileDe(razadori), Strings{"Prendre debout 1 EnleveEnMain p_hex x_glt"});
}

TEST_F(Village, PuttingDownChosenSetsTheRecipientOnTheHolder)
{
    Tient("x_ucp");
    iWorld.Mets(200.0f, 200.0f, "t_coupe_mtl");
    World::Choisit(4);
    iWorld.Pas();
    EXPECT_EQ(FileDe(razadori), Strings{"Pose pot mtl 1 Attache x_ucp x_mtl coupe > t_coupe_mtl"});
    EXPECT_EQ(I.coupe_dans_mtl, 3);
}

TEST_F(Village, TheListWaitsWhileASubjectListOrADialogueIsOpen)
{
    Tient("x_potp");
    I.pot_plein = 1;
    AfficheListeSujet(false, false, false, false);
    AddSujet(2, 1, 1, 1, 1);
    ASSERT_TRUE(AfficheListeSujet(false, false, false, false));
    SetSujetOff(2, 1, 1, 24, 1);
    iWorld.Pas();
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_TRUE(IsSujetOff(2, 1, 1, 24, 1));
}

// ---- The pick-up he chose, his stance, the seeds' sound ----

TEST_F(Village, AChosenPickUpWaitsForTheHeroToBeIdle)
{
    I.type_tissus = 6;
    RunIa(razadori);
    GoPersoObjetEtat(razadori, "Marcher", true);
    iWorld.Pas();
    EXPECT_EQ(I.type_tissus, 6);
    EXPECT_TRUE(FileDe(razadori).empty());
    GoPersoObjetEtat(razadori, "pause", true);
    iWorld.Scenario().Messages().ClearLines();
    iWorld.Pas();
    EXPECT_EQ(I.type_tissus, 0);
    EXPECT_EQ(FileDe(razadori), Strings{"Prendre pot sol 1 MetEnMain p_hex x_potp > x_potp"});
    EXPECT_EQ(iWorld.Scenario().Objet("x_potp").IsCollision(), 0);
    EXPECT_FALSE(GetIa(razadori));
    const Strings& lignes = iWorld.Scenario().Messages().Lines();
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), "           CHOIX DU TISSUS        6"), 1);
    // A cloth is picked up the ordinary way.
    Vide(razadori);
    I.type_tissus = 3;
    iWorld.Pas();
    EXPECT_EQ(FileDe(razadori), Strings{"Prendre sol 1 MetEnMain p_hex x_tis03 affiche"});
    // A code of nothing stays.
    Vide(razadori);
    I.type_tissus = 13;
    iWorld.Pas();
    EXPECT_EQ(I.type_tissus, 13);
    EXPECT_TRUE(FileDe(razadori).empty());
}

TEST_F(Village, AfterALandingWithARecipientHeHoldsItAgain)
{
    Tient("x_stc", "reception");
    iWorld.Pas();
    EXPECT_EQ(I.chute_objet, 1);
    GoPersoObjetEtat(razadori, "pause", true);
    iWorld.Pas();
    EXPECT_EQ(GetPersoAnim(razadori), "pause pot");
    EXPECT_EQ(I.chute_objet, 0);
    // With no recipient a landing changes nothing.
    EnleveEnMain(razadori);
    GoPersoObjetEtat(razadori, "reception", true);
    iWorld.Pas();
    EXPECT_EQ(I.chute_objet, 0);
}

TEST_F(Village, TheSeedsSoundOnceWhileGathered)
{
    Tient("x_glt", "prendre sol - pause");
    iWorld.Pas();
    EXPECT_EQ(I.prend_graines, 1);
    iWorld.Pas();
    EXPECT_EQ(I.prend_graines, 1);
    GoPersoObjetEtat(razadori, "pause", true);
    iWorld.Pas();
    EXPECT_EQ(I.prend_graines, 0);
}

// ---- Footsteps ----

// Sand, water, sand again: the sound follows each time (a replacement kept
// from before would keep the water's steps on the sand).
TEST_F(Village, FootstepsFollowTheGroundBackAndForth)
{
    const struct {
        float x, z;
        int mode;
        const char* son;  // the sound "pas" is played as; "" for none
    } route[] = {
        {-1500, 1500, 0, ""},        // the village
        {-2200, 300, 2, "passable"}, // the beach
        {-2800, 0, 1, "paseau"},     // the salt water
        {-2200, 300, 2, "passable"}, // the beach again
        {-2800, 0, 1, "paseau"},     // the salt water again
        {-2200, -300, 2, "passable"},
        {-1900, 0, 0, ""},           // the stairs
        {-2800, 0, 1, "paseau"},
        {-1500, 1500, 0, ""},        // away
        {2150, 0, 1, "paseau"},      // the fountain
        {-2200, 300, 2, "passable"},
    };
    for (const auto& etape : route) {
        SCOPED_TRACE(std::to_string(etape.x) + " " + std::to_string(etape.z));
        iWorld.Mets(etape.x, etape.z);
        iWorld.Pas();
        EXPECT_EQ(I.bruitpasrazadori, etape.mode);
        const std::map<std::string, std::string> pas = Pas();
        if (*etape.son == '\0')
            EXPECT_TRUE(pas.empty());
        else
            EXPECT_EQ(pas, (std::map<std::string, std::string>{{"pas", etape.son}}));
    }
}

// ---- The swaps ----

TEST_F(Village, FilledTheEmptyRecipientBecomesTheFullOne)
{
    Tient("x_pot");
    I.pot_plein = 3;
    I.razadori_remplit = true;
    iWorld.Pas();
    EXPECT_EQ(I.razadori_remplit, 0);
    EXPECT_EQ(AObjetMain(razadori), "x_potp");
    EXPECT_FALSE(PossedeObjet(razadori, "x_pot"));
    EXPECT_EQ(iWorld.Scenario().Objet("x_potp").nom_map, (std::map<std::string, std::string>{{"m_eau.TGA", "m_ea2.TGA"}}));
    EXPECT_EQ(iWorld.Scenario().Objet("x_potp").IsCollision(), 0);
    // Drunk: the empty one again, with its own water.
    I.pot_plein = 0;
    I.razadori_boit = true;
    iWorld.Pas();
    EXPECT_EQ(AObjetMain(razadori), "x_pot");
    EXPECT_FALSE(PossedeObjet(razadori, "x_potp"));
    EXPECT_TRUE(iWorld.Scenario().Objet("x_potp").nom_map.empty());
    // Both in one pass: filled first, then drunk.
    I.coupe_pleine = 1;
    VideInventaire(razadori);
    Tient("x_ucp");
    I.razadori_remplit = true;
    I.razadori_boit = true;
    iWorld.Pas();
    EXPECT_EQ(AObjetMain(razadori), "x_ucp");
    EXPECT_EQ(Inventaire(razadori), Strings{"x_ucp"});
    EXPECT_TRUE(iWorld.Scenario().Objet("x_ucpp").nom_map.empty()) << "water only";
}

TEST_F(Village, TheCleanKrisisIsKeptAway)
{
    Active(krisis_propre);
    iWorld.Pas();
    EXPECT_FALSE(IsActive(krisis_propre));
}

} // namespace
