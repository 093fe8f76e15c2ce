// The world that mission 2's tests run on: the scenario harness with the
// triggers, waypoints and cameras of the village, the way mission 1 leaves
// the story (the hero in "TME" with his sword, the gorgon's stone made),
// and a data folder holding the scene databases of "LOR" and "LOI" (their
// cameras, a floor, the places of the cast and which triggers they show),
// the effects and fades the episode plays, and its dialogues.
//
// The village laid out on the ground (x, z; the harness's y grows downward):
//   the beach x -3400..-1800 with the salt water at x -3000..-2600 and
//   two stairs at its east edge; the machine "x_mtl" at (200, 0), its pot
//   place "t_coupe_mtl" 100 south of it and its basin "t_tissus_mtl" 100
//   north, its holder worked from "t_marche_mtl" at (400, 0) facing north;
//   the recipients on the ground at x -1000 and the cloths at x -600, one
//   every 300 south; the fountain at (2150, 0) with the seeds; the story
//   spots at (1000, 1000) and (1000, 1400); the cliff at x 3000..3400; the
//   temple from (0, 3000) up to (0, 4000); the lotus-eaters at
//   (1500, -1500), (-1000, -2000) and (2000, 2000), and the waypoints of
//   the second one's three triangles north of the machine.
// The other village "LOI" shares that ground; its chase lies north-east of
// it (see loi_world.h).
//
// The harness's types are given the states and moves the episode waits
// for (the hero's recipient stance, the machine's holder, the first
// lotus-eater's drink), and the machine its frames "coupe" and "tissu".
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/db_file.h"
#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/common/dialogue.h"
#include "game/common/shell_globals.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/tracking.h"
#include "game/shell/frame_loop.h"
#include "game/sound/musique.h"
#include "game/state/interface_moteur.h"
#include "game/state/story_variable_lists.h"
#include "game/world/trigger.h"
#include "tests/game/entities/motion_support.h"
#include "tests/game/missions/dialogue_text.h"
#include "tests/game/missions/game_state_block.h"
#include "tests/game/missions/scenario_world.h"
#include "tests/game/sound/story_music.h"
#include "tests/game/world/world_test_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/scenario_harness.h"

namespace mission2_test {

using CIM = CInterfaceMoteur;
using V3 = Vezaziz::CT3DVector<float>;
using Vezaziz::C3DFrame;
using Vezaziz::CQuaternion;

// The hero, his sword and the gorgon's stone as mission 1 leaves them.
inline const char* const kFinDeMission1 = R"(
perso p_hex hex TME 0 0 0
objet x_epee x_epe TME 0 0 9000
objet x_petri x_glt TME 0 0 9100
)";

// The triggers, waypoints and first camera.
inline const std::string kLieux = R"(
decor TME
camera c_01 1 0 -300 -400
)"
    // The salt water's name is spelt in the game's code page.
    "trigger t_eausal\xe9 LOR -3000 -100 -200 -2600 100 200\n"
    R"(trigger t_plage_lor LOR -3400 -100 -600 -1800 100 600
