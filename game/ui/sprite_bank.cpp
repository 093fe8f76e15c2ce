/*
 * Loads one sprite bank file into an owned buffer and frees it again, reporting each failure
 * through InterfaceError. Load measures the archived file, allocates that many bytes and lets
 * Spr_Load fill them; the member buffer changes only once all of this has succeeded.
 */
#include "game/ui/sprite_bank.h"

#include <new>
#include <string>

#include "game/common/archives.h"
#include "game/common/shell_globals.h"
#include "game/ui/interface_report.h"
#include "media/bigfile/bf_stream.h"
#include "media/sprites/spr_library.h"

namespace {

// Banks of the interfaces are screen pictures: anything larger is a bad
// file, refused as the allocation it would need.
constexpr std::streamoff kMaxBankBytes = 64 << 20;
constexpr int kNoBuffer = -1;

// "<owner>::<operation>: " before the text; nothing without an owner.
std::string Prefixed(const char* owner, const char* operation, const char* text)
{
    // owner is dereferenced, so it must be an empty string rather than null. A %s inside text
    // survives here and is filled later by InterfaceError.
    return (*owner != 0 ? std::string(owner) + "::" + operation + ": " : std::string()) + text;
}

} // namespace

void CBanqueSprite::Load(const char* owner, const char* name)
{
    const std::string path = std::string(Path_BanquesSpr) + name;
    if (Loaded()) {
        InterfaceError(Prefixed(owner, "LoadBankSpr", "banque %s d\xe9j\xe0 charg\xe9" "e !").c_str(), path.c_str());
        return;
    }
    std::streamoff size = -1;
    {
        // The inner block closes this stream before Spr_Load is given the same path.
        basic_bfifstream in(&bfDivers, path.c_str(), std::ios::binary);
        if (!in.is_open()) {
            InterfaceError(Prefixed(owner, "LoadBankSpr", "l'ouverture du fichier %s n'a pu \xea" "tre effectu\xe9" "e").c_str(),
                           path.c_str());
            return;
        }
        in.seekg(0, std::ios::end);
        size = in.tellg();
    }
    std::unique_ptr<std::uint8_t[]> buffer;
    // An empty file, a failed tellg (-1), a size over the limit and a failed allocation all leave
    // buffer null, reported below as error -1.
    if (size > 0 && size <= kMaxBankBytes)
        buffer.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(size)]);
    const int error = buffer ? Spr_Load(path.c_str(), buffer.get(), static_cast<std::size_t>(size)) : kNoBuffer;
    if (error != 0) {
        InterfaceError("le chargement de la banque de sprite %s \xe0 retourn\xe9 l'erreur %d", path.c_str(), error);
        return;
    }
    iBuffer = std::move(buffer);
}

void CBanqueSprite::Unload(const char* owner)
{
    if (!Loaded()) {
        InterfaceError("%s", Prefixed(owner, "UnloadBankSpr", "banque non charg\xe9" "e !").c_str());
        return;
    }
    Free();
}
