// A binary tree of oriented boxes: the shape the debug drawing walks. A
// node owns its children; a leaf (LeafType) lists the faces it holds.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/box.h"

namespace Vezaziz {

class COBBTree {
public:
    class NodeType {
    public:
        NodeType() = default;
        explicit NodeType(const COBBox& nodeBox) : box(nodeBox) {}
        NodeType(const NodeType&) = delete;
        NodeType& operator=(const NodeType&) = delete;
        virtual ~NodeType()
        {
            delete left;
            delete right;
        }

        COBBox box;
        NodeType* left = nullptr;
        NodeType* right = nullptr;
    };

    class LeafType : public NodeType {
    public:
        LeafType(const COBBox& leafBox, std::vector<std::uint16_t> items) : NodeType(leafBox), faces(std::move(items))
        {
        }

        std::vector<std::uint16_t> faces;
    };

    COBBTree() = default;
    COBBTree(const COBBTree&) = delete;
    COBBTree& operator=(const COBBTree&) = delete;
    ~COBBTree() { delete node; }

    NodeType* node = nullptr;
};

} // namespace Vezaziz
