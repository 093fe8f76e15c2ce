// The chase after Krisis in the other village: lost tries and the return
// to the ordinary village with its flashes, the flashes of the inner zone,
// catching him, the collapse and the waking next to him; and the waits of
// the chase that must not outlive the fade or the walk they wait for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "tests/game/missions/m2/loi_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

class Course : public AutreVillage {
protected:
    float Maintenant() const { return static_cast<float>(I.time_game.Time()); }
};

// Each way of losing him counts a try and puts him back at his start; the
// third sends the hero back to "LOR" after a white fade, where the five
// flashes of "LOI" follow.
TEST_F(Course, ThreeLostChasesTakeHimBackToTheOrdinaryVillage)
{
    enum Perte { kQuitteLaZone, kKrisisArriveSansLui };
    const struct {
        Perte perte;
        int essais;
    } tries[] = {{kQuitteLaZone, 1}, {kKrisisArriveSansLui, 2}, {kQuitteLaZone, 3}};
    for (const auto& t : tries) {
        SCOPED_TRACE(t.essais);
        LanceLaCourse();
        if (t.perte == kQuitteLaZone) {
            Mets(kHorsCourse);
        } else {
            Mets(kDansLaCourse);
            KrisisArrete("t_kr1_attente");
        }
        iWorld.Pas();
        EXPECT_EQ(I.evenement, 0);
        EXPECT_EQ(I.nombre_essais, t.essais);
        EXPECT_FALSE(IsActive(krisis_propre));
        EXPECT_TRUE(DansTrigger("t_depart_kr1", krisis_propre)) << "back at his start";
        EXPECT_EQ(I.time_musique_game, 0.0f);
        if (t.essais < 3) {
            iWorld.Pas();
            EXPECT_EQ(I.nombre_essais, t.essais) << "free play goes on";
            EXPECT_FALSE(bfadein);
        }
    }
    iWorld.Pas();
    EXPECT_EQ(I.nombre_essais, 13) << "the return's fade runs";
    EXPECT_TRUE(bfadein);
    iWorld.Pas(30);
    EXPECT_EQ(I.sequence, 2);
    World::FinDesFondus();
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.decors, "LOR");
    EXPECT_EQ(I.nombre_essais, 0);
    EXPECT_TRUE(I.viens_de_LOI);
    EXPECT_TRUE(PossedeObjet(razadori, epee)) << "his sword back";
    EXPECT_EQ(iWorld.Scenario().Perso(razadori).GetNameDecor(), "LOR");
    EXPECT_EQ(iWorld.Scenario().Objet("x_mtl").GetNameDecor(), "LOR");
    EXPECT_FALSE(GetIa(razadori));

    // The flashes of the other village, phase by phase.
    std::vector<int> phases = {I.compteur_flash};
    for (int i = 0; i < 30 * 60 && I.viens_de_LOI; ++i) {
        iWorld.Pas();
        World::FinDesFondus();
        if (phases.back() != I.compteur_flash)
            phases.push_back(I.compteur_flash);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
    EXPECT_FALSE(I.viens_de_LOI);
}

// Entering the inner zone starts the first flash and spends the tries at
// once: the next loss sends him back.
TEST_F(Course, TheFirstFlashSpendsTheTries)
{
    LanceLaCourse();
    KrisisArrete("t_placement_kr1");
    Mets(kAuCoeur);
    iWorld.Pas();
    EXPECT_EQ(I.compteur_flash2, 2);
    EXPECT_EQ(I.nombre_essais, 3);
    EXPECT_TRUE(bfadein);
    EXPECT_NEAR(I.time_flash2, Maintenant(), 0.02f);
    World::FinDesFondus();
    iWorld.Scenario().Messages().ClearLines();
    iWorld.Pas();
    EXPECT_EQ(I.compteur_flash2, 3);
    EXPECT_TRUE(DansTrigger("t_kr1_attente2", krisis_propre)) << "he waits there";
    EXPECT_TRUE(iWorld.Vue("wlor" + std::string(GetNumCamera() < 10 ? "0" : "") + std::to_string(GetNumCamera())));
    Mets(kHorsCourse);
    iWorld.Pas();
    EXPECT_EQ(I.nombre_essais, 4);
    iWorld.Pas();
    EXPECT_EQ(I.nombre_essais, 13);
}

// Caught (closer than 500, standing) in each phase of the flashes: only
// two seconds into the view of "LOR" (3) or back in "LOI" (5) ends it.
TEST_F(Course, CatchingHimEndsTheChaseOnlyAfterAFlash)
{
    const struct {
        int phase;
        int evenement;
        bool fondu;
        bool ecroule;
    } cas[] = {{0, 3, true, false}, {2, 3, false, false}, {3, 5, true, false},
               {4, 3, false, false}, {5, 6, false, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phase);
        World::FinDesFondus();
        EndFadeIn();
        bfadein = false;
        I.evenement = 3;
        I.compteur_flash2 = c.phase;
        I.time_flash2 = Maintenant() - 2.5f;
        StopIa(razadori);
        Vide(razadori);
        Active(krisis_propre);
        KrisisArrete("t_kr1_attente2");
        iWorld.Mets(7300.0f, 7300.0f);
        iWorld.Pas();
        EXPECT_EQ(I.evenement, c.evenement);
        EXPECT_EQ(bfadein, c.fondu);
        EXPECT_EQ(GetIa(razadori), c.evenement != 3) << "the scene plays him once caught";
        EXPECT_EQ(FileDe(razadori) == Strings{"Ecroule 1"}, c.ecroule);
    }
}

