// Scene databases from the command line:
//   dbtool dump FILE.db       prints the readable summary
//   dbtool copy IN.db OUT.db  loads IN and writes it as version 11
// A bad file ends the program with status 1 and the reason on stderr.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/core/db_dump.h"
#include "engine/core/db_file.h"
#include "engine/core/exception.h"

namespace {

int Usage()
{
    std::cerr << "usage: dbtool dump FILE.db\n       dbtool copy IN.db OUT.db\n";
    return 2;
}

Vezaziz::CDBDatabase LoadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Vezaziz::CException("cannot open " + path);
    Vezaziz::CDBDatabase db;
    db.Load(in);
    return db;
}

// Written beside the target and renamed over it, so a failed write never
// leaves a half file under the target's name.
void SaveFile(const Vezaziz::CDBDatabase& db, const std::string& path)
{
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out)
            throw Vezaziz::CException("cannot create " + partial);
        try {
            db.Save(out);
            out.close();
            if (!out)
                throw Vezaziz::CException(Vezaziz::kWriteDBFile);
        } catch (...) {
            out.close();
            std::remove(partial.c_str());
            throw;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::remove(partial.c_str());
        throw Vezaziz::CException("cannot write " + path + ": " + error.message());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    try {
        if (command == "dump" && argc == 3) {
            std::cout << LoadFile(argv[2]);
            return std::cout ? 0 : 1;
        }
        if (command == "copy" && argc == 4) {
            SaveFile(LoadFile(argv[2]), argv[3]);
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return Usage();
}
