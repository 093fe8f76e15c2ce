// The content kit's sources of every kind over one text: laid out in a
// scratch source folder as a decor, a music score, a sound recipe, each
// kind of text (the story dialogue among them), an object file and an
// object automaton, a character's figure and its automaton, a movie, the
// menu and the interface, each beside small fixed sources it names. Every
// kind is read and built as its unit builds it, short of the bakes (the
// panoramas of the decors, the menu and the movies, which take seconds
// whatever the source): a decor is read, its ground checked and its scene
// database written, then read back by the game. Mistakes must come out as
// the kit's errors (SourceError, or its runtime_errors), nothing else; the
// game must read the database the kit wrote; and nothing is written outside
// the output folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/db_file.h"
#include "engine/core/exception.h"
#include "tests/fuzz/scratch_folder.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/decor_ground.h"
#include "tools/contentkit/kit.h"
#include "tools/contentkit/source.h"
#include "tools/contentkit/textures.h"
#include "tools/contentkit/units.h"

namespace {

namespace fs = std::filesystem;
using namespace contentkit;

constexpr const char* kTextures = "texture stone pattern=stone size=8 colour=#a09080 colour2=#6b5d4e seed=3\n"
                                  "texture wood pattern=wood size=8 tile=100\n";
// A room that a decor can take as its scenery and the menu as its room.
constexpr const char* kRoom = "decor FZD place=fz name=fz ground=fz\n"
                              "ambient Amb level=0.5\n"
                              "floor from=-300,-300 to=300,300 texture=stone\n"
                              "wall from=-300,300 to=300,300 texture=wood\n"
                              "camera C01 at=0,-160,-200 look=0,-120,100\n";
constexpr const char* kObjectAutomaton = "objet porte_modele\n"
                                         "ferme porte_ferme {\n  Defaut ferme\n  Action ouvre\n}\n"
                                         "ouvre porte_ouvre {\n  Defaut ferme\n}\n";

void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// The first word of the first statement of that keyword, when it can name
// a file; else `fallback`.
std::string Named(const std::string& text, const char* keyword, const std::string& fallback)
{
    try {
        for (const Statement& s : ParseStatements(text, "fuzz"))
            if (s.Keyword() == keyword)
                return s.ArgCount() > 0 && IsFileWord(s.Arg(0, "")) ? s.Arg(0, "") : fallback;
    } catch (const SourceError&) {
    }
    return fallback;
}

// Runs a piece of the kit: its own errors are answers, anything else (an
// out_of_range, a length_error, a bad_alloc) escapes as a finding.
template <class Step>
void Kit(Step step)
{
    try {
        step();
    } catch (const SourceError&) {
    } catch (const std::runtime_error&) {
    }
}

void RunUnits(void (*plan)(const fs::path&, std::vector<Unit>&), const fs::path& source, Output& out)
{
    std::vector<Unit> units;
    Kit([&] { plan(source, units); });
    for (const Unit& unit : units)
        Kit([&] { unit.build(out); });
}

void DecorWithDatabase(const fs::path& file, const fs::path& library)
{
    const contentkit::Decor decor = ReadDecor(file, ReadTextureLibrary(library));
    const RayCaster solid(decor.geometry.Solid());
    GroundFaults(decor, solid);
    std::ostringstream bytes;
    DecorDatabase(decor).Save(bytes);
    const std::string saved = bytes.str();
    Vezaziz::CDBDatabase back;
    try {
        Vezaziz::Load(reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size(), back);
    } catch (const Vezaziz::CException&) {
        std::abort();  // the kit wrote a database the game refuses
    }
}

// The scratch source folder: the fixed sources once, and each kind's file
// a link to the one file that holds the input.
struct Tree {
    fuzz::ScratchFolder scratch{"content"};
    fs::path source = fs::path(scratch.path()) / "content";
    fs::path built = fs::path(scratch.path()) / "out";
    fs::path input = fs::path(scratch.path()) / "input.txt";
    fs::path decor, figure;  // the links named after the input's own decor code and type

