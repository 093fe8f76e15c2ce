// Sequence 1, steps 8 to 10, and the death sequences: the fall from the
// cliff with the flash counter odd or even, the game over more than three
// seconds later, the three flashes of the village's other state after the
// hero comes back from it, and the passage into that state.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_music.h"
#include "game/scenario/tracking.h"
#include "game/world/game_camera.h"
#include "game/world/trigger.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

class Falaise : public ::testing::Test {
protected:
    Falaise()
    {
        iWorld.MiseEnPlace();
        World::FinDesFondus();
        iWorld.Pas();
        bfadein = bfadeout = false;
    }
    // The hero at the cliff's edge, or on the ledge that holds him.
    void AuBord() { iWorld.Mets(3300.0f, 0.0f); }
    void SurLaCorniche() { iWorld.Mets(3050.0f, 0.0f); }

    World iWorld;
    CIM& I = InterfaceMoteur;
};

// Even, without a fade-in pending: dead at once (10). Even with the flash's
// fade-in started, or odd (the other village on screen, which a white fade
// takes away first): 11, which waits for the fade-in.
TEST_F(Falaise, TheFallGoesToTheDeathByTheFlashCounter)
{
    const struct {
        int compteur;
        bool fondu;
        int sequence;
        bool fonduDemarre;
    } cas[] = {{0, false, 10, false}, {2, false, 10, false}, {0, true, 11, false},
               {1, false, 11, true},  {3, false, 11, true},  {5, true, 11, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.compteur) + " " + std::to_string(c.fondu));
        World::FinDesFondus();
        EndFadeIn();
        I.sequence = 1;
        I.compteur_flash = c.compteur;
        I.fade_or_not = c.fondu;
        StopIa(razadori);
        cam_select->SetFixe(false);
        AuBord();
        iWorld.Pas();
        EXPECT_EQ(I.sequence, c.sequence);
        EXPECT_TRUE(GetIa(razadori));
        EXPECT_TRUE(cam_select->GetFixe()) << "the camera stays";
        EXPECT_EQ(bfadein, c.fonduDemarre);
    }
}

TEST_F(Falaise, TheLedgeHoldsHimAndTheFlashesWait)
{
    I.viens_de_LOI = true;
    I.time_flash = 0.0f;
    SurLaCorniche();
    iWorld.Pas(4 * 60);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(I.time_flash, 0.0f) << "the flashes have not even begun";
    EXPECT_EQ(I.compteur_flash, 0);
}

// The death: the fade-in ends, the village's view comes back, and the game
// is over in the first frame more than three seconds later.
TEST_F(Falaise, TheGameIsOverMoreThanThreeSecondsAfterTheDeath)
{
    I.compteur_flash = 1;
    AuBord();
    iWorld.Pas();
    ASSERT_EQ(I.sequence, 11);
    iWorld.Pas(30);
    EXPECT_EQ(I.sequence, 11) << "while the fade-in runs";
    World::FinDesFondus();
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 10);
    iWorld.Pas();
    ASSERT_EQ(I.sequence, 13);
    const float mort = I.time_mort_razadori;
    EXPECT_NEAR(mort, iWorld.Scenario().Seconds() - 1.0 / 60.0, 0.02);
    // Within three seconds: not yet.
    iWorld.Pas(179);
    EXPECT_EQ(I.GameOver, 0);
    iWorld.Pas(2);
    EXPECT_EQ(I.GameOver, 1);
    EXPECT_EQ(I.time_mort_razadori, 0.0f);
    iWorld.Pas(10);
    EXPECT_EQ(I.sequence, 13) << "the game-over procedure takes over";
}

// A game saved while the fade-in ran and loaded again runs no fade: the
// death does not wait for it for ever.
TEST_F(Falaise, AfterALoadTheDeathDoesNotWaitForAFadeThatIsGone)
{
    I.sequence = 11;
    bfadein = false;
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 10);
}

// ---- The flashes ----

class Flashs : public Falaise {
protected:
    Flashs()
    {
        I.viens_de_LOI = true;
        I.identite_krisis = I.lotus_krisis = I.parle_foret = true;
        SetSujetOn(2, 1, 3, 1, 7);
        SetSujetOn(2, 1, 3, 1, 8);
        iWorld.Mets(-1500.0f, 1500.0f);
        iWorld.Pas();
        iDebut = iWorld.Scenario().Seconds();
    }
    // Frames until t seconds since the first pass back.
    void Jusqua(double t)
    {
        while (iWorld.Scenario().Seconds() - iDebut < t)
            iWorld.Pas();
    }
    double iDebut = 0.0;
};

