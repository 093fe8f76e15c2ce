/*
 * Checks the game state right after construction, what Init resets and keeps for a new game, and
 * the switches that forbid and allow running. Each test has its own object, whose log goes to a
 * temporary data folder, so the log can be read back and compared with a list in the fixtures. The
 * data root is global: it must point to that folder before the object is made and until it is
 * gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/scenario/shared_episode_functions.h"
#include "game/state/interface_moteur.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"

namespace {

using CIM = CInterfaceMoteur;

// A file that cannot be opened gives an empty list, not an error.
std::vector<std::string> Lines(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A game-state object of its own, logging into a data folder of its own.
class GameState : public ::testing::Test {
protected:
    // The old root is read in the initialiser list, before the body replaces it.
    GameState() : iOldRoot(host::DataRoot())
    {
        host::SetDataRoot(iDir.path());
        im = std::make_unique<CInterfaceMoteur>();
    }
    ~GameState() override
    {
        // The object is destroyed by hand because im is declared before iDir: left to the members'
        // order, the folder would be deleted first, and the root would already be the old one.
        im.reset();
        host::SetDataRoot(iOldRoot);
    }
    std::vector<std::string> LogLines() const { return Lines(iDir / "Meridane.log"); }
    // A log that does not exist is no error, as remove then just returns false.
    void ClearLog() const { std::filesystem::remove(iDir / "Meridane.log"); }

    std::unique_ptr<CInterfaceMoteur> im;

private:
    test::TempDir iDir;
    std::filesystem::path iOldRoot;
};

TEST_F(GameState, AfterConstruction)
{
    EXPECT_EQ(im->mode, 1u);
    EXPECT_EQ(im->Mission(), 0);
    EXPECT_EQ(im->Episode(), 0);
    EXPECT_EQ(im->Sequence(), 0);
    EXPECT_EQ(im->Evenement(), 0);
    EXPECT_TRUE(im->Decors().empty());
    EXPECT_TRUE(im->Lieux().empty());
    for (const SActionKey& row : im->configKey)
        EXPECT_EQ(row.valide, 1) << row.action;
    EXPECT_EQ(im->configKey[CIM::marcher].k, std::vector<int32_t>{109});
}

TEST_F(GameState, ModeKeepsEveryByte)
{
    // The loop counts in int because a uint8_t would wrap from 255 to 0 and never reach 256.
    // Values from 128 up show that the byte is widened without its sign: 0x80 must be stored as
    // 128, not 0xFFFFFF80.
    for (int m = 0; m < 256; ++m) {
        im->Mode(static_cast<uint8_t>(m));
        EXPECT_EQ(im->Mode(), m);
        EXPECT_EQ(im->mode, static_cast<uint32_t>(m));
    }
}

TEST_F(GameState, NewGameLogsEveryResetInOrder)
{
    // Removes what construction may have logged, so that only the lines of Init are compared.
    ClearLog();
    im->Init();
    std::vector<std::string> logged;
    for (const std::string& line : LogLines()) {
        // rfind with position 0 matches at the start only, which makes it a prefix test; the two
        // characters are then cut off.
        ASSERT_EQ(line.rfind("* ", 0), 0u) << line;
        logged.push_back(line.substr(2));
    }
    // The lists are compared in order, so a reset added to Init, removed or moved needs the same
    // change in the fixture.
    EXPECT_EQ(logged, Lines(test::FixturePath("scenario/var_init.txt")));
}

TEST_F(GameState, NewGameResetsTheStoryButKeepsWhatItMustKeep)
{
    // The fields start away from their new-game values, so a reset that Init left out would be
    // seen.
    im->mission = 3;
    im->episode = 2;
    im->sequence = 9;
    im->evenement = 4;
    im->mode = CIM::kModeMenu;
    im->decors = "POR";
    im->lieux = "port";
    im->numCam = 7;
    im->nomCinematiqueGameOver = "no_cine";
    im->GameOver = 1;
    im->idEffTorcheQGN = 12;
    im->noPierrePrecieuse = 9;
    im->marchandise_courante_porteur = "x_autre";
    im->dPos3 = Vezaziz::CT3DVector<float>(1, 2, 3);
    im->no_attaque_courante = 5;
    im->int_test = 8;
    // Kept by a new game.
    im->M3E2_TblCochon[4].Destination = "pp_12lac";
    im->M3E2_TblCochon[4].vtemp2 = 6;
    im->PositionHerSUB = Vezaziz::CT3DVector<float>(4, 5, 6);
    im->SetCommandeValide(CIM::tir, 0);
    // The door's sockets start empty in every new game: a kept piece would
    // stand in a socket while the piece itself is back on the fresco.
    im->porte_vents[2] = "x_statue";

    im->Init();

    EXPECT_EQ(im->mode, 1u);
    EXPECT_EQ(im->mission, 0);
    EXPECT_EQ(im->episode, 0);
    EXPECT_EQ(im->sequence, 0);
    EXPECT_EQ(im->evenement, 0);
    EXPECT_TRUE(im->decors.empty());
    EXPECT_TRUE(im->lieux.empty());
    EXPECT_TRUE(im->nomCinematiqueGameOver.empty());
    EXPECT_EQ(im->GameOver, 0);
    EXPECT_EQ(im->idEffTorcheQGN, -1);
    EXPECT_EQ(im->noPierrePrecieuse, 1);
    EXPECT_EQ(im->marchandise_courante_porteur, "x_mar_port01");
    EXPECT_EQ(im->dPos3.iC[2], 0.0f);
    EXPECT_EQ(im->no_attaque_courante, 1);
    EXPECT_EQ(im->int_test, 0);
    // Not everything goes back to zero: these effect numbers restart at -1, and the fields of the
    // next loop at 1.
    for (int32_t id : {im->idEffTorcheALE, im->no_fx1, im->no_fx6, im->idEffFeuMtl, im->idEffetCristal1,
                       im->idEffetCristal3})
        EXPECT_EQ(id, -1);
    for (int32_t one : {im->etat_porteur, im->ramasse_marchandise, im->numero_bouclier, im->numero_colonne,
                        im->num_fleche})
        EXPECT_EQ(one, 1);
    EXPECT_EQ(im->bon_choix_marchand, 1);
    EXPECT_EQ(im->bon_choix_esclave, 1);
    EXPECT_EQ(im->nom_fleche, "x_fle1");
    EXPECT_EQ(im->nom_flechet, "x_flt1");
    EXPECT_EQ(im->pp_pag, "pp_00pag");

    // numCam was changed together with the story fields above, yet Init leaves it alone.
    EXPECT_EQ(im->numCam, 7);
    EXPECT_EQ(im->M3E2_TblCochon[4].Destination, "pp_12lac");
    EXPECT_EQ(im->M3E2_TblCochon[4].vtemp2, 6);
    EXPECT_TRUE(im->porte_vents[2].empty());
    EXPECT_EQ(im->PositionHerSUB.iC[1], 5.0f);
    // Init does not set up the command table again: a row switched off before a new game is still
    // off after it.
    EXPECT_EQ(im->GetCommandeValide(CIM::tir), 0);
}

// Forbidding twice is undone by allowing once, so calls need not be paired. Of the rows checked,
// the three running ones change and marcher does not.
TEST_F(GameState, RunningSwitchesSetTheFlagsWithoutCounting)
{
    AnnuleCourseRazadori(im.get());
    AnnuleCourseRazadori(im.get());
    for (int row : {CIM::courire, CIM::courire_tourner_gauche, CIM::courire_tourner_droite})
        EXPECT_EQ(im->GetCommandeValide(row), 0);
    EXPECT_EQ(im->GetCommandeValide(CIM::marcher), 1);
    PermetCourseRazadori(im.get());
    for (int row : {CIM::courire, CIM::courire_tourner_gauche, CIM::courire_tourner_droite})
        EXPECT_EQ(im->GetCommandeValide(row), 1);
}

} // namespace
