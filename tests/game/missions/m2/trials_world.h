// The three trials of mission 2's third episode for the tests: the hero as
// the second episode leaves him (his sword and the gorgon's head, the stone
// "x_petri" made long before), the decors "EP1", "EPR" and "SLU" with their
// triggers, waypoints and cameras, the episode's dialogues and the moves
// the trials wait for.
//
// The trident room "EP1" laid out on the ground (x, z):
//   the hero starts at (0, -1500), the flagstone "t_dalle_doc" at
//   (0, -1200) by the entry door "x_prt02" at (0, -1300); the tridents
//   "x_trg01" to "x_trg05" along z 0 at x -800, -400, 0, 400, 800, each in
//   its trigger "t_trid0N" 200 wide; the fixed trap "t_transperced" at
//   (2000, 0); the clock "x_mop" at (0, 1000) before the exit door
//   "x_prt01" at (0, 1200), the way out "t_derriere_horloge" at (0, 1400);
//   the exit area "t_face_trid05" z 400..1600 with "t_face_trid04" z
//   350..850 inside it.
// The tile floor "EPR": tile n at x -750 + 300 * ((n - 1) % 6), z -750 +
//   300 * ((n - 1) / 6), so "x_d34" at (150, 750), "x_d29" at (450, 450),
//   "x_d20" at (-450, 150); the statues "x_st1", "x_st2", "x_st3" at
//   (-1000, 1500), (0, 1500), (1000, 1500), their camera triggers 100 in
//   front of them; the exit "t_sortie_epr" at (0, 2500); the hero starts at
//   (0, -1500).
// Ulysse's room "SLU": the hero starts at (0, -500), the meeting trigger
//   "t_declanche_dialogue" at (0, 500), Ulysse at (0, 1000), the cup
//   "x_boire" at (800, 1000) and the place to drink "t_boire_slu" at
//   (800, 900); waypoints join the three.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/common/dialogue.h"
#include "game/missions/m2/episode3.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/world/trigger.h"
#include "tests/game/missions/dialogue_text.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace mission2_test {

// As episode 2 hands over: the hero somewhere on the islands with his sword
// and the gorgon's head.
inline const char* const kDebutEpisode3 = R"(
perso p_hex hex TME 0 0 0
objet x_epee x_epe TME 0 0 9000
objet x_go4 go4 TME 0 0 9050
objet x_petri x_glt TME 0 0 9100
)";

inline std::string BoiteEpreuve(const std::string& nom, const char* decor, float x, float z, float rx, float rz)
{
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "trigger %s %s %g -100 %g %g 100 %g\n", nom.c_str(), decor, x - rx, z - rz,
                  x + rx, z + rz);
    return ligne;
}

inline std::string LieuxDesEpreuves()
{
    std::string d;
    d += BoiteEpreuve("t_dalle_doc", "EP1", 0, -1200, 100, 60);
    for (int n = 1; n <= 5; ++n) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "t_trid%02d", n);
        d += BoiteEpreuve(nom, "EP1", -800.0f + 400.0f * static_cast<float>(n - 1), 0, 100, 100);
    }
    d += BoiteEpreuve("t_transperced", "EP1", 2000, 0, 100, 100);
    d += BoiteEpreuve("t_face_trid05", "EP1", 0, 1000, 600, 600);
    d += BoiteEpreuve("t_face_trid04", "EP1", 0, 600, 600, 250);
    d += BoiteEpreuve("t_derriere_horloge", "EP1", 0, 1400, 80, 80);
    d += BoiteEpreuve("t_trou3", "EP1", 0, 0, 10, 10);
    for (int n = 1; n <= 3; ++n)
        d += BoiteEpreuve("t_track_st" + std::to_string(n), "EPR", -1000.0f + 1000.0f * static_cast<float>(n - 1),
                          1400, 20, 20);
    d += BoiteEpreuve("t_sortie_epr", "EPR", 0, 2500, 150, 150);
    d += BoiteEpreuve("t_declanche_dialogue", "SLU", 0, 500, 200, 200);
    d += BoiteEpreuve("t_boire_slu", "SLU", 800, 900, 40, 40);
    d += "waypoint pp_01slu 0 0 -500\n"
         "waypoint pp_02slu 0 0 500\n"
         "waypoint pp_03slu 800 0 900\n"
         "waypoint pp_04slu 0 0 900\n"
         "link pp_01slu pp_02slu\n"
         "link pp_02slu pp_03slu\n"
         "link pp_02slu pp_04slu\n";
    return d;
}

// Where tile n lies.
inline V3 PlaceDalle(int n)
{
    return V3(-750.0f + 300.0f * static_cast<float>((n - 1) % 6), 0.0f, -750.0f + 300.0f * static_cast<float>((n - 1) / 6));
}

inline std::vector<Lieu> PlacesEP1()
{
    std::vector<Lieu> p = {{"p_hex", 0, -1500, 0},  {"x_prt02", 0, -1300, 0}, {"x_mop", 0, 1000, 180},
                           {"x_prt01", 0, 1200, 0}};
    static const char* const kTridents[] = {"x_trg01", "x_trg02", "x_trg03", "x_trg04", "x_trg05"};
    for (int n = 0; n < 5; ++n)
        p.push_back({kTridents[n], -800.0f + 400.0f * static_cast<float>(n), 0, 0});
    return p;
}