trigger t_escalier1_lor LOR -2000 -100 -100 -1800 100 100
trigger t_escalier2_lor LOR -2000 -100 400 -1800 100 600
trigger t_dans_fontaine LOR 2000 -100 -150 2300 100 150
trigger t_noreorient_lor01 LOR -100 -100 -400 600 100 400
trigger t_coupe_mtl LOR 150 -100 70 250 100 130
trigger t_tissus_mtl LOR 150 -100 -130 250 100 -70
trigger t_oriente_verse LOR 150 -100 -450 250 100 -350
trigger t_marche_mtl LOR 330 -100 -80 470 100 80
trigger t_oriente_mtl LOR 350 -100 -350 450 100 -250
trigger t_place_eau LOR 180 -100 -100 220 100 -60
trigger t_histoire_lotus LOR 900 -100 900 1100 100 1100
trigger t_histoire_lotus1 LOR 900 -100 1300 1100 100 1500
trigger t_chute LOR 3000 -100 -200 3400 100 200
trigger t_pas_chute LOR 3000 -100 -200 3100 100 200
trigger t_feu LOR 600 -100 1800 700 100 1900
trigger t_bas_temple_lor LOR -100 -100 2900 100 100 3100
trigger t_haut_temple_lor LOR -100 -100 3900 100 100 4100
trigger t_salle_temple_lor LOR -400 -100 3700 400 100 4400
trigger t_mort_bas_temple LOR -400 -100 2600 400 100 2850
trigger t_l2s_l1s LOR 1400 -100 -1300 1600 100 -1100
trigger t_kr2_fin LOR 5000 -100 5000 5200 100 5200
trigger t_puit_ppf05 LOR -2100 -100 3400 -1900 100 3600
trigger t_maison_ppf05 LOR -2600 -100 3900 -2400 100 4100
trigger t_depart_kr1 LOI 4000 -100 4000 4200 100 4200
trigger t_declanche_kr2 LOI 3400 -100 3400 3800 100 3800
trigger t_declanche_kr1 LOI 3900 -100 3900 4000 100 4000
trigger t_test_camera LOI 4000 -100 4400 4200 100 4600
trigger t_placement_kr1 LOI 5000 -100 5000 5200 100 5200
trigger t_zone_course LOI 3000 -100 3000 9000 100 9000
trigger t_zone_course2 LOI 6500 -100 6500 8500 100 8500
trigger t_kr1_attente LOI 8000 -100 8000 8200 100 8200
trigger t_kr1_attente2 LOI 7000 -100 7000 7200 100 7200
trigger t_lfp02 LOI -2600 -100 3500 -2400 100 3700
trigger t_oriente_lfp02 LOI -2600 -100 2300 -2400 100 2500
waypoint pp_36lor 0 0 -4000
waypoint pp_21lor -1500 0 -2500
waypoint pp_27lor -500 0 -2500
waypoint pp_30lor -1000 0 -3300
waypoint pp_08lor 1000 0 -3000
waypoint pp_37lor 2000 0 -3000
waypoint pp_11lor 1500 0 -3800
waypoint pp_01lor -1500 0 -5000
waypoint pp_23lor -500 0 -5000
waypoint pp_38lor -1000 0 -5800
waypoint pp_13lor 500 0 -4500
waypoint pp_19lor 2000 0 1700
waypoint pp_14lor 1500 0 -1200
waypoint pp_40lor 0 0 3000
waypoint pp_41lor 0 0 4000
link pp_21lor pp_27lor
link pp_27lor pp_30lor
link pp_30lor pp_21lor
link pp_08lor pp_37lor
link pp_37lor pp_11lor
link pp_11lor pp_08lor
link pp_01lor pp_23lor
link pp_23lor pp_38lor
link pp_38lor pp_01lor
link pp_36lor pp_27lor
link pp_36lor pp_08lor
link pp_36lor pp_23lor
link pp_36lor pp_13lor
link pp_36lor pp_14lor
link pp_14lor pp_19lor
link pp_40lor pp_41lor
link pp_40lor pp_19lor
)";

// Where the scene databases put the cast (x, z, heading in degrees).
struct Lieu {
    const char* nom;
    float x, z, cap;
};

