/*
 * Walks an entity type's animation automaton and checks that its edges lead somewhere. An edge
 * stores the name of its destination, not an iterator, so a step looks up the edge by event code
 * and then the state by name. Both forms of Transition signal failure with the automaton's end,
 * which the caller must test before dereferencing. verif_automata finds the missing destinations
 * by the same name lookup.
 */
#include "game/entities/automaton.h"

#include <iterator>

#include "engine/core/console.h"
#include "platform/host/random.h"

using Vezaziz::console;

namespace {

CStateIterator Destination(CStateAutomata& automata, CEdgeIterator edge) { return automata.Find(edge->second); }

} // namespace

CStateIterator Transition(CStateAutomata& automata, CStateIterator node, const int& event)
{
    if (node == automata.End())
        return automata.End();
    const CEdgeIterator edge = node->second.Find(event);
    return edge == node->second.End() ? automata.End() : Destination(automata, edge);
}

CStateIterator Transition(CStateAutomata& automata, CStateIterator node, const int& event, CEdgeChoice predicat)
{
    if (node == automata.End())
        return automata.End();
    const auto [first, last] = node->second.EqualRange(event);
    // Turned away here, so predicat can rely on at least one edge.
    if (first == last)
        return automata.End();
    return Destination(automata, predicat(first, last));
}

bool TransitionIsBloquant(CStateAutomata& automata, CStateIterator node, const int& event)
{
    if (node == automata.End())
        return true;
    const auto [first, last] = node->second.EqualRange(event);
    // With no edge for the code the loop never runs and the state counts as blocked; one edge to
    // another name frees it.
    for (auto edge = first; edge != last; ++edge)
        if (edge->second != node->first)
            return false;
    return true;
}

CEdgeIterator Predicat(CEdgeIterator first, CEdgeIterator last)
{
    const int n = static_cast<int>(std::distance(first, last));
    if (n == 0)
        return first;
    const int r = host::Rand();
    int index = static_cast<int>(static_cast<float>(r) * (1.0f / 32767.0f) * static_cast<float>(n));
    // The largest r, 32767, scales to n itself, one past the last edge. With n = 3, r = 16384
    // gives index 1, and r = 32767 gives 3, brought back to 2.
    if (index >= n)
        index = n - 1;
    return std::next(first, index);
}

bool verif_automata(const CStateAutomata& automata)
{
    bool sound = true;
    for (auto node = automata.Begin(); node != automata.End(); ++node) {
        // Code 0 is the default event; "stop" may go without it.
        if (node->second.Find(0) == node->second.End() && node->first != "stop") {
            console << "----> attention il n'y \xe0 pas d'\xe9tat Defaut dans le noeud : " << node->first << std::endl;
            sound = false;
        }
        for (auto edge = node->second.Begin(); edge != node->second.End(); ++edge)
            if (automata.Find(edge->second) == automata.End()) {
                console << "----> attention l'etat : " << edge->second << " dans le noeud : " << node->first
                        << " n'existe pas  <------------" << std::endl;
                sound = false;
            }
    }
    return sound;
}