inline std::vector<Lieu> PlacesEPR()
{
    static std::vector<std::string> noms;
    if (noms.empty())
        for (int n = 1; n <= 36; ++n)
            noms.push_back(mission2::NomDalle(n));
    std::vector<Lieu> p = {{"p_hex", 0, -1500, 0},
                           {"x_st1", -1000, 1500, 180},
                           {"x_st2", 0, 1500, 180},
                           {"x_st3", 1000, 1500, 180}};
    for (int n = 1; n <= 36; ++n)
        p.push_back({noms[static_cast<std::size_t>(n - 1)].c_str(), PlaceDalle(n)[0], PlaceDalle(n)[2], 0});
    return p;
}

inline std::vector<Lieu> PlacesSLU()
{
    return {{"p_hex", 0, -500, 0}, {"p_uly", 0, 1000, 180}, {"x_boire", 800, 1000, 0}, {"x_petri", 0, 5000, 0}};
}

// The scene database of a trial's decor: its floor, three cameras, the
// cast's places, and its triggers where the description put them (a decor
// gives every trigger its origin, which the tridents' triggers go back to).
inline Vezaziz::CDBDatabase SceneEpreuve(const std::string& decor, const std::vector<Lieu>& places)
{
    Vezaziz::CDBDatabase db = motiontest::FloorDatabase(0.0f, 9000.0f);
    for (int c = 1; c <= 3; ++c) {
        Vezaziz::CDBCamera cam;
        cam.name = "C0" + std::to_string(c);
        cam.translation = V3(-1500.0f + 1500.0f * static_cast<float>(c - 1), -600.0f, -2500.0f);
        db.cameras[cam.name] = cam;
    }
    for (const Lieu& l : places) {
        Vezaziz::CDBInstance inst = worldtest::Instance(l.nom, "", V3(l.x, 0.0f, l.z));
        inst.rotation = Cap(l.cap);
        db.instances[l.nom] = inst;
    }
    for (CTrigger* t = liste_trigger != nullptr ? liste_trigger->GetFirst() : nullptr; t != nullptr; t = t->next)
        if (t->name_decor == decor) {
            Vezaziz::CDBInstance inst =
                worldtest::Instance(t->NomTrigger, "", t->GetFrame().Translation(C3DFrame::World()));
            inst.rotation = Cap(0.0f);
            db.instances[t->NomTrigger] = inst;
        }
    return db;
}

// Every line the trials play or offer; "*" marks a subject.
inline std::string TexteDesEpreuves()
{
    std::vector<std::string> lignes = {
        "*100.100.2.3.1 p_hex", "*100.100.2.3.2 p_hex", "*100.100.2.3.3 p_hex", "2.3.3.1.1 p_hex",
        "2.3.3.1.2 p_hex",      "2.3.3.1.3 p_hex",      "2.3.3.5.1 p_hex",      "2.3.3.5.2 p_hex",
        "2.3.3.8.1 p_hex",      "2.3.4.1.1 p_uly",      "*2.3.4.1.2 p_hex",     "*2.3.4.1.3 p_hex",
        "*2.3.4.1.4 p_hex",     "*2.3.4.1.5 p_hex",     "*2.3.4.1.6 p_hex",
    };
    std::string texte = missions_test::DialogueText(lignes);
    // The tiles' lines, one dialogue.
    texte += "[2.3.3.13.1]\r\n";
    for (int r = 1; r <= 36; ++r)
        texte += "[" + std::to_string(r) + ".p_hex] Dalle " + std::to_string(r) + ".\r\n";
    return texte;
}

// The moves the trials wait for, given to the types as they are built.
class MouvementsDesEpreuves final : public CTypeSource {
public:
    MouvementsDesEpreuves() : iPrevious(SetTypeSource(this)) {}
    ~MouvementsDesEpreuves() override { SetTypeSource(iPrevious); }
    MouvementsDesEpreuves(const MouvementsDesEpreuves&) = delete;
    MouvementsDesEpreuves& operator=(const MouvementsDesEpreuves&) = delete;

