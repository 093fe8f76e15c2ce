// The world of the tests of mission 4's first episode from Charon's fare
// on, on the scenario harness: the bank of the Styx "STY", the judges'
// hall "SAJ" and the brink of Tartarus "ENF", with the triggers, the
// cameras, the cast and the scene databases the sequences name, the
// fades, the dialogue entries of the souls' complaint, the hearing and the
// verdicts, and the moves the sequences wait for. The story stands at
// mission 4, episode 1, in "STY" (loaded from its database), as sequence
// 1 leaves it: Kopeas gone with the gem, the hero "p_hex" before Charon
// with the sword "x_epee", the trident "x_tri" and the libation recipe in
// his inventory. The harness's figures walk on the spot: a test puts a
// walker where he goes.
//
// The ground (x, z; the harness's y grows downward), with a few waypoints
// on each bank for the walks:
//   "STY": the hero at (0, -1200) facing north, Charon "p_cha" on his boat
//   "x_bch" at (0, -1100) facing him, the boat's mooring "t_bch_sty"
//   (0, -1000); Kopeas "p_amk" at his departure "t_depart_styx_amk"
//   (-1500, -1500); the souls "p_am1" to "p_am13" in a row from
//   (-2000, -3000) westwards. The far bank: the landing "t_her_cer" (0, 0);
//   the corridor "t_bouffe_pas_her" x -150..150, z -100..1100; the judges'
//   door "t_stysaj01" (0, 1000, radius 50) at its end, its far side
//   "t_stysaj02" (0, 800) inside it; the refuge "t_bouffe_pas_her02"
//   (-600, 0, radius 100) off it; Cerberus "p_cer" at (600, 600) facing
//   west. Cameras 3 (the landing's) and 6 (Charon's).
//   "SAJ": the hero's origin (0, -1000) facing north; the door back
//   "t_sajsty01" (0, -1500); the hearing's trigger "t_declanche_jugement"
//   (0, 0, radius 100); "t_jugement" (0, 300); the judges on their
//   platforms, Minos "p_min" on "x_eju01" (0, 1000), Rhadamanthe "p_rad"
//   on "x_eju02" (500, 1000), Eaque "p_eaq" on "x_eju03" (-500, 1000), with
//   the camera marks "t_mino", "t_rama", "t_eaqe" at their feet; the ways
//   out "t_eju_cel" (0, 2000), "t_eju_asp" (1000, 2000), "t_eju_tar"
//   (-1000, 2000); the boxes "x_box01_saj" to "x_box04_saj" (the fourth
//   off). Camera 2.
//   "ENF": the hero's origin (0, -1000) facing north, Mikis' "p_mik" (0, 0)
//   facing south; the edge zones "t_zone_mur1" (-1000, 500), "t_zone_mur2"
//   (0, 1000), "t_zone_mur3" (1000, 500), radius 100; the markers
//   "x_petri" and "x_suicide"; a wall across x = 500 (z -1000..1000), so
//   that from the third zone the hero cannot see Mikis' start. Camera 1.
//
// Moves (three frames a state): Charon holds his hand out with "Prend"
// ("prend", then "prend boucle", where he rests), closes it with "Prend
// fin" ("prend fin", "prend fin2", "pause"), withdraws it with "Repose"
// ("repose", "pause"), refuses with "Refuse" (back to "prend boucle"); the
// boat and Charon push the pole with "Pousse perche", the boat into
// "ramene perche - pause", where it rests, Charon back to "pause"; the
// boat has "start". The hero: "Prendre mosaique haut", "Jouer flute"
// ("jouer flute"), "Reculer peur" and "Courir" back to "pause";
// "Combattre" through "combattre" and "fin - combattre"; "Meurt fleche"
// into "mort fleche"; "debut tomber" goes on into "tomber", where he
// rests (Mikis too). Cerberus: "Grogne" ("grogne"), "Courir" through
// "courir" and "fin courir" back to "pause", "Attaque" into "devore
// cycle". Mikis: "Pousse" back to "pause", "tombe mort" into "mort". The
// platforms: "Descend" through "eju descend" into "eju descend stop".
// Every other command plays one frame from "pause" and comes back.
//
// The dialogue entries: the souls' complaint "4.1.1.6.1"; the question
// "4.1.3.1.1" (seven lines) and its three answers, subjects "4.1.3.1.2" to
// "4.1.3.1.4"; the deliberation "4.1.3.3.1" (32 lines); dialogues 1 and 2
// of the merchant (4), the prostitute (5) and the slave (6), three lines
// each but the slave's first, four; the murders "4.1.3.7.1" (three
// lines); the summing up "4.1.3.8.1" (17 lines); the verdicts "4.1.3.9.1"
// to "4.1.3.9.3".
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/missions/m4/episode1.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_zup.h"
#include "tests/game/missions/m3/port_world.h"

