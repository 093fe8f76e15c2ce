// Guided shots on a small world: a projectile effect whose object carries
// the frames "Dummy01" and "x_fx00", a launcher and targets in front of it
// (forward is -y in the effect's reference frame).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/entities/advanced_tir.h"
#include "game/entities/effects.h"
#include "game/entities/fiche_perso.h"
#include "game/entities/sort.h"
#include "tests/game/entities/effects_support.h"

using namespace Vezaziz;

namespace {

// Fixture that puts one shot at a time through CAdvancedTir::GereTirs. The helpers place a
// launcher, targets and a started effect, and each test then calls GereTirs by hand, one call per
// frame. The shots sit in the shared CVectorClass list, so a shot left by one test would still be
// there in the next.
class GuidedShots : public effects_test::World {
protected:
    GuidedShots()
    {
        // The script below attaches its mapping to "x_fx00", and the flight tests fetch that same
        // frame by name to move the projectile, so the model has to carry it.
        iModels.Add("projectile", {{"Dummy01", "x_fx00"}});
        iModels.Add("heros", {{"lhMbassin"}});
        Script("boule.eff", "boule = OBJET\n projectile x_boule boule\n");
        Script("boule.ses", "MAPPING :: feu { NumberOfTextures = 4 SizeX = 4 SizeY = 1 SizeTextureX = 1 "
                            "SizeTextureY = 1 Duree = 8 }\n"
                            "main :: x_fx00 { loop ( ) { feu ( 30 ) ; } ; }");
        iLanceur = Personnage("p_lanceur", "heros");
    }
    ~GuidedShots() override
    {
        // Deleting a shot takes it out of the list, so index 0 is a new shot on each pass and the
        // loop ends when the list is empty.
        while (CVectorClass<CAdvancedTir>::GetVectorSize() > 0)
            delete CVectorClass<CAdvancedTir>::GetObjectA(0);
    }

    // A shot of the effect "boule" started at the origin, ready to go.
    CAdvancedTir* Tir(double vitesse = 400.0, double angle = 0.3, double portee = 10.0)
    {
        CEffets* boule = CEffets::GetEffectName("boule");
        auto* tir = new CAdvancedTir;
        tir->pEffetProjectile = boule;
        // The number returned by Start identifies this run of the effect. The flight tests pass it
        // to GetObjetsEffetPere to reach the object that belongs to this shot.
        tir->noEffetProjectile = boule->Start(C3DFrame());
        tir->pPersoLanceur = iLanceur;
        tir->strLanceur = "p_lanceur";
        tir->dblVitesseTir = vitesse;
        tir->angleDetection = angle;
        tir->dblPortee = portee;
        // From this state the next GereTirs looks for a target and plans the path. The fields
        // above must be set before that call.
        tir->byEtat = CAdvancedTir::depart;
        return tir;
    }
    static CPerso* Cible(const std::string& nom, float x, float y)
    {
        CPerso* perso = Personnage(nom, "heros");
        // Both pivots go to the same point. The angle test later moves only the action pivot, and
        // the choice of target follows it.
        perso->GetPivotPrincipal()->Translation(C3DFrame::World(), CT3DVector<float>(x, y, 0.0f));
        perso->GetPivotAction()->Translation(C3DFrame::World(), CT3DVector<float>(x, y, 0.0f));
        return perso;
    }
    static std::size_t Tirs() { return CVectorClass<CAdvancedTir>::GetVectorSize(); }

