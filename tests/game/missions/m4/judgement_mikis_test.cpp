// Sequence 4 at the brink of Tartarus: the player steers Mikis, the hero
// walks after him; within 100 he strikes Mikis down and both start again;
// Mikis over an edge draws the hero to the spot; unseen from there, the
// idle hero can be pushed over, and the story goes on in episode 3. The
// inventory stays shut throughout.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/tracking.h"
#include "tests/game/missions/m4/judgement_world.h"

namespace {

using namespace judgement_test;

// Follows the brink as a chain of steps held in evenement: 1 sets both at their start, 2 is the
// chase, 3, 31 and 4 are the blow, 5 to 7 are Mikis' fall and return, 8 is the idle hero, 9 the
// push and 10 the way out. Blow and fall both lead back to the chase, and only the push leaves the
// loop. Several steps wait for a fade, which a test must end with FinDesFondus before the next Pas
// can move on. After EnChasse, most tests write the step and the positions themselves to reach one
// transition.
class Brink : public ::testing::Test {
protected:
    Brink()
    {
        iMonde.AuBordDuTartare();
        iMonde.Messages().ClearLines();
    }
    // The brink reached, both at their start, the chase on (step 2).
    void EnChasse()
    {
        // Two fades stand in the way: ending the first lets the scene change and gives step 1,
        // ending the second gives step 2.
        Monde::FinDesFondus();
        iMonde.Pas();
        Monde::FinDesFondus();
        iMonde.Pas();
        // A fatal assertion leaves only the function it stands in, so a failure here returns to
        // the calling test, which carries on.
        ASSERT_EQ(I.evenement, 2);
    }
    static bool Poursuit(const std::string& qui, const std::string& cible)
    {
        // Both are asked for, since having a target does not by itself show that he is walking.
        return IsEnDeplacement(qui) && GetEntitePoursuivie(qui) == cible;
    }

    Monde iMonde;
    CIM& I = InterfaceMoteur;
};

TEST_F(Brink, BehindTheVerdictsFadeThePlayerTakesMikis)
{
    iMonde.Pas(3);
    EXPECT_EQ(I.decors, "SAJ") << "the fade first";
    Monde::FinDesFondus();
    iMonde.Pas();
    EXPECT_EQ(I.decors, "ENF");
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0);
    EXPECT_EQ(AObjetMain(razadori), trident);
    EXPECT_TRUE(AuSol(razadori, 0.0f, -1000.0f));
    EXPECT_TRUE(AuSol(mikis, 0.0f, 0.0f));
    EXPECT_TRUE(IsActive(mikis));
    // 15 & ~4 = 11: Mikis keeps every collision bit but 4, here and when the chase resumes.
    EXPECT_EQ(IsPerso(mikis)->IsCollision(), 15 & ~4);
    EXPECT_EQ(GetPJ(), mikis);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, mikis);
    EXPECT_TRUE(bfadeout);
    // The chase once the fade is over.
    iMonde.Pas();
    EXPECT_EQ(I.evenement, 1);
    Monde::FinDesFondus();
    iMonde.Pas();
    EXPECT_EQ(I.evenement, 2);
    EXPECT_TRUE(Poursuit(razadori, mikis));
}

TEST_F(Brink, CaughtWithin100MikisIsStruckDownAndBothStartAgain)
{
    EnChasse();
    Monde::Mets(mikis, 0.0f, -500.0f);
    // -500 - (-600) = 100 is still out of reach; at -599 the gap is 99 and the blow falls, so the
    // limit itself is excluded.
    Monde::Mets(razadori, 0.0f, -600.0f);
    iMonde.Pas();
    EXPECT_EQ(I.evenement, 2) << "100 away is not yet within";
    Monde::Mets(razadori, 0.0f, -599.0f);
    iMonde.Pas();
    ASSERT_EQ(I.evenement, 3);
    EXPECT_EQ(File(razadori), Strings{"Combattre 1 > p_mik"});
    // Mikis is taken from the player for the blow and given back at the restart.
    EXPECT_TRUE(GetIa(mikis));
    EXPECT_FALSE(IsPerso(razadori)->IsPoursuite());

    ASSERT_TRUE(iMonde.Jusqua([&] { return I.evenement == 31; }, 60));
    ASSERT_TRUE(iMonde.Jusqua([&] { return I.evenement == 4; }, 60));
    EXPECT_EQ(GetPersoAnim(mikis), "mort");
    EXPECT_EQ(gcouleur, 1);
    Monde::FinDesFondus();
    iMonde.Pas();
    // The restart goes through step 1, not straight to 2, so the chase again waits for a fade.
    EXPECT_EQ(I.evenement, 1);
    EXPECT_TRUE(AuSol(razadori, 0.0f, -1000.0f));
    EXPECT_TRUE(AuSol(mikis, 0.0f, 0.0f));
    EXPECT_FALSE(GetIa(mikis));
    EXPECT_EQ(GetPersoAnim(mikis), "pause");
}

