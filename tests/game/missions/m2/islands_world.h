// The island of the cyclopes on mission 2's harness: episode 1's world
// with Koppeas, the gorgon's head and the seeds in the hero's inventory
// (as episode 1 leaves them), the triggers and waypoints of the decors
// "IC2", "MAK", "IC1", "SUB" and the palace "EPR", their scene databases
// (cameras 1 to 4, where the cast stands), the episode's dialogues, and the
// moves its stories wait for (the wineskin, the beam, the cyclopes' meals,
// the bow's shot, the hand's strike).
//
// Every decor is laid out on the same ground (x, z):
//   "IC2": the hero's origin (0, 0), Koppeas' (300, 0); the water
//   x -1500..-1000; the bow's place (2000, 0) with the hero's drawing spot
//   (1800, 200); the rope at (1000, 500); the first cyclops' place
//   (4000, 0), its second point (4000, 1500) and its catching trigger at
//   (3000, 1000); Koppeas' vanishing point (3000, -3000); the way off the
//   island (-3000, 0) and the ship (-3500, 0).
//   "MAK": Koppeas' seat (0, 2000), the hero's talking spot (0, 1800), the
//   way to the beach (-2000, 2000), the cyclops' points (2000, 3000) and
//   (3000, 3000); the pot and the sack at (500, 1000) and (800, 1000).
//   "IC1": the cyclops' beach point (3000, -2000) and its cliff point
//   (3000, 0); its catching triggers (2500, -2000) and (3500, -500); the
//   cliff (1500, 0); the statue (2000, -1000) where the pot is set down;
//   Koppeas' forest edge (-1000, -1000) and the way to the forest
//   (-2000, -2000); the beam at (0, 1150) with its taking spot (0, 1000).
//   "SUB": the safe zone round (0, 0) and the hand's nine points along
//   z 3000 from x 1300.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/missions/m2/mission2.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "tests/game/missions/dialogue_text.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace mission2_test {

inline std::string Zone(const std::string& nom, const char* decor, float x, float z, float r = 50.0f)
{
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "trigger %s %s %g -100 %g %g 100 %g\n", nom.c_str(), decor, x - r, z - r, x + r,
                  z + r);
    return ligne;
}

// The cast as episode 1 leaves it, with Koppeas (made by mission 1); the
// head and the seeds, which episode 1 made, are given to the hero by the
// test.
inline const std::string kHerosEtKoppeas = R"(
perso p_hex hex TME 0 0 0
perso p_kop kop TME 0 0 600
objet x_epee x_epe TME 0 0 9000
objet x_petri x_glt TME 0 0 9100
)";
inline const std::string kTeteEtGraines = R"(
objet x_go4 go4 TME 0 0 9200
objet x_glt x_glt TME 0 0 9300
)";

