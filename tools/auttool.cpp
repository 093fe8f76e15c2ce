// Automaton files (.aut) from the command line:
//   auttool dump FILE.aut [--perso|--objet]
// prints the statements as the game reads them: the header, each state
// with its options, sound and edges with their command codes, then the
// check of the automaton. The kind is the character kind unless the path
// lies in an "Auto_obj" folder or --objet is given. Model and animation
// databases are not read.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/core/console.h"
#include "game/entities/automaton.h"
#include "game/entities/automaton_reader.h"
#include "game/state/interface_moteur.h"

namespace {

int Usage()
{
    std::cerr << "usage: auttool dump FILE.aut [--perso|--objet]\n";
    return 2;
}

// Receives the console's lines, so messages of the reader and the check appear in the dump itself.
void Print(char const* line) { std::fputs(line, stdout); }

// Builds the tail of a state's line. Each word brings its own leading space, so an empty result
// leaves no gap. A character state with the 2D collision flag and a pause gives " sol pause"; for
// an object, kind 1, the ground word is left out.
std::string Options(const SAutStatement& s, int kind)
{
    const AnimationState& a = s.state;
    std::string text;
    if (kind == 2)
        text += a.flagColl2D ? " sol" : " sans-sol";
    if (a.speedVariation != 0)
        text += " VS:" + std::to_string(a.speedVariation);
    // The order of this list is the order of the words in the output. Naming std::pair once is
    // enough for the compiler to type the other entries.
    for (const auto& [set, word] : {std::pair{a.breakable, "break"}, {a.progRotation, "rotation"}, {a.pause, "pause"},
                                    {a.orientationCol, "orientationCol"},
                                    {a.forceRotationDroite, "forceRotationDroite"},
                                    {a.forceRotationGauche, "forceRotationGauche"}})
        if (set)
            text += std::string(" ") + word;
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || std::string(argv[1]) != "dump")
        return Usage();
    const std::string path = argv[2];
    // Kind 1 is an object, 2 a character. The text may stand anywhere in the path. An option
    // overrules this guess, and the last one given wins.
    int kind = path.find("Auto_obj") != std::string::npos ? 1 : 2;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--perso")
            kind = 2;
        else if (option == "--objet")
            kind = 1;
        else
            return Usage();
    }
    // Binary mode hands the line ends to the reader unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "auttool: cannot open " << path << "\n";
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Set before the statements are read, so messages from that step are printed as well as those
    // of the final check.
    Vezaziz::ConsoleCallbackFunction(Print);

    CStateAutomata automata;
    std::string initial;
    for (const SAutStatement& s : ReadAutomate(text.c_str(), kind)) {
        // A header describes the whole automaton, so it is printed and never inserted as a state.
        // Its optional values have flags of their own, which tells a value of 0 from one not
        // given.
        if (s.kind == SAutStatement::header) {
            std::printf("ligne %d: modele \"%s\"", s.line, s.database.c_str());
            if (s.hasTaille)
                std::printf(" taille %g", s.taille);
            if (s.hasRadius)
                std::printf(" radius %g", s.radius);
            if (s.hasFs)
                std::printf(" fs %d", s.fs);
            std::printf("\n");
            continue;
        }
        std::printf("ligne %d: etat \"%s\" anim \"%s\"%s", s.line, s.name.c_str(), s.database.c_str(),
                    Options(s, kind).c_str());
        if (!s.sound.empty())
            std::printf(" son \"%s\" %s", s.sound.c_str(), s.state.joue_depart ? "au debut" : "a la fin");
        std::printf("\n");
        // Edges are printed from the statement itself, with the number the game gives to the
        // command's name.
        for (const SAutEdge& edge : s.edges)
            std::printf("    %s (%d) -> %s\n", edge.command.c_str(), CInterfaceMoteur::GetCodeCommande(edge.command),
                        edge.destination.c_str());
        InsertStatement(automata, s, s.state);
        // The first state in the file is the initial one. For an object this is also the moment to
        // add a "stop" state, which is not printed as a statement but belongs to the automaton
        // when it is checked.
        if (initial.empty()) {
            initial = s.name;
            if (kind == 1)
                automata.Insert("stop", AnimationState());
        }
    }
    std::printf("etat initial: \"%s\", %u etats\n", initial.c_str(), automata.Size());
    // Runs after the last insertion, since an edge may lead to a state further down the file. The
    // verdict is in the text alone; the exit code stays 0.
    const bool sound = verif_automata(automata);
    std::printf("verification: %s\n", sound ? "ok" : "erreurs");
    return 0;
}
