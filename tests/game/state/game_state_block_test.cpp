/*
 * Checks that the game state survives being saved as a block of bytes and loaded into another
 * object, and that an incomplete block is refused whole. The tests change one object, save it
 * through state_test, load the bytes into the second object and compare fields or a further save.
 * Comparing bytes works because the clock is virtual: a running game clock puts its elapsed time
 * into the block, so real time would make two saves differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/state/interface_moteur.h"
#include "platform/host/time_source.h"
#include "tests/game/state/state_bytes.h"

namespace {

using CIM = CInterfaceMoteur;

std::string Save(const CInterfaceMoteur& im) { return state_test::SavedBytes(im); }
bool Load(CInterfaceMoteur& im, const std::string& bytes) { return state_test::LoadBytes(im, bytes); }

std::vector<std::string> gLines;
void Collect(char const* line) { gLines.emplace_back(line); }

// Two game-state objects on a clock that moves only when told to.
class GameStateBlock : public ::testing::Test {
protected:
    GameStateBlock() : iTime(iSource), iOldHandler(Vezaziz::ConsoleCallbackFunction(Collect))
    {
        // The time is set before the two objects are made, so they are built at 1000 s on the
        // virtual clock.
        iSource.SetSeconds(1000.0);
        saved = std::make_unique<CInterfaceMoteur>();
        loaded = std::make_unique<CInterfaceMoteur>();
        gLines.clear();
    }
    // The objects go first, while the virtual clock and the console handler are still in place.
    // Left to the members' own order, they would outlive iTime, which is declared after them.
    ~GameStateBlock() override
    {
        saved.reset();
        loaded.reset();
        Vezaziz::ConsoleCallbackFunction(iOldHandler);
    }

    // A game well under way.
    void Play(CInterfaceMoteur& im)
    {
        // This comes first because it changes keys and validity across the table; the edits below
        // are made on the result.
        im.KeyboardInterfaceInit();
        im.configKey[CIM::courire].kAdd1 = {1, 2, 3};
        im.configKey[CIM::tir].active = 1;
        im.mode = 0x31;
        im.mission = 3;
        im.episode = 2;
        im.sequence = 17;
        im.evenement = 4;
        im.lieux = "Le palais de Circ\xE9" "e";
        im.decors = "LAC";
        im.numCam = 12;
        im.bestCommande = -3;
        im.oldActionKey = 57;
        im.commandeStateSaved = 1;
        im.GameOver = 1;
        im.etat_hero = 100;
        // This and the other fractions here are exact in binary, so the tests can compare the
        // loaded floats for equality.
        im.time_razadori = 12.5f;
        im.time_game.Start();
        im.cailloux_lancer = "x_cai02";
        im.porte_vents[5] = "x_sta6";
        im.dPos4 = Vezaziz::CT3DVector<float>(-1.5f, 2.0f, 3.25f);
        im.M3E2_TblCochon[9] = {1, 44.5f, 1, -1, 2, 3, 4, "pp_07lac"};
        im.M3E2_temp19 = 200;
        im.M3E2_s_temp9 = "fin";
        im.no_attaque_courante = 3;
        im.points_vie_poseidon = 0.75f;
    }

    host::VirtualTimeSource iSource;
    std::unique_ptr<CInterfaceMoteur> saved;
    std::unique_ptr<CInterfaceMoteur> loaded;

private:
    host::ScopedTimeSource iTime;
    Vezaziz::ConsoleHandler iOldHandler;
};

TEST_F(GameStateBlock, SaveLoadSaveGivesTheSameBytes)
{
    Play(*saved);
    const std::string block = Save(*saved);
    ASSERT_TRUE(Load(*loaded, block));
    // Equal bytes cannot reveal a field that save leaves out, since it would be missing from both
    // blocks. The checks by name below are there for that.
    EXPECT_EQ(Save(*loaded), block);

    EXPECT_EQ(loaded->mode, 0x31u);
    EXPECT_EQ(loaded->mission, 3);
    EXPECT_EQ(loaded->sequence, 17);
    EXPECT_EQ(loaded->lieux, saved->lieux);
    EXPECT_EQ(loaded->decors, "LAC");
    EXPECT_EQ(loaded->numCam, 12);
    EXPECT_EQ(loaded->bestCommande, -3);
    // This list and the 0 in valide below come from KeyboardInterfaceInit in Play. A new object
    // has {109} and 1, so the values must have come from the block.
    EXPECT_EQ(loaded->configKey[CIM::marcher].k, (std::vector<int32_t>{109, 109}));
    EXPECT_EQ(loaded->configKey[CIM::tir].valide, 0);
    EXPECT_EQ(loaded->configKey[CIM::tir].laststate, 1);
    EXPECT_EQ(loaded->configKey[CIM::tir].active, 1);
    EXPECT_EQ(loaded->porte_vents[5], "x_sta6");
    EXPECT_EQ(loaded->dPos4.iC[2], 3.25f);
    EXPECT_EQ(loaded->M3E2_TblCochon[9].Destination, "pp_07lac");
    EXPECT_EQ(loaded->M3E2_TblCochon[9].vtemp1, -1);
    EXPECT_EQ(loaded->M3E2_temp19, 200);
    EXPECT_EQ(loaded->points_vie_poseidon, 0.75f);
}

TEST_F(GameStateBlock, TwoSavesDifferOnlyInTheClocksElapsedTime)
{
    Play(*saved);
    const std::string first = Save(*saved);
    iSource.Advance(5.0);
    const std::string second = Save(*saved);
    ASSERT_EQ(first.size(), second.size());
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i] != second[i])
            differing.push_back(i);
    // front and back below need at least one element, and the running clock must have left a
    // difference.
    ASSERT_FALSE(differing.empty());
    // At most eight neighbouring bytes may differ, the size of one double: first at n, last at n +
    // 7. Another field that changed by itself elsewhere would widen the span.
    EXPECT_LE(differing.back() - differing.front(), 7u);
}

// The block holds elapsed time, not a start instant. Started at 1000 and saved at 1100, the clock
// reads 100 when loaded at 50000. The 30 seconds spent paused do not count, so two seconds after
// Continu it reads 102.
TEST_F(GameStateBlock, GameTimeSurvivesWhateverTheSystemTime)
{
    saved->time_game.Start();
    iSource.Advance(100.0);
    const std::string block = Save(*saved);
    iSource.SetSeconds(50000.0);
    ASSERT_TRUE(Load(*loaded, block));
    EXPECT_DOUBLE_EQ(loaded->time_game.Time(), 100.0);

    // A paused clock comes back paused at the same reading.
    loaded->time_game.Pause();
    iSource.Advance(30.0);
    ASSERT_TRUE(Load(*saved, Save(*loaded)));
    EXPECT_TRUE(saved->time_game.Paused());
    EXPECT_DOUBLE_EQ(saved->time_game.Time(), 100.0);
    saved->time_game.Continu();
    iSource.Advance(2.0);
    EXPECT_DOUBLE_EQ(saved->time_game.Time(), 102.0);
}

// Keys after the seventh are dropped without failing the save or the load: of nine, 8 and 9 are
// lost.
TEST_F(GameStateBlock, KeyListsKeepSevenKeys)
{
    saved->configKey[CIM::examiner].k = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_TRUE(Load(*loaded, Save(*saved)));
    EXPECT_EQ(loaded->configKey[CIM::examiner].k, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(GameStateBlock, LabelsAreCountedCodePageStrings)
{
    saved->configKey[CIM::defaut].action.clear();
    const std::string block = Save(*saved);
    // A label is a two-byte count, low byte first, then the text with its zero, which is counted;
    // the empty label is 01 00 00. "Tourner \xE0 gauche" has 16 bytes, so its count is 17 (0x11)
    // and the record is 19 long. The lengths are passed because the strings contain zeros.
    EXPECT_EQ(block.substr(0, 3), std::string("\x01\x00\x00", 3));
    EXPECT_NE(block.find(std::string("\x11\x00Tourner \xE0 gauche\x00", 19)), std::string::npos);
}

// The two objects get different values, so a load that wrote these fields would show up as 1, 1
// and 2.
TEST_F(GameStateBlock, WhatTheBlockDoesNotHoldStays)
{
    saved->PositionHerSUB = Vezaziz::CT3DVector<float>(1, 1, 1);
    saved->bool_test = 1;
    saved->int_test = 2;
    loaded->PositionHerSUB = Vezaziz::CT3DVector<float>(7, 8, 9);
    loaded->bool_test = 3;
    loaded->int_test = 4;
    ASSERT_TRUE(Load(*loaded, Save(*saved)));
    EXPECT_EQ(loaded->PositionHerSUB.iC[0], 7.0f);
    EXPECT_EQ(loaded->bool_test, 3);
    EXPECT_EQ(loaded->int_test, 4);
}

// load must find the block complete before it changes the object: after each refusal the object
// still saves to the same bytes, and exactly one line was printed.
TEST_F(GameStateBlock, AShortBlockChangesNothing)
{
    Play(*saved);
    const std::string block = Save(*saved);
    const std::string before = Save(*loaded);
    // Each length up to 50 is tried, then the steps grow with the size (50, 52, 54, up to 100,
    // then 103), which keeps the number of loads small.
    for (std::size_t size = 0; size < block.size(); size += 1 + size / 50) {
        SCOPED_TRACE(size);
        gLines.clear();
        EXPECT_FALSE(Load(*loaded, block.substr(0, size)));
        ASSERT_EQ(Save(*loaded), before);
        EXPECT_EQ(gLines, (std::vector<std::string>{
                              "CInterfaceMoteur::load : bloc de l'état du jeu incomplet, rien n'est chargé\n"}));
    }
    // The growing steps can jump over the longest incomplete block, so it is tried by itself.
    EXPECT_FALSE(Load(*loaded, block.substr(0, block.size() - 1)));
}

TEST_F(GameStateBlock, DamagedCountsAndStrings)
{
    const std::string block = Save(*saved);
    // A label stored without its terminating zero is read whole: all of its
    // counted bytes.
    std::string unterminated = block;
    // Offset 8 is the zero that ends the first label: two count bytes, then the six letters of
    // "Defaut" at 2 to 7.
    unterminated[8] = 'x';
    EXPECT_TRUE(Load(*loaded, unterminated));
    // The count of 7 now covers "Defautx", and saving adds a zero again, so the new count is 8.
    // The literal is split because D and e are hex digits and would join the escape.
    EXPECT_EQ(Save(*loaded).substr(0, 10), std::string("\x08\x00" "Defautx\x00", 10));
    // A key list claiming more keys than there are.
    std::string manyKeys = block.substr(0, 8 + 4 + 1 + 1) + std::string("\xFF\xFF\x01\x00\x00\x00", 6);
    // After the first 14 bytes comes a count of 0xFFFF, 65535 keys, with only four bytes behind
    // it.
    EXPECT_FALSE(Load(*loaded, manyKeys));
}

} // namespace
