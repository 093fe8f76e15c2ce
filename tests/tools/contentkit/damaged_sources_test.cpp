// Every kind of source the kit reads, cut short and damaged: the kit builds
// what is left or answers with its own error naming the file, never another
// exception; a source asking for more than the kit may make is refused
// before it is made; and a run that fails leaves the archives of the run
// before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/support/fixtures.h"
#include "tools/contentkit/decor.h"
#include "tools/contentkit/decor_ground.h"
#include "tools/contentkit/kit.h"
#include "tools/contentkit/source.h"
#include "tools/contentkit/story_dialogue.h"
#include "tools/contentkit/synth.h"
#include "tools/contentkit/textures.h"
#include "tools/contentkit/units.h"

namespace {

namespace fs = std::filesystem;
using namespace contentkit;

// Rebuilds small content folders in temporary directories, puts bad sources in them and checks how
// the readers, the planners and RunKit answer. The first test takes each row of Kinds, turns its
// real source into sixteen variants with Damaged and runs the row's build on each. The second
// writes short sources by hand and picks the reader by folder. The third makes one good run,
// damages two sources and runs the same units again. Every case has a directory of its own, so no
// damage carries over from one to the next.
std::string Text(const fs::path& file)
{
    const std::vector<std::uint8_t> bytes = test::ReadFile(file);
    return std::string(bytes.begin(), bytes.end());
}

// Takes the real file to the same relative place under the temporary source folder. The parent
// folders are made first because copy_file does not make them.
void Copy(const std::string& relative, const fs::path& source)
{
    fs::create_directories((source / relative).parent_path());
    fs::copy_file(test::SourcePath("content/" + relative), source / relative, fs::copy_options::overwrite_existing);
}

// Plans from the source folder, then builds the units in the order planned. An exception from
// either stage goes straight to the caller, and the units after the one that threw are not built.
void RunUnits(void (*plan)(const fs::path&, std::vector<Unit>&), const fs::path& source, Output& out)
{
    std::vector<Unit> units;
    plan(source, units);
    for (const Unit& unit : units)
        unit.build(out);
}

struct Kind {
    // Also the place the damaged text is written to under the temporary folder, and its last part
    // is the name an error is expected to mention.
    const char* file;                     // under content/: the source damaged
    // Copied undamaged, so that a failure comes from the damaged file and not from a neighbour
    // that is absent. A row that needs one more file must list it here.
    std::vector<const char*> companions;  // under content/: what it reads beside it
    // Gets the temporary content folder, not the real one. Returning normally counts as a pass;
    // what was built is not looked at.
    std::function<void(const fs::path& source, Output& out)> build;
};

const std::vector<Kind>& Kinds()
{
    // Made once, on the first call, and kept for the whole program, so the reference handed back
    // stays valid.
    static const std::vector<Kind> kinds = {
        {"decors/MAH.txt", {"textures.txt"},
         [](const fs::path& source, Output&) {
             const Decor decor = ReadDecor(source / "decors/MAH.txt", ReadTextureLibrary(source / "textures.txt"));
             // The faults found are thrown away: a damaged decor may well have some. The call is
             // here to show that the ground check and the database also cope with whatever
             // ReadDecor let through.
             GroundFaults(decor, RayCaster(decor.geometry.Solid()));
             DecorDatabase(decor);
         }},
        {"music/teaser.txt", {}, [](const fs::path& source, Output&) { RenderScore(source / "music/teaser.txt"); }},
        {"sounds/chien.txt", {}, [](const fs::path& source, Output&) { RenderRecipe(source / "sounds/chien.txt"); }},
        {"texts/English/dialogue.txt", {},
         [](const fs::path& source, Output&) { StoryDialogueFile(source / "texts/English/dialogue.txt"); }},
        {"texts/English/interface.txt", {}, [](const fs::path& s, Output& out) { RunUnits(PlanTexts, s, out); }},
        {"texts/English/objects.txt", {}, [](const fs::path& s, Output& out) { RunUnits(PlanTexts, s, out); }},
        {"texts/English/credits.txt", {}, [](const fs::path& s, Output& out) { RunUnits(PlanTexts, s, out); }},
        {"texts/English/subtitles/Mort_raz.txt", {},
         [](const fs::path& s, Output& out) { RunUnits(PlanTexts, s, out); }},
        {"objects/episode1.txt", {"textures.txt", "objects/porte.aut", "objects/chute.aut"},
         [](const fs::path& s, Output& out) { RunUnits(PlanObjects, s, out); }},
        {"objects/porte.aut", {"textures.txt", "objects/episode1.txt", "objects/chute.aut"},
         [](const fs::path& s, Output& out) { RunUnits(PlanObjects, s, out); }},
        {"characters/hak.txt", {"characters/hak.aut"},
         [](const fs::path& s, Output& out) { RunUnits(PlanCharacters, s, out); }},
        {"characters/hak.aut", {"characters/hak.txt"},
         [](const fs::path& s, Output& out) { RunUnits(PlanCharacters, s, out); }},
        {"characters/cyc.txt", {"characters/cyc.aut"},
         [](const fs::path& s, Output& out) { RunUnits(PlanCharacters, s, out); }},
        {"objects/mission2_episode2.txt", {"textures.txt", "objects/arcgeant.aut", "objects/main.aut"},
         [](const fs::path& s, Output& out) { RunUnits(PlanObjects, s, out); }},
        {"movies/teaser.txt", {}, [](const fs::path& s, Output&) {
             std::vector<Unit> units;
             // Movies are only planned here; the units are not built.
             PlanMovies(s, units);
         }},
        {"menu/menu.txt", {"menu/INT.txt", "textures.txt"},
         [](const fs::path& s, Output& out) { ReadMenu(s / "menu/menu.txt", s / "textures.txt", out); }},
        {"menu/INT.txt", {"menu/menu.txt", "textures.txt"},
         [](const fs::path& s, Output& out) { ReadMenu(s / "menu/menu.txt", s / "textures.txt", out); }},
    };
    return kinds;
}

// The source cut at eight places and damaged at eight: a byte becomes a
// word of another sort.
std::vector<std::pair<std::string, std::string>> Damaged(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> damaged;
    for (std::size_t k = 0; k < 8; ++k) {
        // For 102 bytes the cuts fall at 0, 12, 25 and so on to 89. The first leaves an empty
        // file, and the whole text is never among them.
        const std::size_t at = text.size() * k / 8;
        damaged.emplace_back("cut at " + std::to_string(at), text.substr(0, at));
    }
    static const char* const kWords[] = {"=", "\"", "9e9", "-1", ",", "\xff", "{", "0"};
    for (std::size_t k = 0; k < 8; ++k) {
        // Falls about midway between the cuts and never on the first or last byte: for 102 bytes,
        // k = 0 gives 1 + 100 * 1 / 16 = 7 and k = 7 gives 1 + 100 * 15 / 16 = 94. The size is
        // unsigned, so a text under two bytes would wrap round in the subtraction; the caller
        // checks the length first.
        const std::size_t at = 1 + (text.size() - 2) * (2 * k + 1) / 16;
        std::string broken = text;
        // One byte goes out and a whole word comes in, so "9e9" makes the text two bytes longer.
        broken.replace(at, 1, kWords[k]);
        damaged.emplace_back(std::string("\"") + kWords[k] + "\" at " + std::to_string(at), broken);
    }
    return damaged;
}

} // namespace