inline const Lieu kPlacesLOR[] = {
    {"p_hex", 0, -1000, 0},      {"p_l1s", 1500, -1500, 0},     {"p_l2s", -1000, -2000, 0},
    {"p_lfs", 2000, 2000, 0},    {"p_lfs2", 0, 3000, 0},        {"p_ppf", -2000, 3000, 0},
    {"p_lfp01", -2500, 3000, 0}, {"x_mtl", 200, 0, 0},          {"x_jus", 200, -60, 0},
    {"x_glt_mtl", 200, -80, 0},  {"x_glt", 2150, 0, 0},         {"x_pot", -1000, 0, 0},
    {"x_potp", -1000, 0, 0},     {"x_stc", -1000, 300, 0},      {"x_stcp", -1000, 300, 0},
    {"x_ucp", -1000, 600, 0},    {"x_ucpp", -1000, 600, 0},     {"x_ucp2", -1000, 900, 0},
    {"x_ucp2p", -1000, 900, 0},  {"x_tis", -600, 0, 0},         {"x_tis2", -600, 300, 0},
    {"x_tis03", -600, 600, 0},   {"x_fbe", -600, 900, 0},       {"x_lot", 2200, 2300, 0},
    {"x_lot01", 2300, 2300, 0},  {"x_lot02", 2400, 2300, 0},    {"x_lot03", 2500, 2300, 0},
    {"x_lot04", 2600, 2300, 0},  {"x_lotobj", 2100, 2300, 0},   {"x_pdp", -3000, -1000, 0},
    {"x_pdm", -3100, -1000, 0},  {"x_pds", -3200, -1000, 0},    {"x_cho2", 6000, 6000, 0},
    {"x_potl1s", 1500, -1600, 0}, {"x_potpl1s", 1500, -1600, 0}, {"x_stcl1s", 1500, -1600, 0},
    {"x_stcpl1s", 1500, -1600, 0}, {"x_ucpl1s", 1500, -1600, 0}, {"x_ucppl1s", 1500, -1600, 0},
    {"x_ucp2l1s", 1500, -1600, 0}, {"x_ucp2pl1s", 1500, -1600, 0},
};

inline const Lieu kPlacesLOI[] = {
    {"p_hex", 0, -1000, 0},
    {"p_l1s", 1500, -1400, 0},
};

// Every line the episode's code plays or offers here; "*" marks a subject
// (its header is reply 0).
inline const char* const kDialogues[] = {
    "*2.1.1.24.1 p_hex", "*2.1.1.24.2 p_hex", "*2.1.1.24.3 p_hex", "*2.1.1.24.4 p_hex", "2.1.1.17.1 p_kr1",
    "2.1.1.17.2 p_kr1",  "2.1.1.7.1 p_hex",   "2.1.1.23.1 p_hex",  "2.1.1.22.1 p_hex",  "2.1.1.14.1 p_l1s",
    "*2.1.1.14.2 p_l1s", "*2.1.1.14.3 p_l1s", "*2.1.1.14.4 p_l1s", "*2.1.1.14.5 p_l1s", "*2.1.1.1.1 p_l1s",
    "*2.1.1.1.2 p_l1s",  "*2.1.1.1.3 p_l1s",  "*2.1.1.1.4 p_l1s",  "*2.1.1.18.1 p_l2s", "*2.1.1.18.2 p_l2s",
    "*2.1.1.18.3 p_l2s", "*2.1.1.18.4 p_l2s", "*2.1.1.16.1 p_lfs", "*2.1.1.16.2 p_lfs", "*2.1.1.16.3 p_lfs",
    "*2.1.1.16.4 p_lfs", "*2.1.1.16.5 p_lfs", "2.1.3.1.1 p_kr1",   "*2.1.3.1.2 p_kr1",  "*2.1.3.1.3 p_kr1",  "*2.1.3.1.4 p_kr1",
    "*2.1.3.1.5 p_kr1",  "*2.1.3.1.6 p_kr1",  "*2.1.3.1.7 p_kr1",  "*2.1.3.1.8 p_kr1",  "2.2.0.1.1 p_kr2",
    // The other village: the seated lotus-eaters (the soldier 1, the
    // priestess 2, the chief 3) and the paranoiac (4).
    "2.1.2.1.1 p_l1p",   "*2.1.2.1.2 p_l1p",  "*2.1.2.1.3 p_l1p",  "*2.1.2.1.4 p_l1p",  "*2.1.2.1.5 p_l1p",
    "*2.1.2.1.6 p_l1p",  "2.1.2.2.1 p_lfp",   "*2.1.2.2.2 p_lfp",  "*2.1.2.2.3 p_lfp",  "*2.1.2.2.4 p_lfp",
    "*2.1.2.2.5 p_lfp",  "2.1.2.3.1 p_l2p",   "*2.1.2.3.2 p_l2p",  "*2.1.2.3.3 p_l2p",  "*2.1.2.3.4 p_l2p",
    "*2.1.2.3.5 p_l2p",  "*2.1.2.3.6 p_l2p",  "2.1.2.4.1 p_lfp01", "*2.1.2.4.2 p_lfp01", "*2.1.2.4.3 p_lfp01",
    "*2.1.2.4.4 p_lfp01",
};

