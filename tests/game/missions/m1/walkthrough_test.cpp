#include <gtest/gtest.h>
#include <cstdio>
#include <memory>
#include <string>
#include "game/scenario/script_orientation.h"
#include "game/scenario/script_turning.h"

#include "game/missions/m1/mission1.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_actions.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/scenario/script_positions.h"
#include "tests/game/missions/m1/walkthrough_world.h"

namespace {

using namespace walkthrough;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Fichier = std::unique_ptr<std::FILE, FileCloser>;

// The game-state block as a saved game holds it.
std::string Bloc()
{
    Fichier f(std::tmpfile());
    EXPECT_TRUE(InterfaceMoteur.save(f.get()));
    const long size = std::ftell(f.get());
    std::rewind(f.get());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f.get()), bytes.size());
    return bytes;
}

void Charge(const std::string& bytes)
{
    Fichier f(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), f.get());
    std::rewind(f.get());
    ASSERT_TRUE(InterfaceMoteur.load(f.get()));
}

class Mission1Walkthrough : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!iMonde.Ouvre())
            GTEST_SKIP() << "the demo data is not built";
    }
    Monde iMonde;
};

#define ETAPE(condition) ASSERT_TRUE(iMonde.Jusqua([&] { return (condition); })) << #condition << "\n" << Etat()