    Tree()
    {
        Write(input, "");
        Write(source / "textures.txt", kTextures);
        Write(source / "decors" / "FZD.txt", kRoom);
        Write(source / "menu" / "FZD.txt", kRoom);
        Write(source / "objects" / "porte.aut", kObjectAutomaton);
        Write(source / "objects" / "fzt_user.txt", "object fzo shape=box size=10,20,30 automaton=fzt\n");
        // Two fixed types: fzc, whose automaton is the input, and fzm, a
        // type a figure can move like.
        Write(source / "characters" / "fzc.txt", "figure fzc height=170\n");
        Write(source / "characters" / "fzm.txt", "figure fzm height=170\n");
        Write(source / "characters" / "fzm.aut", "perso fzm_corps\npause fzm_pause true {\n  Defaut pause\n}\n");
        std::vector<fs::path> links = {source / "music" / "fz.txt",       source / "sounds" / "fz.txt",
                                       source / "objects" / "fz.txt",     source / "objects" / "fzt.aut",
                                       source / "characters" / "fzc.aut", source / "movies" / "fz.txt",
                                       source / "menu" / "menu.txt",      source / "interface" / "interface.txt",
                                       source / "texts" / "subtitles" / "subtitles" / "fz.txt"};
        for (const char* kind : {"interface", "objects", "credits", "dialogboxes", "dialogue"})
            links.push_back(source / "texts" / kind / (std::string(kind) + ".txt"));
        for (const fs::path& link : links)
            Link(link);
    }

    void Link(const fs::path& link)
    {
        fs::create_directories(link.parent_path());
        fs::create_symlink(input, link);
    }
    // The input as the source named `name` in that folder, in place of the
    // one named after the input before.
    void Rename(fs::path& link, const fs::path& name)
    {
        if (link == name)
            return;
        std::error_code error;
        if (!link.empty())
            fs::remove(link, error);
        link = name;
        Link(link);
    }
    // The input as the figure of that type, with the type's own automaton.
    void Figure(const std::string& type)
    {
        const fs::path name = source / "characters" / (type + ".txt");
        if (figure == name)
            return;
        std::error_code error;
        if (!figure.empty())
            fs::remove(fs::path(figure).replace_extension(".aut"), error);
        Rename(figure, name);
        Write(source / "characters" / (type + ".aut"),
              "perso " + type + "_corps\npause " + type + "_leve true {\n  Defaut pause\n}\n");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 13)
        return 0;
    static Tree tree;
    const fs::path& source = tree.source;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Write(tree.input, text);
    const std::string code = Named(text, "decor", "FZZ");
    tree.Rename(tree.decor, source / "decors" / ((code == "FZD" ? "FZZ" : code) + ".txt"));
    const std::string type = Named(text, "figure", "fzf");
    const bool fixed = type == "fzc" || type == "fzm";
    tree.Figure(fixed ? "fzf" : type);

    Output out(tree.built);
    Kit([&] { DecorWithDatabase(tree.decor, source / "textures.txt"); });
    Kit([&] { ReadMenu(source / "menu" / "menu.txt", source / "textures.txt", out); });
    // A movie's script is read as its unit is planned; its build bakes.
    std::vector<Unit> movies;
    Kit([&] { PlanMovies(source, movies); });
    for (auto plan : {PlanAudio, PlanTexts, PlanObjects, PlanCharacters, PlanInterface})
        RunUnits(plan, source, out);

    // Everything written lies in the output folder, which is emptied now
    // and then: names the inputs give would fill it.
    const std::string inside = fs::weakly_canonical(tree.built).string() + "/";
    for (const std::string& file : out.Written())
        if (fs::weakly_canonical(tree.built / file).string().compare(0, inside.size(), inside) != 0)
            std::abort();
    static unsigned runs = 0;
    if (++runs % 256 == 0) {
        std::error_code error;
        fs::remove_all(tree.built, error);
    }
    return 0;
}