TEST(ContentKitDamaged, EveryKindOfSourceCutOrDamagedGivesTheKitsErrorOrItsFiles)
{
    for (const Kind& kind : Kinds()) {
        const std::string text = Text(test::SourcePath(std::string("content/") + kind.file));
        // Keeps the arithmetic in Damaged within the text and its sixteen places apart. A source
        // this short ends the whole test, not just its row.
        ASSERT_GT(text.size(), 16u) << kind.file;
        const std::string name = fs::path(kind.file).filename().string();
        for (const auto& [what, damaged] : Damaged(text)) {
            test::TempDir dir;
            const fs::path source = dir / "content";
            for (const char* companion : kind.companions)
                Copy(companion, source);
            // Needed even after the copies, since a row may have no companions or have them in
            // another folder.
            fs::create_directories((source / kind.file).parent_path());
            test::WriteFile(source / kind.file, damaged);
            Output out(dir / "out");
            // The error names the damaged file, or the file a damaged name
            // in it now asks for.
            const auto named = [&](const std::string& message) {
                return message.find(name) != std::string::npos || message.find(source.string()) != std::string::npos;
            };
            try {
                kind.build(source, out);
            } catch (const SourceError& e) {
                EXPECT_TRUE(named(e.what())) << kind.file << ", " << what << ": " << e.what();
            } catch (const std::runtime_error& e) {
                EXPECT_TRUE(named(e.what())) << kind.file << ", " << what << ": " << e.what();
            } catch (const std::exception& e) {
                // Reached by what is not a runtime_error, such as std::out_of_range from a bad
                // index or std::bad_alloc from a huge size. These fail the test even if their text
                // names the file.
                ADD_FAILURE() << kind.file << ", " << what << ": " << typeid(e).name() << ": " << e.what();
            }
        }
    }
}