inline std::string TexteDesDialogues()
{
    return missions_test::DialogueText(kDialogues);
}

// The effects the episode starts, and the fades: each plays until the test
// ends it.
inline const char* const kEffets[] = {"eau2", "eau3", "feu", "fondu_in_blanc", "fondu_out_blanc", "fondu_in_noir",
                                      "fondu_out_noir"};

// The commands the episode queues that play from "pause" and come back.
inline const char* const kCommandes[] = {
    "Se baisser", "Donner", "Prendre debout", "Prendre sol", "Manger graines", "Combattre", "Meurt",
    "Jetter",     "Dialoguer", "Chante",      "Cueillir",    "Marcher",        "Ranger trousse", "Rentrer epee",
    "Prendre",    "Prendre pot", "Defaut",
};

// ---- Moves of the harness's types ----

using motiontest::Geste;
using motiontest::Lien;
using motiontest::Repos;

// Builds the harness's types, then gives them the episode's moves.
class Automates final : public CTypeSource {
public:
    Automates() : iPrevious(SetTypeSource(this)) {}
    ~Automates() override { SetTypeSource(iPrevious); }
    Automates(const Automates&) = delete;
    Automates& operator=(const Automates&) = delete;

    bool Build(CType& type) override
    {
        if (iPrevious == nullptr || !iPrevious->Build(type))
            return false;
        for (const char* commande : kCommandes)
            Geste(type, "pause", commande, {"pause"});
        const std::string nom = type.GetName();
        // The poses the episode puts its characters in.
        if (type.GetKind() == CType::perso)
            for (const char* pose : {"pause escalier", "mort pose", "mort pose 2", "pause - meurt", "assis", "assis 1",
                                     "assis 2", "assis 3", "pause assis"})
                Repos(type, pose);
        if (nom == "hex")
            Heros(type);
        else if (nom == "mtl")
            Machine(type);
        else if (nom == "x_jus")
            Jus(type);
        else if (nom == "l1s" || nom == "l2p")
            Buveur(type);
        else if (nom == "lfs")
            Chanteuse(type);
        return true;
    }

private:
    static void Heros(CType& t)
    {
        Repos(t, "pause pot");
        for (const char* etat : {"pause", "pause pot"}) {
            Geste(t, etat, "Prendre pot sol", {"pause pot"});
            Geste(t, etat, "Prendre pot mtl", {"pause pot"});
        }
        for (const char* c : {"Remplit pot", "Boire", "Defaut"})
            Geste(t, "pause pot", c, {"pause pot"});
        Geste(t, "pause pot", "Pose pot mtl", {"pause"});
        Geste(t, "pause pot", "Pose pot", {"pose pot - pause", "pause"});
        Geste(t, "pause", "Decrocher", {"decrocher - pause", "pause"}, 6);
        Geste(t, "pause", "Accrocher", {"accrocher - pause", "pause"}, 6);
        Geste(t, "pause", "Verser", {"verser - pause", "pause"}, 6);
        Geste(t, "pause", "Prendre sol", {"prendre sol - pause", "pause"});
        Geste(t, "pause pot", "Donner", {"donner pot l1s", "pause"});
        motiontest::State(t, "reception", 3);
        Lien(t, "reception", "", "pause");
        Geste(t, "pause", "Prendre pot l1s", {"prendre pot l1s - pause", "pause pot"});
        // The collapse at the end of the chase, and his waking pose.
        Geste(t, "pause", "Ecroule", {"ecroule", "alonge ecroule"});
        Repos(t, "alonge ecroule");
        Repos(t, "pause commater");
    }
    static void Machine(CType& t)
    {
        Repos(t, "remonte pot stop");
        Repos(t, "pose pot stop");
        Geste(t, "remonte pot stop", "Action", {"descend pot", "pose pot stop"});
        Geste(t, "pose pot stop", "Action", {"monte pot", "remonte pot stop"});
        Geste(t, "remonte pot stop", "Verser", {"verse", "remonte pot stop"});
        // Where the model holds the recipient and the cloth.
        CMeshElementSet& elements = t.GetElementSet();
        for (const auto& [nom, z] : {std::pair<const char*, float>{"coupe", 80.0f}, {"tissu", -80.0f}})
            elements.PushBack(Vezaziz::CTElement<CTypeMesh>(nullptr, elements.Frame(), nom, Vezaziz::C3DRotation(),
                                                            V3(0.0f, 0.0f, z), Vezaziz::C3DScale(1.0f), 0));
    }
    static void Jus(CType& t)
    {
        Repos(t, "start");
        Geste(t, "start", "Monte", {"monte", "plein"});
        Repos(t, "plein");
    }
    static void Buveur(CType& t)
    {
        Geste(t, "pause", "Prendre pot", {"boire2", "rendre pot", "pause"});
        Geste(t, "pause", "Prendre", {"prendre1", "prendre2", "assis avec objet", "pause"});
    }
    static void Chanteuse(CType& t)
    {
        Geste(t, "pause", "Chante", {"chante", "pause - chante", "pause"});
        Repos(t, "pause - meurt");
    }

