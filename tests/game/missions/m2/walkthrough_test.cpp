// The drug road played on the game's frame loop over the harness's village:
// a scripted player picks up the pot, fills it with salt water, sets it on
// the machine, lays a cloth with the seeds on it, lowers, raises and pours,
// collects the drug, drinks it and passes into the village's other state.
// The game is saved and loaded twice on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

// Saved and loaded into a new game-state block: the story is back with the
// same variables and the same block.
void SauveEtCharge()
{
    const std::string histoire = Histoire(), bloc = Bloc();
    InterfaceMoteur.Init();
    ASSERT_TRUE(Charge(bloc));
    EXPECT_EQ(Histoire(), histoire);
    EXPECT_EQ(Bloc(), bloc);
    InterfaceMoteur.Mode(CIM::kModeJeu);
}

// The harness has no in-game interface to show what the hero is handed.
const char* const kSansInterface = "CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !";

class Route : public ::testing::Test {
protected:
    // Frames of the game until the condition holds; the only message a
    // frame may give is the harness's own.
    bool Jusqua(const std::function<bool()>& condition, int limite = 600)
    {
        for (int i = 0; i < limite; ++i) {
            if (condition())
                break;
            iWorld.Frame();
            Messages();
        }
        return condition();
    }
    void Messages()
    {
        for (const std::string& m : iWorld.Scenario().Messages().Take())
            if (m != kSansInterface)
                ADD_FAILURE() << "unexpected message: \"" << m << "\"\n" << Etat();
    }
    // The key pressed in one frame, after one with the keys up.
    void Appuie(int commande)
    {
        iWorld.Frame();
        iWorld.Appuie(commande);
        Messages();
    }
    // The player picks subject k of the hero's list, once it shows.
    bool Choisit(std::uint8_t k)
    {
        if (!Jusqua([] { return IsModeSujet(); }, 60))
            return false;
        World::Choisit(k);
        return true;
    }
    static bool Tient(const char* objet) { return AObjetMain(razadori) == objet; }
    static bool Repos(const char* anim) { return GetPersoAnim(razadori) == anim && FileDe(razadori).empty(); }
    static std::string Etat()
    {
        const CIM& I = InterfaceMoteur;
        return "sequence " + std::to_string(I.sequence) + "." + std::to_string(I.evenement) + " hero " +
               GetPersoAnim(razadori) + " in hand " + AObjetMain(razadori) + " queue " +
               std::to_string(FileDe(razadori).size()) + " machine " + GetObjetAnim("x_mtl") + " pot " +
               std::to_string(I.pot_plein) + " resultat " + std::to_string(I.resultat_mtl) + " basin " +
               std::to_string(I.type_eau_mtl);
    }

    World iWorld;
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << Etat()

TEST_F(Route, FromTheSaltWaterToTheOtherVillage)
{
    // Mission 1 hands over: the set-up runs on the game's scenario pass.
    AddObjetInventaire(razadori, epee, "");
    I.mission = 2;
    I.episode = 1;
    I.sequence = 0;
    I.missionComplete = 12;
    iWorld.Frame();
    ASSERT_EQ(I.sequence, 1);
    World::FinDesFondus();
    iWorld.Frame(2);
    Messages();

    // The empty pot from the ground.
    iWorld.Mets(-1000.0f, -100.0f, "x_pot");
    Appuie(CIM::action);
    ETAPE(Tient("x_pot") && Repos("pause pot"));
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0) << "no inventory with a recipient";

    // Salt water.
    iWorld.Mets(-2800.0f, 0.0f);
    Appuie(CIM::utiliser);
    ETAPE(Tient("x_potp"));
    EXPECT_EQ(I.pot_plein, 1);

