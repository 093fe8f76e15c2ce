// Episode 2 played on the scenario harness over the demo decors "MON",
// "MAH" and "TME", from the hand-over of episode 1 to the hand-over to
// mission 2, by a scripted player who teleports the hero, presses the keys
// and puts the pieces where the temple wants them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "game/entities/effects.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/script_actions.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_existence.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_orientation.h"
#include "game/scenario/script_place.h"
#include "game/scenario/script_positions.h"
#include "game/world/trigger.h"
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

// The episode's own state in one line.
std::string Etat2()
{
    const CIM& m = InterfaceMoteur;
    std::ostringstream s;
    s << Etat() << "\n  evenement " << int(m.evenement) << " hakeus " << m.comportement_hakeus << " fresque "
      << m.prendrepose_mosaique_fresque << " ouverture " << m.ouverture_porte_vents << " table "
      << m.statue_sur_table_vents << " main " << AObjetMain(razadori) << " anim " << GetPersoAnim(razadori)
      << " missionComplete " << m.missionComplete;
    return s.str();
}

// The centre of a trigger on the ground.
V3 Centre(const std::string& trigger)
{
    const V3 c = Position(trigger).first;
    return V3(c[0], 0.0f, c[2]);
}

class Episode2Walkthrough : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!iMonde.Ouvre())
            GTEST_SKIP() << "the demo data is not built";
        // The effects the episode starts, on no frame of the harness's types.
        for (const char* effet : {"porte_des_vents_fort", "porte_des_vents_fin", "mao"})
            test::WriteFile(host::DataRoot() / "Scripts" / (std::string(effet) + ".eff"),
                            std::string(effet) + " = OBJET\n");
    }

    // Episode 1's set-up builds the cast; its last sequence then hands over.
    void FinEpisode1()
    {
        ASSERT_TRUE(iMonde.Jusqua([] { return InterfaceMoteur.episode == 1 && InterfaceMoteur.sequence == 1; }))
            << Etat2();
        CIM& I = InterfaceMoteur;
        I.episode = 2;
        I.sequence = 0;
        I.evenement = 0;
        I.missionComplete = 11;
    }

    // The set-up of episode 2 up to its first decor.
    void MiseEnPlace()
    {
        FinEpisode1();
        ASSERT_TRUE(iMonde.Jusqua([] { return InterfaceMoteur.evenement == 1; })) << Etat2();
        // The fade-in runs its course.
        if (bfadein)
            CEffets::GetEffectName("fondu_in_noir")->Stop(Idfadein);
        ASSERT_TRUE(iMonde.Jusqua([] { return InterfaceMoteur.sequence == 1; })) << Etat2();
        EXPECT_EQ(InterfaceMoteur.decors, "MON");
    }

    // The automaton state a scene waits for plays for a while, then the
    // character rests: the harness's types have none of the model's own.
    static void Joue(const std::string& perso, const std::string& etat, int longueur = 20)
    {
        CType& type = *IsPerso(perso)->GetType();
        motiontest::State(type, etat, longueur).Erase(0);
        motiontest::Edge(type, etat, "", "pause");
        GoPersoObjetEtat(perso, etat, true);
    }

    // A queued command leads into the state the scene waits for.
    static void Enchaine(const std::string& perso, const std::string& commande, const std::string& etat)
    {
        CType& type = *IsPerso(perso)->GetType();
        motiontest::State(type, commande).Erase(0);
        motiontest::Edge(type, commande, "", etat);
        motiontest::State(type, etat, 20).Erase(0);
        motiontest::Edge(type, etat, "", "pause");
    }

    Monde iMonde;
};

#define ETAPE(condition) ASSERT_TRUE(iMonde.Jusqua([&] { return (condition); })) << #condition << "\n" << Etat2()

// Each entry trigger of a pillar puts the hero a step past the exit, and
// each exit a step past the entry: out of both, so he is not sent back.
TEST_F(Episode2Walkthrough, ThePillarsOfTheTempleLetTheHeroOutOfBothTriggers)
{
    Monde& m = iMonde;
    CIM& I = InterfaceMoteur;
    MiseEnPlace();
    I.sequence = 2;
    I.evenement = 0;
    m.Mets(1500.0f, 0.0f);
    ETAPE(I.decors == "TME");
    for (int i = 1; i <= 6; ++i) {
        const std::string n = "0" + std::to_string(i);
        SCOPED_TRACE(n);
        const std::string entree = "t_pilierentree" + n, sortie = "t_piliersortie" + n;
        const V3 e = Centre(entree), s = Centre(sortie);
        m.Mets(e[0], e[2]);
        ASSERT_TRUE(DansTrigger(entree, razadori));
        m.Frame();
        const V3 apres = Position(razadori).first;
        EXPECT_FALSE(DansTrigger(sortie, razadori) || DansTrigger(entree, razadori));
        // South of the exit, on his feet.
        EXPECT_NEAR(apres[2], s[2] - 150.0f, 1.0f);
        EXPECT_NEAR(apres[0], s[0], 1.0f);
        m.Frame();
        EXPECT_NEAR(Position(razadori).first[2], apres[2], 1.0f) << "he stays where he came out";

        m.Mets(s[0], s[2]);
        ASSERT_TRUE(DansTrigger(sortie, razadori));
        m.Frame();
        EXPECT_FALSE(DansTrigger(sortie, razadori) || DansTrigger(entree, razadori));
        EXPECT_NEAR(Position(razadori).first[2], e[2] + 150.0f, 1.0f);
    }
}

} // namespace
