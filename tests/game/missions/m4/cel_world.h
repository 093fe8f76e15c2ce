// The Elysian Fields "CEL" for the tests of mission 4's second episode, on
// the scenario harness: the fields' people's corner of cel_fn_world.h (the
// vineyard with its points and waypoints, the walking soul's spots, the
// oven) without its people, plus what the episode itself names: the boat
// landing, the strip in front of the vineyard, the cliff's edge and its
// view, the raw-loaf shelf and the chapter menu's waypoints; the cameras
// of the landing (15, 19) and of the oven (16); the scene databases (the
// whole cast at its places in "CEL"; the hero's arrival in "TAR", "ASP"
// and "AS2"); the dialogue entries of the episode and of the fields'
// people; the moves the episode and its people queue and wait for.
//
// The story comes from the bank of the Styx "STY", so that the set-up's
// LoadDecor("CEL") really loads the fields. Elysee(41) is the story as
// episode 1 leaves it: the cast made (the hero "p_hex" with the sword
// "x_epee", the trident "x_tri", the recipe and the flute "x_flu" in his
// bag); Elysee(1) is a chapter menu of an earlier mission, whose set-up
// makes the cast itself and opens the episode's menu.
//
// What a test has: Elysee (the world; MiseEnPlace runs the set-up,
// DansLesChamps the set-up with the hero at his origin; Pas runs frames of
// the episode's code alone, Frame and Jusqua frames of the game's loop;
// Appuie presses a command afresh for one frame of the episode's code,
// Presse for one frame of the game's loop;
// Mets puts a character somewhere facing an entity; Tient puts an object
// in the hero's hand; FinDuDialogue, Affichage, FinDesFondus; Choisit takes a
// subject), and to look at the story: FileDesChamps (a queue),
// HistoireDesChamps (the position and the episode's variables), and
// port_world.h's ListeAffichee, Inventaire, Bloc, Charge, Lignes.
//
// The fields laid out on the ground (x, z), besides cel_fn_world.h's:
//   the hero's origin (0, -2000) facing north; the strip in front of the
//   vineyard "t_devant_vigne" from (-1000, -1300) to (1000, -1000); the
//   landing "t_cel_flute_charon" (3000, -3000, radius 100) and the boat's
//   place "t_cel_barque_charon" (3000, -3600), where the boat "x_bch" and
//   Charon "p_cha" stand; the raw-loaf shelf "t_etagere_cru" (500, -3400);
//   the cliff's edge "t_falaise" (0, 4500, radius 150), its view
//   "t_vue_asphodel" (0, 6000) and "t_oriente_asphodel" (0, 5000); the
//   chapter menu's "pp_15cel" (-2000, -2000), "pp_46cel" (2000, 2500),
//   "pp_55cel" (-2500, 2500); in "TAR" Merops' "t_mer_tar" (0, 0) and the
//   stones' "t_pierre" (500, 0). The bread girl "p_fil" at "t_fil" (0, -3400)
//   facing the oven; the loaves "x_pai" (-300, -2800) and "x_pai2" (-400,
//   -2800), the flour "x_far" (300, -2800), the wine skin "x_outvin" (0,
//   500) in the vineyard; the pond souls "p_a36", "p_a37", "p_a38" at x
//   -2800, -3000, -3200, z 300, the cedar souls "p_a33".."p_a35" at x 3200,
//   3400, 3600, z 300, the cliff souls "p_a30".."p_a32" at x -1500, -1700,
//   -1900, z 3000, all facing south; the walking soul "p_a39" at
//   "t_entre_ame39" (-1500, -1500); the servants "p_se1".."p_se4" on the
//   vineyard's row z 200 at x -600, -200, 200, 600. Cameras 1 (0, -2500),
//   15 (3000, -2500), 16 (0, -3000), 18 (0, -3800), 19 (3000, -3300): a
//   test makes one current with GoCamera.
//
// Moves: every command the episode and its people queue plays one step
// from "pause" (and from the lying souls' "pause allonge", the girl's
// "pause planche" and Charon's "pause - pousse perche") back to "pause";
// "Jouer flute" goes through "jouer flute", the souls' "Servir" through
// "servir boucle", the girl's "Remue planche four" through "remue
// planche four". The harness's figures walk on the spot.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "game/missions/m4/mission4.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/dialogue_text.h"
#include "tests/game/missions/m4/cel_fn_world.h"

