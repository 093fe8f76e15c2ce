// The demo data the build puts beside the programs: every file that the
// game opens under the name it opens it, loose or in its archive, and the
// contents the loaders rely on (decor databases, panoramas whose depth is
// the decor's shapes, shadow maps, click zones round the menu's elements,
// texts in code page 1252 with CR LF ends and every text the menu asks for).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/db_file.h"
#include "engine/render/panorama_camera.h"
#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"
#include "game/world/panorama_container.h"
#include "media/bigfile/bigfile_manager.h"
#include "media/kvf6/kvf6.h"
#include "tests/support/fixtures.h"
#include "tests/tools/contentkit/depth_check.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/geometry.h"
#include "tools/contentkit/textures.h"
#include "tools/contentkit/zone_file.h"

namespace {

namespace fs = std::filesystem;
using namespace Vezaziz;
using V3 = CT3DVector<float>;

const fs::path& Bin()
{
    static const fs::path bin = test::ProgramPath("meridane").parent_path();
    return bin;
}

// The archives as the game opens them, and the loose files beside them.
class DemoData {
public:
    DemoData()
    {
        for (const char* name : {"Divers", "Musiques", "Dialogue", "WarpZbuf", "Bruitage", "Voix", "Objets3D", "Automate"}) {
            auto& m = iArchives[name];
            m = std::make_unique<CBigFileManager>(16);
            m->Initialize(VORNBF_VERSION);
            // Data names resolve under the program's folder, the test's as the game's.
            iOpen[name] = m->Open(("BigFile\\" + std::string(name) + ".bf").c_str()) == 1;
        }
    }
    bool Opened(const std::string& archive) const { return iOpen.at(archive); }
    // An entry ("Scripts\EngParam.txt") of an archive; empty when missing.
    bool Read(const std::string& archive, const std::string& name, std::string& bytes) const
    {
        CBigFileManager& m = *iArchives.at(archive);
        int handle = -1;
        if (!iOpen.at(archive) || !m.OpenFile(name.c_str(), &handle, CBF_BINARY))
            return false;
        bytes.resize(m.FileLength(handle));
        unsigned read = 0;
        const bool ok = bytes.empty() || m.ReadFile(handle, bytes.data(), unsigned(bytes.size()), &read);
        m.CloseFile(handle);
        return ok && read == bytes.size();
    }
    std::string Get(const std::string& archive, const std::string& name) const
    {
        std::string bytes;
        EXPECT_TRUE(Read(archive, name, bytes)) << archive << ": " << name;
        return bytes;
    }

private:
    std::map<std::string, std::unique_ptr<CBigFileManager>> iArchives;
    std::map<std::string, bool> iOpen;
};

const DemoData& Data()
{
    static const DemoData data;
    return data;
}

// The values of a sectioned text, section and key in lower case.
std::map<std::string, std::map<std::string, std::string>> Sections(const std::string& text)
{
    std::map<std::string, std::map<std::string, std::string>> out;
    std::string section, line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        auto lower = [](std::string s) {
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            return s;
        };
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            section = lower(line.substr(1, line.find(']') - 1));
            continue;
        }
        const std::size_t eq = line.find(" = ");
        if (eq != std::string::npos)
            out[section].emplace(lower(line.substr(0, eq)), line.substr(eq + 3));
    }
    return out;
}

struct Decor {
    std::string code;
    std::vector<std::string> cameras;  // C01 ...
    std::string place;                 // the section of lieux.txt
    std::string ground;                // its footsteps' sounds end with it
};

std::vector<Decor> Decors()
{
    std::vector<Decor> decors;
    std::istringstream in(Data().Get("Divers", "Lieux\\lieux.txt"));
    std::string line, place;
    while (std::getline(in, line)) {
        const std::size_t a = line.find(','), b = line.find(',', a + 1);
        if (line.find('[') != std::string::npos)
            place = line;
        if (line.find('[') != std::string::npos || a == std::string::npos || b == std::string::npos)
            continue;
        std::string code = line.substr(a + 1, b - a - 1);
        code.erase(0, code.find_first_not_of(' '));
        std::string ground = line.substr(b + 1);
        ground.erase(0, ground.find_first_not_of(' '));
        ground.erase(ground.find_last_not_of(" \r") + 1);
        Decor d{code, {}, place, ground};
        CDBDatabase db;
        const std::string bytes = Data().Get("Objets3D", "Mesh_col\\col_" + code + ".db");
        Load(bytes.data(), bytes.size(), db);
        for (const auto& [name, camera] : db.cameras)
            d.cameras.push_back(name);
        decors.push_back(d);
    }
    return decors;
}

