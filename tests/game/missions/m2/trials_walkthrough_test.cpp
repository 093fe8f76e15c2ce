// Mission 2's third episode played on the game's frame loop from its start
// as the second episode hands it over: the trident room and its lever, the
// three statues answered on their tiles 34, 29 and 20, the game saved and
// loaded with the three down, Ulysse turned hostile and petrified by the
// gorgon's head, and the end of the mission, which hands the story to
// mission 3, whose set-up runs in the next pass. And the range of mission
// 3's port-combat row, which starts with its mission.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/entities/script_existence.h"
#include "game/missions/m2/episode3.h"
#include "game/missions/m3/mission3.h"
#include "game/scenario/dispatch.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_zup.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m2/trials_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

class Episode3 : public ::testing::Test {
protected:
    bool Jusqua(const std::function<bool()>& condition, int limite = 600) { return iWorld.Jusqua(condition, limite); }
    // A line or dialogue on screen ends, and a frame runs.
    void FinDuDialogue()
    {
        World::FinDuDialogue();
        iWorld.Frame();
    }
    void Appuie(int commande)
    {
        iWorld.Frame();
        iWorld.Appuie(commande);
    }
    std::string Etat() const
    {
        return "position " + std::to_string(I.mission) + "." + std::to_string(I.episode) + "." +
               std::to_string(I.sequence) + "." + std::to_string(I.evenement) + " statues " +
               std::to_string(I.etat_statues) + " tile " + std::to_string(I.etat_hero) + " hero " +
               GetPersoAnim(razadori);
    }

    Epreuves iEpreuves;
    World& iWorld = iEpreuves.Monde();
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << Etat()

TEST_F(Episode3, TheThreeTrialsToTheEndOfTheMission)
{
    iWorld.Frame();
    ASSERT_EQ(I.sequence, 1);
    ASSERT_EQ(I.decors, "EP1");

    // The tridents: in past the flagstone, between two blades, to the
    // clock's lever; the door opens and behind the clock is the way out.
    iWorld.Mets(0.0f, -1200.0f);
    iWorld.Frame();
    EXPECT_TRUE(I.dialDocHorlogeDone);
    iWorld.Mets(200.0f, 0.0f);
    iWorld.Frame(30);
    EXPECT_FALSE(I.RazadoriGrosBobo);
    iWorld.Mets(0.0f, 900.0f, Horloge);
    Appuie(CIM::action);
    ETAPE(I.PorteTrident_Ouverte != 0);
    iWorld.Mets(0.0f, 1400.0f);
    ETAPE(I.sequence == 3);

    // The tile floor.
    ETAPE(I.evenement == 1);
    EXPECT_EQ(I.decors, "EPR");
    struct Tour {
        float xStatue, zStatue;  // where the hero talks
        float xDalle, zDalle;    // the right tile
        std::int32_t enBas;
    };
    const Tour kTours[] = {{-1000, 1250, 150, 750, 50}, {0, 1350, 450, 450, 100}, {1000, 1250, -450, 150, 150}};
    for (const Tour& t : kTours) {
        const std::int32_t avant = I.etat_statues;
        iWorld.Mets(t.xStatue, t.zStatue);
        Appuie(CIM::action);
        EXPECT_NE(I.etat_statues, avant) << Etat();
        // The statue's dialogues to their end.
        for (int i = 0; i < 4; ++i)
            FinDuDialogue();
        // On its tile, the tile's line heard out, the answer.
        iWorld.Mets(t.xDalle, t.zDalle);
        iWorld.Frame();
        EXPECT_NE(I.etat_hero, 0) << Etat();
        FinDuDialogue();
        Appuie(CIM::action);
        ETAPE(I.etat_statues == t.enBas);
    }
    EXPECT_EQ(I.GameOver, 0);

    // Saved and loaded with the three down.
    const std::string bloc = Bloc();
    I.Init();
    ASSERT_TRUE(Charge(bloc));
    I.Mode(CIM::kModeJeu);
    EXPECT_EQ(Bloc(), bloc);
    EXPECT_EQ(I.etat_statues, 150);
    EXPECT_EQ(I.sequence, 3);

    iWorld.Mets(0.0f, 2500.0f);
    ETAPE(I.sequence == 4);

    // Ulysse: the meeting, an answer that turns him hostile, and the head.
    ETAPE(I.evenement == 1);
    EXPECT_EQ(I.decors, "SLU");
    iWorld.Mets(0.0f, 500.0f);
    ETAPE(I.evenement == 9);
    FinDuDialogue();
    ETAPE(I.evenement == 2);
    Epreuves::Choisit(2, 3, 4, 1, 3);
    ETAPE(I.ulysse_a_parle == 2);
    EXPECT_EQ(I.evenement, 1);
    MetEnMain(razadori, "x_go4", "");
    iWorld.Mets(0.0f, 800.0f, ulysse);
    Appuie(CIM::utiliser);
    EXPECT_EQ(I.evenement, 34);
    ETAPE(I.evenement == 21);
    // He walks up to the statue.
    iWorld.Mets(0.0f, 910.0f);
    ETAPE(I.evenement == 22);
    ETAPE(I.evenement == 23);
    World::FinDesFondus();
    ETAPE(I.mission == 3);
    EXPECT_EQ(I.episode, 1);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 24);
    EXPECT_EQ(Inventaire(razadori), (Strings{"x_epee"}));
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(I.GameOver, 0);