namespace judgement_test {

using namespace mission3_test;
using Strings = std::vector<std::string>;

inline std::string LieuxDuJugement()
{
    struct Z {
        const char* nom;
        const char* decor;
        float x, z, r;
    };
    static const Z kZones[] = {
        {"t_bch_sty", "STY", 0, -1000, 30},         {"t_depart_styx_amk", "STY", -1500, -1500, 50},
        {"t_her_cer", "STY", 0, 0, 30},             {"t_stysaj01", "STY", 0, 1000, 50},
        {"t_stysaj02", "STY", 0, 800, 30},          {"t_bouffe_pas_her02", "STY", -600, 0, 100},
        {"t_sajsty01", "SAJ", 0, -1500, 50},        {"t_declanche_jugement", "SAJ", 0, 0, 100},
        {"t_jugement", "SAJ", 0, 300, 30},          {"t_mino", "SAJ", 0, 900, 30},
        {"t_rama", "SAJ", 500, 900, 30},            {"t_eaqe", "SAJ", -500, 900, 30},
        {"t_eju_cel", "SAJ", 0, 2000, 100},         {"t_eju_asp", "SAJ", 1000, 2000, 100},
        {"t_eju_tar", "SAJ", -1000, 2000, 100},     {"t_zone_mur1", "ENF", -1000, 500, 100},
        {"t_zone_mur2", "ENF", 0, 1000, 100},       {"t_zone_mur3", "ENF", 1000, 500, 100},
    };
    std::string d = "decor STY SAJ ENF\n";
    for (const Z& z : kZones)
        d += Zone(z.nom, z.decor, z.x, z.z, z.r);
    d += "trigger t_bouffe_pas_her STY -150 -100 -100 150 100 1100\n";
    // Where Cerberus runs and the hero walks after Mikis.
    d += R"(waypoint pp_01sty 0 0 0
waypoint pp_02sty 600 0 600
waypoint pp_03sty 0 0 1000
waypoint pp_04sty -600 0 0
link pp_01sty pp_02sty
link pp_01sty pp_03sty
link pp_02sty pp_03sty
link pp_01sty pp_04sty
waypoint pp_01enf 0 0 -1000
waypoint pp_02enf 0 0 0
waypoint pp_03enf -1000 0 500
waypoint pp_04enf 0 0 1000
waypoint pp_05enf 1000 0 500
link pp_01enf pp_02enf
link pp_02enf pp_03enf
link pp_02enf pp_04enf
link pp_02enf pp_05enf
)";
    return d;
}

// The cast, the hero first: he is the player.
inline std::string DistributionDuJugement()
{
    std::string d = R"(
perso p_hex hex STY 0 0 -1200
perso p_cha cha STY 0 0 -1100 yaw 180
perso p_cer cer STY 600 0 600 yaw 270
perso p_amk amk STY -1500 0 -1500
perso p_min min SAJ 0 0 1000 yaw 180
perso p_rad rad SAJ 500 0 1000 yaw 180
perso p_eaq eaq SAJ -500 0 1000 yaw 180
perso p_mik mik ENF 0 0 0 yaw 180
objet x_epee x_epe STY 0 0 9000
objet x_tri x_tri STY 0 0 9100
objet x_recette_libation x_ret STY 0 0 9200
objet x_flu x_flu STY 0 0 9300
objet x_bch bch STY 0 0 -1000
objet x_flu2 x_flu2 STY 0 0 -1100 inactive
objet x_eju01 eju SAJ 0 0 1000
objet x_eju02 eju SAJ 500 0 1000
objet x_eju03 eju SAJ -500 0 1000
objet x_box01_saj x_box01_saj SAJ -1000 0 1500
objet x_box02_saj x_box02_saj SAJ 1000 0 1500
objet x_box03_saj x_box03_saj SAJ 0 0 1500
objet x_box04_saj x_box04_saj SAJ 0 0 -1300 inactive
objet x_petri x_petri ENF 0 0 0
objet x_suicide x_glt ENF 0 0 0
)";
    for (int n = 1; n <= 13; ++n)
        d += "perso p_am" + std::to_string(n) + " am1 STY " + std::to_string(-2000 - 100 * n) + " 0 -3000\n";
    return d;
}

