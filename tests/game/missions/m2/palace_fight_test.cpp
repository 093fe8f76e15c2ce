// The gorgon's fight functions: her choice of attack, the waypoint nearest
// the hero, her stroll's column, the ray's effect by distance, her aim, the
// stone landings with the stand that guards each column and the refill,
// the sword's blows and the arrows that miss.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/shared_episode_functions.h"
#include "platform/host/random.h"
#include "tests/game/missions/m2/palace_world.h"

namespace {

using namespace mission2_test;

// The console line of a walk that VaPretEntite starts.
std::string VaPres(const std::string& perso, const std::string& entite, const char* arret, bool precis = false)
{
    // The text must match the console line character for character. The accented letter is the
    // single byte \xe0, and the space after it ends the escape; a hex digit there would be read as
    // part of it. The optim field is fixed at 0.
    return "le perso: " + perso + " va pret de: " + entite + " avec la commande: Marcher en s'arretant \xe0 la distance de: " +
           arret + " ,optim: 0 ,precis: " + (precis ? "1" : "0");
}

std::string Caillou(int n)
{
    // The number is padded to two digits, so 3 gives "x_cai03pag". That is ten characters and the
    // terminator, well within the buffer.
    char nom[16];
    std::snprintf(nom, sizeof nom, "x_cai%02dpag", n);
    return nom;
}

// Shared state for the fight tests: the palace after its first frame, in the hall, past the scene
// that shows the gorgon. Most tests then call one fight function directly, with no frame in
// between, so her queue holds just what that function put there.
class Combat : public ::testing::Test {
protected:
    Combat()
    {
        // The first frame has to run before the rest, as it does the sequence's set-up. The value
        // 5 is the one the opening scene ends on, so the fight is open at once. The queue and the
        // console are emptied last, so that nothing from these steps is taken for a result.
        iWorld.Pas();
        GoCamera(3);
        I.track_gor = 5;
        Vide(gorgone);
        iWorld.Scenario().Messages().ClearLines();
    }
    bool Ligne(const std::string& l) { return iWorld.Scenario().Messages().HasLine(l); }

    Palais iPalais;
    World& iWorld = iPalais.Monde();
    CIM& I = InterfaceMoteur;
};

// With the arrow inactive she petrifies a hero who looks at her from 600 or nearer, and shoots
// otherwise. With the arrow active she waits, unless it is in flight and he is within 600; then
// she petrifies whether he looks or not.
TEST_F(Combat, TheGorgonShootsOrGazesByDistanceFacingAndTheArrow)
{
    struct Cas {
        bool flecheActive;
        bool enVol;
        float d;
        bool regarde;
        std::int32_t evite;
        const char* commande;  // or null
        std::int32_t eviteApres;
    };
    // 600 itself still counts as near: at 600.0 she petrifies and at 600.1 she shoots. A shot
    // turns evite_psycho_gor from 0 or 1 into 2 and leaves 5 as it is; petrifying leaves it alone.
    const Cas cas[] = {
        {false, false, 600.0f, true, 0, "Petrifier", 0},
        {false, false, 600.1f, true, 0, "Tire", 2},
        {false, true, 300.0f, false, 1, "Tire", 2},
        {false, false, 300.0f, false, 5, "Tire", 5},  // other values stay
        {true, false, 300.0f, true, 0, nullptr, 0},
        {true, false, 900.0f, false, 0, nullptr, 0},
        {true, true, 500.0f, true, 0, "Petrifier", 0},
        {true, true, 500.0f, false, 0, "Petrifier", 0},
        {true, true, 600.1f, true, 0, nullptr, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.d) + (c.flecheActive ? " active" : "") + (c.enVol ? " in flight" : "") +
                     (c.regarde ? " looks" : ""));
        Vide(gorgone);
        // The hero stands at the origin and she on the x axis, so her x is the distance. Both are
        // placed before he is turned, because his orientation towards her depends on the two
        // positions.
        iPalais.Perso(razadori, 0.0f, 0.0f);
        iPalais.Perso(gorgone, c.d, 0.0f, razadori);
        OrientePersoEntite(razadori, c.regarde ? gorgone : "t_colonne12", 0, true);
        if (c.flecheActive)
            Active(I.nom_fleche);
        else
            Desactive(I.nom_fleche);
        I.fleche_vol = c.enVol;
        I.evite_psycho_gor = c.evite;
        Choisi_Tactique(&I);
        if (c.commande == nullptr) {
            EXPECT_TRUE(FileDe(gorgone).empty());
        } else {
            // This has to be an ASSERT: front() on an empty queue below would be undefined
            // behaviour.
            ASSERT_EQ(FileDe(gorgone).size(), 1u);
            EXPECT_TRUE(PossedePersoObjetCommande(gorgone, c.commande));
            EXPECT_EQ(IsPerso(gorgone)->liste_action.front().orient, razadori);
        }
        EXPECT_EQ(I.evite_psycho_gor, c.eviteApres);
    }
}

