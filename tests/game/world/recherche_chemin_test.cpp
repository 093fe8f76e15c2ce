/*
 * Checks waypoint search in CRechercheChemin, both the routes through its graph and the choice of
 * the waypoint nearest to a point. FindPath leaves parent links in the search object, and Route
 * reads them back from the goal, so it must follow the search it describes. Random graphs are
 * compared with an independent Dijkstra over the same connections. The visibility tests put
 * collision walls between the origin and the waypoints. Those walls are global state and have to
 * be cleared after each test.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/world/collision.h"
#include "game/world/recherche_chemin.h"
#include "platform/host/random.h"
#include "tests/game/world/world_test_support.h"

using namespace Vezaziz;
using worldtest::ConsoleCapture;

namespace {

using V3 = CT3DVector<float>;

float Distance(const V3& a, const V3& b) { return std::sqrt((a - b).SquareLength()); }

// The route of the last search, goal first, start last.
std::vector<std::string> Route(CRechercheChemin& search, const std::string& goal)
{
    std::vector<std::string> route;
    // The start node has "OK" as its parent, which ends the walk. The limit of 1000 stops a chain
    // that never gets there, so a broken link fails the test instead of hanging it.
    for (std::string n = goal; n != "OK" && route.size() < 1000; n = search.ParentNode(n))
        route.push_back(n);
    return route;
}

// Shortest route costs from start by Dijkstra over the same connections.
std::map<std::string, float> Shortest(CRechercheChemin& search, const std::string& start)
{
    // Names that cannot be reached from start stay absent, which is how the caller tells whether a
    // route exists.
    std::map<std::string, float> cost;
    cost[start] = 0.0f;
    // Ordered by cost and then by name, so the first entry is the cheapest node still open.
    std::set<std::pair<float, std::string>> queue{{0.0f, start}};
    auto& graph = search.GetPathGraph();
    while (!queue.empty()) {
        // The pair is copied, not referenced, because the next line erases the entry it came from.
        const auto [c, name] = *queue.begin();
        queue.erase(queue.begin());
        auto& node = graph[name];
        for (auto t = node.Begin(); t != node.End(); ++t) {
            // A connection may name a waypoint that was never added. It is passed over, as
            // FindPath does.
            if (graph.Find(t->second) == graph.End())
                continue;
            const float next = c + t->first;
            const auto known = cost.find(t->second);
            if (known == cost.end() || next < known->second) {
                // The entry with the old cost must go before the cost changes, since the set finds
                // it by that cost. Each node thus has at most one entry in the queue.
                if (known != cost.end())
                    queue.erase({known->second, t->second});
                cost[t->second] = next;
                queue.insert({next, t->second});
            }
        }
    }
    return cost;
}

} // namespace

TEST(PathSearch, RoutesOnRandomGraphsAreShortest)
{
    // The fixed seed gives the same graphs on each run, so the graph index in a failure message is
    // enough to find the case again.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-100.0f, 100.0f);
    for (int graphIndex = 0; graphIndex < 200; ++graphIndex) {
        CRechercheChemin search;
        // Between 2 and 10 waypoints.
        const int n = 2 + int(random() % 9);
        std::vector<std::string> names;
        std::vector<V3> positions;
        for (int i = 0; i < n; ++i) {
            names.push_back("pp_" + std::to_string(i) + "abc");
            positions.emplace_back(coordinate(random), coordinate(random), coordinate(random));
            search.AjoutePointPassage(names.back(), positions.back(), 1.0f, 1.0f);
        }
        for (int e = 0; e < 2 * n; ++e) {
            // Both ends are drawn freely, so connections from a node to itself and repeated
            // connections occur too.
            const int a = int(random() % n), b = int(random() % n);
            // A connection costs the straight distance between its ends, so no route can cost less
            // than the straight line from start to goal.
            search.AjouteDestination(names[a], names[b], Distance(positions[a], positions[b]));
        }
        // Start and goal may coincide. The route is then one name and its cost 0.
        const int start = int(random() % n), goal = int(random() % n);
        const std::map<std::string, float> best = Shortest(search, names[start]);
        const bool found = search.FindPath(names[start], names[goal]);
        ASSERT_EQ(found, best.count(names[goal]) == 1) << graphIndex;
        if (!found)
            continue;
        const std::vector<std::string> route = Route(search, names[goal]);
        ASSERT_EQ(route.back(), names[start]);
        float cost = 0.0f;
        for (std::size_t i = 0; i + 1 < route.size(); ++i) {
            // The route runs from goal to start, so entry i + 1 is the node that leads to entry i.
            auto& from = search.GetPathGraph()[route[i + 1]];
            float step = FLT_MAX;
            for (auto t = from.Begin(); t != from.End(); ++t)
                if (t->second == route[i])
                    step = std::min(step, t->first);
            ASSERT_LT(step, FLT_MAX) << "no connection " << route[i + 1] << " -> " << route[i];
            cost += step;
        }
        // The two sums add the same kind of steps in different orders, so they may differ by
        // rounding.
        EXPECT_NEAR(cost, best.at(names[goal]), 1e-2f) << graphIndex;
    }
}

TEST(PathSearch, EdgeCases)
{
    CRechercheChemin search;
    search.AjoutePointPassage("pp_01abc", V3(0, 0, 0), 3.0f, 1.0f);
    search.AjoutePointPassage("pp_02abc", V3(10, 0, 0), 3.0f, 1.0f);
    search.AjouteDestination("pp_01abc", "pp_02abc", 10.0f);
    search.AjouteDestination("pp_01abc", "pp_99abc", 1.0f);  // no such node: skipped by the search

    EXPECT_TRUE(search.FindPath("pp_01abc", "pp_01abc"));
    EXPECT_EQ(search.ParentNode("pp_01abc"), "OK");
    EXPECT_TRUE(search.FindPath("pp_01abc", "pp_02abc"));
    EXPECT_EQ(search.ParentNode("pp_02abc"), "pp_01abc");
    // Connections go one way: pp_01abc leads to pp_02abc, but nothing leads back.
    EXPECT_FALSE(search.FindPath("pp_02abc", "pp_01abc"));
    EXPECT_FALSE(search.FindPath("pp_01abc", "pp_nope"));
    // Neither the connection to pp_99abc nor the search for pp_nope has added a node.
    EXPECT_EQ(search.GetPathGraph().Size(), 2u);

    ConsoleCapture console;
    // A name already present keeps its node and its connections.
    search.AjoutePointPassage("pp_01abc", V3(5, 5, 5), 9.0f, 2.0f);
    EXPECT_EQ(search.GetRealNodePosition("pp_01abc"), V3(0, 0, 0));
    // The two are the connections to pp_02abc and to the absent pp_99abc, which is stored although
    // searches skip it.
    EXPECT_EQ(search.GetPathGraph()["pp_01abc"].Size(), 2u);
    EXPECT_TRUE(console.lines.empty());
    search.AjouteDestination("pp_nope", "pp_01abc", 1.0f);
    EXPECT_TRUE(console.Has("CRechercheChemin::AjoutDestination le node pp_nope n'existe pas."));
    EXPECT_FALSE(search.IsNodeExist("pp_nope"));
    EXPECT_FALSE(search.SetNodeCost("pp_nope", 2.0f));
    // IsNodeExist and SetNodeCost report an unknown name by returning false and print nothing, so
    // the only line is still the one from AjouteDestination.
    EXPECT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(search.ParentNode("pp_nope"), "");
    EXPECT_EQ(search.GetNodeRadius("pp_nope"), 0.0f);
    EXPECT_EQ(search.GetNodePosition("pp_nope"), V3());
    EXPECT_EQ(search.GetRealNodePosition("pp_nope"), V3());
    // The four getters above add four lines to the one already there, and each returns an empty or
    // zero value.
    EXPECT_EQ(console.lines.size(), 5u);
    EXPECT_TRUE(console.Has("CRechercheChemin::GetNodeRadius Le noeud pp_nope n'existe pas."));
    EXPECT_EQ(search.GetNodeRadius("pp_02abc"), 3.0f);
}

TEST(PathSearch, EqualRankingsTakeTheLaterNode)
{
    // Two nodes at the same distance from the start and the goal: the one
    // added to the list later is expanded first and leads the route.
    CRechercheChemin search;
    search.AjoutePointPassage("s", V3(0, 0, 0), 1, 1);
    search.AjoutePointPassage("a", V3(5, 5, 0), 1, 1);
    search.AjoutePointPassage("b", V3(5, -5, 0), 1, 1);
    search.AjoutePointPassage("g", V3(10, 0, 0), 1, 1);
    // The square root of 50, about 7.07. Both routes cost twice that, about 14.14, so only the tie
    // rule decides.
    const float d = Distance(V3(0, 0, 0), V3(5, 5, 0));
    search.AjouteDestination("s", "a", d);
    search.AjouteDestination("s", "b", d);
    search.AjouteDestination("a", "g", d);
    search.AjouteDestination("b", "g", d);
    ASSERT_TRUE(search.FindPath("s", "g"));
    EXPECT_EQ(search.ParentNode("g"), "b");
}

TEST(PathSearch, CostsWeightTheEstimateOnly)
{
    CRechercheChemin search;
    search.AjoutePointPassage("pp_01abc", V3(0, 0, 0), 1, 1);
    search.AjoutePointPassage("pp_02abc", V3(100, 0, 0), 1, 1);
    search.AjoutePointPassage("pp_01abd", V3(1, 0, 0), 1, 1);
    // The nearest of decor ABC; decor ABD's waypoint is ignored.
    EXPECT_EQ(search.FindNearNode(V3(2, 0, 0), "ABC"), "pp_01abc");
    // The decor is matched against the last three letters of the waypoint name without regard to
    // case. From (2, 0, 0), pp_01abd is 1 away and pp_01abc 2.
    EXPECT_EQ(search.FindNearNode(V3(2, 0, 0), "abd"), "pp_01abd");
    EXPECT_EQ(search.FindNearNode(V3(2, 0, 0), "XYZ"), "");
    // A cost of 0 makes a waypoint the nearest wherever the point is.
    ASSERT_TRUE(search.SetNodeCost("pp_02abc", 0.0f));
    EXPECT_EQ(search.FindNearNode(V3(2, 0, 0), "ABC"), "pp_02abc");
    // Gives back the cost set when the waypoint was added, here 1, so the distances 2 and 98
    // decide again.
    ASSERT_TRUE(search.ResetNodeCost("pp_02abc"));
    EXPECT_EQ(search.FindNearNode(V3(2, 0, 0), "ABC"), "pp_01abc");
    // Equal scores keep the first in name order.
    EXPECT_EQ(search.FindNearNode(V3(50, 0, 0), "ABC"), "pp_01abc");
}

TEST(PathSearch, NodePositionsStayWithinAThirdOfTheRadius)
{
    CRechercheChemin search;
    search.AjoutePointPassage("pp_01abc", V3(10, 20, 30), 6.0f, 1.0f);
    host::Srand(3);
    for (int i = 0; i < 500; ++i) {
        const V3 p = search.GetNodePosition("pp_01abc") - V3(10, 20, 30);
        // Each axis is bounded separately: with radius 6 the position lies in a box reaching 2
        // either way, not in a sphere.
        for (int k = 0; k < 3; ++k)
            ASSERT_LE(std::fabs(p.iC[k]), 2.0f + 1e-5f);
    }
    // The first draw moves y.
    host::Srand(9);
    // Draws the number that GetNodePosition will use first once the same seed is set again.
    const int first = host::Rand();
    host::Srand(9);
    const V3 p = search.GetNodePosition("pp_01abc");
    // A draw of 0 gives 20 - 6 / 3 = 18 and a draw of 32767 gives 22.
    EXPECT_FLOAT_EQ(p.iC[1], 20.0f + (-6.0f + 12.0f * float(first) / 32767.0f) / 3.0f);
}

namespace {

// Waypoints round the origin, at distances 10, 12, 14, 16, 18, 20 and 22,
// each hidden by a wall halfway unless listed as visible.
class VisibleWaypoints : public ::testing::Test {
protected:
    void TearDown() override { ClearMeshCollision(); }

    // Adds count waypoints to search and builds the collision meshes of decor ABC, with one wall
    // for each index not listed in visible.
    void Build(int count, const std::set<int>& visible)
    {
        CDBDatabase db;
        // The wall stands in the plane x = 0, 4 wide along z and far taller than needed, as all
        // waypoints lie at y = 0.
        db.meshes["COL_wall"] =
            worldtest::Quad("COL_wall", V3(0, -200, -2), V3(0, 200, -2), V3(0, 200, 2), V3(0, -200, 2));
        for (int i = 0; i < count; ++i) {
            const float r = 10.0f + 2.0f * float(i);
            // Steps of 0.9 radians keep up to seven waypoints well apart. The nearest wall, 5 from
            // the origin, covers about 0.38 radians to each side, so a wall hides only its own
            // waypoint.
            const float angle = 0.9f * float(i);
            const V3 at(r * std::cos(angle), 0.0f, r * std::sin(angle));
            search.AjoutePointPassage("pp_0" + std::to_string(i) + "abc", at, 1, 1);
            if (visible.count(i) == 0) {
                // A wall across the sight line, facing it.
                CDBInstance wall = worldtest::Instance("Col_" + std::to_string(i), "COL_wall", at * 0.5f);
                // The waypoint lies at (r cos a, 0, r sin a). Turning by -a about y brings the
                // wall's x normal onto that direction.
                wall.rotation = CQuaternion(V3(0, 1, 0), -angle);
                db.instances[wall.name] = wall;
            }
        }
        ConstruitMeshCollision("ABC", db);
    }

    CRechercheChemin search;
};

} // namespace

TEST_F(VisibleWaypoints, TheFourthNearestInSight)
{
    // Waypoints 0 to 2, at 10, 12 and 14, are behind walls. Waypoint 3, at 16, is the first in
    // sight.
    Build(5, {3});
    ConsoleCapture console;
    EXPECT_EQ(search.FindNearNodeVisible(V3(), "ABC"), "pp_03abc");
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(VisibleWaypoints, AllHidden)
{
    // With fewer than five waypoints all are tried. The nearest is still returned, with a message.
    Build(2, {});
    {
        ConsoleCapture console;
        EXPECT_EQ(search.FindNearNodeVisible(V3(), "ABC"), "pp_00abc");
        ASSERT_EQ(console.lines.size(), 1u);
        EXPECT_EQ(console.lines[0],
                  " Il n'y a aucun point de passages visibles pour la recherche de chemin !!!!!! ");
    }
    ClearMeshCollision();
    search.ErasePath();
    // Only waypoint 6, at distance 22, has no wall. The five nearest, at 10 to 18, are all hidden,
    // so the nearest is returned and the message differs from the one above.
    Build(7, {6});
    ConsoleCapture console;
    // The sixth nearest is in sight, but only five are tried.
    EXPECT_EQ(search.FindNearNodeVisible(V3(), "ABC"), "pp_00abc");
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0], " Il n'y a aucun point de passages visibles parmis les 5 point les plus proches pour la "
                                "recherche de chemin !!!!!! ");
}

TEST_F(VisibleWaypoints, DecorWithoutCollisionMeshes)
{
    // The walls are built under "ABC" and the query below asks for "abc". Waypoints match in
    // either case, collision meshes do not, so the walls are not found and the nearest waypoint is
    // returned untested.
    Build(3, {});
    ConsoleCapture console;
    EXPECT_EQ(search.FindNearNodeVisible(V3(), "abc"), "pp_00abc");
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_TRUE(console.Has(" Il n'y a aucun mesh de collision de du décors: abc pour effectuer"));
}

TEST(PathSearch, GraphPrintsOneLinePerNodeAndConnection)
{
    CRechercheChemin search;
    search.AjoutePointPassage("pp_01abc", V3(1, 2, 3), 4, 1);
    search.AjouteDestination("pp_01abc", "pp_02abc", 2.5f);
    ConsoleCapture console;
    search.AfficheGraph();
    ASSERT_EQ(console.lines.size(), 3u);
    // The name appears twice, followed by the position, two spaces, the radius and the cost.
    EXPECT_EQ(console.lines[0], "pp_01abc pp_01abc 1 2 3  4 1");
    // The connection is printed although pp_02abc was never added as a node.
    EXPECT_EQ(console.lines[1], "\t2.5 pp_02abc");
    EXPECT_EQ(console.lines[2], "");
}