// Where the scene databases put the cast (x, z, heading).
inline const Lieu kPlacesSTY[] = {
    {"p_hex", 0, -1200, 0}, {"p_cha", 0, -1100, 180}, {"p_cer", 600, 600, 270}, {"x_bch", 0, -1000, 0},
};
inline const Lieu kPlacesSAJ[] = {
    {"p_hex", 0, -1000, 0},      {"p_min", 0, 1000, 180},      {"p_rad", 500, 1000, 180},
    {"p_eaq", -500, 1000, 180},  {"x_eju01", 0, 1000, 0},      {"x_eju02", 500, 1000, 0},
    {"x_eju03", -500, 1000, 0},  {"x_box01_saj", -1000, 1500, 0}, {"x_box02_saj", 1000, 1500, 0},
    {"x_box03_saj", 0, 1500, 0}, {"x_box04_saj", 0, -1300, 0},
};
inline const Lieu kPlacesENF[] = {
    {"p_hex", 0, -1000, 0}, {"p_mik", 0, 0, 180}, {"x_petri", 0, 0, 0}, {"x_suicide", 0, 0, 0},
};

// A dialogue: its tuple, whether it is a subject, its speakers line by
// line.
struct Entree {
    std::string adresse;
    bool sujet;
    Strings orateurs;
};

inline std::vector<Entree> EntreesDuJugement()
{
    const auto juges = [](int n) {
        static const char* const kJuges[] = {"p_min", "p_rad", "p_eaq"};
        Strings o;
        for (int i = 0; i < n; ++i)
            o.emplace_back(kJuges[i % 3]);
        return o;
    };
    std::vector<Entree> e = {
        {"4.1.1.6.1", false, {"p_am1"}},       {"4.1.3.1.1", false, juges(7)},
        {"4.1.3.1.2", true, {"p_hex", "p_min"}}, {"4.1.3.1.3", true, {"p_hex", "p_rad"}},
        {"4.1.3.1.4", true, {"p_hex", "p_eaq"}}, {"4.1.3.3.1", false, juges(32)},
        {"4.1.3.4.1", false, juges(3)},        {"4.1.3.4.2", false, juges(3)},
        {"4.1.3.5.1", false, juges(3)},        {"4.1.3.5.2", false, juges(3)},
        {"4.1.3.6.1", false, juges(4)},        {"4.1.3.6.2", false, juges(3)},
        {"4.1.3.7.1", false, juges(3)},        {"4.1.3.8.1", false, juges(17)},
        {"4.1.3.9.1", false, {"p_min"}},       {"4.1.3.9.2", false, {"p_rad"}},
        {"4.1.3.9.3", false, {"p_eaq"}},
    };
    return e;
}

inline std::string TexteDuJugement()
{
    std::string texte;
    for (const Entree& e : EntreesDuJugement()) {
        texte += "[" + e.adresse + "]\r\n";
        if (e.sujet)
            texte += "[0.P_AON] " + e.adresse + "\r\n";
        for (std::size_t n = 0; n < e.orateurs.size(); ++n)
            texte += "[" + std::to_string(n + 1) + "." + e.orateurs[n] + "] Ligne " + e.adresse + "-" +
                     std::to_string(n + 1) + ".\r\n";
    }
    return texte;
}

// The commands the sequences queue that play one frame from "pause".
inline const char* const kCommandesSimples[] = {
    "Marcher", "Defaut", "Montre", "Refuse", "Pousse", "Grogne", "Lire", "Parler",
};

class AutomatesDuJugement final : public CTypeSource {
public:
    AutomatesDuJugement() : iPrevious(SetTypeSource(this)) {}
    ~AutomatesDuJugement() override { SetTypeSource(iPrevious); }
    AutomatesDuJugement(const AutomatesDuJugement&) = delete;
    AutomatesDuJugement& operator=(const AutomatesDuJugement&) = delete;

