#include <gtest/gtest.h>
#include <cstdio>
#include <memory>
#include <string>
#include "game/scenario/script_orientation.h"
#include "game/scenario/script_turning.h"

#include "game/missions/m1/mission1.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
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

TEST_F(Mission1Walkthrough, FromTheBeachToThePassInTheHeadquarters)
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

    // Saved and loaded here, the story goes on from the same variables.
    const std::string avant = Bloc();
    InterfaceMoteur.Init();
    Charge(avant);
    EXPECT_EQ(Bloc(), avant);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.etat_nathos, 12);
}

} // namespace