// The elements of the menu's page table: model, number, hover format and map.
struct Element {
    const char* model;
    int number;
    const char* hover;  // null for a label
    int map;
};
const Element kElements[] = {
    {"i_nvpt", 102, "i_nvpt%02d.TGA", 1},   {"i_sauv", 103, "i_sauv%02d.TGA", 1},   {"i_coau", 104, "i_coau%02d.TGA", 1},
    {"i_covi", 108, "i_covi%02d.TGA", 1},   {"i_cr\xE9" "d", 105, "i_cr\xE9" "d%02d.TGA", 1},
    {"i_retj", 109, "i_retj%02d.TGA", 1},   {"i_quit", 106, "i_quit%02d.TGA", 10},  {"i_cha", 202, "i_cha%02d.TGA", 1},
    {"i_sau", 203, "i_sau%02d.TGA", 1},     {"i_del", 207, "i_del%02d.TGA", 1},     {"i_ret3", 206, "i_ret3%02d.TGA", 1},
    {"i_mus", 803, nullptr, 0},             {"i_brui", 804, nullptr, 0},            {"i_dial", 805, nullptr, 0},
    {"i_reta", 411, "i_reta%02d.TGA", 1},   {"i_sph10", 406, "i_sph%02d.TGA", 1},   {"i_sph03", 407, "i_sph%02d.TGA", 1},
    {"i_sph09", 409, "i_sph%02d.TGA", 1},   {"i_sph02", 410, "i_sph%02d.TGA", 1},   {"i_sph08", 403, "i_sph%02d.TGA", 1},
    {"i_sph01", 404, "i_sph%02d.TGA", 1},   {"i_sttr", 808, nullptr, 0},            {"i_sph11", 414, "i_sph%02d.TGA", 1},
    {"i_sph04", 415, "i_sph%02d.TGA", 1},   {"i_sph07", 418, "i_sph%02d.TGA", 1},   {"i_sph14", 417, "i_sph%02d.TGA", 1},
    {"i_langue", 416, nullptr, 0},          {"i_retc", 502, "i_retc%02d.TGA", 1},   {"i_acc", 806, nullptr, 0},
    {"i_sph05", 610, "i_sph%02d.TGA", 1},   {"i_sph12", 609, "i_sph%02d.TGA", 1},   {"i_aff", 807, nullptr, 0},
    {"i_sph13", 605, "i_sph%02d.TGA", 1},   {"i_sph06", 606, "i_sph%02d.TGA", 1},   {"i_retv", 611, "i_retv%02d.TGA", 1},
};
// The option pages' indicators and how many maps each shows.
const std::pair<const char*, int> kIndicators[] = {{"i_brui%02d.TGA", 11}, {"i_mus%02d.TGA", 11}, {"i_dial%02d.TGA", 11},
                                                   {"i_sttr%02d.TGA", 2},  {"i_aff%02d.TGA", 3},  {"i_acc%02d.TGA", 2}};

