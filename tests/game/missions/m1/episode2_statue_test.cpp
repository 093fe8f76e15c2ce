#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m1/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entities.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using CIM = CInterfaceMoteur;

const char* const kTable = R"(
states Repos "Flotte +x" "Flotte -x" "Flotte +y" "Flotte -y" "Flotte +z" "Flotte -z"
perso p_hex hex TME 0 0 0
trigger t_placement_tablevent TME 1230 -70 1180 1270 -60 1220
)";

const char* const kFlottants[] = {"x_dr3", "x_dr3 02", "x_dr5", "x_dr5 02"};

// Every command sent to an entity, in the order sent, as the action queue
// writes them on the console ("x_dr3 memorise action ... : Repos avec ...").
std::vector<std::string> Envoyes(const test::MessageRecorder& messages, const std::string& ent)
{
    std::vector<std::string> commandes;
    const std::string debut = ent + " memorise action";
    for (const std::string& line : messages.Lines()) {
        if (line.rfind(debut, 0) != 0)
            continue;
        const std::size_t de = line.find(": ", debut.size()) + 2;
        commandes.push_back(line.substr(de, line.find(" avec calback:") - de));
    }
    return commandes;
}

class StatueTable : public ::testing::Test {
protected:
    StatueTable() : iWorld(kTable, "TME")
    {
        for (const char* flottant : kFlottants) {
            NouvelObjet(flottant, "dr3_int", true, false, true, false, false, false);
            Active(flottant);
        }
        iWorld.Scenario().Messages().ClearLines();
    }
    test::MessageRecorder& Messages() { return iWorld.Scenario().Messages(); }

    mission1_test::World iWorld;
};

TEST_F(StatueTable, EachStatuetteTurnsTheFloatingObjectsToItsWind)
{
    const struct {
        const char* statue;
        const char* vent;
    } cas[] = {
        {"x_sv1", "Flotte +z"}, {"x_sv2", "Flotte -y"}, {"x_sv3", "Flotte +x"},  {"x_sv4", "Flotte -x"},
        {"x_sv5", "Flotte -z"}, {"x_sv6", "Flotte +y"}, {"x_sv0", ""},           {"x_sv7", ""},
        {"x_sv", ""},           {"x_sv12", ""},         {"x_svb3", ""},          {"x_sv00006", "Flotte +y"}, {"x_sv000006", ""},
        {"x_sv3x", "Flotte +x"}, {"", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.statue);
        Messages().ClearLines();
        for (const char* flottant : kFlottants)
            VidePersoObjetCommande(flottant);
        VidePersoObjetCommande(razadori);

        PoseStatueTableVents(c.statue, &InterfaceMoteur);

        for (const char* flottant : kFlottants)
            EXPECT_EQ(Envoyes(Messages(), flottant), (std::vector<std::string>{"Repos", c.vent})) << flottant;
        // The four rest before any of them moves.
        std::vector<std::string> ordre;
        for (const std::string& line : Messages().Lines())
            if (line.find(" memorise action") != std::string::npos)
                ordre.push_back(line.substr(0, line.find(" memorise action")));
        EXPECT_EQ(ordre, (std::vector<std::string>{"x_dr3", "x_dr3 02", "x_dr5", "x_dr5 02", "x_dr3", "x_dr3 02",
                                                   "x_dr5", "x_dr5 02", "p_hex"}));

        // The hero's placing is the same for every statuette.
        const std::vector<SBufAction>& file = IsPerso(razadori)->liste_action;
        ASSERT_EQ(file.size(), 1u);
        EXPECT_EQ(file[0].next_event, CIM::GetCodeCommande("Prendre debout"));
        EXPECT_EQ(file[0].nb_event, 1);
        EXPECT_EQ(file[0].calback, "Place");
        EXPECT_EQ(file[0].param1, "t_placement_tablevent");
        EXPECT_EQ(file[0].param2, c.statue);
        EXPECT_EQ(file[0].bascule, reinterpret_cast<bool*>(&InterfaceMoteur.bool_fin_place_statue));
        // Named at once, while the hero's animation has not started.
        EXPECT_EQ(InterfaceMoteur.statue_sur_table_vents, c.statue);
    }
}

} // namespace