    CPerso* iLanceur;
};

TEST_F(GuidedShots, ASpeedThatCannotFollowItsTargetIsRefused)
{
    // 39 × 0.025 makes no whole frame between two looks at the target.
    CAdvancedTir* tir = Tir(39.0);
    CAdvancedTir::GereTirs();
    iMessages.Expect("CAdvancedTir : vitesse de tir trop faible pour suivre la cible");
    EXPECT_EQ(tir->byEtat, CAdvancedTir::fin);
    // A shot takes two calls to disappear: the first leaves it in the state fin, where it can
    // still be read, and this one deletes it. The pointer tir is not valid after this line.
    CAdvancedTir::GereTirs();
    EXPECT_EQ(Tirs(), 0u) << "finished, then deleted";
    EXPECT_FALSE(CEffets::GetEffectName("boule")->IsActif()) << "its effect is stopped";
}

TEST_F(GuidedShots, AShotWhoseEffectIsNotRunningEndsAtOnce)
{
    CAdvancedTir* tir = Tir();
    // The effect is stopped before the first GereTirs, so the shot ends without ever entering
    // flight.
    tir->pEffetProjectile->Stop();
    CAdvancedTir::GereTirs();
    EXPECT_EQ(tir->byEtat, CAdvancedTir::fin);
    CAdvancedTir::GereTirs();
    EXPECT_EQ(Tirs(), 0u);
}

TEST_F(GuidedShots, TheNearestCandidateAtTheBestAngleIsTheTarget)
{
    CPerso* loin = Cible("p_loin", 0.0f, -500.0f);
    CPerso* pres = Cible("p_pres", 0.0f, -300.0f);
    Cible("p_derriere", 0.0f, 100.0f);
    Cible("p_hors_portee", 0.0f, -2000.0f);
    // The default range of 10 stands for 1000 units, at 100 units to one of range. The candidate
    // at 2000 is therefore too far, and the one at +100 in y lies behind.
    CAdvancedTir* tir = Tir();
    CAdvancedTir::GereTirs();
    EXPECT_EQ(tir->pPersoCible, pres) << "either order: a later candidate wins only when nearer";
    EXPECT_NE(tir->pPersoCible, loin);
    EXPECT_EQ(tir->byEtat, CAdvancedTir::vol);
    EXPECT_EQ(tir->typeCollision, 2);
    EXPECT_NEAR(tir->dblDistCollision, 300.0, 1e-3);
    EXPECT_NEAR(tir->Scale, 300.0 / 416.0, 1e-6);
    // Start, middle point and target; the fractions rise from 0 to 1.
    ASSERT_EQ(tir->pointPassage.size(), 3u);
    ASSERT_EQ(tir->iPourcentages.size(), 3u);
    EXPECT_EQ(tir->iPourcentages.front(), 0.0);
    EXPECT_EQ(tir->iPourcentages.back(), 1.0);
    EXPECT_GE(tir->iPourcentages[1], 0.0);
    EXPECT_LE(tir->iPourcentages[1], 1.0);
}

TEST_F(GuidedShots, ACandidateWithin200UnitsIsTakenUpToTwiceTheBestAngle)
{
    // At 0.25 radians, 600 away; at 0.5 radians, 150 away.
    Cible("p_axe", 600.0f * std::sin(0.25f), -600.0f * std::cos(0.25f));
    // With a detection angle of 0.3, the close candidate at 0.5 radians is outside the plain limit
    // but inside the doubled one of 0.6, and 150 is below 200. It is preferred to "p_axe", which
    // is inside the plain angle but 600 away.
    CPerso* proche = Cible("p_proche", 150.0f * std::sin(0.5f), -150.0f * std::cos(0.5f));
    CAdvancedTir* tir = Tir(400.0, 0.3);
    CAdvancedTir::GereTirs();
    EXPECT_EQ(tir->pPersoCible, proche);

    // Beyond 200 units the same angle is refused.
    proche->GetPivotAction()->Translation(C3DFrame::World(),
                                          CT3DVector<float>(250.0f * std::sin(0.5f), -250.0f * std::cos(0.5f), 0.0f));
    // A new shot is needed because the first one has already chosen its target. Now 250 is above
    // 200, so 0.5 is compared with 0.3 and fails, which leaves "p_axe" at 0.25.
    CAdvancedTir* autre = Tir(400.0, 0.3);
    CAdvancedTir::GereTirs();
    ASSERT_NE(autre->pPersoCible, nullptr);
    EXPECT_EQ(autre->pPersoCible->GetName(), std::string("p_axe"));
}

TEST_F(GuidedShots, WithoutTargetTheShotFliesItsRangeAndEnds)
{
    // A range of 2 gives a planned path of 200 units, the collision distance expected below.
    CAdvancedTir* tir = Tir(400.0, 0.3, 2.0);
    CAdvancedTir::GereTirs();
    EXPECT_EQ(tir->pPersoCible, nullptr);
    EXPECT_EQ(tir->typeCollision, -1) << "nothing on the way";
    EXPECT_NEAR(tir->dblDistCollision, 200.0, 1e-3);
    EXPECT_TRUE(iMessages.HasLine("Pas de cible d\xe9tect\xe9" "e !!"));
    // The projectile element flies on along -y; each frame takes the
    // distance it made.
    C3DFrame* element = CEffets::GetEffectName("boule")->GetObjetsEffetPere(tir->noEffetProjectile)->GetFrameName("x_fx00");
    ASSERT_NE(element, nullptr);
    // The limit of 100 passes keeps the test from hanging if the shot never leaves the flight
    // state.
    for (int i = 1; i <= 100 && tir->byEtat == CAdvancedTir::vol; ++i) {
        element->Translation(C3DFrame::World(), CT3DVector<float>(0.0f, -100.0f * i, 0.0f));
        CAdvancedTir::GereTirs();
    }
    EXPECT_EQ(tir->byEtat, CAdvancedTir::elements) << "the planned end is reached: the elements move on";
    EXPECT_GE(tir->dblDistParcourue, 198.0);
    EXPECT_TRUE(iMessages.HasLine("Collision pr\xe9vue est arriv\xe9" "e!!!!"));
}

TEST_F(GuidedShots, AShotMeetsItsTargetOnTheWay)
{
    CPerso* cible = Cible("p_cible", 0.0f, -300.0f);
    cible->ficheperso.taille = 1.8f;
    // A camp other than the launcher's makes this target an enemy.
    cible->ficheperso.camp = iLanceur->ficheperso.camp + 1;
    CAdvancedTir* tir = Tir();
    CAdvancedTir::GereTirs();
    ASSERT_EQ(tir->pPersoCible, cible);
    C3DFrame* element = tir->pEffetProjectile->GetObjetsEffetPere(tir->noEffetProjectile)->GetFrameName("x_fx00");
    int frames = 0;
    // The element is placed 100 units further along -y before each call, so the target 300 units
    // away is reached on the third frame. The limit of 10 stops a shot that misses.
    while (tir->byEtat == CAdvancedTir::vol && frames < 10) {
        ++frames;
        element->Translation(C3DFrame::World(), CT3DVector<float>(0.0f, -100.0f * frames, 0.0f));
        CAdvancedTir::GereTirs();
    }
    EXPECT_EQ(frames, 3) << "the path reaches the standing target";
    EXPECT_TRUE(iMessages.HasLine("Collision Perso!!!! p_cible"));
    EXPECT_EQ(tir->byEtat, CAdvancedTir::elements) << "the target itself was hit";
}

TEST_F(GuidedShots, AHitOnTheLaunchersSideTurnsTheSpellHarmless)
{
    new CSort("boule_de_feu", 14);
    // Impact switches to this spell by name for a hit on the launcher's own side, so it has to
    // exist beside the one being fired.
    new CSort("EffetNautile", 0);
    CPerso* ami = Cible("p_ami", 0.0f, -300.0f);
    ami->ficheperso.camp = iLanceur->ficheperso.camp;
    CAdvancedTir* tir = Tir();
    tir->SetSort("boule_de_feu");
    ASSERT_NE(tir->citSort, nullptr);
    tir->Impact("p_ami");
    EXPECT_EQ(tir->citSort->strNom, "EffetNautile");
    // An enemy keeps the spell.
    CPerso* ennemi = Cible("p_ennemi", 0.0f, -300.0f);
    ennemi->ficheperso.camp = iLanceur->ficheperso.camp + 1;
    // The first impact replaced the spell, so it is set again before the enemy is hit.
    tir->SetSort("boule_de_feu");
    tir->Impact("p_ennemi");
    EXPECT_EQ(tir->citSort->strNom, "boule_de_feu");
    tir->SetSort("inconnu");
    iMessages.Expect("CAdvancedTir::SetSort : Nom de sort invalide");
    // The spells created above live in a shared list and would otherwise still be found by later
    // tests.
    CVectorClass<CSort>::DeleteAll();
}

TEST_F(GuidedShots, ACancelEndsEveryShot)
{
    Tir();
    Tir();
    CAdvancedTir::GereTirs();
    // The count is read only after one more GereTirs, the pass that removes finished shots.
    CAdvancedTir::AnnulationTirs();
    CAdvancedTir::GereTirs();
    EXPECT_EQ(Tirs(), 0u);
    EXPECT_FALSE(CEffets::GetEffectName("boule")->IsActif());
}

} // namespace