namespace cel_test {

using namespace mission3_test;
using Strings = std::vector<std::string>;

// What episode 1 leaves of the hero, before the cast block.
inline const std::string kDuStyx = R"(
perso p_hex hex STY 0 0 0
perso p_mer mer STY 0 0 9200
perso p_mik mik STY 0 0 9300
objet x_epee x_epe STY 0 0 9000
objet x_tri x_tri STY 0 0 9400
objet x_recette_libation x_ret STY 0 0 9500
objet x_flu x_flu STY 0 0 9700
)";

// The triggers, waypoints and states of the people's corner.
inline std::string LieuxDuCoin()
{
    std::istringstream in(cel_fn_test::LieuxDesChamps());
    std::string lieux, ligne;
    while (std::getline(in, ligne))
        for (const char* debut : {"trigger ", "waypoint ", "link ", "states "})
            if (ligne.rfind(debut, 0) == 0)
                lieux += ligne + "\n";
    return lieux;
}

inline std::string LieuxDesChampsElysees()
{
    std::string d = "decor STY CEL TAR ASP AS2\n" + LieuxDuCoin();
    d += "states \"jouer flute\" \"pause - pousse perche\" \"servir boucle\" \"pause allonge\" \"pause planche\"\n";
    d += "trigger t_devant_vigne CEL -1000 -100 -1300 1000 100 -1000\n";
    struct Z {
        const char* nom;
        float x, z, r;
    };
    static const Z kZones[] = {
        {"t_cel_flute_charon", 3000, -3000, 100}, {"t_cel_barque_charon", 3000, -3600, 50},
        {"t_etagere_cru", 500, -3400, 30},        {"t_falaise", 0, 4500, 150},
        {"t_vue_asphodel", 0, 6000, 30},          {"t_oriente_asphodel", 0, 5000, 30},
    };
    for (const Z& z : kZones)
        d += Zone(z.nom, "CEL", z.x, z.z, z.r);
    // What the second cast block places in Tartarus.
    d += Zone("t_mer_tar", "TAR", 0, 0, 30) + Zone("t_pierre", "TAR", 500, 0, 30);
    d += "waypoint pp_15cel -2000 0 -2000\nwaypoint pp_46cel 2000 0 2500\nwaypoint pp_55cel -2500 0 2500\n";
    return d;
}

inline std::vector<Lieu> PlacesDesChamps()
{
    return {
        {"p_hex", 0, -2000, 0},       {"p_fil", 0, -3400, 180},     {"x_pai", -300, -2800, 0},
        {"x_pai2", -400, -2800, 0},   {"x_far", 300, -2800, 0},     {"x_outvin", 0, 500, 0},
        {"x_pa2", 600, -3400, 0},     {"x_pa2f", 0, -3650, 0},      {"x_pa2f1", 500, -3400, 0},
        {"x_pa2f2", 550, -3400, 0},   {"x_paif", -500, -3400, 0},   {"x_paif1", -520, -3400, 0},
        {"x_paif2", -540, -3400, 0},  {"x_pap", 200, -3400, 0},     {"p_a36", -2800, 300, 180},
        {"p_a37", -3000, 300, 180},   {"p_a38", -3200, 300, 180},   {"p_a33", 3200, 300, 180},
        {"p_a34", 3400, 300, 180},    {"p_a35", 3600, 300, 180},    {"p_a30", -1500, 3000, 180},
        {"p_a31", -1700, 3000, 180},  {"p_a32", -1900, 3000, 180},  {"p_a39", -1500, -1500, 0},
        {"p_se1", -600, 200, 0},      {"p_se2", -200, 200, 0},      {"p_se3", 200, 200, 0},
        {"p_se4", 600, 200, 0},       {"p_cha", 3000, -3600, 0},    {"x_bch", 3000, -3600, 0},
    };
}

