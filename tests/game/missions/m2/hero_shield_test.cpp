// The hero and the shield: whether the gorgon hears him move, the raised
// shield let down, and the swaps of the shield's objects as he takes it up
// and puts it down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/quaternion.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

class Bouclier : public ::testing::Test {
protected:
    Bouclier()
    {
        iWorld.MiseEnPlace();
        World::FinDesFondus();
        iWorld.Pas();
        // Animations that the tests enter by name are given to Repos on the hero's type
        // beforehand. The hearing test does the same for its own extra name.
        for (const char* etat : {"prend bca statue2", "prend bca statue3", "prend bca statue4", "poser bca2",
                                 "poser bca3", "protege bouclier", "pause - recul", "course pied droit - pause"})
            Repos(*iWorld.Scenario().Perso(razadori).GetType(), etat);
        Vide(razadori);
        RelacheTout();
    }
    // The keys live in the global state and outlast the fixture. One left held would still be held
    // in the next test of the same process.
    ~Bouclier() override { RelacheTout(); }

    static void RelacheTout()
    {
        for (SActionKey& row : InterfaceMoteur.configKey)
            row.active = 0;
    }
    static void Anime(const std::string& etat) { GoPersoObjetEtat(razadori, etat, true); }
    // The hero at the origin facing +z, the gorgon d away on the x axis.
    void AEcart(float d)
    {
        iWorld.Mets(0.0f, 0.0f);
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(d, 0.0f, 0.0f));
        CPerso& gorgone_ = iWorld.Scenario().Perso(gorgone);
        // The gorgon is put in the current scenery and marked present before being placed.
        gorgone_.SetNameDecor(InterfaceMoteur.decors);
        gorgone_.SetPresent(true);
        gorgone_.Place(at);
        // The tolerance is half of the 0.1 between the two limit distances tried, 500 and 499.9. A
        // failure here leaves this helper but not the calling test, which goes on.
        ASSERT_NEAR(Distance(gorgone, razadori), d, 0.05f);
    }
    static V3 Monde(const std::string& objet)
    {
        return IsObjet(objet)->GetPivotPrincipal()->Translation(C3DFrame::World());
    }

    World iWorld;
    CIM& I = InterfaceMoteur;
};

TEST_F(Bouclier, TheGorgonHearsTheHeroMoveWithinFiveHundred)
{
    struct Cas {
        float ecart;
        int rangee;  // a command row held, or -1
        const char* anim;
        bool entendu;
    };
    // Inside 500, a held movement key or a moving animation is enough by itself. The use key is
    // not a movement, so at 300 in "pause" it leaves him unheard, while marcher in the same pose
    // gives him away.
    const Cas cas[] = {
        {500.0f, -1, "course pied droit - pause", false},  // exactly 500 is out of hearing
        {499.9f, -1, "course pied droit - pause", true},
        {300.0f, CIM::marcher, "pause", true},  // a key held while he stands blocked
        {300.0f, CIM::courire_tourner_droite, "pause", true},
        {300.0f, CIM::utiliser, "pause", false},
        {300.0f, -1, "pause - recul", true},
        {300.0f, -1, "Pause - recul", false},  // the names are compared exactly
        {300.0f, -1, "pause", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.ecart) + " " + c.anim);
        AEcart(c.ecart);
        // Without this, the movement keys of earlier rows would still be held in the "utiliser"
        // row and turn its result to true.
        RelacheTout();
        if (c.rangee >= 0)
            I.configKey[static_cast<std::size_t>(c.rangee)].active = 1;
        if (std::string(c.anim) == "Pause - recul")
            Repos(*iWorld.Scenario().Perso(razadori).GetType(), c.anim);
        Anime(c.anim);
        EXPECT_EQ(RazadoriEnDeplacement(&I), c.entendu);
    }
}

TEST_F(Bouclier, TheRaisedShieldComesDownOnceTheUseKeyIsLetGo)
{
    Anime("protege bouclier");
    I.her_se_protege = true;
    I.configKey[CIM::utiliser].active = 1;
    ProtegeBouclier(&I);
    EXPECT_TRUE(FileDe(razadori).empty()) << "the key is still held";
    EXPECT_TRUE(I.her_se_protege);
    RelacheTout();
    ProtegeBouclier(&I);
    // Called twice on purpose: the first call clears her_se_protege, so the second must not queue
    // the lowering again.
    ProtegeBouclier(&I);
    EXPECT_EQ(FileDe(razadori), Strings{"?" + std::to_string(CIM::GetCodeCommande("Protege")) + " 1"});
    EXPECT_FALSE(I.her_se_protege);
}

