// A corner of the Elysian Fields "CEL" for the tests of the fields'
// people, on the scenario harness: the vineyard with its points and
// waypoints, the servants' home places, the soul's walking spots, the
// bread girl's oven, the people and their objects, the dialogue entries
// they play and the animations the scripts wait for.
//
// What a test has: Champs (the world; Mets puts a character somewhere
// facing a direction or an entity, Anim puts one into an animation at
// once, Tient puts an object in the hero's hand, Entendu marks a line
// heard, FinDuDialogue ends what plays, FinDesFondus the fades), and to
// look at the story: File (a queue as "command count callback
// parameters"), Gestes (the queue without its turns), Vers (facing or
// turning to someone), Marches (the walks started since the last look, as
// "who > where"), Servants (the four servants' states), and port_world.h's
// Inventaire and ListeAffichee.
//
// The fields laid out on the ground (x, z; the harness's y grows
// downward):
//   the vineyard "t_vigne", the square from (-1000, -1000) to (1000,
//   1000); its points "t_c_r" at x -800 + 400 (c - 1), z -600 + 400 (r -
//   1), radius 30; the 24 waypoints of the vineyard on one line z 0, 100
//   apart from x -1150 to 1150 in the order the servants measure them
//   ("pp_56cel" first, "pp_40cel" last), linked one to the next. Outside
//   it the home places, which are the walking soul's spots too: the pond
//   "t_etang_ame39" (-3000, 0), the cliff "t_falaise_ame39" (0, 3000), the
//   cedar "t_cedre_ame39" (3000, 0), the oven's place "t_pain_ame39" (0,
//   -3000), radius 100; the soul's other spots: "t_vigne_ame39" (0, 0,
//   radius 100), "t_entre_ame39" (-1500, -1500), the dead ends
//   "t_cul_sac1_ame39" (-2000, 2000) and "t_cul_sac2_ame39" (2000, 2000),
//   Charon's landing "t_charon_ame39" (2000, -2000). The edge of the
//   vineyard where an escort ends: "t_vigne_hex" (1200, 0) and
//   "t_vigne_ser01" (1300, 0). The oven, south: "t_four_fille" (0, -3600),
//   "t_pain_dans_four" (0, -3650), "t_planche" (200, -3400), "t_fil" (0,
//   -3400), "t_etagere01" (-400, -3400) facing "t_etagere_cuit" (-500,
//   -3400), "t_etagere02" (400, -3400); cameras 1 (0, -5000) and 18 (0,
//   -4000), the one from which the hero watches the oven; a test makes
//   one current with GoCamera.
//   Everybody starts out of the way at z 9000: the hero "p_hex", the
//   servants "p_se1".."p_se4", the pond souls "p_a36".."p_a38", the
//   walking soul "p_a39", the bread girl "p_fil"; the breads "x_pai",
//   "x_pai2" (and "x_paix", a name like theirs), the glass "x_vvv", the
//   wine skin "x_outvin", the sword "x_epee", the peel "x_pap", the doughs
//   "x_pa2f", "x_pa2f1", "x_pa2f2" and the baked breads "x_paif",
//   "x_paif1", "x_paif2" (inactive), each object with its origin there.
//
// The dialogue entries, a line of the first speaker each unless said: the
// servants' lines (4, 2, 1, 2, 1..8), their talks (4, 2, 1, 12): the
// openings 1, 6, 11, 16 and the subjects between, the wine subjects 5, 10,
// 15, 20 in four lines (the hero's and the servant's in turn); the pond
// souls' (4, 2, 1, 7, 1) and subjects 2 to 5, their cold-bread remarks (4,
// 2, 1, 9, 1..2) and (4, 2, 1, 10, 1); the bread girl's (4, 2, 1, 5, 1)
// and her subjects 2 to 8.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/entities/script_orientation.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/world/recherche_chemin.h"
#include "tests/game/missions/dialogue_text.h"
#include "tests/game/missions/m3/port_world.h"

