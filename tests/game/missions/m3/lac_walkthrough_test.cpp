// Circee's house played on the game's frame loop from the port's ship:
// the set-up, the stairs, Circee's greeting and her two lists, the drink
// accepted, a save and a load while she fetches it, the potion handed
// over and drunk; the pig's climb that brings Merops, the fight, Merops
// through the upstairs door and his hunt, his leaving, the pig by the
// fallen Circee, saved and loaded; the cushion carried under the shelf,
// the sack's and the phial's ropes cut, the whole phial carried to
// Circee; her healing, the hero restored (saved and loaded), her
// explanations and gifts, the ship, the shore and the entrance of the
// underworld, which hands the story to mission 4: held out here, the
// game ends once back to the menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/world/game_camera.h"
#include "tests/game/missions/m3/lac_world.h"

namespace {

using namespace lac_test;

const std::string kFinDeLaPartie = "La suite de l'\xe9pisode 2 de la mission 3 n'est pas disponible : fin de la partie";
const std::string kMission4 = "La mission 4 n'est pas disponible : fin de la partie";

class HouseWalkthrough : public ::testing::Test {
protected:
    bool Jusqua(const std::function<bool()>& condition, int limite = 600) { return iLac.Jusqua(condition, limite); }
    // The game-state block saved and loaded back: the same story.
    void SauveEtCharge()
    {
        const std::string histoire = HistoireDuLac(), bloc = Bloc();
        const auto mode = I.Mode();
        I.Init();
        ASSERT_TRUE(Charge(bloc));
        I.Mode(mode);
        EXPECT_EQ(HistoireDuLac(), histoire);
        EXPECT_TRUE(Bloc() == bloc);
    }
    static void PlaceObjet(const std::string& objet, float x, float z)
    {
        IsObjet(objet)->GetPivotPrincipal()->Translation(C3DFrame::World(), V3(x, 0.0f, z));
    }
    // The pig stands before the entity, 80 away, at (x, z).
    static void CochonDevant(const std::string& ent, float x, float z)
    {
        Lac::Mets(razadoriCochon, x, z - 80.0f);
        if (IsObjet(ent) != nullptr)
            PlaceObjet(ent, x, z);
        OrientePersoEntite(razadoriCochon, ent, 0, true);
    }
    void Presse(int commande)
    {
        iLac.Scenario().HoldCommande(commande, iLac.Scenario().Frame());
        iLac.Frame();
    }

