// Loading a bank: the tag, then the body into the caller's buffer, checked
// against its real length before the module converts anything in it.
#include <cstdio>
#include <cstring>

#include "media/sprites/spr_format.h"
#include "media/sprites/spr_library.h"
#include "platform/host/data_path.h"

namespace spr {
namespace {

// One open bank file, through the callbacks or from the data folder.
class BankFile {
public:
    explicit BankFile(const char* name)
    {
        if (OpenProc)
            iHandle = OpenProc(name, userdata);
        else
            iFile = host::OpenDataFile(name, "rb");
    }
    ~BankFile() { Close(); }
    BankFile(const BankFile&) = delete;
    BankFile& operator=(const BankFile&) = delete;

    bool IsOpen() const { return iHandle != 0 || iFile != nullptr; }
    // Up to length bytes; never the callbacks' "everything" of length 0.
    std::size_t Read(void* buffer, std::size_t length)
    {
        if (length == 0)
            return 0;
        if (iHandle) {
            const auto ask = static_cast<std::uint32_t>(length > 0xFFFFFFFFu ? 0xFFFFFFFFu : length);
            const std::size_t got = ReadProc(iHandle, buffer, ask, userdata);
            return got > length ? length : got;
        }
        return std::fread(buffer, 1, length, iFile.get());
    }
    void Close()
    {
        if (iHandle && CloseProc)
            CloseProc(iHandle, userdata);
        iHandle = 0;
        iFile.reset();
    }

private:
    std::intptr_t iHandle = 0;
    host::FilePtr iFile;
};

bool TagIs(const char* tag, const char* expected) { return std::memcmp(tag, expected, kTagSize) == 0; }

int LoadBank(const char* name, void* buffer, std::size_t capacity, bool spw)
{
    if (!name || !buffer)
        return SPR_ERR_PARAMS;
    BankFile file(name);
    if (!file.IsOpen()) {
        std::snprintf(errmess, sizeof errmess, "%s", name);
        return SPR_ERR_NOTFOUND;
    }
    char tag[kTagSize];
    if (file.Read(tag, kTagSize) != kTagSize ||
        !(spw ? TagIs(tag, kSpwTag) : (TagIs(tag, kSprTag) || TagIs(tag, kSprTag1))))
        return SPR_ERR_NOTSPR;
    // The body is read with the buffer's size as the limit; a byte more
    // means the bank does not fit.
    const std::size_t length = file.Read(buffer, capacity);
    char extra;
    const bool larger = length == capacity && file.Read(&extra, 1) == 1;
    file.Close();
    if (larger)
        return SPR_ERR_PARAMS;
    if (length == 0) {
        std::snprintf(errmess, sizeof errmess, "%s", name);
        return SPR_ERR_NOTFOUND;
    }
    if (int error = Validate(buffer, length))
        return error;

    auto* body = static_cast<std::uint8_t*>(buffer);
    const std::uint32_t flags = ReadU32(body);
    if ((flags & kColour555) && video.colmode == 0 && routines.Extern_Conv_Spr32_64 &&
        !routines.Extern_Conv_Spr32_64(body))
        return SPR_ERR_NOTSPR;
    std::uint8_t* p = body;
    if (flags & kPalette512) {
        if (routines.Extern_Spr_Convpal32)
            routines.Extern_Spr_Convpal32(body);
        p += 512;
    }
    if (flags & kPalette1024) {
        // The block follows the flags word and the first block.
        if (routines.Extern_Spr_Convpal16)
            routines.Extern_Spr_Convpal16(p + 4);
        p += 1024;
    }
    nbspr = static_cast<int>(ReadU32(p + 4));
    const Attributes a = DecodeFlags(flags);
    sprpal = static_cast<std::uint8_t>(a.sprpal);
    spralpha = static_cast<std::uint8_t>(a.spralpha);
    sprcomp = static_cast<std::uint8_t>(a.sprcomp);
    sprcol = static_cast<std::uint8_t>(a.sprcol);
    sprombre = static_cast<std::uint8_t>(a.sprombre);
    sprcoord = static_cast<std::uint8_t>(a.sprcoord);
    return SPR_OK;
}

} // namespace
} // namespace spr

int Spr_Load(const char* name, void* buffer, std::size_t capacity) { return spr::LoadBank(name, buffer, capacity, false); }

int Spw_Load(const char* name, void* buffer, std::size_t capacity) { return spr::LoadBank(name, buffer, capacity, true); }