    // Onto the machine's holder.
    iWorld.Mets(200.0f, 200.0f, "t_coupe_mtl");
    Appuie(CIM::utiliser);
    ASSERT_TRUE(Choisit(4)) << Etat();
    ETAPE(I.coupe_dans_mtl == 1 && Repos("pause") && AObjetMain(razadori).empty());
    EXPECT_EQ(iWorld.Scenario().Objet("x_potp").entite_pere, "x_mtl");
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 1);

    // A cloth, laid into the machine.
    iWorld.Mets(-600.0f, -100.0f, "x_tis");
    Appuie(CIM::action);
    ETAPE(Tient("x_tis") && Repos("pause"));
    iWorld.Mets(200.0f, -200.0f, "t_tissus_mtl");
    Appuie(CIM::utiliser);
    ETAPE(iWorld.Scenario().Objet("x_tis").entite_pere == "x_mtl" && Repos("pause"));
    EXPECT_EQ(I.tissus_dans_mtl, "x_tis");

    // The seeds from the fountain, onto the cloth.
    iWorld.Mets(2150.0f, 0.0f, "t_feu");
    Appuie(CIM::action);
    ETAPE(Tient("x_glt") && Repos("pause"));
    iWorld.Mets(200.0f, -200.0f, "t_tissus_mtl");
    Appuie(CIM::utiliser);
    ASSERT_TRUE(Choisit(4)) << Etat();
    ETAPE(I.graines_dans_mtl == 1 && Repos("pause"));
    EXPECT_TRUE(IsActive("x_glt_mtl"));
    SauveEtCharge();

    // Down into the machine, and up again.
    iWorld.Mets(400.0f, 0.0f, "t_oriente_mtl");
    Appuie(CIM::action);
    ETAPE(GetObjetAnim("x_mtl") == "pose pot stop" && Repos("pause"));
    EXPECT_EQ(I.pot_a_chauffe, 1);
    Appuie(CIM::action);
    ETAPE(GetObjetAnim("x_mtl") == "remonte pot stop" && Repos("pause"));

    // Poured through the cloth with the seeds: the drug in the basin.
    iWorld.Mets(200.0f, 200.0f, "t_coupe_mtl");
    Appuie(CIM::action);
    ETAPE(I.type_eau_mtl == 3 && Repos("pause"));
    EXPECT_EQ(I.resultat_mtl, 3);
    EXPECT_EQ(I.graines_dans_mtl, 0);
    EXPECT_EQ(I.pot_plein, 0);
    EXPECT_TRUE(IsActive("x_jus"));
    EXPECT_FALSE(IsActive("x_glt_mtl"));
    EXPECT_EQ(iWorld.Scenario().Objet("x_jus").nom_map, (std::map<std::string, std::string>{{"m_eau.TGA", "m_ea2.TGA"}}));
    SauveEtCharge();

    // The emptied pot back off the holder, then the drug collected.
    Appuie(CIM::action);
    ETAPE(Tient("x_pot") && Repos("pause pot"));
    EXPECT_EQ(I.coupe_dans_mtl, 0);
    iWorld.Mets(200.0f, -200.0f, "t_tissus_mtl");
    Appuie(CIM::utiliser);
    ETAPE(Tient("x_potp") && Repos("pause pot"));
    EXPECT_EQ(I.pot_plein, 3);
    EXPECT_EQ(I.resultat_mtl, 0);
    EXPECT_FALSE(IsActive("x_jus"));

    // Drunk away from the machine: into the other village.
    iWorld.Mets(-1500.0f, 1500.0f);
    Appuie(CIM::utiliser);
    ASSERT_TRUE(Choisit(1)) << Etat();
    ETAPE(I.evenement == 1);
    EXPECT_EQ(I.pot_plein, 0);
    ETAPE(bfadein && Tient("x_pot"));
    World::FinDesFondus();
    ETAPE(I.sequence == 2);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.decors, "LOI");
    EXPECT_TRUE(I.viens_de_LOR);
    EXPECT_TRUE(I.razadori_epee);
    EXPECT_FALSE(PossedeObjet(razadori, epee));
    EXPECT_FALSE(GetIa(razadori)) << "the player has him";
    iWorld.Frame(10);
    Messages();
}

} // namespace
