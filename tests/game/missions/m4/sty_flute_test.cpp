// The use command on the bank: the sword strikes, the flute plays, and
// the inventory commands stay off from the request until the hero stands
// in "pause" after the tune; a tune refused before it started gives them
// back at once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"
#include "platform/host/data_path.h"
#include "tests/game/missions/m4/sty_world.h"

namespace {

using namespace sty_test;

// The commands that the flute shuts and gives back together. Both helpers below run through this
// list, so a command added here is checked in each state.
const int kInventaire[] = {CIM::epee, CIM::inventaire, CIM::enleve_en_main};

class Flute : public ::testing::Test {
protected:
    // Brings the story to sequence 1 on the bank before a test starts. If the assertion fails,
    // GoogleTest does not run the test's body.
    void SetUp() override
    {
        iStyx.SurLaRive();
        ASSERT_EQ(I.sequence, 1);
        // Kopeas paces far away.
        I.etat_amekopeas = 3;
        Styx::Mets(amekopeas, 5000.0f, 5000.0f);
    }
    // True only if all three commands are valid. It is not the opposite of InventaireFerme: with
    // one command valid and two not, both return false, so a half-shut inventory fails either
    // check.
    bool InventaireOuvert() const
    {
        for (int row : kInventaire)
            if (I.GetCommandeValide(row) == 0)
                return false;
        return true;
    }
    bool InventaireFerme() const
    {
        for (int row : kInventaire)
            if (I.GetCommandeValide(row) != 0)
                return false;
        return true;
    }
    // The game log's "ASSIGNE" lines of the flute, values only.
    static Strings Assignations()
    {
        Strings valeurs;
        // Opened in binary, so a carriage return before the line feed stays in the line and has to
        // be cut off below.
        std::ifstream in(host::DataRoot() / "Meridane.log", std::ios::binary);
        const std::string debut = "* ASSIGNE Interf->CommandeInventaireInvalidatedByFlute = ";
        for (std::string ligne; std::getline(in, ligne);) {
            if (!ligne.empty() && ligne.back() == '\r')
                ligne.pop_back();
            // Searching backwards from position 0 can match only at the start of the line, so this
            // asks whether the line begins with the prefix.
            if (ligne.rfind(debut, 0) == 0)
                valeurs.push_back(ligne.substr(debut.size()));
        }
        return valeurs;
    }
    // Runs a single frame, after which both callers check that the flag already stands at 1.
    void Utilise()
    {
        iStyx.Scenario().HoldCommande(CIM::utiliser, iStyx.Scenario().Frame());
        iStyx.Frame();
    }

    Styx iStyx{32};
    CIM& I = InterfaceMoteur;
};

TEST_F(Flute, TheSwordInHandStrikes)
{
    MetEnMain(razadori, epee, "");
    iStyx.Appuie(CIM::utiliser);
    EXPECT_EQ(FileDuStyx(razadori), Strings{"Combattre 1"});
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 0);
    EXPECT_TRUE(InventaireOuvert());
}

TEST_F(Flute, NothingInHandDoesNothing)
{
    iStyx.Appuie(CIM::utiliser);
    EXPECT_EQ(FileDuStyx(razadori), Strings{});
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 0);
}

// Follows the flag through a whole tune: 1 once asked for, 2 while it plays, 0 when the hero
// rests. The three commands stay shut at both 1 and 2.
TEST_F(Flute, ATuneKeepsTheInventoryShutUntilTheHeroRestsAgain)
{
    AddObjetInventaire(razadori, flute, "");
    MetEnMain(razadori, flute, "");
    iStyx.Appuie(CIM::utiliser);
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 1);
    EXPECT_EQ(FileDuStyx(razadori), Strings{"Jouer flute 1"});
    EXPECT_TRUE(InventaireFerme());
    // The tune starts, plays, and the hero rests.
    ASSERT_TRUE(iStyx.Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute == 2; }, 60));
    EXPECT_EQ(GetPersoAnim(razadori), "jouer flute");
    EXPECT_TRUE(InventaireFerme());
    ASSERT_TRUE(iStyx.Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute == 0; }, 60));
    EXPECT_EQ(GetPersoAnim(razadori), "pause");
    EXPECT_TRUE(InventaireOuvert());
    // The log shows every assignment in order, so it would also reveal a value set twice or a
    // passing one that the waits above can't see.
    EXPECT_EQ(Assignations(), (Strings{"1", "2", "0"}));
}

TEST_F(Flute, ATuneRefusedGivesTheInventoryBackAtOnce)
{
    AddObjetInventaire(razadori, flute, "");
    MetEnMain(razadori, flute, "");
    // Lying down, the hero has no tune to play: his automaton refuses it.
    GoPersoObjetEtat(razadori, "pause allonge", false);
    Utilise();
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 1);
    // Waits for the flag to leave 1, not for it to reach 0. A tune that wrongly started would stop
    // the wait at 2 and fail on the next line.
    ASSERT_TRUE(iStyx.Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute != 1; }, 60));
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 0);
    EXPECT_EQ(GetPersoAnim(razadori), "pause allonge");
    EXPECT_TRUE(InventaireOuvert());
    EXPECT_EQ(Assignations(), (Strings{"1", "0"}));
}

TEST_F(Flute, ATuneQueuedBehindAnotherGestureWaitsForIt)
{
    AddObjetInventaire(razadori, flute, "");
    MetEnMain(razadori, flute, "");
    // Sent before the use command, so the tune has to queue behind it. The flag must stay at 1
    // meanwhile, and reach 2 only when the tune itself begins.
    SendPersoObjetCommande(razadori, "Donner", 1, false);
    Utilise();
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 1);
    iStyx.Frame(2);
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 1) << "still giving";
    EXPECT_TRUE(InventaireFerme());
    ASSERT_TRUE(iStyx.Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute == 2; }, 60));
    ASSERT_TRUE(iStyx.Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute == 0; }, 60));
    EXPECT_TRUE(InventaireOuvert());
}

} // namespace