inline std::string LieuxDeLIle()
{
    std::string d;
    struct Z {
        const char* nom;
        const char* decor;
        float x, z, r;
    };
    static const Z kZones[] = {
        {"t_place_arg", "IC2", 2000, 0, 50},         {"t_place_cyclope", "IC2", 4000, 0, 50},
        {"t_oriente_cyclope", "IC2", 2000, 0, 20},   {"t_deplace_cyc", "IC2", 4000, 1500, 50},
        {"t_disparait_koppeas", "IC2", 3000, -3000, 50}, {"t_fin_episode", "IC2", -3000, 0, 200},
        {"t_nef_ic2", "IC2", -3500, 0, 50},          {"t_mort_her_03", "IC2", 3000, 1000, 200},
        {"t_her_depose_poutre", "IC2", 1800, 200, 30}, {"t_her_oriente_arc", "IC2", 2000, 200, 20},
        {"t_tir_fleche", "IC2", 2500, 0, 20},        {"t_koppeas_mak", "MAK", 0, 2000, 50},
        {"t_her_parle", "MAK", 0, 1800, 30},         {"t_makic101", "MAK", -2000, 2000, 100},
        {"t_cyc2_mak_01", "MAK", 2000, 3000, 50},    {"t_cyc2_mak_02", "MAK", 3000, 3000, 50},
        {"t_place_koppeas", "IC1", -1000, -1000, 50}, {"t_place_her_pousse", "IC1", -800, -800, 50},
        {"t_cyc2_plage_01", "IC1", 3000, -2000, 50}, {"t_cyc2_mort_gorgone", "IC1", 3000, 0, 50},
        {"t_mort_her_01", "IC1", 2500, -2000, 150},  {"t_mort_her_02", "IC1", 3500, -500, 150},
        {"t_mort_her_02b", "IC1", 3500, -400, 40},   {"t_place_her_plage", "IC1", 3500, -700, 30},
        {"t_falaise", "IC1", 1500, 0, 200},          {"t_statue_01", "IC1", 2100, -1000, 30},
        {"t_statue_02", "IC1", 2000, -1000, 30},     {"t_revient_her", "IC1", 1000, -1000, 30},
        {"t_cyc2_oriente_mort", "IC1", 3500, 0, 30}, {"t_ic1sub02", "IC1", -2000, -2000, 100},
        {"t_her_prend_poutre", "IC1", 0, 1000, 30},  {"t_her_oriente_poutre", "IC1", 0, 1200, 20},
        {"t_zone_securite", "SUB", 0, 0, 300},       {"t_palais_pos", "EPR", 0, 1000, 50},
        {"t_track_palais_pos", "EPR", 0, 500, 20},
    };
    for (const Z& z : kZones)
        d += Zone(z.nom, z.decor, z.x, z.z, z.r);
    d += "trigger t_maire_cyclope IC2 -1500 -100 -200 -1000 100 200\n";
    for (int k = 1; k <= 9; ++k)
        d += Zone("t_main" + std::to_string(k), "SUB", 1000.0f + 300.0f * static_cast<float>(k), 3000.0f, 40.0f);
    d += R"(waypoint pp_02ic2 0 0 -500
waypoint pp_13ic2 4000 0 3000
waypoint pp_01ic1 3000 0 300
waypoint pp_01mak 2000 0 3000
waypoint pp_02mak 3000 0 3000
link pp_01mak pp_02mak
waypoint pp_01ic2 4000 0 0
waypoint pp_03ic2 4000 0 1500
link pp_01ic2 pp_03ic2
)";
    return d;
}

// Where each decor's database puts the cast (x, z, heading).
inline const Lieu kPlacesIC2[] = {
    {"p_hex", 0, 0, 90}, {"p_kop", 300, 0, -90}, {"x_co3", 1000, 500, 0}, {"p_cyc", 4000, 0, -90},
    {"x_arg", 2000, 0, 0}, {"x_ar2", 2000, 0, 0}, {"x_ar3", 2000, 0, 0}, {"x_ar4", 2000, 0, 0},
    {"x_ar5", 2000, 0, 0}, {"x_col_arc_g", 2000, -100, 0}, {"x_col_arc_d", 2000, 100, 0},
    {"x_track_pas", 0, 0, 0},
};
inline const Lieu kPlacesMAK[] = {
    {"p_hex", -2000, 2000, 90}, {"x_epo", 500, 1000, 0}, {"x_epo2", 500, 1000, 0}, {"x_sac", 800, 1000, 0},
    {"x_ouk", 0, 2050, 0},      {"x_out", 0, 2050, 0},   {"p_cyc2", 2000, 3000, 0},
};
inline const Lieu kPlacesIC1[] = {
    {"p_hex", -800, -800, 90}, {"x_pou", 0, 1150, 0}, {"x_pou01", 600, 1500, 0}, {"x_pou02", 500, 1500, 0},
    {"x_pou03", 700, 1500, 0}, {"x_pou04", 800, 1500, 0}, {"x_poutre", 0, 1150, 0}, {"p_cycforet", -2500, -2500, 0},
    {"p_kopfictif", 2100, -1000, 0},
};
inline const Lieu kPlacesSUB[] = {{"p_hex", 0, 0, 0}, {"x_mcy", 1300, 3000, 0}};
inline const Lieu kPlacesEPR[] = {{"p_hex", 0, 0, 0}};