    CTypeSource* iPrevious;
};

// ---- The scene databases ----

inline CQuaternion Cap(float degres)
{
    // The decor's builder turns every placement a quarter turn about its
    // own x axis (the models stand with z up): this one takes it off.
    return CQuaternion(V3(0.0f, -1.0f, 0.0f), degres * 3.14159265f / 180.0f) *
           CQuaternion(V3(1.0f, 0.0f, 0.0f), 3.14159265f / 2.0f);
}

inline Vezaziz::CDBDatabase Scene(const std::string& decor, const Lieu* places, std::size_t n)
{
    Vezaziz::CDBDatabase db = motiontest::FloorDatabase(0.0f, 9000.0f);
    for (const auto& [num, x, z] : {std::tuple<const char*, float, float>{"C01", 0, -3000}, {"C03", 1500, 0},
                                    {"C17", 0, 1500}}) {
        Vezaziz::CDBCamera c;
        c.name = num;
        c.translation = V3(x, -300.0f, z);
        db.cameras[num] = c;
    }
    for (std::size_t i = 0; i < n; ++i) {
        Vezaziz::CDBInstance inst = worldtest::Instance(places[i].nom, "", V3(places[i].x, 0.0f, places[i].z));
        inst.rotation = Cap(places[i].cap);
        db.instances[places[i].nom] = inst;
    }
    // The decor shows its own triggers.
    for (CTrigger* t = liste_trigger != nullptr ? liste_trigger->GetFirst() : nullptr; t != nullptr; t = t->next)
        if (t->name_decor == decor)
            db.instances[t->NomTrigger] = worldtest::Instance(t->NomTrigger, "", V3());
    return db;
}