std::string Format(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// A menu element's model as the game reads it.
CDBDatabase MenuModel(const std::string& model)
{
    CDBDatabase db;
    const std::string bytes = Data().Get("Objets3D", "Objets3D\\" + model + ".db");
    Load(bytes.data(), bytes.size(), db);
    return db;
}

V3 Centre(const std::vector<V3>& vertices)
{
    V3 centre;
    for (const V3& v : vertices)
        centre = centre + v * (1.0f / float(vertices.size()));
    return centre;
}

TEST(DemoData, EveryArchiveOpens)
{
    for (const char* name : {"Divers", "Musiques", "Dialogue", "WarpZbuf", "Bruitage", "Voix", "Objets3D", "Automate"})
        EXPECT_TRUE(Data().Opened(name)) << name;
}

TEST(DemoData, EveryFileTheGameOpensIsThere)
{
    std::vector<std::pair<std::string, std::string>> wanted;  // archive (empty: loose), name
    auto want = [&](const std::string& archive, const std::string& name) { wanted.emplace_back(archive, name); };

    // Start-up: the parameters, the places file, the cinematics, the fonts.
    const auto parameters = Sections(Data().Get("Divers", "Scripts\\EngParam.txt"));
    want("Divers", "Lieux\\lieux.txt");
    for (const char* list : {"cinematiques", "cinedemo"})
        for (int n = 0; parameters.at(list).count("cine" + std::to_string(n)); ++n) {
            const std::string movie = parameters.at(list).at("cine" + std::to_string(n));
            if (movie != "end")
                want("", "Cinemat\\" + movie + ".kvf");
        }
    std::vector<std::string> languages;
    for (int n = 1; parameters.at("textlanguage").count("language" + std::to_string(n)); ++n)
        if (parameters.at("textlanguage").at("language" + std::to_string(n)) != "NoMore")
            languages.push_back(parameters.at("textlanguage").at("language" + std::to_string(n)));
    ASSERT_FALSE(languages.empty());
    for (std::size_t l = 1; l <= languages.size(); ++l)
        for (int e = 1; e <= 7; ++e)
            want("", "Fonts\\" + parameters.at("fonte" + std::to_string(l) + "_" + std::to_string(e)).at("namefile"));

    // Texts in each text language, with the start cinematic's subtitles.
    for (const std::string& language : languages)
        for (const char* text : {"Interfac.txt", "Objets.txt", "Credits.txt", "DialogBoxes.txt", "teaser.txt"})
            want("Dialogue", "Dialogue\\" + language + "\\" + text);

    // The music list of the story start-up and the interface's sounds.
    for (const char* music :
         {"teaser",   "lac_ext",  "lac_int",  "cmi_zic",  "mah",      "cel",      "ale",      "asp",      "cm2",
          "cm3",      "conf",     "for",      "ic1",      "les",      "lor",      "mak",      "mon",      "pdc",
          "por",      "sty",      "sub",      "tme_ext",  "tme_arc",  "tme_arc1", "tme_arc2", "tme_arc3", "tme_arc4",
          "tme_arc5", "tme_arc6", "ep2",      "tar",      "nef_zic",  "pag_zic1", "conf_zic", "cm3_zic",  "for_zic",
          "pag_zic2", "rythme1",  "rythme2",  "rythme3",  "rythme4",  "rythme5",  "tar_zic",  "asp_zic",  "amb_gen1",
          "amb_gen2", "cyclope1", "cyclope2", "loi_zic",  "cel_zic",  "eol_zic1", "eol_zic2", "sty_zic"})
        want("Musiques", std::string("Musiques\\") + music + ".apc");
    for (const char* sound : {"I_Principale_select", "I_Principale_move", "I_Principale_clic", "I_Principale_clicDisabled",
                              "Inventaire_demarrage", "Inventaire_quitter", "Inventaire_deplacement",
                              "Inventaire_fin_deplacement", "Inventaire_selection", "Inventaire_deselection",
                              "Sujet_deplacement", "ramasse_objet"})
        want("Bruitage", std::string("Bruitage\\") + sound + ".APC");

    // Each decor of the places file: its scene, shadow map and panoramas.
    for (const Decor& d : Decors()) {
        want("Objets3D", "Mesh_col\\col_" + d.code + ".db");
        want("WarpZbuf", "MapOmbre\\lum_" + d.code + ".tga");
        for (const std::string& camera : d.cameras)
            want("WarpZbuf", "WarpZbuf\\w" + d.code + camera.substr(1) + ".kvf");
        // A step and a landing sound for the decor's ground.
        if (!d.ground.empty())
            for (const char* footstep : {"pas", "recep"})
                want("Bruitage", "Bruitage\\" + std::string(footstep) + d.ground + ".APC");
    }

    // The 3-D menu: panorama, models, their maps, click zones, sprites.
    want("WarpZbuf", "WarpZbuf\\wint01.kvf");
    for (const Element& e : kElements) {
        want("Objets3D", std::string("Objets3D\\") + e.model + ".db");
        if (e.hover) {
            want("Objets3D", "Objets3D\\" + Format(e.hover, 0));
            want("Objets3D", "Objets3D\\" + Format(e.hover, e.map));
        }
    }
    for (const auto& [format, count] : kIndicators)
        for (int n = 0; n < count; ++n)
            want("Objets3D", "Objets3D\\" + Format(format, n));
    want("", "DivHD\\in0001.zon");
    for (const char* bank : {"mouse.spr", "cadre_texte.spr", "GameOver.spr", "plaquetexte.tga", "dialogue.tga"})
        want("Divers", std::string("BankSpr\\") + bank);
    for (int width : {640, 800, 1024})
        for (const char* bank : {"sac%d.spr", "Sujet%d.spr", "dialogbox_%d.spr"})
            want("Divers", "BankSpr\\" + Format(bank, width));
    want("", "BankSpr\\maskdialbox_640.raw");

    for (const auto& [archive, name] : wanted) {
        if (archive.empty()) {
            std::string path = name;
            std::replace(path.begin(), path.end(), '\\', '/');
            EXPECT_TRUE(fs::is_regular_file(Bin() / path)) << name;
        } else {
            std::string bytes;
            EXPECT_TRUE(Data().Read(archive, name, bytes) && !bytes.empty()) << archive << ": " << name;
        }
    }
}

TEST(DemoData, TextsAreCodePage1252WithCrLfAndHoldEveryMenuText)
{
    for (const char* language : {"Francais", "English"}) {
        std::set<int> menu;
        for (const char* file : {"Interfac.txt", "Objets.txt", "Credits.txt", "DialogBoxes.txt", "teaser.txt"}) {
            const std::string text = Data().Get("Dialogue", std::string("Dialogue\\") + language + "\\" + file);
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '\n') {
                    ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << file << " has a lone LF";
                }
            }
            if (std::string(file) != "Interfac.txt")
                continue;
            // Menu text n is line n % 100 of dialogue n / 100 at 1.1.1.2.
            std::istringstream in(text);
            std::string line;
            int dialogue = -1;
            while (std::getline(in, line)) {
                int m, e, s, v, d, n;
                if (std::sscanf(line.c_str(), "[%d.%d.%d.%d.%d]", &m, &e, &s, &v, &d) == 5)
                    dialogue = (m == 1 && e == 1 && s == 1 && v == 2) ? d : -1;
                else if (dialogue > 0 && std::sscanf(line.c_str(), "[%d.", &n) == 1)
                    menu.insert(dialogue * 100 + n);
            }
        }
        std::vector<int> asked;
        for (const Element& e : kElements)
            if (e.hover)
                asked.push_back(e.number);
        for (int id : {402, 405, 408, 412, 413, 416, 602, 603, 604, 701, 702, 703, 704, 705, 706, 902, 903})
            asked.push_back(id);
        for (int id : asked)
            EXPECT_TRUE(menu.count(id)) << language << " lacks menu text " << id;
    }
}

