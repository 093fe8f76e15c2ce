// The meadow of asphodels "ASP" and the way of light "AS2" for the tests of
// mission 4's fourth episode, on the scenario harness: the triggers,
// waypoints and cameras the episode names, the scene databases (the cast's
// places in both decors, "CON" with the hero's origin), the dialogue
// entries of the incantation, of the blood, of Tiresias, of Charon's offer,
// of the recipe and of the chapter menu, the effects "mao", "lum", "lem1"
// and the fades, and the moves the episode queues. Asphodeles(41) is the
// story as the judgement leaves it: the cast made, the hero "p_hex" in
// "ASP" with the trident "x_tri", the flute "x_flu" and the recipe
// "x_recette_libation" (the set-up gives it again); Asphodeles(1) the
// hero alone with those three, as a chapter menu of mission 1 leaves him,
// the set-up making the rest of the cast; Asphodeles(0) nobody.
//
// What a test has: Asphodeles (the world; MiseEnPlace runs the set-up; Pas
// runs frames of the episode's code alone, Frame and Jusqua frames of the
// game's loop, JusquaFondus the same with the fades ended at once; Appuie
// presses a command afresh for one frame of the episode's code, Presse
// for one frame of the game's loop; Mets puts a character somewhere,
// facing an entity at once; MetsObjet an object; FinDesFondus,
// FinDuDialogue; Choisit takes a subject of the event (4, 4, 1, ev)), and
// to look at the story: FileDes (a queue), Gestes (the queue without its
// turns), HistoireDesAsphodeles (the position and the episode's variables),
// and port_world.h's ListeAffichee, Inventaire, Bloc, Charge, AuSol.
//
// The meadow laid out on the ground (x, z; the harness's y grows
// downward), as the demo data lays it: the hero's origin (0, -1500)
// facing north. The offering place "t_offrande_akheron" (0, 500), the
// offerings about it within 90: honey "t_offrandemiel" (-80, 500), wine
// "t_offrandevin" (80, 500), water "t_offrandeeau" (-50, 570), flour
// "t_offrandefarine" (50, 570), blood "t_offrandesang" (0, 430), the
// crystals' "t_offrandecristal01".."03" (-60, 450), (0, 630), (60, 450);
// Tiresias' "t_devant_offrande_akheron" (0, 680); where the souls come up
// "t_ameapproche_01".."04" (-300, 300), (300, 300), (-250, 700),
// (250, 700). The holes "t_trou_pierre01".."03" (600, -420), (1000, -420),
// (1400, -420); the fourth crystal's "t_cristal_hades" (1000, 900). The
// ford "t_dans_leau" (-1550, 0, radius 250). Charon: the call place
// "t_appel_charon" (600, 1600, radius 150), the mooring "t_barque" (600,
// 2000), the landing's exit "t_sortie_barque" (600, 1400), and in "AS2"
// the same places "t_as2_appel_charon", "t_as2_barque",
// "t_as2_sortie_barque". The waypoints "pp_00asp".."pp_27asp" (and the
// same of "as2"): four rows of seven, x -1200 to 1200 by 400, z -1300,
// -700, 1100, 1500, each linked to its neighbours in its row and column.
// Cameras 1 (0, -500), 2 (1300, 2300) and 3 (400, 500) of "ASP"; 1, 2
// and 3 of "AS2": a test makes one current with GoCamera.
//
// The cast where the databases put it: the souls "p_a40" (-800, -700),
// "p_a41" (400, -1300), "p_a42" (-400, 1100), "p_a43" (800, 1100);
// "p_a44" (1300, 1100) of "AS2", inactive; Tiresias "p_tir" (-800, 1100),
// inactive; Charon "p_cha" and his boat "x_bch" at the mooring, inactive;
// the offerings and pots (the honey "x_pom" among them, which lies in the
// pit) and the crystals out of the way (z 9000 and more), the crystals
// inactive.
//
// Moves: every command the episode queues plays one step from "pause" and
// comes back, but "Jouer flute", which goes through "jouer flute" (three
// frames), "Donner" through "donner", "Incantation" through
// "incantation", "Pousse perche" through "pousse perche" (the boat into
// "ramene perche - pause", where it rests), and "Prendre debout" through
// "prendre debout"; "pause - pousse perche" is a state of Charon and of
// the boat. The effects "mao" and "lum" play eight frames once; "lem1"
// and the fades play until the test ends them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/missions/m4/episode4.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "tests/game/missions/m3/port_world.h"