    // The next pass runs mission 3's set-up: the port's cast is made
    // beside the hero, who keeps his sword, and the arrival at the port
    // follows; the game goes on.
    ASSERT_EQ(tableEntryMission[2], &EntryMission3);
    iWorld.Frame();
    // The trials' world has no port: the drop's place is missing there.
    iWorld.Scenario().Messages().Expect("Place(t_position_goutte,x_goutte): l'entit\xe9"
                                        "e destination n'existe pas...");
    EXPECT_FALSE(iWorld.Scenario().Messages().HasLine("La mission 3 n'est pas disponible : fin de la partie"));
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(I.mission, 3);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.accueil, 0);
    EXPECT_EQ(I.missionComplete, 24);
    for (const std::string* p : {&marchand1, &marchand2, &marchand3, &boros})
        EXPECT_TRUE(IsActive(*p)) << *p;
    EXPECT_TRUE(PossedeObjet(razadori, epee));
}

TEST(PortCombatRange, TheRowStartsWithItsMission)
{
    const FonctionPlages* rang = nullptr;
    for (const FonctionPlages& r : tableFonctionPlages)
        if (r.missionFin == 3 && r.episodeFin == 1 && r.sequenceFin == 5)
            rang = &r;
    ASSERT_NE(rang, nullptr);
    EXPECT_EQ(rang->missionDep, 3);
    EXPECT_EQ(rang->episodeDep, 1);
    EXPECT_EQ(rang->sequenceDep, 1);

    static int appels = 0;
    const PFonctionPlages avant = rang->fonctionPlages;
    ASSERT_TRUE(EnregistreFonctionPlages(3, 1, 1, 3, 1, 5, [](CInterfaceMoteur*) {
        ++appels;
        return true;
    }));
    struct Case {
        std::uint8_t m, e, s;
        bool appel;
    };
    // Not through mission 2's episodes, nor mission 1's third.
    const Case kCases[] = {{1, 3, 1, false}, {2, 1, 1, false}, {2, 3, 4, false}, {3, 1, 0, false},
                           {3, 1, 1, true},  {3, 1, 5, true},  {3, 2, 0, false}};
    CIM I;
    for (const Case& c : kCases) {
        appels = 0;
        I.mission = c.m;
        I.episode = c.e;
        I.sequence = c.s;
        DispatchPlages(&I);
        EXPECT_EQ(appels, c.appel ? 1 : 0) << int(c.m) << "." << int(c.e) << "." << int(c.s);
    }
    EnregistreFonctionPlages(3, 1, 1, 3, 1, 5, avant);
}

} // namespace
