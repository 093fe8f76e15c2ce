// A binary tree of axis-aligned boxes over the triangles of a mesh record
// (or over a list of boxes), and a traverser that collects the items whose
// leaf boxes meet a query box or segment. Items are 16-bit indexes, so a
// tree covers at most 65535 of them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/box.h"
#include "engine/core/vector.h"

namespace Vezaziz {

struct CDBMesh;

class CAABBTree {
public:
    class NodeType {
    public:
        NodeType() = default;
        explicit NodeType(const CAABBox& nodeBox) : box(nodeBox) {}
        NodeType(const NodeType&) = delete;
        NodeType& operator=(const NodeType&) = delete;
        virtual ~NodeType();

        bool IsLeaf() const { return left == nullptr && right == nullptr; }
        // A deep copy of the subtree.
        virtual NodeType* Clone() const;

        CAABBox box;
        NodeType* left = nullptr;
        NodeType* right = nullptr;
    };

    // Every leaf the builders make is a LeafType.
    class LeafType : public NodeType {
    public:
        LeafType(const CAABBox& leafBox, std::vector<std::uint16_t> items) : NodeType(leafBox), faces(std::move(items))
        {
        }
        NodeType* Clone() const override { return new LeafType(box, faces); }

        std::vector<std::uint16_t> faces;
    };

    CAABBTree() = default;
    // Trees are copied deeply: each owns its nodes.
    CAABBTree(const CAABBTree& other) : node(other.node != nullptr ? other.node->Clone() : nullptr) {}
    CAABBTree& operator=(const CAABBTree& other)
    {
        if (&other != this) {
            NodeType* copy = other.node != nullptr ? other.node->Clone() : nullptr;
            Clear();
            node = copy;
        }
        return *this;
    }
    CAABBTree(CAABBTree&& other) noexcept : node(other.node) { other.node = nullptr; }
    CAABBTree& operator=(CAABBTree&& other) noexcept
    {
        std::swap(node, other.node);
        return *this;
    }
    ~CAABBTree() { Clear(); }

    void Clear()
    {
        delete node;
        node = nullptr;
    }

    NodeType* node = nullptr;
};

// The leaf size must be at least 1; the collision builders use 1. The
// mesh record is checked first (CException when a count or an index is
// out of range, or when it has more than 65535 faces), the previous tree
// being kept then.
void BuildAABBTree(const CDBMesh& record, CAABBTree& tree, unsigned leafSize);
void BuildAABBTree(const CAABBox* boxes, unsigned count, CAABBTree& tree, unsigned leafSize);
CAABBTree::NodeType* BuildAABBTreeNode(const CDBMesh& record, const CAABBox& box,
                                       const std::vector<std::uint16_t>& faces, unsigned leafSize);
CAABBTree::NodeType* BuildAABBTreeNode(const CAABBox* boxes, const CAABBox& box,
                                       const std::vector<std::uint16_t>& items, unsigned leafSize);
// After the boxes moved; the tree must have a root.
void UpdateAABBTree(const CAABBox* boxes, CAABBTree& tree);
// Whether the node's box changed.
bool UpdateAABBTreeNode(const CAABBox* boxes, CAABBTree::NodeType* node);

CAABBox UnionAABBoxAABBox(const CAABBox& a, const CAABBox& b);
CT3DVector<float> LowerBound(const CT3DVector<float>& a, const CT3DVector<float>& b);
CT3DVector<float> UpperBound(const CT3DVector<float>& a, const CT3DVector<float>& b);

class CAABBTreeTraverser {
public:
    using CallbackFunctionType = void (*)(std::uint16_t item);
    using ConstIteratorType = std::vector<std::uint16_t>::const_iterator;
    using ConstReverseIteratorType = std::vector<std::uint16_t>::const_reverse_iterator;

    // Each query replaces the previous results. With a callback the items
    // go to it one by one and nothing is collected.
    void Traverse(const CAABBTree& tree, const CAABBox& query, CallbackFunctionType callback = nullptr);
    void Traverse(const CAABBTree& tree, const CT3DVector<float>& p0, const CT3DVector<float>& p1,
                  CallbackFunctionType callback = nullptr);
    // The segment swept by a sphere of radius r.
    void Traverse(const CAABBTree& tree, const CT3DVector<float>& p0, const CT3DVector<float>& p1, float r,
                  CallbackFunctionType callback = nullptr);

    bool IsEmpty() const { return iResult.empty(); }
    std::size_t Size() const { return iResult.size(); }
    ConstIteratorType Begin() const { return iResult.begin(); }
    ConstIteratorType End() const { return iResult.end(); }
    ConstReverseIteratorType ReverseBegin() const { return iResult.rbegin(); }
    ConstReverseIteratorType ReverseEnd() const { return iResult.rend(); }
    CallbackFunctionType CallbackFunction() const { return iCallback; }

    const CAABBTree* iAabbtree = nullptr;
    std::vector<std::uint16_t> iResult;
    CallbackFunctionType iCallback = nullptr;

private:
    void Start(const CAABBTree& tree, CallbackFunctionType callback);
    void Report(const CAABBTree::NodeType& leaf);
    void Descend(const CAABBTree::NodeType& node, const CAABBox& query);
    void Descend(const CAABBTree::NodeType& node, const CT3DVector<float>& p0, const CT3DVector<float>& p1, float r);
};

} // namespace Vezaziz
