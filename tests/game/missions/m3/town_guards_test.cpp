// Sequence 2 of episode 1, the hero sneaking through the Lestrygons' town
// "LES": the way into the gaol, the bridge's wooden footsteps, the hiding
// behind the palisade, the five guards' machines (the palace door's, the
// bridge's two, the palace tower's and the tower walk's) and the capture,
// each run through the episode's frame; then the town played on the
// game's frame loop with a save and a load in the middle.
//
// The walks are not played: the harness's figures walk on the spot, and
// a test puts each walker where it was sent (see port_world.h for the
// town's ground).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_music.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/scenario/tracking.h"
#include "game/sound/musique.h"
#include "tests/game/missions/m3/fatal_shot.h"
#include "tests/game/missions/m3/hoist_world.h"
#include "tests/game/sound/story_music.h"

namespace {

using namespace hoist_test;
using mission3::port::Temps;
using Strings = std::vector<std::string>;

const std::string kVuParLesGardesDuPont = "razadori rep\xe9r\xe9 par les gardes du pont";
const std::string kTropPresDesGardesDuPont = "razadori rep\xe9r\xe9 par les gardes du pont trop pres d'eux";

// The game's music on a null sound device, the town's way into the gaol
// (44) among the story's forty-nine.
class Musiques : public audiotest::StoryMusic {
public:
    Musiques() : StoryMusic({44}) {}
};

// The town at the start of sequence 2: the bridge guards at their post,
// facing their round; the palace-door guard at his; the hero far from
// everyone, out of the bridge guards' watch.
class TownGuards : public ::testing::Test {
protected:
    TownGuards()
    {
        iPort.MiseEnPlace();
        LoadDecor("LES", &I);
        I.sequence = 2;
        I.evenement = 1;
        Port::Mets(razadori, 0.0f, -3000.0f);
        Port::Mets(lestrygon1_pont, 0.0f, 1000.0f, "pp_09les");
        Port::Mets(lestrygon2_pont, 100.0f, 1000.0f, "pp_09les");
        Port::Mets(lestrygon3_pont, 400.0f, 500.0f);
        // The tower walk's guard on his round, on his way to its west end.
        VaPretEntite(lestrygon_tour, "pp_15les", false, "Marcher", 1.0f, 1.0f, "", true, false, false);
        I.etat_lestrygon_tour = 1;
        iPort.Messages().ClearLines();
    }

