// The gorgon's palace played on the game's frame loop: the hero comes into
// the hall, sets the shield on a stand, throws a stone that lures the
// gorgon to it, her gaze turns against her, he beheads her, lifts her head,
// lays it on the good pan, lets himself fall onto the lowered platform and
// the episode ends with its hand-over. The game is saved and loaded while
// she petrifies herself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_movement.h"
#include "tests/game/missions/m2/palace_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

void SauveEtCharge()
{
    const std::string histoire = Histoire(), bloc = Bloc();
    InterfaceMoteur.Init();
    ASSERT_TRUE(Charge(bloc));
    EXPECT_EQ(Histoire(), histoire);
    InterfaceMoteur.Mode(CIM::kModeJeu);
}

const char* const kSansInterface = "CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !";

class Duel : public ::testing::Test {
protected:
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
            if (m != kSansInterface)
                ADD_FAILURE() << "unexpected message: \"" << m << "\"\n" << Etat();
    }
    void Appuie(int commande)
    {
        iWorld.Frame();
        iWorld.Appuie(commande);
        Messages();
    }
    static std::string Etat()
    {
        const CIM& I = InterfaceMoteur;
        return "sequence " + std::to_string(I.sequence) + "." + std::to_string(I.evenement) + " hero " +
               GetPersoAnim(razadori) + " in hand " + AObjetMain(razadori) + " queue " +
               std::to_string(FileDe(razadori).size()) + " gorgon " + GetPersoAnim(gorgone) + " queue " +
               std::to_string(FileDe(gorgone).size()) + " to " + I.destination_gor + " track " +
               std::to_string(I.track_gor) + " etat_bca " + std::to_string(I.etat_bca);
    }
    static bool Repos(const char* anim) { return GetPersoAnim(razadori) == anim && FileDe(razadori).empty(); }

    Palais iPalais;
    World& iWorld = iPalais.Monde();
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << Etat()

TEST_F(Duel, TheGorgonPetrifiedByHerOwnGazeBeheadedAndTheWayOut)
{
    iWorld.Frame();
    ASSERT_EQ(I.evenement, 1);
    GoPersoObjetEtat(razadori, "pause bca", true);

    // Into the hall: the gorgon is shown, then the camera follows the pair.
    GoCamera(3);
    iWorld.Frame();
    EXPECT_EQ(I.evenement, 4);
    ETAPE(I.evenement == 1 && I.track_gor == 5);

    // The shield on stand 6, with the gorgon behind the hero.
    iPalais.Perso(gorgone, -1500.0f, 0.0f, "t_colonne12");
    iPalais.Perso(razadori, 1200.0f, 1900.0f, "t_bouclier06");
    ASSERT_FALSE(IsVisible(razadori, gorgone));
    Appuie(CIM::utiliser);
    EXPECT_EQ(I.etat_bca, 1);
    ETAPE(I.etat_bca == 0 && IsActive("x_bca") && Repos("pause"));
    EXPECT_FALSE(PossedeObjet(razadori, "x_bca"));
    EXPECT_LT(Distance("x_bca", "t_bouclier06"), 300.0f);
    // It stands in the stand's place.
    Palais::Objet("x_bca", 1200.0f, 2000.0f);

    // A stone picked up at its rest place and thrown.
    iPalais.Perso(razadori, -1000.0f, -1900.0f, "t_cai01pag");
    Appuie(CIM::action);
    ETAPE(AObjetMain(razadori) == "x_cai01pag" && Repos("pause"));
    iPalais.Perso(razadori, 400.0f, 800.0f, "t_colonne07");
    Appuie(CIM::utiliser);
    EXPECT_EQ(I.cailloux_lancer, "x_cai01pag");
    ETAPE(I.cailloux_vol);
    EXPECT_FALSE(PossedeObjet(razadori, "x_cai01pag"));
    // The hero steps back out of her way.
    iPalais.Perso(razadori, -2000.0f, -2400.0f, "t_cai01pag");
    // In flight it lands on column 7, which guards the shield's stand: the
    // gorgon, who cannot see the hero, goes for the shield.
    Palais::Objet("x_cai01pag", 400.0f, 1000.0f);
    ETAPE(!I.cailloux_vol);
    EXPECT_EQ(I.destination_gor, "x_bca");
    EXPECT_TRUE(IsActive("x_cai01pag")) << "back at rest";
    EXPECT_TRUE(DansTrigger("t_cai01pag", "x_cai01pag"));

    // Near the shield she aims her gaze at it and it turns against her.
    iPalais.Perso(razadori, -1500.0f, -1500.0f, "t_colonne12");
    StopPerso(gorgone);
    iPalais.Perso(gorgone, 1200.0f, 1800.0f, "x_bca");
    ETAPE(I.gor_se_petrifie);
    ETAPE(PossedePersoObjetCommande(gorgone, "Se petrifie") || GetPersoAnim(gorgone) == "se petrifie 1");
    EXPECT_EQ(I.destination_gor, "p_gor");
    ETAPE(GetPersoAnim(gorgone) == "se petrifie 1");

    // Saved and loaded while she stands petrified.
    SauveEtCharge();
    EXPECT_EQ(I.sequence, 5);

    // The blow.
    MetEnMain(razadori, epee, "");
    iPalais.Perso(razadori, 1200.0f, 1700.0f, gorgone);
    GoPersoObjetEtat(razadori, "pause", true);
    Appuie(CIM::utiliser);
    EXPECT_TRUE(I.razadori_decapite);
    EXPECT_TRUE(GetIa(razadori));
    ETAPE(!IsActive(gorgone));
    EXPECT_FALSE(I.razadori_decapite);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_TRUE(IsActive("x_go2") && IsActive("x_go3"));
    EXPECT_NE(&IsObjet("x_ara")->GetPivotPrincipal()->Parent(), &C3DFrame::World()) << "in the body's hand";
    ETAPE(GetObjetAnim("x_go3") == "tete parterre");

    // The head lifted from her body.
    OrientePersoEntite(razadori, "x_go3", 0, true);
    ETAPE(Repos("pause"));
    Appuie(CIM::action);
    ETAPE(AObjetMain(razadori) == "x_go4" && Repos("pause"));
    EXPECT_FALSE(IsActive("x_go2")) << "the head he carries replaces the one on the floor";

    // On the good pan: the scales and the platform come down.
    iPalais.Perso(razadori, 2600.0f, 140.0f, "t_good_bal");
    Appuie(CIM::utiliser);
    EXPECT_EQ(I.evenement, 5);
    ETAPE(GetObjetAnim("x_fog") == "fog descend stop" && GetObjetAnim("x_bal") == "bal descend stop");
    ETAPE(I.evenement == 1 && !GetIa(razadori));

    // The fall onto the platform ends the episode.
    Palais::Chute();
    iPalais.Perso(razadori, 2800.0f, 1500.0f);
    ETAPE(I.sequence == 6);
    EXPECT_FALSE(PossedeObjet(razadori, "x_bca"));
    World::FinDesFondus();
    ETAPE(I.evenement == 2 && IsModeDialogue());
    World::FinDuDialogue();
    ETAPE(I.evenement == 3);
    World::FinDesFondus();
    ETAPE(I.episode == 2);
    EXPECT_EQ(I.missionComplete, 21);
    Strings sac = Inventaire(razadori);
    std::sort(sac.begin(), sac.end());
    EXPECT_EQ(sac, (Strings{"x_epee", "x_glt", "x_go4"}));

    // The next pass starts the island's set-up (its own tests play it).
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(tableEntryMission[1], &EntryMission2);
}

} // namespace
