// The other village played on the game's frame loop: the hero walks into
// the chase's trigger, follows Krisis into the inner zone through the
// flashes, catches him, collapses, wakes next to him, talks with him and
// leaves for the forest (sequence 4). The game is saved and loaded twice
// during the chase, the second time while a fade ran (a loaded game has
// none running).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m2/loi_world.h"

namespace {

using namespace mission2_test;

// Saved and loaded into a new game-state block; the fades the saved game
// does not keep are gone.
void SauveEtCharge()
{
    const std::string histoire = Histoire(), bloc = Bloc();
    InterfaceMoteur.Init();
    ASSERT_TRUE(Charge(bloc));
    EXPECT_EQ(Histoire(), histoire);
    InterfaceMoteur.Mode(CIM::kModeJeu);
    World::FinDesFondus();
    bfadein = bfadeout = false;
}

class RouteDeKrisis : public AutreVillage {
protected:
    RouteDeKrisis()
    {
        std::ofstream out(iWorld.Data() / "Mesh_col" / "col_FO4.db", std::ios::binary);
        Vezaziz::Save(out, Scene("FO4", nullptr, 0));
        iWorld.Scenario().Messages().Take();
    }
    bool Jusqua(const std::function<bool()>& condition, int limite = 600)
    {
        for (int i = 0; i < limite && !condition(); ++i) {
            iWorld.Frame();
            Messages();
        }
        return condition();
    }
    void Messages()
    {
        for (const std::string& m : iWorld.Scenario().Messages().Take())
            ADD_FAILURE() << "unexpected message: \"" << m << "\" in " << +I.sequence << "." << +I.evenement;
    }
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << " at " << +I.sequence << "." << +I.evenement << " mode " << I.mode << " decor " << I.decors

TEST_F(RouteDeKrisis, FromTheOtherVillageThroughTheChaseToTheForest)
{
    // Into the trigger, facing Krisis's way: he walks off.
    Mets(kAuDeclencheur, "t_declanche_kr1");
    ETAPE(I.evenement == 11);
    EXPECT_TRUE(IsActive(krisis_propre));
    ETAPE(I.evenement == 1);
    // Out of the camera's reach (the harness does not walk him).
    KrisisArrete("t_kr1_attente");
    ETAPE(I.evenement == 3);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_TRUE(DansTrigger("t_placement_kr1", krisis_propre));
    SauveEtCharge();

    // Into the inner zone: the first flash.
    KrisisArrete("t_placement_kr1");
    Mets(kAuCoeur);
    ETAPE(I.compteur_flash2 == 2);
    EXPECT_EQ(I.nombre_essais, 3);
    World::FinDesFondus();
    ETAPE(I.compteur_flash2 == 3);
    EXPECT_TRUE(DansTrigger("t_kr1_attente2", krisis_propre));

    // Caught two seconds into the view of "LOR": saved during the fade.
    iWorld.Mets(7300.0f, 7300.0f);
    ETAPE(I.evenement == 5);
    SauveEtCharge();
    ETAPE(I.evenement == 7);
    EXPECT_EQ(GetPersoAnim(razadori), "alonge ecroule");
    World::FinDesFondus();
    ETAPE(I.sequence == 3);
    EXPECT_EQ(GetPersoAnim(razadori), "pause commater");
    EXPECT_FALSE(GetIa(razadori));

    // The conversation: 4 offers 8, 8 leads away.
    // Krisis's first words, then the list.
    ETAPE(IsModeDialogue());
    World::FinDuDialogue();
    ETAPE(IsModeSujet());
    SetSujetOff(2, 1, 3, 1, 4);
    ETAPE(I.lotus_krisis && IsModeSujet());
    EXPECT_TRUE(IsSujetOn(2, 1, 3, 1, 8));
    SetSujetOff(2, 1, 3, 1, 8);
    ETAPE(I.evenement == 3);
    World::FinDesFondus();
    ETAPE(I.decors == "FO4");
    World::FinDesFondus();
    ETAPE(I.sequence == 4);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_TRUE(PossedeObjet(razadori, epee));
    EXPECT_FALSE(GetIa(razadori)) << "the player has him in the forest";
}

} // namespace
