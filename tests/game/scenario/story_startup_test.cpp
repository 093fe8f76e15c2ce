#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/story_startup.h"
#include "game/state/interface_moteur.h"
#include "tests/support/scenario_harness.h"

namespace {

using CIM = CInterfaceMoteur;

constexpr const char* kWorld = R"(
decor PAG
perso p_hex hex PAG 0 0 0
objet x_epee epee PAG 0 0 -100
objet x_trousse trousse PAG 0 0 -100
)";

// What the hook queued on the hero: "command > callback(param1,param2)",
// one entry per queued action, the queue emptied after every frame so
// that a second queuing shows even where the queue would fold it.
class SwordKeys : public ::testing::Test {
protected:
    // The player steers the hero.
    SwordKeys() : iWorld(kWorld)
    {
        InterfaceMoteur.porte_sac = 0;
        StopIa("p_hex");
    }
    ~SwordKeys() override { InterfaceMoteur.porte_sac = 0; }

    void Frames(int count)
    {
        iWorld.Step(
            [this](CInterfaceMoteur* im) {
                EntryAllFrameCall(im);
                for (const SBufAction& a : Hero().liste_action)
                    iQueued.push_back(Entry(a));
                Hero().liste_action.clear();
            },
            count);
    }
    static std::string Entry(const SBufAction& a)
    {
        std::string text = a.calback + "(" + a.param1 + "," + a.param2 + ")";
        for (const char* commande : {"Sortir epee", "Rentrer epee", "Ranger trousse"})
            if (a.next_event == CIM::GetCodeCommande(commande))
                return commande + std::string(" > ") + text;
        return "? > " + text;
    }
    CPerso& Hero() { return iWorld.Perso("p_hex"); }

    test::Scenario iWorld;
    std::vector<std::string> iQueued;
};

using Queued = std::vector<std::string>;

const std::string kDraw = "Sortir epee > MetEnMain(p_hex,x_epee)";
const std::string kSheathe = "Rentrer epee > EnleveEnMain(p_hex,)";
const std::string kPutAway = "Ranger trousse > EnleveEnMain(p_hex,)";

TEST_F(SwordKeys, EachKeyByWhatTheHeroHolds)
{
    struct Case {
        const char* name;
        int row;
        bool swordOwned;
        const char* inHand;
        Queued queued;
    };
    const Case kCases[] = {
        {"draw", CIM::epee, true, "", {kDraw}},
        {"sheathe", CIM::epee, true, "x_epee", {kSheathe}},
        {"another object in hand", CIM::epee, true, "x_trousse", {}},
        {"no sword", CIM::epee, false, "", {}},
        {"put the sword away", CIM::enleve_en_main, true, "x_epee", {kSheathe}},
        {"put the kit away", CIM::enleve_en_main, false, "x_trousse", {kPutAway}},
        {"nothing to put away", CIM::enleve_en_main, true, "", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EnleveEnMain("p_hex");
        RemoveObjetInventaire("p_hex", "x_epee");
        RemoveObjetInventaire("p_hex", "x_trousse");
        if (c.swordOwned)
            AddObjetInventaire("p_hex", "x_epee", "");
        if (*c.inHand != '\0')
            MetEnMain("p_hex", c.inHand, "");
        iQueued.clear();
        iWorld.HoldCommande(c.row, iWorld.Frame(), 1);
        Frames(2);
        EXPECT_EQ(iQueued, c.queued);
    }
}

TEST_F(SwordKeys, AHeldKeyActsOncePerPress)
{
    AddObjetInventaire("p_hex", "x_epee", "");
    iWorld.HoldCommande(CIM::epee, 0, 6);
    iWorld.HoldCommande(CIM::epee, 8, 1);
    Frames(10);
    EXPECT_EQ(iQueued, (Queued{kDraw, kDraw}));
}

TEST_F(SwordKeys, NothingWhileTheHeroCarriesTheBag)
{
    AddObjetInventaire("p_hex", "x_epee", "");
    InterfaceMoteur.porte_sac = 1;
    iWorld.HoldCommande(CIM::epee, 0, 1);
    MetEnMain("p_hex", "x_epee", "");
    iWorld.HoldCommande(CIM::enleve_en_main, 2, 1);
    Frames(4);
    EXPECT_EQ(iQueued, Queued{});
}

// The keys are not read while the hero is AI-driven: a press still held
// when control comes back acts then.
TEST_F(SwordKeys, AnAIDrivenHeroReadsNoKeyTillControlReturns)
{
    AddObjetInventaire("p_hex", "x_epee", "");
    RunIa("p_hex");
    iWorld.HoldCommande(CIM::epee, 0, 5);
    Frames(3);
    EXPECT_EQ(iQueued, Queued{});
    StopIa("p_hex");
    Frames(3);
    EXPECT_EQ(iQueued, Queued{kDraw});
}

TEST(ListeMusiques, FiftyThreeNamesThenTheEnd)
{
    EXPECT_STREQ(ListeMusiques[0], "teaser");
    EXPECT_STREQ(ListeMusiques[29], "ep2");
    EXPECT_STREQ(ListeMusiques[52], "sty_zic");
    EXPECT_EQ(ListeMusiques[53], nullptr);
    for (int i = 0; i < 53; ++i)
        for (int j = i + 1; j < 53; ++j)
            EXPECT_STRNE(ListeMusiques[i], ListeMusiques[j]);
}

} // namespace
