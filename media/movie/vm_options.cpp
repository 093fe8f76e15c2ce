/*
 * Holds the player's options, the defaults they start from, and their file form. Constructing a
 * record or calling RestoreDefault copies the DEF_ variables in, and SetDefault copies a record
 * back into them, which changes what later records start with. Save and Load share one field walk,
 * so both use the same order. Load takes values as they stand in the file; Sanitize brings them
 * into range afterwards.
 */
#include "media/movie/vm_options.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>

#include "platform/host/data_path.h"

int DEF_FF_NBBLKS = 64, DEF_FF_BLKSIZE = 8, DEF_FF_PRIORITYBOOST = 0;
float DEF_ISEND_FPS = 15.0f, DEF_ISEND_KVFFPS = 0.0f;
int DEF_ISEND_USEKVFFPS = 0, DEF_ISEND_WAITVBL = 0, DEF_ISEND_DISPLAYFPS = 0, DEF_ISEND_AUTOSKIP = 1,
    DEF_ISEND_STEP = 0, DEF_ISEND_BLITFLAGS = 0, DEF_SOUND_ON = 1, DEF_DS_DSCUT = 8, DEF_DS_DSMULT = 2,
    DEF_BSD_NBBUFS = 64, DEF_BIC_NBBUFS = 64, DEF_BID_NBBUFS = 2;

namespace {

// The file order of the 17 values.
template <typename Visit>
void ForEachFileField(VM_OPTIONS& o, Visit visit)
{
    visit(o.FF_NBBLKS);
    visit(o.FF_BLKSIZE);
    visit(o.FF_PRIORITYBOOST);
    visit(o.ISEND_FPS);
    visit(o.ISEND_KVFFPS);
    visit(o.ISEND_USEKVFFPS);
    visit(o.ISEND_WAITVBL);
    visit(o.SOUND_ON);
    visit(o.DS_DSCUT);
    visit(o.DS_DSMULT);
    visit(o.BSD_NBBUFS);
    visit(o.BIC_NBBUFS);
    visit(o.BID_NBBUFS);
    visit(o.ISEND_DISPLAYFPS);
    visit(o.ISEND_BLITFLAGS);
    visit(o.ISEND_AUTOSKIP);
    visit(o.ISEND_STEP);
}

std::uint32_t Bits(int v) { return static_cast<std::uint32_t>(v); }
// Floats are stored by bit pattern, not converted: 15.0f is 0x41700000 and is written as the bytes
// 00 00 70 41.
std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }
void FromBits(int& v, std::uint32_t b) { v = static_cast<int>(b); }
void FromBits(float& v, std::uint32_t b) { v = std::bit_cast<float>(b); }

} // namespace

// ISEND_FULLSCREEN and MISC_ALLOWSCALING are left as they are.
void VM_OPTIONS::RestoreDefault()
{
    FF_NBBLKS = DEF_FF_NBBLKS;
    FF_BLKSIZE = DEF_FF_BLKSIZE;
    FF_PRIORITYBOOST = DEF_FF_PRIORITYBOOST;
    ISEND_FPS = DEF_ISEND_FPS;
    ISEND_KVFFPS = DEF_ISEND_KVFFPS;
    ISEND_USEKVFFPS = DEF_ISEND_USEKVFFPS;
    ISEND_WAITVBL = DEF_ISEND_WAITVBL;
    ISEND_DISPLAYFPS = DEF_ISEND_DISPLAYFPS;
    ISEND_AUTOSKIP = DEF_ISEND_AUTOSKIP;
    ISEND_STEP = DEF_ISEND_STEP;
    ISEND_BLITFLAGS = DEF_ISEND_BLITFLAGS;
    SOUND_ON = DEF_SOUND_ON;
    DS_DSCUT = DEF_DS_DSCUT;
    DS_DSMULT = DEF_DS_DSMULT;
    BSD_NBBUFS = DEF_BSD_NBBUFS;
    BIC_NBBUFS = DEF_BIC_NBBUFS;
    BID_NBBUFS = DEF_BID_NBBUFS;
}