TEST_F(Flashs, ThreeFlashesEachPacedByItsFadeIn)
{
    EXPECT_NE(I.time_flash, 0.0f);
    for (std::uint8_t d = 2; d <= 6; ++d)
        EXPECT_TRUE(IsSujetOn(2, 1, 3, 1, d)) << +d;
    EXPECT_TRUE(IsSujetOff(2, 1, 3, 1, 7));
    EXPECT_TRUE(IsSujetOff(2, 1, 3, 1, 8));
    EXPECT_EQ(I.identite_krisis + I.lotus_krisis + I.parle_foret, 0);

    const std::uint8_t camera = GetNumCamera();
    const struct {
        double debut, fin;  // the flash begins after its fade, ends after fin
    } flashs[] = {{3.0, 5.0}, {10.0, 13.0}, {19.0, 22.0}};
    for (const auto& f : flashs) {
        SCOPED_TRACE(f.debut);
        const int avant = I.compteur_flash;
        Jusqua(f.debut - 0.1);
        EXPECT_FALSE(I.fade_or_not);
        Jusqua(f.debut + 0.1);
        EXPECT_TRUE(I.fade_or_not) << "the white fade-in";
        EXPECT_TRUE(bfadein);
        EXPECT_EQ(I.cam_courante, camera);
        iWorld.Pas(60);
        EXPECT_EQ(I.compteur_flash, avant) << "waits for the fade";
        World::FinDesFondus();
        iWorld.Pas();
        EXPECT_EQ(I.compteur_flash, avant + 1);
        EXPECT_FALSE(I.fade_or_not);
        EXPECT_EQ(Camera_Lock, 1) << "the other village's view stays";
        Jusqua(f.fin - 0.05);
        EXPECT_EQ(I.compteur_flash, avant + 1);
        Jusqua(f.fin + 0.05);
        EXPECT_EQ(Camera_Lock, 0);
        EXPECT_TRUE(bfadeout);
        World::FinDesFondus();
    }
    EXPECT_EQ(I.compteur_flash, 0);
    EXPECT_FALSE(I.viens_de_LOI);
    EXPECT_EQ(I.time_flash, 0.0f);
    EXPECT_EQ(I.cam_courante, 0);
}

// Saved while a flash's fade-in ran, loaded again without it: the flash
// goes on instead of waiting for a fade that is gone.
TEST_F(Flashs, AfterALoadAFlashDoesNotWaitForAFadeThatIsGone)
{
    Jusqua(3.1);
    ASSERT_TRUE(I.fade_or_not);
    bfadein = false;
    iWorld.Pas();
    EXPECT_EQ(I.compteur_flash, 1);
}

// The views of both villages from the same camera: "wloi" and "wlor"
// followed by its number.
TEST_F(Flashs, EachFlashShowsTheOtherVillageFromTheSameCamera)
{
    const std::uint8_t camera = GetNumCamera();
    char loi[16], lor[16];
    std::snprintf(loi, sizeof loi, "wloi%02d", camera);
    std::snprintf(lor, sizeof lor, "wlor%02d", camera);
    Jusqua(3.1);
    iWorld.Scenario().Messages().ClearLines();
    World::FinDesFondus();
    iWorld.Pas();
    EXPECT_TRUE(iWorld.Vue(loi));
    EXPECT_FALSE(iWorld.Vue(lor));
    Jusqua(5.1);
    EXPECT_TRUE(iWorld.Vue(lor));
}

// A camera number a saved game holds beyond two digits names the view of
// the current camera, not a panorama of three digits.
TEST_F(Flashs, ACameraNumberOutOfRangeShowsTheCurrentOne)
{
    char loi[16];
    std::snprintf(loi, sizeof loi, "wloi%02d", GetNumCamera());
    Jusqua(3.1);
    I.cam_courante = 200;
    iWorld.Scenario().Messages().ClearLines();
    World::FinDesFondus();
    iWorld.Pas();
    EXPECT_EQ(I.compteur_flash, 1);
    EXPECT_TRUE(iWorld.Vue(loi));
    EXPECT_FALSE(iWorld.Vue("wloi200"));
}

// ---- The passage into the other village ----

class Passage : public Falaise {
protected:
    Passage()
    {
        AddObjetInventaire(razadori, epee, "");
        AddObjetInventaire(razadori, "x_ucp", "");
        MetEnMain(razadori, "x_ucp", "");
        GoPersoObjetEtat(razadori, "pause pot", true);
        I.evenement = 1;
        RunIa(razadori);
    }
    // The first phase, then the end of its fade.
    void Passe()
    {
        iWorld.Pas();
        ASSERT_TRUE(bfadein);
        World::FinDesFondus();
        iWorld.Pas();
    }
};