    void Pas(int n = 1) { iPort.Pas(n); }
    bool Ligne(const std::string& ligne) const { return iPort.Messages().HasLine(ligne); }
    std::size_t Lignes(const std::string& ligne) const
    {
        const Strings& l = iPort.Messages().Lines();
        return static_cast<std::size_t>(std::count(l.begin(), l.end(), ligne));
    }
    Strings Marches() const { return hoist_test::Marches(iPort.Messages()); }
    // The walks ordered by the next frame.
    Strings MarchesDuPas()
    {
        iPort.Messages().ClearLines();
        Pas();
        return Marches();
    }
    // Both bridge guards walk (on the spot) on the patrol's second leg, so
    // that the patrol leaves them be.
    static void GardesDuPontEnRonde()
    {
        for (const std::string* g : {&lestrygon1_pont, &lestrygon2_pont})
            VaPretEntite(*g, "pp_09les", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
        InterfaceMoteur.etat_lestrygon1_pont = 1;
        InterfaceMoteur.etat_lestrygon2_pont = 1;
    }
    Palan iPalan;
    Port& iPort = iPalan.Monde();
    CIM& I = InterfaceMoteur;
};

// ---- The way into the gaol ----

TEST_F(TownGuards, OnlyTheGaolEndsTheSequenceWithItsMusic)
{
    const Musiques musiques;
    struct Cas {
        const char* decor;
        bool gaol;
    };
    for (const Cas c : {Cas{"POR", false}, Cas{"GEO", true}}) {
        LoadDecor(c.decor, &I);
        I.sequence = 2;
        // Out of the town the town's machines stand still: a palace-door
        // guard about to charge, footsteps the bridge changed.
        I.etat_lestrygon3_pont = 1;
        I.bruitpasrazadori = 1;
        const std::string avant = Histoire();
        Pas();
        EXPECT_EQ(I.sequence, c.gaol ? 3 : 2) << c.decor;
        EXPECT_EQ(IsMusiquePlaying(44), c.gaol) << c.decor;
        EXPECT_EQ(IsChannelPlaying(1), c.gaol) << c.decor;
        EXPECT_EQ(I.etat_lestrygon3_pont, 1) << c.decor;
        EXPECT_EQ(I.bruitpasrazadori, 1) << c.decor;
        if (!c.gaol) {
            EXPECT_EQ(Histoire(), avant) << c.decor;
        }
    }
}

// ---- The bridge's footsteps ----

TEST_F(TownGuards, OnlyTheFirstStepOntoTheNearHalfOfTheBridgeInTheQuietBringsThePalaceDoorGuard)
{
    struct Cas {
        const char* quoi;
        const char* pont;
        int32_t porte, pont1, pont2;
        bool envoye;
    };
    const Cas kCas[] = {
        {"all quiet, the near half", "t_pont03", 0, 0, 0, true},
        {"all quiet, the far half", "t_pont04", 0, 0, 0, false},
        {"the palace-door guard away", "t_pont03", 12, 0, 0, false},
        {"the first bridge guard alarmed", "t_pont03", 0, 10, 0, false},
        {"the second bridge guard alarmed", "t_pont03", 0, 1, 13, false},
        {"the bridge guards on their round", "t_pont03", 0, 1, 1, true},
    };
    for (const Cas& c : kCas) {
        I.bruitpasrazadori = 0;
        I.etat_lestrygon3_pont = c.porte;
        I.etat_lestrygon1_pont = c.pont1;
        I.etat_lestrygon2_pont = c.pont2;
        // A replacement left by another place goes first: "pas" keeps its
        // first replacement.
        IsPerso(razadori)->GetMapPasBruitages()["pas"] = "passable";
        Place(c.pont, razadori);
        iPort.Messages().ClearLines();
        Pas();
        EXPECT_EQ(I.bruitpasrazadori, 1) << c.quoi;
        EXPECT_EQ(IsPerso(razadori)->GetMapPasBruitages()["pas"], "pasbois") << c.quoi;
        EXPECT_TRUE(Ligne("sur le pont")) << c.quoi;
        EXPECT_TRUE(Ligne("Interf->etat_lestrygon1_pont : " + std::to_string(c.pont1))) << c.quoi;
        EXPECT_TRUE(Ligne("Interf->etat_lestrygon2_pont : " + std::to_string(c.pont2))) << c.quoi;
        EXPECT_TRUE(Ligne("Interf->etat_lestrygon3_pont : " + std::to_string(c.porte))) << c.quoi;
        EXPECT_EQ(Ligne("Le lestrygon de la porte du palais arrive __________________________"), c.envoye)
            << c.quoi;
        // Sent, he sets off in the same frame.
        EXPECT_EQ(Destination(lestrygon3_pont), c.envoye ? "pp_36les" : "") << c.quoi;
        EXPECT_EQ(I.etat_lestrygon3_pont, c.envoye ? 11 : c.porte) << c.quoi;
        StopPerso(lestrygon3_pont);
    }
}

TEST_F(TownGuards, LeavingTheBridgeRestoresTheStepsAndComingBackChangesThemAgain)
{
    // Onto the far half, then along the bridge to the near half: the guard
    // stays at his post, the steps change once.
    Place("t_pont04", razadori);
    Pas();
    Place("t_pont03", razadori);
    Pas(3);
    EXPECT_EQ(Lignes("sur le pont"), 1u);
    EXPECT_EQ(Lignes("Interf->etat_lestrygon3_pont : 0"), 1u);
    EXPECT_EQ(I.etat_lestrygon3_pont, 0) << "he was on the bridge already";
    EXPECT_EQ(IsPerso(razadori)->GetMapPasBruitages().at("pas"), "pasbois");

    // Off the bridge: the hero's own steps at once.
    Port::Mets(razadori, 0.0f, 2700.0f);
    Pas();
    EXPECT_EQ(I.bruitpasrazadori, 0);
    EXPECT_EQ(IsPerso(razadori)->GetMapPasBruitages().count("pas"), 0u);
    Pas(2);
    EXPECT_EQ(Lignes("sur le pont"), 1u);

    // Back on it: the planks again, and the states told again.
    Place("t_pont04", razadori);
    Pas();
    EXPECT_EQ(I.bruitpasrazadori, 1);
    EXPECT_EQ(IsPerso(razadori)->GetMapPasBruitages().at("pas"), "pasbois");
    EXPECT_EQ(Lignes("sur le pont"), 2u);
    EXPECT_EQ(Lignes("Interf->etat_lestrygon3_pont : 0"), 2u);
}

// ---- The palisade ----

TEST_F(TownGuards, BehindThePalisadeTheHeroCrouchesWhileTheSecondGuardWalksInAndRisesBeforeTheFirstArrives)
{
    GardesDuPontEnRonde();
    Place("t_palissade", razadori);
    Pas();
    ASSERT_EQ(I.etat_hero, 1);
    EXPECT_EQ(Camera_Lock, 1);
    EXPECT_EQ(name_entite_tracker, lestrygon2_pont);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(Actions(razadori), Strings{"Prendre sol 1 PauseAnim p_hex"});

    // Crouched (the end of his move pauses him), he stays so while the
    // first guard is still 800 or more from the round's end.
    VidePersoObjetCommande(razadori);
    PauseAnim(razadori);
    Port::Mets(lestrygon1_pont, -2000.0f + 800.0f, 1000.0f, "pp_09les");
    Pas(2);
    EXPECT_EQ(I.etat_hero, 1);
    Port::Mets(lestrygon1_pont, -2000.0f + 799.0f, 1000.0f, "pp_09les");
    Pas();
    EXPECT_EQ(I.etat_hero, 2);
    EXPECT_FALSE(IsPerso(razadori)->pause);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_EQ(Camera_Lock, 0);

    // Up again, still behind the palisade and the second guard still on
    // his way in: he does not crouch again until that guard turns back.
    Pas(2);
    EXPECT_EQ(I.etat_hero, 2);
    EXPECT_TRUE(Actions(razadori).empty());
    VaPretEntite(lestrygon2_pont, "pp_28les", false, "Marcher", 50.0f, 50.0f, "", true, false, false);
    Pas();
    EXPECT_EQ(I.etat_hero, 0);
}

TEST_F(TownGuards, ThePalisadeHidesOnlyFromTheSecondGuardOnHisWayInAndOnlyWhileTheHeroStaysBehindIt)
{
    struct Cas {
        const char* quoi;
        int32_t etat;
        bool derriere;
        const char* second;  // where the second guard walks
        bool accroupi;       // still going down
        int32_t suite;
    };
    const Cas kCas[] = {
        {"behind it, the second guard walking in", 0, true, "pp_09les", false, 1},
        {"behind it, the second guard walking back", 0, true, "pp_28les", false, 0},
        {"in the open, the second guard walking in", 0, false, "pp_09les", false, 0},
        {"crouched, stepping out", 1, false, "pp_09les", false, 2},
        {"crouched, staying", 1, true, "pp_09les", false, 1},
        {"still going down, stepping out", 1, false, "pp_09les", true, 1},
        {"up, the second guard walking in", 2, true, "pp_09les", false, 2},
        {"up, the second guard walking back", 2, true, "pp_28les", false, 0},
    };
    for (const Cas& c : kCas) {
        GardesDuPontEnRonde();
        VaPretEntite(lestrygon2_pont, c.second, false, "Marcher", -1.0f, -1.0f, "", true, false, false);
        I.etat_hero = c.etat;
        if (c.accroupi)
            SendPersoObjetCommande(razadori, "Prendre sol", 1, false, "PauseAnim", razadori);
        if (c.derriere)
            Place("t_palissade", razadori);
        else
            Port::Mets(razadori, 1000.0f, 1700.0f);
        Pas();
        EXPECT_EQ(I.etat_hero, c.suite) << c.quoi;
        VidePersoObjetCommande(razadori);
    }
}

// ---- The palace-door guard ----

TEST_F(TownGuards, ThePalaceDoorGuardChargesAHeroWithin500AndShootsHimOnceHeHasTurned)
{
    Port::Mets(lestrygon3_pont, 400.0f, 500.0f, "pp_36les");
    // Behind him, and turned from him.
    Port::Mets(razadori, 400.0f, 500.0f - 500.0f, "t_hex_tomb");
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon3_pont, 0);
    Port::Mets(razadori, 400.0f, 500.0f - 499.0f, "t_hex_tomb");
    Pas();
    EXPECT_EQ(I.etat_lestrygon3_pont, 1);

