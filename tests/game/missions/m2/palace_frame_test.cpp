// Sequence 5, the gorgon's palace: its set-up, its opening steps, the owl,
// the way back to the forest and the drowning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_music.h"
#include "game/scenario/tracking.h"
#include "tests/game/missions/m2/palace_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

// The constructor runs one frame, so each test starts with the set-up done and the camera outside
// the hall. Tests that need the hall change the camera themselves.
class PalaisCadre : public ::testing::Test {
protected:
    PalaisCadre() { iWorld.Pas(); }

    Palais iPalais;
    World& iWorld = iPalais.Monde();
    CIM& I = InterfaceMoteur;
};

TEST_F(PalaisCadre, TheSetUpHidesTheHeadAndBodyRidingOnTheGorgon)
{
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(I.decors, "PAG");
    for (const char* o : {"x_go2", "x_go3"}) {
        EXPECT_FALSE(IsActive(o)) << o;
        // Being inactive must not detach them: the parent of a free object's pivot would be the
        // world frame itself.
        EXPECT_NE(&IsObjet(o)->GetPivotPrincipal()->Parent(), &C3DFrame::World()) << o << " rides on her";
    }
    EXPECT_TRUE(IsActive("x_cho2"));
    EXPECT_EQ(GetPersoAnim(gorgone), "pause");
    EXPECT_EQ(GetObjetAnim("x_bal"), "start");
}

TEST_F(PalaisCadre, LeavingForTheForestEndsThePassThere)
{
    // A stone left in the air as the hero walks out: the palace's release
    // of it must not run on the forest's first frame.
    I.lancer_cailloux = true;
    I.cailloux_lancer = "x_cai01pag";
    AddObjetInventaire(razadori, "x_cai01pag", "");
    // Not zero, so that the reset on the way out can be seen.
    I.time_musique_game = 12.0f;
    // Far enough along negative z to be on the way out; the next frame changes the sequence.
    iPalais.Perso(razadori, 0.0f, -3700.0f);
    iWorld.Pas();
    EXPECT_EQ(I.sequence, 4);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.decors, "FO6");
    EXPECT_EQ(I.time_musique_game, 0.0f);
    EXPECT_TRUE(I.lancer_cailloux) << "no palace step ran after the way out";
    EXPECT_FALSE(I.cailloux_vol);
    EXPECT_TRUE(PossedeObjet(razadori, "x_cai01pag"));
}

TEST(PalaisMusique, LeavingForTheForestStopsTheMusicOfChannelOne)
{
    // The palace is declared before the music, so it is destroyed after it.
    Palais palais;
    Musiques musiques;
    CIM& I = InterfaceMoteur;
    palais.Monde().Pas();
    JouerMusique(44, 1, 1, 100, false, false);
    // Without this check the last one would pass even if the tune had never started.
    ASSERT_TRUE(IsChannelPlaying(1));
    palais.Perso(razadori, 0.0f, -3700.0f);
    palais.Monde().Pas();
    EXPECT_EQ(I.sequence, 4);
    EXPECT_FALSE(IsMusiquePlaying(44)) << "the palace's tune is stopped by its channel";
}

TEST_F(PalaisCadre, RunningIsRefusedNearTheScalesOnEveryFrame)
{
    struct Cas {
        float x, z;
        std::uint8_t evenement;
        std::uint8_t valide;
    };
    // At x 2600 the limit lies between z -199 and -201. Refused and allowed cases alternate, so
    // the rows must be written both ways, and steps 1, 5 and 13 show that the check does not
    // depend on one step.
    const Cas cas[] = {
        {2600.0f, -199.0f, 1, 0}, {2600.0f, -201.0f, 1, 1}, {2450.0f, 0.0f, 5, 0}, {0.0f, 0.0f, 5, 1},
        {2500.0f, 0.0f, 13, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.z));
        iPalais.Perso(razadori, c.x, c.z);
        I.evenement = c.evenement;
        iWorld.Pas();
        for (int rangee : {CIM::courire, CIM::courire_tourner_gauche, CIM::courire_tourner_droite})
            EXPECT_EQ(I.configKey[rangee].valide, c.valide);
        // Walking stays allowed, so a hero near the scales can still move.
        EXPECT_EQ(I.configKey[CIM::marcher].valide, 1);
    }
}

