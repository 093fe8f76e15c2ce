// The meadow of asphodels played on the game's frame loop through the
// mission's entry, from the set-up the judgement leads to: the ford, the
// four offerings, the incantation, the souls coming up, the blood, the
// vigil with the trident, saved and loaded, Tiresias and his answers, the
// three crystals into the three stones, the way of light, saved and
// loaded there, and the fourth crystal, which hands over to the last
// episode. The other ends:
// the souls reach the offerings and the game is lost; Charon takes the
// hero to Tartarus.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m4/asp_world.h"

namespace {

using namespace asp_test;

// What the harness says of each pick-up: no game interface shows it.
const char* const kPasDInterface = "CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !";

class AspWalkthrough : public ::testing::Test {
protected:
    bool Jusqua(const std::function<bool()>& condition, int limite = 600) { return iMonde.Jusqua(condition, limite); }
    bool JusquaFondus(const std::function<bool()>& condition, int limite = 600)
    {
        return iMonde.JusquaFondus(condition, limite);
    }
    // The game-state block saved and loaded back: the same story.
    void SauveEtCharge()
    {
        const std::string histoire = HistoireDesAsphodeles(), bloc = Bloc();
        const auto mode = I.Mode();
        I.Init();
        ASSERT_TRUE(Charge(bloc));
        I.Mode(mode);
        EXPECT_EQ(HistoireDesAsphodeles(), histoire);
        EXPECT_TRUE(Bloc() == bloc);
    }
    // The set-up by the game's loop, as the judgement's way out leaves the
    // story.
    void DepuisLeJugement()
    {
        I.mission = 4;
        I.episode = 4;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = 41;
        I.etat_charon = 0;
        iMonde.Frame();
        ASSERT_EQ(I.decors, "ASP");
        ASSERT_EQ(I.sequence, 1);
        ASSERT_TRUE(AuSol(razadori, 0.0f, -1500.0f));
        GoCamera(1);
    }
    // The hero before the offering place, the object in hand, uses it;
    // the state moves on and the object goes down in its place.
    void Offre(const std::string& objet, std::int32_t apres)
    {
        SCOPED_TRACE(objet);
        ASSERT_TRUE(Jusqua([&] { return GetPersoAnim(razadori) == "pause" && !PossedePersoObjetCommande(razadori); }));
        Asphodeles::Mets(razadori, 0.0f, 390.0f, "t_offrande_akheron");
        AddObjetInventaire(razadori, objet, "");
        MetEnMain(razadori, objet, "");
        iMonde.Presse(CIM::utiliser);
        EXPECT_EQ(I.etat_libation, apres);
        ASSERT_TRUE(Jusqua([&] { return IsActive(objet) && !PossedeObjet(razadori, objet); }));
    }
    // The lines said as they come until the state is reached.
    void Ecoute(std::int32_t jusqua)
    {
        ASSERT_TRUE(Jusqua([&] {
            Asphodeles::FinDuDialogue();
            return I.etat_libation == jusqua;
        })) << HistoireDesAsphodeles();
    }