namespace asp_test {

using namespace mission3_test;
using Strings = std::vector<std::string>;

// The waypoint of the row r (z -1300, -700, 1100, 1500) and column c (x
// -1200 + 400 c) of the decor ("asp" or "as2").
inline std::string NomDuPoint(int r, int c, const char* decor = "asp")
{
    char nom[16];
    std::snprintf(nom, sizeof nom, "pp_%02d%s", r * 7 + c, decor);
    return nom;
}
inline float XDuPoint(int c) { return -1200.0f + 400.0f * static_cast<float>(c); }
inline float ZDuPoint(int r)
{
    static const float z[] = {-1300.0f, -700.0f, 1100.0f, 1500.0f};
    return z[r];
}

inline std::string LieuxDesAsphodeles()
{
    struct Z {
        const char* nom;
        const char* decor;
        float x, z, r;
    };
    static const Z kZones[] = {
        {"t_dans_leau", "ASP", -1550, 0, 250},
        {"t_appel_charon", "ASP", 600, 1600, 150},
        {"t_barque", "ASP", 600, 2000, 30},
        {"t_sortie_barque", "ASP", 600, 1400, 40},
        {"t_offrande_akheron", "ASP", 0, 500, 40},
        {"t_offrandemiel", "ASP", -80, 500, 20},
        {"t_offrandevin", "ASP", 80, 500, 20},
        {"t_offrandeeau", "ASP", -50, 570, 20},
        {"t_offrandefarine", "ASP", 50, 570, 20},
        {"t_offrandesang", "ASP", 0, 430, 20},
        {"t_devant_offrande_akheron", "ASP", 0, 680, 20},
        {"t_ameapproche_01", "ASP", -300, 300, 30},
        {"t_ameapproche_02", "ASP", 300, 300, 30},
        {"t_ameapproche_03", "ASP", -250, 700, 30},
        {"t_ameapproche_04", "ASP", 250, 700, 30},
        {"t_offrandecristal01", "ASP", -60, 450, 20},
        {"t_offrandecristal02", "ASP", 0, 630, 20},
        {"t_offrandecristal03", "ASP", 60, 450, 20},
        {"t_trou_pierre01", "ASP", 600, -420, 20},
        {"t_trou_pierre02", "ASP", 1000, -420, 20},
        {"t_trou_pierre03", "ASP", 1400, -420, 20},
        {"t_cristal_hades", "ASP", 1000, 900, 20},
        {"t_as2_appel_charon", "AS2", 600, 1600, 150},
        {"t_as2_barque", "AS2", 600, 2000, 30},
        {"t_as2_sortie_barque", "AS2", 600, 1400, 40},
        // What the mission's second cast block places elsewhere.
        {"t_pain_dans_four", "CEL", 0, 0, 30},
        {"t_mer_tar", "TAR", 0, 0, 30},
        {"t_pierre", "TAR", 500, 0, 30},
    };
    // The story comes from the judges' hall, so that the set-up's
    // LoadDecor("ASP") really loads the meadow and its database.
    std::string d = "decor CON ASP AS2 TAR CEL\n";
    for (const Z& z : kZones)
        d += Zone(z.nom, z.decor, z.x, z.z, z.r);
    for (const char* decor : {"asp", "as2"}) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 7; ++c) {
                char ligne[80];
                std::snprintf(ligne, sizeof ligne, "waypoint %s %g 0 %g\n", NomDuPoint(r, c, decor).c_str(),
                              XDuPoint(c), ZDuPoint(r));
                d += ligne;
            }
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 7; ++c) {
                if (c + 1 < 7)
                    d += "link " + NomDuPoint(r, c, decor) + " " + NomDuPoint(r, c + 1, decor) + "\n";
                if (r + 1 < 4)
                    d += "link " + NomDuPoint(r, c, decor) + " " + NomDuPoint(r + 1, c, decor) + "\n";
            }
    }
    return d;
}

