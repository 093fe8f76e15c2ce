// Sequence 1, steps 14 to 17: the lotus-eaters near the hero, the exchange
// with the first of them, the talk of the action command and the sword, the
// offers and the hero's own things of the use command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

const std::string& l1s = lotophageH1_sale;
const std::string& l2s = lotophageH2_sale;
const std::string& lfs = lotophageF_sale;

class Lotophages : public ::testing::Test {
protected:
    Lotophages()
    {
        iWorld.MiseEnPlace();
        World::FinDesFondus();
        iWorld.Pas();
    }
    void Tient(const std::string& objet, const char* pose = "pause pot")
    {
        AddObjetInventaire(razadori, objet, "");
        MetEnMain(razadori, objet, "");
        GoPersoObjetEtat(razadori, pose, true);
    }
    // The character stands at (x, z).
    static void Mets(const std::string& perso, float x, float z)
    {
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(x, 0.0f, z));
        at.Rotation(C3DFrame::World(), IsPerso(perso)->GetPivotPrincipal()->Rotation(C3DFrame::World()));
        IsPerso(perso)->Place(at);
    }
    // The hero and the lotus-eater face each other, 100 apart.
    void FaceA(const std::string& perso)
    {
        const V3 p = Position(perso).first;
        iWorld.Mets(p[0], p[2] + 100.0f, perso);
        OrientePersoEntite(perso, razadori, 0, true);
    }
    // The subjects offered, as (event, dialogue) numbers.
    static std::vector<std::pair<int, int>> Liste()
    {
        std::vector<std::pair<int, int>> numeros;
        if (IsModeSujet())
            for (const SNumDialogue& n : pClassDialogue->liste_sujet)
                numeros.emplace_back(n.evenement, n.dialogue);
        return numeros;
    }
    // The player leaves the list on show (leaving none would bring back
    // command states saved long ago).
    static void Quitte()
    {
        if (IsModeSujet())
            QuitModeSujet();
    }
    // The command pressed in a pass of the episode's code alone, after a
    // pass with the keys up (a key held is read once).
    void Presse(int commande)
    {
        iWorld.Pas();
        iWorld.Scenario().HoldCommande(commande, iWorld.Scenario().Frame());
        iWorld.Pas();
    }

    World iWorld;
    CIM& I = InterfaceMoteur;
};