    // 1: the hero taken over, the guard runs at him.
    VaPretEntite(lestrygon3_pont, "pp_36les", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    EXPECT_EQ(MarchesDuPas(), Strings{"p_lep03 p_hex Courir 200 1 0"});
    EXPECT_TRUE(Ligne("p_lep03 stopp\xe9"));
    EXPECT_EQ(I.etat_lestrygon3_pont, 2);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(Destination(lestrygon3_pont), razadori);

    // 2: there, the two turn to each other.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon3_pont, 2);
    StopPerso(lestrygon3_pont);
    Pas();
    EXPECT_EQ(I.etat_lestrygon3_pont, 3);
    ASSERT_EQ(Actions(lestrygon3_pont).size(), 1u);
    EXPECT_EQ(Actions(lestrygon3_pont).front().rfind("Tourner", 0), 0u);
    ASSERT_EQ(Actions(razadori).size(), 1u);
    EXPECT_EQ(Actions(razadori).front().rfind("Tourner", 0), 0u);

    // 3: his turn over, he shoots.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon3_pont, 3);
    VidePersoObjetCommande(lestrygon3_pont);
    Pas();
    EXPECT_EQ(I.etat_lestrygon3_pont, 4);
    EXPECT_TRUE(TirMortel(lestrygon3_pont));
    const Strings tir = Actions(lestrygon3_pont);
    Pas(3);
    EXPECT_EQ(Actions(lestrygon3_pont), tir) << "once";
}

TEST_F(TownGuards, SentToTheBridgeThePalaceDoorGuardWaitsThereAndChargesAHeroWithin400)
{
    I.etat_lestrygon3_pont = 10;
    Port::Mets(razadori, 0.0f, 2700.0f);
    EXPECT_EQ(MarchesDuPas(), Strings{"p_lep03 pp_36les Marcher 30 1 0"});
    EXPECT_EQ(I.etat_lestrygon3_pont, 11);
    EXPECT_TRUE(Ligne(" VaPretEntite(lestrygon3_pont, string(pp_36les)) = 1"));
    EXPECT_EQ(name_entite_tracker, lestrygon3_pont);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(Actions(razadori), Strings{"Marcher 2"});

    // 11: on his way, the camera on him; there, back to the hero.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon3_pont, 11);
    Arrive(lestrygon3_pont, "pp_36les");
    Pas();
    EXPECT_EQ(I.etat_lestrygon3_pont, 12);
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_FALSE(GetIa(razadori));

    // 12: he waits for a hero within 400.
    Port::Mets(razadori, 600.0f, 2400.0f + 400.0f);
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon3_pont, 12);
    Port::Mets(razadori, 600.0f, 2400.0f + 399.0f);
    Pas();
    EXPECT_EQ(I.etat_lestrygon3_pont, 1);
    EXPECT_EQ(MarchesDuPas(), Strings{"p_lep03 p_hex Courir 200 1 0"});
    EXPECT_EQ(I.etat_lestrygon3_pont, 2);
}

// ---- The bridge guards' patrol ----

TEST_F(TownGuards, TheBridgeGuardsStandTwoSecondsAtTheirPostThenTheFirstSetsOff)
{
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_pont, 0);
    EXPECT_NEAR(I.time_lestrygon1_pont, Temps(&I), 1e-4f) << "the pause starts";
    const float debut = I.time_lestrygon1_pont;

    // The clock stands at the pause's start while the time runs.
    Pas();
    EXPECT_EQ(I.time_lestrygon1_pont, debut);
    I.time_lestrygon1_pont = Temps(&I) + 1.0f / 60.0f - 1.99f;
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_pont, 0);
    EXPECT_TRUE(Actions(lestrygon1_pont).empty());
    I.time_lestrygon1_pont = Temps(&I) + 1.0f / 60.0f - 2.01f;
    EXPECT_EQ(MarchesDuPas(), Strings{"p_lep01 pp_09les Marcher 30 1 0"});
    EXPECT_EQ(I.etat_lestrygon1_pont, 1);
    EXPECT_EQ(I.etat_lestrygon2_pont, 0) << "the second waits for a gap";
    EXPECT_EQ(Actions(lestrygon1_pont), Strings{"Defaut 2"});
    EXPECT_EQ(Actions(lestrygon2_pont), Strings{"Defaut 2"});
}

