// The world of the first episode in the demo data: every trigger, door,
// waypoint, camera and starting place the episode's level code and the
// decor event functions name, in the decor they expect it in, read from
// the built scene databases under the names the game gives them; the
// doors between the decors leading both ways; and what people are sent to
// standing on walkable ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/db_file.h"
#include "engine/core/quaternion.h"
#include "game/world/decor_builders.h"
#include "media/bigfile/bigfile_manager.h"
#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/decor_shapes.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/text_files.h"
#include "tools/contentkit/textures.h"

namespace {

namespace fs = std::filesystem;
using namespace Vezaziz;
using V3 = CT3DVector<float>;
using test::Standable;
using test::StandsLevel;

const fs::path& SourceRoot()
{
    static const fs::path root = test::SourcePath("");
    return root;
}

struct Names {
    const char* code;
    std::vector<std::string> triggers;   // doors too, as the game names them ("t_qgncm201")
    std::vector<std::string> waypoints;  // "pp_30cmi"
    std::vector<int> cameras;
    std::vector<std::string> placed;     // who or what starts here
};

// What the level code of episode 1 (game/missions/m1) and the decor events
// of these six decors name, decor by decor.
const std::vector<Names>& Episode1()
{
    static const std::vector<Names> names = {
        {"CMI",
         {"t_pose_marchandise", "t_pont01", "t_pont02", "t_zone_de_risque", "t_mer01", "t_mer02", "t_vol_bourse",
          "t_cmi_porte", "t_her_joueurs", "t_remparts01", "t_remparts02", "t_retour_soldat",
          "t_pass\xE9_a_cot\xE9", "t_senfuit", "t_oriente_jeu_des", "t_jeu_des", "t_cmiqgn01", "t_cmicm201"},
         {"pp_01cmi", "pp_04cmi", "pp_06cmi", "pp_07cmi", "pp_08cmi", "pp_11cmi", "pp_12cmi", "pp_16cmi", "pp_30cmi"},
         {3, 4, 6, 7, 10, 11},
         {"p_hex", "x_pqgcmi", "x_pnecmi", "x_mar"}},
        {"CM2",
         {"t_cm2_bou", "t_cm2_gne", "t_cm2_gpc", "t_spt_charge", "t_cm2pdc01", "t_cm2pdc02", "t_toit_prison",
          "t_bord_toit_prison", "t_lance_pierre", "t_cm2_sortie_her", "t_cm2_sortie_kop", "t_fin_de_lepisode",
          "t_zone_sans_pp", "t_cm2_kop", "t_cm2qgn01", "t_cm2cmi01"},
         {"pp_07cm2", "pp_10cm2", "pp_27cm2"},
         {9, 11},
         {"p_hex", "x_pqgcm2", "x_popcm2", "x_pnecm2"}},
        {"CM3",
         {"t_cm3_bou", "t_cm3_gne", "t_cm3_gpc", "t_cm3qgn01", "t_cm3_torche", "t_cm3ale01"},
         {},
         {},
         {"x_pqgcm3", "x_pnecm3"}},
        {"QGN",
         {"t_qgncm201", "t_qgncm301", "t_qgncmi01", "t_lit_acn", "t_etagere_nathos", "t_nat_lpa", "t_spt_qgn",
          "t_qgn_torche01", "t_qgn_torche02", "t_qgn_torche03", "t_qgn_torche04", "t_qgn_torche05"},
         {"pp_05qgn", "pp_06qgn", "pp_11qgn"},
         {},
         {"p_hex", "x_pqgqgn"}},
        {"ALE",
         {"t_meurtre_mikis", "t_assome", "t_her_reveil_assome", "t_her_volpute", "t_sfc_pose_bou", "t_zone_voleur",
          "t_agresse_voleur", "t_agresse_razadori", "t_vra_attaque", "t_vra_rigole", "t_zone_for", "t_mikis",
          "t_sanctuaire01", "t_sanctuaire02", "t_ruines01", "t_son01", "t_son02", "t_son03", "t_son04", "t_son05",
          "t_son06", "t_noyade", "t_zone_chiens", "t_retour_razadori", "t_torche_ale01", "t_torche_ale02",
          "t_alecm301"},
         {"pp_02ale", "pp_03ale", "pp_04ale", "pp_05ale", "pp_06ale", "pp_07ale", "pp_08ale", "pp_09ale", "pp_11ale",
          "pp_13ale", "pp_14ale", "pp_25ale", "pp_27ale", "pp_28ale"},
         {1, 12, 14, 19},
         {"p_hex", "x_pneale"}},
        {"PDC",
         {"t_her_seau", "t_pdccm201", "t_pdccm202", "t_crochet", "t_trou_toit"},
         {"pp_04pdc"},
         {1, 2},
         {"p_hex", "x_poppdc"}},
    };
    return names;
}

// One decor as the game reads it: its scene database from the archive the
// build made, the names the world gives its instances, and its shapes.
struct Built {
    CDBDatabase db;
    std::set<std::string> triggers, waypoints, placed;
    std::set<int> cameras;
};

std::string ArchiveEntry(const std::string& archive, const std::string& name)
{
    CBigFileManager m(16);
    m.Initialize(VORNBF_VERSION);
    std::string bytes;
    int handle = -1;
    if (m.Open(("BigFile\\" + archive + ".bf").c_str()) != 1 || !m.OpenFile(name.c_str(), &handle, CBF_BINARY))
        return bytes;
    bytes.resize(m.FileLength(handle));
    unsigned read = 0;
    if (!bytes.empty() && (!m.ReadFile(handle, bytes.data(), unsigned(bytes.size()), &read) || read != bytes.size()))
        bytes.clear();
    m.CloseFile(handle);
    return bytes;
}

const Built& Decor(const std::string& code)
{
    static std::map<std::string, Built> decors;
    auto [it, added] = decors.try_emplace(code);
    Built& b = it->second;
    if (!added)
        return b;
    const std::string bytes = ArchiveEntry("Objets3D", "Mesh_col\\col_" + code + ".db");
    EXPECT_FALSE(bytes.empty()) << "no scene database for " << code;
    if (bytes.empty())
        return b;
    Load(bytes.data(), bytes.size(), b.db);
    for (const auto& [key, instance] : b.db.instances) {
        const std::string prefix = key.substr(0, 2);
        if (prefix == "T_" || prefix == "t_" || prefix == "S_" || prefix == "s_")
            b.triggers.insert(EntityName(key, 't'));
        else if (key.find("PP_") != std::string::npos || key.find("pp_") != std::string::npos)
            b.waypoints.insert(WaypointName(instance.name, code, true));
        else if (prefix == "P_" || prefix == "p_" || prefix == "X_" || prefix == "x_")
            b.placed.insert(EntityName(key, 0));
    }
    for (const auto& [name, camera] : b.db.cameras)
        b.cameras.insert(std::stoi(name.substr(1)));
    return b;
}

TEST(Episode1World, EveryNameTheLevelCodeUsesIsInItsDecor)
{
    for (const Names& n : Episode1()) {
        SCOPED_TRACE(n.code);
        const Built& b = Decor(n.code);
        for (const std::string& t : n.triggers)
            EXPECT_TRUE(b.triggers.count(t)) << "no trigger " << t;
        for (const std::string& w : n.waypoints)
            EXPECT_TRUE(b.waypoints.count(w)) << "no waypoint " << w;
        for (const int c : n.cameras)
            EXPECT_TRUE(b.cameras.count(c)) << "no camera " << c;
        for (const std::string& p : n.placed)
            EXPECT_TRUE(b.placed.count(p)) << p << " does not start here";
    }
}

// A volume's world box from its instance and mesh.
void Box(const CDBDatabase& db, const CDBInstance& i, V3& lo, V3& hi)
{
    lo = V3(1e30f, 1e30f, 1e30f), hi = V3(-1e30f, -1e30f, -1e30f);
    // The mesh lies in the instance's own axes, turned as its frame is.
    for (const V3& v : db.meshes.at(i.mesh).vertices) {
        const V3 w = Vezaziz::Transform(i.rotation, v) + i.translation;
        for (int k = 0; k < 3; ++k) {
            lo.iC[k] = std::min(lo.iC[k], w.iC[k]);
            hi.iC[k] = std::max(hi.iC[k], w.iC[k]);
        }
    }
}

// The way a character put at the instance faces, on the ground: his
// frame's +z once the loader's quarter turn is off.
V3 Front(const CDBInstance& i)
{
    return Vezaziz::Transform(i.rotation * CQuaternion(V3(1.0f, 0.0f, 0.0f), -1.57079633f), V3(0.0f, 0.0f, 1.0f));
}

bool Inside(const V3& p, const V3& lo, const V3& hi)
{
    for (int k = 0; k < 3; ++k)
        if (p.iC[k] < lo.iC[k] || p.iC[k] > hi.iC[k])
            return false;
    return true;
}

// Each door of these decors has its way back in the decor it leads to; a
// teleport door's arrival point stands on the ground of its own decor and
// outside the doors there, facing away from its door, so that nobody is
// sent straight back nor walks back in at his first step. A plain door
// leaves one where he stands: on the ground of the decor it leads to,
// outside the door back, which lies behind him.
TEST(Episode1World, DoorsLeadBothWaysOntoGround)
{
    int doors = 0;
    for (const Names& n : Episode1()) {
        const Built& b = Decor(n.code);
        for (const auto& [key, door] : b.db.instances) {
            if (key.rfind("S_", 0) != 0)
                continue;
            ++doors;
            const std::string back = "S_" + key.substr(5, 3) + key.substr(2, 3) + key.substr(8, 2);
            const Built& other = Decor(key.substr(5, 3));
            const bool teleport = b.db.instances.count("A_" + key.substr(2)) != 0;
            ASSERT_TRUE(other.db.instances.count(back)) << key << " has no way back " << back;
            EXPECT_EQ(teleport, other.db.instances.count("A_" + back.substr(2)) != 0) << key << " and " << back;
            if (!teleport) {
                V3 lo, hi, backLo, backHi;
                Box(b.db, door, lo, hi);
                Box(other.db, other.db.instances.at(back), backLo, backHi);
                for (const float x : {lo.iC[0] + 30.0f, 0.5f * (lo.iC[0] + hi.iC[0]), hi.iC[0] - 30.0f})
                    for (const float z : {lo.iC[2], 0.5f * (lo.iC[2] + hi.iC[2]), hi.iC[2]}) {
                        const V3 at(x, hi.iC[1], z);
                        EXPECT_TRUE(Standable(key.substr(5, 3), at)) << key << " at " << x << "," << z;
                        EXPECT_FALSE(x > backLo.iC[0] && x < backHi.iC[0] && z > backLo.iC[2] && z < backHi.iC[2])
                            << key << " at " << x << "," << z << " lies in " << back;
                    }
                continue;
            }
            // Where one arrives through the door of the other decor.
            const CDBInstance& arrival = b.db.instances.at("A_" + key.substr(2));
            const V3 at = door.translation + arrival.translation;
            EXPECT_TRUE(Standable(n.code, at)) << key << "'s arrival point";
            const V3 ahead = at + Front(arrival) * 100.0f;
            const auto flat = [](V3 v) { v.iC[1] = 0.0f; return v; };
            EXPECT_GT((flat(ahead) - flat(door.translation)).Length(), (flat(at) - flat(door.translation)).Length() + 50.0f)
                << key << "'s arrival faces its door";
            for (const auto& [k, i] : b.db.instances) {
                if (k.rfind("S_", 0) != 0)
                    continue;
                V3 lo, hi;
                Box(b.db, i, lo, hi);
                EXPECT_FALSE(Inside(at, lo, hi)) << key << "'s arrival point lies in " << k;
            }
        }
    }
    EXPECT_GT(doors, 10);
}

// The waypoints, the triggers people are put in or walk to and where people
// start are ground one can stand on, a trigger's middle level ground (not
// the torches, the rampart faces a stone strikes, the door in the prison's
// roof, what lies on a table).
TEST(Episode1World, PeopleAreSentOntoGround)
{
    const std::set<std::string> aloft = {"t_pdccm202",   "t_cm2pdc02", "t_remparts01",     "t_remparts02",
                                         "t_cm3_bou",    "t_jeu_des",  "t_oriente_jeu_des"};
    for (const Names& n : Episode1()) {
        SCOPED_TRACE(n.code);
        const Built& b = Decor(n.code);
        for (const auto& [key, i] : b.db.instances) {
            const std::string name = EntityName(key, 't');
            if (key.find("PP_") != std::string::npos) {
                EXPECT_TRUE(Standable(n.code, i.translation)) << "waypoint " << key;
            } else if ((key.rfind("T_", 0) == 0 || key.rfind("S_", 0) == 0) && !aloft.count(name) &&
                       name.find("torche") == std::string::npos) {
                V3 lo, hi;
                Box(b.db, i, lo, hi);
                const V3 centre((lo.iC[0] + hi.iC[0]) * 0.5f, hi.iC[1], (lo.iC[2] + hi.iC[2]) * 0.5f);
                // A door's middle lies on its threshold.
                if (key.rfind("T_", 0) == 0)
                    EXPECT_TRUE(StandsLevel(n.code, centre)) << "trigger " << key;
                else
                    EXPECT_TRUE(Standable(n.code, centre)) << "door " << key;
            } else if (key.rfind("P_", 0) == 0 || key.rfind("p_", 0) == 0) {
                EXPECT_TRUE(Standable(n.code, i.translation)) << key << " starts";
            }
        }
    }
}

// Who is spoken to only from a zone, face to face, stands facing into it:
// facing away, the talk is never offered.
TEST(Episode1World, TalkersFaceTheZoneTheyAreSpokenToIn)
{
    struct Talker {
        const char *decor, *placed, *zone;
    };
    for (const Talker& t : {Talker{"ALE", "P_FOR", "T_ZONE_FOR"}}) {
        SCOPED_TRACE(t.placed);
        const Built& b = Decor(t.decor);
        ASSERT_TRUE(b.db.instances.count(t.placed) && b.db.instances.count(t.zone));
        const CDBInstance& who = b.db.instances.at(t.placed);
        V3 lo, hi;
        Box(b.db, b.db.instances.at(t.zone), lo, hi);
        V3 ahead = who.translation + Front(who) * 150.0f;
        ahead.iC[1] = (lo.iC[1] + hi.iC[1]) * 0.5f;
        EXPECT_TRUE(Inside(ahead, lo, hi)) << ahead.iC[0] << "," << ahead.iC[2];
    }
}

// The doors the hero opens with the action key before them carry a pivot
// by the handle, at the height of a standing figure's hands, on the leaf:
// one stands before that, not at the hinge by the floor.
TEST(Episode1World, DoorsCarryTheirPivotByTheHandle)
{
    for (const char* door : {"o_pne", "o_pne2", "o_pqg", "o_pqg2", "o_pop", "o_pop2"}) {
        SCOPED_TRACE(door);
        const std::string bytes = ArchiveEntry("Objets3D", std::string("Anim_obj\\") + door + "_ferme.db");
        ASSERT_FALSE(bytes.empty());
        CDBDatabase db;
        Load(bytes.data(), bytes.size(), db);
        ASSERT_TRUE(db.instances.count("_pivot"));
        const CDBInstance& pivot = db.instances.at("_pivot");
        EXPECT_EQ(pivot.parent, door);
        EXPECT_GT(pivot.translation.iC[0], 30.0f) << "off the hinge";
        EXPECT_NEAR(pivot.translation.iC[1], -110.0f, 20.0f);
    }
}

// The dice players sit facing each other over their game.
TEST(Episode1World, TheDicePlayersFaceEachOther)
{
    const Built& b = Decor("CMI");
    for (const auto& [who, other] : {std::pair{"P_DEA", "P_DET"}, std::pair{"P_DET", "P_DEA"}}) {
        SCOPED_TRACE(who);
        ASSERT_TRUE(b.db.instances.count(who) && b.db.instances.count(other));
        const CDBInstance& i = b.db.instances.at(who);
        V3 toward = b.db.instances.at(other).translation - i.translation;
        toward.iC[1] = 0.0f;
        EXPECT_GT(Vezaziz::DotProduct(Front(i), toward.Unit()), 0.95f);
    }
}

// A literal's text as the program holds it: the sources spell a character
// outside ASCII as its code page 1252 escape.
std::string Unescaped(const std::string& literal)
{
    std::string bytes;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal.compare(i, 2, "\\x") == 0 && i + 4 <= literal.size()) {
            bytes += static_cast<char>(std::stoi(literal.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            bytes += literal[i];
        }
    }
    return bytes;
}

// A name the level code gains must join the table above: every trigger
// and waypoint literal of the episode's files is listed in some decor.
TEST(Episode1World, TheTableHoldsEveryNameOfTheLevelCode)
{
    std::set<std::string> listed;
    for (const Names& n : Episode1()) {
        listed.insert(n.triggers.begin(), n.triggers.end());
        listed.insert(n.waypoints.begin(), n.waypoints.end());
    }
    const std::regex literal("\"((t|pp)_[^\"]+)\"");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(SourceRoot() / "game" / "missions" / "m1")) {
        const std::string file = entry.path().filename().string();
        // Episode 2 lives in its own decors, and so do its door of the winds
        // and its table of the winds.
        if (entry.path().extension() != ".cpp" || file.rfind("episode2", 0) == 0 || file == "mosaic_winds.cpp" ||
            file == "statue_table.cpp")
            continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m)
            EXPECT_TRUE(listed.count(Unescaped((*m)[1].str()))) << file << " names " << (*m)[1].str();
    }
    EXPECT_GT(files, 5);
}

}  // namespace
