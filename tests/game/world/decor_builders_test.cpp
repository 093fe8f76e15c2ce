/*
 * Runs the trigger and waypoint builders over small databases made in memory, then inspects the
 * global trigger list and path graph that they fill. Both outlive a test, so the fixture empties
 * them on entry and on exit. Some tests build a second time over the same database to show which
 * state a repeated pass keeps and which it sets again. The naming rules that link database keys to
 * triggers and graph nodes are checked on their own, without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/mesh_database.h"
#include "game/world/decor_builders.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"
#include "tests/game/world/world_test_support.h"

using namespace Vezaziz;
using worldtest::Box;
using worldtest::ConsoleCapture;
using worldtest::Instance;

namespace {

using V3 = CT3DVector<float>;

class DecorBuilders : public ::testing::Test {
protected:
    // Clearing on entry as well keeps a test independent of what code outside this fixture left in
    // the globals.
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        worldtest::ClearTriggers();
        RechercheChemin.ErasePath();
    }
    static CTrigger* T(const char* name) { return liste_trigger->GetTriggerName(name); }
};

} // namespace

TEST(DecorNames, EntitiesAndWaypoints)
{
    // The first letter gives way to the wanted kind and the rest is lower-cased; a kind of 0 keeps
    // the name's own letter, so P_Hero stays p_hero.
    EXPECT_EQ(EntityName("S_AAABBB01", 't'), "t_aaabbb01");
    EXPECT_EQ(EntityName("O_Box", 'x'), "x_box");
    EXPECT_EQ(EntityName("X_Box", 'x'), "x_box");
    EXPECT_EQ(EntityName("P_Hero", 0), "p_hero");
    EXPECT_EQ(EntityName(std::string(60, 'T'), 't').size(), 49u);
    // With true the result is cut at 8 characters: pp_07 plus aaa fills them exactly, while
    // waypp_01 already has 8 and shows nothing of the code. With false the 10 characters of
    // PP_07_long survive.
    EXPECT_EQ(WaypointName("PP_07", "AAA", true), "pp_07aaa");
    EXPECT_EQ(WaypointName("WAYPP_01", "AAA", true), "waypp_01");
    EXPECT_EQ(WaypointName("PP_07_long", "AAA", true), "pp_07_lo");
    EXPECT_EQ(WaypointName("PP_07_long", "AAA", false), "pp_07_long");
}

TEST_F(DecorBuilders, TriggersOfEveryKind)
{
    CDBDatabase db;
    db.meshes["door"] = Box("door", V3(-1, -1, -1), V3(1, 1, 1));
    db.instances["S_AAABBB01"] = Instance("S_AAABBB01", "door", V3(10, 0, 0));
    db.instances["S_AAACCC01"] = Instance("S_AAACCC01", "door", V3(20, 0, 0));
    // The child turns its parent into the second kind of door: IsPorte gives 2 here, and 1 for
    // S_AAABBB01, which has no child. Its offset of 5 in z on the parent's x of 20 gives the
    // arrival point (20, 0, 5).
    db.instances["arrival"] = Instance("arrival", "", V3(0, 0, 5), "S_AAACCC01");
    db.instances["T_Well"] = Instance("T_Well", "nomesh", V3(0, 3, 0));
    db.instances["Z01"] = Instance("Z01", "door", V3());
    BuildTrigger(db, "AAA");
    ASSERT_NE(liste_trigger, nullptr);
    CTrigger* plain = T("t_aaabbb01");
    CTrigger* teleport = T("t_aaaccc01");
    CTrigger* well = T("t_well");
    ASSERT_TRUE(plain && teleport && well);
    EXPECT_EQ(plain->IsPorte(), 1);
    EXPECT_EQ(teleport->IsPorte(), 2);
    EXPECT_EQ(well->IsPorte(), 0);
    EXPECT_EQ(liste_trigger->GetFirst()->GetLast(), well);
    for (CTrigger* t : {plain, teleport, well}) {
        EXPECT_EQ(t->GetNameDecor(), "AAA");
        EXPECT_TRUE(t->IsActif());
        EXPECT_FALSE(t->IsPresent());
        EXPECT_TRUE(t->PossedeOrigine());
    }
    EXPECT_EQ(plain->frame.Translation(C3DFrame::World()), V3(10, 0, 0));
    EXPECT_EQ(plain->origine.Translation(C3DFrame::World()), V3(10, 0, 0));
    // The door stands at x = 10, yet the point tested is near zero: the volume is kept in the
    // mesh's own space, so a world position must be brought into the trigger's frame first.
    EXPECT_TRUE(VectorInPolytope(V3(0.5f, 0, 0), *plain->polytope));
    // The arrival frame is the child's pose in the door's space.
    EXPECT_EQ(teleport->frame2.Translation(C3DFrame::World()), V3(20, 0, 5));
    // No mesh record: one is added empty, the volume has no planes.
    EXPECT_TRUE(well->polytope->IsEmpty());
    // The builder writes to the database it is given, so a caller cannot count on it being
    // unchanged afterwards.
    EXPECT_EQ(db.meshes.count("nomesh"), 1u);
    EXPECT_EQ(T("t01"), nullptr);

    // The place entered again: nothing new, start positions set again.
    well->Place(C3DFrame::World());
    // Moved away and then switched off, so that the second pass shows the difference: the origin
    // returns to (0, 3, 0), but the inactive state is kept.
    well->origine.Translation(C3DFrame::World(), V3(9, 9, 9));
    well->SetActif(false);
    BuildTrigger(db, "AAA");
    int count = 0;
    for (CTrigger* t = liste_trigger->GetFirst(); t != nullptr; t = t->next)
        ++count;
    EXPECT_EQ(count, 3);
    EXPECT_EQ(well->origine.Translation(C3DFrame::World()), V3(0, 3, 0));
    EXPECT_FALSE(well->IsActif());
}

TEST_F(DecorBuilders, ASecondChildMakesADuplicate)
{
    CDBDatabase db;
    db.instances["S_AAABBB02"] = Instance("S_AAABBB02", "", V3());
    db.instances["a"] = Instance("a", "", V3(1, 0, 0), "S_AAABBB02");
    db.instances["b"] = Instance("b", "", V3(2, 0, 0), "S_AAABBB02");
    ConsoleCapture console;
    BuildTrigger(db, "AAA");
    EXPECT_TRUE(console.Has("CTrigger() : attention le trigger t_aaabbb02 existe deja "));
    // Both entries have the same name, so a lookup by name cannot tell them apart; the test walks
    // the list instead.
    CTrigger* first = liste_trigger->GetFirst();
    ASSERT_NE(first->next, nullptr);
    EXPECT_STREQ(first->NomTrigger, "t_aaabbb02");
    EXPECT_STREQ(first->next->NomTrigger, "t_aaabbb02");
    // Only the one made last is set up: the first stays inactive.
    EXPECT_EQ(first, liste_trigger);
    EXPECT_TRUE(first->IsActif());
    EXPECT_FALSE(first->next->IsActif());
    EXPECT_EQ(first->next->frame2.Translation(C3DFrame::World()), V3(1, 0, 0));
}

TEST_F(DecorBuilders, WaypointsAndConnections)
{
    CDBDatabase db;
    db.meshes["ball"] = Box("ball", V3(-3, -4, 0), V3(3, 4, 0));
    // Runs of spaces and tabs separate the words. The word junk names no waypoint and adds no
    // connection, which leaves two for this node.
    db.instances["PP_01"] = Instance("PP_01", "ball", V3(0, 0, 0), "", "PP_02  junk\tWAYPP_01");
    db.instances["PP_02"] = Instance("PP_02", "ball", V3(3, 4, 0));
    db.instances["WAYPP_01"] = Instance("WAYPP_01", "", V3(0, 0, 9), "", "pp_02 PP_LONGNAME");
    db.instances["PP_LONGNAME"] = Instance("PP_LONGNAME", "", V3(0, 0, 1));
    db.instances["other"] = Instance("other", "", V3());
    CMeshDatabase meshes;
    // Must come before the graph is built, as node radii are taken from the built meshes; a
    // waypoint without a mesh gets radius 0.
    BuildMeshDatabase(db, meshes, CMesh::collision);
    ConsoleCapture console;
    BuildGraphPointPassage(db, meshes, "AAA");

    auto& graph = RechercheChemin.GetPathGraph();
    EXPECT_EQ(graph.Size(), 4u);
    for (const char* n : {"pp_01aaa", "pp_02aaa", "waypp_01", "pp_longn"})
        EXPECT_TRUE(RechercheChemin.IsNodeExist(n)) << n;
    EXPECT_FLOAT_EQ(RechercheChemin.GetNodeRadius("pp_01aaa"), meshes["ball"].Box().iRadius);
    EXPECT_EQ(RechercheChemin.GetNodeRadius("waypp_01"), 0.0f);
    auto& first = graph["pp_01aaa"];
    ASSERT_EQ(first.Size(), 2u);
    EXPECT_EQ(first.Begin()->second, "pp_02aaa");
    // A connection is stored with its length: from (0, 0, 0) to (3, 4, 0) is 5. The one to
    // waypp_01, 9 units away, comes after it.
    EXPECT_FLOAT_EQ(first.Begin()->first, 5.0f);
    EXPECT_EQ(std::next(first.Begin())->second, "waypp_01");
    // Connections run one way: being named by PP_01 gives PP_02 no way back.
    EXPECT_TRUE(graph["pp_02aaa"].IsEmpty());
    // Words are compared with the keys exactly.
    EXPECT_TRUE(console.Has("Charagement graph recherche de chemin decors (AAA): le point de passage destination n'existe "
                            "pas (pp_02)... "));
    // A long name: its node is cut, the connection to it is not.
    ASSERT_EQ(graph["waypp_01"].Size(), 1u);
    EXPECT_EQ(graph["waypp_01"].Begin()->second, "pp_longname");
    EXPECT_TRUE(console.Has("la connexion waypp_01 -> pp_longname ne mène à aucun point de passage"));
    EXPECT_FALSE(RechercheChemin.FindPath("waypp_01", "pp_longn"));

    // Once each.
    console.lines.clear();
    // The graph is erased so that the second build makes every node and connection anew; only then
    // does the missing warning show that it is given once and not per build.
    RechercheChemin.ErasePath();
    BuildGraphPointPassage(db, meshes, "AAA");
    EXPECT_FALSE(console.Has("ne mène à aucun point de passage"));
    EXPECT_TRUE(RechercheChemin.FindPath("pp_01aaa", "pp_02aaa"));
}
