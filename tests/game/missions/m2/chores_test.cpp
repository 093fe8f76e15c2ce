// The lotus-eaters' own lives: the woman's twelve chores, the second
// lotus-eater's triangles and decisions (drawn from the game's 15-bit
// generator with a fixed seed), and the wandering one's errands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/world/recherche_chemin.h"
#include "platform/host/random.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

const std::string& l1s = lotophageH1_sale;
const std::string& l2s = lotophageH2_sale;
const std::string& lfs = lotophageF_sale;
const std::string& ppf = lotophage_neutre;

class Vies : public ::testing::Test {
protected:
    Vies()
    {
        iWorld.MiseEnPlace();
        World::FinDesFondus();
        iWorld.Mets(-1500.0f, 1500.0f);
        for (const std::string* p : {&l1s, &l2s, &lfs, &ppf}) {
            StopPerso(*p);
            Vide(*p);
        }
    }
    static void Mets(const std::string& perso, const V3& at)
    {
        C3DFrame f;
        f.Translation(C3DFrame::World(), at);
        IsPerso(perso)->Place(f);
    }
    static std::string Vers(const std::string& perso) { return IsPerso(perso)->GetEntitePoursuivie(); }

    World iWorld;
    CIM& I = InterfaceMoteur;
};

// ---- The woman's chores ----

TEST_F(Vies, TheWomanGoesThroughHerTwelveChoresOneAtATime)
{
    const Strings cycle = {"Tourner \xe0 gauche 1", "Marcher 1",  "Chante 3",  "Tourner \xe0 droite 1",
                           "Chante 4",              "Cueillir 1", "Tourner \xe0 droite 1", "Marcher 1",
                           "Tourner \xe0 gauche 1", "Chante 4",   "Cueillir 1", "Chante 3"};
    for (int tour = 0; tour < 2; ++tour)
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            SCOPED_TRACE(i);
            LotophageFS_A_La_Peche_Au_Lotus(&I);
            EXPECT_EQ(FileDe(lfs), Strings{cycle[i]});
            EXPECT_EQ(I.int_comportement_LotophageFS, static_cast<int32_t>((i + 1) % 12));
            EXPECT_EQ(IsPerso(lfs)->GetDefautAutomate(), CodeCommande("Defaut"));
            // The next waits for this one to be played.
            LotophageFS_A_La_Peche_Au_Lotus(&I);
            EXPECT_EQ(FileDe(lfs).size(), 1u);
            Vide(lfs);
        }
    I.int_comportement_LotophageFS = 12;
    LotophageFS_A_La_Peche_Au_Lotus(&I);
    EXPECT_TRUE(FileDe(lfs).empty());
}

TEST_F(Vies, NearTheHeroTheWomanSings)
{
    const V3 elle = Position(lfs).first;
    Envoie(lfs, "Cueillir");
    GoPersoObjetEtat(lfs, "Marcher", true);
    iWorld.Mets(elle[0] + 299.0f, elle[2]);
    LotophageFS_A_La_Peche_Au_Lotus(&I);
    EXPECT_EQ(FileDe(lfs), Strings{"Chante 5"});
    EXPECT_FALSE(IsEnDeplacement(lfs));
    EXPECT_EQ(I.int_comportement_LotophageFS, 0) << "her chores wait";
    // Singing already: her default becomes the song, nothing is queued.
    Vide(lfs);
    GoPersoObjetEtat(lfs, "chante", true);
    LotophageFS_A_La_Peche_Au_Lotus(&I);
    EXPECT_TRUE(FileDe(lfs).empty());
    EXPECT_EQ(IsPerso(lfs)->GetDefautAutomate(), CodeCommande("Chante"));
    GoPersoObjetEtat(lfs, "pause - chante", true);
    LotophageFS_A_La_Peche_Au_Lotus(&I);
    EXPECT_TRUE(FileDe(lfs).empty());
    // Exactly 300 away is far.
    iWorld.Mets(elle[0] + 300.0f, elle[2]);
    LotophageFS_A_La_Peche_Au_Lotus(&I);
    EXPECT_EQ(FileDe(lfs), Strings{"Tourner \xe0 gauche 1"});
    EXPECT_EQ(IsPerso(lfs)->GetDefautAutomate(), CodeCommande("Defaut"));
}

