// Sequence 2's frame and free play in the other village: the fall from the
// cliff by the flash counter, the flashes of "LOR" after the arrival, a
// pending pick-up, the seated groups by the camera, the paranoiac's
// greeting and walk home, the pots to drink from and the start of the
// chase.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/world/game_camera.h"
#include "tests/game/missions/m2/loi_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

class AutreEtat : public AutreVillage {
protected:
    float Maintenant() const { return static_cast<float>(I.time_game.Time()); }
};

// By the flash counter: the view of "LOR" on screen (odd) is death at once
// (10); otherwise a white fade first (11), none more if a flash's runs.
TEST_F(AutreEtat, TheFallGoesToTheDeathByTheFlashCounter)
{
    const struct {
        int compteur;
        bool fondu;
        int sequence;
        bool fonduDemarre;
    } cas[] = {{0, false, 11, true}, {2, false, 11, true}, {0, true, 11, false}, {1, false, 10, false},
               {3, false, 10, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.compteur) + " " + std::to_string(c.fondu));
        World::FinDesFondus();
        EndFadeIn();
        bfadein = false;
        I.sequence = 2;
        I.evenement = 0;
        I.compteur_flash = c.compteur;
        I.fade_or_not = c.fondu;
        StopIa(razadori);
        cam_select->SetFixe(false);
        iWorld.Mets(3300.0f, 0.0f);
        iWorld.Pas();
        EXPECT_EQ(I.sequence, c.sequence);
        EXPECT_TRUE(GetIa(razadori));
        EXPECT_TRUE(cam_select->GetFixe());
        EXPECT_EQ(bfadein, c.fonduDemarre);
    }
}

// The ledge holds him, and no flash advances while he stands on it.
TEST_F(AutreEtat, TheLedgeHoldsHimAndTheFlashesWait)
{
    I.viens_de_LOR = true;
    I.time_flash = 0.0f;
    iWorld.Mets(3050.0f, 0.0f);
    iWorld.Pas(4 * 60);
    EXPECT_EQ(I.sequence, 2);
    EXPECT_EQ(I.time_flash, 0.0f);
    EXPECT_EQ(I.compteur_flash, 0);
}

// Two flashes of the ordinary village, about 3 and 10 seconds after the
// arrival, each over 2 or 3 seconds later; the camera held meanwhile.
TEST_F(AutreEtat, TwoFlashesOfTheOrdinaryVillage)
{
    I.viens_de_LOR = true;
    I.time_flash = 0.0f;
    iWorld.Mets(-1500.0f, 1500.0f);
    iWorld.Pas();
    const double debut = iWorld.Scenario().Seconds();
    const auto jusqua = [&](double t) {
        while (iWorld.Scenario().Seconds() - debut < t)
            iWorld.Pas();
    };
    char lor[16];
    std::snprintf(lor, sizeof lor, "wlor%02d", GetNumCamera());
    for (const auto& [entre, sort] : {std::pair{3.0, 5.0}, {10.0, 13.0}}) {
        SCOPED_TRACE(entre);
        const int avant = I.compteur_flash;
        jusqua(entre + 0.1);
        EXPECT_TRUE(I.fade_or_not);
        EXPECT_TRUE(bfadein);
        iWorld.Pas(30);
        EXPECT_EQ(I.compteur_flash, avant) << "waits for its fade";
        iWorld.Scenario().Messages().ClearLines();
        World::FinDesFondus();
        iWorld.Pas();
        EXPECT_EQ(I.compteur_flash, avant + 1);
        EXPECT_TRUE(iWorld.Vue(lor));
        EXPECT_EQ(Camera_Lock, 1);
        jusqua(sort + 0.05);
        EXPECT_EQ(Camera_Lock, 0);
        EXPECT_TRUE(bfadeout);
        World::FinDesFondus();
    }
    EXPECT_EQ(I.compteur_flash, 0);
    EXPECT_FALSE(I.viens_de_LOR);
    EXPECT_EQ(I.time_flash, 0.0f);
}

// A pick-up chosen while he is busy waits for his pause; then the
// inventory commands go first.
TEST_F(AutreEtat, APendingPickUpWaitsForHisPause)
{
    I.type_tissus = 5;
    Envoie(razadori, "Defaut");
    GoPersoObjetEtat(razadori, "pose pot - pause", true);
    iWorld.Pas();
    EXPECT_EQ(I.type_tissus, 5);
    GoPersoObjetEtat(razadori, "pause", true);
    Vide(razadori);
    iWorld.Scenario().Messages().ClearLines();
    iWorld.Pas();
    EXPECT_EQ(I.type_tissus, 0);
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0);
    EXPECT_EQ(FileDe(razadori), (Strings{"Prendre pot sol 1 MetEnMain p_hex x_pot > x_pot"}));
    EXPECT_FALSE(iWorld.Scenario().Messages().HasLine("           CHOIX DU TISSUS        5"));
}

