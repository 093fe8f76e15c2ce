// Mission 2's entry and episode 1's set-up: who is made and shown, the
// hero's bag, the village loaded, and where the story goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_music.h"
#include "tests/game/missions/m2/mission2_world.h"

namespace {

using namespace mission2_test;

const std::vector<std::string> kPersos = {
    "p_kr2",   "p_l1s",   "p_l2s",   "p_lfs",   "p_lfs2", "p_kr1",   "p_l1p",   "p_ppm03", "p_ppf04", "p_lfp",
    "p_ppm01", "p_ppm02", "p_ppf02", "p_l2p",   "p_ppm",  "p_ppf03", "p_lfp01", "p_ppf",   "p_ath",   "p_gor",
};

// What the set-up shows, in the decors the village loads or not.
const std::set<std::string> kActifs = {
    "p_hex",   "p_l1s",     "p_l2s",   "p_lfs",   "p_lfs2",  "p_lfp01",   "p_ppf",     "p_kr1",     "x_cho2",
    "p_gor",   "x_lot",     "x_lot01", "x_lot02", "x_lot03", "x_lot04",   "x_lotobj",  "x_mtl",     "x_fbe",
    "x_pot",   "x_stc",     "x_tis",   "x_tis2",  "x_tis03", "x_ucp",     "x_ucp2",    "x_pdp",     "x_pdm",
    "x_pds",   "x_fog",     "x_bal",   "x_ara",   "x_cai01pag", "x_cai02pag", "x_cai03pag", "x_cai04pag",
    "x_cai05pag", "x_cai06pag", "x_petri",
};

std::vector<std::string> Actifs()
{
    std::vector<std::string> noms;
    for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
        if (p->IsActif())
            noms.emplace_back(p->GetName());
    // The effects' plates (the running fade) are not the episode's.
    for (CObjet* o = liste_objet->GetFirst(); o != nullptr; o = o->GetNext())
        if (o->IsActif() && std::string(o->GetName()).rfind("x_fondu", 0) != 0)
            noms.emplace_back(o->GetName());
    std::sort(noms.begin(), noms.end());
    return noms;
}

std::string Log(const World& world)
{
    const std::vector<std::uint8_t> log = test::ReadFile(world.Data() / "Meridane.log");
    return std::string(log.begin(), log.end());
}

TEST(Mission2Entry, EpisodeZeroBecomesOneAndOnlyEpisodeOneIsRun)
{
    World world;
    CIM& I = InterfaceMoteur;
    I.mission = 2;
    I.episode = 0;
    I.sequence = 7;
    I.missionComplete = 12;
    world.Scenario().Step(EntryMission2);
    EXPECT_EQ(I.episode, 1);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(IsPerso(lotophageH1_sale), nullptr) << "the set-up waits for the next frame";
    world.Scenario().Step(EntryMission2);
    EXPECT_NE(IsPerso(lotophageH1_sale), nullptr);
    EXPECT_EQ(I.sequence, 1);
    // Episodes 2 and 3 run their own frames, idle in a sequence they do not
    // use; an episode outside the mission ends the game.
    for (const auto& [episode, sequence] : {std::pair<std::uint8_t, std::uint8_t>{2, 7}, {3, 7}, {4, 0}}) {
        I.episode = episode;
        I.sequence = sequence;
        world.Scenario().Step(EntryMission2);
        EXPECT_EQ(I.episode, episode);
        EXPECT_EQ(I.sequence, sequence);
    }
    EXPECT_TRUE(world.Scenario().Messages().HasLine(
        "L'\xe9pisode 4 de la mission 2 n'est pas disponible : fin de la partie"));
}

// The sequences the episode does not use leave every frame alone.
TEST(Mission2Entry, UnusedSequencesDoNothing)
{
    World world;
    world.MiseEnPlace();
    const std::string avant = Histoire();
    for (const std::uint8_t sequence : {7, 8, 9, 12, 14, 19, 21, 123, 255}) {
        InterfaceMoteur.sequence = sequence;
        world.Pas(3);
        EXPECT_EQ(InterfaceMoteur.sequence, sequence);
        InterfaceMoteur.sequence = 1;
        EXPECT_EQ(Histoire(), avant) << +sequence;
    }
}

// Mission 1 hands over the hero with his sword and another object or two:
// he keeps the sword only. The cast is made with their models (Krisis twice,
// each with the other's), shown where the set-up says, in the village.
TEST(Mission2Setup, FromMission1TheHeroKeepsHisSwordAndTheVillageIsLoaded)
{
    World world;
    AddObjetInventaire(razadori, epee, "");
    AddObjetInventaire(razadori, "x_petri", "");
    world.MiseEnPlace(12);
    CIM& I = InterfaceMoteur;
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 12);
    EXPECT_EQ(I.decors, "LOR");
    EXPECT_EQ(Inventaire(razadori), std::vector<std::string>{"x_epee"});

