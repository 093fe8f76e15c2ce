/*
 * Builds, refits and searches binary trees of axis-aligned boxes. Mesh faces and plain boxes go
 * through the same recursive step, which differs between them only in how it finds an item's
 * centroid and the box of a group; it splits the items until a leaf holds at most leafSize. Leaves
 * store 16-bit indexes into the caller's data, not the data itself, so the order of the boxes must
 * not change between a build and an update. A query descends from the root, drops subtrees whose
 * box it misses and reports all items of the leaves it reaches. These are candidates: the items
 * themselves are not tested.
 */
#include "engine/core/aabb_tree.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/core/db_records.h"
#include "engine/core/exception.h"
#include "engine/core/geometry_bounding_box.h"
#include "engine/core/geometry_box.h"

namespace Vezaziz {

using V3 = CT3DVector<float>;

// Each child's destructor deletes its own children, so deleting a root frees the whole tree. A
// node must therefore never hang under two parents.
CAABBTree::NodeType::~NodeType()
{
    delete left;
    delete right;
}

// The children are cloned through the virtual call, so a leaf comes out as a LeafType with its
// items. The caller owns the copy.
CAABBTree::NodeType* CAABBTree::NodeType::Clone() const
{
    NodeType* copy = new NodeType(box);
    copy->left = left != nullptr ? left->Clone() : nullptr;
    copy->right = right != nullptr ? right->Clone() : nullptr;
    return copy;
}

// Taken per component, so the result may be neither point: (1, 5, 0) and (2, 3, 0) give (1, 3, 0).
V3 LowerBound(const V3& a, const V3& b)
{
    return V3(std::min(a[0], b[0]), std::min(a[1], b[1]), std::min(a[2], b[2]));
}

V3 UpperBound(const V3& a, const V3& b)
{
    return V3(std::max(a[0], b[0]), std::max(a[1], b[1]), std::max(a[2], b[2]));
}

CAABBox UnionAABBoxAABBox(const CAABBox& a, const CAABBox& b)
{
    return CAABBox(LowerBound(a.iMin, b.iMin), UpperBound(a.iMax, b.iMax));
}

namespace {

// The three axes and the six diagonals between pairs of them. They are not of unit length, which
// does no harm because only the sign of the dot product is used.
const V3 kSplitDirections[9] = {V3(1, 0, 0), V3(0, 1, 0),  V3(0, 0, 1),  V3(1, 1, 0), V3(1, -1, 0),
                                V3(1, 0, 1), V3(1, 0, -1), V3(0, 1, 1), V3(0, 1, -1)};

// The split of items by the centroids: along the direction of best
// balance about their mean, or dealt alternately when one side would be
// empty.
void Split(const std::vector<std::uint16_t>& items, const std::vector<V3>& centroids,
           std::vector<std::uint16_t>& left, std::vector<std::uint16_t>& right)
{
    V3 mean;
    for (const V3& c : centroids)
        mean += c;
    // Needs at least one centroid; BuildNode calls this only with more items than leafSize, so
    // with two or more.
    mean *= 1.0f / static_cast<float>(centroids.size());
    int best = 0;
    // The largest value lets the first direction win at once. The comparison is strict, so on a
    // tie the earlier direction stays and the axes go before the diagonals. Centroids at x = 0, 1,
    // 2, 9 have mean 3 and split 1 to 3 along x, an imbalance of 2.
    std::size_t bestImbalance = SIZE_MAX;
    for (int d = 0; d < 9; ++d) {
        std::size_t positive = 0;
        for (const V3& c : centroids)
            if (DotProduct(c - mean, kSplitDirections[d]) >= 0.0f)
                ++positive;
        const std::size_t negative = centroids.size() - positive;
        const std::size_t imbalance = positive > negative ? positive - negative : negative - positive;
        if (imbalance < bestImbalance) {
            bestImbalance = imbalance;
            best = d;
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        (DotProduct(centroids[i] - mean, kSplitDirections[best]) >= 0.0f ? right : left).push_back(items[i]);
    // When all centroids lie on the mean, every product is 0 and all items go right. Recursing on
    // that would never end; dealing them out in turn fills both sides, 5 items becoming 3 and 2.
    if (left.empty() || right.empty()) {
        left.clear();
        right.clear();
        for (std::size_t i = 0; i < items.size(); ++i)
            (i % 2 == 0 ? left : right).push_back(items[i]);
    }
}

// Corner 2 of face 4 is index entry 14. Nothing is checked here: BuildAABBTree has validated the
// record, and a direct caller of BuildAABBTreeNode must have done the same.
V3 Corner(const CDBMesh& record, unsigned face, unsigned corner)
{
    return record.vertices[record.faceVertexIndexes[3 * face + corner]];
}

// Covers the full triangles and not just their centroids, so the boxes of two siblings may
// overlap.
CAABBox FacesBox(const CDBMesh& record, const std::vector<std::uint16_t>& faces)
{
    detail::CBoundsAccumulator bounds;
    for (std::uint16_t f : faces)
        for (unsigned c = 0; c < 3; ++c)
            bounds.Add(Corner(record, f, c));
    return CAABBox(bounds.min, bounds.max);
}

// The list must not be empty, as the first item's box starts the union.
CAABBox ItemsBox(const CAABBox* boxes, const std::vector<std::uint16_t>& items)
{
    CAABBox box = boxes[items.front()];
    for (std::uint16_t i : items)
        box = UnionAABBoxAABBox(box, boxes[i]);
    return box;
}

[[noreturn]] void Reject(const CDBMesh& record, const char* why)
{
    throw CException("BuildAABBTree, invalid mesh \"" + record.name + "\": " + why);
}

// The identity list 0 to count - 1. Callers limit count to 65535 first, so the cast loses nothing.
std::vector<std::uint16_t> Items(unsigned count)
{
    std::vector<std::uint16_t> items(count);
    for (unsigned i = 0; i < count; ++i)
        items[i] = static_cast<std::uint16_t>(i);
    return items;
}

// The recursive step over items of any kind: centroid(item) for the split,
// boxOf(items) for a child's box.
template <class Centroid, class BoxOf>
CAABBTree::NodeType* BuildNode(const CAABBox& box, const std::vector<std::uint16_t>& items, unsigned leafSize,
                               const Centroid& centroid, const BoxOf& boxOf)
{
    // With a leafSize of 0 a single item could never become a leaf and the recursion would not
    // end, hence the check in both builders.
    if (items.size() <= leafSize)
        return new CAABBTree::LeafType(box, items);
    std::vector<V3> centroids;
    centroids.reserve(items.size());
    for (std::uint16_t i : items)
        centroids.push_back(centroid(i));
    std::vector<std::uint16_t> left, right;
    Split(items, centroids, left, right);
    // Held by a unique_ptr while the children are built: if the right side throws, the node's
    // destructor frees the finished left subtree. release() then hands ownership to the caller.
    auto node = std::make_unique<CAABBTree::NodeType>(box);
    node->left = BuildNode(boxOf(left), left, leafSize, centroid, boxOf);
    node->right = BuildNode(boxOf(right), right, leafSize, centroid, boxOf);
    return node.release();
}

} // namespace

CAABBTree::NodeType* BuildAABBTreeNode(const CDBMesh& record, const CAABBox& box,
                                       const std::vector<std::uint16_t>& faces, unsigned leafSize)
{
    return BuildNode(
        box, faces, leafSize,
        [&record](std::uint16_t f) {
            return (Corner(record, f, 0) + Corner(record, f, 1) + Corner(record, f, 2)) * (1.0f / 3.0f);
        },
        [&record](const std::vector<std::uint16_t>& items) { return FacesBox(record, items); });
}

void BuildAABBTree(const CDBMesh& record, CAABBTree& tree, unsigned leafSize)
{
    if (leafSize == 0)
        throw CException("BuildAABBTree, the leaf size is 0");
    if (record.faceNumber > 0xFFFF)
        Reject(record, "more than 65535 faces");
    // Must come before the loop below, which reads three entries per face. Entries beyond that are
    // neither checked nor used.
    if (record.faceVertexIndexes.size() < 3 * static_cast<std::size_t>(record.faceNumber))
        Reject(record, "fewer corners than three per face");
    for (std::size_t c = 0; c < 3 * static_cast<std::size_t>(record.faceNumber); ++c)
        if (record.faceVertexIndexes[c] >= record.vertices.size())
            Reject(record, "a corner names a vertex it does not have");
    // Built aside so that an exception leaves the caller's tree as it was. The move assignment
    // swaps the roots, and the old nodes are freed with the local on return.
    CAABBTree built;
    // The root box spans all vertices, including those no face uses, so it can be larger than the
    // union of its children. A mesh without faces gets a root that is an empty leaf.
    built.node = BuildAABBTreeNode(record, AxisAlignedBoundingBox(record.vertices), Items(record.faceNumber), leafSize);
    tree = std::move(built);
}

CAABBTree::NodeType* BuildAABBTreeNode(const CAABBox* boxes, const CAABBox& box,
                                       const std::vector<std::uint16_t>& items, unsigned leafSize)
{
    return BuildNode(
        box, items, leafSize, [boxes](std::uint16_t i) { return (boxes[i].iMin + boxes[i].iMax) * 0.5f; },
        [boxes](const std::vector<std::uint16_t>& subset) { return ItemsBox(boxes, subset); });
}

void BuildAABBTree(const CAABBox* boxes, unsigned count, CAABBTree& tree, unsigned leafSize)
{
    if (leafSize == 0)
        throw CException("BuildAABBTree, the leaf size is 0");
    if (count > 0xFFFF)
        throw CException("BuildAABBTree, more than 65535 boxes");
    // Both checks come first, so a refused call keeps the old tree; from here on it is gone.
    tree.Clear();
    if (count == 0)
        return;  // no root: every query finds nothing
    const std::vector<std::uint16_t> items = Items(count);
    tree.node = BuildAABBTreeNode(boxes, ItemsBox(boxes, items), items, leafSize);
}

// Refits the boxes from the leaves up without moving items between leaves. Queries still find
// everything, but after large moves the boxes overlap more and fewer subtrees are skipped.
bool UpdateAABBTreeNode(const CAABBox* boxes, CAABBTree::NodeType* node)
{
    if (node->IsLeaf()) {
        const auto& items = static_cast<const CAABBTree::LeafType*>(node)->faces;
        // An empty leaf has no first item for ItemsBox to start from.
        if (items.empty())
            return false;
        const CAABBox box = ItemsBox(boxes, items);
        if (box == node->box)
            return false;
        node->box = box;
        return true;
    }
    // Two separate statements, because joining the calls with || would skip the right subtree
    // whenever the left one changed.
    const bool left = UpdateAABBTreeNode(boxes, node->left);
    const bool right = UpdateAABBTreeNode(boxes, node->right);
    if (!left && !right)
        return false;
    node->box = UnionAABBoxAABBox(node->left->box, node->right->box);
    return true;
}

void UpdateAABBTree(const CAABBox* boxes, CAABBTree& tree)
{
    if (tree.node != nullptr)
        UpdateAABBTreeNode(boxes, tree.node);
}

// Clears the results even when a callback is given. The tree is remembered by address only, so
// that pointer is good only while the tree lives.
void CAABBTreeTraverser::Start(const CAABBTree& tree, CallbackFunctionType callback)
{
    iAabbtree = &tree;
    iCallback = callback;
    iResult.clear();
}

// The cast relies on every childless node being a LeafType. The builders put each item in one
// leaf, so a query reports it at most once.
void CAABBTreeTraverser::Report(const CAABBTree::NodeType& leaf)
{
    for (std::uint16_t item : static_cast<const CAABBTree::LeafType&>(leaf).faces)
        if (iCallback != nullptr)
            iCallback(item);
        else
            iResult.push_back(item);
}

void CAABBTreeTraverser::Descend(const CAABBTree::NodeType& node, const CAABBox& query)
{
    // Boxes that merely touch count as meeting. The negated form also rejects a NaN bound, since
    // every comparison with it is false.
    for (int k = 0; k < 3; ++k)
        if (!(node.box.iMax[k] >= query.iMin[k] && node.box.iMin[k] <= query.iMax[k]))
            return;
    if (node.IsLeaf()) {
        Report(node);
        return;
    }
    Descend(*node.left, query);
    Descend(*node.right, query);
}

void CAABBTreeTraverser::Descend(const CAABBTree::NodeType& node, const V3& p0, const V3& p1, float r)
{
    const V3 grow(r, r, r);
    // Growing the box by r on each side keeps its corners square, so near a corner a segment may
    // pass at up to about 1.73 r and still be reported. No item within r is lost.
    if (!SegmentIntersectsBox(p0, p1, r == 0.0f ? node.box : CAABBox(node.box.iMin - grow, node.box.iMax + grow)))
        return;
    if (node.IsLeaf()) {
        Report(node);
        return;
    }
    Descend(*node.left, p0, p1, r);
    Descend(*node.right, p0, p1, r);
}

void CAABBTreeTraverser::Traverse(const CAABBTree& tree, const CAABBox& query, CallbackFunctionType callback)
{
    // Start comes before the root test, so a tree without a root leaves an empty result instead of
    // the previous query's.
    Start(tree, callback);
    if (tree.node != nullptr)
        Descend(*tree.node, query);
}

void CAABBTreeTraverser::Traverse(const CAABBTree& tree, const V3& p0, const V3& p1, CallbackFunctionType callback)
{
    Start(tree, callback);
    if (tree.node != nullptr)
        Descend(*tree.node, p0, p1, 0.0f);
}

void CAABBTreeTraverser::Traverse(const CAABBTree& tree, const V3& p0, const V3& p1, float r,
                                  CallbackFunctionType callback)
{
    Start(tree, callback);
    if (tree.node != nullptr)
        Descend(*tree.node, p0, p1, r);
}

} // namespace Vezaziz
