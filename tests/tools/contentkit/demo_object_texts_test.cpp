// The bag's texts of the demo data: every object the hero can carry in
// the four missions has a name and a description in each language, read as the
// inventory reads them (dialogue n of "Objets.txt": line 1 the object's
// type, 2 its name, 3 its description).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "game/common/dialogue.h"
#include "media/bigfile/bigfile_manager.h"
#include "tests/support/fixtures.h"

namespace {

namespace fs = std::filesystem;

// The types of what the missions put in the hero's bag, from the level code:
// given at the start or by the chapter menu, picked up, handed over or
// taken into the hand.
const char* const kCarried[] = {
    // Episode 1: the sword and the seal of the start, the gems he pays
    // with, the stones of the camp, the merchant's purse, the pass, the
    // bottle, the disguise's helmet, the trident, the bucket and the
    // roof's stone of the prison, the handcuffs, and what the chapter menu
    // hands over for later episodes.
    "x_epe", "x_sce", "o_ppr", "o_cai", "x_bdm", "x_lpa", "x_bou", "o_cas", "x_tri", "o_sea", "o_prr", "x_men",
    "go4", "x_ret", "x_flu",
    // Episode 2: Hakeus's cup and diamond, the petal, the fresco's twelve
    // pieces and the six statuettes.
    "o_coh", "x_dia", "petale_main", "x_mo1", "x_mo2", "x_mo3", "x_mo4", "x_mo5", "x_mo6", "x_mo7", "x_mo8", "x_mo9",
    "x_mo10", "x_mo11", "x_mo12", "x_sv1", "x_sv2", "x_sv3", "x_sv4", "x_sv5", "x_sv6",
    // Mission 2, episode 1: the lotus seeds, the four recipients empty and
    // full, the cloths laid in the machine, and the shield.
    "x_glt", "x_pot", "x_pot_eau", "x_stc", "x_stc_eau", "x_ucp", "x_ucp_eau", "x_tis", "x_fbe", "x_bca",
    // Athena's shield as it passes between her hand and his.
    "x_bc1", "x_bcr",
    // Mission 2, episodes 2 and 3: the Cyclops' pot alone and under the
    // sack, the sack, the wineskin, the bow's rope, Ulysse's cup.
    "o_epo", "o_epo2", "o_sac", "o_out", "o_co3", "o_vvv",
    // Mission 3, episode 1: the captive's log, ladle, skulls, grapnel,
    // basket and plank, and the clothes he leaves in.
    "o_buc", "o_lou", "o_crb", "o_crh", "o_crl", "o_gra", "x_pab", "o_pgl", "o_mar",
    // Mission 3, episode 2: Circe's brew and the cushion the pig carries.
    "x_pts_cir", "o_csc",
    // Mission 4: the loaves and the flour, the skins, the honey, the water,
    // the vessels empty and full, the crystals and the duel's bow.
    "x_pai", "x_pa2", "x_far", "x_osv", "x_ous", "x_pom", "x_rec", "o_ver", "o_vev", "o_veo", "o_vef", "o_vem",
    "o_cr1", "o_cr2", "o_cr3", "o_cr4", "x_arc_her"};

// Name and description by type, from the built "Objets.txt" of a language.
std::map<std::string, std::pair<std::string, std::string>> ObjectTexts(const std::string& language)
{
    CBigFileManager archive(16);
    archive.Initialize(VORNBF_VERSION);
    std::map<std::string, std::pair<std::string, std::string>> texts;
    if (archive.Open("BigFile\\Dialogue.bf") != 1)
        return texts;
    CDialogue objets(archive, "Dialogue\\" + language + "\\Objets.txt", "Objets.txt");
    for (int n = 1; n <= 255; ++n) {
        const char* type = GetReplique(1, 1, 1, 1, static_cast<unsigned char>(n), 1, &objets);
        if (type == nullptr)
            break;
        const char* name = GetReplique(1, 1, 1, 1, static_cast<unsigned char>(n), 2, &objets);
        const char* description = GetReplique(1, 1, 1, 1, static_cast<unsigned char>(n), 3, &objets);
        texts[type] = {name != nullptr ? name : "", description != nullptr ? description : ""};
    }
    return texts;
}

TEST(DemoObjectTexts, EveryObjectTheHeroCarriesIsNamedInEveryLanguage)
{
    std::set<std::string> languages;
    for (const auto& entry : fs::directory_iterator(test::SourcePath("content/texts")))
        if (entry.is_directory())
            languages.insert(entry.path().filename().string());
    ASSERT_FALSE(languages.empty());
    std::set<std::string> named;
    for (const std::string& language : languages) {
        const auto texts = ObjectTexts(language);
        ASSERT_FALSE(texts.empty()) << language;
        for (const char* type : kCarried) {
            const auto it = texts.find(type);
            ASSERT_NE(it, texts.end()) << type << " has no name in " << language;
            EXPECT_FALSE(it->second.first.empty()) << type << " in " << language;
            EXPECT_FALSE(it->second.second.empty()) << type << " in " << language;
        }
        // One object shows a name in one language and none in another.
        std::set<std::string> types;
        for (const auto& [type, text] : texts)
            types.insert(type);
        if (named.empty())
            named = types;
        EXPECT_EQ(types, named) << language;
    }
}

} // namespace