TEST_F(Combat, TheNearestWaypointSkipsNumberEightAndTiesKeepTheLowerNumber)
{
    // In the first case the hero at (0, 50) is about 403 from both pp_03pag and pp_12pag, and 50
    // from pp_08pag, which is passed over. The last case is 100 from pp_40pag, so the search must
    // reach at least number 40.
    struct Cas {
        float x, z;
        const char* attendu;
    };
    // pp_03pag (-400, 0), pp_12pag (400, 0), pp_08pag (0, 100), pp_40pag
    // (0, 2000).
    const Cas cas[] = {
        {0.0f, 50.0f, "pp_03pag"},  // a tie, pp_08pag nearer but not counted
        {300.0f, 0.0f, "pp_12pag"},
        {-300.0f, 0.0f, "pp_03pag"},
        {0.0f, 1900.0f, "pp_40pag"},
    };
    for (const Cas& c : cas) {
        iPalais.Perso(razadori, c.x, c.z);
        // Reset to a name that no case expects, so an answer left from the previous case cannot
        // pass.
        I.pp_pag = "pp_00pag";
        PlusProchePoint(&I);
        EXPECT_EQ(I.pp_pag, c.attendu) << c.x << " " << c.z;
    }
}

TEST(CombatSansPoints, WithoutAnyWaypointTheFirstIsNamed)
{
    // A plain World is used here because Palais puts waypoints in the scene. With none to compare,
    // the function still writes a name, and pp_00pag is replaced.
    World world;
    world.MiseEnPlace();
    World::FinDesFondus();
    InterfaceMoteur.pp_pag = "pp_00pag";
    PlusProchePoint(&InterfaceMoteur);
    EXPECT_EQ(InterfaceMoteur.pp_pag, "pp_01pag");
}

TEST_F(Combat, TheStrollGoesToTheColumnTheGeneratorDraws)
{
    struct Cas {
        int tirage;
        const char* colonne;
    };
    // The column is the draw modulo 22, plus 1. So 21 gives column 22, 22 wraps to column 1, and
    // 32767, the top of a 15-bit draw, leaves 9 and gives column 10.
    const Cas cas[] = {{0, "t_colonne01"}, {20, "t_colonne21"}, {21, "t_colonne22"}, {22, "t_colonne01"},
                       {32767, "t_colonne10"}};
    for (const Cas& c : cas)
        EXPECT_EQ(ColonneDuTirage(c.tirage), c.colonne) << c.tirage;

    // A second generator with the same seed foretells the draw. This holds while the column is the
    // first number the stroll takes after Srand; another draw ahead of it would shift the result.
    host::Srand(1234);
    host::CRandom15 meme(1234);
    const std::string attendue = ColonneDuTirage(meme.Next());
    SePrommeneDansSonPalais();
    EXPECT_TRUE(Ligne(VaPres(gorgone, attendue, "200"))) << attendue;
}

TEST_F(Combat, TheRaysEffectGrowsWithTheDistance)
{
    struct Cas {
        float d;
        const char* effet;
    };
    // The bands are 200 wide and include their lower bound. The number in the name is twice the
    // band's rank: 400 opens the third band and gives 6, 1000 the sixth and gives 12. From 1200 on
    // the name carries no number.
    const Cas cas[] = {
        {0.0f, "EFF_TETE_GOR2"},     {199.9f, "EFF_TETE_GOR2"},   {200.0f, "EFF_TETE_GOR4"},
        {399.9f, "EFF_TETE_GOR4"},   {400.0f, "EFF_TETE_GOR6"},   {600.0f, "EFF_TETE_GOR8"},
        {800.0f, "EFF_TETE_GOR10"},  {1000.0f, "EFF_TETE_GOR12"}, {1199.9f, "EFF_TETE_GOR12"},
        {1200.0f, "EFF_TETE_GOR"},   {90000.0f, "EFF_TETE_GOR"},
    };
    for (const Cas& c : cas)
        EXPECT_STREQ(EffetDuRegard(c.d), c.effet) << c.d;
}

