// The sack of merchandise in the port: taken up with the action command
// when the hero faces it, put down with the use command, the inventory
// command switched off in between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/missions/m3/episode1.h"
#include "game/scenario/script_attach.h"
#include "tests/game/missions/m3/hoist_world.h"

namespace {

using namespace hoist_test;
using Strings = std::vector<std::string>;

// The text Actions gives for the command a successful take leaves in the hero's queue. It comes
// last in each expected queue below, since the hand is emptied before the sack is hung on it.
const std::string kPrendreSac = "Prendre sac 1 Attache x_marp p_hex mainG";

class Sack : public ::testing::Test {
protected:
    Sack()
    {
        iPort.EnExploration();
        FaceAuSac();
    }

    // The last argument is what the hero is turned to. The "not facing it" case keeps this very
    // spot and changes only that argument, so the facing alone decides there.
    static void FaceAuSac() { Port::Mets(razadori, 500.0f, -600.0f, marchandise_port); }

    // One frame of the sack's code with these commands pressed.
    void Frame(std::initializer_list<int> commandes)
    {
        test::Scenario& s = iPort.Scenario();
        for (int c : commandes)
            s.HoldCommande(c, s.Frame());
        // PoserLeSac runs after PrendreLeSac in the same frame and already sees the porte_sac the
        // take has set, so a fresh take must not be undone at once.
        s.Step([](CIM* Interf) {
            mission3::PrendreLeSac(Interf);
            mission3::PoserLeSac(Interf);
        });
        // The keys are let go, so that the next press is a new one.
        s.Step();
    }

    // Declared before iPort, which is bound to the world inside it; members are initialised in the
    // order of their declaration.
    Palan iPalan;
    Port& iPort = iPalan.Monde();
    CIM& I = InterfaceMoteur;
};

TEST_F(Sack, TakingItPutsAwayWhatTheHandHolds)
{
    struct Cas {
        const char* tenu;
        Strings file;
    };
    const Cas kCas[] = {
        {"", {kPrendreSac}},
        {"x_epee", {"Rentrer epee 1 EnleveEnMain p_hex", kPrendreSac}},
        {"x_mcl", {"Ranger trousse 1 EnleveEnMain p_hex", kPrendreSac}},
    };
    // The cases share one world, so the queue, the hand, porte_sac and the inventory key are put
    // back first. With porte_sac left at 1 by the first case, the second would take nothing.
    for (const Cas& c : kCas) {
        VidePersoObjetCommande(razadori);
        EnleveEnMain(razadori);
        if (*c.tenu != '\0')
            MetEnMain(razadori, c.tenu, "");
        I.porte_sac = 0;
        I.SetCommandeValide(CIM::inventaire, 1);
        Frame({CIM::action});
        EXPECT_EQ(Actions(razadori), c.file) << c.tenu;
        EXPECT_EQ(I.porte_sac, 1);
        EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0);
        // The sword and the empty hand keep their keys: the frame hook
        // reads porte_sac for them.
        EXPECT_EQ(I.configKey[CIM::epee].valide, 1);
        EXPECT_EQ(I.configKey[CIM::enleve_en_main].valide, 1);
    }
    VidePersoObjetCommande(razadori);
}

TEST_F(Sack, ItIsNotTakenWithoutItsConditions)
{
    struct Cas {
        const char* pourquoi;
        std::function<void(CIM&)> mise;
        std::initializer_list<int> commandes;
    };
    // Each case starts from a state in which the sack could be taken and spoils one condition.
    const Cas kCas[] = {
        {"no action command", [](CIM&) {}, {CIM::utiliser}},
        {"not facing it", [](CIM&) { Port::Mets(razadori, 500.0f, -600.0f, "t_esc1"); }, {CIM::action}},
        {"already carried", [](CIM& I) { I.porte_sac = 1; }, {CIM::action}},
        {"left in mission 1", [](CIM& I) { I.ramasse_marchandise = 0; }, {CIM::action}},
    };
    for (const Cas& c : kCas) {
        FaceAuSac();
        I.porte_sac = 0;
        I.ramasse_marchandise = 1;
        I.SetCommandeValide(CIM::inventaire, 1);
        // Run after the resets, which would otherwise undo it. porte is read after it in turn, so
        // "already carried" expects 1 to stay and the others 0.
        c.mise(I);
        const std::uint8_t porte = I.porte_sac;
        Frame(c.commandes);
        EXPECT_TRUE(Actions(razadori).empty()) << c.pourquoi;
        EXPECT_EQ(I.porte_sac, porte) << c.pourquoi;
        EXPECT_EQ(I.configKey[CIM::inventaire].valide, 1) << c.pourquoi;
    }
}

TEST_F(Sack, ItIsPutDownWithTheUseCommandOnlyOnceTheQueueIsEmpty)
{
    I.porte_sac = 1;
    I.SetCommandeValide(CIM::inventaire, 0);
    // A command waiting in the queue is enough to refuse the put-down, and it must come through
    // the frame untouched.
    SendPersoObjetCommande(razadori, "Defaut", 1, false);
    Frame({CIM::utiliser});
    EXPECT_EQ(I.porte_sac, 1) << "still busy";
    EXPECT_EQ(Actions(razadori), Strings{"Defaut 1"});

    // With the queue empty, only the action command pressed together with the use command can
    // still hold the sack back.
    VidePersoObjetCommande(razadori);
    Frame({CIM::action, CIM::utiliser});
    EXPECT_EQ(I.porte_sac, 1) << "the action command comes first";

    Frame({CIM::utiliser});
    EXPECT_EQ(I.porte_sac, 0);
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 1);
    EXPECT_EQ(Actions(razadori), Strings{"Poser 1 Dettache x_marp"});

    VidePersoObjetCommande(razadori);
    Frame({CIM::utiliser});
    EXPECT_TRUE(Actions(razadori).empty()) << "nothing to put down";
}

// Taken and put down through the game's frames: the sack hangs from the
// hero's hand in between.
TEST_F(Sack, TheSackGoesToTheHandAndBack)
{
    test::Scenario& s = iPort.Scenario();
    // Plays one press, then lets the queued commands run out, for 60 frames at most. A queue that
    // never empties therefore ends the loop and fails the ASSERT after the call instead of hanging
    // the test.
    const auto joue = [&](int commande) {
        s.HoldCommande(commande, s.Frame());
        s.Step([](CIM* Interf) {
            GereObjet();
            GerePerso();
            mission3::PrendreLeSac(Interf);
            mission3::PoserLeSac(Interf);
        });
        for (int i = 0; i < 60 && !Actions(razadori).empty(); ++i)
            s.Step([](CIM*) {
                GereObjet();
                GerePerso();
            });
    };
    joue(CIM::action);
    ASSERT_TRUE(Actions(razadori).empty());
    EXPECT_EQ(IsObjet(marchandise_port)->entite_pere, razadori);
    joue(CIM::utiliser);
    ASSERT_TRUE(Actions(razadori).empty());
    EXPECT_EQ(IsObjet(marchandise_port)->entite_pere, "");
    EXPECT_EQ(I.porte_sac, 0);
}

} // namespace