namespace cel_fn_test {

using namespace mission3_test;
using Strings = std::vector<std::string>;

inline const std::array<const char*, 24> kPointsDePassage = {
    "pp_56cel", "pp_87cel", "pp_89cel", "pp_90cel", "pp_92cel", "pp_28cel", "pp_30cel", "pp_29cel",
    "pp_31cel", "pp_26cel", "pp_36cel", "pp_37cel", "pp_82cel", "pp_38cel", "pp_27cel", "pp_21cel",
    "pp_20cel", "pp_85cel", "pp_39cel", "pp_24cel", "pp_19cel", "pp_17cel", "pp_16cel", "pp_40cel",
};
inline float XDuPoint(std::size_t k) { return -1150.0f + 100.0f * static_cast<float>(k); }

inline const std::array<const char*, 4> kServiteurs = {"p_se1", "p_se2", "p_se3", "p_se4"};
inline const std::array<const char*, 4> kMaisons = {"t_etang_ame39", "t_falaise_ame39", "t_cedre_ame39",
                                                     "t_pain_ame39"};

// The animations the scripts wait for, and the commands they queue.
inline const char* const kEtats[] = {
    "servir boucle", "servir - pause", "tendre verre cycle", "met planche four", "remue planche four",
    "sort planche four", "Servir", "Tendre verre", "Boire", "Se baisser", "Donner", "Pose planche",
    "Prend planche", "Remue planche four", "Prendre trousse", "Ranger trousse", "Prendre debout",
};

inline std::string LieuxDesChamps()
{
    std::string d = "decor CEL\nstates";
    for (const char* e : kEtats)
        d += std::string(" \"") + e + "\"";
    d += "\ncamera c_01 1 0 -300 -5000\ncamera c_18 18 0 -300 -4000\n"
         "trigger t_vigne CEL -1000 -100 -1000 1000 100 1000\n";
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 4; ++r)
            d += Zone("t_" + std::to_string(c) + "_" + std::to_string(r), "CEL", -800.0f + 400.0f * (c - 1),
                      -600.0f + 400.0f * (r - 1), 30);
    struct Z {
        const char* nom;
        float x, z, r;
    };
    static const Z kZones[] = {
        {"t_etang_ame39", -3000, 0, 100},     {"t_falaise_ame39", 0, 3000, 100}, {"t_cedre_ame39", 3000, 0, 100},
        {"t_pain_ame39", 0, -3000, 100},      {"t_vigne_ame39", 0, 0, 100},      {"t_entre_ame39", -1500, -1500, 100},
        {"t_cul_sac1_ame39", -2000, 2000, 100}, {"t_cul_sac2_ame39", 2000, 2000, 100},
        {"t_charon_ame39", 2000, -2000, 100}, {"t_vigne_hex", 1200, 0, 30},      {"t_vigne_ser01", 1300, 0, 30},
        {"t_four_fille", 0, -3600, 30},       {"t_pain_dans_four", 0, -3650, 20}, {"t_planche", 200, -3400, 30},
        {"t_fil", 0, -3400, 30},              {"t_etagere01", -400, -3400, 30},  {"t_etagere_cuit", -500, -3400, 30},
        {"t_etagere02", 400, -3400, 30},
    };
    for (const Z& z : kZones)
        d += Zone(z.nom, "CEL", z.x, z.z, z.r);
    for (std::size_t k = 0; k < kPointsDePassage.size(); ++k) {
        char ligne[80];
        std::snprintf(ligne, sizeof ligne, "waypoint %s %g 0 0\n", kPointsDePassage[k], XDuPoint(k));
        d += ligne;
        if (k > 0)
            d += std::string("link ") + kPointsDePassage[k - 1] + " " + kPointsDePassage[k] + "\n";
    }
    d += R"(perso p_hex hex CEL 0 0 9000
perso p_se1 se1 CEL 100 0 9000
perso p_se2 se1 CEL 200 0 9000
perso p_se3 se1 CEL 300 0 9000
perso p_se4 se1 CEL 400 0 9000
perso p_a36 a36 CEL 500 0 9000
perso p_a37 a36 CEL 600 0 9000
perso p_a38 a36 CEL 700 0 9000
perso p_a39 a39 CEL 800 0 9000
perso p_fil fil CEL 900 0 9000
objet x_pai x_pai CEL 1000 0 9000 origine
objet x_pai2 x_pai CEL 1100 0 9000 origine
objet x_paix x_pai CEL 1150 0 9000 origine
objet x_vvv x_vvv CEL 1200 0 9000 origine
objet x_outvin x_outvin CEL 1300 0 9000 origine
objet x_epee x_epe CEL 1400 0 9000 origine
objet x_pap x_pap CEL 1500 0 9000 origine
objet x_pa2f x_pa2 CEL 1600 0 9000 origine
objet x_pa2f1 x_pa2 CEL 1700 0 9000 origine
objet x_pa2f2 x_pa2 CEL 1800 0 9000 origine
objet x_paif x_pai CEL 1900 0 9000 origine inactive
objet x_paif1 x_pai CEL 2000 0 9000 origine inactive
objet x_paif2 x_pai CEL 2100 0 9000 origine inactive
)";
    return d;
}