TEST_F(Combat, TheAimMeasuresTheHeroAtHerOwnHeightAndAddsToHerTurn)
{
    // The turn of one call, from the same starting orientation, with the
    // hero at two heights: the height is taken off before measuring.
    C3DFrame* principal = iWorld.Scenario().Perso(gorgone).GetPivotPrincipal();
    double tours[2] = {};
    for (int i = 0; i < 2; ++i) {
        iPalais.Perso(gorgone, 0.0f, 0.0f, "t_bouclier05");
        iPalais.Perso(razadori, 300.0f, -500.0f);
        // The second pass lifts him to a height of 400 and keeps his place on the floor and his
        // rotation, so the height alone differs between the two measures.
        if (i == 1) {
            CPerso& h = iWorld.Scenario().Perso(razadori);
            C3DFrame at;
            at.Translation(C3DFrame::World(), V3(300.0f, -400.0f, -500.0f));
            at.Rotation(C3DFrame::World(), h.GetPivotPrincipal()->Rotation(C3DFrame::World()));
            h.Place(at);
        }
        const CQuaternion avant = principal->Rotation(C3DFrame::World());
        // False does not mean that she stayed still: the turn measured just below must exceed 0.01
        // radian.
        EXPECT_FALSE(OrienteBrasGorgonneVersRazadori(27));
        const CQuaternion tour = avant.Conjugate() * principal->Rotation(C3DFrame::World());
        // The angle is twice the arc cosine of the relative rotation's fourth component. The
        // absolute value is taken because a quaternion and its opposite are the same rotation, and
        // the cap at 1 keeps a rounding error from making acos return NaN.
        tours[i] = 2.0 * std::acos(std::min(1.0, std::abs(static_cast<double>(tour[3]))));
        EXPECT_GT(tours[i], 0.01);
    }
    EXPECT_NEAR(tours[0], tours[1], 1e-3);
    EXPECT_TRUE(Ligne(" gorgone s'oriente vers razadori (direct)"));
}

TEST_F(Combat, EachColumnByAShieldStandLuresTheGorgonToThatStand)
{
    struct Cas {
        const char* trigger;
        const char* support;
    };
    // Several columns can share a stand, as 16 and 07 do. A column without one, such as 05, and a
    // stand itself come back unchanged, so the result can serve as a destination in each of these
    // cases.
    const Cas cas[] = {
        {"t_colonne16", "t_bouclier06"}, {"t_colonne07", "t_bouclier06"}, {"t_colonne11", "t_bouclier05"},
        {"t_colonne18", "t_bouclier02"}, {"t_colonne17", "t_bouclier04"}, {"t_colonne22", "t_bouclier03"},
        {"t_colonne05", "t_colonne05"},  {"t_bouclier07", "t_bouclier07"}, {"t_bouclier06", "t_bouclier06"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SupportDuBouclier(c.trigger), c.support) << c.trigger;
}

// Builds on Combat, whose constructor has already opened the hall. Each test then puts a stone in
// flight by hand and calls the landing, or lets a frame find it.
class Atterrissage : public Combat {
protected:
    Atterrissage()
    {
        // The gorgon turned away from the hero: she cannot see him. The
        // shield out of his hand.
        RemoveObjetInventaire(razadori, "x_bca");
        iPalais.Perso(gorgone, 0.0f, 1500.0f, "t_bouclier05");
        // An EXPECT, since ASSERT returns from the function and cannot be used in a constructor.
        EXPECT_FALSE(IsVisible(gorgone, razadori));
    }
    // The stone n in flight, lying at (x, z).
    void EnVol(int n, float x, float z)
    {
        // The name is set first because the two calls below use it. All three flags go up, so that
        // a landing can be seen to clear each of them.
        I.cailloux_lancer = Caillou(n);
        I.cailloux_vol = I.bool_cailloux_touche = I.caillou_sol_palais = true;
        Active(I.cailloux_lancer);
        Palais::Objet(I.cailloux_lancer, x, z);
    }
};

TEST_F(Atterrissage, AStoneOnAColumnSendsTheGorgonToItsStandOrToTheShieldThere)
{
    struct Cas {
        const char* colonne;
        float x, z;
        bool bouclierLa;
        const char* destination;
        const char* arret;
    };
    // Column 07 leads to stand 06 at (1200, 2000). With the shield lying there she goes to the
    // shield instead and stops at 100, not 150. Column 05 has no stand and is itself the
    // destination.
    const Cas cas[] = {
        {"t_colonne07", 400.0f, 1000.0f, false, "t_bouclier06", "150"},
        {"t_colonne07", 400.0f, 1000.0f, true, "x_bca", "100"},
        {"t_colonne05", -400.0f, 1000.0f, false, "t_colonne05", "150"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.colonne) + (c.bouclierLa ? " shield" : ""));
        iWorld.Scenario().Messages().ClearLines();
        if (c.bouclierLa) {
            Palais::Objet("x_bca", 1200.0f, 2000.0f);
            Active("x_bca");
        } else {
            Desactive("x_bca");
        }
        // A command is queued beforehand to show that the landing empties her queue before sending
        // her off.
        Envoie(gorgone, "Defaut", 3);
        EnVol(3, c.x, c.z);
        // A call for the wrong column returns false and leaves the flight as it was, so columns
        // can be tried one after the other.
        EXPECT_FALSE(Caillou_Atterri(&I, "t_colonne06")) << "not there";
        EXPECT_TRUE(I.cailloux_vol);
        ASSERT_TRUE(Caillou_Atterri(&I, c.colonne));
        EXPECT_FALSE(I.cailloux_vol || I.bool_cailloux_touche || I.caillou_sol_palais);
        EXPECT_EQ(I.destination_gor, c.destination);
        EXPECT_TRUE(FileDe(gorgone).empty()) << "stopped and emptied";
        EXPECT_TRUE(Ligne(VaPres(gorgone, c.destination, c.arret)));
        // Every other stone is at rest: the landed one comes back at once.
        EXPECT_TRUE(IsActive("x_cai03pag"));
        EXPECT_TRUE(DansTrigger("t_cai03pag", "x_cai03pag"));
        EXPECT_EQ(GetObjetAnim("x_cai03pag"), "start");
        EXPECT_FALSE(Caillou_Atterri(&I, c.colonne)) << "a second call for the same landing";
    }
}