TEST_F(Bouclier, TakingTheShieldSwapsItsObjectsOnlyAtEachStepsAnimation)
{
    Active("x_bca");
    I.etat_bca = 1;
    // Starts with the animation of the second step while the state is still 1. A step needs its
    // own state and its own animation, so nothing may be skipped.
    Anime("prend bca statue3");
    PrendreBouclier(&I);
    EXPECT_EQ(I.etat_bca, 1) << "the first step waits for its own animation";
    EXPECT_TRUE(IsActive("x_bca"));

    Anime("prend bca statue2");
    PrendreBouclier(&I);
    EXPECT_EQ(I.etat_bca, 2);
    EXPECT_EQ(AObjetMain(razadori), "x_bcr");
    EXPECT_FALSE(IsActive("x_bca"));

    Anime("prend bca statue3");
    PrendreBouclier(&I);
    EXPECT_EQ(I.etat_bca, 3);
    EXPECT_TRUE(IsActive("x_bgr"));
    EXPECT_FALSE(PossedeObjet(razadori, "x_bcr"));
    // A pivot whose parent is not the world is carried by something else.
    EXPECT_NE(&IsObjet("x_bgr")->GetPivotPrincipal()->Parent(), &C3DFrame::World()) << "on the hero's hand";

    // Raised here so that the last step has something to clear.
    I.her_se_protege = true;
    Anime("prend bca statue4");
    PrendreBouclier(&I);
    EXPECT_EQ(I.etat_bca, 0);
    EXPECT_FALSE(IsActive("x_bgr"));
    EXPECT_EQ(AObjetMain(razadori), "x_bca");
    EXPECT_FALSE(I.her_se_protege);
    // The last animation is still playing, but the state is back at 0, so polling on must not
    // start the sequence again.
    PrendreBouclier(&I);
    EXPECT_EQ(I.etat_bca, 0) << "idle at 0";
}

TEST_F(Bouclier, PuttingTheShieldDownLeavesItStandingBeforeTheHeroFacingHim)
{
    iWorld.Mets(100.0f, 200.0f);
    AddObjetInventaire(razadori, "x_bca", "");
    MetEnMain(razadori, "x_bca", "");
    I.etat_bca = 1;
    Anime("poser bca2");
    // The same pass polls both machines: the animation says which moves on.
    PoserBouclier(&I);
    // Both functions share etat_bca. After PoserBouclier has moved it to 2, PrendreBouclier sees a
    // state that is also one of its own, but it waits there for "prend bca statue3" and leaves it
    // alone.
    PrendreBouclier(&I);
    EXPECT_EQ(I.etat_bca, 2);
    EXPECT_TRUE(IsActive("x_bgd"));
    EXPECT_FALSE(PossedeObjet(razadori, "x_bca"));

    Anime("poser bca3");
    PoserBouclier(&I);
    EXPECT_EQ(I.etat_bca, 0);
    EXPECT_FALSE(IsActive("x_bgd"));
    EXPECT_TRUE(IsActive("x_bca"));
    EXPECT_FALSE(PossedeObjet(razadori, "x_bca"));
    const C3DFrame& heros = *iWorld.Scenario().Perso(razadori).GetPivotPrincipal();
    // The offset is given in the hero's own axes: it is turned by his rotation first and added to
    // his position after, so the spot follows him whichever way he faces. The -55 brings it down
    // from the height of his pivot.
    const V3 attendu = heros.Translation(C3DFrame::World()) +
                       Vezaziz::Transform(heros.Rotation(C3DFrame::World()), V3(-13.0f, -55.0f, -41.0f));
    EXPECT_LT((Monde("x_bca") - attendu).Length(), 0.5f);
    EXPECT_TRUE(ISOriente2D("x_bca", razadori, 10.0f, "")) << "turned to face the hero";
}

} // namespace
