// Sequence 0 of episode 1, in one frame: the whole cast of the port, the
// Lestrygons' town and their gaol, their weapons and objects, the hero's
// inventory, the port "POR" with the first places, the episode's subjects
// and the opening cinematic. The hero and his sword are made here only in
// a story that played no earlier chapter (missionComplete 0); a story
// from the chapter menu of an earlier episode (1) or from a new game (0)
// goes on to this episode's own chapter menu.
#include <array>
#include <cstdint>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_texture_maps.h"
#include "game/missions/m3/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace {

// The roof guard's sword, which the first episode of mission 1 makes.
const std::string kEpeeDuGardeDuToit = "x_epeesfc";
// The merchant scenes use the same two names for the trap in the alley, so a change here must be
// made there too.
const std::string kLestrygonAuRocher = "p_ler";
const std::string kRocher = "x_rol";

// Gives the objects of this setup one common set of flags; callers choose just the name and the
// model.
void Objet(const std::string& nom, const std::string& modele)
{
    NouvelObjet(nom, modele, true, false, true, false, false, false);
}

// The name is a reference to one of the global entity names, not a copy.
struct Modele {
    const std::string& nom;
    const char* modele;
};

void Persos()
{
    NouveauPerso(garde_toit_port, "sfc", true);
    // A texture can be changed only on a character that exists, so each ChangeMap comes after the
    // NouveauPerso of the same name.
    ChangeMap(garde_toit_port, "m_sfc.TGA", "m_spl.tga");
    NouveauPerso(marchand1, "ma1", true);
    NouveauPerso(marchand2, "ma2", true);
    NouveauPerso(marchand3, "ma3", true);
    ChangeMap(marchand3, "m_det.TGA", "m_mlz.tga");
    ChangeMap(marchand2, "M_MPT.TGA", "m_mpt2.tga");
    NouveauPerso(boros, "bor", true);
    NouveauPerso(kLestrygonAuRocher, "le1", true);
    Objet(kRocher, "o_rol");

    struct Esclave {
        const std::string& nom;
        const char* peau;
    };
    // Six slaves share the model "ppt" and three skins, so 4, 5 and 6, who ride the hoist, look
    // like 1, 2 and 3.
    const std::array<Esclave, 6> esclaves = {{
        {esclave1_port, "m_pop1.tga"},
        {esclave2_port, "m_pop2.tga"},
        {esclave3_port, "m_pop3.tga"},
        {esclave4_port, "m_pop1.tga"},
        {esclave5_port, "m_pop2.tga"},
        {esclave6_port, "m_pop3.tga"},
    }};
    for (const Esclave& e : esclaves)
        NouveauPerso(e.nom, "ppt", true);
    for (const Esclave& e : esclaves)
        ChangeMap(e.nom, "m_ppt.TGA", e.peau);

    // The size must match the rows: an extra row does not compile, and neither does a missing one,
    // since its reference would have nothing to bind to.
    const std::array<Modele, 17> autres = {{
        {lestrygon_tour, "le2"},   {lestrygon1_pont, "le1"},  {lestrygon2_pont, "le1"},  {lestrygon3_pont, "le1"},
        {lestrygon_palais, "le1"}, {anthipathes, "ant"},      {prisonnier1, "pr1"},      {prisonnier2, "pr2"},
        {lestrygon1_geole, "le1"}, {lestrygon2_geole, "le1"}, {lestrygon3_geole, "le2"}, {lestrygon4_geole, "le2"},
        {lestrygon5_geole, "le2"}, {lestrygon6_geole, "le2"}, {lestrygon7_geole, "le2"}, {lestrygon8_geole, "le2"},
        {hippomion, "hip"},
    }};
    for (const Modele& m : autres)
        NouveauPerso(m.nom, m.modele, true);
}

// Each Lestrygon with his weapon, in the order they are armed.
struct Arme {
    const std::string& porteur;
    const std::string& arme;
};

// The table is built on the first call and kept, so both loops of ArmesDesLestrygons walk the same
// pairs.
const std::array<Arme, 13>& Armes()
{
    static const std::array<Arme, 13> armes = {{
        {lestrygon_tour, arme_lestrygon_tour},
        {lestrygon1_pont, arme_lestrygon1_pont},
        {lestrygon2_pont, arme_lestrygon2_pont},
        {lestrygon3_pont, arme_lestrygon3_pont},
        {lestrygon_palais, arme_lestrygon_palais},
        {lestrygon1_geole, arme_lestrygon1_geole},
        {lestrygon2_geole, arme_lestrygon2_geole},
        {lestrygon3_geole, arme_lestrygon3_geole},
        {lestrygon4_geole, arme_lestrygon4_geole},
        {lestrygon5_geole, arme_lestrygon5_geole},
        {lestrygon6_geole, arme_lestrygon6_geole},
        {lestrygon7_geole, arme_lestrygon7_geole},
        {lestrygon8_geole, arme_lestrygon8_geole},
    }};
    return armes;
}

