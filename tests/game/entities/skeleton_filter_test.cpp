/*
 * Checks the pair of filters that sort skeleton instances from the others, and the graph type that
 * holds animation states by name, with edges numbered by command code.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/db_records.h"
#include "engine/core/graph.h"
#include "game/entities/animation_state.h"
#include "game/entities/skeleton_filter.h"

using Vezaziz::CDBInstance;

// Either mark is enough: the flag alone or the info text alone. The text is matched with its case,
// so "Skeleton" does not count.
TEST(SkeletonFilter, FlagOrInfoMarksTheSkeleton)
{
    struct Case {
        std::uint32_t flag;
        const char* info;
        bool skeleton;
    } cases[] = {
        {CDBInstance::skeleton, "", true},
        {CDBInstance::none, "skeleton", true},
        {CDBInstance::skeleton | CDBInstance::gouraud, "", false},  // the flag must be exactly skeleton
        {CDBInstance::lightmap, "Skeleton", false},
        {CDBInstance::none, "", false},
    };
    for (const Case& c : cases) {
        CDBInstance instance;
        instance.flag = c.flag;
        instance.info = c.info;
        EXPECT_EQ(AcceptSkeleton(instance), c.skeleton) << c.flag << " " << c.info;
        // The two filters must stay exact opposites, so that an instance passes one and only one
        // of them.
        EXPECT_EQ(RejectSkeleton(instance), !c.skeleton);
    }
}

TEST(SkeletonFilter, AutomatonStatesLiveInTheGraph)
{
    Vezaziz::CTGraph<std::string, std::int32_t, AnimationState> automaton;
    AnimationState walk;
    walk.length = 24;
    walk.name_bruitage = "pas";
    automaton.Insert("marche", walk);
    // An edge stores only the name of its target state. "court" was never inserted as a state, and
    // the graph keeps the edge all the same.
    automaton["marche"].Insert(3, "court");
    const auto it = automaton.Find("marche");
    ASSERT_NE(it, automaton.End());
    EXPECT_EQ(it->second->length, 24);
    EXPECT_EQ(it->second->name_bruitage, "pas");
    EXPECT_EQ(it->second.Find(3)->second, "court");
}
