// The island of the cyclopes played on the game's frame loop, from the
// arrival out of episode 1: Koppeas' walk and talk, the wineskin shared in
// "MAK", the push onto the beach, the sack on the pot and the seeds in it,
// the beach cyclops lured and drugged, Koppeas' flight, the rope and the
// beam on the giant bow, the shot at the first cyclops, the way to the
// ship and Poseidon's epilogue, which hands over to episode 3. The game is
// saved and loaded once the beach cyclops is dead.
//
// The walks of the story are not played: the test puts each walker where
// it was sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/tracking.h"
#include "tests/game/missions/m2/islands_world.h"

namespace {

using namespace mission2_test;
using Strings = std::vector<std::string>;

class IslandsWalkthrough : public ::testing::Test {
protected:
    IslandsWalkthrough() { iIle.MiseEnPlace(); }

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
    // The pick-ups' note that no interface shows them is expected here.
    void Messages()
    {
        for (const std::string& m : iWorld.Scenario().Messages().Take())
            if (m != kSansInterface)
                ADD_FAILURE() << "unexpected message: \"" << m << "\"\n" << Etat();
    }
    static constexpr const char* kSansInterface = "CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !";
    static std::string Etat()
    {
        const CIM& I = InterfaceMoteur;
        std::string s = "sequence " + std::to_string(I.sequence) + "." + std::to_string(I.evenement) + " decor " +
                        I.decors + " kopeas " + std::to_string(I.etat_kopeas) + " boire " +
                        std::to_string(I.boire_outre) + " cyclope " + std::to_string(I.etat_cyclope) + " cyclope1 " +
                        std::to_string(I.etat_cyclope1) + " poutre " + std::to_string(I.gestion_poutre) + " hero " +
                        GetPersoAnim(razadori) + " [";
        for (const std::string& a : FileDe(razadori))
            s += a + ";";
        s += "] kop " + GetPersoAnim(koppeas) + " [";
        for (const std::string& a : FileDe(koppeas))
            s += a + ";";
        return s + "] hand " + AObjetMain(razadori);
    }
    void Charge(const char* decor, const std::string& ou)
    {
        LoadDecor(decor, &I);
        Ile::Arrive(razadori, ou);
    }
    void Appuie(int commande)
    {
        iWorld.Frame();
        iWorld.Appuie(commande);
        Messages();
    }
    // The first cyclops walks to and fro (the test puts it at each end)
    // until it stands at its place, turned to the bow (the test turns it,
    // as its turn would).
    bool FaceALArc()
    {
        for (int i = 0; i < 300; ++i) {
            if (I.etat_cyclope1 == 1) {
                OrientePersoEntite(cyclope, "t_oriente_cyclope", 0, true);
                return ISOriente2D(cyclope, "t_place_arg", 20.0f);
            }
            if (!IsArrive(cyclope))
                Ile::Arrive(cyclope, I.etat_cyclope1 == 2 ? "t_deplace_cyc" : "t_place_cyclope");
            iWorld.Frame();
            Messages();
        }
        return false;
    }
    // The line on screen ends, and the frame after it.
    void FinDeLaLigne()
    {
        World::FinDuDialogue();
        iWorld.Frame();
    }

