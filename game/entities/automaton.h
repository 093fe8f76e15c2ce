// The animation automaton of an entity type: states by name, edges
// labelled by event codes (0 the default event "Defaut", else the code of a
// command name), and the queries by which the update steps choose the next
// state.
#pragma once

#include <string>

#include "engine/core/graph.h"
#include "game/entities/animation_state.h"

using CStateAutomata = Vezaziz::CTGraph<std::string, int, AnimationState>;
using CStateIterator = CStateAutomata::IteratorType;
using CEdgeIterator = CStateAutomata::NodeType::IteratorType;
// Picks one edge of a non-empty range of edges with one code.
using CEdgeChoice = CEdgeIterator (*)(CEdgeIterator first, CEdgeIterator last);

// The state reached by the first edge with the code; the automaton's end
// when node is the end, has no such edge, or the edge names no state.
CStateIterator Transition(CStateAutomata& automata, CStateIterator node, const int& event);
// The same, predicat choosing among the edges that carry the code.
CStateIterator Transition(CStateAutomata& automata, CStateIterator node, const int& event, CEdgeChoice predicat);

// The state cannot move on by this code: it is the end, has no edge with
// the code, or every such edge loops back to it.
bool TransitionIsBloquant(CStateAutomata& automata, CStateIterator node, const int& event);

// A uniform choice from the game's 15-bit generator; first for an empty
// range.
CEdgeIterator Predicat(CEdgeIterator first, CEdgeIterator last);

// Writes a console line for every state without a default edge (but
// "stop") and every edge to a missing state; true when none was written.
bool verif_automata(const CStateAutomata& automata);
