// Directed graph of named nodes carrying a data record, with edges
// labelled by a transition value. Edges name their targets instead of
// pointing to them, so erasing or renaming a node leaves the edges that
// name it untouched; traversals resolve targets through Find.
#pragma once

#include <cstddef>
#include <map>
#include <utility>

namespace Vezaziz {

template <class Key, class Transition, class NodeData>
class CTGraph {
public:
    using KeyType = Key;
    using TransitionType = Transition;
    using NodeDataType = NodeData;

    class NodeType {
    public:
        // Equal values keep the order in which they were added.
        using MultimapType = std::multimap<Transition, Key>;
        using IteratorType = typename MultimapType::iterator;
        using ConstIteratorType = typename MultimapType::const_iterator;
        using ReverseIteratorType = typename MultimapType::reverse_iterator;
        using ConstReverseIteratorType = typename MultimapType::const_reverse_iterator;

        NodeType() = default;
        explicit NodeType(const NodeData& nodeData) : data(nodeData) {}

        NodeData& operator*() { return data; }
        const NodeData& operator*() const { return data; }
        NodeData* operator->() { return &data; }
        const NodeData* operator->() const { return &data; }
        NodeData& Data() { return data; }
        const NodeData& Data() const { return data; }

        IteratorType Begin() { return transitions.begin(); }
        IteratorType End() { return transitions.end(); }
        ConstIteratorType Begin() const { return transitions.begin(); }
        ConstIteratorType End() const { return transitions.end(); }
        ReverseIteratorType ReverseBegin() { return transitions.rbegin(); }
        ReverseIteratorType ReverseEnd() { return transitions.rend(); }
        ConstReverseIteratorType ReverseBegin() const { return transitions.rbegin(); }
        ConstReverseIteratorType ReverseEnd() const { return transitions.rend(); }
        bool IsEmpty() const { return transitions.empty(); }
        std::size_t Size() const { return transitions.size(); }

        // After the edges already carrying the same value.
        IteratorType Insert(const Transition& value, const Key& target) { return transitions.emplace(value, target); }
        IteratorType Erase(IteratorType first, IteratorType last) { return transitions.erase(first, last); }
        IteratorType Erase(IteratorType position) { return transitions.erase(position); }
        // Every edge with that value; how many went.
        std::size_t Erase(const Transition& value) { return transitions.erase(value); }
        // The first edge added with that value, or End.
        IteratorType Find(const Transition& value) { return FindIn(transitions, value); }
        ConstIteratorType Find(const Transition& value) const { return FindIn(transitions, value); }
        IteratorType LowerBound(const Transition& value) { return transitions.lower_bound(value); }
        ConstIteratorType LowerBound(const Transition& value) const { return transitions.lower_bound(value); }
        IteratorType UpperBound(const Transition& value) { return transitions.upper_bound(value); }
        ConstIteratorType UpperBound(const Transition& value) const { return transitions.upper_bound(value); }
        std::pair<IteratorType, IteratorType> EqualRange(const Transition& value)
        {
            return transitions.equal_range(value);
        }
        std::pair<ConstIteratorType, ConstIteratorType> EqualRange(const Transition& value) const
        {
            return transitions.equal_range(value);
        }
        void Clear() { transitions.clear(); }

        NodeData data{};
        MultimapType transitions;

    private:
        template <class Map>
        static auto FindIn(Map& map, const Transition& value) -> decltype(map.begin())
        {
            const auto it = map.lower_bound(value);
            return it != map.end() && !(value < it->first) ? it : map.end();
        }
    };

    using MapType = std::map<Key, NodeType>;
    using IteratorType = typename MapType::iterator;
    using ConstIteratorType = typename MapType::const_iterator;
    using ReverseIteratorType = typename MapType::reverse_iterator;
    using ConstReverseIteratorType = typename MapType::const_reverse_iterator;

    // The node under key; a node with default data is created when absent.
    NodeType& operator[](const Key& key) { return nodes[key]; }
    // The node must exist.
    const NodeType& operator[](const Key& key) const { return nodes.at(key); }

    IteratorType Begin() { return nodes.begin(); }
    IteratorType End() { return nodes.end(); }
    ConstIteratorType Begin() const { return nodes.begin(); }
    ConstIteratorType End() const { return nodes.end(); }
    ReverseIteratorType ReverseBegin() { return nodes.rbegin(); }
    ReverseIteratorType ReverseEnd() { return nodes.rend(); }
    ConstReverseIteratorType ReverseBegin() const { return nodes.rbegin(); }
    ConstReverseIteratorType ReverseEnd() const { return nodes.rend(); }
    bool IsEmpty() const { return nodes.empty(); }
    unsigned Size() const { return static_cast<unsigned>(nodes.size()); }

    IteratorType Find(const Key& key) { return nodes.find(key); }
    ConstIteratorType Find(const Key& key) const { return nodes.find(key); }

    // A present key keeps its node: (that node, false).
    std::pair<IteratorType, bool> Insert(const Key& key, const NodeData& data)
    {
        return nodes.emplace(key, NodeType(data));
    }
    std::size_t Erase(const Key& key) { return nodes.erase(key); }
    IteratorType Erase(IteratorType position) { return nodes.erase(position); }

    // Moves the node with its data and edges to the new key, and retargets
    // every edge that named the old key. Nothing happens when the old key
    // is absent or the new one taken.
    bool Rename(const Key& oldKey, const Key& newKey)
    {
        const auto it = nodes.find(oldKey);
        if (it == nodes.end() || nodes.find(newKey) != nodes.end())
            return false;
        auto handle = nodes.extract(it);
        handle.key() = newKey;
        nodes.insert(std::move(handle));
        for (auto& [key, node] : nodes)
            for (auto& edge : node.transitions)
                if (edge.second == oldKey)
                    edge.second = newKey;
        return true;
    }

    void Clear() { nodes.clear(); }

    MapType nodes;
};

} // namespace Vezaziz