    Ile iIle{21};
    World& iWorld = iIle.Monde();
    CIM& I = InterfaceMoteur;
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << Etat()

TEST_F(IslandsWalkthrough, FromTheArrivalToPoseidonsPalace)
{
    ASSERT_EQ(I.sequence, 1);

    // "IC2": the hero walks up to Koppeas, they talk, Koppeas runs ahead.
    iWorld.Frame();
    EXPECT_EQ(I.etat_kopeas, 1);
    EXPECT_TRUE(GetIa(razadori)) << "the walk is the story's";
    Ile::Arrive(razadori, "t_place_arg");
    iIle.Mets(razadori, 150.0f, 0.0f, koppeas);
    ETAPE(I.etat_kopeas == 101 && IsModeDialogue());
    EXPECT_FALSE(GetIa(razadori));
    FinDeLaLigne();
    EXPECT_EQ(I.etat_kopeas, 2);
    ASSERT_TRUE(IsModeSujet());
    QuitModeSujet();
    iWorld.Frame();
    EXPECT_EQ(I.etat_kopeas, 3);
    FinDeLaLigne();
    EXPECT_EQ(I.etat_kopeas, 200);
    EXPECT_EQ(name_entite_tracker, koppeas);
    Ile::Arrive(koppeas, "t_disparait_koppeas");
    ETAPE(I.etat_kopeas == 4);
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_FALSE(GetIa(razadori));

    // The hero's steps splash in the water, and no longer out of it.
    iIle.Mets(razadori, -1200.0f, 0.0f);
    iWorld.Frame();
    EXPECT_EQ(I.bruitpasrazadori, 1);
    iIle.Mets(razadori, 0.0f, 0.0f);
    iWorld.Frame();
    EXPECT_EQ(I.bruitpasrazadori, 0);

    // Through "SUB" to "MAK", where Koppeas sits without his wineskin.
    Charge("SUB", "t_zone_securite");
    iWorld.Frame();
    EXPECT_EQ(I.etat_kopeas, 5);
    EXPECT_EQ(GetPersoAnim(koppeas), "stand assis sans outre");
    Charge("MAK", "t_makic101");
    iWorld.Frame(3);
    EXPECT_EQ(I.etat_kopeas, 5) << "the hero is far";
    iIle.Mets(razadori, 0.0f, 1850.0f);
    ETAPE(I.etat_kopeas == 7);
    EXPECT_EQ(AObjetMain(koppeas), "x_ouk");
    Ile::Arrive(razadori, "t_her_parle");
    ETAPE(I.etat_kopeas == 8 && IsModeDialogue());
    FinDeLaLigne();
    ETAPE(I.etat_kopeas == 11 && IsModeSujet());

    // The hero takes a drink: four drinks, each with Koppeas' line after it.
    QuitModeSujet();
    SetSujetOff(2, 2, 3, 1, 2);
    ASSERT_TRUE(pClassDialogue->PlayReplique(2, 2, 3, 1, 2, 1));
    iWorld.Frame();
    EXPECT_EQ(I.etat_kopeas, 20);
    World::FinDuDialogue();
    for (int gorgee = 0; gorgee < 4; ++gorgee) {
        ETAPE(I.boire_outre == 2);
        EXPECT_EQ(AObjetMain(razadori), "x_out");
        ETAPE(I.etat_kopeas == 21 + 2 * gorgee);
        EXPECT_EQ(AObjetMain(koppeas), "x_ouk");
        EXPECT_FALSE(GetIa(razadori));
        ETAPE(IsModeDialogue());
        FinDeLaLigne();
    }

    // The cyclopes wake; Koppeas lays his wineskin down and leads the hero
    // to the beach.
    EXPECT_EQ(I.etat_kopeas, 51);
    EXPECT_TRUE(IsActive("p_cyc2"));
    EXPECT_TRUE(IsActive(cyclope)) << "the first cyclops walks whichever way the talk went";
    ETAPE(I.etat_kopeas == 53);
    Ile::Arrive(razadori, "t_makic101");
    ETAPE(I.decors == "IC1" && I.etat_kopeas == 54);
    ETAPE(I.etat_kopeas == 56);
    EXPECT_EQ(I.bool_porteur, 0) << "the push's flag is spent";
    ETAPE(FileDe(razadori).empty());
    iWorld.Frame();
    EXPECT_FALSE(GetIa(razadori)) << "the hero is the player's again after the push";
    EXPECT_EQ(I.etat_cyclope, 0) << "the beach cyclops walks the beach";

    // In "MAK": the sack on the pot, the seeds in the covered pot.
    Charge("MAK", "t_makic101");
    iWorld.Frame();
    iIle.Mets(razadori, 800.0f, 950.0f, "x_sac");
    Appuie(CIM::action);
    ETAPE(AObjetMain(razadori) == "x_sac" && FileDe(razadori).empty());
    iIle.Mets(razadori, 500.0f, 950.0f, "x_epo");
    Appuie(CIM::utiliser);
    ETAPE(IsActive("x_epo2") && !IsActive("x_epo"));
    EXPECT_FALSE(PossedeObjet(razadori, "x_sac"));
    EXPECT_FALSE(IsActive("x_sac"));
    EXPECT_EQ(I.bool_porteur, 0) << "no pot was set down";
    ETAPE(FileDe(razadori).empty());
    MetEnMain(razadori, "x_glt", "");
    OrientePersoEntite(razadori, "x_epo2", 0, true);
    Appuie(CIM::utiliser);
    ASSERT_TRUE(IsModeSujet());
    QuitModeSujet();
    SetSujetOff(2, 1, 1, 24, 4);
    iWorld.Frame();
    EXPECT_TRUE(I.bool_graines_lotus);
    EXPECT_FALSE(PossedeObjet(razadori, "x_glt"));
    ETAPE(FileDe(razadori).empty());
    Appuie(CIM::action);
    ETAPE(AObjetMain(razadori) == "x_epo2" && FileDe(razadori).empty());
    EXPECT_EQ(I.configKey[CIM::inventaire].valide, 0) << "no inventory while carrying a pot";

    // The covered pot by the statue of the beach: the cyclops eats it, is
    // drugged, walks off and dies.
    Charge("IC1", "t_place_her_pousse");
    iWorld.Frame();
    EXPECT_EQ(I.etat_cyclope, 41);
    EXPECT_EQ(I.str_statue_en_main, "x_epo2");
    Ile::Arrive(razadori, "t_statue_02");
    ETAPE(I.etat_cyclope == 43);
    EXPECT_EQ(I.bool_porteur, 0);
    EXPECT_TRUE(IsActive("x_epo2"));
    EXPECT_NE(I.configKey[CIM::inventaire].valide, 0);
    Ile::Arrive(razadori, "t_revient_her");
    ETAPE(I.etat_cyclope == 47);
    Ile::Arrive("p_cyc2", "t_cyc2_mort_gorgone");
    ETAPE(I.etat_cyclope == 48);
    EXPECT_EQ(I.etat_kopeas, 60);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(Camera_Lock, 0);
    iWorld.Frame();
    EXPECT_EQ(I.etat_cyclope, 50);
    ETAPE(I.etat_kopeas == 61);
    FinDeLaLigne();
    EXPECT_EQ(I.etat_kopeas, 62);

    // Saved and loaded: the story goes on as it stood.
    {
        const std::string histoire = HistoireDeLIle(), bloc = Bloc();
        InterfaceMoteur.Init();
        ASSERT_TRUE(mission2_test::Charge(bloc));
        EXPECT_EQ(HistoireDeLIle(), histoire);
        InterfaceMoteur.Mode(CIM::kModeJeu);
    }

    // Koppeas runs into the forest and is eaten there.
    Ile::Arrive(koppeas, "t_zone_securite");
    iWorld.Frame();
    EXPECT_EQ(I.etat_kopeas, 63);
    EXPECT_FALSE(IsActive(koppeas));
    ETAPE(I.etat_kopeas == 666);

    // "IC2": the rope on the bow.
    Charge("IC2", "t_place_arg");
    iIle.Mets(razadori, 1000.0f, 450.0f, "x_co3");
    Appuie(CIM::action);
    ETAPE(AObjetMain(razadori) == "x_co3" && FileDe(razadori).empty());
    Appuie(CIM::utiliser);
    ETAPE(IsActive("x_ar2"));
    EXPECT_FALSE(IsActive("x_arg"));
    EXPECT_TRUE(I.bool_corde_posee);

    // The beam from the beach, carried to the bow.
    Charge("IC1", "t_her_prend_poutre");
    iIle.Mets(razadori, 0.0f, 1100.0f, "x_pou");
    Appuie(CIM::action);
    EXPECT_EQ(I.gestion_poutre, 1);
    Ile::Arrive(razadori, "t_her_prend_poutre");
    ETAPE(I.gestion_poutre == 3);
    EXPECT_FALSE(GetIa(razadori)) << "nobody tells him to put it back";
    EXPECT_FALSE(IsActive("x_pou"));
    Charge("IC2", "t_place_arg");
    iIle.Mets(razadori, 1950.0f, 0.0f, "x_ar2");
    ETAPE(GetPersoAnim(razadori) == "pause poutre");
    Appuie(CIM::utiliser);
    EXPECT_EQ(I.gestion_poutre, 5);
    ETAPE(I.gestion_poutre == 6);
    EXPECT_TRUE(IsActive("x_ar3"));
    EXPECT_FALSE(IsActive("x_ar2"));

    // Drawn and shot at the first cyclops as it faces the bow.
    ETAPE(FileDe(razadori).empty());
    iIle.Mets(razadori, 1950.0f, 0.0f, "x_ar3");
    Appuie(CIM::action);
    EXPECT_EQ(I.gestion_poutre, 7);
    Ile::Arrive(razadori, "t_her_depose_poutre");
    ETAPE(I.gestion_poutre == 9);
    EXPECT_EQ(Camera_Lock, 1);
    ETAPE(FileDe(razadori).empty());
    // The first cyclops back at its place turns to the bow.
    ASSERT_TRUE(FaceALArc()) << Etat();
    iWorld.Appuie(CIM::utiliser);
    EXPECT_EQ(I.gestion_poutre, 10);
    ETAPE(I.gestion_poutre == 11);
    EXPECT_TRUE(I.bool_cyclope1_mort);
    ETAPE(I.gestion_poutre == 12);
    EXPECT_FALSE(IsActive(cyclope));
    EXPECT_EQ(Camera_Lock, 0);
    EXPECT_EQ(name_entite_tracker, razadori);

    // Off the island, to the ship and Poseidon's palace.
    iIle.Mets(razadori, -3000.0f, 0.0f);
    iWorld.Frame();
    EXPECT_EQ(I.sequence, 2);
    StopPerso(razadori);
    ETAPE(I.evenement == 1);
    EXPECT_EQ(I.decors, "EPR");
    EXPECT_FALSE(IsActive("x_track_pas"));
    EXPECT_EQ(AObjetMain(poseidon), "x_trp");
    ETAPE(I.evenement == 2 && IsModeDialogue());
    iWorld.Frame(3);
    EXPECT_EQ(I.episode, 2) << "while Poseidon speaks";
    FinDeLaLigne();
    EXPECT_EQ(I.mission, 2);
    EXPECT_EQ(I.episode, 3);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.missionComplete, 22);
    Strings sac = Inventaire(razadori);
    std::sort(sac.begin(), sac.end());
    EXPECT_EQ(sac, (Strings{"x_epee", "x_go4"}));
    EXPECT_FALSE(IsActive(poseidon));
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(I.GameOver, 0);
}

} // namespace