// The lines and subjects of the island ("*" marks a subject).
inline const char* const kDialoguesDeLIle[] = {
    "*2.2.1.1.1 p_kop",   "*2.2.1.1.2 p_hex",   "*2.2.1.1.3 p_hex",   "*2.2.1.1.4 p_hex",   "2.2.1.1.5 p_kop",
    "2.2.3.1.1 p_kop",    "*2.2.3.1.2 p_hex",   "2.2.3.1.3 p_kop",    "2.2.3.1.4 p_kop",    "2.2.3.1.5 p_kop",
    "2.2.3.1.6 p_kop",    "*2.2.3.1.10 p_hex",  "2.2.3.1.11 p_kop",   "2.2.3.1.12 p_kop",   "2.2.3.1.13 p_kop",
    "2.2.3.1.14 p_kop",   "2.2.3.1.15 p_kop",   "2.2.3.10.1 p_kop",   "2.2.6.1.1 p_kop",    "2.3.0.1.1 p_pose",
    "*100.100.2.2.1 p_hex", "*100.100.2.2.2 p_hex",
};

inline std::string TexteDesDialoguesDeLIle()
{
    return TexteDesDialogues() + missions_test::DialogueText(kDialoguesDeLIle);
}

// The step animations of the beach cyclops.
inline const char* const kPasDuCyclope[] = {
    "marche pied gauche - marche pied droit",
    "marche pied droit - marche pied gauche",
    "marche pied gauche - marche pied droit drogu\xe9",
    "marche pied droit - marche pied gauche drogu\xe9",
};

class Ile {
public:
    // The cast of the story the episode starts from: missionComplete 21
    // (the head and the seeds with the hero), 1 (a chapter menu: the hero
    // and Koppeas without them) or 0 (nobody yet).
    explicit Ile(std::int32_t missionComplete = 21)
        : iMissionComplete(missionComplete),
          iWorld((missionComplete == 0 ? std::string()
                                       : kHerosEtKoppeas + (missionComplete == 21 ? kTeteEtGraines : std::string())) +
                 LieuxDeLIle())
    {
        for (const auto& [decor, places, n] : {
                 std::tuple<const char*, const Lieu*, std::size_t>{"IC2", kPlacesIC2, std::size(kPlacesIC2)},
                 {"MAK", kPlacesMAK, std::size(kPlacesMAK)},
                 {"IC1", kPlacesIC1, std::size(kPlacesIC1)},
                 {"SUB", kPlacesSUB, std::size(kPlacesSUB)},
                 {"EPR", kPlacesEPR, std::size(kPlacesEPR)},
             }) {
            Vezaziz::CDBDatabase db = Scene(decor, places, n);
            for (int c = 1; c <= 4; ++c) {
                Vezaziz::CDBCamera cam;
                cam.name = "C0" + std::to_string(c);
                cam.translation = V3(0.0f, -600.0f, -3000.0f + 500.0f * static_cast<float>(c));
                db.cameras[cam.name] = cam;
            }
            std::filesystem::create_directories(iWorld.Data() / "Mesh_col");
            std::ofstream out(iWorld.Data() / "Mesh_col" / ("col_" + std::string(decor) + ".db"), std::ios::binary);
            Vezaziz::Save(out, db);
        }
        for (const char* e : {"evapet"}) {
            std::filesystem::create_directories(iWorld.Data() / "Scripts");
            std::ofstream(iWorld.Data() / "Scripts" / (std::string(e) + ".eff"), std::ios::binary)
                << e << " = OBJET\n voile x_" << e << " " << e << "\n";
            std::ofstream(iWorld.Data() / "Scripts" / (std::string(e) + ".ses"), std::ios::binary)
                << "MAPPING :: fondu { NumberOfTextures = 1 SizeX = 1 SizeY = 1 SizeTextureX = 1 SizeTextureY = 1 "
                   "Duree = 8 }\nmain :: _repere_ { loop ( ) { fondu ( 30 ) ; } ; }";
        }
        iDialogues = CDialogue::FromText(TexteDesDialoguesDeLIle(), "dialogue.txt");
        iAncien = pClassDialogue;
        pClassDialogue = iDialogues.get();
        // The cast of the description is bound again, with the island's
        // moves and nodes.
        for (const char* p : {"p_hex", "p_kop"})
            if (CPerso* perso = IsPerso(p); perso != nullptr && perso->GetType() != nullptr) {
                Mouvements(*perso->GetType());
                perso->DeLoad_Automate();
                perso->Load_Automate();
            }
        if (missionComplete == 21)
            for (const char* o : {"x_go4", "x_glt"})
                AddObjetInventaire(razadori, o, "");
        if (missionComplete != 0)
            AddObjetInventaire(razadori, epee, "");
    }
    ~Ile()
    {
        if (IsModeSujet())
            QuitModeSujet();
        if (IsModeDialogue())
            QuitModeDialogue();
        pClassDialogue = iAncien;
    }
    Ile(const Ile&) = delete;
    Ile& operator=(const Ile&) = delete;