class World : public missions_test::ScenarioWorld {
public:
    // The cast (the places' description follows it: the first character is
    // the player).
    explicit World(const std::string& cast = kFinDeMission1, std::uint32_t seed = 1)
    {
        // Each plays a plate of the harness's object types until it is
        // ended.
        Effets(kEffets);
        // The cast of the description was bound before: bound again, with
        // the episode's moves.
        Construit<Automates>(kLieux + cast, seed, true);
        EcritScene("LOR", Scene("LOR", kPlacesLOR, std::size(kPlacesLOR)));
        EcritScene("LOI", Scene("LOI", kPlacesLOI, std::size(kPlacesLOI)));
        gcouleur = 0;
        // Depth faces for the panoramas, so that each one asked for is
        // looked for (none is in the data: each is named on the console).
        EnJeu(TexteDesDialogues());
        // The game's scenario pass reaches the episode through the
        // mission's entry, which the library binds when it is linked in.
        EXPECT_EQ(tableEntryMission[1], &EntryMission2);
    }

    const std::filesystem::path& Data() const { return iData.Root(); }

    // The story as mission 1 hands it over (or as a chapter menu or a new
    // game starts it), and the set-up's frame.
    void MiseEnPlace(std::int32_t missionComplete = 12)
    {
        CIM& I = InterfaceMoteur;
        I.mission = 2;
        I.episode = 1;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = missionComplete;
        iScenario->Step(EntryMission2Episode1);
    }

    // Frames of the episode's code alone.
    void Pas(int n = 1) { iScenario->Step(EntryMission2Episode1, n); }

    // The command pressed for one frame of the game's loop.
    void Appuie(int commande)
    {
        iScenario->HoldCommande(commande, iScenario->Frame());
        Frame();
    }

    // The hero stands at (x, z) on the ground, facing the entity.
    void Mets(float x, float z, const std::string& face = "")
    {
        CPerso& h = iScenario->Perso(razadori);
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(x, 0.0f, z));
        at.Rotation(C3DFrame::World(), h.GetPivotPrincipal()->Rotation(C3DFrame::World()));
        h.Place(at);
        h.SetNameDecor(InterfaceMoteur.decors);
        // The library turns at once with its rotate flag set.
        if (!face.empty())
            OrientePersoEntite(razadori, face, 0, true);
    }

    // The running fades end.
    static void FinDesFondus()
    {
        for (const char* fondu : {"fondu_in_blanc", "fondu_in_noir"})
            if (CEffets* e = CEffets::GetEffectName(fondu); e != nullptr && e->IsActif(Idfadein))
                e->Stop(Idfadein);
        for (const char* fondu : {"fondu_out_blanc", "fondu_out_noir"})
            if (CEffets* e = CEffets::GetEffectName(fondu); e != nullptr && e->IsActif(Idfadeout))
                e->Stop(Idfadeout);
    }

    // The dialogue playing ends, as the frame's overlay would end it.
    static void FinDuDialogue()
    {
        if (IsModeDialogue())
            QuitModeDialogue();
        pClassDialogue->GetCurrentRepliqueOfDialogue();
    }

    // Whether the panorama of that name was asked for since the console's
    // lines were last cleared.
    bool Vue(const std::string& nom) const { return iScenario->Messages().HasLine("Generating Zbuffer : " + nom); }

    // The player takes subject k of his own list 2.1.1.24.
    static void Choisit(std::uint8_t k)
    {
        if (IsModeSujet())
            QuitModeSujet();
        SetSujetOff(2, 1, 1, 24, k);
    }
};

// The game's music on a null sound device: the village's tune (44) and
// that of its other state (48) among the story's forty-nine.
class Musiques : public audiotest::StoryMusic {
public:
    Musiques() : StoryMusic({44, 48}) {}
};