TEST_F(TownGuards, TheBridgeGuardsPauseOnlyWhenNeitherWalks)
{
    for (const std::string* marcheur : {&lestrygon1_pont, &lestrygon2_pont}) {
        I.time_lestrygon1_pont = 0.0f;
        VaPretEntite(*marcheur, "pp_09les", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
        Pas(2);
        EXPECT_EQ(I.time_lestrygon1_pont, 0.0f) << *marcheur;
        // Walking when the pause would end, they do not set off.
        I.time_lestrygon1_pont = Temps(&I) - 10.0f;
        Pas();
        EXPECT_EQ(I.etat_lestrygon1_pont, 0) << *marcheur;
        StopPerso(*marcheur);
    }
}

TEST_F(TownGuards, TheSecondBridgeGuardFollowsOnlyMoreThan100BehindTheFirst)
{
    I.etat_lestrygon1_pont = 1;
    VaPretEntite(lestrygon1_pont, "pp_09les", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    Port::Mets(lestrygon1_pont, 0.0f, 1000.0f, "pp_09les");
    Port::Mets(lestrygon2_pont, 100.0f, 1000.0f, "pp_09les");
    EXPECT_TRUE(MarchesDuPas().empty());
    EXPECT_EQ(I.etat_lestrygon2_pont, 0);
    Port::Mets(lestrygon1_pont, -1.0f, 1000.0f, "pp_09les");
    EXPECT_EQ(MarchesDuPas(), Strings{"p_lep02 pp_09les Marcher 30 1 0"});
    EXPECT_EQ(I.etat_lestrygon2_pont, 1);
    // Once behind him, no second order.
    Port::Mets(lestrygon1_pont, -500.0f, 1000.0f, "pp_09les");
    EXPECT_TRUE(MarchesDuPas().empty());
}

TEST_F(TownGuards, AtTheRoundsEndBothBridgeGuardsWalkBackSideBySideAndThePauseStartsAgain)
{
    GardesDuPontEnRonde();
    I.time_lestrygon1_pont = 5.0f;
    // One of them still on his way: they wait for him.
    Arrive(lestrygon1_pont, "pp_09les");
    EXPECT_TRUE(MarchesDuPas().empty());
    EXPECT_EQ(I.etat_lestrygon1_pont, 1);

    Arrive(lestrygon2_pont, "pp_09les");
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_lep01 pp_28les Marcher 50 1 0", "p_lep02 pp_28les Marcher 50 1 0"}));
    EXPECT_TRUE(Ligne("p_lep02 stopp\xe9"));
    EXPECT_EQ(I.etat_lestrygon1_pont, 0);
    EXPECT_EQ(I.etat_lestrygon2_pont, 0);
    EXPECT_EQ(I.time_lestrygon1_pont, 0.0f);
    EXPECT_EQ(Actions(lestrygon1_pont), Strings{"Defaut 1"});
    EXPECT_EQ(Actions(lestrygon2_pont), Strings{"Defaut 1"});
    EXPECT_EQ(Destination(lestrygon1_pont), "pp_28les");
    EXPECT_EQ(Destination(lestrygon2_pont), "pp_28les");

    // Back at the post, the pause starts again.
    Arrive(lestrygon1_pont, "pp_28les");
    Arrive(lestrygon2_pont, "pp_28les");
    Pas();
    EXPECT_NEAR(I.time_lestrygon1_pont, Temps(&I), 1e-4f);
}

// ---- The bridge guards' watch ----

TEST_F(TownGuards, TheBridgeGuardsSeeTheHeroOnlyInTheOpenWithThePalaceDoorGuardAtHisPostAndFeelHimTooClose)
{
    enum Alarme { aucune, vu, tropPres };
    struct Cas {
        const char* quoi;
        float x, z;     // the hero
        float d1, d2;   // each guard's distance north of him
        bool v1, v2;    // each guard faces him, or has turned away
        int32_t porte;  // the palace-door guard's state
        Alarme alarme;
    };
    const Cas kCas[] = {
        {"seen in the open", -1500, 2000, 600, 700, true, true, 0, vu},
        {"seen by the first only", -1500, 2000, 600, 700, true, false, 0, vu},
        {"seen by the second only", -1500, 2000, 600, 700, false, true, 0, vu},
        {"seen at 2999", -1500, 2000, 2999, 2999, true, true, 0, vu},
        {"seen, the other guard 3000 away", -1500, 2000, 600, 3000, true, true, 0, aucune},
        {"seen, the palace-door guard away", -1500, 2000, 600, 700, true, true, 12, aucune},
        {"seen behind the palisade", -1000, 1400, 600, 700, true, true, 0, aucune},
        {"seen on the tombs' bridge", -500, 0, 600, 700, true, true, 0, aucune},
        {"seen on the platform", 1000, 0, 600, 700, true, true, 0, aucune},
        {"unseen at 400", -1500, 2000, 400, 700, false, false, 0, aucune},
        {"unseen at 399", -1500, 2000, 399, 700, false, false, 0, tropPres},
        {"unseen, the second guard at 399", -1500, 2000, 700, 399, false, false, 0, tropPres},
        {"seen at 399 on the tombs' bridge", -500, 0, 399, 700, true, true, 0, tropPres},
        {"at 399, the palace-door guard away", -1500, 2000, 399, 700, false, false, 12, tropPres},
        {"seen at 399 behind the palisade", -1000, 1400, 399, 700, true, true, 0, aucune},
    };
    for (const Cas& c : kCas) {
        I.etat_lestrygon1_pont = I.etat_lestrygon2_pont = 0;
        I.etat_lestrygon3_pont = c.porte;
        Active("t_lesgeo01");
        Port::Mets(razadori, c.x, c.z);
        // Turned away, a guard looks north-east, away from him.
        Port::Mets(lestrygon1_pont, c.x, c.z + c.d1, c.v1 ? razadori : "pp_17les");
        Port::Mets(lestrygon2_pont, c.x + 0.5f, c.z + c.d2, c.v2 ? razadori : "pp_17les");
        iPort.Messages().ClearLines();
        Pas();
        // Alarmed, they set off in the same frame.
        EXPECT_EQ(I.etat_lestrygon1_pont, c.alarme != aucune ? 11 : 0) << c.quoi;
        EXPECT_EQ(I.etat_lestrygon2_pont, c.alarme != aucune ? 11 : 0) << c.quoi;
        EXPECT_EQ(Ligne(kVuParLesGardesDuPont), c.alarme == vu) << c.quoi;
        EXPECT_EQ(Ligne(kTropPresDesGardesDuPont), c.alarme == tropPres) << c.quoi;
        // Only being seen shuts the way into the gaol.
        EXPECT_EQ(IsActive("t_lesgeo01"), c.alarme != vu) << c.quoi;
        for (const std::string* g : {&lestrygon1_pont, &lestrygon2_pont})
            StopPerso(*g);
    }
}

// ---- The bridge guards' alarm ----

TEST_F(TownGuards, AlarmedTheBridgeGuardsRunAtTheHeroFaceHimAndTheNearerShoots)
{
    Port::Mets(razadori, -1500.0f, 2000.0f);
    Port::Mets(lestrygon1_pont, -1500.0f, 2700.0f, razadori);
    Port::Mets(lestrygon2_pont, -1500.0f, 2600.0f, razadori);
    I.etat_lestrygon1_pont = I.etat_lestrygon2_pont = 10;

    // 10: the camera locked on the nearer, both run.
    EXPECT_EQ(MarchesDuPas(), (Strings{"p_lep01 p_hex Courir 10 1 0", "p_lep02 p_hex Courir 10 1 0"}));
    EXPECT_EQ(I.etat_lestrygon1_pont, 11);
    EXPECT_EQ(I.etat_lestrygon2_pont, 11);
    EXPECT_EQ(Camera_Lock, 1);
    EXPECT_EQ(name_entite_tracker, lestrygon2_pont);
    EXPECT_TRUE(Ligne("dist avec les lestrygons du pont700"));

    // 11: the first there stops both; they face the hero, who is taken
    // over.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon1_pont, 11);
    Port::Mets(lestrygon2_pont, -1500.0f, 2010.0f, razadori);
    StopPerso(lestrygon2_pont);
    Port::Mets(lestrygon1_pont, -1700.0f, 2000.0f, "pp_28les");
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_pont, 12);
    EXPECT_EQ(I.etat_lestrygon2_pont, 12);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(Camera_Lock, 0);
    for (const std::string* g : {&lestrygon1_pont, &lestrygon2_pont})
        EXPECT_FALSE(IsEnDeplacement(*g)) << *g;
    ASSERT_EQ(Actions(lestrygon1_pont).size(), 1u) << "he turns to the hero";
    EXPECT_EQ(Actions(lestrygon1_pont).front().rfind("Tourner", 0), 0u);
    EXPECT_TRUE(Actions(lestrygon2_pont).empty()) << "he faces him already";

    // 12: the nearer shoots, the camera on him; then nothing more.
    Pas();
    EXPECT_EQ(I.etat_lestrygon1_pont, 13);
    EXPECT_EQ(I.etat_lestrygon2_pont, 13);
    EXPECT_EQ(name_entite_tracker, lestrygon2_pont);
    EXPECT_TRUE(TirMortel(lestrygon2_pont));
    EXPECT_FALSE(Tire(lestrygon1_pont));
    const std::string avant = Histoire();
    Pas(3);
    EXPECT_EQ(Histoire(), avant);
    EXPECT_EQ(Actions(lestrygon2_pont).size(), 1u);
}

TEST_F(TownGuards, TheNearerBridgeGuardIsWatchedAndShootsTheSecondOnATie)
{
    struct Cas {
        float x1, x2;  // the first guard east of the hero, the second north
        const std::string* tireur;
    };
    const Cas kCas[] = {
        {600, 700, &lestrygon1_pont},
        {700, 600, &lestrygon2_pont},
        {650, 650, &lestrygon2_pont},
    };
    for (const Cas& c : kCas) {
        Port::Mets(razadori, -1500.0f, 2000.0f);
        Port::Mets(lestrygon1_pont, -1500.0f + c.x1, 2000.0f, razadori);
        Port::Mets(lestrygon2_pont, -1500.0f, 2000.0f + c.x2, razadori);
        ASSERT_EQ(Distance(lestrygon1_pont, razadori) == Distance(lestrygon2_pont, razadori), c.x1 == c.x2);
        I.etat_lestrygon1_pont = I.etat_lestrygon2_pont = 10;
        Pas();
        EXPECT_EQ(name_entite_tracker, *c.tireur) << c.x1 << " " << c.x2;
        I.etat_lestrygon1_pont = I.etat_lestrygon2_pont = 12;
        Pas();
        EXPECT_EQ(name_entite_tracker, *c.tireur) << c.x1 << " " << c.x2;
        EXPECT_TRUE(TirMortel(*c.tireur)) << c.x1 << " " << c.x2;
        EXPECT_FALSE(Tire(*c.tireur == lestrygon1_pont ? lestrygon2_pont : lestrygon1_pont)) << c.x1 << " " << c.x2;
        for (const std::string* g : {&lestrygon1_pont, &lestrygon2_pont}) {
            VidePersoObjetCommande(*g);
            StopPerso(*g);
        }
    }
}

// ---- The palace tower's guard ----

class PalaceTower : public TownGuards {
protected:
    PalaceTower() { Place("t_tour_palais", razadori); }
};

TEST_F(PalaceTower, TheGuardStepsOutGoesRoundAndComesOutOfTheTowerAtTheHero)
{
    Pas();
    ASSERT_EQ(I.etat_lestrygon_palais, 1);
    EXPECT_TRUE(Ligne("razadori rep\xe9r\xe9 par la tour du palais"));
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, lestrygon_palais);
    EXPECT_NEAR(I.time_razadori, Temps(&I), 1e-4f);
    EXPECT_EQ(Actions(lestrygon_palais), Strings{"Marcher 2"}) << "facing the hero already, he does not turn";

    // 1: his steps over, the camera watches the tower's exit.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon_palais, 1);
    VidePersoObjetCommande(lestrygon_palais);
    Pas();
    EXPECT_EQ(I.etat_lestrygon_palais, 2);
    EXPECT_EQ(name_entite_tracker, "t_sortie_tour_palais");
    EXPECT_NEAR(I.time_razadori, Temps(&I), 1e-4f);

    // 2: three seconds later he comes out of it running.
    I.time_razadori = Temps(&I) + 1.0f / 60.0f - 2.99f;
    Pas();
    EXPECT_EQ(I.etat_lestrygon_palais, 2);
    I.time_razadori = Temps(&I) + 1.0f / 60.0f - 3.01f;
    EXPECT_EQ(MarchesDuPas(), Strings{"p_lepa p_hex Courir 150 1 0"});
    EXPECT_EQ(I.etat_lestrygon_palais, 3);
    EXPECT_EQ(name_entite_tracker, lestrygon_palais);
    EXPECT_LT(Distance(lestrygon_palais, "t_sortie_tour_palais"), 1.0f);

    // 3: there, they face each other; 4: he shoots.
    Pas();
    EXPECT_EQ(I.etat_lestrygon_palais, 3);
    StopPerso(lestrygon_palais);
    Pas();
    EXPECT_EQ(I.etat_lestrygon_palais, 4);
    VidePersoObjetCommande(lestrygon_palais);
    Pas();
    EXPECT_EQ(I.etat_lestrygon_palais, 5);
    EXPECT_TRUE(TirMortel(lestrygon_palais));
}