// The cast as the mission's set-up made it, the hero first: he is the
// player.
inline const std::string kDistribution = R"(
perso p_hex hex ASP 0 0 -1500
perso p_a40 am1 ASP -800 0 -700
perso p_a41 am2 ASP 400 0 -1300
perso p_a42 am3 ASP -400 0 1100
perso p_a43 am1 ASP 800 0 1100
perso p_a44 am2 AS2 1300 0 1100 inactive
perso p_tir am1 ASP -800 0 1100 inactive
perso p_cha cha ASP 600 0 1880 yaw 180 inactive
objet x_bch bch ASP 600 0 2000 inactive
objet x_tri x_tri ASP 0 0 9000
objet x_flu x_flu ASP 0 0 9100
objet x_recette_libation x_ret ASP 0 0 9200
objet x_pom x_pom ASP 0 0 9250
objet x_rec x_rec ASP 0 0 9300
objet x_far x_far ASP 0 0 9400
objet x_outvin o_out ASP 0 0 9500
objet x_ous x_ous ASP 0 0 9600
objet x_vem o_vem ASP 0 0 9700
objet x_vev o_vev ASP 0 0 9800
objet x_veo o_veo ASP 0 0 9900
objet x_vo2 o_veo ASP 0 0 10000
objet x_vef o_vef ASP 0 0 10100
objet x_cri1 o_cr1 ASP 0 0 10200 inactive
objet x_cri2 o_cr2 ASP 0 0 10300 inactive
objet x_cri3 o_cr3 ASP 0 0 10400 inactive
objet x_cri4 o_cr4 ASP 0 0 10500 inactive
perso p_mer mer TAR 0 0 0
objet x_pa2f x_pa2 CEL 0 0 0
objet x_pierre o_cai TAR 500 0 0
objet x_pierre_fixe o_cai TAR 500 0 0
)";

// What a chapter menu of mission 1 leaves: the hero and what he carries;
// the set-up makes the rest of the cast.
inline const std::string kLeHerosSeul = R"(
perso p_hex hex ASP 0 0 -1500
objet x_tri x_tri ASP 0 0 9000
objet x_flu x_flu ASP 0 0 9100
objet x_recette_libation x_ret ASP 0 0 9200
objet x_epee x_epe ASP 0 0 9300
perso p_mer mer TAR 0 0 0
)";

inline std::vector<Lieu> PlacesASP()
{
    return {
        {"p_hex", 0, -1500, 0},   {"p_a40", -800, -700, 90}, {"p_a41", 400, -1300, 0}, {"p_a42", -400, 1100, 180},
        {"p_a43", 800, 1100, -90}, {"p_tir", -800, 1100, 90}, {"p_cha", 600, 1880, 180}, {"x_bch", 600, 2000, 0},
    };
}
inline std::vector<Lieu> PlacesAS2()
{
    return {{"p_hex", 1000, -250, 0}, {"p_a44", 1300, 1100, -90}, {"p_cha", 600, 1880, 180}, {"x_bch", 600, 2000, 0}};
}

// Every dialogue and subject of the episode ("*" a subject offered once,
// "-" one the file leaves off), each a line of its speakers.
inline std::string TexteDesAsphodeles()
{
    std::vector<std::string> lignes = {"4.4.1.5.1 p_hex",       "4.4.1.6.1 p_hex",      "4.4.1.10.1 p_tir p_hex",
                                       "*4.4.1.10.2 p_hex p_tir", "*4.4.1.10.3 p_hex p_tir", "-4.4.1.10.5 p_hex p_tir",
                                       "*4.4.1.12.1 p_hex p_cha", "*4.4.1.12.4 p_hex p_cha", "*100.100.4.4.1 p_hex",
                                       "*100.100.4.4.2 p_hex"};
    for (int d = 1; d <= 6; ++d)
        lignes.push_back("4.4.1.2." + std::to_string(d) + " p_hex");
    for (int d = 1; d <= 3; ++d)
        lignes.push_back("4.2.1.17." + std::to_string(d) + " p_hex");
    std::string texte;
    for (const std::string& ligne : lignes) {
        std::istringstream in(ligne);
        std::string adresse, orateur;
        in >> adresse;
        const char marque = adresse[0];
        const bool sujet = marque == '*' || marque == '-';
        if (sujet)
            adresse.erase(0, 1);
        texte += "[" + adresse + "]\r\n";
        if (sujet)
            texte += std::string(marque == '*' ? "[0.P_AON] " : "[0.P_OFF] ") + adresse + "\r\n";
        for (int n = 1; in >> orateur; ++n)
            texte += "[" + std::to_string(n) + "." + orateur + "] Ligne " + adresse + "-" + std::to_string(n) + ".\r\n";
    }
    return texte;
}

