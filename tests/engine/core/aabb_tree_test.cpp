/*
 * Exercises the box tree from building through querying, refitting and copying to refusing bad
 * input. Small meshes are made in code, a tree is built over them with a chosen leaf size, and a
 * traverser collects the item numbers that a box or segment meets. Expected answers are either
 * written out for a regular grid or worked out by brute force from the triangle boxes. Results are
 * sorted before they are compared with ascending lists, because the traverser reports in tree
 * order. The callback test records its items in a namespace-level list, since the callback is a
 * plain function.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/aabb_tree.h"
#include "engine/core/db_records.h"
#include "engine/core/exception.h"
#include "engine/core/geometry_box.h"
#include "platform/host/random.h"
#include "tests/engine/core/runtime_fixtures.h"

using namespace Vezaziz;
using runtime_test::MeshRecord;
using runtime_test::V3;

namespace {

using Items = std::vector<std::uint16_t>;

const CAABBTree::LeafType& Leaf(const CAABBTree::NodeType* node)
{
    // The static_cast below does no checking of its own, so the node passed in has to be a leaf.
    EXPECT_TRUE(node->IsLeaf());
    return static_cast<const CAABBTree::LeafType&>(*node);
}

// A grid of n × n quads (two triangles each) in the plane z = 0.
CDBMesh Grid(int n)
{
    std::vector<V3> v;
    std::vector<std::uint16_t> c;
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x)
            v.push_back(V3(float(x), float(y), 0.0f));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Vertices are numbered row by row, n + 1 to a row. For n = 4 the quad (3, 3) has a =
            // 3 * 5 + 3 = 18, b = 19, d = 23 and e = 24. Its triangles are 2 * (3 * 4 + 3) = 30
            // and 31, the numbers the box query test expects.
            const std::uint16_t a = static_cast<std::uint16_t>(y * (n + 1) + x);
            const std::uint16_t b = a + 1, d = static_cast<std::uint16_t>(a + n + 1), e = d + 1;
            c.insert(c.end(), {a, b, e, a, e, d});
        }
    return MeshRecord(v, c);
}

CAABBox TriangleBox(const CDBMesh& r, unsigned f)
{
    // Starts as a box of no size at the first corner, so that the union with the other two corners
    // brings in no point outside the triangle.
    CAABBox box(r.vertices[r.faceVertexIndexes[3 * f]], r.vertices[r.faceVertexIndexes[3 * f]]);
    for (unsigned k = 1; k < 3; ++k) {
        const V3& p = r.vertices[r.faceVertexIndexes[3 * f + k]];
        box = UnionAABBoxAABBox(box, CAABBox(p, p));
    }
    return box;
}

// Filled by Called and never emptied by it, so a test has to clear it before traversing.
Items gCalled;
void Called(std::uint16_t item) { gCalled.push_back(item); }

} // namespace

TEST(AABBTree, EqualCentroidsAreDealtAlternately)
{
    // Four triangles about the same centroid.
    std::vector<V3> v;
    std::vector<std::uint16_t> c;
    for (int t = 0; t < 4; ++t) {
        // The scale grows from 1 to 4, but the corners still sum to zero: s - 0.5s - 0.5s in x,
        // and opposite values in y and z. No splitting plane can separate such centroids, so the
        // builder has to divide the faces by another rule.
        const float s = 1.0f + t;
        v.insert(v.end(), {V3(s, 0, 0), V3(-0.5f * s, 0.5f * s, t * 0.1f), V3(-0.5f * s, -0.5f * s, -t * 0.1f)});
        c.insert(c.end(), {std::uint16_t(3 * t), std::uint16_t(3 * t + 1), std::uint16_t(3 * t + 2)});
    }
    CAABBTree tree;
    // With at most two faces to a leaf, four faces need exactly one split: 0 and 2 go left, 1 and
    // 3 go right.
    BuildAABBTree(MeshRecord(v, c), tree, 2);
    ASSERT_NE(tree.node, nullptr);
    ASSERT_FALSE(tree.node->IsLeaf());
    EXPECT_EQ(Leaf(tree.node->left).faces, (Items{0, 2}));
    EXPECT_EQ(Leaf(tree.node->right).faces, (Items{1, 3}));
}

TEST(AABBTree, LeafSizeOneAndSingleTriangles)
{
    const CDBMesh one = MeshRecord({V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0)}, {0, 1, 2});
    CAABBTree single;
    BuildAABBTree(one, single, 1);
    EXPECT_EQ(Leaf(single.node).faces, (Items{0}));

    const CDBMesh grid = Grid(4);
    CAABBTree tree;
    BuildAABBTree(grid, tree, 1);
    // Every leaf holds one triangle with its own box; each triangle once.
    Items seen;
    // An explicit stack walks the tree. The right child is popped first, so the faces arrive out
    // of order and are sorted before the comparison.
    std::vector<const CAABBTree::NodeType*> stack{tree.node};
    while (!stack.empty()) {
        const CAABBTree::NodeType* node = stack.back();
        stack.pop_back();
        if (node->IsLeaf()) {
            const auto& leaf = Leaf(node);
            ASSERT_EQ(leaf.faces.size(), 1u);
            EXPECT_EQ(leaf.box, TriangleBox(grid, leaf.faces[0]));
            seen.push_back(leaf.faces[0]);
        } else {
            // Exact equality is meant here: an inner box is the union of its children's boxes with
            // no margin added.
            EXPECT_EQ(node->box, UnionAABBoxAABBox(node->left->box, node->right->box));
            stack.push_back(node->left);
            stack.push_back(node->right);
        }
    }
    std::sort(seen.begin(), seen.end());
    // 4 × 4 quads of two triangles give 32 faces. Comparing with 0 to 31 catches both a lost face
    // and one stored twice.
    Items all(32);
    for (std::uint16_t i = 0; i < 32; ++i)
        all[i] = i;
    EXPECT_EQ(seen, all);
}

TEST(AABBTree, BoxQueriesCountTouching)
{
    const CDBMesh grid = Grid(4);
    CAABBTree tree;
    BuildAABBTree(grid, tree, 1);
    CAABBTreeTraverser traverser;
    // Touching the quad (3, 3)-(4, 4) on its lower face only.
    traverser.Traverse(tree, CAABBox(V3(3.2f, 4, 0), V3(3.4f, 5, 1)));
    // Items are reported by box, not by exact shape. Triangle 30 reaches y = 4 only at its corner
    // (4, 4), outside the query's x range of 3.2 to 3.4, yet its box spans x from 3 to 4 and so
    // touches.
    Items found(traverser.Begin(), traverser.End());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Items{30, 31}));
    traverser.Traverse(tree, CAABBox(V3(10, 10, 10), V3(11, 11, 11)));
    // The two items of the previous query are gone, so a traversal replaces the old result and
    // does not add to it.
    EXPECT_TRUE(traverser.IsEmpty());
    // With a callback the items go there and nothing is collected.
    gCalled.clear();
    traverser.Traverse(tree, CAABBox(V3(-1, -1, -1), V3(9, 9, 1)), Called);
    EXPECT_EQ(gCalled.size(), 32u);
    EXPECT_TRUE(traverser.IsEmpty());
    EXPECT_EQ(traverser.CallbackFunction(), &Called);
    // A tree without a root finds nothing.
    CAABBTree empty;
    traverser.Traverse(empty, V3(0, 0, 0), V3(1, 1, 1));
    EXPECT_EQ(traverser.Size(), 0u);
}

TEST(AABBTree, SegmentQueriesMatchEveryLeafBox)
{
    // Random triangles; with one triangle per leaf the query must report
    // exactly the triangles whose own box the segment meets, in leaf order.
    host::CRandom15 random(11);
    // Dividing by 3276.7 maps 32767 to 10, which sets the scale of the scene. The fixed seed makes
    // a run repeatable.
    auto r = [&random]() { return random.Next() / 3276.7f; };
    std::vector<V3> v;
    std::vector<std::uint16_t> c;
    for (int i = 0; i < 300; ++i) {
        const V3 base(r(), r(), r());
        for (int k = 0; k < 3; ++k) {
            // The offsets are scaled by 0.05, so the triangles are small against the space they
            // lie in and a segment misses many of them.
            v.push_back(base + V3(r(), r(), r()) * 0.05f);
            // No vertices are shared, which gives 900 of them, well within a 16-bit index.
            c.push_back(static_cast<std::uint16_t>(v.size() - 1));
        }
    }
    const CDBMesh mesh = MeshRecord(v, c);
    CAABBTree tree;
    BuildAABBTree(mesh, tree, 1);
    CAABBTreeTraverser traverser;
    for (int q = 0; q < 50; ++q) {
        const V3 p0(r(), r(), r()), p1(r(), r(), r());
        // Even queries use a bare segment, odd ones a radius of 0.3.
        const float radius = q % 2 == 0 ? 0.0f : 0.3f;
        traverser.Traverse(tree, p0, p1, radius);
        Items found(traverser.Begin(), traverser.End());
        Items expected;
        for (unsigned f = 0; f < mesh.faceNumber; ++f) {
            CAABBox box = TriangleBox(mesh, f);
            // The radius is modelled by growing the box by that amount on each side, so its
            // corners stay square and are not rounded off.
            box = CAABBox(box.iMin - V3(radius, radius, radius), box.iMax + V3(radius, radius, radius));
            if (SegmentIntersectsBox(p0, p1, box))
                expected.push_back(static_cast<std::uint16_t>(f));
        }
        Items sorted = found;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, expected) << q;
        // Once sorted, a face reported twice would stand next to itself.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        if (radius == 0.0f) {
            traverser.Traverse(tree, p0, p1);
            // Leaving the radius out has to give the same items in the same order as passing 0,
            // hence the unsorted comparison.
            EXPECT_EQ(Items(traverser.Begin(), traverser.End()), found);
        }
    }
}

TEST(AABBTree, BoxTreesFollowTheirBoxes)
{
    std::vector<CAABBox> boxes;
    for (int i = 0; i < 9; ++i)
        boxes.push_back(CAABBox(V3(float(i), 0, 0), V3(i + 0.5f, 1, 1)));
    CAABBTree tree;
    BuildAABBTree(boxes.data(), static_cast<unsigned>(boxes.size()), tree, 1);
    // Box i runs from i to i + 0.5 in x, so the last one ends at 8.5.
    EXPECT_EQ(tree.node->box, CAABBox(V3(0, 0, 0), V3(8.5f, 1, 1)));
    // The boxes have not moved since the build, and the update says so by returning false.
    EXPECT_FALSE(UpdateAABBTreeNode(boxes.data(), tree.node));
    boxes[4] = CAABBox(V3(20, 20, 20), V3(21, 21, 21));
    // The tree is refitted to the changed array without a new build. The root still starts at 0
    // because of box 0 and now reaches 21 because of box 4.
    UpdateAABBTree(boxes.data(), tree);
    EXPECT_EQ(tree.node->box, CAABBox(V3(0, 0, 0), V3(21, 21, 21)));
    CAABBTreeTraverser traverser;
    traverser.Traverse(tree, CAABBox(V3(20.5f, 20.5f, 20.5f), V3(30, 30, 30)));
    EXPECT_EQ(Items(traverser.Begin(), traverser.End()), (Items{4}));

    // A copy owns nodes of its own.
    CAABBTree copy = tree;
    ASSERT_NE(copy.node, tree.node);
    // Clearing the original before querying the copy shows that the copy does not lean on the
    // original's nodes.
    tree.Clear();
    traverser.Traverse(copy, CAABBox(V3(20.5f, 20.5f, 20.5f), V3(30, 30, 30)));
    EXPECT_EQ(traverser.Size(), 1u);
    CAABBTree none;
    BuildAABBTree(boxes.data(), 0, none, 1);
    EXPECT_EQ(none.node, nullptr);
}

TEST(AABBTree, BadRecordsAreRefusedAndTheTreeKept)
{
    CAABBTree tree;
    BuildAABBTree(Grid(2), tree, 1);
    // Taken by value, so it can still be compared after the failed builds.
    const CAABBox before = tree.node->box;
    CDBMesh bad = Grid(2);
    // Grid(2) has only 9 vertices, so index 200 points past the end.
    bad.faceVertexIndexes[5] = 200;
    EXPECT_THROW(BuildAABBTree(bad, tree, 1), CException);
    CDBMesh shortCorners = Grid(2);
    // Seven corners are too few for the 8 triangles, which need 24.
    shortCorners.faceVertexIndexes.resize(7);
    EXPECT_THROW(BuildAABBTree(shortCorners, tree, 1), CException);
    // A leaf size of 0 is refused as well, even though the mesh itself is sound.
    EXPECT_THROW(BuildAABBTree(Grid(2), tree, 0), CException);
    ASSERT_NE(tree.node, nullptr);
    EXPECT_EQ(tree.node->box, before);
}