// ---- The second lotus-eater's walk ----

// The pair of numbers a call draws after the seed.
std::pair<int, int> Tirage(std::uint32_t seed)
{
    host::CRandom15 g(seed);
    const int choix = g.Next() % 100;
    const int sens = g.Next() % 2;
    return {choix, sens};
}

// The first seed whose first draw falls in the band of choices with that
// way round.
std::uint32_t Graine(int de, int a, int sens)
{
    for (std::uint32_t seed = 1;; ++seed) {
        const auto [c, s] = Tirage(seed);
        if (c >= de && c <= a && s == sens)
            return seed;
    }
}

// Each band of the draw picks a triangle and a way round it; the second
// lotus-eater walks its three points in order, a leg counting when he
// comes within 150 of the point he was heading for.
TEST_F(Vies, TheSecondLotusEaterWalksTheTriangleTheDrawPicks)
{
    const struct {
        int de, a, sens, etat;
        std::vector<std::string> points;  // in the order walked
    } cas[] = {
        {0, 32, 0, 3, {"pp_37lor", "pp_11lor", "pp_08lor"}},
        {0, 32, 1, 4, {"pp_08lor", "pp_11lor", "pp_37lor"}},
        {33, 65, 0, 1, {"pp_27lor", "pp_30lor", "pp_21lor"}},
        {33, 65, 1, 2, {"pp_21lor", "pp_30lor", "pp_27lor"}},
        {66, 99, 0, 5, {"pp_01lor", "pp_23lor", "pp_38lor"}},
        {66, 99, 1, 6, {"pp_23lor", "pp_01lor", "pp_38lor"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.points.front());
        I.puit_maison_temple = 0;
        I.nb_tiers_tour_effectue = 0;
        I.L2S_destination.clear();
        Mets(l2s, V3(-1000.0f, 0.0f, -2000.0f));
        host::Srand(Graine(c.de, c.a, c.sens));
        L2S_Marche_Ville(&I);
        EXPECT_EQ(I.puit_maison_temple, c.etat);
        EXPECT_EQ(I.L2S_destination, c.points[0]);
        EXPECT_EQ(Vers(l2s), c.points[0]);
        // Three legs: each arrival sends him on.
        for (int jambe = 1; jambe <= 3; ++jambe) {
            Mets(l2s, RechercheChemin.GetRealNodePosition(I.L2S_destination) + V3(100.0f, 0.0f, 0.0f));
            L2S_Marche_Ville(&I);
            EXPECT_EQ(I.nb_tiers_tour_effectue, jambe);
            EXPECT_EQ(I.L2S_destination, c.points[static_cast<std::size_t>(jambe) % 3]);
            EXPECT_EQ(I.puit_maison_temple, c.etat);
        }
        // Near a point he is not heading for: nothing counts.
        Mets(l2s, RechercheChemin.GetRealNodePosition(c.points[2]) + V3(100.0f, 0.0f, 0.0f));
        if (c.points[2] != I.L2S_destination) {
            L2S_Marche_Ville(&I);
            EXPECT_EQ(I.nb_tiers_tour_effectue, 3);
        }
    }
}

// After the fourth leg: a new triangle, a place to muse, or a visit.
TEST_F(Vies, AfterFourLegsHeDecides)
{
    const struct {
        int sens, choix;
        const char* destination;  // null: unchanged
        int etat;
    } cas[] = {
        {1, 50, nullptr, 0},      {0, 0, "pp_36lor", 7},  {0, 19, "pp_36lor", 7}, {0, 20, "pp_19lor", 12},
        {0, 40, "pp_13lor", 7},   {0, 60, nullptr, 7},    {0, 79, nullptr, 7},    {0, 80, "t_l2s_l1s", 9},
        {0, 99, "t_l2s_l1s", 9},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.sens) + " " + std::to_string(c.choix));
        I.nb_tiers_tour_effectue = 4;
        I.puit_maison_temple = 3;
        I.L2S_destination = "pp_11lor";
        ASSERT_TRUE(VaPretEntite(l2s, "pp_11lor", false, "Marcher", -1.0f, -1.0f, "", true, false, false));
        L2S_Reflechi(&I, c.sens, c.choix);
        EXPECT_EQ(I.nb_tiers_tour_effectue, 0);
        EXPECT_EQ(I.puit_maison_temple, c.etat);
        EXPECT_EQ(I.L2S_destination, c.destination != nullptr ? c.destination : "pp_11lor");
        if (c.etat == 7 && c.destination == nullptr) {
            EXPECT_FALSE(IsEnDeplacement(l2s)) << "he muses where he stands";
        }
    }
    // Fewer legs: nothing.
    I.nb_tiers_tour_effectue = 3;
    I.puit_maison_temple = 3;
    L2S_Reflechi(&I, 0, 90);
    EXPECT_EQ(I.puit_maison_temple, 3);
    // A visit to the one the hero stands by is given up at once.
    I.nb_tiers_tour_effectue = 4;
    iWorld.Mets(1500.0f, -1300.0f);
    L2S_Reflechi(&I, 0, 90);
    EXPECT_EQ(I.puit_maison_temple, 0);
    EXPECT_EQ(I.L2S_destination, "");
}