TEST_F(Brink, AnEdgeZoneMovesTheMarkerAndAFallDrawsTheHeroThere)
{
    EnChasse();
    struct Cas {
        const char* cas;
        std::uint8_t etape;
        float x, z;        // Mikis
        const char* anim;  // Mikis'
        std::uint8_t apres;
        bool marque;       // "x_petri" moved to Mikis
    };
    // The hero is sent to x_petri, which follows Mikis only inside a zone. A fall at (2000, 2000)
    // therefore still gives step 5 but leaves the marker where it was, while x_suicide is put
    // where Mikis fell in either case.
    const Cas kCas[] = {
        {"in a zone, not falling", 2, -1000, 500, "pause", 2, true},
        {"falling in a zone", 2, 1000, 500, "debut tomber", 5, true},
        {"falling outside the zones", 2, 2000, 2000, "tomber", 5, false},
        {"falling as he is struck", 3, 0, 1000, "debut tomber", 5, true},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.cas);
        I.sequence = 4;
        I.evenement = c.etape;
        // A fall takes away Mikis' collision, so it is restored for each case. His AI is switched
        // on so that a fall during the blow, which hands him back to the player, shows as a
        // change.
        RunIa(mikis);
        RunCollision(mikis);
        // Far from every position in the table, so a marker that has moved cannot be mistaken for
        // one that has not.
        Monde::MetsObjet("x_petri", 3000.0f, 3000.0f);
        Monde::Mets(razadori, 0.0f, -1000.0f);
        Monde::Mets(mikis, c.x, c.z);
        GoPersoObjetEtat(mikis, c.anim, false);
        iMonde.Pas();
        EXPECT_EQ(I.evenement, c.apres);
        EXPECT_EQ(AuSol("x_petri", c.x, c.z), c.marque);
        if (c.apres == 5) {
            EXPECT_TRUE(AuSol("x_suicide", c.x, c.z));
            EXPECT_EQ(IsPerso(mikis)->IsCollision(), 0);
            EXPECT_TRUE(IsEnDeplacement(razadori));
            EXPECT_EQ(GetEntitePoursuivie(razadori), "x_petri");
            EXPECT_FALSE(IsPerso(razadori)->IsPoursuite());
            EXPECT_EQ(GetIa(mikis), c.etape == 2) << "struck, he is the player's again";
        }
        UnFixe();
    }
}

TEST_F(Brink, AfterTheFallTheHeroChasesOnIfHeSeesMikisAndIdlesIfNot)
{
    EnChasse();
    // He looks down towards Mikis' start either way: from the third zone
    // the wall hides it.
    struct Cas {
        const char* cas;
        float x, z;    // where the hero looked down
        float sx, sz;  // where Mikis fell
        bool voit;
    };
    // Each fall point lies on the line from the hero to Mikis' start at (0, 0): (900, 450) is on
    // the way from (1000, 500). He thus faces the start in both cases, and only the wall makes the
    // difference.
    for (const Cas& c :
         {Cas{"from the second zone", 0, 1000, 0, 900, true}, Cas{"from the third zone", 1000, 500, 900, 450, false}}) {
        SCOPED_TRACE(c.cas);
        I.evenement = 5;
        VidePersoObjetCommande(razadori);
        GoPersoObjetEtat(mikis, "tomber", false);
        Monde::Mets(razadori, c.x, c.z);
        Monde::MetsObjet("x_suicide", c.sx, c.sz);
        iMonde.Pas();
        ASSERT_EQ(I.evenement, 6);
        EXPECT_EQ(GetPersoAnim(mikis), "pause");
        EXPECT_EQ(gcouleur, 1);
        Monde::FinDesFondus();
        iMonde.Pas();
        ASSERT_EQ(I.evenement, 7);
        EXPECT_TRUE(AuSol(mikis, 0.0f, 0.0f));
        // 15 & ~1 & ~4 = 10. The hero gets the full 15 back when he leaves the idle step for the
        // chase.
        EXPECT_EQ(IsPerso(razadori)->IsCollision(), 15 & ~1 & ~4);
        Monde::FinDesFondus();
        iMonde.Pas();
        EXPECT_EQ(I.evenement, c.voit ? 2 : 8);
        EXPECT_EQ(Poursuit(razadori, mikis), c.voit);
        EXPECT_EQ(File(razadori), c.voit ? Strings{} : Strings{"Defaut 5"});
        EXPECT_EQ(name_entite_tracker, mikis);
    }
}