// Caught after the flash: the white fade, the collapse, the waking next to
// Krisis and the first dialogue of their conversation.
TEST_F(Course, CaughtHeCollapsesAndWakesNextToKrisis)
{
    LanceLaCourse();
    Mets(kAuCoeur);
    iWorld.Pas();
    World::FinDesFondus();
    iWorld.Pas();
    ASSERT_EQ(I.compteur_flash2, 3);
    iWorld.Mets(7300.0f, 7300.0f);
    while (I.evenement == 3 && Maintenant() - I.time_flash2 < 3.0f)
        iWorld.Pas();
    ASSERT_EQ(I.evenement, 5);
    World::FinDesFondus();
    iWorld.Pas();
    ASSERT_EQ(I.evenement, 6);
    ASSERT_TRUE(iWorld.Jusqua([&] { return I.evenement != 6; }, 60));
    ASSERT_EQ(I.evenement, 7);
    EXPECT_TRUE(bfadein);
    const CQuaternion avant = iWorld.Scenario().Perso(razadori).GetPivotPrincipal()->Rotation(C3DFrame::World());
    World::FinDesFondus();
    iWorld.Pas();
    ASSERT_EQ(I.evenement, 8);
    EXPECT_EQ(GetPersoAnim(razadori), "pause commater");
    EXPECT_EQ(GetPersoAnim(krisis_propre), "pause assis");
    const CQuaternion apres = iWorld.Scenario().Perso(razadori).GetPivotPrincipal()->Rotation(C3DFrame::World());
    EXPECT_TRUE(MemeRotation(avant.Conjugate() * apres, CQuaternion(V3(0.0f, -1.0f, 0.0f), -3.14f)))
        << "he has turned his back";
    EXPECT_LT(Distance(razadori, krisis_propre), 220.0f) << "Krisis beside him";
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 3);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_FALSE(GetIa(razadori));
}

// Out of the inner zone while a flash's fade ran: he collapses there, away
// from Krisis, and is taken back to "LOR", standing, the player's.
TEST_F(Course, ACollapseAwayFromKrisisTakesHimBackToTheVillage)
{
    LanceLaCourse();
    KrisisArrete("t_placement_kr1");
    Mets(kAuCoeur);
    iWorld.Pas();
    ASSERT_EQ(I.compteur_flash2, 2);
    Mets(kDansLaCourse);
    iWorld.Pas();
    World::FinDesFondus();
    iWorld.Pas();
    ASSERT_EQ(I.evenement, 6);
    ASSERT_TRUE(iWorld.Jusqua([&] { return I.evenement != 6; }, 60));
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.nombre_essais, 3);
    iWorld.Pas();
    World::FinDesFondus();
    iWorld.Pas();
    ASSERT_EQ(I.sequence, 1);
    EXPECT_EQ(GetPersoAnim(razadori), "pause");
    EXPECT_FALSE(GetIa(razadori)) << "the player has him";
}

// A phase left waiting for its fade by an earlier chase (the phases outlive
// a loss and the return), or by a saved game, goes on: otherwise Krisis
// could never be caught again.
TEST_F(Course, AFlashPhaseDoesNotWaitForAFadeThatIsGone)
{
    for (int phase : {2, 4}) {
        SCOPED_TRACE(phase);
        I.evenement = 3;
        I.compteur_flash2 = phase;
        bfadein = false;
        KrisisArrete("t_placement_kr1");
        Mets(kAuCoeur);
        iWorld.Pas();
        EXPECT_EQ(I.compteur_flash2, phase + 1);
    }
}

// Saved while the return's fade ran: loaded, the return goes on.
TEST_F(Course, AfterALoadTheReturnDoesNotWaitForAFadeThatIsGone)
{
    I.nombre_essais = 13;
    bfadein = false;
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.decors, "LOR");
}

// Krisis stopped short of the camera's reach: the chase is set up all the
// same rather than keeping the hero under his AI for good.
TEST_F(Course, KrisisStoppingShortStillSetsTheChaseUp)
{
    Mets(kAuDeclencheur, "t_declanche_kr1");
    iWorld.Pas(2);
    ASSERT_EQ(I.evenement, 1);
    KrisisArrete("t_depart_kr1");
    ASSERT_LT(Distance(krisis_propre, "t_test_camera"), 1000.0f);
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 2);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_TRUE(DansTrigger("t_placement_kr1", krisis_propre));
}

// Holding a recipient when Krisis sets off, he puts it down first.
TEST_F(Course, HeSetsHisRecipientDownBeforeTheChase)
{
    AddObjetInventaire(razadori, "x_pot", "");
    MetEnMain(razadori, "x_pot", "");
    GoPersoObjetEtat(razadori, "pause pot", true);
    Mets(kAuDeclencheur, "t_declanche_kr1");
    iWorld.Pas(2);
    EXPECT_EQ(I.evenement, 11);
    EXPECT_EQ(FileDe(razadori).front(), "Pose pot 1");
    ASSERT_TRUE(iWorld.Jusqua([&] { return I.evenement == 1; }, 60));
    EXPECT_TRUE(AObjetMain(razadori).empty());
}

} // namespace
