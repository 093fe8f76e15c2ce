// The forest played on the game's frame loop over the harness: the chapter
// menu starts it in "FO4"; the player goes from decor to decor (the doors
// are stood in for by loading the next decor where he arrives), meets the
// three apparitions, sees the owls fly, is sent by the fork to Athena, gets
// the shield, comes back and is let through the fork to "FO6", whose door
// opens on the palace (sequence 5). The game is saved and loaded twice in
// the forest.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m2/forest_world.h"

namespace {

using namespace mission2_test;
using mission2::Apparition;
using mission2::ApparitionDuDecor;

// Saved and loaded into a new game-state block: the same story, and the
// modes of the running game (a dialogue on screen) gone.
void SauveEtCharge()
{
    const std::string histoire = Histoire(), bloc = Bloc();
    InterfaceMoteur.Init();
    ASSERT_TRUE(Charge(bloc));
    EXPECT_EQ(Histoire(), histoire);
    InterfaceMoteur.Mode(CIM::kModeJeu);
}

class Traversee : public ::testing::Test {
protected:
    Traversee()
    {
        AddObjetInventaire(razadori, epee, "");
        menuMission = 1;
        iWorld.MiseEnPlace(1);
        iForet = std::make_unique<Foret>(iWorld);
        World::FinDesFondus();
    }
    ~Traversee() override { iForet.reset(); }

    bool Jusqua(const std::function<bool()>& condition, int limite = 600)
    {
        for (int i = 0; i < limite; ++i) {
            if (condition())
                break;
            iWorld.Frame();
            Messages();
        }
        return condition();
    }
    void Messages()
    {
        for (const std::string& m : iWorld.Scenario().Messages().Take())
            ADD_FAILURE() << "unexpected message: \"" << m << "\" in " << I.decors;
    }
    // Through a door: he arrives in the next decor at (x, 0).
    void Porte(const std::string& decor, float x = 0.0f)
    {
        ASSERT_TRUE(LoadDecor(decor, &I));
        iWorld.Mets(x, 0.0f);
        iWorld.Frame(2);
        Messages();
        ASSERT_EQ(I.vient_de_foret, decor);
    }
    // He steps into the apparition's trigger and watches it to the end;
    // the light and the words end as their scripts would.
    void Rencontre(const std::string& decor, bool sauve = false)
    {
        const Apparition& a = *ApparitionDuDecor(decor);
        iWorld.Mets(1000.0f, 0.0f);
        ASSERT_TRUE(Jusqua([&] {
            const int etat = I.*a.etat;
            if (etat == 1 || etat == 22)
                Foret::FinDeLEffet("anc", I.num_anc);
            if (etat == 2 && IsModeDialogue()) {
                if (sauve) {
                    SauveEtCharge();
                    sauve = false;
                } else {
                    World::FinDuDialogue();
                }
            }
            return etat == 3 || etat == 30;
        })) << decor << " stuck in " << I.*a.etat;
        EXPECT_FALSE(GetIa(razadori));
        iWorld.Mets(0.0f, 0.0f);
    }

    World iWorld{kForet};
    std::unique_ptr<Foret> iForet;
    CIM& I = InterfaceMoteur;
};

TEST_F(Traversee, FromTheChapterMenuThroughTheForestToThePalacesDoor)
{
    iWorld.Frame();
    ASSERT_TRUE(IsModeSujet());
    QuitModeSujet();
    SetSujetOff(100, 100, 2, 1, 4);
    iWorld.Frame();
    ASSERT_EQ(I.sequence, 4);
    ASSERT_EQ(I.decors, "FO4");
    iWorld.Frame(2);
    Messages();
    EXPECT_TRUE(PossedeObjet(razadori, "x_glt"));
    EXPECT_FALSE(I.GameOver);

    // The ford and Mikis.
    Porte("FO3", -1000.0f);
    EXPECT_EQ(I.bruitpasrazadori, 1);
    Rencontre("FO3");
    EXPECT_EQ(I.bruitpasrazadori, 0);
    SauveEtCharge();
    iWorld.Frame();

    // The owl of "FO2".
    Porte("FO2");
    iWorld.Mets(1000.0f, 0.0f);
    iWorld.Frame();
    ASSERT_TRUE(I.chouette_vol);
    GoPersoObjetEtat("x_cho", "vol stop", true);
    ASSERT_TRUE(Jusqua([] { return !GetIa(razadori); }, 5));

    // Ali, saved and loaded while he speaks, then Gai.
    Porte("FO5");
    Porte("FO7");
    Rencontre("FO7", true);
    Porte("FO9");
    Rencontre("FO9");

    // The fork sends him to the clearing.
    Porte("FO8");
    iWorld.Mets(1000.0f, 0.0f);
    iWorld.Frame();
    GoPersoObjetEtat("x_cho", "vol stop", true);
    ASSERT_TRUE(Jusqua([] { return !GetIa(razadori); }, 5));
    iWorld.Mets(3000.0f, 0.0f);
    ASSERT_TRUE(Jusqua([&] { return I.decors == "FOC"; }, 5));
    iWorld.Frame();

    // Athena.
    iWorld.Mets(500.0f, 0.0f, "t_ath_foc");
    ASSERT_TRUE(Jusqua([&] { return I.athena_apparait == 3; }));
    iWorld.Mets(880.0f, 0.0f, athena);
    ASSERT_TRUE(Jusqua([&] { return I.athena_apparait == 10; }));
    EXPECT_EQ(AObjetMain(razadori), "x_bca");
    EXPECT_TRUE(I.etat_paranoiac);
    ASSERT_TRUE(Jusqua([] { return !IsActive(athena) && GetPersoAnim(razadori) == "pause bca"; }));

    // Back to the fork, and through it to "FO6".
    Porte("FO8", 2000.0f);
    iWorld.Mets(3000.0f, 0.0f);
    ASSERT_TRUE(Jusqua([&] { return I.decors == "FO6"; }, 5));
    iWorld.Frame(2);
    EXPECT_EQ(I.vient_de_foret, "FO6");
    EXPECT_FALSE(GetIa(razadori));

    // The palace's door.
    iWorld.Mets(3000.0f, 0.0f);
    ASSERT_TRUE(Jusqua([&] { return I.sequence == 5; }, 5));
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.decors, "PAG");
    EXPECT_TRUE(DansTrigger("t_hex_pag", razadori));
    EXPECT_FALSE(I.GameOver);
    Messages();
}

} // namespace
