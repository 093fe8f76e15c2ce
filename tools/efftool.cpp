// Effect scripts from the command line:
//   efftool check FILE.eff|FILE.ses
// reads the script as the game does and prints what it holds: for a
// header its target and object lines, then each schedule script it names
// (looked for beside it); for a schedule script its definitions and the
// tree of each "main" section. Errors are printed with their line; the
// exit status is 1 when there was one. Model parts are not known here, so
// the frames a section names are not checked.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "game/entities/effects_lexer.h"
#include "game/entities/effects_parser.h"
#include "game/entities/effects_elementary.h"
#include "platform/host/data_path.h"

namespace fs = std::filesystem;

namespace {

// Reads effect scripts with the game's own lexer and parser and prints what they hold. A header
// goes through Entete, which lists its lines and then hands each script it names to Script; a
// schedule script goes to Script directly, with its kind worked out by ModeDe. Script prints the
// definitions and walks each section with Arbre. This counter is the state they share: Erreur
// raises it, and main turns it into the closing line and the exit status.
int gErreurs = 0;

int Usage()
{
    std::cerr << "usage: efftool check FILE.eff|FILE.ses\n";
    return 2;
}

// Called directly and also given as the report callback to the header reader and the parser, so
// their errors and the tool's own end in the same count. Line breaks become spaces, which keeps
// one error to one line of output.
void Erreur(const std::string& texte)
{
    std::string ligne = texte;
    for (char& c : ligne)
        if (c == '\n')
            c = ' ';
    std::printf("erreur: %s\n", ligne.c_str());
    ++gErreurs;
}

void Console(char const* line) { std::printf("console: %s", line); }

// An empty file gives an empty string and a file that cannot be opened gives nullopt, so callers
// can tell the two apart.
std::optional<std::string> Lit(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// name in folder, whatever the case of its letters.
std::optional<fs::path> Cherche(const fs::path& folder, const std::string& name)
{
    // With the error code passed in, a folder that cannot be opened gives an empty walk, and so
    // nullopt, instead of an exception.
    std::error_code error;
    // A path without a folder, such as "feu.eff", has an empty parent, which is read as the
    // current directory.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? "." : folder, error))
        if (host::EqualsNoCase(entry.path().filename().string(), name))
            return entry.path();
    return std::nullopt;
}

// A schedule script is a character's when its first "main" has no frames.
cibleEffet ModeDe(const std::string& texte)
{
    CEffetsScriptLexico lex(texte.c_str(), static_cast<int>(texte.size()));
    // Stopping at T_EOF as well ends the scan on a text that has no "main".
    while (lex.get_token() != CEffetsScriptLexico::T_EOF && lex.get_token() != CEffetsScriptLexico::T_MAIN)
        lex.next_token();
    lex.next_token();
    return lex.get_token() == CEffetsScriptLexico::T_DEUX_POINTS ? effet_objet : effet_perso;
}

// avant is the label the parent puts before this node; marge grows by two at each level of the
// recursion.
void Arbre(const CArbre<Noeud>& noeud, const std::vector<Effet>& effets, int marge, const char* avant = "")
{
    const Noeud& n = noeud.Info();
    std::string texte;
    switch (n.type) {
    case noeud_serie:
        texte = "sequence";
        break;
    case noeud_parallel:
        texte = "parallelEffects";
        break;
    case noeud_loop:
        texte = n.NbLoopInit == Noeud::kToujours ? "loop toujours" : "loop " + std::to_string(n.NbLoopInit);
        break;
    case noeud_effet:
        // The node holds only a pointer to its effect, so the name is found by matching that
        // pointer in the section's list.
        for (const Effet& e : effets)
            if (e.effet.get() == n.pEffet)
                texte = e.nom_effet + " (" + std::to_string(e.effet->GetFrameRate()) + " images/s)";
        break;
    case noeud_obj_effet:
        texte = "objet " + n.nomObjet;
        break;
    }
    // Padding an empty string to marge makes the indent: marge 6 and the label "Frame 10: " print
    // six spaces, the label, then the text.
    std::printf("%*s%s%s\n", marge, "", avant, texte.c_str());
    const bool groupe = n.type == noeud_parallel;
    for (int i = 0; i < noeud.NbFils(); ++i) {
        // The start frame is stored in the child but printed only under a parallel node.
        const std::string branche = groupe ? "Frame " + std::to_string(noeud[i].Info().FrameDebut) + ": " : "";
        Arbre(noeud[i], effets, marge + 2, branche.c_str());
    }
}

// Reads a schedule script and prints it.
void Script(const std::string& texte, const std::string& nom, cibleEffet mode, const std::string& modele)
{
    CEffetsScriptAnalyse analyse(mode, modele, nullptr);
    // Set before Analyse, so that errors met while reading reach Erreur.
    analyse.SetRapport(Erreur);
    const bool ok = analyse.Analyse(texte.c_str(), static_cast<int>(texte.size()), nom);
    std::printf("script %s (%s%s)\n", nom.c_str(), mode == effet_objet ? "objet" : "perso",
                modele.empty() ? "" : (", modele " + modele).c_str());
    for (const Effet& e : analyse.GetEffets())
        std::printf("  %s %s\n", e.type == mapping ? "MAPPING" : "TRANSPARENCY", e.nom_effet.c_str());
    // The definitions are listed even after a failed analysis; the tree is read only after a
    // successful one.
    if (!ok)
        return;
    // The records of one section share its tree.
    const CListeInfos& infos = *analyse.GetArbreObjet();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // Records of a section stand side by side. With trees A, A, B, the first pass prints both
        // frames of A, the second is skipped here and the third prints B.
        if (i > 0 && infos[i].Ordre == infos[i - 1].Ordre)
            continue;
        std::string frames;
        for (std::size_t j = i; j < infos.size() && infos[j].Ordre == infos[i].Ordre; ++j)
            frames += (j > i ? ", " : "") + infos[j].nom_frame;
        std::printf("  main %s\n", mode == effet_objet ? (":: " + frames).c_str() : "");
        // The root is not printed itself: its children stand directly under the "main" line.
        for (int k = 0; k < infos[i].Ordre->NbFils(); ++k)
            Arbre((*infos[i].Ordre)[k], infos[i].effets, 4);
    }
}

void Entete(const std::string& texte, const fs::path& path)
{
    CEffetsScriptLexico lex(texte.c_str(), static_cast<int>(texte.size()), path.filename().string().c_str());
    SEnteteEffet entete;
    if (!LitEnteteEffet(lex, entete, Erreur))
        return;
    if (entete.cible == effet_perso) {
        std::printf("effet %s: perso, script \"%s\"\n", path.stem().string().c_str(), entete.nom_script.c_str());
    } else {
        std::printf("effet %s: objets\n", path.stem().string().c_str());
        for (const SEnteteEffet::Ligne& l : entete.lignes)
            std::printf("  ligne %d: modele \"%s\" objet \"%s\" script \"%s\" frame %s%s\n", l.ligne, l.nomDB.c_str(),
                        l.nom_objet.c_str(), l.nom_script.c_str(), l.nom_frame.c_str(), l.zbuffer ? " zbuffer" : "");
    }
    std::vector<std::pair<std::string, std::string>> scripts;  // (script, model)
    if (entete.cible == effet_perso)
        scripts.emplace_back(entete.nom_script, "");
    for (const SEnteteEffet::Ligne& l : entete.lignes) {
        bool vu = false;
        for (const auto& s : scripts)
            vu = vu || host::EqualsNoCase(s.first, l.nom_script);
        // Each script is read once, with the model of the first line that names it: lines (A, feu)
        // and (B, FEU) leave only (feu, A).
        if (!vu)
            scripts.emplace_back(l.nom_script, l.nomDB);
    }
    for (const auto& [nom, modele] : scripts) {
        const std::optional<fs::path> fichier = Cherche(path.parent_path(), nom + ".ses");
        const std::optional<std::string> ses = fichier ? Lit(*fichier) : std::nullopt;
        if (!ses) {
            // A missing script counts as an error, but the remaining ones are still read.
            Erreur("script " + nom + ".ses introuvable");
            continue;
        }
        Script(*ses, nom, entete.cible, modele);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::string(argv[1]) != "check")
        return Usage();
    const fs::path path = argv[2];
    const std::optional<std::string> texte = Lit(path);
    if (!texte) {
        std::cerr << "efftool: cannot open " << path.string() << "\n";
        return 1;
    }
    // Installed before any script is read, so console text written during the analysis appears in
    // the listing with its prefix.
    const Vezaziz::ConsoleHandler previous = Vezaziz::ConsoleCallbackFunction(Console);
    const std::string extension = path.extension().string();
    if (host::EqualsNoCase(extension, ".eff")) {
        Entete(*texte, path);
    } else if (host::EqualsNoCase(extension, ".ses")) {
        // No header tells the kind of a script given alone, so it is taken from the text.
        Script(*texte, path.stem().string(), ModeDe(*texte), "");
    } else {
        return Usage();
    }
    std::printf("%s\n", gErreurs == 0 ? "verification: ok" : "verification: erreurs");
    // What the program's shutdown writes is not the script's.
    Vezaziz::ConsoleCallbackFunction(previous);
    return gErreurs == 0 ? 0 : 1;
}