// The first lotus-eater drinks the drug he is given and hands the recipient
// back, while the second stands by them: their queues are left alone while
// the hero is giving, and the hero is his own again at the end.
TEST_F(Lotophages, TheExchangeOfTheDrugEndsWithTheHeroInControl)
{
    Tient("x_potp");
    I.pot_plein = 3;
    ChangeMap("x_potp", "m_eau.TGA", "m_ea2.TGA");
    FaceA(l1s);
    Mets(l2s, 1500.0f, -1700.0f);
    ASSERT_LT(Distance(l2s, l1s), 400.0f);
    ASSERT_TRUE(IsDevant(l1s, razadori, 60.0f, 0.0f));
    iWorld.Appuie(CIM::utiliser);
    EXPECT_TRUE(GetIa(razadori)) << "the exchange holds him";
    EXPECT_TRUE(IsDialoguePlay(2, 1, 1, 14, 1));
    World::FinDuDialogue();

    std::vector<int> etapes{0};
    ASSERT_TRUE(iWorld.Jusqua([&] {
        if (I.razadori_donne != etapes.back())
            etapes.push_back(I.razadori_donne);
        return !GetIa(razadori);
    })) << "stage " << I.razadori_donne << " hero " << GetPersoAnim(razadori) << " l1s " << GetPersoAnim(l1s);
    EXPECT_EQ(etapes, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(I.pot_plein, 0);
    EXPECT_EQ(AObjetMain(razadori), "x_pot");
    EXPECT_FALSE(PossedeObjet(razadori, "x_potp"));
    EXPECT_EQ(AObjetMain(l1s), "");
    EXPECT_TRUE(iWorld.Scenario().Objet("x_potp").nom_map.empty());
    EXPECT_EQ(Liste(), (std::vector<std::pair<int, int>>{{14, 2}, {14, 3}, {14, 4}, {14, 5}}));
}

// Given the seeds, he reaches for them and throws them away; the hero keeps
// them in his bag.
TEST_F(Lotophages, TheSeedsAreTakenAndThrownAway)
{
    Tient("x_glt", "pause");
    FaceA(l1s);
    iWorld.Appuie(CIM::utiliser);
    EXPECT_TRUE(GetIa(razadori));
    ASSERT_TRUE(iWorld.Jusqua([&] { return !GetIa(razadori); }));
    EXPECT_EQ(I.razadori_donne, 0);
    EXPECT_EQ(AObjetMain(razadori), "");
    EXPECT_TRUE(PossedeObjet(razadori, "x_glt"));
    EXPECT_TRUE(PossedePersoObjetCommande(l1s, "Jetter") || GetPersoAnim(l1s) == "Jetter");
}

// Only the drug is offered; anything else in hand does nothing at all.
TEST_F(Lotophages, OnlyTheDrugIsOffered)
{
    Tient("x_ucpp");
    I.coupe_pleine = 2;
    FaceA(l1s);
    Presse(CIM::utiliser);
    EXPECT_TRUE(FileDe(razadori).empty());
    EXPECT_TRUE(FileDe(l1s).empty() || FileDe(l1s) == Strings{"Chante 5"});
    EXPECT_FALSE(IsModeSujet()) << "nor does he use his own things";
    // The lotus-eater with his hands full: the hero's own list instead.
    AddObjetInventaire(l1s, "x_potl1s", "");
    MetEnMain(l1s, "x_potl1s", "");
    Presse(CIM::utiliser);
    EXPECT_EQ(Liste(), (std::vector<std::pair<int, int>>{{24, 1}, {24, 4}}));
}

TEST_F(Lotophages, TheSwordKillsTheFirstInFront)
{
    Tient(epee, "pause");
    // Two in front: the first lotus-eater only.
    FaceA(l1s);
    Mets(l2s, 1520.0f, -1450.0f);
    ASSERT_TRUE(IsDevant(razadori, l2s, 60.0f, 0.0f));
    Presse(CIM::utiliser);
    EXPECT_EQ(FileDe(razadori), Strings{"Combattre 1"});
    EXPECT_EQ(FileDe(l1s), Strings{"Meurt 1"});
    EXPECT_EQ(I.l1s_mort, 1);
    EXPECT_EQ(I.l2s_mort, 0);
    EXPECT_EQ(I.meurtres_gratuits, 1);
    // The woman dies by her pose.
    Vide(razadori);
    Mets(lfs, 1500.0f, -1450.0f);
    Mets(l2s, 9000.0f, 9000.0f);
    Presse(CIM::utiliser);
    EXPECT_EQ(GetPersoAnim(lfs), "pause - meurt");
    EXPECT_EQ(I.lfs_mort, 1);
    EXPECT_EQ(I.meurtres_gratuits, 2);
    // The temple woman cannot be killed while she walks (her own rounds
    // are left out here).
    I.etat_lfs2 = 99;
    Vide(razadori);
    Mets(lfs, 9000.0f, 9100.0f);
    Place(razadori, "p_lfs2");
    FaceA("p_lfs2");
    ASSERT_TRUE(VaPretEntite("p_lfs2", "pp_41lor", false, "Marcher", -1.0f, -1.0f, "", true, false, false));
    Presse(CIM::utiliser);
    EXPECT_EQ(I.lfs2_mort, 0);
    StopPerso("p_lfs2");
    Vide("p_lfs2");
    Presse(CIM::utiliser);
    EXPECT_EQ(I.lfs2_mort, 1);
    EXPECT_EQ(FileDe("p_lfs2"), Strings{"Meurt 1"});
    EXPECT_EQ(I.meurtres_gratuits, 3);
    // Nobody in front: the blow only.
    Vide(razadori);
    iWorld.Mets(-1500.0f, 1500.0f);
    Presse(CIM::utiliser);
    EXPECT_EQ(FileDe(razadori), Strings{"Combattre 1"});
    EXPECT_EQ(I.meurtres_gratuits, 3);
}

TEST_F(Lotophages, TheActionCommandOpensTheirTalk)
{
    const struct {
        const std::string& perso;
        int evenement, dernier;
    } cas[] = {{l1s, 1, 4}, {l2s, 18, 4}, {lfs, 16, 5}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.perso);
        Quitte();
        Mets(c.perso, -1500.0f, 1500.0f);
        FaceA(c.perso);
        Presse(CIM::action);
        std::vector<std::pair<int, int>> attendu;
        for (int d = 1; d <= c.dernier; ++d)
            attendu.emplace_back(c.evenement, d);
        EXPECT_EQ(Liste(), attendu);
        Mets(c.perso, 9000.0f, 9000.0f + 300.0f * c.evenement);
    }
    // Before the dead woman he takes the seeds, the ones he had first out.
    Quitte();
    I.lfs_mort = true;
    AddObjetInventaire(razadori, "x_glt", "");
    Mets(lfs, -1500.0f, 1500.0f);
    FaceA(lfs);
    Presse(CIM::action);
    EXPECT_FALSE(IsModeSujet());
    EXPECT_FALSE(PossedeObjet(razadori, "x_glt"));
    EXPECT_EQ(FileDe(razadori), Strings{"Prendre sol 1 MetEnMain p_hex x_glt affiche"});
}