TEST_F(PalaceTower, TheGuardGoesOnOnlyWhileTheHeroStaysAtTheTowersFoot)
{
    // Each state with what would take it on, the hero just outside.
    struct Cas {
        int32_t etat;
        std::function<void()> pret;
    };
    const Cas kCas[] = {
        {0, [] {}},
        {1, [] {}},
        {2, [this] { I.time_razadori = Temps(&I) - 10.0f; }},
        {3, [] { StopPerso(lestrygon_palais); }},
        {4, [] {}},
    };
    for (const Cas& c : kCas) {
        I.etat_lestrygon_palais = c.etat;
        c.pret();
        Port::Mets(razadori, 2000.0f, 2000.0f - 200.0f);
        Pas();
        EXPECT_EQ(I.etat_lestrygon_palais, c.etat) << c.etat;
        EXPECT_TRUE(Actions(lestrygon_palais).empty()) << c.etat;
        Place("t_tour_palais", razadori);
        Pas();
        EXPECT_EQ(I.etat_lestrygon_palais, c.etat + 1) << c.etat;
        VidePersoObjetCommande(lestrygon_palais);
        VidePersoObjetCommande(razadori);
    }
}

TEST_F(PalaceTower, TheGuardDoesNotStirDuringABridgeAlarm)
{
    for (int32_t pont : {10, 13}) {
        I.etat_lestrygon1_pont = I.etat_lestrygon2_pont = pont;
        Pas();
        EXPECT_EQ(I.etat_lestrygon_palais, 0) << pont;
        EXPECT_TRUE(Actions(lestrygon_palais).empty()) << pont;
    }
    GardesDuPontEnRonde();
    Pas();
    EXPECT_EQ(I.etat_lestrygon_palais, 1);
}