    bool Build(CType& type) override
    {
        if (iPrevious == nullptr || !iPrevious->Build(type))
            return false;
        const std::string m = type.GetName();
        for (const char* commande : kCommandesSimples)
            Geste(type, "pause", commande, {"pause"});
        // Falling over an edge ends lying at the bottom.
        Geste(type, "pause", "Tomber", {"debut tomber", "tomber"});
        Repos(type, "tomber");
        if (m == "hex") {
            Geste(type, "pause", "Prendre mosaique haut", {"prendre mosaique haut", "pause"});
            Geste(type, "pause", "Jouer flute", {"jouer flute", "pause"});
            Geste(type, "pause", "Combattre", {"combattre", "fin - combattre", "pause"});
            Geste(type, "pause", "Reculer peur", {"reculer peur", "pause"});
            Geste(type, "pause", "Courir", {"courir", "pause"});
            Geste(type, "pause", "Meurt fleche", {"meurt fleche", "mort fleche"});
            Repos(type, "mort fleche");
        } else if (m == "cha") {
            Geste(type, "pause", "Prend", {"prend", "prend boucle"});
            Repos(type, "prend boucle");
            Geste(type, "prend boucle", "Prend fin", {"prend fin", "prend fin2", "pause"});
            Geste(type, "prend boucle", "Repose", {"repose", "pause"});
            Geste(type, "prend boucle", "Refuse", {"refuse", "prend boucle"});
            Geste(type, "pause", "Pousse perche", {"pousse perche", "pause"});
        } else if (m == "cer") {
            Geste(type, "pause", "Grogne", {"grogne", "pause"});
            Geste(type, "pause", "Courir", {"courir", "fin courir", "pause"});
            Geste(type, "pause", "Attaque", {"attaque", "devore cycle"});
            Repos(type, "devore cycle");
        } else if (m == "mik") {
            Geste(type, "pause", "Pousse", {"pousse", "pause"});
            Lien(type, "tombe mort", "", "mort", 3);
            Repos(type, "mort");
        } else if (m == "bch") {
            Repos(type, "ramene perche - pause");
            Repos(type, "start");
            for (const char* depart : {"pause", "stop", "start", "ramene perche - pause"})
                Geste(type, depart, "Pousse perche", {"pousse perche", "ramene perche - pause"});
        } else if (m == "eju") {
            Repos(type, "eju descend stop");
            for (const char* depart : {"pause", "stop"})
                Geste(type, depart, "Descend", {"eju descend", "eju descend stop"});
        }
        return true;
    }

private:
    CTypeSource* iPrevious;
};

class Monde : public missions_test::ScenarioWorld {
public:
    // plus: more of the description.
    explicit Monde(const std::string& plus = "")
    {
        Effets({"fondu_in_blanc", "fondu_out_blanc", "fondu_in_noir", "fondu_out_noir", "lem1"});
        Construit<AutomatesDuJugement>(LieuxDuJugement() + DistributionDuJugement() + plus, 1, true);
        EcritScene("STY", Scene("STY", kPlacesSTY, std::size(kPlacesSTY), {{"C03", 0, -300}, {"C06", 0, -1500}}));
        EcritScene("SAJ", Scene("SAJ", kPlacesSAJ, std::size(kPlacesSAJ), {{"C02", 0, -500}}));
        Vezaziz::CDBDatabase enf = Scene("ENF", kPlacesENF, std::size(kPlacesENF), {{"C01", 0, -1500}});
        motiontest::BuildWallX(enf, "col_mur", 500.0f);
        EcritScene("ENF", enf);
        gcouleur = 0;
        EnJeu(TexteDuJugement());
        // A new game's story, and its clock, on the harness's.
        NouvelleHistoire();
        CIM& I = InterfaceMoteur;
        m4e1::Interf = &I;
        // The bank loaded from its database, as the set-up leaves it.
        I.decors.clear();
        LoadDecor("STY", &I);
        UnLock();
        for (const std::string* o : {&epee, &trident})
            AddObjetInventaire(razadori, *o, "");
        AddObjetInventaire(razadori, "x_recette_libation", "");
        Attache(charon, "x_bch", "", false);
        ControlPerso(razadori);
        // The story as sequence 1 leaves it.
        I.mission = 4;
        I.episode = 1;
        I.sequence = 2;
        I.evenement = 0;
        I.missionComplete = 32;
        I.etat_charon = 1;
        I.etat_dialogue_ames = 4;
        EXPECT_EQ(tableEntryMission[3], &EntryMission4);
    }
    ~Monde() { m4e1::Interf = &InterfaceMoteur; }

    // Frames of the episode's code alone.
    void Pas(int n = 1) { iScenario->Step(EntryMission4Episode1, n); }
    // The same, the fades ended as soon as they start (the harness's play
    // until they are ended).
    bool JusquaFondus(const std::function<bool()>& condition, int limite = 600)
    {
        return iScenario->StepGameUntil(
            [&] {
                FinDesFondus();
                return condition();
            },
            limite);
    }
    // The command pressed afresh for one frame of the episode's code.
    void Appuie(int commande) { iScenario->Press(commande, EntryMission4Episode1); }
    // The story on the far bank as the landing leaves it: the hero on
    // "t_her_cer" under camera 3, Cerberus on guard, the boat and Charon
    // gone back.
    void SurLaRive()
    {
        CIM& I = InterfaceMoteur;
        if (I.decors != "STY")
            LoadDecor("STY", &I);
        I.etat_charon = 10;
        I.etat_amekopeas = 202;
        Desactive("x_bch");
        Desactive(charon);
        Place("t_her_cer", razadori);
        Mets(razadori, 0.0f, 0.0f, "t_stysaj01");
        GoCamera(3);
        UnLock();
    }