TEST(DemoData, DecorDatabasesHoldWhatTheWorldBuildsFrom)
{
    std::set<std::string> codes;
    for (const Decor& d : Decors())
        codes.insert(d.code);
    for (const std::string& code : codes) {
        CDBDatabase db;
        const std::string bytes = Data().Get("Objets3D", "Mesh_col\\col_" + code + ".db");
        ASSERT_NO_THROW(Load(bytes.data(), bytes.size(), db)) << code;
        EXPECT_FALSE(db.cameras.empty()) << code;
        std::set<int> cameras;
        for (const auto& [name, c] : db.cameras) {
            ASSERT_EQ(name.size(), 3u);
            cameras.insert(std::stoi(name.substr(1)));
        }
        ASSERT_TRUE(db.meshes.count("COL_" + code)) << code;
        const COBBox& box = db.meshes.at("COL_" + code).box;
        // The shadow map lies on the box's local x and y: across the ground.
        EXPECT_GT(box.Scale(0), 100.0f);
        EXPECT_GT(box.Scale(1), 100.0f);
        int zones = 0;
        for (const auto& [key, i] : db.instances) {
            EXPECT_EQ(key, i.name);
            if (key[0] == 'Z') {
                ++zones;
                EXPECT_TRUE(cameras.count(std::stoi(key.substr(1, 2)))) << key;
                EXPECT_GE(db.meshes.at(i.mesh).vertices.size(), 4u);
            }
            if (key.rfind("S_", 0) == 0) {
                // A door leads to a decor that exists.
                EXPECT_EQ(key.substr(2, 3), code);
                EXPECT_TRUE(codes.count(key.substr(5, 3))) << key;
            }
            if (key.find("PP_") != std::string::npos) {
                std::istringstream links(i.info);
                std::string link;
                while (links >> link)
                    EXPECT_TRUE(db.instances.count(link)) << key << " -> " << link;
            }
        }
        EXPECT_GT(zones, 0) << code;
    }
}