// The oldest message not yet expected is this text, which may run over
// several console lines.
inline void AttendMessage(test::Scenario& scenario, const std::string& texte)
{
    test::MessageRecorder& messages = scenario.Messages();
    const std::size_t fin = texte.find('\n');
    messages.Expect(texte.substr(0, fin));
    if (fin == std::string::npos)
        return;
    const std::vector<std::string>& lignes = messages.Lines();
    const std::string premiere = "MessageError:" + texte.substr(0, fin);
    std::string suite;
    for (std::size_t i = lignes.size(); i-- > 0;)
        if (lignes[i] == premiere) {
            for (std::size_t j = i + 1; j < lignes.size() && suite.size() < texte.size() - fin; ++j)
                suite += "\n" + lignes[j];
            break;
        }
    EXPECT_EQ(suite, texte.substr(fin)) << texte;
}

// ---- Looking at the story ----

inline std::vector<std::string> Inventaire(const std::string& perso)
{
    std::vector<std::string> noms;
    if (std::vector<CObjet*>* sac = GetInventairePerso(perso))
        for (CObjet* objet : *sac)
            noms.emplace_back(objet->GetName());
    return noms;
}

// The queue of an entity as "command count" entries, with the callback and
// its first parameters, the entity to face (after ">") and a completion
// flag (in brackets) when there are.
inline std::string Action(const SBufAction& a, const std::vector<std::string>& noms)
{
    std::string nom = "?" + std::to_string(a.next_event);
    for (const std::string& c : noms)
        if (CIM::GetCodeCommande(c) == a.next_event)
            nom = c;
    std::string t = nom + " " + std::to_string(a.nb_event);
    for (const std::string* p : {&a.calback, &a.param1, &a.param2, &a.param3})
        if (!p->empty())
            t += " " + *p;
    if (!a.orient.empty())
        t += " > " + a.orient;
    if (a.bascule != nullptr)
        t += " [flag]";
    return t;
}

inline const std::vector<std::string>& NomsDesCommandes()
{
    static const std::vector<std::string> noms = {
        "Prendre pot sol", "Prendre pot mtl", "Remplit pot",   "Boire",          "Pose pot mtl",
        "Pose pot",        "Decrocher",       "Accrocher",     "Verser",         "Prendre sol",
        "Donner",          "Prendre pot l1s", "Se baisser",    "Prendre debout", "Manger graines",
        "Combattre",       "Meurt",           "Jetter",        "Dialoguer",      "Chante",
        "Cueillir",        "Marcher",         "Ranger trousse", "Rentrer epee",  "Prendre",
        "Prendre pot",     "Defaut",          "Action",        "Monte",          "Prendre accroupi",
        "Tourner \xe0 gauche", "Tourner \xe0 droite", "Ecroule",
    };
    return noms;
}

inline std::vector<std::string> FileDe(const std::string& ent)
{
    std::vector<std::string> file;
    const std::vector<SBufAction>* liste = nullptr;
    if (CPerso* p = IsPerso(ent))
        liste = &p->liste_action;
    else if (CObjet* o = IsObjet(ent))
        liste = &o->liste_action;
    if (liste != nullptr)
        for (const SBufAction& a : *liste)
            file.push_back(Action(a, NomsDesCommandes()));
    return file;
}

inline void Vide(const std::string& ent) { VidePersoObjetCommande(ent); }

// The command queued n times, plainly.
inline bool Envoie(const std::string& ent, const std::string& commande, int n = 1)
{
    return SendPersoObjetCommande(ent, commande, n, false);
}

// The story position and every variable of mission 2 episode 1, one
// "name = value" line each.
inline std::string Histoire()
{
    const CIM& I = InterfaceMoteur;
    std::ostringstream s;
    s << "position " << +I.mission << "." << +I.episode << "." << +I.sequence << "." << +I.evenement << " decor "
      << I.decors << " missionComplete " << I.missionComplete << "\n";
#define MISSION2_TEST_VARIABLE(genre, type, nom, initiale) missions_test::Valeur(s, #nom, I.nom);
    SCENARIO_VARIABLES_M2E1(MISSION2_TEST_VARIABLE)
#undef MISSION2_TEST_VARIABLE
    return s.str();
}

using missions_test::Bloc;
using missions_test::Charge;

} // namespace mission2_test