TEST_F(Atterrissage, AStoneSheHearsWhileSeeingTheHeroOrPetrifyingLeavesHerAlone)
{
    for (const bool voit : {true, false}) {
        SCOPED_TRACE(voit);
        Vide(gorgone);
        if (voit)
            iPalais.Perso(gorgone, 0.0f, 1500.0f, razadori);
        else
            Envoie(gorgone, "Se petrifie", 4);
        // Taken after the case is set up, because a petrifying gorgon already has a command in her
        // queue. The landing still returns true; it just leaves this queue and her destination
        // untouched.
        const std::vector<std::string> avant = FileDe(gorgone);
        I.destination_gor = "p_gor";
        EnVol(2, 400.0f, 1000.0f);
        ASSERT_TRUE(Caillou_Atterri(&I, "t_colonne07"));
        EXPECT_EQ(FileDe(gorgone), avant);
        EXPECT_EQ(I.destination_gor, "p_gor");
        EXPECT_TRUE(IsActive("x_cai02pag")) << "still one stone back";
    }
}

TEST_F(Atterrissage, TheRefillBringsBackTheLowestStoneNeitherInPlayNorCarried)
{
    // Stones 2 and 4 are out of play, 1 is carried and 5 is about to land. The landing brings back
    // 2, the lowest free one, and the later calls bring 4 and then 5.
    Desactive("x_cai02pag");
    Desactive("x_cai04pag");
    // Moved off its place, so that the trigger check below proves it was put back and not just
    // made active.
    Palais::Objet("x_cai02pag", 0.0f, 0.0f);
    AddObjetInventaire(razadori, "x_cai01pag", "");
    EnVol(5, -400.0f, 1000.0f);
    ASSERT_TRUE(Caillou_Atterri(&I, "t_colonne05"));
    EXPECT_TRUE(IsActive("x_cai02pag"));
    EXPECT_TRUE(DansTrigger("t_cai02pag", "x_cai02pag"));
    EXPECT_FALSE(IsActive("x_cai04pag"));
    EXPECT_FALSE(IsActive("x_cai05pag"));
    EXPECT_TRUE(PossedeObjet(razadori, "x_cai01pag"));
    RemetUnCaillou();
    EXPECT_TRUE(IsActive("x_cai04pag"));
    RemetUnCaillou();
    EXPECT_TRUE(IsActive("x_cai05pag"));
    RemetUnCaillou();
    EXPECT_FALSE(IsActive("x_cai01pag")) << "a carried stone is never brought back";
}