TEST_F(Vies, AVisitIsGivenUpWhenTheHeroComesNear)
{
    for (const int etat : {9, 10, 11}) {
        I.puit_maison_temple = etat;
        I.nb_tiers_tour_effectue = 2;
        I.L2S_destination = "t_l2s_l1s";
        iWorld.Mets(1500.0f, -1800.0f);
        L2S_Marche_Ville(&I);
        EXPECT_EQ(I.puit_maison_temple, 0) << etat;
        EXPECT_EQ(I.nb_tiers_tour_effectue, 0);
        EXPECT_EQ(I.L2S_destination, "");
    }
    I.puit_maison_temple = 13;
    I.L2S_destination = "pp_19lor";
    iWorld.Mets(2000.0f, 2200.0f);
    Envoie(lfs, "Chante", 2);
    L2S_Marche_Ville(&I);
    EXPECT_EQ(I.puit_maison_temple, 0);
    EXPECT_EQ(FileDe(lfs), Strings{"Chante 2"}) << "she keeps what she was doing";
}

// Musing, then a talk with each of the others.
TEST_F(Vies, HeMusesAndTalks)
{
    // Musing: what he plays depends on the way of the draw.
    for (const int sens : {0, 1}) {
        Vide(l2s);
        I.puit_maison_temple = 7;
        host::Srand(Graine(0, 99, sens));
        L2S_Marche_Ville(&I);
        EXPECT_EQ(I.puit_maison_temple, 8);
        EXPECT_EQ(FileDe(l2s), sens == 0 ? (Strings{"Dialoguer 1", "Defaut 1", "Dialoguer 1", "Defaut 2"})
                                         : Strings{"Defaut 3"});
        L2S_Marche_Ville(&I);
        EXPECT_EQ(I.puit_maison_temple, 8) << "while he muses";
        Vide(l2s);
        I.L2S_destination = "pp_36lor";
        L2S_Marche_Ville(&I);
        EXPECT_EQ(I.puit_maison_temple, 0);
        EXPECT_EQ(I.L2S_destination, "");
    }
    // With the first lotus-eater: turned to him, he speaks, and is answered.
    iWorld.Mets(-3000.0f, 3000.0f);
    Vide(l2s);
    Mets(l2s, Position(l1s).first + V3(200.0f, 0.0f, 0.0f));
    I.puit_maison_temple = 9;
    I.L2S_destination = "t_l2s_l1s";
    L2S_Marche_Ville(&I);
    L2S_Marche_Ville(&I);
    EXPECT_EQ(I.puit_maison_temple, 10);
    EXPECT_EQ(FileDe(l2s), Strings{"Dialoguer 1 SendPersoObjetCommande p_l1s Dialoguer"});
    Vide(l2s);
    Envoie(l1s, "Dialoguer");
    L2S_Marche_Ville(&I);
    EXPECT_EQ(I.puit_maison_temple, 10) << "while the other answers";
    Vide(l1s);
    L2S_Marche_Ville(&I);
    EXPECT_EQ(I.puit_maison_temple, 11);
    EXPECT_EQ(FileDe(l2s), Strings{"Dialoguer 2 SendPersoObjetCommande p_l1s Dialoguer"});
    L2S_Marche_Ville(&I);
    EXPECT_EQ(I.puit_maison_temple, 0);
    // With the woman: she breaks off, then both speak.
    Vide(l2s);
    Mets(l2s, Position(lfs).first + V3(200.0f, 0.0f, 0.0f));
    Envoie(lfs, "Cueillir");
    I.puit_maison_temple = 12;
    I.L2S_destination = "pp_19lor";
    L2S_Marche_Ville(&I);
    L2S_Marche_Ville(&I);
    EXPECT_EQ(I.puit_maison_temple, 13);
    EXPECT_TRUE(FileDe(lfs).empty());
    L2S_Marche_Ville(&I);
    EXPECT_EQ(I.puit_maison_temple, 14);
    EXPECT_EQ(FileDe(l2s), (Strings{"Dialoguer 1", "Defaut 1"}));
    EXPECT_EQ(FileDe(lfs), Strings{"Dialoguer 2"});
    // Her chores wait for the end of the talk.
    iWorld.Pas();
    EXPECT_EQ(FileDe(lfs), Strings{"Dialoguer 2"});
}

