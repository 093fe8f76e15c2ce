/*
 * Answers version queries for one library name from a text kept in memory. A caller asks for the
 * size, has a buffer of at least that size filled, then queries pointers into that same buffer, so
 * the results live only as long as it does. The mutex guards the text; VerQueryValueA needs no
 * lock because it reads only the caller's copy.
 */
#include "platform/host/version_info.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/host/data_path.h"

namespace {

constexpr WORD kLanguage = 0x0409;
constexpr WORD kCodePage = 0x04B0;
constexpr std::size_t kTextSize = 64;

// The block handed out: translation first, then the version text.
struct Block {
    WORD translation[2];
    char fileVersion[kTextSize];
};

std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::string& Version()
{
    static std::string version = "4.07.00.0700";
    return version;
}

bool IsDirectSound(LPCSTR name) { return name != nullptr && host::EqualsNoCase(name, "dsound.dll"); }

} // namespace

DWORD GetFileVersionInfoSizeA(LPCSTR fileName, DWORD* handle)
{
    if (handle != nullptr)
        *handle = 0;
    std::lock_guard lock(Mutex());
    return IsDirectSound(fileName) && !Version().empty() ? sizeof(Block) : 0;
}

BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD, DWORD size, void* data)
{
    std::lock_guard lock(Mutex());
    // The text is tested again here, as it may have been emptied since the size was asked.
    if (!IsDirectSound(fileName) || Version().empty() || data == nullptr || size < sizeof(Block))
        return FALSE;
    Block block{};
    block.translation[0] = kLanguage;
    block.translation[1] = kCodePage;
    std::snprintf(block.fileVersion, sizeof block.fileVersion, "%s", Version().c_str());
    std::memcpy(data, &block, sizeof block);
    return TRUE;
}

BOOL VerQueryValueA(const void* data, LPCSTR subBlock, void** value, UINT* length)
{
    if (data == nullptr || subBlock == nullptr || value == nullptr || length == nullptr)
        return FALSE;
    auto* block = static_cast<Block*>(const_cast<void*>(data));
    if (host::EqualsNoCase(subBlock, "\\VarFileInfo\\Translation")) {
        *value = block->translation;
        *length = sizeof block->translation;
        return TRUE;
    }
    char expected[64];
    // With 0x0409 and 0x04B0 this gives \StringFileInfo\040904b0\FileVersion.
    std::snprintf(expected, sizeof expected, "\\StringFileInfo\\%04x%04x\\FileVersion", block->translation[0],
                  block->translation[1]);
    if (host::EqualsNoCase(subBlock, expected)) {
        *value = block->fileVersion;
        *length = static_cast<UINT>(std::strlen(block->fileVersion) + 1);
        return TRUE;
    }
    return FALSE;
}

void host::SetDirectSoundFileVersion(const std::string& version)
{
    std::lock_guard lock(Mutex());
    // Keeps at most 63 characters, leaving room for the closing zero in the block.
    Version() = version.substr(0, kTextSize - 1);
}