TEST(ContentKitDamaged, SourcesAskingForTooMuchAreRefusedBeforeAnythingIsMade)
{
    // Most messages begin with file and line, so the line count of each text matters. In
    // music/long.txt a note of 64 beats at tempo 20 lasts 192 seconds: three make 576, and the
    // fourth brings 768, over the 600 allowed. In sounds/past.txt the layer would end at 0.5 + 2 =
    // 2.5 in a sound of length 1.
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {
        {"decors/BIG.txt",
         "decor BIG place=p name=n ground=g\nambient A level=1\ncell 10\n"
         "floor from=-900000,-900000 to=900000,900000 texture=sand\n",
         "BIG.txt:4: the picture would hold more than"},
        {"decors/BIG.txt", "decor BIG place=p name=n ground=g\nfloor from=-1e300,0 to=1,1\n",
         "BIG.txt:2: from is not a list of numbers of at most a million in size"},
        {"decors/BIG.txt", "decor BIG place=p name=n ground=g\nscenery ../secret\n", "BIG.txt:2: a scenery's decor code"},
        {"music/long.txt", "tempo 20\nvoice a flute\nnotes c4:64 c4:64 c4:64 c4:64\n",
         "long.txt:3: a tune lasts at most 600 seconds"},
        {"music/short.txt", "tempo 120\nvoice a flute\nnotes c4:0.0001\n", "short.txt:3: a note lasts 1/64 to 64 beats"},
        {"music/noise.txt", "tempo 120\nvoice a kazoo\nnotes c4:1\n", "noise.txt:2: unknown instrument kazoo"},
        {"sounds/past.txt", "length 1\ntone freq=440 start=0.5 length=2\n",
         "past.txt:2: a layer starts and ends within the sound's length"},
        {"sounds/low.txt", "length 1\npluck freq=0\n", "low.txt:2: freq is a frequency of 20 to 20000 Hz"},
        {"interface/interface.txt", "bank b%s%n.spr kind=bag widths=640\n",
         "interface.txt:1: a bank made for each width is named with one %d and no other %"},
        {"interface/interface.txt", "bank f.spr kind=frame width=100000 height=32\n",
         "interface.txt:1: width is 16 to 1024 pixels"},
        {"interface/interface.txt", "plate ../../x.tga width=8 height=8\n", "interface.txt:1: an interface picture"},
        {"movies/long.txt", "movie size=512x64 fps=12 decor=FZD music=fz\nkey 0 at=0,0,0 look=0,0,1\nkey 86400 at=0,0,0 look=1,0,1\n",
         "long.txt:3: a movie lasts at most 600 seconds"},
        {"movies/far.txt", "movie size=512x64 fps=12 decor=../../etc music=fz\n", "far.txt:1: the movie's decor"},
        {"objects/o.txt", "object ../../o shape=box size=1,1,1\n", "o.txt:1: an object model"},
        {"objects/o.txt", "object o shape=prism radius=1 height=1 sides=100000\n", "o.txt:1: a round shape has 3 to 64 sides"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const fs::path source = dir / "content";
        Copy("textures.txt", source);
        fs::create_directories((source / c.file).parent_path());
        test::WriteFile(source / c.file, c.text);
        Output out(dir / "out");
        const std::string folder = fs::path(c.file).parent_path().string();
        // Stays as it is when a reader accepts the source, so the search below fails and prints
        // it.
        std::string message = "nothing thrown";
        try {
            // The folder of the case chooses the reader, and any folder not named here goes to
            // PlanObjects. A case in a new folder needs a branch of its own.
            if (folder == "decors")
                ReadDecor(source / c.file, ReadTextureLibrary(source / "textures.txt"));
            else if (folder == "music")
                RenderScore(source / c.file);
            else if (folder == "sounds")
                RenderRecipe(source / c.file);
            else if (folder == "interface")
                RunUnits(PlanInterface, source, out);
            else if (folder == "movies")
                RunUnits(PlanMovies, source, out);
            else
                RunUnits(PlanObjects, source, out);
        } catch (const std::exception& e) {
            message = e.what();
        }
        EXPECT_NE(message.find(c.message), std::string::npos) << c.file << ": " << message;
        // Units that were handed the output must not have written to it by the time the error
        // came.
        EXPECT_TRUE(out.Written().empty()) << c.file;
    }
}

TEST(ContentKitDamaged, AFailedRunLeavesTheArchivesOfTheRunBefore)
{
    test::TempDir dir;
    const fs::path source = dir / "content";
    for (const char* file : {"music/teaser.txt", "sounds/chien.txt", "texts/English/credits.txt"})
        Copy(file, source);
    // Planned once and used for both runs, so the damage done between them shows only if the
    // sources are read during the run.
    std::vector<Unit> units;
    PlanAudio(source, units);
    PlanTexts(source, units);
    KitOptions options;
    options.source = source;
    options.out = dir / "out";
    options.quiet = true;
    // Without a good first run there would be no archives to compare with, so the test stops here.
    ASSERT_TRUE(RunKit(options, units));
    std::map<std::string, std::vector<std::uint8_t>> archives;
    for (const char* archive : kArchives)
        archives[archive] = test::ReadFile(options.out / "BigFile" / (std::string(archive) + ".bf"));

    // The score cut in the middle of a note, and the credits left open.
    const std::string score = Text(source / "music/teaser.txt");
    // Keeps everything up to and including the last colon, so a closing note such as c4:1 would
    // become c4: with no length.
    test::WriteFile(source / "music/teaser.txt", score.substr(0, score.rfind(':') + 1));
    test::WriteFile(source / "texts/English/credits.txt", "title \"no page\n");
    // Capturing has to begin before the run and end after it. The errors are expected on stderr
    // even though the options ask for quiet.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(RunKit(options, units));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("teaser.txt"), std::string::npos) << errors;
    // Both names must appear, so the run may not stop at the first source that fails.
    EXPECT_NE(errors.find("credits.txt"), std::string::npos) << errors;
    // Every archive is compared byte for byte, including those the damaged sources have no part
    // in.
    for (const auto& [archive, bytes] : archives)
        EXPECT_EQ(test::ReadFile(options.out / "BigFile" / (archive + ".bf")), bytes) << archive;
}