// The groups exist while the camera that shows them is current: the table
// gives, by camera, the lotus-eaters active afterwards.
TEST_F(AutreEtat, TheSeatedGroupsFollowTheCamera)
{
    const struct {
        int camera;
        bool pretresse, soldat, chef;
    } cas[] = {{2, true, false, false}, {4, true, false, false}, {10, false, true, false},
               {12, false, false, true}, {1, false, false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.camera);
        GoCamera(c.camera);
        ASSERT_EQ(GetNumCamera(), c.camera);
        iWorld.Pas();
        EXPECT_EQ(IsActive(lotophage_pretresse), c.pretresse);
        EXPECT_EQ(IsActive(imagination3_pretresse), c.pretresse);
        EXPECT_EQ(IsActive(lotophage_soldat), c.soldat);
        EXPECT_EQ(IsActive(imagination1_soldat), c.soldat);
        EXPECT_EQ(IsActive(lotophage_chef), c.chef);
        EXPECT_EQ(IsActive(imagination2_chef), c.chef);
        if (c.soldat) {
            EXPECT_EQ(GetPersoAnim(imagination1_soldat), "assis") << "his vision seated";
        }
        if (c.chef) {
            EXPECT_EQ(GetPersoAnim(imagination1_chef), "assis 1");
        }
        // Leaving the camera to the next case.
        GoCamera(1);
        iWorld.Pas();
    }
    // A conversation open keeps the group on any camera.
    GoCamera(10);
    iWorld.Pas();
    I.mode_discution_lotophage = true;
    AfficheListeSujet(false, false, false, false);
    AddSujet(2, 1, 2, 1, 3);
    AfficheListeSujet(true, false, false, true);
    ASSERT_TRUE(IsModeSujetOrDialogue());
    GoCamera(1);
    iWorld.Pas();
    EXPECT_TRUE(IsActive(lotophage_soldat));
    QuitModeSujet();
    iWorld.Pas();
    EXPECT_FALSE(I.mode_discution_lotophage);
    iWorld.Pas();
    EXPECT_FALSE(IsActive(lotophage_soldat));
}

// The paranoiac greets the hero near him and walks back (0 -> 4 -> 0).
TEST_F(AutreEtat, TheParanoiacGreetsAndWalksBack)
{
    SetSujetOn(2, 1, 2, 4, 2);
    const V3 p = Position(lotophage_paranoiac).first;
    iWorld.Mets(p[0] + 300.0f, p[2]);
    Vide(lotophage_paranoiac);
    GoPersoObjetEtat(lotophage_paranoiac, "pause", true);
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 4);
    ASSERT_FALSE(FileDe(lotophage_paranoiac).empty());
    EXPECT_EQ(FileDe(lotophage_paranoiac).back(), "Dialoguer 2") << "turned to the hero first";
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 4) << "while he talks";
    // His talk over, turned towards home.
    World::FinDuDialogue();
    Vide(lotophage_paranoiac);
    OrientePersoEntite(lotophage_paranoiac, "t_oriente_lfp02", 0, true);
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(FileDe(lotophage_paranoiac), (Strings{"Marcher 4", "Tourner \xe0 gauche 1"}));
}

// Facing a pot, the action command picks it up; he drinks, sets it down
// and the player has him again.
TEST_F(AutreEtat, HeDrinksFromAPot)
{
    const V3 p = Position("x_pdp").first;
    iWorld.Mets(p[0], p[2] - 100.0f, "x_pdp");
    iWorld.Scenario().HoldCommande(CIM::action, iWorld.Scenario().Frame());
    iWorld.Frame();
    ASSERT_EQ(I.evenement, 100);
    EXPECT_TRUE(GetIa(razadori));
    ASSERT_TRUE(iWorld.Jusqua([&] { return I.evenement == 0; }, 120));
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 1) << "the pot set down";
}

// The chase starts only facing Krisis's way from the trigger.
TEST_F(AutreEtat, TheChaseStartsFacingKrisissWay)
{
    Mets(kAuDeclencheur, "t_depart_kr1");
    OrientePersoEntite(razadori, "t_zone_course2", 0, true);
    OrientePersoEntite(razadori, "t_lfp02", 0, true);
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 0) << "facing away";
    Mets(kAuDeclencheur, "t_declanche_kr1");
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 11);
    EXPECT_TRUE(IsActive(krisis_propre));
    EXPECT_TRUE(GetIa(razadori));
}

// A sub-step of no use does nothing after the frame's upkeep.
TEST_F(AutreEtat, AnUnknownSubStepDoesNothing)
{
    for (int e : {9, 10, 12, 99}) {
        I.evenement = static_cast<std::uint8_t>(e);
        Mets(kAuDeclencheur, "t_declanche_kr1");
        iWorld.Pas();
        EXPECT_EQ(I.evenement, e);
        EXPECT_EQ(I.sequence, 2);
    }
}

} // namespace
