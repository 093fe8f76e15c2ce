/*
 * Checks how held keys become game commands: the codes of labels, the scoring of the command
 * table, and how often one press is reported. A test sets the keyboard with Hold, has
 * ScoringCommande or Commande score the rows, and then reads the flags with the GetCommande calls.
 * SetActiveR stands for the end of a scenario pass, so the order of scoring, reading and
 * SetActiveR is what the tests turn on. The object, the keyboard and the console handler are
 * global, so the fixture sets them up for each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/state/interface_moteur.h"
#include "platform/keyboard.h"

namespace {

using Vezaziz::CKeyboard;
using CIM = CInterfaceMoteur;

std::vector<std::string> gLines;
void Collect(char const* line) { gLines.emplace_back(line); }

// Replaces the whole key state: the array is zeroed first, so keys of an earlier call are let go
// and Hold({}) means that nothing is pressed.
void Hold(std::initializer_list<int> keys)
{
    std::memset(CKeyboard::cKeyboard, 0, sizeof CKeyboard::cKeyboard);
    for (int key : keys)
        CKeyboard::Key(static_cast<unsigned>(key), 0x80);
}

// The global object with its default table and no key held.
class Commands : public ::testing::Test {
protected:
    // The collector is in place before KeyboardDefaultInit runs, so a line printed by it would
    // show up in the tests that compare gLines whole.
    Commands() : iOldHandler(Vezaziz::ConsoleCallbackFunction(Collect))
    {
        gLines.clear();
        Hold({});
        im.KeyboardDefaultInit();
    }
    // Keys and handler are global and would carry over into later tests. The table is left as the
    // test made it, since the next constructor sets it up again.
    ~Commands() override
    {
        Hold({});
        Vezaziz::ConsoleCallbackFunction(iOldHandler);
    }
    CInterfaceMoteur& im = InterfaceMoteur;

private:
    Vezaziz::ConsoleHandler iOldHandler;
};

// Case and the sign of a byte both count. 0xE0 is taken as -32, so its label gives -32 + 1 = -31;
// read as unsigned it would give 224 + 1 = 225.
TEST(CommandCode, FoldsSignedBytes)
{
    EXPECT_EQ(CIM::GetCodeCommande("abc"), 292);
    EXPECT_EQ(CIM::GetCodeCommande("Defaut"), 0);
    EXPECT_EQ(CIM::GetCodeCommande(""), 1);
    // Only "Defaut" exactly is 0.
    EXPECT_EQ(CIM::GetCodeCommande("defaut"), 2299);
    // A byte at or above 0x80 counts as negative.
    EXPECT_EQ(CIM::GetCodeCommande("\xE0"), -32 + 1);
    // Long labels wrap around.
    EXPECT_EQ(CIM::GetCodeCommande(std::string(40, 'a')), -32);
}

TEST_F(Commands, DefaultLabelsAndCodes)
{
    // Codes of the default labels, computed apart from the game's code.
    const int32_t kCodes[CIM::nb_commande_clavier] = {
        0,          6721,       -3829662,  -3829262,   7345,       6721,      6721,      3153,
        3153,       3153,       -65731998, -65731598,  50141,      2094480860, 1884765660, 3237,
        -828460,    3717623,    979447,    538856674,  538856818,  15965,     13369,     30372160,
        -372244010, 849245024,  936296174, -549800388, 104320695,  478584552, 957296872, 806482641,
        7288380,    497,        11671,     46637,      46687,      11706,
    };
    // Codes do not identify a row: 6721 stands at rows 1, 5 and 6, and 3153 at rows 7 to 9.
    for (int row = 0; row < CIM::nb_commande_clavier; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(im.configKey[row].codeAction, kCodes[row]) << im.configKey[row].action;
        EXPECT_EQ(im.GetCodeCommande(row), kCodes[row]);
        EXPECT_EQ(im.configKey[row].valide, 1);
        EXPECT_TRUE(im.configKey[row].kAdd3.empty());
    }
    // Accented letters are single code page 1252 bytes.
    EXPECT_EQ(im.configKey[CIM::tourner_gauche].action, "Tourner \xE0 gauche");
    // The literal is split because a hex escape takes every hex digit after it, and the final e
    // would become part of \xE9.
    EXPECT_EQ(im.configKey[CIM::epee].action, "Sortir/Rentrer \xE9p\xE9" "e");
    EXPECT_EQ(im.configKey[CIM::courire_tourner_gauche].kAdd2, (std::vector<int32_t>{42, 54, 58}));
    EXPECT_EQ(im.configKey[CIM::tir].type, 16);
    EXPECT_EQ(im.configKey[CIM::avancer_tourner_droite].type, 5);
}

TEST_F(Commands, BestRowForHeldKeys)
{
    // Case has to stay an aggregate: brace initialisation then keeps the arrays behind the key
    // lists alive as long as kCases. With a constructor they would be gone before the loop.
    struct Case {
        std::initializer_list<int> keys;
        int row;
    };
    const Case kCases[] = {
        {{}, CIM::defaut},
        {{109}, CIM::marcher},
        {{109, 111}, CIM::avancer_tourner_gauche},
        {{109, 42}, CIM::courire},
        {{109, 111, 58}, CIM::courire_tourner_gauche},
        {{109, 112, 54}, CIM::courire_tourner_droite},
        // A tie goes to the lower row.
        {{109, 61}, CIM::marcher},
        // Two lists met beat one.
        {{109, 57}, CIM::pousser_objet},
        {{122, 114, 57}, CIM::action_baisse},
        {{37, 30, 122}, CIM::tir},
        {{57}, CIM::action},
    };
    // The table is set up anew and Hold replaces the keys, so no case builds on the one before.
    // Keys 42, 54 and 58 each appear in one case, as one key of a list is enough to meet it.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.row);
        im.KeyboardDefaultInit();
        Hold(c.keys);
        EXPECT_EQ(im.ScoringCommande(), c.row);
        EXPECT_EQ(im.configKey[c.row].active, 1);
    }
}

// Commande returns ((code, type), matched), where the mask is tested against the type of the
// winning row. Keys 109 and 111 give type 3, and 3 & 1 is not zero, so the whole type 3 comes back
// with true. A winner without the bit gives ((0, 0), false).
TEST_F(Commands, CommandeMasksTheWinnersType)
{
    EXPECT_EQ(im.Commande(1), std::make_pair(std::make_pair(0, 1), true));
    EXPECT_EQ(im.configKey[CIM::defaut].active, 1);

    Hold({109, 111});
    EXPECT_EQ(im.Commande(1), std::make_pair(std::make_pair(6721, 3), true));

    // Space: the action row wins, but it is no movement command.
    Hold({57});
    EXPECT_EQ(im.Commande(1), std::make_pair(std::make_pair(0, 0), false));
    // The mask affects the return value alone: the row was still marked active, so GetCommandeR
    // reports it.
    EXPECT_TRUE(im.GetCommandeR(CIM::action));
    EXPECT_TRUE(im.GetCommandeR(CIM::action));  // every poll of the frame
    im.SetActiveR();                            // end of the scenario pass
    im.Commande(1);
    EXPECT_FALSE(im.GetCommandeR(CIM::action));  // held: not again

    Hold({});
    im.Commande(1);  // release rejects the row
    EXPECT_EQ(im.configKey[CIM::action].active, 0);
    im.SetActiveR();
    Hold({57});
    im.Commande(1);
    EXPECT_TRUE(im.GetCommandeR(CIM::action));  // a new press
}

// GetCommandeL uses a press up with its first true answer, GetCommandeR at the next SetActiveR,
// and GetCommande still answers after both while the key is held.
TEST_F(Commands, GetCommandeLOncePerPress)
{
    Hold({28});
    im.ScoringCommande();
    EXPECT_TRUE(im.GetCommandeL(CIM::utiliser));
    EXPECT_FALSE(im.GetCommandeL(CIM::utiliser));
    EXPECT_TRUE(im.GetCommandeR(CIM::utiliser));  // R still answers until the pass ends
    im.SetActiveR();
    im.ScoringCommande();
    EXPECT_FALSE(im.GetCommandeL(CIM::utiliser));
    EXPECT_TRUE(im.GetCommande(CIM::utiliser));

    // There is no SetActiveR here: scoring once with the key up is enough to arm GetCommandeL
    // again.
    Hold({});
    im.ScoringCommande();
    Hold({28});
    im.ScoringCommande();
    EXPECT_TRUE(im.GetCommandeL(CIM::utiliser));
}

// Scoring passes over a row whose valide is 0, so active stays 1 although the key is up. The first
// scoring after the row is valid again clears it.
TEST_F(Commands, InvalidRowKeepsItsFlagsUntilScoredAgain)
{
    Hold({57});
    im.ScoringCommande();
    im.SetCommandeValide(CIM::action, 0);
    Hold({});
    im.ScoringCommande();
    EXPECT_EQ(im.configKey[CIM::action].active, 1);
    im.SetCommandeValide(CIM::action, 1);
    im.ScoringCommande();
    EXPECT_EQ(im.configKey[CIM::action].active, 0);
}

TEST_F(Commands, InterfaceInitAndReleaseRestoreTheTable)
{
    // With tir off beforehand, the release must bring back each row's own flag; setting all rows
    // to 1 would fail here.
    im.SetCommandeValide(CIM::tir, 0);
    const auto before = im.configKey;

    im.KeyboardInterfaceInit();
    EXPECT_EQ(im.configKey[CIM::marcher].k, (std::vector<int32_t>{109, 109}));
    EXPECT_EQ(im.configKey[CIM::mode_chronomancie].k, (std::vector<int32_t>{36, 57}));
    for (int row = 0; row < CIM::nb_commande_clavier; ++row) {
        const bool open = row == CIM::marcher || row == CIM::reculer || row == CIM::tourner_gauche ||
                          row == CIM::tourner_droite || row == CIM::mode_chronomancie ||
                          row == CIM::menu_principal || row == CIM::inventaire || row == CIM::menu_chronomancie;
        EXPECT_EQ(im.configKey[row].valide, open ? 1 : 0) << row;
    }

    im.KeyboardInterfaceRelease();
    for (int row = 0; row < CIM::nb_commande_clavier; ++row) {
        EXPECT_EQ(im.configKey[row].k, before[row].k) << row;
        EXPECT_EQ(im.configKey[row].valide, before[row].valide) << row;
    }
    EXPECT_EQ(gLines, (std::vector<std::string>{"commandes sauvées \n", "restauration des commandes sauvées\n"}));
}

TEST_F(Commands, ValidityGroups)
{
    im.SetAllCommandeValide(0);
    im.SetAllAutomateCommandeValide(1);
    // The type is compared whole, not masked: avancer_tourner_droite has type 5, which contains
    // bit 0, and still stays off.
    for (int row = 0; row < CIM::nb_commande_clavier; ++row)
        EXPECT_EQ(im.configKey[row].valide, im.configKey[row].type == 1 ? 1 : 0) << row;

    im.SetAllCommandeValide(1);
    im.SetCommandeInventaireValide(0);
    EXPECT_EQ(im.GetCommandeValide(CIM::epee), 0);
    EXPECT_EQ(im.GetCommandeValide(CIM::inventaire), 0);
    EXPECT_EQ(im.GetCommandeValide(CIM::enleve_en_main), 0);
    EXPECT_EQ(im.GetCommandeValide(CIM::action), 1);

    // 7 reads back as 1, so the argument is taken as on or off and is not stored as it is.
    im.SwitchTirValide(7);
    EXPECT_EQ(im.GetCommandeValide(CIM::tir), 1);
    im.SwitchTirValide(0);
    EXPECT_EQ(im.GetCommandeValide(CIM::tir), 0);
}

TEST_F(Commands, UpdateToucheSujetMarksSubjectKeysRead)
{
    // The call comes before the key goes down, and the press that follows still counts as read for
    // both GetCommandeR and GetCommandeL.
    im.UpdateToucheSujet();
    Hold({57});
    im.ScoringCommande();
    EXPECT_FALSE(im.GetCommandeR(CIM::sujet_ok));
    EXPECT_FALSE(im.GetCommandeL(CIM::sujet_ok));
}

TEST_F(Commands, IdentifierOfACode)
{
    EXPECT_EQ(im.GetIdentifiantCommande(3153), CIM::courire);
    EXPECT_TRUE(gLines.empty());
    // 0 is also the index of the first row, so only the console line shows that the code was
    // unknown.
    EXPECT_EQ(im.GetIdentifiantCommande(12345), 0);
    EXPECT_EQ(gLines, (std::vector<std::string>{"CInterfaceMoteur::GetIdentifiantCommande, Le codeCommande 12345 n'est "
                                                "pas une commande du clavier.\n"}));
}

TEST_F(Commands, KeyGettersAndSetters)
{
    // Key2 is the first key of kAdd1: setting 29 replaces 42, and the alternatives 54 and 58 stay.
    EXPECT_EQ(im.GetCommandKey2(CIM::courire), 42);
    im.SetCommandKey2(CIM::courire, 29);
    EXPECT_EQ(im.configKey[CIM::courire].kAdd1, (std::vector<int32_t>{29, 54, 58}));
    // A row without a fourth key reads as 0, and the setter then gives it one.
    EXPECT_EQ(im.GetCommandKey4(CIM::courire), 0);
    im.SetCommandKey4(CIM::courire, 5);
    EXPECT_EQ(im.GetCommandKey4(CIM::courire), 5);
}

} // namespace
