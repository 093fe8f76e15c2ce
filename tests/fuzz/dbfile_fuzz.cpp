// The .db loader over arbitrary bytes: a load either fails with the format's
// error or gives a database that saves, reloads to the same bytes, dumps and
// post-processes without fault.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "engine/core/db_dump.h"
#include "engine/core/db_file.h"
#include "engine/core/db_postprocess.h"
#include "engine/core/exception.h"

namespace {

std::string Saved(const Vezaziz::CDBDatabase& db)
{
    std::ostringstream out;
    Vezaziz::Save(out, db);
    return out.str();
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Vezaziz::CDBDatabase db;
    bool loaded = true;
    try {
        Vezaziz::Load(data, size, db);
    } catch (const Vezaziz::CException& e) {
        Require(std::strcmp(e.what(), Vezaziz::kInvalidDBFile) == 0);
        loaded = false;
    }

    // The stream reader agrees with the memory reader.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Vezaziz::CDBDatabase viaStream;
    try {
        Vezaziz::Load(in, viaStream);
        Require(loaded);
    } catch (const Vezaziz::CException&) {
        Require(!loaded);
    }
    if (!loaded)
        return 0;

    const std::string saved = Saved(db);
    Require(saved == Saved(viaStream));
    Vezaziz::CDBDatabase again;
    Vezaziz::Load(saved.data(), saved.size(), again);
    Require(Saved(again) == saved);

    std::ostringstream dump;
    dump << db;

    try {
        db.Update(Vezaziz::CDBDatabase::packAnimations);
        Saved(db);
    } catch (const Vezaziz::CException& e) {
        Require(std::strcmp(e.what(), Vezaziz::kInvalidDBMesh) == 0);
    }
    return 0;
}
