// Tartarus played on the game's frame loop through the mission's entry,
// from the brink's handover: the set-up; Merops' greeting; an empty
// container picked up, filled at the Danaid's barrel; Tantalus' greeting,
// his subjects, the water given and an empty container back; a save and a
// load of the game-state block; the flour offered; then either the flute
// at the landing and Charon's boat to the Elysian Fields (episode 2 at
// sequence 1, the boat arriving), or Sisyphus' offer accepted and the game
// over.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m4/tar_world.h"

namespace {

using namespace tar_test;

struct Fin {
    const char* nom;
    bool barque;
};

class TartarusWalkthrough : public ::testing::TestWithParam<Fin> {
protected:
    bool Jusqua(const std::function<bool()>& condition, int limite = 600)
    {
        return iTartare.Jusqua(condition, limite);
    }
    // The game-state block saved and loaded back: the same story.
    void SauveEtCharge()
    {
        const std::string histoire = HistoireDuTartare(), bloc = Bloc();
        const auto mode = I.Mode();
        I.Init();
        ASSERT_NE(HistoireDuTartare(), histoire);
        ASSERT_TRUE(Charge(bloc));
        I.Mode(mode);
        EXPECT_EQ(HistoireDuTartare(), histoire);
        EXPECT_TRUE(Bloc() == bloc);
    }

    Tartare iTartare{41};
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << HistoireDuTartare()

TEST_P(TartarusWalkthrough, FromTheBrinkToAnEnd)
{
    // As the brink of Tartarus leaves the story.
    I.mission = 4;
    I.episode = 3;
    I.sequence = 0;
    I.evenement = 0;
    iTartare.Frame();
    ASSERT_EQ(I.decors, "TAR");
    ASSERT_EQ(I.sequence, 1);
    EXPECT_EQ(I.missionComplete, 41);
    GoCamera(1);

    // Merops greets the hero.
    Tartare::Mets(razadori, -1500.0f, -900.0f, merops);
    iTartare.Presse(CIM::action);
    ETAPE(IsDialoguePlay(4, 3, 1, 18, 1));
    EXPECT_EQ(I.PremDialMerDone, 1);
    Tartare::FinDuDialogue();
    // His list after his greeting, closed.
    ETAPE(IsModeSujet());
    QuitModeSujet();

    // An empty container from the ground, filled at the barrel.
    // (A frame for the game to take the hero where he is put.)
    Tartare::Mets(razadori, 1150.0f, -880.0f, recipient_vide431);
    iTartare.Frame();
    iTartare.Presse(CIM::action);
    // The pick-up queued; the harness has no interface to show what is
    // picked up: the test hands it over.
    ASSERT_FALSE(Gestes(razadori).empty());
    EXPECT_EQ(Gestes(razadori).back(), "Prendre debout 1 MetEnMain p_hex x_ver affiche");
    VidePersoObjetCommande(razadori);
    AddObjetInventaire(razadori, recipient_vide431, "");
    MetEnMain(razadori, recipient_vide431, "");
    Tartare::Mets(razadori, 1600.0f, -820.0f, "t_dan_tonneau");
    iTartare.Frame();
    iTartare.Presse(CIM::utiliser);
    ETAPE(IsObjetMain(razadori, pot_eau431));
    EXPECT_FALSE(PossedeObjet(razadori, recipient_vide431));

    // Tantalus greets him as he comes near; his subjects, then water.
    Tartare::Mets(razadori, 0.0f, 1400.0f, tantale);
    ETAPE(I.current_dial_nb == 433121);
    Tartare::FinDuDialogue();
    Tartare::Arrive(razadori, "t_apparitionobj");
    ETAPE(I.current_dial_nb == 43112);
    for (std::uint8_t d = 2; d <= 4; ++d)
        Tartare::Choisit(12, d);
    ETAPE(I.current_dial_nb == 4312125);
    Tartare::Choisit(12, 5);
    ETAPE(I.HvaDonnerEau == 2);
    Tartare::FinDuDialogue();
    ETAPE(IsObjetMain(tantale, pot_eau431) || !IsActive(pot_eau431));
    ETAPE(I.current_dial_nb == 4331214);
    // The container filled at the barrel comes back empty.
    EXPECT_EQ(I.nouveau_recipient_vide, recipient_vide431);
    EXPECT_TRUE(IsObjetMain(razadori, recipient_vide431));
    EXPECT_FALSE(IsActive(pot_eau431));

    // Saved and loaded with the offerings to come.
    SauveEtCharge();
    Tartare::FinDuDialogue();
    ETAPE(I.TantaSuj7a10 == 1);
    Tartare::Choisit(12, 7);
    ETAPE(I.ETAT_PoseRecipient_Transforme_Prend == 3 && I.RazadoriJustTook_objet_tantale == 0 &&
          IsObjetMain(razadori, pot_farine43));
    EXPECT_EQ(I.FarineDonee, 1);
    Tartare::FinDuDialogue();

    if (GetParam().barque) {
        // The flute at the landing; Charon comes in and takes him away.
        MetEnMain(razadori, flute, "");
        Tartare::Mets(razadori, -2400.0f, 0.0f);
        GoCamera(7);
        iTartare.Frame();
        iTartare.Presse(CIM::utiliser);
        ETAPE(I.etat_charon == 110);
        GoPersoObjetEtat(charon, "pause", false);
        ETAPE(I.etat_charon == 12);
        Tartare::Choisit(20, 1);
        ETAPE(I.etat_charon == 13);
        Tartare::FinDesFondus();
        ETAPE(I.episode == 2);
        EXPECT_EQ(I.sequence, 1);
        EXPECT_EQ(I.etat_charon, 1);
        EXPECT_EQ(I.decors, "CEL");
        EXPECT_EQ(I.mission, 4);
        EXPECT_EQ(I.missionComplete, 41);
        EXPECT_EQ(I.GameOver, 0);
        return;
    }

    // Sisyphus has lost his rock meanwhile: he walks down, the rock comes
    // back while the slope is out of view, he walks back up to it.
    ETAPE(I.nb_pas_pousse_sisiphe == 8);
    Tartare::Arrive(siphise, "pp_22tar");
    ETAPE(I.etat_sisiphe == 32);
    Tartare::Arrive(siphise, "t_sis");
    ETAPE(I.etat_sisiphe == 33);
    // He pushes again once the hero watches from near.
    GoCamera(2);
    Tartare::Mets(razadori, 2200.0f, 700.0f, siphise);
    ETAPE(I.etat_sisiphe == 20);
    ETAPE(I.current_dial_nb == 43361);
    Tartare::FinDuDialogue();
    Tartare::Arrive(razadori, siphise);
    ETAPE(I.SisSuj2a5 == 1);
    Tartare::Choisit(6, 5);
    ETAPE(I.SisAskYesNo == 1);
    Tartare::Choisit(6, 6);
    ETAPE(I.etat_sisiphe == 2);
    StopPerso(razadori);
    StopPerso(siphise);
    ETAPE(I.GameOver == 1);
    EXPECT_EQ(I.nomCinematiqueGameOver, "noCine");
}

INSTANTIATE_TEST_SUITE_P(Ends, TartarusWalkthrough,
                         ::testing::Values(Fin{"ByBoatToTheElysianFields", true}, Fin{"SisyphusRock", false}),
                         [](const ::testing::TestParamInfo<Fin>& info) { return std::string(info.param.nom); });

} // namespace
