/*
 * Tests how Windows library names become shared object files and are found on disk. ModuleFileName
 * rewrites or refuses a name, ModulePath looks for the resulting file in one folder, and
 * LoadLibraryA and host::Module are checked for giving null when nothing can be loaded.
 */
#include <gtest/gtest.h>

#include "platform/host/module.h"
#include "tests/support/fixtures.h"

namespace {

TEST(ModuleFileName, MapsWindowsNamesAndRefusesPaths)
{
    // A final .dll in any mix of case becomes .so, and other endings stay. Separators, a drive
    // colon and two dots in a row are refused wherever they stand, which is why "x..dll" fails
    // without naming a folder.
    struct Case {
        const char* name;
        const char* expected; // null: refused
    } cases[] = {
        {"spr_p6.dll", "spr_p6.so"},
        {"VM6_640x16.DLL", "VM6_640x16.so"},
        {"VM6_640.Dll", "VM6_640.so"},
        {"plain.so", "plain.so"},
        {"noext", "noext"},
        {".dll", ".dll"}, // nothing before the extension: kept as written
        {"a.dll.txt", "a.dll.txt"},
        {"", nullptr},
        {".", nullptr},
        {"..", nullptr},
        {"../x.dll", nullptr},
        {"x..dll", nullptr},
        {"sub/x.dll", nullptr},
        {"sub\\x.dll", nullptr},
        {"/usr/lib/x.so", nullptr},
        {"C:x.dll", nullptr},
    };
    for (const Case& c : cases) {
        auto file = host::ModuleFileName(c.name);
        if (c.expected) {
            // Stops before the empty optional would be dereferenced.
            ASSERT_TRUE(file.has_value()) << c.name;
            EXPECT_EQ(*file, c.expected) << c.name;
        } else {
            EXPECT_FALSE(file.has_value()) << c.name;
        }
    }
}

TEST(ModulePath, FindsTheFileInTheFolderOnlyWithoutRegardToCase)
{
    test::TempDir dir;
    test::WriteFile(dir / "VM6_640x16.so", "x");
    test::WriteFile(dir / "spr_P6.so", "x");
    // This folder matches "folder.dll" by name, so only a check of the entry's type can turn it
    // down.
    std::filesystem::create_directory(dir / "folder.so");

    EXPECT_EQ(host::ModulePath(dir.path(), "VM6_640x16.DLL"), dir / "VM6_640x16.so");
    EXPECT_EQ(host::ModulePath(dir.path(), "vm6_640X16.dll"), dir / "VM6_640x16.so");
    // The result carries the spelling found on disk, not the one asked for, as a case-sensitive
    // file system needs it to open the file.
    EXPECT_EQ(host::ModulePath(dir.path(), "SPR_p6.dll"), dir / "spr_P6.so");
    EXPECT_FALSE(host::ModulePath(dir.path(), "VM6_512x16.DLL"));
    EXPECT_FALSE(host::ModulePath(dir.path(), "folder.dll")) << "a folder is not a module";
    EXPECT_FALSE(host::ModulePath(dir.path(), "../VM6_640x16.DLL"));
}

TEST(LoadLibraryA, RefusesNamesThatAreNotPlainFilesOfTheProgramFolder)
{
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    EXPECT_EQ(LoadLibraryA("/lib/x86_64-linux-gnu/libm.so.6"), nullptr);
    EXPECT_EQ(LoadLibraryA("libm.so.6"), nullptr) << "no search path: only the program's folder";
    EXPECT_EQ(LoadLibraryA("..\\bin\\missing.dll"), nullptr);
    EXPECT_EQ(LoadLibraryA("missing_module.dll"), nullptr);
}

TEST(LoadLibraryA, NullHandlesAreHarmless)
{
    EXPECT_EQ(GetProcAddress(nullptr, "KVFPI_Init"), nullptr);
    EXPECT_EQ(FreeLibrary(nullptr), FALSE);
    // A failed load leaves an object that tests false and yields null symbols, so callers must
    // check before calling through one.
    host::Module none("missing_module.dll");
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Symbol<int (*)()>("anything"), nullptr);
}

} // namespace