    World& Monde() { return iWorld; }

    // The story at the episode's start, and the set-up's frame.
    void MiseEnPlace()
    {
        CIM& I = InterfaceMoteur;
        I.mission = 2;
        I.episode = 2;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = iMissionComplete;
        iWorld.Scenario().Step(EntryMission2Episode2);
    }

    // The character is where it was walking to (it was sent there, or the
    // test puts it there): at the entity, its walk over.
    static void Arrive(const std::string& perso, const std::string& ou)
    {
        Place(ou, perso);
        Debout(perso);
        StopPerso(perso);
    }

    // The harness's triggers are not turned as the content kit's are: a
    // character placed on one is stood up again, facing +z.
    static void Debout(const std::string& nom)
    {
        CPerso* p = IsPerso(nom);
        if (p == nullptr)
            return;
        C3DFrame at;
        at.Translation(C3DFrame::World(), p->GetPivotPrincipal()->Translation(C3DFrame::World()));
        p->Place(at);
    }

    // The character stands at (x, z) of its decor, facing the entity.
    void Mets(const std::string& nom, float x, float z, const std::string& face = "")
    {
        CPerso* p = IsPerso(nom);
        ASSERT_NE(p, nullptr) << nom;
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(x, 0.0f, z));
        p->Place(at);
        p->SetNameDecor(InterfaceMoteur.decors);
        p->SetPresent(true);
        if (!face.empty())
            OrientePersoEntite(nom, face, 0, true);
    }

