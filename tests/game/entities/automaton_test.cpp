/*
 * Checks the state graph that drives animations: states are held by name, and each has edges from
 * a command code to the name of a destination state. Most tests start from the small graph built
 * by Sample and ask Transition where a code leads, with End() as the answer when it leads nowhere.
 * Because edges hold names and not iterators, a destination may not exist, and verif_automata is
 * what reports that. Its reports go to the engine console, which ConsoleCapture collects.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/entities/automaton.h"
#include "platform/host/random.h"
#include "tests/game/entities/console_capture.h"

namespace {

// pause: Defaut → pause, 7 → marche then 7 → court, 9 → pause, 11 → nowhere.
CStateAutomata Sample()
{
    // The order of insertion matters for code 7: "marche" comes before "court", and the plain
    // Transition takes the first. "court" is left without edges to serve as the dead end.
    CStateAutomata a;
    a.Insert("pause", AnimationState());
    a.Insert("marche", AnimationState());
    a.Insert("court", AnimationState());
    a["pause"].Insert(0, "pause");
    a["pause"].Insert(7, "marche");
    a["pause"].Insert(7, "court");
    a["pause"].Insert(9, "pause");
    a["pause"].Insert(11, "nowhere");
    a["marche"].Insert(0, "pause");
    return a;
}

} // namespace

TEST(Automaton, TransitionTakesTheFirstEdgeOfTheCode)
{
    CStateAutomata a = Sample();
    const CStateIterator pause = a.Find("pause");
    EXPECT_EQ(Transition(a, pause, 7), a.Find("marche"));
    EXPECT_EQ(Transition(a, pause, 0), pause);
    EXPECT_EQ(Transition(a, pause, 5), a.End());
    EXPECT_EQ(Transition(a, pause, 11), a.End());  // the edge names no state
    EXPECT_EQ(Transition(a, a.End(), 0), a.End());
    EXPECT_EQ(Transition(a, a.Find("court"), 0), a.End());
}

TEST(Automaton, PredicatChoosesUniformlyAmongEqualCodes)
{
    CStateAutomata a = Sample();
    // A fixed seed makes the draws, and so the counts below, the same on each run.
    host::Srand(7);
    std::map<std::string, int> seen;
    for (int i = 0; i < 2000; ++i)
        ++seen[Transition(a, a.Find("pause"), 7, Predicat)->first];
    // This check comes before the lookups because operator[] would add a missing name to the map.
    // With 2000 draws over two edges about 1000 are expected for each, and 850 leaves room for
    // chance.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_GT(seen["marche"], 850);
    EXPECT_GT(seen["court"], 850);
    // One edge: always that one.
    EXPECT_EQ(Transition(a, a.Find("pause"), 9, Predicat), a.Find("pause"));
    // An empty range gives its first.
    auto& edges = a["court"];
    EXPECT_EQ(Predicat(edges.End(), edges.End()), edges.End());
}

TEST(Automaton, BlockedStates)
{
    CStateAutomata a = Sample();
    const CStateIterator pause = a.Find("pause");
    EXPECT_TRUE(TransitionIsBloquant(a, pause, 0));     // only loops back
    EXPECT_FALSE(TransitionIsBloquant(a, pause, 7));    // leads elsewhere
    EXPECT_FALSE(TransitionIsBloquant(a, pause, 11));   // a name that is not a state
    EXPECT_TRUE(TransitionIsBloquant(a, pause, 5));     // no such edge
    EXPECT_TRUE(TransitionIsBloquant(a, a.End(), 0));
    // The default edge of "marche" leads to "pause", a different state, so it does not block.
    EXPECT_FALSE(TransitionIsBloquant(a, a.Find("marche"), 0));
}

TEST(Automaton, CheckReportsMissingDefaultsAndStates)
{
    CStateAutomata a = Sample();
    a.Insert("stop", AnimationState());  // no default edge, and no line for it
    ConsoleCapture console;
    EXPECT_FALSE(verif_automata(a));
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{
                          "----> attention il n'y \xE0 pas d'\xE9tat Defaut dans le noeud : court",
                          "----> attention l'etat : nowhere dans le noeud : pause n'existe pas  <------------",
                      }));

    CStateAutomata good;
    good.Insert("pause", AnimationState());
    good["pause"].Insert(0, "pause");
    // The lines of the first check are still held and would make the empty check below fail.
    console.Clear();
    EXPECT_TRUE(verif_automata(good));
    EXPECT_TRUE(console.Lines().empty());
}

TEST(Automaton, StatesDefaultAndPlayAtLeastOneFrame)
{
    const AnimationState state;
    EXPECT_TRUE(state.flagColl2D);
    EXPECT_TRUE(state.joue_depart);
    EXPECT_EQ(state.length, 0);
    // A length of 0 is played as 1 frame, while the 24 below is kept as it is.
    EXPECT_EQ(PlayedLength(state), 1);
    // Neighbouring flags have opposite values, so two of them swapped in the constructor would
    // show in the checks.
    const AnimationState full(24, false, -5, true, false, true, false, true, false, "1-pas", false);
    EXPECT_EQ(full.length, 24);
    EXPECT_EQ(full.speedVariation, -5);
    EXPECT_TRUE(full.breakable);
    EXPECT_TRUE(full.pause);
    EXPECT_TRUE(full.forceRotationDroite);
    EXPECT_EQ(full.name_bruitage, "1-pas");
    EXPECT_FALSE(full.joue_depart);
    EXPECT_EQ(PlayedLength(full), 24);
}
