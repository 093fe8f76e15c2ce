// contentkit: builds the game's demo data from the readable sources.
//   contentkit SRC OUT [-j N] [--force] [--quiet] [--no-voices]
// SRC is the content folder of the tree, OUT the folder of the programs.
// Only the units whose sources (or the kit itself) changed are rebuilt.
// The dialogue lines are spoken when espeak-ng is on the PATH, unless
// --no-voices is given.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "tools/contentkit/kit.h"
#include "tools/contentkit/units.h"
#include "tools/contentkit/voices.h"

using namespace contentkit;

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: contentkit SRC OUT [-j N] [--force] [--quiet] [--no-voices]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    KitOptions options;
    options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::string> positional;
    bool voices = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-j" && i + 1 < argc)
            options.jobs = std::max(1, std::atoi(argv[++i]));
        else if (a.rfind("-j", 0) == 0 && a.size() > 2)
            options.jobs = std::max(1, std::atoi(a.c_str() + 2));
        else if (a == "--force")
            options.force = true;
        else if (a == "--quiet")
            options.quiet = true;
        else if (a == "--no-voices")
            voices = false;
        else if (!a.empty() && a[0] == '-')
            return Usage();
        else
            positional.push_back(a);
    }
    if (positional.size() != 2)
        return Usage();
    options.source = fs::absolute(positional[0]);
    options.out = fs::absolute(positional[1]);
    try {
        std::vector<Unit> units;
        PlanScripts(options.source, units);
        PlanTexts(options.source, units);
        PlanAudio(options.source, units);
        PlanInterface(options.source, units);
        PlanDecors(options.source, units);
        PlanMenu(options.source, units);
        PlanMovies(options.source, units);
        PlanObjects(options.source, units);
        PlanCharacters(options.source, units);
        PlanVoices(options.source, voices ? FindEspeak() : fs::path(), units);
        return RunKit(options, units) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentkit: %s\n", e.what());
        return 1;
    }
}