// Both commands in one frame: only the action is read.
TEST_F(Lotophages, TheActionCommandComesFirst)
{
    Tient(epee, "pause");
    FaceA(l1s);
    iWorld.Scenario().HoldCommande(CIM::action, iWorld.Scenario().Frame());
    iWorld.Scenario().HoldCommande(CIM::utiliser, iWorld.Scenario().Frame());
    iWorld.Pas();
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(I.l1s_mort, 0);
}

// Near the hero the second lotus-eater breaks off what he was doing.
TEST_F(Lotophages, TheSecondLotusEaterIsHeldUpByTheHero)
{
    // With the first one, the hero by them: their queues are emptied.
    FaceA(l1s);
    Mets(l2s, 1500.0f, -1700.0f);
    Envoie(l2s, "Dialoguer", 3);
    Envoie(l1s, "Dialoguer", 3);
    I.puit_maison_temple = 9;
    iWorld.Pas();
    EXPECT_TRUE(FileDe(l1s).empty());
    EXPECT_TRUE(FileDe(l2s).empty());
    EXPECT_NE(I.puit_maison_temple, 9) << "he chooses his walk again";
    // With the woman: she is set singing again.
    iWorld.Mets(-1500.0f, 1500.0f);
    Mets(lfs, -1500.0f, 1300.0f);
    Mets(l2s, -1500.0f, 1150.0f);
    Vide(lfs);
    iWorld.Pas();
    EXPECT_EQ(FileDe(lfs).back(), "Chante 5");
    // Walking past the hero, away from the others: stopped and held.
    Mets(lfs, 9000.0f, 9000.0f);
    Mets(l2s, -1500.0f, 1300.0f);
    ASSERT_TRUE(VaPretEntite(l2s, "pp_36lor", false, "Marcher", -1.0f, -1.0f, "", true, false, false));
    iWorld.Pas();
    EXPECT_FALSE(IsEnDeplacement(l2s));
    EXPECT_EQ(I.puit_maison_temple, 20);
    EXPECT_EQ(I.nb_tiers_tour_effectue, 0);
    iWorld.Pas(3);
    EXPECT_EQ(I.puit_maison_temple, 20) << "while the hero stays";
    // The hero leaves: he walks on.
    iWorld.Mets(-3000.0f, 1500.0f);
    iWorld.Pas();
    EXPECT_NE(I.puit_maison_temple, 20);
}

} // namespace