TEST_F(PalaisCadre, StoneStepsPlayOutsideTheHallAndTheModeChangesOnlyWithTheCamera)
{
    test::MessageRecorder& m = iWorld.Scenario().Messages();
    EXPECT_EQ(I.bruitpasrazadori, 1) << "camera 1 on the first frames";
    // The console line marks a change of mode. Cleared first, it must stay absent over three
    // frames with the same camera.
    m.ClearLines();
    iWorld.Pas(3);
    EXPECT_FALSE(m.HasLine("sur la terre"));
    GoCamera(3);
    iWorld.Pas();
    EXPECT_EQ(I.bruitpasrazadori, 0);
    EXPECT_TRUE(m.HasLine("dans le palais"));
    m.ClearLines();
    iWorld.Pas(2);
    EXPECT_FALSE(m.HasLine("dans le palais"));
    GoCamera(2);
    iWorld.Pas();
    EXPECT_EQ(I.bruitpasrazadori, 1);
    EXPECT_TRUE(m.HasLine("sur la terre"));
}

TEST_F(PalaisCadre, TheOwlCallsOutsideTheHallEveryTenSecondsAndTheGorgonIsHeldStill)
{
    iWorld.Pas();
    const float premier = I.time_chouette;
    EXPECT_NE(premier, 0.0f) << "at once on the first frames outside";
    // Queued by hand while the hero is outside, to show that the frame empties her queue there.
    SendPersoObjetCommande(gorgone, "Defaut", 3, false);
    // At 60 frames a second, 590 frames are about 9.8 seconds, just short of the next call; the 20
    // below bring it to about 10.2.
    iWorld.Pas(590);
    EXPECT_EQ(I.time_chouette, premier);
    EXPECT_TRUE(FileDe(gorgone).empty()) << "the fight waits while the hero is outside";
    iWorld.Pas(20);
    EXPECT_GT(I.time_chouette, premier + 10.0f);
    GoCamera(4);
    I.track_gor = 5;
    const float appel = I.time_chouette;
    // Nearly 12 seconds, longer than the owl's interval, so a call would have shown.
    iWorld.Pas(700);
    EXPECT_EQ(I.time_chouette, appel) << "silent in the hall";
}

TEST_F(PalaisCadre, TheHallsCameraStartsAgainWhenTheHeroComesBack)
{
    // From 0, the hall's camera starts the scene and takes the hero from the player; track_gor
    // goes through 1 and 2 and ends at 5. Going out sets it back to 0, and that is what lets the
    // scene start again.
    GoCamera(3);
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 4) << "the gorgon is shown first";
    EXPECT_EQ(I.track_gor, 1);
    EXPECT_TRUE(GetIa(razadori));
    iWorld.Pas();
    EXPECT_EQ(I.track_gor, 2);
    EXPECT_EQ(FileDe(gorgone), Strings{"Defaut 1"});
    ASSERT_TRUE(iWorld.Jusqua([&] { return I.evenement == 1; }, 120)) << GetPersoAnim(gorgone) << " "
                                                                      << FileDe(gorgone).size();
    EXPECT_FALSE(GetIa(razadori)) << "the player has the hero back";
    EXPECT_EQ(I.track_gor, 5);
    GoCamera(1);
    iWorld.Pas();
    EXPECT_EQ(I.track_gor, 0);
    GoCamera(3);
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 4);
}