    Lac iLac{23, 1, kCadeauxDeMission1};
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << HistoireDuLac()

TEST_F(HouseWalkthrough, FromTheShipToTheEntranceOfTheUnderworld)
{
    const SansMission4 sansMission4;
    I.mission = 3;
    I.episode = 2;
    I.sequence = 0;
    I.evenement = 0;
    I.missionComplete = 23;
    iLac.Frame();
    ASSERT_EQ(I.sequence, 1);
    ASSERT_EQ(I.decors, "LAC");

    // Up the stairs he is taken before Circee (the harness's figures walk
    // on the spot: he is put where he goes).
    iLac.Frame(10);
    EXPECT_EQ(I.M3E2_AutoGotoCircee1, 0);
    Lac::Mets(razadori, 0.0f, -1000.0f);
    ETAPE(I.M3E2_AutoGotoCircee1 == 1);
    Lac::Mets(razadori, 0.0f, 100.0f);
    StopPerso(razadori);
    ETAPE(I.M3E2_AutoGotoCircee1 == 2);
    EXPECT_EQ(I.M3E2_dial_en_cours, 32111);
    Lac::FinDuDialogue();

    // Her offer, then yes.
    Lac::Choisit(4);
    ETAPE(I.M3E2_dial_en_cours == 321156);
    EXPECT_TRUE(IsModeSujet());
    Lac::Choisit(5);
    Lac::FinDuDialogue();
    ETAPE(I.M3E2_circee_prepare_potion == 1);
    EXPECT_EQ(name_entite_tracker, circee);

    // Saved and loaded while she walks to her shelf.
    iLac.Frame(20);
    {
        const std::string histoire = HistoireDuLac(), bloc = Bloc();
        I.Init();
        ASSERT_TRUE(Charge(bloc));
        I.Mode(CIM::kModeJeu);
        EXPECT_EQ(HistoireDuLac(), histoire);
        EXPECT_EQ(Bloc(), bloc);
    }
    iLac.Frame(5);
    EXPECT_EQ(I.M3E2_circee_prepare_potion, 1);

    // At the shelf she takes the potion, and brings it back.
    Lac::Mets(circee, 1000.0f, 500.0f);
    StopPerso(circee);
    ETAPE(AObjetMain(circee) == potion_transform_cochon);
    ETAPE(I.M3E2_circee_prepare_potion == 2);
    Lac::Mets(circee, 0.0f, 200.0f);
    StopPerso(circee);

    // Given, taken, drunk: the hero is a pig.
    ETAPE(I.sequence == 2);
    EXPECT_EQ(I.M3E2_razadori_is_cochon, 1);
    EXPECT_EQ(IsPerso(razadori), nullptr);
    EXPECT_NE(IsPerso(razadoriCochon), nullptr);
    EXPECT_FALSE(IsActive(potion_transform_cochon));
    EXPECT_FALSE(PossedeObjet(razadoriCochon, potion_transform_cochon));
    EXPECT_EQ(I.M3E2_merops_doit_apparaittre, 1);
    EXPECT_EQ(I.GameOver, 0);

    iLac.Frame(30);
    EXPECT_EQ(Lignes(iLac.Messages(), kFinDeLaPartie), 0u);

    // Up to the third floor: Merops comes in and greets Circee.
    Lac::FinDuDialogue();
    Lac::Mets(razadoriCochon, -1000.0f, -2200.0f);
    ETAPE(I.M3E2_merops_is_present == 1);
    EXPECT_EQ(GetNumCamera(), 14);
    Lac::FinDuDialogue();

    // She strikes him, he strikes her down and goes up to the mezzanine,
    // through the upstairs door and back down through it.
    ETAPE(I.M3E2_circeeATerre == 1);
    ASSERT_EQ(I.M3E2_merops_va_mezanine1, 1);
    Lac::Mets(merops, -500.0f, 800.0f);
    ETAPE(I.M3E2_porte_etage_opened == 1);
    Lac::Mets(merops, -500.0f, 1200.0f);
    ETAPE(I.M3E2_porte_etage_opened == 0);
    Lac::Arrive(merops, "pp_63lac");
    ETAPE(I.M3E2_merops_va_bas_escalier == 1);
    Lac::Mets(merops, -500.0f, 1200.0f);
    ETAPE(I.M3E2_porte_etage_opened == 1);
    Lac::Mets(merops, -500.0f, 800.0f);
    ETAPE(I.M3E2_merops_a_repasse_la_porte == 1);
    EXPECT_EQ(I.M3E2_porte_etage_opened, 0);

    // At the stairs' foot he hunts. The pig keeps away; nine pigs have
    // gone the way the hunt's tests follow, the last stands near him.
    Lac::Mets(razadoriCochon, PlaceDuPoint(89).x, PlaceDuPoint(89).z);
    for (int n = 1; n < 10; ++n)
        Cochon(n).isDead = 1;
    Lac::Mets(NomCochon(0), -1600.0f, 0.0f);
    Lac::Mets(merops, -1000.0f, 500.0f);
    ETAPE(I.M3E2_merops_va_vers_cochon == 1);
    EXPECT_EQ(I.M3E2_TrackedCochonIndex, 0);
    StopPerso(merops);
    ETAPE(I.M3E2_final_approche_merops == 1 || I.M3E2_cochonJustTouched == 1 || Cochon(0).isDead == 1);
    StopPerso(merops);
    ETAPE(Cochon(0).isDead == 1);
    EXPECT_EQ(Lignes(iLac.Messages(), "p_cochon0 est mort!!"), 1u);

    // None left: he walks out, the camera on him for a while.
    ETAPE(I.M3E2_merops_s_en_va == 1);
    EXPECT_EQ(name_entite_tracker, merops);
    ETAPE(name_entite_tracker == razadoriCochon);
    StopPerso(merops);
    ETAPE(I.M3E2_merops_s_en_va == 2);
    StopPerso(merops);
    ETAPE(I.M3E2_merops_is_present == 0);
    EXPECT_FALSE(IsActive(merops));

    // The pig by Circee: her words, then the rope puzzle.
    Lac::Mets(razadoriCochon, 800.0f, 1500.0f);
    ETAPE(I.M3E2_AutoGotoCircee2 == 1);
    StopPerso(razadoriCochon);
    ETAPE(I.M3E2_AutoGotoCircee2 == 2);
    Lac::FinDuDialogue();
    ETAPE(I.sequence == 3);
    SauveEtCharge();
    iLac.Frame(5);

    // The cushion taken up in the mouth and dropped by the shelf: the pig
    // carries it under it.
    CochonDevant(coussin_circee, 2500.0f, 2500.0f);
    Presse(CIM::action);
    ETAPE(I.M3E2_ObjEnGueule == coussin_circee && I.M3E2_cochonJustTookObj == 0 &&
          FileDe(razadoriCochon).empty());
    Lac::Mets(razadoriCochon, 1950.0f, 1000.0f);
    iLac.Frame();
    Presse(CIM::utiliser);
    ETAPE(I.etat_hero == 1);
    StopPerso(razadoriCochon);
    ETAPE(I.M3E2_ObjEnGueule.empty());
    EXPECT_TRUE(DansTrigger("t_sous_etagere", coussin_circee));

    // The sack's rope: the shelf goes down. Then the good phial's: onto
    // the cushion, whole.
    CochonDevant(corde_sac, 3000.0f, 3000.0f);
    Presse(CIM::action);
    ETAPE(I.M3E2_etagere_tombed == 1 && GetNumCamera() == 8);
    CochonDevant(corde_fiole1, 3000.0f, 3300.0f);
    Presse(CIM::action);
    ETAPE(I.M3E2_potion1SurCoussin == 1);
    EXPECT_EQ(I.M3E2_potion1_is_broken, 0);
    EXPECT_EQ(I.etat_hero, 0);

    // Taken up, and given to Circee.
    const auto fiole = Sol(potion_susp_circee);
    CochonDevant(potion_susp_circee, fiole.first, fiole.second);
    Presse(CIM::action);
    ETAPE(I.M3E2_ObjEnGueule == potion_susp_circee && I.M3E2_cochonJustTookObj == 0 &&
          FileDe(razadoriCochon).empty());
    const auto ouEstCircee = Sol(circee);
    Lac::Mets(razadoriCochon, ouEstCircee.first, ouEstCircee.second - 150.0f, circee);
    Presse(CIM::utiliser);
    ETAPE(I.sequence == 4);
    EXPECT_EQ(Lignes(iLac.Messages(), "->passage en sequence 4"), 1u);

    // She drinks, stands up, heals the pig: the hero again.
    ETAPE(I.M3E2_dial_en_cours == 311);
    Lac::FinDuDialogue();
    ETAPE(I.M3E2_razadoriDoitPartir == 1);
    EXPECT_NE(IsPerso(razadori), nullptr);
    EXPECT_TRUE(PossedeObjet(razadori, epee));
    SauveEtCharge();

    // Her explanations, the last one's second line, her gifts.
    for (int i = 0; i < 12 && I.M3E2_razadoriDoitPartir < 2; ++i) {
        iLac.Frame();
        Lac::FinDuDialogue();
    }
    ASSERT_EQ(I.M3E2_razadoriDoitPartir, 2);
    pClassDialogue->GetRepliqueOnly(3, 2, 4, 2, 7, 2)->consult = 1;
    ETAPE(PossedeObjet(razadori, "x_recette_libation"));
    iLac.Messages().Expect("CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !");
    EXPECT_EQ(AObjetMain(razadori), trident);
    EXPECT_TRUE(PossedeObjet(razadori, "x_pprcircee"));

    // To the ship, the shore, the underworld.
    Lac::Mets(razadori, 0.0f, -3000.0f);
    ETAPE(I.decors == "CON");
    EXPECT_EQ(I.sequence, 5);
    Lac::Mets(razadori, 0.0f, 1000.0f);
    ETAPE(I.mission == 4);
    EXPECT_EQ(I.missionComplete, 32);
    ETAPE(Interface3D_IsStartRequested() || I.Mode() == CIM::kModeMenu);
    iLac.Frame(5);
    EXPECT_EQ(Lignes(iLac.Messages(), kMission4), 1u);
    EXPECT_EQ(Lignes(iLac.Messages(), kFinDeLaPartie), 0u);
    EXPECT_EQ(I.GameOver, 0);
}

} // namespace
