// The text of an automaton file (.aut): a header statement naming the
// model database, and animation statements naming a state, its animation
// database, its options and sounds and a block of edges "command state".
// Reading is separate from building: the type constructor, auttool and the
// fuzz target share one reader.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "game/entities/animation_state.h"
#include "game/entities/automaton.h"

// Tokens are cut to this many characters; the rest of a longer token is
// skipped.
inline constexpr std::size_t kAutTokenMax = 1023;

struct SAutEdge {
    std::string command;      // "Defaut" is the default event
    std::string destination;  // a state name
};

struct SAutStatement {
    enum Kind { header, animation };

    Kind kind = animation;
    // The reader's line counter when the statement began: statements and
    // edge lines counted from 1.
    int line = 0;
    // The state (animation statements).
    std::string name;
    // The model database (header) or the state's animation database.
    std::string database;

    // Header options, each only when given.
    bool hasTaille = false;
    float taille = 0.0f;
    bool hasRadius = false;
    float radius = -1.0f;
    bool hasFs = false;
    int fs = 30;

    // Animation options; length stays 0 and name_bruitage empty: the
    // builder fills them.
    AnimationState state;
    // The sound text as written ("" when none).
    std::string sound;
    std::vector<SAutEdge> edges;
};

// Reads statements up to the text's NUL. kind is the type's kind (1
// object, 2 character): the header keyword and the ground slot depend on
// it.
std::vector<SAutStatement> ReadAutomate(const char* text, int kind);

// The state of an animation statement with the given data (a state of
// that name keeps its own) and its edges, labelled by their commands'
// codes.
CStateIterator InsertStatement(CStateAutomata& automata, const SAutStatement& statement, const AnimationState& data);

// The token at the cursor, which moves past it: empty at the NUL.
void Load(const char** pRead, std::string& token);

// The stream form of the token reader: tabs, line feeds, spaces and commas
// separate tokens; a double quote starts a quoted one.
std::istream& Load(std::istream& in, std::string& token);

// The syntax pre-check of an automaton text: braces and quotes per line,
// each fault shown with MessageError.
std::istream& ScanAutomate(std::istream& in);