// What is placed on a trigger, or comes out of a door at its arrival point,
// takes that frame turned by -90 degrees about the frame's own x axis: it
// must stand upright, or a character sent there lies on his back and walks
// nowhere.
TEST(DemoData, WhatIsPlacedOnATriggerStandsUpright)
{
    std::set<std::string> codes;
    for (const Decor& d : Decors())
        codes.insert(d.code);
    int triggers = 0;
    for (const std::string& code : codes) {
        CDBDatabase db;
        const std::string bytes = Data().Get("Objets3D", "Mesh_col\\col_" + code + ".db");
        ASSERT_NO_THROW(Load(bytes.data(), bytes.size(), db)) << code;
        for (const auto& [key, i] : db.instances) {
            // A door's arrival point lies in the door's unturned frame.
            if (key.rfind("T_", 0) != 0 && key.rfind("A_", 0) != 0)
                continue;
            ++triggers;
            const V3 up = Transform(i.rotation * CQuaternion(V3(1.0f, 0.0f, 0.0f), -1.57079633f), V3(0.0f, 1.0f, 0.0f));
            EXPECT_NEAR(up[1], 1.0f, 1e-4f) << code << " " << key;
        }
    }
    EXPECT_GT(triggers, 100);
}

// A door with an arrival puts the hero on the door he comes out of, which
// only the triggers of the place loaded can give: the two decors share a
// place, and the other decor has the door back.
TEST(DemoData, EachDoorLeadsToADecorOfItsPlaceThatHasTheDoorBack)
{
    std::map<std::string, std::string> places;
    std::map<std::string, CDBDatabase> dbs;
    for (const Decor& d : Decors()) {
        places[d.code] = d.place;
        const std::string bytes = Data().Get("Objets3D", "Mesh_col\\col_" + d.code + ".db");
        ASSERT_NO_THROW(Load(bytes.data(), bytes.size(), dbs[d.code])) << d.code;
    }
    int portes = 0;
    for (const auto& [code, db] : dbs)
        for (const auto& [key, i] : db.instances) {
            bool arrivee = false;
            for (const auto& [k, child] : db.instances)
                arrivee = arrivee || child.parent == key;
            if (key.rfind("S_", 0) != 0 || !arrivee)
                continue;
            ++portes;
            const std::string vers = key.substr(5, 3), retour = "S_" + vers + code + key.substr(8);
            EXPECT_EQ(places[vers], places[code]) << key;
            ASSERT_TRUE(dbs.count(vers)) << key;
            EXPECT_TRUE(dbs.at(vers).instances.count(retour)) << key << " -> " << retour;
        }
    EXPECT_GT(portes, 0);
}

TEST(DemoData, PanoramaDepthIsTheDecorsShapesAlongEveryRay)
{
    ASSERT_EQ(KVF6_Init_All_16(512, 512), 512);
    const fs::path content = test::SourcePath("content");
    const auto library = contentkit::ReadTextureLibrary(content / "textures.txt");
    for (const Decor& d : Decors()) {
        CDBDatabase db;
        const std::string bytes = Data().Get("Objets3D", "Mesh_col\\col_" + d.code + ".db");
        Load(bytes.data(), bytes.size(), db);
        // The shapes drawn: the unseen walls at the ground's edges are not.
        const std::vector<contentkit::Triangle> drawn =
            contentkit::ReadDecor(content / "decors" / (d.code + ".txt"), library).geometry.Shadowing();
        for (const std::string& camera : d.cameras) {
            const std::string name = "w" + d.code + camera.substr(1);
            const DepthAgreement a = CheckPanoramaDepth(Data().Get("WarpZbuf", "WarpZbuf\\" + name + ".kvf"), db, drawn, camera);
            ASSERT_GT(a.hits, 1000) << name;
            EXPECT_GT(a.close, a.hits * 95 / 100) << name << ": " << a.close << " of " << a.hits;
            EXPECT_LT(a.behind, a.hits / 100 + 1) << name << ": " << a.behind << " of " << a.hits;
        }
    }
}

