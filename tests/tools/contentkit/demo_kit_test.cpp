// The kit over the tree's whole content folder: a run from nothing, with
// another number of processes than the build's, gives the very bytes the
// build put beside the programs, file for file, archives and loose files
// alike. The run's length is recorded, not judged.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <vector>

#include "tests/support/fixtures.h"

namespace {

namespace fs = std::filesystem;

const fs::path& ContentFolder()
{
    static const fs::path content = test::SourcePath("content");
    return content;
}

TEST(DemoKit, AFreshRunGivesTheBuildsBytes)
{
    const fs::path bin = test::ProgramPath("contentkit").parent_path();
    ASSERT_TRUE(fs::exists(bin / "BigFile" / "Divers.bf")) << "the build puts the demo data beside the programs";
    test::TempDir dir;
    const auto start = std::chrono::steady_clock::now();
    const test::RunResult r = test::Run(test::ProgramPath("contentkit").string() + " '" + ContentFolder().string() +
                                        "' '" + (dir / "out").string() + "' -j2 --quiet 2>&1");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("kit_seconds", std::to_string(seconds));
    ASSERT_EQ(r.exitCode, 0) << r.out;

    int files = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir / "out")) {
        if (!e.is_regular_file())
            continue;
        const std::string relative = fs::relative(e.path(), dir / "out").generic_string();
        // The units' stamps hold dates; the settings file is only seeded,
        // and the game rewrites it.
        if (relative.rfind(".contentkit/stamps/", 0) == 0 || relative == ".contentkit/built" ||
            relative == "Meridane.INI")
            continue;
        ++files;
        ASSERT_TRUE(fs::is_regular_file(bin / relative)) << relative << " is not in the build";
        EXPECT_TRUE(test::ReadFile(e.path()) == test::ReadFile(bin / relative)) << relative << " differs";
    }
    EXPECT_GT(files, 100);
    for (const char* archive : {"Divers", "Musiques", "Dialogue", "WarpZbuf", "Bruitage", "Voix", "Objets3D", "Automate"})
        EXPECT_TRUE(fs::exists(dir / "out" / "BigFile" / (std::string(archive) + ".bf"))) << archive;
}

} // namespace