inline std::string TexteDesChamps()
{
    Strings lignes;
    for (int d = 1; d <= 8; ++d)
        lignes.push_back("4.2.1.2." + std::to_string(d) + " " + kServiteurs[(d - 1) / 2]);
    for (int s = 0; s < 4; ++s) {
        const int premier = 5 * s + 1;
        lignes.push_back("4.2.1.12." + std::to_string(premier) + " " + kServiteurs[s]);
        for (int d = premier + 1; d <= premier + 3; ++d)
            lignes.push_back("*4.2.1.12." + std::to_string(d) + " p_hex");
        const std::string s_ = kServiteurs[s];
        lignes.push_back("*4.2.1.12." + std::to_string(premier + 4) + " p_hex " + s_ + " p_hex " + s_);
    }
    lignes.emplace_back("4.2.1.7.1 p_a36");
    for (int d = 2; d <= 5; ++d)
        lignes.push_back("*4.2.1.7." + std::to_string(d) + " p_hex");
    for (const char* l : {"4.2.1.9.1 p_a36", "4.2.1.9.2 p_a36", "4.2.1.10.1 p_a36", "4.2.1.5.1 p_fil"})
        lignes.emplace_back(l);
    for (int d = 2; d <= 8; ++d)
        lignes.push_back("*4.2.1.5." + std::to_string(d) + " p_hex");
    return missions_test::DialogueText(lignes, missions_test::LineWords::numbered);
}

class Champs : public missions_test::ScenarioWorld {
public:
    explicit Champs(std::uint32_t seed = 1)
    {
        Effets(kEffets);
        // No source of moves of its own, so no reload: the people play the
        // states the description lists, as the harness builds them.
        iScenario = std::make_unique<test::Scenario>(LieuxDesChamps(), seed);
        gcouleur = 0;
        EnJeu(TexteDesChamps());
        NouvelleHistoire();
    }

