// The tile floor's machinery: the line of each tile, played once for each
// approach within 110 units and re-armed beyond, the lowest-numbered tile
// first, the tile that sinks under a wrong answer, and the line played
// without taking the commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "game/entities/script_actions.h"
#include "game/missions/m2/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "tests/game/missions/m2/trials_world.h"

namespace {

using namespace mission2_test;
using mission2::kRepliqueDesDalles;
using mission2::NomDalle;
using Strings = std::vector<std::string>;

// The tile floor set up, the hero far from every tile.
class Dalles {
public:
    Dalles()
    {
        iEpreuves.Pas();
        InterfaceMoteur.sequence = 3;
        iEpreuves.Pas();
        EXPECT_EQ(InterfaceMoteur.evenement, 1);
        EXPECT_EQ(InterfaceMoteur.decors, "EPR");
        Heros(0.0f, -1500.0f);
    }
    Epreuves& E() { return iEpreuves; }
    void Heros(float x, float z) { iEpreuves.Monde().Mets(x, z); }
    // The hero d units east of tile n.
    void PresDe(int n, float d) { Heros(PlaceDalle(n)[0] + d, PlaceDalle(n)[2]); }

private:
    Epreuves iEpreuves;
};

bool Jouee(int dalle)
{
    return IsRepliquePlay(2, 3, 3, 13, 1, kRepliqueDesDalles[static_cast<std::size_t>(dalle - 1)]);
}

TEST(TileFloor, EachTileHasItsOwnLine)
{
    std::vector<int> lignes(kRepliqueDesDalles.begin(), kRepliqueDesDalles.end());
    std::sort(lignes.begin(), lignes.end());
    std::vector<int> unATrenteSix(36);
    std::iota(unATrenteSix.begin(), unATrenteSix.end(), 1);
    EXPECT_EQ(lignes, unATrenteSix);
    for (const auto& [dalle, ligne] :
         {std::pair<int, int>{1, 21}, {18, 1}, {20, 13}, {29, 2}, {34, 28}, {36, 3}})
        EXPECT_EQ(kRepliqueDesDalles[static_cast<std::size_t>(dalle - 1)], ligne) << dalle;
    EXPECT_EQ(NomDalle(1), "x_d01");
    EXPECT_EQ(NomDalle(36), "x_d36");
}

TEST(TileFloor, ALinePlaysWithin110AndTheFloorReArmsBeyond)
{
    struct Case {
        const char* quoi;
        int32_t retenue;    // etat_hero before
        float d;            // the hero's distance east of tile 8
        bool dialogue;      // a statue's dialogue on screen
        int32_t apres;
        bool jouee;         // tile 8's line played
    };
    const Case kCases[] = {
        {"near", 0, 109.0f, false, 8, true},
        {"at exactly 110 nothing plays", 0, 110.0f, false, 0, false},
        {"at exactly 110 the tile is not left", 8, 110.0f, false, 8, false},
        {"beyond 110 the tile is left", 8, 111.0f, false, 0, false},
        {"not left while a dialogue plays", 8, 111.0f, true, 8, false},
        {"remembered while a dialogue plays, unplayed", 0, 50.0f, true, 8, false},
        {"silent after a game over", 100, 0.0f, false, 100, false},
    };
    for (const Case& c : kCases) {
        Dalles f;
        if (c.dialogue) {
            ASSERT_TRUE(AfficheDialogue(2, 3, 3, 1, 1, true));
        }
        InterfaceMoteur.etat_hero = c.retenue;
        f.PresDe(8, c.d);
        ASSERT_EQ(Distance(razadori, NomDalle(8)), c.d) << c.quoi;
        GereAffichageDalles(&InterfaceMoteur);
        EXPECT_EQ(InterfaceMoteur.etat_hero, c.apres) << c.quoi;
        EXPECT_EQ(Jouee(8), c.jouee) << c.quoi;
    }
}

TEST(TileFloor, EachApproachPlaysOnce)
{
    Dalles f;
    CIM& I = InterfaceMoteur;
    // A statue speaks as the hero reaches tile 14: remembered, not played.
    ASSERT_TRUE(AfficheDialogue(2, 3, 3, 1, 1, true));
    f.PresDe(14, 0.0f);
    GereAffichageDalles(&I);
    EXPECT_EQ(I.etat_hero, 14);
    World::FinDuDialogue();
    GereAffichageDalles(&I);
    EXPECT_FALSE(Jouee(14)) << "not again before he has left it";
    // Walking on towards tile 15 without leaving tile 14's reach.
    f.PresDe(14, 105.0f);
    GereAffichageDalles(&I);
    EXPECT_EQ(I.etat_hero, 14);
    EXPECT_FALSE(Jouee(15));
    // Away and back: now it plays, leaving the commands to the player.
    f.Heros(0.0f, -1500.0f);
    GereAffichageDalles(&I);
    EXPECT_EQ(I.etat_hero, 0);
    f.PresDe(14, 0.0f);
    GereAffichageDalles(&I);
    EXPECT_TRUE(Jouee(14));
    EXPECT_EQ(I.Mode() & (CIM::kModeDialogue | CIM::kModeDialogueNB), CIM::kModeDialogue | CIM::kModeDialogueNB);
}

TEST(TileFloor, TheLowestNumberedNearTileSpeaksAndSinks)
{
    Dalles f;
    CIM& I = InterfaceMoteur;
    // Tile 30 laid 60 east of tile 5, the hero between them.
    Epreuves::Objet(NomDalle(30), PlaceDalle(5)[0] + 60.0f, PlaceDalle(5)[2]);
    f.PresDe(5, 30.0f);
    GereAffichageDalles(&I);
    EXPECT_EQ(I.etat_hero, 5);
    EXPECT_TRUE(Jouee(5));
    EXPECT_FALSE(Jouee(30));

    GereChuteDalles(&I);
    EXPECT_EQ(FileDe(NomDalle(5)), (Strings{"?" + std::to_string(CIM::GetCodeCommande("Descend")) + " 1"}));
    EXPECT_TRUE(FileDe(NomDalle(30)).empty());
    EXPECT_EQ(FileDe(razadori), (Strings{"Marcher 1"}));
    EXPECT_EQ(I.GameOver, 1);
}

TEST(TileFloor, AWrongAnswerAwayFromEveryTileDoesNothing)
{
    Dalles f;
    f.PresDe(36, 200.0f);
    GereChuteDalles(&InterfaceMoteur);
    EXPECT_EQ(InterfaceMoteur.GameOver, 0);
    EXPECT_TRUE(FileDe(razadori).empty());
    for (int n = 1; n <= 36; ++n)
        EXPECT_TRUE(FileDe(NomDalle(n)).empty()) << n;
}

TEST(TileFloor, ALinePlayedWithoutTakingTheCommands)
{
    struct Case {
        const char* quoi;
        uint8_t replique;
        bool dialogueAvant;
        bool sansDialogues;
        bool joue;
        uint8_t modeApres;  // the dialogue bits after the call
    };
    const Case kCases[] = {
        {"a line", 5, false, false, true, CIM::kModeDialogue | CIM::kModeDialogueNB},
        // No line to end it would clear the bit, and it would stay.
        {"a line that does not exist", 37, false, false, false, 0},
        {"over a dialogue", 5, true, false, false, CIM::kModeDialogue},
        {"without the dialogue system", 5, false, true, false, 0},
    };
    for (const Case& c : kCases) {
        Dalles f;
        if (c.dialogueAvant) {
            ASSERT_TRUE(AfficheDialogue(2, 3, 3, 1, 1, true));
        }
        CDialogue* const dialogues = pClassDialogue;
        if (c.sansDialogues)
            pClassDialogue = nullptr;
        EXPECT_EQ(AfficheRepliqueNB(2, 3, 3, 13, 1, c.replique), c.joue) << c.quoi;
        pClassDialogue = dialogues;
        EXPECT_EQ(InterfaceMoteur.Mode() & (CIM::kModeDialogue | CIM::kModeDialogueNB), c.modeApres) << c.quoi;
        EXPECT_TRUE(InterfaceMoteur.Mode() & CIM::kModeJeu) << c.quoi;
    }
}

} // namespace
