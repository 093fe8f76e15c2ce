// From Charon's fare to each verdict's way out, played on the game's frame
// loop through the mission's entry: the sword handed over, the trident
// refused, the flute taken, the crossing, the walk past Cerberus to the
// judges' door, saved and loaded on the far bank, the hearing with the
// hero's answer, the verdict, the platform, saved and loaded before the
// way out; then the Elysian Fields, the Asphodel meadows, or Mikis'
// brink, where the hero is pushed over into Tartarus: the set-up of the
// episode the verdict leads to runs next.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m4/judgement_world.h"

namespace {

using namespace judgement_test;

struct Parcours {
    const char* nom;
    bool pute;
    std::int32_t meurtres;
    std::uint8_t reponse;  // the subject chosen, 2 to 4
    std::uint8_t verdict;
};

void PrintTo(const Parcours& p, std::ostream* os) { *os << p.nom; }

class Walkthrough : public ::testing::TestWithParam<Parcours> {
protected:
    bool Jusqua(const std::function<bool()>& condition, int limite = 600) { return iMonde.Jusqua(condition, limite); }
    bool JusquaFondus(const std::function<bool()>& condition, int limite = 600)
    {
        return iMonde.JusquaFondus(condition, limite);
    }
    // The game-state block saved and loaded back: the same story.
    void SauveEtCharge()
    {
        const std::string histoire = HistoireDuJugement(), bloc = Bloc();
        const auto mode = I.Mode();
        I.Init();
        ASSERT_TRUE(Charge(bloc));
        I.Mode(mode);
        EXPECT_EQ(HistoireDuJugement(), histoire);
        EXPECT_TRUE(Bloc() == bloc);
    }
    // Every line of the event's dialogues said, the one playing over.
    static void DitTout(std::uint8_t ev)
    {
        for (std::uint8_t d = 1; d <= 2; ++d)
            Monde::Dit(ev, d, 32);
        Monde::FinDuDialogue();
    }

