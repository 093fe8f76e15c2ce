// The movie player's options, their defaults and the options file (17
// little-endian 32-bit values, 68 bytes, no header).
#pragma once

#include <cstdint>

struct VM_OPTIONS {
    int FF_NBBLKS;
    int FF_BLKSIZE;
    int FF_PRIORITYBOOST;
    float ISEND_FPS;
    float ISEND_KVFFPS;
    int ISEND_USEKVFFPS;
    int ISEND_WAITVBL;
    int ISEND_DISPLAYFPS;
    int ISEND_AUTOSKIP;
    int ISEND_STEP;
    int ISEND_BLITFLAGS;
    int ISEND_FULLSCREEN = 0;  // not one of the defaults
    int SOUND_ON;
    int DS_DSCUT;
    int DS_DSMULT;
    int BSD_NBBUFS;
    int BIC_NBBUFS;
    int BID_NBBUFS;
    int MISC_ALLOWSCALING = 0; // not one of the defaults

    static constexpr int kFileSize = 68;

    VM_OPTIONS() { RestoreDefault(); }
    void RestoreDefault();
    void SetDefault() const;
    // Nothing happens when the file cannot be created; a file that cannot
    // be read, or is short, gives the defaults.
    void Save(const char* path) const;
    void Load(const char* path);
    // Every count and size brought into the range the player can work with
    // (at least one buffer, a fetcher of at most 64 MB, a frame rate above 0).
    void Sanitize();
};

// The defaults that new records and RestoreDefault take.
extern int DEF_FF_NBBLKS, DEF_FF_BLKSIZE, DEF_FF_PRIORITYBOOST;
extern float DEF_ISEND_FPS, DEF_ISEND_KVFFPS;
extern int DEF_ISEND_USEKVFFPS, DEF_ISEND_WAITVBL, DEF_ISEND_DISPLAYFPS, DEF_ISEND_AUTOSKIP, DEF_ISEND_STEP,
    DEF_ISEND_BLITFLAGS, DEF_SOUND_ON, DEF_DS_DSCUT, DEF_DS_DSMULT, DEF_BSD_NBBUFS, DEF_BIC_NBBUFS, DEF_BID_NBBUFS;

VM_OPTIONS* VMO_Create();
void VMO_Destroy(VM_OPTIONS* options);
void VMO_Load(VM_OPTIONS* options, const char* path);
void VMO_Save(VM_OPTIONS* options, const char* path);
void VMO_RestoreDefault(VM_OPTIONS* options);
void VMO_SetDefault(VM_OPTIONS* options);
