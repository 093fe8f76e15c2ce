// The automaton reader over arbitrary text, for both kinds of type, then
// the automaton built from it, checked and walked as the update steps do.
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/automaton.h"
#include "game/entities/automaton_reader.h"

namespace {

void Quiet(char const*) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20)
        return 0;
    Vezaziz::ConsoleCallbackFunction(Quiet);
    // The copy adds the terminating zero that c_str() needs. ReadAutomate gets only a pointer, so
    // it sees the text up to the first zero byte; the token loop at the end gets the full length.
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int kind : {1, 2}) {
        CStateAutomata automata;
        for (const SAutStatement& statement : ReadAutomate(text.c_str(), kind)) {
            // Only animation statements become part of the automaton, but the token limit below
            // holds for every statement. A longer name or database traps, so the fuzzer reports it
            // as a crash.
            if (statement.kind == SAutStatement::animation)
                InsertStatement(automata, statement, statement.state);
            if (statement.name.size() > kAutTokenMax || statement.database.size() > kAutTokenMax)
                __builtin_trap();
        }
        verif_automata(automata);
        for (CStateIterator node = automata.Begin(); node != automata.End(); ++node)
            for (auto edge = node->second.Begin(); edge != node->second.End(); ++edge) {
                Transition(automata, node, edge->first);
                Transition(automata, node, edge->first, Predicat);
                TransitionIsBloquant(automata, node, edge->first);
            }
    }
    std::istringstream in(text);
    // Load signals the end by leaving the token empty, which is what stops this loop.
    for (std::string token; Load(in, token), !token.empty();)
        if (token.size() > kAutTokenMax)
            __builtin_trap();
    return 0;
}
