// Saved games from the command line:
//   savetool describe FILE.sav
// prints the version, then each block with its offset, its size with the
// marker and what it counts, and the story position of the game state; a
// file that is not whole ends with the block where it goes wrong and the
// exit status 1.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/state/interface_moteur.h"
#include "game/ui/saved_game_check.h"

namespace {

int Usage()
{
    std::cerr << "usage: savetool describe FILE.sav\n";
    return 2;
}

void Silence(char const*) {}

const char* QuoiCompte(int numero)
{
    switch (numero) {
    case 2: return "triggers";
    case 3: case 5: return "objets";
    case 4: case 6: return "persos";
    case 10: return "cameras";
    case 12: return "effets";
    case 13: return "musiques jouees";
    default: return nullptr;
    }
}

// The story position, read by the game's own reader of that block.
void Position(std::vector<char>& octets)
{
    std::FILE* file = fmemopen(octets.data() + 4, octets.size() - 4, "rb");
    if (file && InterfaceMoteur.load(file))
        std::printf("  histoire %d.%d.%d.%d, lieu \"%s\", decor \"%s\", mode 0x%02X\n", InterfaceMoteur.mission,
                    InterfaceMoteur.episode, InterfaceMoteur.sequence, InterfaceMoteur.evenement,
                    InterfaceMoteur.Lieux().c_str(), InterfaceMoteur.Decors().c_str(), InterfaceMoteur.mode);
    if (file)
        std::fclose(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::string(argv[1]) != "describe")
        return Usage();
    const std::string path = argv[2];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "savetool: cannot open " << path << "\n";
        return 1;
    }
    std::vector<char> octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The readers' own notes say nothing the description does not.
    const Vezaziz::ConsoleHandler previous = Vezaziz::ConsoleCallbackFunction(Silence);
    const SDescriptionSauvegarde d = DecritSauvegarde(octets);

    if (!d.versionLue) {
        Vezaziz::ConsoleCallbackFunction(previous);
        std::printf("%zu octets: pas de version\n", octets.size());
        return 1;
    }
    unsigned char v[4];
    std::memcpy(v, octets.data(), 4);
    std::printf("version %g (%02X %02X %02X %02X)\n", d.version, v[0], v[1], v[2], v[3]);
    if (!d.BonneVersion()) {
        Vezaziz::ConsoleCallbackFunction(previous);
        std::printf("erreur: version inconnue, %g attendue\n", kVersionSauvegarde);
        return 1;
    }
    for (const SBlocLu& bloc : d.blocs) {
        std::printf("bloc %2d %-20s @%-8ld %8ld octets", bloc.numero, bloc.nom, bloc.debut, bloc.fin - bloc.debut);
        if (const char* quoi = QuoiCompte(bloc.numero); quoi && bloc.elements >= 0)
            std::printf("  %ld %s", bloc.elements, quoi);
        std::printf("\n");
        if (bloc.numero == 1)
            Position(octets);
    }
    Vezaziz::ConsoleCallbackFunction(previous);
    if (!d.Complet()) {
        std::printf("erreur: bloc %d (%s) @%ld: incomplet ou sans son marqueur\n", d.blocEnErreur,
                    kNomsBlocs[d.blocEnErreur - 1], d.positionErreur);
        return 1;
    }
    const long fin = d.blocs.back().fin;
    std::printf("%d blocs, %ld octets: complet", kNombreBlocs, fin);
    if (static_cast<std::size_t>(fin) < octets.size())
        std::printf(", %ld octets apres le dernier bloc", static_cast<long>(octets.size()) - fin);
    std::printf("\n");
    return 0;
}