// Needs the bearers from Persos. All the weapons are made in the first loop, so each one exists
// when the second puts it in a hand.
void ArmesDesLestrygons()
{
    for (const Arme& a : Armes())
        Objet(a.arme, "o_al1");
    for (const Arme& a : Armes())
        MetEnMain(a.porteur, a.arme, "");
}

struct ModeleObjet {
    const char* nom;
    const char* modele;
};

// Makes the objects without switching them on; Activations does that for most of them. x_hab,
// x_gra, x_coa and x_coc are made here but are not in its table.
void Objets()
{
    static const ModeleObjet kObjets[] = {
        {"x_marp", "o_mar"}, {"x_hab", "o_mar"},   {"x_mc1", "mc1"},   {"x_mcl", "o_mcl"},     {"x_cnc", "o_cnc"},
        {"x_buc", "o_buc"},  {"x_lou", "o_lou"},   {"x_crb", "o_crb"}, {"x_crh", "o_crh"},     {"x_crl", "o_crl"},
        {"x_ja1", "o_ja1"},  {"x_lg101", "o_lg1"}, {"x_lg102", "o_lg1"}, {"x_lg103", "o_lg1"}, {"x_lg201", "o_lg2"},
        {"x_lg202", "o_lg2"}, {"x_pgl", "o_pgl"},  {"x_ptc", "o_ptc"}, {"x_pte", "o_pte"},     {"x_tbr", "o_tbr"},
        {"x_cor", "o_co3"},  {"x_pab", "x_pab"},   {"x_gra", "o_gra"}, {"x_grp", "o_grp"},     {"x_coa", "o_coa"},
        {"x_coc", "o_cok"},  {"x_poe", "o_poe"},   {"x_goutte", "o_gtt"},
    };
    for (const ModeleObjet& o : kObjets)
        Objet(o.nom, o.modele);
}

// Works on names that Persos, ArmesDesLestrygons and Objets have already made, so it must run
// after all three.
void Activations()
{
    for (const std::string* p : {&razadori, &marchand1, &marchand2, &marchand3, &boros, &anthipathes,
                                 &garde_toit_port})
        Active(*p);
    // A story started from a chapter menu without mission 1 has no sword
    // for the roof guard: he is given one of the same model.
    if (IsObjet(kEpeeDuGardeDuToit) == nullptr)
        Objet(kEpeeDuGardeDuToit, "x_epe");
    MetEnMain(garde_toit_port, kEpeeDuGardeDuToit, "");

    for (const std::string* p : {&esclave1_port, &esclave2_port, &esclave3_port})
        Active(*p);
    // These three get a pose and lose their collisions but are not activated here:
    // MonteAvecLesEsclaves does that once they are attached to the hoist.
    GoPersoObjetEtat(esclave4_port, "pause1", true);
    GoPersoObjetEtat(esclave5_port, "pause2", true);
    GoPersoObjetEtat(esclave6_port, "pause3", true);
    for (const std::string* p : {&esclave4_port, &esclave5_port, &esclave6_port})
        StopCollision(*p);

    // Active for the time being: Episode1Setup switches him off again after the decor is loaded,
    // and the first merchant's scene brings him back.
    Active(kLestrygonAuRocher);
    StopCollision(kLestrygonAuRocher);
    Active(kRocher);
    StopCollision(kRocher);

    for (const std::string* p : {&lestrygon_tour, &lestrygon1_pont, &lestrygon2_pont, &lestrygon3_pont,
                                 &lestrygon_palais})
        Active(*p);
    Active(prisonnier1);
    GoPersoObjetEtat(prisonnier1, "assis", true);
    Active(prisonnier2);
    GoPersoObjetEtat(prisonnier2, "assis", true);
    Active(lestrygon1_geole);
    // The same state that the gaol guard's round puts him in when it returns to 0, so he starts as
    // he will later lie down again.
    GoPersoObjetEtat(lestrygon1_geole, "dort", true);
    Active(lestrygon2_geole);
    Active(lestrygon3_geole);
    Active(lestrygon4_geole);
    GoPersoObjetEtat(lestrygon4_geole, "dort", true);
    // lestrygon5_geole is made and armed like the others but is not among those activated here.
    for (const std::string* p : {&lestrygon6_geole, &lestrygon7_geole, &lestrygon8_geole, &hippomion})
        Active(*p);

    // The objects switched on, with their collisions off where marked.
    struct Allume {
        const char* nom;
        bool sansCollision;
    };
    static const Allume kObjets[] = {
        {"x_marp", true}, {"x_buc", true},   {"x_lou", true},   {"x_crb", true},   {"x_crh", true},
        {"x_crl", true},  {"x_ja1", true},   {"x_tbr", false},  {"x_lg101", false}, {"x_lg102", false},
        {"x_lg103", false}, {"x_lg201", false}, {"x_lg202", false}, {"x_pgl", true},  {"x_ptc", false},
        {"x_pte", false}, {"x_cor", true},   {"x_pab", false},  {"x_grp", false},  {"x_poe", false},
        {"x_mc1", true},  {"x_mcl", false},  {"x_cnc", false},  {"x_goutte", false},
    };
    for (const Allume& o : kObjets) {
        Active(o.nom);
        // Collisions are switched off after the object is activated, the same order as for the
        // characters above.
        if (o.sansCollision)
            StopCollision(o.nom);
    }
}