// ---- The tower walk's guard ----

TEST_F(TownGuards, TheTowerWalksGuardLooksRightAndLeftAtEachEndOfHisRound)
{
    struct Cas {
        int32_t etape;
        const char* vers;
        int32_t suite;
    };
    const Cas kCas[] = {{0, "pp_15les", 1}, {1, "pp_14les", 2}, {2, "pp_17les", 0}};
    for (const Cas& c : kCas) {
        // Between two of his waypoints, standing.
        Port::Mets(lestrygon_tour, 300.0f, 4000.0f);
        StopPerso(lestrygon_tour);
        VidePersoObjetCommande(lestrygon_tour);
        I.etat_lestrygon_tour = c.etape;
        const Strings marches = MarchesDuPas();
        EXPECT_EQ(marches, Strings{std::string("p_let ") + c.vers + " Marcher 1 1 0"}) << c.etape;
        EXPECT_EQ(I.etat_lestrygon_tour, c.suite) << c.etape;
        EXPECT_EQ(Actions(lestrygon_tour), (Strings{"Regard droite 1", "Regard gauche 1"})) << c.etape;
        // On his way, nothing more.
        EXPECT_TRUE(MarchesDuPas().empty()) << c.etape;
        EXPECT_EQ(I.etat_lestrygon_tour, c.suite) << c.etape;
    }
}

