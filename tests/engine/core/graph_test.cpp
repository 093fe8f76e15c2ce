/*
 * Exercises a graph whose nodes carry a payload and their own outgoing edges, each edge pairing a
 * value with the key of its target. Nodes are inserted first, then edges are added through the
 * node. Because an edge holds a key and not a pointer, it can name a node that does not exist, and
 * a rename has to rewrite it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/graph.h"

using namespace Vezaziz;

namespace {

struct State {
    int length = 0;
    std::string sound;
};

using Automaton = CTGraph<std::string, int, State>;

} // namespace

TEST(Graph, InsertKeepsTheFirstNode)
{
    Automaton g;
    EXPECT_TRUE(g.Insert("walk", State{10, "step"}).second);
    auto again = g.Insert("walk", State{99, "other"});
    EXPECT_FALSE(again.second);
    EXPECT_EQ(again.first->second->length, 10);
    EXPECT_EQ(g.Size(), 1u);
    EXPECT_EQ(g.Find("run"), g.End());
    g["walk"].Data().sound = "changed";
    EXPECT_EQ((*g.Find("walk")->second).sound, "changed");
}

TEST(Graph, EdgesWithOneValueKeepTheirOrder)
{
    Automaton g;
    auto& idle = g.Insert("idle", State{}).first->second;
    idle.Insert(5, "walk");
    idle.Insert(3, "sit");
    idle.Insert(5, "run");
    idle.Insert(5, "jump");
    EXPECT_EQ(idle.Size(), 4u);
    EXPECT_EQ(idle.Find(5)->second, "walk");
    EXPECT_EQ(idle.Find(4), idle.End());
    std::vector<std::string> targets;
    // The range holds the three edges of value 5 in insertion order; the edge of value 3, inserted
    // between them, must not show up.
    for (auto [it, end] = idle.EqualRange(5); it != end; ++it)
        targets.push_back(it->second);
    EXPECT_EQ(targets, (std::vector<std::string>{"walk", "run", "jump"}));
    EXPECT_EQ(idle.Erase(5), 3u);
    EXPECT_EQ(idle.Erase(5), 0u);
    EXPECT_EQ(idle.Size(), 1u);
}

TEST(Graph, RenameMovesTheNodeAndRetargetsEdges)
{
    CTGraph<std::string, float, int> g;
    g.Insert("a", 1);
    g.Insert("b", 2);
    g["a"].Insert(1.5f, "b");
    // An edge from b to itself checks that the renamed node's own edges are rewritten too.
    g["b"].Insert(0.5f, "b");
    EXPECT_TRUE(g.Rename("b", "c"));
    EXPECT_EQ(g.Find("b"), g.End());
    EXPECT_EQ(g["c"].Data(), 2);
    EXPECT_EQ(g["a"].Find(1.5f)->second, "c");
    EXPECT_EQ(g["c"].Find(0.5f)->second, "c");
    EXPECT_FALSE(g.Rename("absent", "d"));
    EXPECT_FALSE(g.Rename("a", "c"));  // taken
    // Erasing a node leaves edges that name it.
    g.Erase("c");
    EXPECT_EQ(g["a"].Find(1.5f)->second, "c");
}
