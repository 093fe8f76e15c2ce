// The crystals: picked up from before the hero, laid into the first free
// hole in the order 1, 2, 3 that he stands near enough and faces; the
// three holes filled, they light up one after the other, the screen fades
// to white and everyone is carried into "AS2", where the fourth crystal
// waits and, taken, carries the hero away to the last episode.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m4/asp_world.h"

namespace {

using namespace asp_test;

// The three crystals are made active for every test; the fourth is left to the tests that need it.
// AspHoles builds on this same set-up.
class AspCrystals : public ::testing::Test {
protected:
    void SetUp() override
    {
        iMonde.DansLePre();
        I.etat_libation = 45;
        for (const std::string* c : {&cristal1, &cristal2, &cristal3})
            Active(*c);
    }
    Asphodeles iMonde;
    CIM& I = InterfaceMoteur;
};

TEST_F(AspCrystals, TheCrystalBeforeTheHeroIsPickedUp)
{
    Place("t_offrandecristal01", cristal1);
    Place("t_offrandecristal03", cristal3);
    // Two crystals are laid out but he faces the third, so the choice must follow his facing and
    // not the order of the crystals.
    Asphodeles::Mets(razadori, 60.0f, 350.0f, cristal3);
    iMonde.Presse(CIM::action);
    ASSERT_TRUE(iMonde.Jusqua([&] { return IsObjetMain(razadori, cristal3); }));
    // The literal is cut before "e !" because a hex escape swallows every hex digit that follows:
    // in one piece, the last \xe9 and the e would be read as a single value.
    iMonde.Messages().Expect("CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !");
    EXPECT_FALSE(PossedeObjet(razadori, cristal1));
}

struct Pose {
    const char* nom;
    float x, z;        // where the hero stands, facing south
    std::int32_t deja;  // holes already filled, as bits 1, 2, 4
    int trou;           // the hole that takes it, 0 for none
};

// GoogleTest finds this by argument lookup and prints the case's name on a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const Pose& p, std::ostream* os) { *os << p.nom; }

class AspHoles : public AspCrystals, public ::testing::WithParamInterface<Pose> {};

TEST_P(AspHoles, TheFirstFreeHoleNearAndFacedTakesTheCrystal)
{
    const Pose& p = GetParam();
    std::int32_t* drapeaux[] = {&I.trou_pierre01_ok, &I.trou_pierre02_ok, &I.trou_pierre03_ok};
    // Bit t of deja fills hole t + 1: a value of 2 gives the flags 0, 1, 0, so only hole 2 is
    // filled.
    for (int t = 0; t < 3; ++t)
        *drapeaux[t] = (p.deja >> t) & 1;
    Asphodeles::Mets(razadori, p.x, p.z, "t_trou_pierre02");
    // Aiming at a point 1000 further south replaces the facing given above, so every case looks in
    // exactly the same direction wherever the hero stands.
    OrientePersoC3DVector(razadori, V3(p.x, 0.0f, p.z - 1000.0f), 0, true);
    MetEnMain(razadori, cristal2, "");
    iMonde.Appuie(CIM::utiliser);
    // A hole must be marked if it was filled before or takes the crystal now: with deja 1 and trou
    // 2 the flags become 1, 1, 0. The mark is set with the command, while the laying is still
    // queued.
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(*drapeaux[t], ((p.deja >> t) & 1) || p.trou == t + 1) << "hole " << t + 1;
    if (p.trou == 0) {
        EXPECT_EQ(Gestes(razadori), Strings{});
        return;
    }
    EXPECT_EQ(Gestes(razadori),
              Strings{"Prendre debout 1 PoseObjetLieu p_hex x_cri2 t_trou_pierre0" + std::to_string(p.trou)});
}

// From (800, -250) holes 1 and 2 are both in reach: with none filled the first wins, with hole 1
// filled the second does. Hole 3 accepts from 320 where hole 1 refuses, so the reach is not the
// same for all holes. The tests are named by index because the case names hold spaces and
// punctuation that GoogleTest does not allow.
INSTANTIATE_TEST_SUITE_P(
    Cases, AspHoles,
    ::testing::Values(Pose{"before hole 1", 600, -250, 0, 1}, Pose{"between 1 and 2: the first", 800, -250, 0, 1},
                      Pose{"between 1 and 2, 1 filled: the second", 800, -250, 1, 2},
                      Pose{"before hole 2, it filled: none", 1000, -150, 2, 0},
                      Pose{"hole 3 from 320", 1400, -100, 0, 3}, Pose{"hole 1 from 320: too far", 600, -100, 0, 0},
                      Pose{"far from every hole", 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<Pose>& info) { return "case" + std::to_string(info.index); });

TEST_F(AspCrystals, TheFilledHolesLightUpOneAfterTheOtherAndTheWayOfLightOpens)
{
    I.trou_pierre01_ok = I.trou_pierre02_ok = I.trou_pierre03_ok = 1;
    // His position matters at the end: he must stand on the same spot after the change of decor.
    Asphodeles::Mets(razadori, 1000.0f, -250.0f);
    SendPersoObjetCommande(razadori, "Lire", 1, false);
    iMonde.Pas();
    // The filled holes are noticed even while he is busy; it is the step after 100 that waits for
    // his queue.
    EXPECT_EQ(I.pose_cristal, 100);
    iMonde.Pas();
    EXPECT_EQ(I.pose_cristal, 100) << "the hero is still busy";
    VidePersoObjetCommande(razadori);
    iMonde.Pas();
    EXPECT_EQ(I.pose_cristal, 102);
    iMonde.Pas();
    EXPECT_EQ(I.pose_cristal, 103);
    // The tracker moves to the hole whose light is running, and goes on to hole 2 only when
    // pose_cristal reaches 104.
    EXPECT_EQ(name_entite_tracker, "t_trou_pierre01");
    iMonde.Pas();
    EXPECT_EQ(I.pose_cristal, 103) << "hole 1's light still runs";
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.pose_cristal == 104; }));
    EXPECT_EQ(name_entite_tracker, "t_trou_pierre02");
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.pose_cristal == 105; }));
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.pose_cristal == 106; }));
    EXPECT_TRUE(bfadein);
    iMonde.Pas();
    EXPECT_EQ(I.pose_cristal, 106) << "the fade to white first";
    Asphodeles::FinDesFondus();
    iMonde.Pas();
    EXPECT_EQ(I.pose_cristal, 150);
    EXPECT_EQ(I.decors, "AS2");
    EXPECT_TRUE(AuSol(razadori, 1000.0f, -250.0f)) << "where he stood";
    EXPECT_TRUE(IsActive(cristal4));
    EXPECT_TRUE(AuSol(cristal4, 1000.0f, 900.0f));
    for (const std::string* e : {&razadori, &amemorte40, &amemorte44, &cristal1, &cristal4})
        EXPECT_TRUE(IsPresent(*e)) << *e << " carried into the way of light";
}