    // The character stands at (x, z), its walk over, facing +z turned by
    // the heading in degrees (180 faces -z); MetsFace faces the entity.
    static void Mets(const std::string& nom, float x, float z, float cap = 0.0f)
    {
        CPerso* p = IsPerso(nom);
        ASSERT_NE(p, nullptr) << nom;
        StopPerso(nom);
        C3DFrame at;
        at.Translation(C3DFrame::World(), V3(x, 0.0f, z));
        // The harness's figures face +z with no turn.
        at.Rotation(C3DFrame::World(), CQuaternion(V3(0.0f, 1.0f, 0.0f), cap * 3.14159265f / 180.0f));
        p->Place(at);
        p->SetNameDecor("CEL");
        p->SetPresent(true);
    }
    static void MetsFace(const std::string& nom, float x, float z, const std::string& face)
    {
        Mets(nom, x, z);
        OrientePersoEntite(nom, face, 0, true);
    }
    // The character plays that animation from now, its queue empty.
    static void Anim(const std::string& nom, const std::string& anim)
    {
        VidePersoObjetCommande(nom);
        GoPersoObjetEtat(nom, anim, false);
    }
    // The object in the hero's hand (and his inventory).
    static void Tient(const std::string& objet)
    {
        AddObjetInventaire("p_hex", objet, "");
        MetEnMain("p_hex", objet, "");
    }
    // Line r of the dialogue (4, 2, 1, ev, d) has been heard.
    static void Entendu(std::uint8_t ev, std::uint8_t d, std::uint8_t r)
    {
        if (SReplique* replique = pClassDialogue->GetRepliqueOnly(4, 2, 1, ev, d, r))
            replique->consult = 1;
    }
    static bool EstEntendu(std::uint8_t ev, std::uint8_t d, std::uint8_t r)
    {
        const SReplique* replique = pClassDialogue->GetRepliqueOnly(4, 2, 1, ev, d, r);
        return replique != nullptr && replique->consult != 0;
    }
    static void FinDuDialogue()
    {
        if (IsModeSujet())
            QuitModeSujet();
        if (IsModeDialogue())
            QuitModeDialogue();
        pClassDialogue->GetCurrentRepliqueOfDialogue();
    }
    static void FinDesFondus() { Port::FinDesFondus(); }

    // The walks started since the last look, as "who > where".
    Strings Marches()
    {
        Strings m;
        const Strings& lignes = Messages().Lines();
        static const std::string debut = "le perso: ";
        static const std::string milieu = " va pret de: ";
        static const std::string fin = " avec la commande: ";
        for (; iLues < lignes.size(); ++iLues) {
            const std::string& l = lignes[iLues];
            const std::size_t a = l.find(milieu);
            const std::size_t b = l.find(fin);
            if (l.rfind(debut, 0) == 0 && a != std::string::npos && b != std::string::npos)
                m.push_back(l.substr(debut.size(), a - debut.size()) + " > " + l.substr(a + milieu.size(),
                                                                                         b - a - milieu.size()));
        }
        return m;
    }

private:
    std::size_t iLues = 0;
};

// The queue of an entity with the fields' commands.
inline Strings File(const std::string& ent)
{
    static const Strings noms = {
        "Defaut",       "Marcher",       "Servir",         "Tendre verre",       "Boire",
        "Se baisser",   "Donner",        "Pose planche",   "Prend planche",      "Remue planche four",
        "Prendre trousse", "Ranger trousse", "Prendre debout", "Tourner \xe0 gauche", "Tourner \xe0 droite",
    };
    return FileNommee(ent, noms);
}

// The queue without its turns, which the dialogues queue to face the
// speakers.
inline Strings Gestes(const std::string& ent)
{
    Strings gestes;
    for (const std::string& a : File(ent))
        if (a.rfind("Tourner ", 0) != 0)
            gestes.push_back(a);
    return gestes;
}

// The character faces the target, or has a turn towards it queued.
inline bool Vers(const std::string& ent, const std::string& cible)
{
    if (ISOriente2D(ent, cible, 25.0f))
        return true;
    for (const std::string& a : File(ent))
        if (a.rfind("Tourner ", 0) == 0 && a.size() > cible.size() + 3 &&
            a.compare(a.size() - cible.size() - 3, std::string::npos, " > " + cible) == 0)
            return true;
    return false;
}

// The four servants' states.
inline std::array<std::int32_t, 4> Etats()
{
    const CIM& I = InterfaceMoteur;
    return {I.etat_serviteur1_etang, I.etat_serviteur2_falaise, I.etat_serviteur3_cedre, I.etat_serviteur4_elysee};
}
inline void FixeEtats(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    CIM& I = InterfaceMoteur;
    I.etat_serviteur1_etang = a;
    I.etat_serviteur2_falaise = b;
    I.etat_serviteur3_cedre = c;
    I.etat_serviteur4_elysee = d;
}
inline std::array<std::string, 4> Destinations()
{
    const CIM& I = InterfaceMoteur;
    return {I.destination_serviteur1_etang, I.destination_serviteur2_falaise, I.destination_serviteur3_cedre,
            I.destination_serviteur4_elysee};
}

} // namespace cel_fn_test
