// Koppeas' story at its branching and waiting points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "tests/game/missions/m2/islands_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

class KoppeasStory : public ::testing::Test {
protected:
    KoppeasStory()
    {
        iIle.MiseEnPlace();
        Vide(koppeas);
    }
    Ile iIle{21};
    World& iWorld = iIle.Monde();
    CIM& I = InterfaceMoteur;
};

// Koppeas runs off ahead; if he is at his vanishing point before he is far
// from the hero, the hero does not wait under the story's steering for a
// distance that will not come.
TEST_F(KoppeasStory, TheHeroIsGivenBackWhenKoppeasIsThereBeforeBeingFar)
{
    I.etat_kopeas = 3;
    iIle.Mets(razadori, 2900.0f, -2800.0f);
    iIle.Mets(koppeas, 2800.0f, -2800.0f);
    iWorld.Frame(3);
    ASSERT_EQ(I.etat_kopeas, 200);
    EXPECT_TRUE(GetIa(razadori));
    Ile::Arrive(koppeas, "t_disparait_koppeas");
    ASSERT_LT(Distance(razadori, koppeas), 500.0f);
    iWorld.Frame(3);
    EXPECT_EQ(I.etat_kopeas, 4);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, razadori);
}

// Both answers' first lines playing: the hero's drink is the one taken.
TEST_F(KoppeasStory, OnlyOneBranchOfTheAnswers)
{
    LoadDecor("MAK", &I);
    I.etat_kopeas = 11;
    ASSERT_TRUE(pClassDialogue->PlayReplique(2, 2, 3, 1, 10, 1));
    ASSERT_TRUE(pClassDialogue->PlayReplique(2, 2, 3, 1, 2, 1));
    World::FinDuDialogue();
    iWorld.Frame();
    EXPECT_EQ(I.etat_kopeas, 20);
}

// Koppeas in the forest: eaten there when the hero is on the beach, his
// cry at once when he is not.
TEST_F(KoppeasStory, HisDeathInTheForest)
{
    for (const char* decor : {"IC1", "IC2"}) {
        SCOPED_TRACE(decor);
        LoadDecor(decor, &I);
        Active(koppeas);
        Active("p_cycforet");
        Vide("p_cycforet");
        I.etat_kopeas = 62;
        Ile::Arrive(koppeas, "t_zone_securite");
        iWorld.Frame();
        EXPECT_EQ(I.etat_kopeas, 63);
        EXPECT_FALSE(IsActive(koppeas));
        iWorld.Frame(50);
        EXPECT_EQ(I.etat_kopeas, 63) << "for a second";
        iWorld.Frame(15);
        if (std::string(decor) == "IC1") {
            EXPECT_EQ(I.etat_kopeas, 64);
            EXPECT_EQ(FileDeLIle("p_cycforet"), Strings{"Manger 1"});
            iWorld.Frame(20);
        }
        EXPECT_EQ(I.etat_kopeas, 666);
    }
}

// A dead Koppeas is left out of every row of his story.
TEST_F(KoppeasStory, DeadHeIsLeftAlone)
{
    I.etat_kopeas = 666;
    for (const char* decor : {"IC2", "SUB", "MAK", "IC1"}) {
        LoadDecor(decor, &I);
        Ile::Arrive(razadori, "t_zone_securite");
        iWorld.Frame(3);
        EXPECT_EQ(I.etat_kopeas, 666) << decor;
        EXPECT_TRUE(FileDeLIle(koppeas).empty()) << decor;
    }
}

} // namespace