TEST_F(Brink, TheIdleHeroIsPushedOverOnlyFromBeforeMikis)
{
    EnChasse();
    I.evenement = 8;
    Monde::Mets(razadori, 1000.0f, 500.0f);
    SendPersoObjetCommande(razadori, "Defaut", 5, true);
    // Mikis turned away: the action command does nothing.
    Monde::Mets(mikis, 900.0f, 500.0f, "t_zone_mur1");
    iMonde.Appuie(CIM::action);
    EXPECT_EQ(I.evenement, 8);
    EXPECT_TRUE(File(mikis).empty());
    Monde::Mets(mikis, 900.0f, 500.0f, razadori);
    iMonde.Appuie(CIM::action);
    EXPECT_EQ(I.evenement, 9);
    EXPECT_TRUE(File(razadori).empty());
    // The hero's run is the follow-up of the push, so he starts only when the gesture is over.
    EXPECT_EQ(File(mikis), Strings{"Pousse 1 SendPersoObjetCommande p_hex Courir > p_hex"});
    // The push over, he runs.
    ASSERT_TRUE(iMonde.Jusqua([] { return GetPersoAnim(razadori) == "courir"; }, 60));
}

TEST_F(Brink, TheIdleActionsRunOutAndTheChaseResumes)
{
    EnChasse();
    I.evenement = 8;
    Monde::Mets(razadori, 1000.0f, 500.0f);
    // Taken away beforehand so that the return to 15 is seen to come from the chase resuming,
    // while Mikis' bit 4 must stay off.
    StopCollision(razadori);
    StopCollisionObjet(mikis);
    SendPersoObjetCommande(razadori, "Defaut", 5, true);
    iMonde.Pas(3);
    EXPECT_EQ(I.evenement, 8);
    // Emptying the queue stands for the idle actions having played out; while one was queued, the
    // three steps above stayed at 8.
    VidePersoObjetCommande(razadori);
    iMonde.Pas();
    EXPECT_EQ(I.evenement, 2);
    EXPECT_TRUE(Poursuit(razadori, mikis));
    EXPECT_EQ(IsPerso(razadori)->IsCollision(), 15);
    EXPECT_EQ(IsPerso(mikis)->IsCollision() & 4, 0);
}

TEST_F(Brink, TheHerosFallHandsTheStoryToTartarus)
{
    EnChasse();
    I.evenement = 9;
    // Put in his hand so that the end can show it leaving the hand but staying in the inventory.
    MetEnMain(razadori, trident, "");
    ControlPerso(mikis);
    GoPersoObjetEtat(razadori, "debut tomber", false);
    iMonde.Pas();
    // The start of the fall already removes his collision, but only "tomber" moves the step to 10.
    EXPECT_EQ(I.evenement, 9);
    EXPECT_EQ(IsPerso(razadori)->IsCollision(), 0);
    GoPersoObjetEtat(razadori, "tomber", false);
    iMonde.Pas();
    ASSERT_EQ(I.evenement, 10);
    EXPECT_EQ(gcouleur, 1);
    // Without the end of the fade the episode does not change, and the inventory key stays shut
    // until it does.
    iMonde.Pas(2);
    EXPECT_EQ(I.episode, 1);
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0);
    Monde::FinDesFondus();
    iMonde.Pas();
    EXPECT_EQ(I.episode, 3);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 41);
    EXPECT_EQ(I.etat_charon, 0);
    // Control goes from Mikis back to the hero along with the change of episode.
    EXPECT_EQ(GetPJ(), razadori);
    EXPECT_EQ(AObjetMain(razadori), "");
    EXPECT_TRUE(PossedeObjet(razadori, trident));
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 1);
    EXPECT_EQ(GetPersoAnim(razadori), "pause");
    EXPECT_EQ(IsPerso(razadori)->IsCollision(), 15);
    EXPECT_TRUE(bfadeout);
}

} // namespace