TEST(DemoData, ShadowMapsSpanTheDecorWithLightAndShade)
{
    for (const Decor& d : Decors()) {
        const std::string file = Data().Get("WarpZbuf", "MapOmbre\\lum_" + d.code + ".tga");
        std::istringstream in(file);
        CSystemMemorySurface map;
        std::string error;
        ASSERT_TRUE(LoadTGAImage(in, map, CPixelFormat(CPixelFormat::x8r8g8b8), error)) << error;
        int lit = 0, shade = 0;
        for (unsigned y = 0; y < map.Height(); ++y)
            for (unsigned x = 0; x < map.Width(); ++x)
                // The renderer reads the first byte of a texel: non-zero is lit.
                (reinterpret_cast<const std::uint32_t*>(map.Row(int(y)))[x] & 0xFF ? lit : shade)++;
        EXPECT_GT(lit, shade) << d.code;
        EXPECT_GT(shade, 0) << d.code;
    }
}

// The display page's screen sizes are three choices: each picture lights
// the one chosen and only it, so the smallest size does not read as none.
TEST(DemoData, TheScreenSizeIndicatorLightsTheChosenSizeAlone)
{
    for (int chosen = 0; chosen < 3; ++chosen) {
        const std::string file = Data().Get("Objets3D", "Objets3D\\" + Format("i_aff%02d.TGA", chosen));
        std::istringstream in(file);
        CSystemMemorySurface picture;
        std::string error;
        ASSERT_TRUE(LoadTGAImage(in, picture, CPixelFormat(CPixelFormat::x8r8g8b8), error)) << error;
        for (int size = 0; size < 3; ++size) {
            // The middle of the size's segment of the bar.
            const auto x = unsigned(float(picture.Width()) * (0.08f + 0.84f * (float(size) + 0.5f) / 3.0f));
            const unsigned y = picture.Height() / 2;
            const std::uint32_t texel = reinterpret_cast<const std::uint32_t*>(picture.Row(int(y)))[x];
            const bool lit = ((texel >> 16) & 0xFF) > 200;
            EXPECT_EQ(lit, size == chosen) << "chosen " << chosen << ", size " << size;
        }
    }
}

TEST(DemoData, EachMenuElementIsTheFirstZoneAlongItsDirection)
{
    const std::vector<std::uint8_t> file = test::ReadFile(Bin() / "DivHD" / "in0001.zon");
    std::vector<contentkit::ClickZone> zones;
    std::size_t at = 0;
    auto u32 = [&](std::uint32_t& v) {
        if (at + 4 > file.size())
            return false;
        std::memcpy(&v, file.data() + at, 4);
        at += 4;
        return true;
    };
    std::uint32_t type, number, x, y, z;
    while (u32(type) && u32(number)) {
        contentkit::ClickZone zone{std::int32_t(type), std::int32_t(number), {}};
        while (u32(x) && x != contentkit::kZoneEndMarker && u32(y) && u32(z)) {
            float fx, fy, fz;
            std::memcpy(&fx, &x, 4), std::memcpy(&fy, &y, 4), std::memcpy(&fz, &z, 4);
            zone.corners.emplace_back(fx, fy, fz);
        }
        zones.push_back(zone);
    }
    std::set<int> numbers;
    for (const auto& zone : zones)
        numbers.insert(zone.number);
    for (int page : {901, 902, 903, 904, 905, 906, 402, 405, 408, 416, 602})
        EXPECT_TRUE(numbers.count(page)) << page;
    for (const Element& e : kElements) {
        const CDBDatabase db = MenuModel(e.model);
        ASSERT_EQ(db.meshes.size(), 1u) << e.model;
        const V3 centre = Centre(db.meshes.begin()->second.vertices);
        // The hit test walks the zones in file order.
        auto first = std::find_if(zones.begin(), zones.end(),
                                  [&](const contentkit::ClickZone& z) { return contentkit::ZoneHolds(z.corners, centre); });
        ASSERT_NE(first, zones.end()) << e.model;
        EXPECT_EQ(first->number, e.number) << e.model;
        // The material's map is the normal look the menu swaps.
        const CDBMaterial& m = db.materials.begin()->second;
        if (e.hover) {
            EXPECT_EQ(m.texture, Format(e.hover, 0)) << e.model;
        }
    }
}