    std::vector<std::string> persos;
    for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
        persos.emplace_back(p->GetName());
    std::vector<std::string> attendus = kPersos;
    attendus.insert(attendus.begin(), "p_hex");
    std::sort(persos.begin(), persos.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(persos, attendus);
    EXPECT_STREQ(world.Scenario().Perso("p_kr2").GetTypeName(), "kr1");
    EXPECT_STREQ(world.Scenario().Perso("p_kr1").GetTypeName(), "kr2");
    EXPECT_STREQ(world.Scenario().Perso("p_ppm").GetTypeName(), "l1p");
    EXPECT_STREQ(world.Scenario().Objet("x_ucp2").GetTypeName(), "x_ucp");
    EXPECT_STREQ(world.Scenario().Objet("x_mik").GetTypeName(), "o_mik");
    EXPECT_STREQ(world.Scenario().Objet("x_bgp").GetTypeName(), "x_bgp");
    EXPECT_STREQ(world.Scenario().Objet("x_cai06pag").GetTypeName(), "o_cai");
    EXPECT_NE(IsObjet("x_fle10"), nullptr);
    EXPECT_NE(IsObjet("x_flt10"), nullptr);
    EXPECT_EQ(IsObjet("x_fle11"), nullptr);

    std::vector<std::string> actifs(kActifs.begin(), kActifs.end());
    EXPECT_EQ(Actifs(), actifs);
    EXPECT_EQ(GetObjetAnim("x_mtl"), "remonte pot stop");
    EXPECT_EQ(AObjetMain(gorgone), "x_ara") << "the gorgon holds her bow";

    // The hero at his place in the village, the camera on him; Krisis at
    // the story spot.
    EXPECT_TRUE(world.Scenario().Perso(razadori).IsPresent());
    EXPECT_LT((Position(razadori).first - V3(0.0f, 0.0f, -1000.0f)).Length(), 1.0f);
    EXPECT_EQ(name_entite_tracker, razadori);
    EXPECT_FALSE(GetIa(razadori)) << "the player steers him";
    EXPECT_TRUE(DansTrigger("t_histoire_lotus", krisis_propre));
    EXPECT_TRUE(world.Scenario().Perso(lotophageH1_sale).IsPresent());
    EXPECT_FALSE(liste_perso->GetFirst()->passageDecor);

    // Collisions off on the decorations and what is not used yet.
    for (const char* objet : {"x_lot", "x_lot04", "x_lotobj", "x_fog", "x_cho", "x_cho2", "x_cai01pag", "x_cai06pag",
                              "x_mtl", "x_boa", "x_bgr", "x_fle", "x_fle10", "x_flt", "x_flt10", "x_ali", "x_gai",
                              "x_mik", "x_glt_mtl"})
        EXPECT_EQ(world.Scenario().Objet(objet).IsCollision(), 0) << objet;
    EXPECT_EQ(world.Scenario().Objet("x_bal").IsCollision(), 15 & ~1 & ~8);
    EXPECT_EQ(world.Scenario().Perso(lotophageH1_sale).IsCollision(), 15 & ~1 & ~8);
    EXPECT_EQ(world.Scenario().Objet("x_pot").IsCollision(), 15);

    // The drug's water on the first lotus-eater's full recipients and the
    // three pots of the other place, not on the hero's.
    for (const char* objet : {"x_potpl1s", "x_stcpl1s", "x_ucppl1s", "x_ucp2pl1s", "x_pdp", "x_pdm", "x_pds"})
        EXPECT_EQ(world.Scenario().Objet(objet).nom_map, (std::map<std::string, std::string>{{"m_eau.TGA", "m_ea2.TGA"}}))
            << objet;
    for (const char* objet : {"x_potp", "x_stcp", "x_ucpp", "x_ucp2p"})
        EXPECT_TRUE(world.Scenario().Objet(objet).nom_map.empty()) << objet;

    // The opening cinematic is asked for (the harness has no movies).
    EXPECT_NE(Log(world).find("loto__0.kvf"), std::string::npos);
    EXPECT_TRUE(bfadeout) << "the black fade-out runs";
    EXPECT_EQ(I.bruitpasrazadori, 0);
    EXPECT_EQ(I.lancer_cailloux, 0);
    EXPECT_EQ(I.time_musique_game, 0.0f);
    EXPECT_LT(I.time_game.Time(), 0.001) << "the episode's clock starts with it";
}

// The village's tune starts with the episode, and the village keeps it
// playing: 40 seconds after it is found silent it starts again.
TEST(Mission2Setup, TheVillagesTuneStartsAndComesBackAfterFortySecondsOfSilence)
{
    World world;
    const Musiques musiques;
    world.MiseEnPlace();
    EXPECT_TRUE(IsMusiquePlaying(44));
    EXPECT_TRUE(world.Scenario().Messages().HasLine("vol musique: 100"));
    world.Pas();
    EXPECT_EQ(InterfaceMoteur.time_musique_game, 0.0f) << "while it plays";

    ASSERT_TRUE(StopMusique(44));
    world.Pas();
    const float silence = InterfaceMoteur.time_musique_game;
    EXPECT_GT(silence, 0.0f) << "the silence is timed";
    EXPECT_FALSE(IsMusiquePlaying(44));
    world.Pas(40 * 60 - 1);
    EXPECT_FALSE(IsMusiquePlaying(44)) << "not yet 40 seconds";
    EXPECT_EQ(InterfaceMoteur.time_musique_game, silence);
    world.Pas(3);
    EXPECT_TRUE(IsMusiquePlaying(44));
    EXPECT_EQ(InterfaceMoteur.time_musique_game, 0.0f);
}

TEST(Mission2Setup, ANewStoryMakesTheHeroAndTheSwordButGivesHimNothing)
{
    World world("");
    world.MiseEnPlace(0);
    world.Scenario().Messages().Expect("Active(x_petri): l'entit\xe9" "e n'a pas un type valide ou n'existe pas...");
    EXPECT_EQ(InterfaceMoteur.sequence, 1);
    EXPECT_EQ(InterfaceMoteur.missionComplete, 0);
    ASSERT_NE(IsPerso(razadori), nullptr);
    EXPECT_EQ(liste_perso->GetFirst()->GetName(), razadori);
    EXPECT_STREQ(world.Scenario().Perso(razadori).GetTypeName(), "hex");
    EXPECT_TRUE(IsActive(razadori));
    ASSERT_NE(IsObjet(epee), nullptr);
    EXPECT_STREQ(world.Scenario().Objet(epee).GetTypeName(), "x_epe");
    EXPECT_TRUE(Inventaire(razadori).empty());
    EXPECT_LT((Position(razadori).first - V3(0.0f, 0.0f, -1000.0f)).Length(), 1.0f);
}

// The set-up after each story the episode can follow: a new one (0), mission
// 1's chapter menu (1, with the "-menu" option) and mission 1's end (12).
// The same cast is made and shown each time; only a new story makes the
// hero and his sword, and only mission 1's end leaves him the sword.
TEST(Mission2Setup, ByWhatTheStoryCompleted)
{
    const struct {
        std::int32_t avant, apres;
        int sequence;
        std::vector<std::string> sac;
    } cas[] = {{0, 0, 1, {}}, {1, 12, 20, {"x_epee"}}, {12, 12, 1, {"x_epee"}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant);
        World world(c.avant == 0 ? "" : kFinDeMission1);
        const Musiques musiques;
        menuMission = 1;
        if (c.avant != 0) {
            AddObjetInventaire(razadori, epee, "");
            AddObjetInventaire(razadori, "x_petri", "");
        }
        world.MiseEnPlace(c.avant);
        if (c.avant == 0)
            world.Scenario().Messages().Expect("Active(x_petri): l'entit\xe9" "e n'a pas un type valide ou n'existe pas...");
        CIM& I = InterfaceMoteur;
        EXPECT_EQ(I.missionComplete, c.apres);
        EXPECT_EQ(I.sequence, c.sequence);
        EXPECT_EQ(I.evenement, 0);
        EXPECT_EQ(Inventaire(razadori), c.sac);
        EXPECT_EQ(liste_perso->GetFirst()->GetName(), razadori);
        std::vector<std::string> persos;
        for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
            persos.emplace_back(p->GetName());
        std::sort(persos.begin(), persos.end());
        std::vector<std::string> attendus = kPersos;
        attendus.emplace_back("p_hex");
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(persos, attendus);
        std::set<std::string> actifs = kActifs;
        if (c.avant == 0)
            actifs.erase("x_petri");
        EXPECT_EQ(Actifs(), std::vector<std::string>(actifs.begin(), actifs.end()));
        EXPECT_TRUE(IsMusiquePlaying(44));
        EXPECT_NE(Log(world).find("loto__0.kvf"), std::string::npos);
    }
}

// Mission 1's chapter menu started the episode: its own chapter menu comes
// with the "-menu" option only; a saved game that says so opens nothing.
TEST(Mission2Setup, TheChapterMenuOpensOnlyWithTheMenuOption)
{
    for (const bool option : {true, false}) {
        SCOPED_TRACE(option);
        World world;
        menuMission = option ? 1 : 0;
        world.MiseEnPlace(1);
        EXPECT_EQ(InterfaceMoteur.missionComplete, 12);
        EXPECT_EQ(InterfaceMoteur.sequence, option ? 20 : 1);
        EXPECT_EQ(InterfaceMoteur.evenement, 0);
        // The village runs under the menu.
        world.Pas();
        EXPECT_FALSE(IsActive(krisis_propre));
    }
}

} // namespace