// The commands the episode queues that play one step from "pause".
inline const char* const kCommandesSimples[] = {
    "Marcher", "Courir", "Defaut", "Montre", "Lire", "Recule", "Prendre trousse",
};

class AutomatesDesAsphodeles final : public CTypeSource {
public:
    AutomatesDesAsphodeles() : iPrevious(SetTypeSource(this)) {}
    ~AutomatesDesAsphodeles() override { SetTypeSource(iPrevious); }
    AutomatesDesAsphodeles(const AutomatesDesAsphodeles&) = delete;
    AutomatesDesAsphodeles& operator=(const AutomatesDesAsphodeles&) = delete;

    bool Build(CType& type) override
    {
        if (iPrevious == nullptr || !iPrevious->Build(type))
            return false;
        for (const char* commande : kCommandesSimples)
            Geste(type, "pause", commande, {"pause"});
        Geste(type, "pause", "Jouer flute", {"jouer flute", "pause"});
        Geste(type, "pause", "Donner", {"donner", "pause"});
        Geste(type, "pause", "Incantation", {"incantation", "pause"});
        Geste(type, "pause", "Prendre debout", {"prendre debout", "pause"});
        if (std::string(type.GetName()) == "bch") {
            Repos(type, "ramene perche - pause");
            for (const char* depart : {"pause", "pause - pousse perche", "ramene perche - pause"})
                Geste(type, depart, "Pousse perche", {"pousse perche", "ramene perche - pause"});
            Repos(type, "pause - pousse perche");
        } else {
            for (const char* depart : {"pause", "pause - pousse perche"})
                Geste(type, depart, "Pousse perche", {"pousse perche", "pause"});
            Lien(type, "pause - pousse perche", "", "pause");
        }
        return true;
    }

private:
    CTypeSource* iPrevious;
};

// "mao" and "lum" play eight frames once, where the base's Effets play on
// ("lem1" and the fades).
inline void EcritEffetUnique(worldtest::DataFolder& data, const char* effet)
{
    test::WriteFile(data.Path("Scripts\\" + std::string(effet) + ".eff"),
                    std::string(effet) + " = OBJET\n voile x_" + effet + " " + effet + "\n");
    test::WriteFile(data.Path("Scripts\\" + std::string(effet) + ".ses"),
                    "MAPPING :: fondu { NumberOfTextures = 1 SizeX = 1 SizeY = 1 SizeTextureX = 1 "
                    "SizeTextureY = 1 Duree = 8 }\nmain :: _repere_ { fondu ( 8 ) ; }");
}