// A sphere shows its picture's middle to the camera, as a plate does, on
// every page: the symbol faces the player whichever way the page lies.
TEST(DemoData, EachMenuSphereFacesThePlayerWithTheMiddleOfItsPicture)
{
    for (const Element& e : kElements) {
        if (std::strncmp(e.model, "i_sph", 5) != 0)
            continue;
        const CDBDatabase db = MenuModel(e.model);
        ASSERT_EQ(db.meshes.size(), 1u) << e.model;
        const CDBMesh& mesh = db.meshes.begin()->second;
        ASSERT_EQ(mesh.faceVertexTextureCoordinates.size(), mesh.faceVertexIndexes.size()) << e.model;
        // The camera stands at the origin: the nearest point of the ball faces it.
        std::size_t nearest = 0;
        for (std::size_t k = 0; k < mesh.faceVertexIndexes.size(); ++k)
            if (mesh.vertices[mesh.faceVertexIndexes[k]].SquareLength() <
                mesh.vertices[mesh.faceVertexIndexes[nearest]].SquareLength())
                nearest = k;
        const CT2DVector<float>& uv = mesh.faceVertexTextureCoordinates[nearest];
        EXPECT_NEAR(uv.iC[0], 0.5f, 0.2f) << e.model;
        EXPECT_NEAR(uv.iC[1], 0.5f, 0.2f) << e.model;
    }
}

// The balls share one picture, an arrow pointing up; each ball shows it
// pointing the way it moves its setting: up to raise or switch on, down
// to lower or switch off, and the language arrows outwards.
TEST(DemoData, EachMenuBallPointsTheWayItMovesItsSetting)
{
    enum Way { up, down, left, right };
    const std::pair<const char*, Way> kBalls[] = {
        {"i_sph09", up},   {"i_sph02", down}, {"i_sph08", up},   {"i_sph01", down},  {"i_sph10", up},
        {"i_sph03", down}, {"i_sph11", up},   {"i_sph04", down}, {"i_sph07", left},  {"i_sph14", right},
        {"i_sph12", up},   {"i_sph05", down}, {"i_sph13", up},   {"i_sph06", down},
    };
    for (const auto& [model, way] : kBalls) {
        const CDBDatabase db = MenuModel(model);
        ASSERT_EQ(db.meshes.size(), 1u) << model;
        const CDBMesh& mesh = db.meshes.begin()->second;
        const V3 centre = Centre(mesh.vertices);
        // The page's frame as the camera at the origin sees the ball: y
        // points down in the world.
        const V3 forward = V3(centre.iC[0], 0, centre.iC[2]) * (1.0f / std::hypot(centre.iC[0], centre.iC[2]));
        const V3 rightward(forward.iC[2], 0, -forward.iC[0]);
        // The picture's top edge lies where its v is least on the side of
        // the ball that faces the camera: that is where the arrow points.
        float a = 0, b = 0, least = 2;
        for (std::size_t k = 0; k < mesh.faceVertexIndexes.size(); ++k) {
            const V3 d = mesh.vertices[mesh.faceVertexIndexes[k]] - centre;
            const float v = mesh.faceVertexTextureCoordinates[k].iC[1];
            if (DotProduct(d, forward) < 0 && v < least)
                least = v, a = DotProduct(d, rightward), b = d.iC[1];
        }
        const bool across = std::fabs(a) > std::fabs(b);
        const Way shown = across ? (a > 0 ? right : left) : (b > 0 ? down : up);
        EXPECT_EQ(shown, way) << model;
    }
}

} // namespace
