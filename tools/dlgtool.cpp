// Dialogue files from the command line:
//   dlgtool dump FILE
// prints the tree the game reads from the file (missions, episodes,
// sequences, events with their next dialogue, dialogues with their next
// line and repeat mark, lines with their speaker and text) and the reader's
// error lines as the game writes them; then a summary with the subjects.
// The exit status is 1 when the reader met an error.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/core/console.h"
#include "game/common/dialogue.h"
#include "game/common/dialogue_walk.h"

namespace {

int Usage()
{
    std::cerr << "usage: dlgtool dump FILE\n";
    return 2;
}

int gErreurs = 0;

void Print(char const* line)
{
    ++gErreurs;
    std::fputs(line, stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::string(argv[1]) != "dump")
        return Usage();
    const std::string path = argv[2];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "dlgtool: cannot open " << path << "\n";
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    // The reader writes nothing but its error lines.
    const Vezaziz::ConsoleHandler previous = Vezaziz::ConsoleCallbackFunction(Print);
    const auto dialogue = CDialogue::FromText(text, name.c_str());
    Vezaziz::ConsoleCallbackFunction(previous);

    int evenements = 0, dialogues = 0, lignes = 0, sujets = 0;
    SMission* mission = nullptr;
    SEpisode* episode = nullptr;
    SSequence* sequence = nullptr;
    ChaqueEvenement(dialogue->pMission.get(), [&](SMission& m, SEpisode& e, SSequence& s, SEvenement& v) {
        if (&m != mission)
            std::printf("mission %d\n", m.numMission);
        if (&e != episode)
            std::printf("  episode %d\n", e.numEpisode);
        if (&s != sequence)
            std::printf("    sequence %d\n", s.numSequence);
        mission = &m, episode = &e, sequence = &s;
        ++evenements;
        std::printf("      evenement %d (dialogue suivant %d)\n", v.numEvenement, v.numDialogueCour);
        for (SDialogue* d = v.pDialogue.get(); d; d = d->pNextDialogue.get()) {
            ++dialogues;
            sujets += LigneZero(d) ? 1 : 0;
            std::printf("        dialogue %d.%d.%d.%d.%d%s (replique suivante %d)\n", m.numMission, e.numEpisode,
                        s.numSequence, v.numEvenement, d->numDialogue, d->repeatDialogue ? " >" : "",
                        d->numRepliqueCour);
            for (SReplique* r = d->pReplique.get(); r; r = r->pNextReplique.get()) {
                ++lignes;
                std::printf("          %d [%s] %s\n", r->numReplique, r->pPrefixePerso.get(), r->pReplique.get());
            }
        }
    });
    std::printf("%d evenements, %d dialogues, %d repliques, %d sujets\n", evenements, dialogues, lignes, sujets);
    if (sujets > 0)
        std::printf("sujet le plus long : %s\n", dialogue->GetMaxTextSujet().c_str());
    std::printf("replique la plus longue : %s\n", dialogue->GetMaxTextReplique().c_str());
    std::printf("%s\n", gErreurs ? "lecture: erreurs" : "lecture: ok");
    return gErreurs ? 1 : 0;
}