// Changes the process-wide variables without a lock.
void VM_OPTIONS::SetDefault() const
{
    DEF_FF_NBBLKS = FF_NBBLKS;
    DEF_FF_BLKSIZE = FF_BLKSIZE;
    DEF_FF_PRIORITYBOOST = FF_PRIORITYBOOST;
    DEF_ISEND_FPS = ISEND_FPS;
    DEF_ISEND_KVFFPS = ISEND_KVFFPS;
    DEF_ISEND_USEKVFFPS = ISEND_USEKVFFPS;
    DEF_ISEND_WAITVBL = ISEND_WAITVBL;
    DEF_ISEND_DISPLAYFPS = ISEND_DISPLAYFPS;
    DEF_ISEND_AUTOSKIP = ISEND_AUTOSKIP;
    DEF_ISEND_STEP = ISEND_STEP;
    DEF_ISEND_BLITFLAGS = ISEND_BLITFLAGS;
    DEF_SOUND_ON = SOUND_ON;
    DEF_DS_DSCUT = DS_DSCUT;
    DEF_DS_DSMULT = DS_DSMULT;
    DEF_BSD_NBBUFS = BSD_NBBUFS;
    DEF_BIC_NBBUFS = BIC_NBBUFS;
    DEF_BID_NBBUFS = BID_NBBUFS;
}

void VM_OPTIONS::Save(const char* path) const
{
    host::FilePtr file = path ? host::OpenDataFile(path, "wb") : nullptr;
    if (!file)
        return;
    std::uint8_t bytes[kFileSize];
    int at = 0;
    // The walk wants a mutable record because Load writes through it; the visitor here only reads,
    // so the cast changes nothing.
    ForEachFileField(const_cast<VM_OPTIONS&>(*this), [&](auto& field) {
        const std::uint32_t b = Bits(field);
        for (int i = 0; i < 4; ++i)
            bytes[at++] = static_cast<std::uint8_t>(b >> (8 * i));
    });
    std::fwrite(bytes, 1, kFileSize, file.get());
}

void VM_OPTIONS::Load(const char* path)
{
    host::FilePtr file = path ? host::OpenDataFile(path, "rb") : nullptr;
    std::uint8_t bytes[kFileSize];
    // The whole file is read before a field is touched, so a short file never leaves a mix of
    // loaded and old values.
    if (!file || std::fread(bytes, 1, kFileSize, file.get()) != kFileSize) {
        RestoreDefault();
        return;
    }
    int at = 0;
    ForEachFileField(*this, [&](auto& field) {
        std::uint32_t b = 0;
        for (int i = 0; i < 4; ++i)
            b |= static_cast<std::uint32_t>(bytes[at++]) << (8 * i);
        FromBits(field, b);
    });
}

void VM_OPTIONS::Sanitize()
{
    FF_NBBLKS = std::clamp(FF_NBBLKS, 2, 4096);
    // FF_NBBLKS must be clamped first, as the upper limit is divided by it: 64 blocks allow a size
    // up to 1024, 4096 blocks up to 16. The limit therefore never falls below the lower bound of
    // 1.
    FF_BLKSIZE = std::clamp(FF_BLKSIZE, 1, 64 * 1024 * 1024 / 1024 / FF_NBBLKS);
    FF_PRIORITYBOOST = std::clamp(FF_PRIORITYBOOST, -2, 2);
    // The negated comparison catches NaN as well as zero and negative rates; isfinite catches
    // infinity.
    if (!(ISEND_FPS > 0.0f) || !std::isfinite(ISEND_FPS))
        ISEND_FPS = 15.0f;
    ISEND_FPS = std::min(ISEND_FPS, 1000.0f);
    DS_DSCUT = std::clamp(DS_DSCUT, 2, 64);
    DS_DSMULT = std::clamp(DS_DSMULT, 1, 16);
    BSD_NBBUFS = std::clamp(BSD_NBBUFS, 1, 1024);
    BIC_NBBUFS = std::clamp(BIC_NBBUFS, 1, 1024);
    // Two surfaces at least, since a picture is decoded into one while the one before it is kept
    // in the other.
    BID_NBBUFS = std::clamp(BID_NBBUFS, 2, 16);
}

// Returns null when memory runs out. The wrappers below use the pointer unchecked, except
// VMO_Destroy, where deleting null does nothing.
VM_OPTIONS* VMO_Create() { return new (std::nothrow) VM_OPTIONS; }
void VMO_Destroy(VM_OPTIONS* options) { delete options; }
void VMO_Load(VM_OPTIONS* options, const char* path) { options->Load(path); }
void VMO_Save(VM_OPTIONS* options, const char* path) { options->Save(path); }
void VMO_RestoreDefault(VM_OPTIONS* options) { options->RestoreDefault(); }
void VMO_SetDefault(VM_OPTIONS* options) { options->SetDefault(); }