    bool Build(CType& t) override
    {
        if (iPrevious == nullptr || !iPrevious->Build(t))
            return false;
        const std::string nom = t.GetName();
        if (nom == "hex") {
            for (const char* etat : {"mort fleche", "boire - pause"})
                Repos(t, etat);
            Geste(t, "pause", "Meurt fleche", {"meurt fleche", "mort fleche"});
            Geste(t, "pause", "Montre tete", {"montre tete", "montre cycle tete", "pause"});
            Geste(t, "pause", "Boire", {"boire", "boire - pause"});
            Geste(t, "pause", "Fin combattre at6", {"fin combattre", "pause"});
        } else if (nom == "uly") {
            Repos(t, "pause mur");
            Geste(t, "pause mur", "Se lever", {"se lever", "pause"});
        } else if (nom == "tridentBig") {
            Repos(t, "start");
            for (const char* etat : {"start", "pause"})
                Geste(t, etat, "Sort", {"sort", "pause"});
        } else if (nom == "PorteEntreeTrident") {
            Repos(t, "opened");
            Repos(t, "closed");
            Geste(t, "opened", "Action", {"ferme", "closed"});
        } else if (nom == "PorteSortieTrident") {
            Repos(t, "ouverte");
            Geste(t, "pause", "Action", {"ouvre", "ouverte"});
        } else if (nom == "Horloge") {
            Geste(t, "pause", "TourneDroite", {"tourne", "pause"}, 6);
        } else if (nom.rfind("x_d", 0) == 0) {
            Repos(t, "coulee");
            Geste(t, "pause", "Descend", {"descend", "coulee"});
        } else if (nom == "x_sta1" || nom == "x_st2" || nom == "x_st3") {
            Repos(t, "en bas");
            Geste(t, "pause", "Descend", {"descend", "en bas"}, 10);
        }
        return true;
    }

private:
    CTypeSource* iPrevious;
};

class Epreuves {
public:
    explicit Epreuves(std::int32_t missionComplete = 22) : iWorld(kDebutEpisode3 + LieuxDesEpreuves())
    {
        iMouvements = std::make_unique<MouvementsDesEpreuves>();
        // The cast was bound before: bound again, with the trials' moves.
        for (CPerso* p = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr; p != nullptr; p = p->GetNext())
            if (p->GetType() != nullptr) {
                p->DeLoad_Automate();
                p->Load_Automate();
            }
        Ecrit("EP1", SceneEpreuve("EP1", PlacesEP1()));
        Ecrit("EPR", SceneEpreuve("EPR", PlacesEPR()));
        Ecrit("SLU", SceneEpreuve("SLU", PlacesSLU()));
        // The effects of Ulysse's trial, each a plate that plays until the
        // test ends it.
        std::vector<std::string> effets = {"lum", "evapet", "EFF_TETE_GOR"};
        for (int d = 2; d <= 12; d += 2)
            effets.push_back("EFF_TETE_GOR" + std::to_string(d));
        std::filesystem::create_directories(iWorld.Data() / "Scripts");
        for (const std::string& e : effets) {
            std::ofstream(iWorld.Data() / "Scripts" / (e + ".eff"), std::ios::binary)
                << e << " = OBJET\n voile x_" << e << " " << e << "\n";
            std::ofstream(iWorld.Data() / "Scripts" / (e + ".ses"), std::ios::binary)
                << "MAPPING :: fondu { NumberOfTextures = 1 SizeX = 1 SizeY = 1 SizeTextureX = 1 SizeTextureY = 1 "
                   "Duree = 8 }\nmain :: _repere_ { loop ( ) { fondu ( 30 ) ; } ; }";
        }
        iDialogues = CDialogue::FromText(TexteDesEpreuves(), "dialogue.txt");
        pClassDialogue = iDialogues.get();
        AddObjetInventaire(razadori, epee, "");
        AddObjetInventaire(razadori, "x_go4", "");
        CIM& I = InterfaceMoteur;
        I.mission = 2;
        I.episode = 3;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = missionComplete;
        iWorld.Scenario().Messages().ClearLines();
    }
    ~Epreuves()
    {
        if (IsModeSujet())
            QuitModeSujet();
        if (IsModeDialogue())
            QuitModeDialogue();
    }
    Epreuves(const Epreuves&) = delete;
    Epreuves& operator=(const Epreuves&) = delete;

    World& Monde() { return iWorld; }
    test::Scenario& Scenario() { return iWorld.Scenario(); }

    // Frames of the episode's code alone.
    void Pas(int n = 1) { iWorld.Scenario().Step(EntryMission2Episode3, n); }

    // Puts an object at (x, z) of the current decor.
    static void Objet(const std::string& nom, float x, float z)
    {
        CObjet* o = IsObjet(nom);
        ASSERT_NE(o, nullptr) << nom;
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(x, 0.0f, z));
        o->Place(at);
        o->SetNameDecor(InterfaceMoteur.decors);
        o->SetPresent(true);
    }

    // The player takes subject k of the list 2.3.4.1 / of the chapter menu.
    static void Choisit(std::uint8_t m, std::uint8_t e, std::uint8_t s, std::uint8_t ev, std::uint8_t k)
    {
        if (IsModeSujet())
            QuitModeSujet();
        SetSujetOff(m, e, s, ev, k);
    }

private:
    void Ecrit(const char* decor, const Vezaziz::CDBDatabase& db)
    {
        std::filesystem::create_directories(iWorld.Data() / "Mesh_col");
        std::ofstream out(iWorld.Data() / "Mesh_col" / (std::string("col_") + decor + ".db"), std::ios::binary);
        Vezaziz::Save(out, db);
    }

    // Destroyed after the world, which closes its dialogue through it.
    std::unique_ptr<CDialogue> iDialogues;
    World iWorld;
    std::unique_ptr<MouvementsDesEpreuves> iMouvements;
};

} // namespace mission2_test