// Both walks draw on from the game's one generator and never reseed it:
// reseeding it by the calendar second in every frame would give every draw
// of the game the same numbers all through each second (and a headless run
// numbers that depend on the hour).
TEST_F(Vies, TheWalksDrawOnFromTheGamesGenerator)
{
    iWorld.Mets(-3000.0f, 3000.0f);
    host::CRandom15 attendu(7);
    for (int i = 0; i < 5; ++i)
        attendu.Next();
    host::Srand(7);
    I.puit_maison_temple = 20;  // held up by the hero: only the draws
    L2S_Marche_Ville(&I);
    L2S_Marche_Ville(&I);
    PuitMaisonOuCueillette(&I);
    EXPECT_EQ(host::Rand(), attendu.Next()) << "two draws a walk, one an errand";
}

// ---- The wandering lotus-eater's errands ----

TEST_F(Vies, TheErrandsTheDrawPicks)
{
    const V3 puits = Position("t_puit_ppf05").first;
    const struct {
        int de, a;
        float loin;  // her distance from the well
        const char* derniere;
    } cas[] = {
        {0, 32, 100.0f, "Defaut 5 VaPretEntite p_ppf t_puit_ppf05"},
        {33, 65, 100.0f, "Cueillir 2 VaPretEntite p_ppf t_maison_ppf05"},
        {33, 65, 199.0f, "Cueillir 2 VaPretEntite p_ppf t_maison_ppf05"},
        {33, 65, 200.0f, "Defaut 5 VaPretEntite p_ppf t_puit_ppf05"},
        {66, 99, 100.0f, "Defaut 5"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.de) + " at " + std::to_string(c.loin));
        Vide(ppf);
        Mets(ppf, puits + V3(c.loin, 0.0f, 0.0f));
        std::uint32_t seed = 1;
        while (host::CRandom15(seed).Next() % 100 < c.de || host::CRandom15(seed).Next() % 100 > c.a)
            ++seed;
        host::Srand(seed);
        PuitMaisonOuCueillette(&I);
        ASSERT_FALSE(FileDe(ppf).empty());
        EXPECT_EQ(FileDe(ppf).back(), c.derniere);
    }
}

} // namespace