TEST_F(Mission1Walkthrough, FromTheBeachToTheFreedPrisoners)
{
    Monde& m = iMonde;
    CIM& I = InterfaceMoteur;
    ETAPE(I.sequence == 1 && I.episode == 1);
    EXPECT_EQ(I.decors, "CMI");
    // The decors of the camp's place load with the camp, and each places
    // the hero when he has no decor yet: he is put where the camp's own
    // decor has him, on the beach.
    m.Mets(0.0f, 3800.0f);
    m.Marchent();
    m.Frame();

    // Into the headquarters by the camp's side door.
    m.Mets(-1240.0f, -600.0f);
    ETAPE(I.decors == "QGN");
    // The aide leads the hero to Merops, whom the level code expects by the
    // waypoint pp_06qgn; the demo's headquarters has him elsewhere.
    Place("pp_06qgn", merops);
    ETAPE(I.etat_aide_nathos == 7);

    // Nathos woken, and the seal shown to him.
    ASSERT_TRUE(m.Devant(nathos)) << Etat();
    m.Appuie(CIM::action);
    ETAPE(I.etat_nathos == 2);
    ASSERT_TRUE(m.Choisit(2, 4, 1)) << Etat();
    m.Quitte();

    // Out to the camp far enough: Nathos is back at his desk for the pass.
    m.Mets(-4400.0f, 0.0f);
    ETAPE(I.decors == "CMI");
    m.Mets(0.0f, 1700.0f);
    ETAPE(I.etat_nathos == 10 && I.etat_aide_nathos == 8);
    m.Mets(-1240.0f, -600.0f);
    ETAPE(I.decors == "QGN");
    ETAPE(I.etat_aide_nathos == 10);

    // The pass.
    ASSERT_TRUE(m.Devant(nathos)) << Etat();
    ETAPE(I.etat_nathos == 11);
    ASSERT_TRUE(m.SansDialogue()) << Etat();
    ASSERT_TRUE(m.Devant(nathos)) << Etat();
    m.Appuie(CIM::action);
    ASSERT_TRUE(m.Choisit(2, 6, 4)) << Etat();
    ETAPE(I.etat_nathos == 12);
    EXPECT_TRUE(IsSujetOff(1, 1, 2, 6, 4));
    ETAPE(I.etat_nathos == 13);
    m.Mets(-4750.0f, 0.0f);
    ETAPE(I.sequence == 3);
    EXPECT_EQ(I.etat_nathos, 15);
    EXPECT_TRUE(PossedeObjet(razadori, "x_lpa"));

    // Sequence 3: through the camp's east yard, where the guard opens the
    // market's gate once he has seen the pass.
    m.Mets(-4400.0f, 0.0f);
    ETAPE(I.decors == "CM3");
    m.Mets(3150.0f, -2400.0f, garde_ne);
    ETAPE(GetNumNextDialogue(1, 1, 1, 18) != 1);
    m.SansDialogue();
    m.Appuie(CIM::action);
    ASSERT_TRUE(m.Choisit(1, 18, 2)) << Etat();
    ETAPE(I.etat_garde_ne == 14);
    m.Quitte();
    m.Mets(3635.0f, -2000.0f);
    ETAPE(I.decors == "ALE");

    // The blacksmith sends for Mikis, who comes to the hero.
    // He stands at the edge of his zone, facing out of it: the hero talks
    // to him from close by.
    ASSERT_TRUE(m.Devant(forgeron, 45.0f)) << Etat();
    ASSERT_TRUE(m.Choisit(3, 8, 4)) << Etat();
    m.Quitte();
    EXPECT_TRUE(IsSujetOff(1, 1, 3, 8, 4));
    ASSERT_TRUE(m.Devant(forgeron, 45.0f)) << Etat();
    ETAPE(I.arrive_mikis == 3);
    // The first talk plays his dialogue, the next offers the subject.
    for (int essai = 0; essai < 4 && (I.Mode() & CIM::kModeSujet) == 0; ++essai) {
        ASSERT_TRUE(m.SansDialogue()) << Etat();
        ASSERT_TRUE(m.Devant(mikis)) << Etat();
        m.Appuie(CIM::action);
        m.Frame(5);
    }
    ASSERT_TRUE(m.Choisit(3, 10, 2)) << Etat();
    m.Quitte();
    ETAPE(I.etat_mikis == 5);
    EXPECT_EQ(GetPersoAnim(mikis), "mort2");

    // Knocked out in the ruins, the hero wakes with the trident.
    m.Mets(6850.0f, -900.0f);
    ETAPE(I.etat_mikis == 9);
    EXPECT_TRUE(PossedeObjet(razadori, trident));
    ETAPE(I.etat_mikis == 10);
    Place(mikis, razadori);
    ETAPE(I.sequence == 5 && I.etat_mikis == 12);

    // Sequence 5: back in the headquarters, Nathos finds the trident on
    // the hero, who is overpowered and wakes in the prison.
    m.Mets(3565.0f, -2000.0f);
    ETAPE(I.decors == "CM3");
    m.Mets(1160.0f, -2000.0f);
    ETAPE(I.decors == "QGN");
    m.Mets(-5050.0f, 250.0f);
    ETAPE(I.etat_soldat_plage == 5);
    ASSERT_TRUE(m.Choisit(5, 1, 7)) << Etat();
    m.Quitte();
    // The fight ends in a fade-in, which runs its course.
    ETAPE(I.etat_soldat_plage == 9 && bfadein);
    CEffets::GetEffectName("fondu_in_noir")->Stop(Idfadein);
    ETAPE(I.sequence == 6);
    EXPECT_EQ(I.decors, "PDC");
    EXPECT_EQ(AObjetMain(razadori), "x_men");
    EXPECT_FALSE(PossedeObjet(razadori, trident));

    // Sequence 6: the hook, the bucket, the handcuffs cut, Koppeas freed.
    const auto AuCrochet = [&] {
        GoPersoObjetEtat(razadori, "pause menottes", true);
        m.Mets(-5330.0f, -2830.0f, "t_pdccm201");
        m.Appuie(CIM::action);
    };
    AuCrochet();
    ETAPE(I.etat_hero == 2);
    ETAPE(!PossedePersoObjetCommande(razadori));
    GoPersoObjetEtat(razadori, "jette seau", true);
    ETAPE(I.etat_hero == 10);
    AuCrochet();
    ETAPE(I.etat_hero == 14);
    // He comes to the bucket's place; his precise last step is the
    // harness's to end.
    ETAPE(Distance("t_her_seau", koppeas) < 150.0f);
    StopPerso(koppeas);
    GoPersoObjetEtat(koppeas, "pause menottes", true);
    ETAPE(I.etat_hero == 20);
    EXPECT_EQ(I.porte_sac, 0);

    // Saved and loaded here, the story goes on from the same variables.
    const std::string avant = Bloc();
    InterfaceMoteur.Init();
    Charge(avant);
    EXPECT_EQ(Bloc(), avant);
    EXPECT_EQ(I.sequence, 6);
    EXPECT_EQ(I.etat_mikis, 12);
    EXPECT_EQ(I.etat_hero, 20);
}

} // namespace