// The episode's own dialogues and subjects ("*" a subject offered once),
// each a line of its speakers, after the people's of cel_fn_world.h.
inline std::string TexteDesChampsElysees()
{
    Strings lignes = {"4.2.1.3.1 p_a33", "4.2.1.3.2 p_a33", "4.2.1.4.1 p_a30", "4.2.1.4.2 p_a30",
                      "4.2.1.5.9 p_fil", "4.2.1.8.1 p_fil", "4.2.1.13.1 p_a30", "4.2.1.14.1 p_a33",
                      "4.2.1.15.1 p_a39", "4.2.1.15.2 p_a39", "4.2.1.15.3 p_a39"};
    for (int ev : {13, 14})
        for (int d = 2; d <= 5; ++d)
            lignes.push_back("*4.2.1." + std::to_string(ev) + "." + std::to_string(d) + " p_hex");
    for (int d = 1; d <= 2; ++d)
        lignes.push_back("*4.2.1.16." + std::to_string(d) + " p_hex");
    for (int k = 1; k <= 6; ++k)
        lignes.push_back("*100.100.4.2." + std::to_string(k) + " p_hex");
    return cel_fn_test::TexteDesChamps() + missions_test::DialogueText(lignes);
}

// The commands the episode and the fields' people queue, each played in
// one step back to "pause".
inline const char* const kCommandesDesChamps[] = {
    "Marcher",  "Courir",      "Defaut",         "Regarde enbas",   "Prendre debout", "Prendre trousse",
    "Ranger trousse", "Se baisser", "Donner",   "Pose planche",    "Prend planche",  "Tendre verre",
    "Boire",    "Pousse perche", "Combattre",     "Sortir epee",     "Rentrer epee",
};
// The resting poses the commands start from as well.
inline const char* const kPosesDesChamps[] = {"pause", "pause allonge", "pause planche", "pause - pousse perche"};

class AutomatesDesChamps final : public CTypeSource {
public:
    AutomatesDesChamps() : iPrevious(SetTypeSource(this)) {}
    ~AutomatesDesChamps() override { SetTypeSource(iPrevious); }
    AutomatesDesChamps(const AutomatesDesChamps&) = delete;
    AutomatesDesChamps& operator=(const AutomatesDesChamps&) = delete;

    bool Build(CType& type) override
    {
        if (iPrevious == nullptr || !iPrevious->Build(type))
            return false;
        for (const char* pose : kPosesDesChamps) {
            for (const char* commande : kCommandesDesChamps)
                Geste(type, pose, commande, {"pause"});
            Geste(type, pose, "Jouer flute", {"jouer flute", "pause"});
            Geste(type, pose, "Servir", {"servir boucle", "pause"});
            Geste(type, pose, "Remue planche four", {"remue planche four", "pause"});
        }
        for (const char* repos : {"pause allonge", "pause planche"})
            Repos(type, repos);
        Lien(type, "pause - pousse perche", "", "pause");
        return true;
    }

private:
    CTypeSource* iPrevious;
};

class Elysee : public missions_test::ScenarioWorld {
public:
    explicit Elysee(std::int32_t missionComplete = 41, std::uint32_t seed = 1) : iMissionComplete(missionComplete)
    {
        std::vector<const char*> effets(std::begin(kEffets), std::end(kEffets));
        // The cast's, the trident's light "lem1" and "mao".
        effets.insert(effets.end(), {"lem1", "mao"});
        Effets(effets);
        Construit<AutomatesDesChamps>(LieuxDesChampsElysees() + kDuStyx, seed);
        const std::vector<Lieu> places = PlacesDesChamps();
        EcritScene("CEL", Scene("CEL", places.data(), places.size(),
                                {{"C01", 0, -2500}, {"C15", 3000, -2500}, {"C16", 0, -3000}, {"C18", 0, -3800},
                                 {"C19", 3000, -3300}}));
        for (const char* decor : {"TAR", "ASP", "AS2"}) {
            const Lieu arrivee[] = {{"p_hex", 0, 0, 0}};
            EcritScene(decor, Scene(decor, arrivee, 1, {{"C01", 0, -1000}}));
        }
        gcouleur = 0;
        EnJeu(TexteDesChampsElysees());
        NouvelleHistoire();
        for (const char* objet : {"x_epee", "x_tri", "x_recette_libation", "x_flu"})
            AddObjetInventaire("p_hex", objet, "");
        if (missionComplete == 41) {
            // The cast as episode 1 made it on the way in from mission 3.
            InterfaceMoteur.missionComplete = 32;
            Mission4PersoObjet_Init(&InterfaceMoteur);
        }
        InterfaceMoteur.missionComplete = missionComplete;
        EXPECT_EQ(tableEntryMission[3], &EntryMission4);
    }

