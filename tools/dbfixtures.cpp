// Writes the .db test fixtures of tools/db_fixture_set.h into a folder:
//   dbfixtures tests/fixtures/db
//   dbfixtures tests/fixtures/fuzz/dbfile     (the same files, as fuzz seeds)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/db_fixture_set.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: dbfixtures FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const dbtest::CDBFixture& fixture : dbtest::FixtureSet()) {
        std::ofstream out(folder / fixture.name, std::ios::binary | std::ios::trunc);
        out.write(fixture.bytes.data(), static_cast<std::streamsize>(fixture.bytes.size()));
        out.close();
        if (!out) {
            std::cerr << "cannot write " << (folder / fixture.name).string() << "\n";
            return 1;
        }
    }
    return 0;
}