private:
    // Types built later (the cyclopes, Poseidon, the island's objects) get
    // the moves too.
    class Source final : public CTypeSource {
    public:
        Source() : iPrevious(SetTypeSource(this)) {}
        ~Source() override { SetTypeSource(iPrevious); }
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;
        bool Build(CType& type) override
        {
            if (iPrevious == nullptr || !iPrevious->Build(type))
                return false;
            Mouvements(type);
            return true;
        }

    private:
        CTypeSource* iPrevious;
    };

    static void Element(CType& t, const char* nom)
    {
        CMeshElementSet& elements = t.GetElementSet();
        for (auto e = elements.Begin(); e != elements.End(); ++e)
            if (e->Name() == nom)
                return;
        elements.PushBack(Vezaziz::CTElement<CTypeMesh>(nullptr, elements.Frame(), nom, Vezaziz::C3DRotation(),
                                                        V3(0.0f, 0.0f, 0.0f), Vezaziz::C3DScale(1.0f), 0));
    }

    static void Mouvements(CType& t)
    {
        const std::string nom = t.GetName();
        if (nom == "hex") {
            Element(t, "mainD");
            Geste(t, "pause", "Prendre outre Koppeas", {"boit outre koppeas"}, 100);
            Lien(t, "boit outre koppeas", "", "pause");
            Repos(t, "pause poutre");
            Geste(t, "pause", "Prendre poutre", {"prendre poutre", "prendre poutre 2", "pause poutre"});
            Geste(t, "pause poutre", "Poser poutre", {"pose poutre", "pose poutre 2", "pause"});
            for (const char* c : {"Marcher", "Courir", "Defaut"})
                Lien(t, "pause poutre", c, "pause poutre");
            for (const char* c : {"Courir", "Montre tete", "Lancer", "Armer fl\xea" "che",
                                  "Explose moi la tronche de ce p... de cyclope"})
                Geste(t, "pause", c, {"pause"});
            Geste(t, "pause pot", "Marcher", {"pause pot"});
        } else if (nom == "kop") {
            for (const char* repos : {"stand assis sans outre", "stand assis avec outre", "attend outre", "meurt"})
                Repos(t, repos);
            Geste(t, "stand assis sans outre", "Prendre outre",
                  {"prendre outre au sol", "prendre outre au sol 2", "stand assis avec outre"});
            Geste(t, "stand assis avec outre", "Donner \xe0 boire", {"donne \xe0 boire", "donne \xe0 boire 2", "attend outre"});
            Geste(t, "attend outre", "Reprendre \xe0 boire",
                  {"reprendre \xe0 boire", "reprendre \xe0 boire 2", "stand assis avec outre"});
            Geste(t, "stand assis avec outre", "Boire", {"boit outre", "stand assis avec outre"});
            Geste(t, "stand assis avec outre", "Reposer outre", {"repose outre", "stand assis sans outre"});
            Geste(t, "stand assis sans outre", "Se lever", {"se leve", "pause"});
            for (const char* c : {"Pousser", "Courir"})
                Geste(t, "pause", c, {"pause"});
        } else if (nom == "cyc") {
            Element(t, "mainD");
            Geste(t, "pause", "Manger", {"manger", "manger 2", "pause"});
            Geste(t, "pause", "Manger falaise", {"manger falaise", "manger falaise 2", "pause"});
            Geste(t, "pause", "Mourir", {"mort stand", "mort"});
            Repos(t, "mort");
            Geste(t, "pause", "Etre drogu\xe9", {"drogue", "pause"});
            for (const char* pas : kPasDuCyclope)
                Repos(t, pas);
        } else if (nom == "arc_geant") {
            // An object rests in the last state it played.
            for (const char* repos : {"pause", "stop", "start", "arme", "lance"}) {
                Geste(t, repos, "Lancer", {"lance", "stop"}, 20);
                Geste(t, repos, "Armer", {"arme", "stop"});
            }
            Repos(t, "start");
        } else if (nom == "main_cyclope") {
            Element(t, "Main");
            for (const char* repos : {"pause", "stop", "frappe"})
                Geste(t, repos, "action", {"frappe", "stop"}, 60);
        } else if (nom == "go4") {
            Element(t, "tete");
        } else if (nom == "o_epo2") {
            Element(t, "_graines");
        }
    }

    std::int32_t iMissionComplete;
    World iWorld;
    Source iSource;
    std::unique_ptr<CDialogue> iDialogues;
    CDialogue* iAncien = nullptr;
};

// The queue of an entity as FileDe gives it, naming the island's commands
// too.
inline std::vector<std::string> FileDeLIle(const std::string& ent)
{
    static const std::vector<std::string> noms = [] {
        std::vector<std::string> n = NomsDesCommandes();
        for (const char* c :
             {"Donner \xe0 boire", "Reprendre \xe0 boire", "Prendre outre Koppeas", "Prendre outre", "Reposer outre",
              "Se lever", "Pousser", "Courir", "Manger", "Manger falaise", "Mourir", "Etre drogu\xe9", "Montre tete",
              "Prendre poutre", "Poser poutre", "Lancer", "Armer", "Armer fl\xea" "che", "action",
              "Explose moi la tronche de ce p... de cyclope"})
            n.emplace_back(c);
        return n;
    }();
    std::vector<std::string> file;
    const std::vector<SBufAction>* liste = nullptr;
    if (CPerso* p = IsPerso(ent))
        liste = &p->liste_action;
    else if (CObjet* o = IsObjet(ent))
        liste = &o->liste_action;
    if (liste != nullptr)
        for (const SBufAction& a : *liste)
            file.push_back(Action(a, noms));
    return file;
}

// The story position and every variable of episode 2, one "name = value"
// line each.
inline std::string HistoireDeLIle()
{
    const CIM& I = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << +I.mission << "." << +I.episode << "." << +I.sequence << "." << +I.evenement << " decor "
      << I.decors << " missionComplete " << I.missionComplete << " etat_kopeas " << I.etat_kopeas << " etat_hero "
      << I.etat_hero << " bool_porteur " << +I.bool_porteur << "\n";
#define MISSION2_TEST_VARIABLE(genre, type, nom, initiale) missions_test::Valeur(s, #nom, I.nom);
    SCENARIO_VARIABLES_M2E2(MISSION2_TEST_VARIABLE)
#undef MISSION2_TEST_VARIABLE
    return s.str();
}

} // namespace mission2_test