TEST_F(Combat, ASwordBlowMarksTheShieldWhenItStandsWithinThreeHundred)
{
    struct Cas {
        float dx;
        const char* destination;
    };
    // Stand 6 at (1200, 2000), 60 wide: the shield east of it, outside.
    const Cas cas[] = {{299.9f, "x_bca"}, {300.1f, "t_bouclier06"}, {30.0f, "x_bca"}};
    RemoveObjetInventaire(razadori, "x_bca");
    for (const Cas& c : cas) {
        Palais::Objet("x_bca", 1200.0f + c.dx, 2000.0f);
        Active("x_bca");
        Vide(razadori);
        Impact_Epee(&I, "t_colonne07");
        EXPECT_EQ(I.destination_gor, c.destination) << c.dx;
        EXPECT_TRUE(PossedePersoObjetCommande(razadori, "Combattre"));
        // The blow carries the address of a_fait_bruit as its flag, not a copy of its value.
        EXPECT_EQ(IsPerso(razadori)->liste_action.front().bascule, Bascule(I.a_fait_bruit));
    }
}

TEST_F(Combat, AnArrowStopsOnlyWhenItIsActiveInTheTrigger)
{
    Palais::Objet("x_fle1", 400.0f, 1000.0f);
    Desactive("x_fle1");
    // A value other than 0, so that the reset can be seen: the failed calls leave 2, and the
    // successful one writes 0.
    I.gorgonne_attaque = 2;
    EXPECT_FALSE(Fleche_Rate(&I, "t_colonne07"));
    EXPECT_EQ(I.gorgonne_attaque, 2);
    Active("x_fle1");
    EXPECT_FALSE(Fleche_Rate(&I, "t_colonne06"));
    EXPECT_TRUE(Fleche_Rate(&I, "t_colonne07"));
    EXPECT_EQ(I.gorgonne_attaque, 0);
    // Unlike a stone's landing, a stopped arrow is not used up by the call, and the same trigger
    // answers true again.
    EXPECT_TRUE(Fleche_Rate(&I, "t_colonne07")) << "it stays where it stopped";
}

} // namespace

namespace {

// A stone in flight: down outside the hall (no one hears it), out of the
// hall's volume or down in it (the gorgon comes to it), or onto her (she
// turns to the hero); each time a stone goes back to rest.
TEST_F(Atterrissage, AThrownStoneComesDownLeavesTheHallOrHitsTheGorgon)
{
    struct Cas {
        const char* nom;
        std::uint8_t camera;
        bool finDuVol;  // its flight action has ended
        float x, z;
        const char* destination;
        const char* ligne;
    };
    // The first two cases have the same position; the camera alone decides whether she comes to
    // the stone. In the last one the stone is 50 from her, and her destination stays as it was.
    const Cas cas[] = {
        {"down outside", 1, true, 0.0f, 0.0f, "p_gor", "le cailloux tombe sur le sol"},
        {"down in the hall", 4, true, 0.0f, 0.0f, "x_cai04pag", "le cailloux tombe sur le sol"},
        {"out of the volume", 4, false, 3500.0f, 0.0f, "x_cai04pag", "le cailloux tombe sur le sol"},
        {"onto her", 4, false, 0.0f, 1450.0f, "p_gor", "le cailloux x_cai04pag touche la gorgonne"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        iWorld.Scenario().Messages().ClearLines();
        GoCamera(c.camera);
        I.track_gor = c.camera == 1 ? 0 : 5;
        // The previous case may have set her walking, so she is emptied, stopped and put back
        // before the next stone.
        Vide(gorgone);
        StopPerso(gorgone);
        iPalais.Perso(gorgone, 0.0f, 1500.0f, "t_bouclier05");
        I.destination_gor = "p_gor";
        EnVol(4, c.x, c.z);
        // Written after EnVol, which raises both flags; set earlier, the case's own value would be
        // lost.
        I.bool_cailloux_touche = c.finDuVol;
        I.caillou_sol_palais = false;
        iWorld.Pas();
        EXPECT_FALSE(I.cailloux_vol);
        EXPECT_FALSE(I.bool_cailloux_touche);
        EXPECT_EQ(I.destination_gor, c.destination);
        EXPECT_TRUE(Ligne(c.ligne));
        EXPECT_TRUE(IsActive("x_cai04pag") && DansTrigger("t_cai04pag", "x_cai04pag")) << "back at rest";
    }
}

} // namespace