TEST_F(TownGuards, DuringABridgeAlarmTheTowerWalksGuardDoesNotSetOutOnHisRound)
{
    I.etat_lestrygon1_pont = I.etat_lestrygon2_pont = 13;
    Port::Mets(lestrygon_tour, 300.0f, 4000.0f);
    for (int32_t etape : {0, 1, 2}) {
        StopPerso(lestrygon_tour);
        VidePersoObjetCommande(lestrygon_tour);
        I.etat_lestrygon_tour = etape;
        const bool part = etape != 0;
        EXPECT_EQ(MarchesDuPas().size(), part ? 1u : 0u) << etape;
        EXPECT_EQ(I.etat_lestrygon_tour, part ? (etape + 1) % 3 : 0) << etape;
    }
}

TEST_F(TownGuards, TheTowerWalksGuardSeesOnlyWhileHeLooksAndOnlyTheGroundHeWatches)
{
    struct Cas {
        const char* anim;
        const char* ou;  // the hero's trigger, or none: 300 beside the ground
        float ecart;     // degrees between the guard's facing and the hero
        bool vu;
    };
    const Cas kCas[] = {
        {"regard droite", "t_zone1_tour", 0, true},   {"regard gauche", "t_zone2_tour", 0, true},
        {"pause", "t_zone1_tour", 0, false},          {"regard droite", nullptr, 0, false},
        {"regard gauche", "t_zone1_tour", 110, true}, {"regard gauche", "t_zone1_tour", 130, false},
    };
    for (const Cas& c : kCas) {
        I.etat_lestrygon_tour = 1;
        if (c.ou != nullptr)
            Place(c.ou, razadori);
        else
            Port::Mets(razadori, -600.0f, 3600.0f - 300.0f);
        // On his walk, 400 north of the hero, facing a mark (the palace
        // guard, far from his tower) that far round from him.
        const V3 heros = IsPerso(razadori)->GetPivotRepere()->Translation(C3DFrame::World());
        const float a = c.ecart * 3.14159265f / 180.0f;
        Port::Mets(lestrygon_palais, heros[0] + 500.0f * std::sin(a), heros[2] + 400.0f - 500.0f * std::cos(a));
        Port::Mets(lestrygon_tour, heros[0], heros[2] + 400.0f, lestrygon_palais);
        VaPretEntite(lestrygon_tour, "pp_14les", false, "Marcher", 1.0f, 1.0f, "", true, false, false);
        VidePersoObjetCommande(lestrygon_tour);
        ASSERT_TRUE(GoPersoObjetEtat(lestrygon_tour, c.anim, false)) << c.anim;
        GoCamera(1);
        UnLock();
        iPort.Messages().ClearLines();
        Pas();
        const std::string quoi = std::string(c.anim) + " " + (c.ou != nullptr ? c.ou : "-") + " " +
                                 std::to_string(c.ecart);
        EXPECT_EQ(I.etat_lestrygon_tour, c.vu ? 10 : 1) << quoi;
        EXPECT_EQ(Ligne("razadori rep\xe9r\xe9 par la tour"), c.vu) << quoi;
        if (!c.vu)
            continue;
        EXPECT_EQ(GetNumCamera(), 8) << quoi;
        EXPECT_EQ(Camera_Lock, 1) << quoi;
        EXPECT_TRUE(GetIa(razadori)) << quoi;
        EXPECT_EQ(name_entite_tracker, lestrygon_tour) << quoi;
        EXPECT_FALSE(IsEnDeplacement(lestrygon_tour)) << quoi;
        EXPECT_EQ(Actions(lestrygon_tour).back(), "Marcher 1") << quoi;
        StopIa(razadori);
    }
}

TEST_F(TownGuards, SeenFromTheTowerWalkTheHeroIsShotByTheGuardComingOutAtHim)
{
    Place("t_zone1_tour", razadori);
    I.etat_lestrygon_tour = 10;
    SendPersoObjetCommande(lestrygon_tour, "Marcher", 1, true);

    // 10: gone from the walk, the camera on the tower's exit.
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon_tour, 10);
    VidePersoObjetCommande(lestrygon_tour);
    Pas();
    EXPECT_EQ(I.etat_lestrygon_tour, 11);
    EXPECT_EQ(name_entite_tracker, "t_sortie_tour");
    EXPECT_NEAR(I.time_razadori, Temps(&I), 1e-4f);

    // 11: three seconds later he comes out running at the hero.
    I.time_razadori = Temps(&I) + 1.0f / 60.0f - 2.99f;
    Pas();
    EXPECT_EQ(I.etat_lestrygon_tour, 11);
    I.time_razadori = Temps(&I) + 1.0f / 60.0f - 3.01f;
    EXPECT_EQ(MarchesDuPas(), Strings{"p_let p_hex Courir 100 1 0"});
    EXPECT_EQ(I.etat_lestrygon_tour, 12);
    EXPECT_EQ(name_entite_tracker, lestrygon_tour);
    EXPECT_LT(Distance(lestrygon_tour, "t_sortie_tour"), 1.0f);
    EXPECT_EQ(Destination(lestrygon_tour), razadori);

    // 12: there, he shoots and the camera is free again.
    Lock();
    Pas(2);
    EXPECT_EQ(I.etat_lestrygon_tour, 12);
    StopPerso(lestrygon_tour);
    Pas();
    EXPECT_EQ(I.etat_lestrygon_tour, 13);
    EXPECT_TRUE(TirMortel(lestrygon_tour));
    EXPECT_EQ(Camera_Lock, 0);
}