    Monde iMonde;
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << HistoireDuJugement()
#define ETAPE_FONDUS(condition)                                                                                         \
    ASSERT_TRUE(JusquaFondus([&] { return (condition); })) << #condition << "\n" << HistoireDuJugement()

TEST_P(Walkthrough, FromCharonsFareToTheVerdictsWayOut)
{
    const Parcours& p = GetParam();
    I.bon_choix_pute = p.pute;
    I.meurtres_gratuits = p.meurtres;

    // Charon holds out his hand before camera 6.
    Monde::Mets(razadori, 0.0f, -1200.0f, charon);
    GoCamera(6);
    ETAPE(GetPersoAnim(charon) == "prend boucle");
    EXPECT_EQ(I.etat_charon, 0);

    // He will not have the trident.
    MetEnMain(razadori, trident, "");
    iMonde.Presse(CIM::utiliser);
    EXPECT_EQ(Commandes(charon), Strings{"Refuse"});
    ETAPE(Commandes(razadori).empty() && Commandes(charon).empty() && GetPersoAnim(charon) == "prend boucle");
    EXPECT_EQ(AObjetMain(razadori), trident);

    // The sword is the fare; nothing countable is left, so he brings out
    // the flute.
    MetEnMain(razadori, epee, "");
    iMonde.Presse(CIM::utiliser);
    ETAPE(I.etat_charon == 20);
    EXPECT_TRUE(PossedeObjet(charon, epee));
    ETAPE(GetPersoAnim(charon) == "prend boucle");
    EXPECT_EQ(AObjetMain(charon), "x_flu2");
    iMonde.Presse(CIM::action);
    ASSERT_EQ(I.etat_charon, 21);
    ETAPE(PossedeObjet(razadori, flute));
    iMonde.Messages().Expect("CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !");

    // The crossing.
    ETAPE_FONDUS(I.etat_charon == 10);
    EXPECT_EQ(I.decors, "STY");
    EXPECT_TRUE(AuSol(razadori, 0.0f, 0.0f));
    EXPECT_EQ(I.etat_amekopeas, 200);
    SauveEtCharge();

    // Along the corridor to the door, Cerberus watching.
    Monde::Mets(razadori, 0.0f, 500.0f, "t_stysaj01");
    iMonde.Scenario().HoldCommande(CIM::marcher, iMonde.Scenario().Frame(), 3);
    iMonde.Frame(3);
    EXPECT_EQ(I.etat_cerbere, 0);
    Monde::Mets(razadori, 0.0f, 1000.0f);
    ETAPE(I.sequence == 3);
    EXPECT_EQ(I.decors, "SAJ");
    EXPECT_EQ(I.GameOver, 0);

    // The hearing: the question and the answer.
    Monde::Mets(razadori, 0.0f, 0.0f);
    ETAPE_FONDUS(I.evenement == 1);
    ETAPE(IsModeSujet());
    Monde::Dit(1, 1, 7);
    ETAPE(I.evolution_dialogue == 7);
    Monde::FinDuDialogue();
    Monde::Repond(p.reponse);
    ETAPE(I.evenement == 3);
    EXPECT_EQ(I.avis_razadori, p.reponse - 1);

    // The deliberation, the choices, the murders, the summing up.
    bool meurtres = false;
    for (int i = 0; i < 200 && I.evenement < 9; ++i) {
        meurtres = meurtres || (I.evenement == 7 && I.evolution_dialogue != 0);
        DitTout(I.evenement);
        iMonde.Frame();
    }
    ETAPE(I.evenement >= 10);
    EXPECT_EQ(I.evenement, 9 + p.verdict);
    EXPECT_TRUE(IsRepliquePlay(4, 1, 3, 9, p.verdict, 1));
    EXPECT_EQ(meurtres, p.meurtres > 2) << "the murders heard";
    Monde::FinDuDialogue();

    // The platform comes down: the hero before the way out.
    ETAPE_FONDUS(I.evenement == 15 + p.verdict);
    EXPECT_TRUE(IsActive(razadori));
    EXPECT_FALSE(IsActive(charon));
    SauveEtCharge();

    const char* const sorties[] = {"t_eju_cel", "t_eju_asp", "t_eju_tar"};
    Place(sorties[p.verdict - 1], razadori);
    if (p.verdict < 3) {
        ETAPE(I.episode != 1);
        EXPECT_EQ(I.episode, p.verdict == 1 ? 2 : 4);
        EXPECT_EQ(I.sequence, 0);
        EXPECT_EQ(I.missionComplete, 41);
        // The Elysian Fields and the Asphodel meadows are built: their
        // set-up runs from the next frame, and their own tests take the
        // story from here, on worlds that have them.
        EXPECT_EQ(I.GameOver, 0);
        EXPECT_FALSE(Interface3D_IsStartRequested());
        return;
    }

    // Mikis' brink: the player steers him, the hero walks after him.
    ETAPE(I.sequence == 4);
    ETAPE_FONDUS(I.evenement == 2);
    EXPECT_EQ(I.decors, "ENF");
    EXPECT_EQ(GetPJ(), mikis);
    // Over the edge of the third zone; the hero walks there and looks down.
    Monde::Mets(mikis, 1000.0f, 500.0f);
    GoPersoObjetEtat(mikis, "debut tomber", false);
    ETAPE(I.evenement == 5);
    Monde::Mets(razadori, 1000.0f, 450.0f);
    StopPerso(razadori);
    ETAPE(I.evenement == 6);
    SauveEtCharge();
    // Back at his start, Mikis is out of the hero's sight: he idles.
    ETAPE_FONDUS(I.evenement == 8);
    EXPECT_TRUE(AuSol(mikis, 0.0f, 0.0f));
    // Mikis walks up before him and pushes him over.
    Monde::Mets(mikis, 900.0f, 450.0f, razadori);
    iMonde.Presse(CIM::action);
    ASSERT_EQ(I.evenement, 9);
    ETAPE(GetPersoAnim(razadori) == "courir");
    GoPersoObjetEtat(razadori, "debut tomber", true);
    ETAPE(I.evenement == 10);
    ETAPE_FONDUS(I.episode == 3);
    EXPECT_EQ(I.missionComplete, 41);
    EXPECT_EQ(GetPJ(), razadori);
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 1);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(I.GameOver, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EachVerdict, Walkthrough,
    ::testing::Values(Parcours{"the Elysian Fields: every choice well made, answer 2", true, 0, 3, 1},
                      Parcours{"the Asphodel meadows: one murder, answer 3", false, 1, 4, 2},
                      Parcours{"Tartarus: three murders", false, 3, 3, 3}),
    [](const ::testing::TestParamInfo<Parcours>& info) {
        return std::string(info.param.verdict == 1 ? "Elysian" : info.param.verdict == 2 ? "Asphodel" : "Tartarus");
    });

} // namespace