class Asphodeles : public missions_test::ScenarioWorld {
public:
    explicit Asphodeles(std::int32_t missionComplete = 41, std::uint32_t seed = 1, const std::string& plus = "")
        : iMissionComplete(missionComplete)
    {
        Effets({"fondu_in_blanc", "fondu_out_blanc", "fondu_in_noir", "fondu_out_noir", "lem1"});
        for (const char* effet : {"mao", "lum"})
            EcritEffetUnique(iData, effet);
        const std::string cast = missionComplete == 41 ? kDistribution : missionComplete == 0 ? "" : kLeHerosSeul;
        Construit<AutomatesDesAsphodeles>(LieuxDesAsphodeles() + cast + plus, seed, true);
        const std::vector<Lieu> asp = PlacesASP();
        EcritScene("ASP",
                   Scene("ASP", asp.data(), asp.size(), {{"C01", 0, -500}, {"C02", 1300, 2300}, {"C03", 400, 500}}));
        const std::vector<Lieu> as2 = PlacesAS2();
        EcritScene("AS2", Scene("AS2", as2.data(), as2.size(),
                                {{"C01", 1300, 2300}, {"C02", 700, -1000}, {"C03", 1500, 600}}));
        for (const char* ailleurs : {"CON", "TAR", "CEL"}) {
            const Lieu heros[] = {{"p_hex", 0, 0, 0}};
            EcritScene(ailleurs, Scene(ailleurs, heros, 1, {{"C01", 0, -1000}}));
        }
        gcouleur = 0;
        EnJeu(TexteDesAsphodeles());
        // A new game's story, and its clock, on the harness's.
        NouvelleHistoire();
        if (missionComplete != 0)
            for (const char* objet : {"x_tri", "x_flu", "x_recette_libation"})
                AddObjetInventaire("p_hex", objet, "");
        EXPECT_EQ(tableEntryMission[3], &EntryMission4);
    }

    // The story at the episode's start, and the set-up's frame.
    void MiseEnPlace()
    {
        CIM& I = InterfaceMoteur;
        I.mission = 4;
        I.episode = 4;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = iMissionComplete;
        iScenario->Step(EntryMission4Episode4);
    }

    // The meadow in sequence 1 as the set-up leaves it, the camera on the
    // offering place.
    void DansLePre()
    {
        MiseEnPlace();
        ASSERT_EQ(InterfaceMoteur.sequence, 1);
        GoCamera(1);
    }

    // Frames of the episode's code alone.
    void Pas(int n = 1) { iScenario->Step(EntryMission4Episode4, n); }
    // The same, the fades ended as soon as they start.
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
    void Appuie(int commande) { iScenario->Press(commande, EntryMission4Episode4); }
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
    // The player takes subject d of the event (4, 4, 1, ev) from the list
    // on screen, and its dialogue is heard to its end.
    static void Choisit(std::uint8_t ev, std::uint8_t d)
    {
        if (IsModeSujet())
            QuitModeSujet();
        SetSujetOff(4, 4, 1, ev, d);
    }

private:
    std::int32_t iMissionComplete;
};

// The queue of an entity (see FileNommee), with the episode's commands.
inline Strings FileDes(const std::string& ent)
{
    static const Strings noms = {
        "Defaut",         "Marcher",     "Courir", "Montre",         "Lire",  "Recule", "Jouer flute",
        "Donner",         "Incantation", "Prendre debout", "Pousse perche", "Prendre trousse", "Tourner \xe0 gauche",
        "Tourner \xe0 droite",
    };
    return FileNommee(ent, noms);
}

// The queue without its turns, which the level code queues to face
// someone (their side depends on where each stands).
inline Strings Gestes(const std::string& ent)
{
    Strings gestes;
    for (const std::string& a : FileDes(ent))
        if (a.rfind("Tourner ", 0) != 0)
            gestes.push_back(a);
    return gestes;
}

inline std::string Texte(const std::string& v) { return v; }
template <class T>
std::string Texte(const T& v)
{
    std::ostringstream s;
    s << +v;
    return s.str();
}

// The story position and every variable of the episode, one "name = value"
// line each.
inline std::string HistoireDesAsphodeles()
{
    const CIM& I = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << +I.mission << "." << +I.episode << "." << +I.sequence << "." << +I.evenement << " decor "
      << I.decors << " missionComplete " << I.missionComplete << " GameOver " << +I.GameOver << " etat_charon "
      << I.etat_charon << " flute " << I.CommandeInventaireInvalidatedByFlute << " effetTrident " << +I.effetTrident
      << " bruitpas " << I.bruitpasrazadori << "\n";
#define ASP_TEST_VARIABLE(genre, type, nom, initiale) s << #nom << " = " << Texte(I.nom) << "\n";
    SCENARIO_VARIABLES_M4E4(ASP_TEST_VARIABLE)
#undef ASP_TEST_VARIABLE
    return s.str();
}

} // namespace asp_test