// Runs for every story, so the hero and his sword must exist by now, made at the top of
// Episode1Setup or carried over from an earlier chapter.
void Inventaire()
{
    AddObjetInventaire(razadori, epee, "");
    // GenerePierrePrecieuse is called anew on each turn, so four stones are asked for one by one.
    for (int i = 0; i < 4; ++i)
        AddObjetInventaire(razadori, GenerePierrePrecieuse(), "");
}

void Sujets()
{
    // Holds the last three numbers of a subject; the leading 3 and 1 are the same for all of them
    // and are written in the calls.
    struct Sujet {
        std::uint8_t sequence, evenement, dialogue;
        bool on;
    };
    // The rows are applied from top to bottom and the last one wins: 1, 16, 4 is set on in the
    // fourth row and off in the thirteenth, so it ends off. Sorting the table or dropping the
    // later row could change that.
    static const Sujet kSujets[] = {
        {1, 2, 6, true},   {1, 2, 7, true},   {1, 2, 8, true},   {1, 16, 4, true},  {1, 8, 6, true},
        {1, 8, 7, true},   {1, 8, 8, true},   {1, 11, 6, true},  {1, 11, 7, true},  {1, 11, 8, true},
        {1, 16, 2, true},  {1, 16, 3, true},  {1, 16, 4, false}, {1, 16, 5, false}, {1, 13, 6, true},
        {1, 13, 7, true},  {1, 13, 8, true},  {3, 2, 2, true},   {3, 2, 3, true},   {3, 2, 4, true},
        {4, 9, 2, true},   {4, 9, 3, true},   {5, 1, 3, true},   {5, 1, 4, true},
    };
    for (const Sujet& s : kSujets) {
        if (s.on)
            SetSujetOn(3, 1, s.sequence, s.evenement, s.dialogue);
        else
            SetSujetOff(3, 1, s.sequence, s.evenement, s.dialogue);
    }
}

} // namespace

namespace mission3 {

// The order carries the work: characters, then the weapons put in their hands, then objects, then
// activation, and after that the decor with its places. missionComplete is read twice and
// rewritten only at the second reading, so the first still sees the value the story came with.
void Episode1Setup(CInterfaceMoteur* Interf)
{
    Interf->time_game.Start();
    if (Interf->missionComplete == 0) {
        NouveauPerso(razadori, "hex", true);
        Objet(epee, "x_epe");
    }
    Persos();
    ArmesDesLestrygons();
    Objets();
    Activations();
    Inventaire();

    // Loaded before the placing below, because Place and ReplaceOrigine put entities at positions
    // of the port.
    LoadDecor("POR", Interf);
    Place("t_position_goutte", "x_goutte");
    Desactive(kLestrygonAuRocher);
    ReplaceOrigine(razadori);
    ReplaceOrigine(boros);
    Interf->accueil = 0;

    Sujets();
    PlayCinematique("cine_poseidon");

    // With 0 the hero has been made above and the values become 23 and 123; with 1 they become the
    // same but no hero was made; with 5, for example, missionComplete stays 5 and sequence goes to
    // 1.
    if (Interf->missionComplete == 1 || Interf->missionComplete == 0) {
        Interf->missionComplete = 23;
        Interf->sequence = 123;
    } else {
        Interf->sequence = 1;
    }
    if (liste_perso != nullptr)
        liste_perso->GetFirst()->passageDecor = false;
    Interf->etat_hero = 0;
    // Control and camera are given to the hero last, after the cinematic and the change of
    // sequence.
    ControlPerso(razadori);
    Track(razadori);
    Interf->bool_hero_tape = 0;
}

} // namespace mission3