// ---- The capture ----

TEST_F(TownGuards, ACaptureBringsTheHeroBeforeTheThroneOnceItsFadeInIsOver)
{
    Active(boros);
    I.etat_anthipathes = 1;
    FadeIn(1);
    Pas(2);
    EXPECT_EQ(I.sequence, 2) << "the fade runs";
    Port::FinDesFondus();
    Pas();
    EXPECT_EQ(I.sequence, 3);
    EXPECT_FALSE(IsActive(boros));
    EXPECT_TRUE(bfadeout) << "the fade that uncovers him";
    EXPECT_EQ(gcouleur, 0);
    EXPECT_EQ(IsPerso(razadori)->GetNameDecor(), "GEO");
    EXPECT_LT(Distance(razadori, "t_her_trone"), 1.0f);
}

TEST_F(TownGuards, NoCaptureWithoutBothTheCaptureAndTheEndOfAFadeIn)
{
    struct Cas {
        const char* quoi;
        int32_t anthipathes;
        bool fondu;  // a fade-in started and ended
    };
    const Cas kCas[] = {
        {"not caught, a fade over", 0, true},
        {"caught, no fade", 1, false},
        {"the gaol's next state, a fade over", 2, true},
    };
    for (const Cas& c : kCas) {
        Active(boros);
        I.etat_anthipathes = c.anthipathes;
        bfadein = bfadeout = false;
        if (c.fondu) {
            FadeIn(1);
            Port::FinDesFondus();
        }
        Pas();
        EXPECT_EQ(I.sequence, 2) << c.quoi;
        EXPECT_TRUE(IsActive(boros)) << c.quoi;
        EXPECT_FALSE(bfadeout) << c.quoi;
        EXPECT_EQ(IsPerso(razadori)->GetNameDecor(), "LES") << c.quoi;
    }
}

// ---- The town on the game's frame loop ----

class TownWalkthrough : public TownGuards {
protected:
    bool Jusqua(const std::function<bool()>& condition, int limite = 600) { return iPort.Jusqua(condition, limite); }
};

#define ETAPE(condition) ASSERT_TRUE(Jusqua([&] { return (condition); })) << #condition << "\n" << Histoire()

TEST_F(TownWalkthrough, BehindThePalisadeWhileTheGuardsGoRoundSavedAndLoadedThenIntoTheGaol)
{
    const Musiques musiques;
    // East of the guards' post, behind their backs.
    Port::Mets(razadori, 1000.0f, 1700.0f);

    // The guards' pause at their post, then the first sets off and the
    // second follows him.
    ETAPE(I.etat_lestrygon1_pont == 1);
    EXPECT_GT(Temps(&I), 2.0f);
    EXPECT_EQ(Destination(lestrygon1_pont), "pp_09les");
    Port::Mets(lestrygon1_pont, -500.0f, 1000.0f, "pp_09les");
    ETAPE(I.etat_lestrygon2_pont == 1);
    EXPECT_EQ(Destination(lestrygon2_pont), "pp_09les");

    // The hero slips behind the palisade and crouches there.
    Place("t_palissade", razadori);
    ETAPE(I.etat_hero == 1);
    ETAPE(IsPerso(razadori)->pause);
    EXPECT_EQ(GetPersoAnim(razadori), "prendre sol - pause");
    EXPECT_EQ(I.etat_lestrygon1_pont, 1) << "unseen";

    // Saved and loaded crouched: the story goes on as it stood.
    iPort.Frame(10);
    {
        const std::string histoire = Histoire(), bloc = Bloc();
        I.Init();
        ASSERT_TRUE(Charge(bloc));
        I.Mode(CIM::kModeJeu);
        EXPECT_EQ(Histoire(), histoire);
        EXPECT_EQ(Bloc(), bloc);
        EXPECT_EQ(I.etat_hero, 1);
    }

    // The first guard nears the round's end: the hero rises.
    Port::Mets(lestrygon1_pont, -1500.0f, 1000.0f, "pp_09les");
    Port::Mets(lestrygon2_pont, -1300.0f, 1000.0f, "pp_09les");
    ETAPE(I.etat_hero == 2);
    EXPECT_FALSE(IsPerso(razadori)->pause);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, razadori);

    // At the end both turn back; the palisade is free again.
    Arrive(lestrygon1_pont, "pp_09les");
    Arrive(lestrygon2_pont, "pp_09les");
    ETAPE(I.etat_lestrygon1_pont == 0);
    ETAPE(I.etat_hero == 0);
    EXPECT_EQ(I.etat_lestrygon2_pont, 0);

    // Behind their backs he passes the gaol's door.
    Port::Mets(lestrygon1_pont, -1000.0f, 1000.0f, "pp_28les");
    Port::Mets(lestrygon2_pont, -900.0f, 1000.0f, "pp_28les");
    Place("t_lesgeo01", razadori);
    iPort.Frame(3);
    EXPECT_LT(I.etat_lestrygon1_pont, 10) << Histoire();
    Place("t_geoles01", razadori);
    EXPECT_EQ(I.decors, "GEO");
    ETAPE(I.sequence == 3);
    EXPECT_TRUE(IsMusiquePlaying(44));
    EXPECT_EQ(I.GameOver, 0);
    // The gaol lights its torches, an effect this world does not have.
    iPort.Messages().Expect("CEffetsScriptLexico() :");
    EXPECT_TRUE(iPort.Messages().HasLine(" fir.eff Fichier script introuvable !!"));
}

} // namespace