    Asphodeles iMonde;
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << HistoireDesAsphodeles()
// The vigil's steps take their fifteen and thirty seconds.
#define ETAPE_LONGUE(condition)                                                                                         \
    ASSERT_TRUE(Jusqua([&] { return (condition); }, 2400)) << #condition << "\n" << HistoireDesAsphodeles()
#define ETAPE_FONDUS(condition)                                                                                         \
    ASSERT_TRUE(JusquaFondus([&] { return (condition); })) << #condition << "\n" << HistoireDesAsphodeles()

TEST_F(AspWalkthrough, FromTheSetUpToTheLastEpisode)
{
    DepuisLeJugement();
    EXPECT_TRUE(PossedeObjet(razadori, "x_recette_libation"));

    // Through the ford: splashing in it, footsteps again out of it.
    Asphodeles::Mets(razadori, -1550.0f, 0.0f);
    ETAPE(I.bruitpasrazadori == 1);
    Asphodeles::Mets(razadori, -900.0f, -150.0f);
    ETAPE(I.bruitpasrazadori == 0);

    // The four offerings, in their order.
    Offre(pot_miel, 1);
    EXPECT_TRUE(AuSol(pot_miel, -80.0f, 500.0f));
    Offre(outre_vin, 2);
    Offre(eau, 3);
    Offre(farine, 4);
    EXPECT_EQ(I.offrande_miel + I.offrande_vin + I.offrande_eau + I.offrande_farine, "x_pomx_outvinx_recx_far");

    // The incantation, then the souls come up about the offerings.
    Ecoute(20);
    const char* const approches[] = {"t_ameapproche_01", "t_ameapproche_02", "t_ameapproche_03", "t_ameapproche_04"};
    const std::string* const ames[] = {&amemorte40, &amemorte41, &amemorte42, &amemorte43};
    for (int i = 0; i < 4; ++i) {
        Place(approches[i], *ames[i]);
        StopPerso(*ames[i]);
    }
    ETAPE(I.etat_libation == 21);

    // The blood; his two lines; the trident shown.
    Offre(outre_sang, 22);
    Ecoute(25);
    ETAPE(IsObjetMain(razadori, trident));
    SauveEtCharge();

    // The vigil: after fifteen seconds the souls rush; the trident holds
    // them off until Tiresias comes, after thirty.
    const float debut = I.time_tiresias;
    ETAPE_LONGUE(GetEntitePoursuivie(amemorte41) == "t_offrandeeau");
    EXPECT_GT(static_cast<float>(I.time_game.Time()) - debut, 15.0f);
    Asphodeles::Mets(razadori, 0.0f, 390.0f, amemorte41);
    Asphodeles::Mets(amemorte41, 0.0f, 200.0f);
    iMonde.Presse(CIM::utiliser);
    ETAPE(GetPersoAnim(amemorte41) == "recule" || Gestes(amemorte41) == (Strings{"Recule 1 > p_hex", "Defaut 3"}) ||
          !Gestes(amemorte41).empty());
    ETAPE_LONGUE(I.etat_libation == 26 || I.etat_libation == 27);
    EXPECT_GT(static_cast<float>(I.time_game.Time()) - debut, 30.0f);
    EXPECT_TRUE(IsActive(tiresias));

    // Tiresias walks up to the hero and speaks.
    Asphodeles::Mets(tiresias, 0.0f, 260.0f, razadori);
    StopPerso(tiresias);
    ETAPE(I.etat_libation == 28);
    Asphodeles::FinDuDialogue();
    ETAPE(IsModeSujet());
    Asphodeles::Choisit(10, 2);
    ETAPE(I.etat_libation == 30);
    // He goes before the offerings, the hero aside.
    Place("t_devant_offrande_akheron", tiresias);
    StopPerso(tiresias);
    Place("t_ameapproche_04", razadori);
    StopPerso(razadori);
    ETAPE(I.etat_libation == 40);
    // The two questions, facing him.
    for (const std::uint8_t d : {3, 5}) {
        SCOPED_TRACE(+d);
        Asphodeles::Mets(razadori, 100.0f, 700.0f, tiresias);
        iMonde.Presse(CIM::action);
        ETAPE(IsModeSujet());
        EXPECT_EQ(ListeAffichee(), std::vector<int>{d});
        Asphodeles::Choisit(10, d);
        ETAPE(I.etat_libation == (d == 3 ? 41 : 43));
    }
    // The crystals on the offering places; he goes.
    ETAPE(I.etat_libation == 44);
    EXPECT_TRUE(IsActive(cristal2));
    EXPECT_FALSE(IsActive(pot_miel));
    Asphodeles::Mets(tiresias, 0.0f, -700.0f);
    StopPerso(tiresias);
    ETAPE(I.etat_libation == 45);
    EXPECT_FALSE(IsActive(tiresias));

    // Each crystal picked up and laid into a stone.
    const std::string* const cristaux[] = {&cristal1, &cristal2, &cristal3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const std::string& c = *cristaux[i];
        ETAPE(GetPersoAnim(razadori) == "pause" && !PossedePersoObjetCommande(razadori));
        const auto [cx, cz] = Sol(c);
        Asphodeles::Mets(razadori, cx, cz - 100.0f, c);
        iMonde.Presse(CIM::action);
        ETAPE(IsObjetMain(razadori, c));
        ETAPE(GetPersoAnim(razadori) == "pause" && !PossedePersoObjetCommande(razadori));
        Asphodeles::Mets(razadori, 600.0f + 400.0f * static_cast<float>(2 - i), -250.0f,
                         "t_trou_pierre0" + std::to_string(3 - i));
        iMonde.Presse(CIM::utiliser);
        ETAPE(!PossedeObjet(razadori, c));
    }
    EXPECT_EQ(I.trou_pierre01_ok + I.trou_pierre02_ok + I.trou_pierre03_ok, 3);

    // The stones light up one after the other; the way of light.
    ETAPE(I.pose_cristal == 106);
    ETAPE_FONDUS(I.pose_cristal == 150);
    EXPECT_EQ(I.decors, "AS2");
    EXPECT_TRUE(AuSol(cristal4, 1000.0f, 900.0f));
    iMonde.Frame(3);
    SauveEtCharge();

    // The fourth crystal carries the hero away.
    Asphodeles::Mets(razadori, 1000.0f, 760.0f, cristal4);
    iMonde.Appuie(CIM::action);
    ASSERT_EQ(I.pose_cristal, 152);
    ETAPE(I.episode == 5);
    for (const std::string& m : iMonde.Messages().Take())
        EXPECT_EQ(m, kPasDInterface);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 44);
    EXPECT_EQ(I.decors, "CON");
    EXPECT_TRUE(Inventaire(razadori).empty());
    // The last episode's own tests take the story from its set-up on.
    EXPECT_EQ(I.GameOver, 0);
}

TEST_F(AspWalkthrough, TheSoulsReachTheOfferingsAndTheGameIsLost)
{
    DepuisLeJugement();
    I.etat_libation = 21;
    Offre(outre_sang, 22);
    Ecoute(25);
    ETAPE_LONGUE(GetEntitePoursuivie(amemorte42) == "t_offrandefarine");
    // The hero does nothing: a soul comes to the flour.
    Place("t_offrandefarine", amemorte42);
    ETAPE(I.etat_libation == 100);
    EXPECT_EQ(GetNumCamera(), 1);
    Place("t_ameapproche_01", razadori);
    StopPerso(razadori);
    ETAPE(I.etat_libation == 101);
    ETAPE(Interface3D_IsStartRequested() || I.Mode() == CIM::kModeMenu);
}

TEST_F(AspWalkthrough, CharonTakesTheHeroToTartarus)
{
    DepuisLeJugement();
    Asphodeles::Mets(razadori, 600.0f, 1600.0f);
    MetEnMain(razadori, flute, "");
    iMonde.Presse(CIM::utiliser);
    ETAPE(I.etat_charon == 12);
    EXPECT_TRUE(IsActive(charon));
    Asphodeles::Choisit(12, 1);
    ETAPE_FONDUS(I.episode == 3);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.etat_charon, 1);
    EXPECT_EQ(I.decors, "TAR");
    EXPECT_EQ(I.GameOver, 0);
}

} // namespace