TEST_F(Passage, AWhiteFadeThenTheOtherVillage)
{
    const Musiques musiques;
    JouerMusique(44, 1, 1, 100, false, false);
    iWorld.Pas();
    EXPECT_EQ(FileDe(razadori), Strings{"Defaut 5"});
    EXPECT_TRUE(bfadein);
    EXPECT_FALSE(IsChannelPlaying(1)) << "the village's tune stops";
    EXPECT_EQ(I.cam_courante, GetNumCamera());
    // The fade runs: nothing more, however long.
    iWorld.Pas(5);
    EXPECT_EQ(I.sequence, 1);
    World::FinDesFondus();
    iWorld.Pas();

    EXPECT_EQ(I.sequence, 2);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_TRUE(I.viens_de_LOR);
    EXPECT_EQ(I.decors, "LOI");
    EXPECT_TRUE(IsMusiquePlaying(48));
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(Inventaire(razadori), Strings{"x_ucp"}) << "the sword is taken";
    EXPECT_EQ(I.razadori_epee, 1);
    EXPECT_EQ(Camera_Lock, 0);
    // Krisis (kept inactive in this sequence) stands where he will start.
    EXPECT_LT((iWorld.Scenario().Perso(krisis_propre).GetPivotPrincipal()->Translation(C3DFrame::World()) -
               V3(4100.0f, 0.0f, 4100.0f))
                  .Length(),
              1.0f);
    EXPECT_EQ(iWorld.Scenario().Perso(krisis_propre).GetNameDecor(), "LOI");
    for (const char* nom : {"t_noreorient_lor01", "t_chute", "t_histoire_lotus", "t_feu", "t_escalier2_lor"})
        EXPECT_EQ(iWorld.Scenario().Trigger(nom).name_decor, "LOI") << nom;
    for (const char* nom : {"x_lot", "x_lotobj", "x_mtl", "x_jus", "x_pot", "x_stc", "x_tis", "x_fbe", "x_ucp2"})
        EXPECT_EQ(iWorld.Scenario().Objet(nom).GetNameDecor(), "LOI") << nom;
    EXPECT_EQ(iWorld.Scenario().Perso(razadori).GetNameDecor(), "LOI");
    EXPECT_TRUE(DansTrigger("t_noreorient_lor01", "x_mtl")) << "in the same place";
    // The first lotus-eater takes his clean model at the foot of the stairs.
    EXPECT_STREQ(iWorld.Scenario().Perso(lotophageH1_sale).GetTypeName(), "l2p");
    EXPECT_EQ(GetPersoAnim(lotophageH1_sale), "pause escalier");
    EXPECT_LT((Position(lotophageH1_sale).first - V3(1500.0f, 0.0f, -1400.0f)).Length(), 1.0f);
    EXPECT_EQ(iWorld.Scenario().Perso(lotophageH2_sale).GetNameDecor(), "LOR") << "alive, he stays";
}

// What lies in the machine stays; a recipient goes as the object its
// content shows; the dead follow with clean models in their poses.
TEST_F(Passage, WhatFollowsTheHero)
{
    I.tissus_dans_mtl = "x_tis2";
    I.coupe_dans_mtl = 1;
    I.coupe_sainte_pleine = 2;
    I.l1s_mort = I.l2s_mort = I.lfs_mort = I.lfs2_mort = true;
    AddObjetInventaire(razadori, "x_fbe", "");
    Passe();
    ASSERT_EQ(I.sequence, 2);
    EXPECT_EQ(iWorld.Scenario().Objet("x_tis2").GetNameDecor(), "LOR");
    EXPECT_EQ(iWorld.Scenario().Objet("x_pot").GetNameDecor(), "LOR");
    EXPECT_EQ(iWorld.Scenario().Objet("x_stcp").GetNameDecor(), "LOI");
    EXPECT_EQ(iWorld.Scenario().Objet("x_stc").GetNameDecor(), "LOR");
    EXPECT_TRUE(PossedeObjet(razadori, "x_fbe")) << "his own stays with him";
    const struct {
        const std::string& nom;
        const char* type;
        const char* pose;
    } morts[] = {{lotophageH1_sale, "l2p", "mort pose"},
                 {lotophageH2_sale, "l1p", "mort pose 2"},
                 {lotophageF_sale, "lfp", "mort pose"},
                 {"p_lfs2", "lfp", "mort pose"}};
    for (const auto& m : morts) {
        EXPECT_EQ(iWorld.Scenario().Perso(m.nom).GetNameDecor(), "LOI") << m.nom;
        EXPECT_STREQ(iWorld.Scenario().Perso(m.nom).GetTypeName(), m.type) << m.nom;
        EXPECT_EQ(GetPersoAnim(m.nom), m.pose) << m.nom;
    }
    EXPECT_FALSE(IsActive(lotophage_neutre));
}

TEST_F(Passage, EachTimeHisListEmptiesBeforeTheFadeEndsHePausesAgain)
{
    iWorld.Pas();
    ASSERT_EQ(FileDe(razadori), Strings{"Defaut 5"});
    Vide(razadori);
    iWorld.Pas();
    EXPECT_EQ(FileDe(razadori), Strings{"Defaut 5"});
    EXPECT_EQ(I.sequence, 1);
    // Not holding a recipient's stance: no passage.
    Vide(razadori);
    World::FinDesFondus();
    GoPersoObjetEtat(razadori, "pause", true);
    iWorld.Pas(3);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_TRUE(FileDe(razadori).empty());
}

} // namespace