TEST_F(PalaisCadre, TheCameraFollowsTheHeroInTheUnlockingPlace)
{
    GoCamera(3);
    // From 4 the change passes through 3 for one frame, and the frame after sets the hero as the
    // tracked entity. Code that reads the tracker must allow for that frame.
    I.track_gor = 4;
    iPalais.Perso(razadori, -2500.0f, -2500.0f);
    iWorld.Pas();
    EXPECT_EQ(I.track_gor, 3);
    iWorld.Pas();
    EXPECT_EQ(I.track_gor, 4);
    EXPECT_EQ(name_entite_tracker, razadori);
    iPalais.Perso(razadori, 0.0f, -1500.0f);
    iWorld.Pas();
    EXPECT_EQ(I.track_gor, 5);
    EXPECT_EQ(name_entite_tracker, "t_ehg");
    // Outside that place the camera follows t_ehg, which is kept halfway between the hero and the
    // gorgon.
    const V3 milieu = (Position(razadori).first + Position(gorgone).first) * 0.5f;
    EXPECT_LT((Position("t_ehg").first - milieu).Length(), 0.5f);
}

TEST_F(PalaisCadre, ADrowningEndsTheGameFourSecondsLater)
{
    I.evenement = 10;
    iWorld.Pas();
    EXPECT_EQ(I.evenement, 13);
    // 240 frames make four seconds, and the game is not over yet; it ends within the next two. The
    // timer is then back at 0.
    iWorld.Pas(240);
    EXPECT_EQ(I.GameOver, 0);
    iWorld.Pas(2);
    EXPECT_EQ(I.GameOver, 1);
    EXPECT_EQ(I.time_mort_razadori, 0.0f);
}

TEST_F(PalaisCadre, EatingTheSeedsEndsTheGameWhateverTheHeroHolds)
{
    World::Choisit(2);
    iWorld.Pas();
    EXPECT_TRUE(GetIa(razadori));
    // The flag on the command links the meal to the end of the game, which has come by the time
    // the queue is empty.
    ASSERT_EQ(FileDe(razadori), Strings{"Manger graines 1 [flag]"});
    ASSERT_TRUE(iWorld.Jusqua([] { return FileDe(razadori).empty(); }));
    EXPECT_EQ(I.GameOver, 1);
}

} // namespace

namespace {

using namespace mission2_test;

// The sword's search goes over stands 1 to 6 and the shield's over 1 to 7.
TEST_F(PalaisCadre, TheSwordSeesStandsOneToSixAndTheShieldOneToSeven)
{
    GoCamera(4);
    I.track_gor = 5;
    Desactive(gorgone);
    struct Cas {
        const char* objet;
        const char* support;
        const char* attendu;  // the command queued on the hero
    };
    // The sword's two cases differ by the flag: the blow on a stand carries one, the stroke in the
    // air does not. Stand 7 answers to the shield but not to the sword.
    const Cas cas[] = {
        {"x_epee", "t_bouclier06", "Combattre 1 [flag]"},  // Impact_Epee's blow
        {"x_epee", "t_bouclier07", "Combattre 1"},        // a stroke in the air
        {"x_bca", "t_bouclier07", "Poser"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.objet) + " " + c.support);
        // The queue and the inventory are emptied first, so that the hero holds this case's object
        // alone.
        Vide(razadori);
        VideInventaire(razadori);
        AddObjetInventaire(razadori, c.objet, "");
        MetEnMain(razadori, c.objet, "");
        GoPersoObjetEtat(razadori, std::string(c.objet) == "x_bca" ? "pause bca" : "pause", true);
        const float x = std::string(c.support) == "t_bouclier06" ? 1200.0f : 1800.0f;
        iPalais.Perso(razadori, x, 1900.0f, c.support);
        iWorld.Appuie(CIM::utiliser);
        // Read before the extra frame below, which could move the queue on.
        const std::vector<std::string> file = FileDe(razadori);
        ASSERT_EQ(file.size(), 1u);
        // "Poser" is compared by its command code, as the queue's text shows "?" and the number
        // for it. The call to rfind from position 0 is a test for a prefix.
        const std::string attendu = std::string(c.attendu).rfind("Poser", 0) == 0
                                        ? "?" + std::to_string(CIM::GetCodeCommande("Poser")) + " 1"
                                        : c.attendu;
        EXPECT_EQ(file[0], attendu);
        iWorld.Frame();
    }
}

} // namespace