    // The story at the episode's start, and the set-up's frame.
    void MiseEnPlace()
    {
        CIM& I = InterfaceMoteur;
        I.mission = 4;
        I.episode = 2;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = iMissionComplete;
        iScenario->Step(EntryMission4Episode2);
    }
    // The set-up, the hero at his origin on the camera of the fields.
    void DansLesChamps()
    {
        MiseEnPlace();
        GoCamera(1);
    }

    // Frames of the episode's code alone.
    void Pas(int n = 1) { iScenario->Step(EntryMission4Episode2, n); }
    // Frames of the game's loop.
    // The command pressed afresh for one frame of the episode's code.
    void Appuie(int commande) { iScenario->Press(commande, EntryMission4Episode2); }
    // The character stands at (x, z) of the fields, facing the entity.
    static void Mets(const std::string& nom, float x, float z, const std::string& face = "")
    {
        StopPerso(nom);
        Port::Mets(nom, x, z, face);
    }
    // The object in the hero's hand (and his bag).
    static void Tient(const std::string& objet)
    {
        if (!PossedeObjet("p_hex", objet))
            AddObjetInventaire("p_hex", objet, "");
        MetEnMain("p_hex", objet, "");
    }
    static void FinDuDialogue() { Port::FinDuDialogue(); }
    // The overlay's look at the dialogue in a frame: a dialogue stopped by
    // the level code leaves dialogue mode there.
    static void Affichage()
    {
        if (pClassDialogue != nullptr)
            pClassDialogue->GetCurrentRepliqueOfDialogue();
    }
    static void FinDesFondus() { Port::FinDesFondus(); }
    // The player takes subject d of the event (m, e, s, ev) from the list
    // on screen, and its dialogue is heard to its end.
    static void Choisit(std::uint8_t ev, std::uint8_t d, std::uint8_t m = 4, std::uint8_t e = 2,
                        std::uint8_t s = 1)
    {
        if (IsModeSujet())
            QuitModeSujet();
        if (IsModeDialogue())
            QuitModeDialogue();
        SetSujetOff(m, e, s, ev, d);
    }

private:
    std::int32_t iMissionComplete;
};

// The queue of an entity, with the fields' commands.
inline Strings FileDesChamps(const std::string& ent)
{
    static const Strings noms = {
        "Marcher",  "Courir",      "Defaut",        "Regarde enbas", "Prendre debout", "Prendre trousse",
        "Ranger trousse", "Se baisser", "Donner",  "Pose planche",  "Prend planche",  "Tendre verre",
        "Boire",    "Pousse perche", "Jouer flute", "Servir",        "Remue planche four",
        "Tourner \xe0 gauche", "Tourner \xe0 droite",
    };
    return FileNommee(ent, noms);
}

// The character faces the target, or has a turn towards it queued.
inline bool Vers(const std::string& ent, const std::string& cible)
{
    if (ISOriente2D(ent, cible, 25.0f))
        return true;
    for (const std::string& a : FileDesChamps(ent))
        if (a.rfind("Tourner ", 0) == 0 && a.size() > cible.size() + 3 &&
            a.compare(a.size() - cible.size() - 3, std::string::npos, " > " + cible) == 0)
            return true;
    return false;
}

// A variable as text: numbers as numbers, names as they are.
template <typename T>
auto Valeur(const T& v)
{
    if constexpr (std::is_arithmetic_v<T>)
        return +v;
    else
        return v;
}

// The story position and every variable of the episode, one "name = value"
// line each.
inline std::string HistoireDesChamps()
{
    const CIM& I = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << +I.mission << "." << +I.episode << "." << +I.sequence << "." << +I.evenement << " decor "
      << I.decors << " missionComplete " << I.missionComplete << " etat_charon " << I.etat_charon
      << " time_musique_game " << I.time_musique_game << " her_se_protege " << +I.her_se_protege << "\n";
#define CEL_TEST_VARIABLE(genre, type, nom, initiale) s << #nom << " = " << Valeur(I.nom) << "\n";
    SCENARIO_VARIABLES_M4E2(CEL_TEST_VARIABLE)
#undef CEL_TEST_VARIABLE
    return s.str();
}

} // namespace cel_test