    // The story in the judges' hall as the far bank's door leaves it.
    void DansLaSalle()
    {
        CIM& I = InterfaceMoteur;
        I.etat_charon = 10;
        I.etat_amekopeas = 202;
        LoadDecor("SAJ", &I);
        Active(razadori);
        ReplaceOrigine(razadori);
        TrackDirect(razadori);
        I.sequence = 3;
        I.evenement = 0;
        I.evolution_dialogue = 0;
    }

    // The hearing begun: the hall, the hero out of play.
    void AudienceOuverte()
    {
        DansLaSalle();
        Mets(razadori, 0.0f, 0.0f);
        Pas();
        Port::FinDesFondus();
        Pas();
        ASSERT_EQ(InterfaceMoteur.evenement, 1);
    }

    // Sequence 4 as the third verdict's way out leaves it: the hall, the
    // fade to black started.
    void AuBordDuTartare()
    {
        DansLaSalle();
        CIM& I = InterfaceMoteur;
        I.etat_charon = 0;
        I.sequence = 4;
        I.evenement = 0;
        FadeIn(1);
    }

    // The character stands at (x, z) of the current decor, facing the
    // entity.
    static void Mets(const std::string& nom, float x, float z, const std::string& face = "")
    {
        Port::Mets(nom, x, z, face);
    }

    // The object stands at (x, z).
    static void MetsObjet(const std::string& nom, float x, float z)
    {
        CObjet* o = IsObjet(nom);
        ASSERT_NE(o, nullptr) << nom;
        o->GetPivotPrincipal()->Translation(C3DFrame::World(), V3(x, 0.0f, z));
    }

    static void FinDesFondus() { Port::FinDesFondus(); }
    static void FinDuDialogue() { Port::FinDuDialogue(); }

    // Lines 1 to n of the dialogue (4, 1, 3, ev, d) said.
    static void Dit(std::uint8_t ev, std::uint8_t d, std::uint8_t n)
    {
        for (std::uint8_t r = 1; r <= n; ++r)
            if (SReplique* replique = pClassDialogue->GetRepliqueOnly(4, 1, 3, ev, d, r))
                replique->consult = 1;
    }

    // The player takes answer d (4, 1, 3, 1, d) from the list.
    static void Repond(std::uint8_t d)
    {
        if (IsModeSujet())
            QuitModeSujet();
        SetSujetOff(4, 1, 3, 1, d);
    }

};

// The queue of an entity (see FileNommee), with the crossing's and the
// judgement's commands.
inline Strings File(const std::string& ent)
{
    static const Strings noms = {
        "Defaut",   "Marcher",        "Courir",     "Prend",         "Prend fin",   "Repose",
        "Refuse",   "Pousse perche",  "Prendre mosaique haut", "Jouer flute", "Combattre", "Reculer peur",
        "Meurt fleche", "Grogne",     "Attaque",    "Pousse",        "Descend",     "Montre",
        "Tourner \xe0 gauche", "Tourner \xe0 droite",
    };
    return FileNommee(ent, noms);
}

// The commands of the queue alone.
inline Strings Commandes(const std::string& ent)
{
    Strings c;
    for (const std::string& f : File(ent))
        c.push_back(f.substr(0, f.rfind(' ', f.find_first_of("0123456789") - 1)));
    return c;
}

inline std::string Texte(const std::string& v) { return v; }
template <class T>
std::string Texte(const T& v)
{
    std::ostringstream s;
    s << +v;
    return s.str();
}

// The story position and every variable of the episode, one "name =
// value" line each.
inline std::string HistoireDuJugement()
{
    const CIM& I = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << +I.mission << "." << +I.episode << "." << +I.sequence << "." << +I.evenement << " decor "
      << I.decors << " missionComplete " << I.missionComplete << " GameOver " << +I.GameOver << " flute "
      << I.CommandeInventaireInvalidatedByFlute << "\n";
#define JUGEMENT_TEST_VARIABLE(genre, type, nom, initiale) s << #nom << " = " << Texte(I.nom) << "\n";
    SCENARIO_VARIABLES_M4E1(JUGEMENT_TEST_VARIABLE)
#undef JUGEMENT_TEST_VARIABLE
    return s.str();
}

} // namespace judgement_test
