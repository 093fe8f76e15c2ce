// A type's automaton of the demo data stepped as the game steps it with
// queued commands, for the tests of the chains an episode's code waits on.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/entities/automaton.h"
#include "game/entities/automaton_reader.h"
#include "game/state/interface_moteur.h"
#include "tests/tools/contentkit/built_names.h"

namespace test {

// Where a type's automaton goes as the game steps it with queued commands:
// each command is taken from the state it meets, the default edges carrying
// the character on until a state takes it; a command no state on the way
// takes is dropped, as the game drops it, and shows in the path as "!".
// The path ends at the state the default edges rest in.
inline std::vector<std::string> PlayAutomaton(const std::string& type, const std::string& from, const std::vector<std::string>& commands)
{
    const test::BuiltAutomaton& a = TypeAutomaton(type);
    CStateAutomata automata;
    for (const SAutStatement& s : a.statements)
        if (s.kind != SAutStatement::header)
            InsertStatement(automata, s, s.state);
    std::vector<std::string> path;
    CStateIterator at = automata.Find(from);
    if (at == automata.End())
        return {"no state " + from};
    const auto next = [&](CStateIterator node, int code) { return Transition(automata, node, code); };
    for (const std::string& command : commands) {
        const int code = CInterfaceMoteur::GetCodeCommande(command);
        for (int step = 0;; ++step) {
            const CStateIterator taken = next(at, code);
            if (taken != automata.End()) {
                at = taken;
                path.push_back(at->first);
                break;
            }
            const CStateIterator on = next(at, 0);
            if (on == automata.End() || on == at || step > 20) {
                path.push_back("!" + command);
                break;
            }
            at = on;
            path.push_back(at->first);
        }
    }
    for (int step = 0; step < 20; ++step) {
        const CStateIterator on = next(at, 0);
        if (on == automata.End() || on == at)
            break;
        at = on;
        path.push_back(at->first);
    }
    return path;
}

// Whether the turn `code` is taken from `from`: by the state itself or by
// one its default edges lead on to, before a state that holds where it is
// (where the game would drop the turn).
inline bool TakesTurn(CStateAutomata& automata, CStateIterator from, int code)
{
    CStateIterator at = from;
    for (int step = 0; step < 20; ++step) {
        if (Transition(automata, at, code) != automata.End())
            return true;
        if (TransitionIsBloquant(automata, at, 0))
            return false;
        at = Transition(automata, at, 0);
        if (at == automata.End())
            return false;
    }
    return false;
}

// A chain of commands an episode's code queues on a type, from a state:
// every command is taken, the path passes the given states in this order,
// and it comes to rest in `rest`.
struct CommandChain {
    const char* type;
    const char* from;
    std::vector<std::string> commands;
    std::vector<std::string> passes;  // in this order, among the path's states
    const char* rest;
};

inline void ExpectChainsReach(const std::vector<CommandChain>& chains)
{
    for (const CommandChain& c : chains) {
        const std::vector<std::string> path = PlayAutomaton(c.type, c.from, c.commands);
        std::string shown;
        for (const std::string& state : path)
            shown += " > " + state;
        const std::string where = std::string(c.type) + " from " + c.from + ":" + shown;
        for (const std::string& state : path)
            EXPECT_NE(state[0], '!') << where;
        auto at = path.begin();
        for (const std::string& state : c.passes) {
            at = std::find(at, path.end(), state);
            EXPECT_NE(at, path.end()) << state << " in " << where;
        }
        EXPECT_EQ(path.empty() ? std::string(c.from) : path.back(), c.rest) << where;
    }
}

} // namespace test