TEST_F(AspCrystals, TheFourthCrystalCarriesTheHeroAwayToTheLastEpisode)
{
    LoadDecor("AS2", &I);
    // The decor is loaded directly, without the lighting of the holes, so the fourth crystal has
    // to be placed, assigned to "AS2" and made active by hand.
    Place("t_cristal_hades", cristal4);
    ChangeDecor(cristal4, "AS2");
    Active(cristal4);
    I.pose_cristal = 150;
    struct Prise {
        float z;
        bool face;
        bool prise;
    };
    // The test before finds this crystal at z 900 in "AS2", so 600 is 300 away and 760 is 140
    // away. Too far or turned away leaves 150; near and facing gives 152. The successful try must
    // come last, since it leaves the state the others start from.
    for (const Prise& p : {Prise{600, true, false}, Prise{760, false, false}, Prise{760, true, true}}) {
        SCOPED_TRACE(p.z);
        Asphodeles::Mets(razadori, 1000.0f, p.z, p.face ? cristal4 : "t_trou_pierre02");
        iMonde.Appuie(CIM::action);
        EXPECT_EQ(I.pose_cristal, p.prise ? 152 : 150);
    }
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.pose_cristal == 153; }));
    EXPECT_FALSE(IsActive(razadori));
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.episode == 5; }));
    EXPECT_EQ(I.pose_cristal, 154);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 44);
    EXPECT_EQ(I.decors, "CON");
    // He was made inactive at 153, so the arrival in the last decor has to bring him back.
    EXPECT_TRUE(IsActive(razadori));
    EXPECT_TRUE(Inventaire(razadori).empty());
    EXPECT_TRUE(AuSol(razadori, 0.0f, 0.0f)) << "at his place in the last decor";
}

TEST_F(AspCrystals, TheSpareLayingWaitsForTheHerosQueueAndStartsAgainFromZero)
{
    std::string premier, objet = cristal1, lieu = "t_trou_pierre01";
    // The function is called directly, not through the game's steps. Each start runs the same
    // course: from 10 it goes to 11, then 12 with the gesture queued, stays at 12 while the queue
    // is full, and ends at 0.
    for (const std::int32_t debut : {1, 10, 20}) {
        SCOPED_TRACE(debut);
        I.pose_cristal = debut;
        m4e4::PoseCristalTrou(premier, objet, lieu);
        EXPECT_EQ(I.pose_cristal, debut + 1);
        m4e4::PoseCristalTrou(premier, objet, lieu);
        EXPECT_EQ(I.pose_cristal, debut + 2);
        EXPECT_EQ(Gestes(razadori), Strings{"Prendre debout 1 PoseObjetLieu p_hex x_cri1 t_trou_pierre01"});
        m4e4::PoseCristalTrou(premier, objet, lieu);
        EXPECT_EQ(I.pose_cristal, debut + 2) << "his queue is not empty";
        VidePersoObjetCommande(razadori);
        m4e4::PoseCristalTrou(premier, objet, lieu);
        EXPECT_EQ(I.pose_cristal, 0);
    }
}

// A game saved while the screen faded to white keeps no fade: loaded, the
// way of light opens all the same.
TEST_F(AspCrystals, AGameLoadedInTheFadeToWhiteGoesOnIntoTheWayOfLight)
{
    I.pose_cristal = 106;
    // In the normal course 106 is reached with bfadein set; clearing it gives the state a load
    // leaves.
    bfadein = false;
    iMonde.Pas();
    EXPECT_EQ(I.pose_cristal, 150);
    EXPECT_EQ(I.decors, "AS2");
}

} // namespace
