// CBigFileManager: one open .bf archive and numbered handles on files
// inside it or, on request, on plain files on disk.
//
// Every handle of a manager shares the one archive file, so each operation
// on an archive entry holds the manager's lock for its whole step; the
// sound library's streaming threads read through the same managers as the
// main thread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "media/bigfile/bigfile_base.h"
#include "platform/host/data_path.h"

inline constexpr int CBF_BINARY = 0x8000;
inline constexpr int CBF_TEXT = 0x4000;

// One open archive entry.
struct tagCBFHandleInfo {
    tagCBFFileInfo* file;
    std::uint64_t pos;  // absolute position of the next byte in the archive file
    std::uint64_t end;  // fileoffset + filelength, relative to seekdatas
    int eof;            // a read reached the end
    int mode;           // CBF_BINARY or CBF_TEXT
};

class CBigFileManager : public CBigFileBase {
public:
    explicit CBigFileManager(unsigned maxfiles);
    ~CBigFileManager() override;

    void Uninitialize() override;
    int Initialize(int version) override;
    int Open(const char* name) override;
    int Close() override;
    int IsOpen() const { return opened; }
    const char* GetBFName() const { return opened ? bigfilename.c_str() : nullptr; }
    std::FILE* GetBFFile() const { return bf.get(); }

    // CBF_BINARY opens in binary; any other mode in text, where each CR LF
    // pair reads as one LF (counted as two bytes by FileTell and FileSeek).
    int OpenFile(const char* name, int* handle, int mode);
    int ReadFile(int handle, void* buffer, unsigned size, unsigned* read);
    int WriteFile(int, const void*, unsigned, unsigned*) { return 0; }
    int UngetFile(int, void*, unsigned, unsigned*) { return 0; }
    int EndOfFile(int handle);
    unsigned FileLength(int handle);
    unsigned FileTell(int handle);
    // Origin 0 start, 1 current, 2 end; for an archive entry the offset of
    // origin 2 counts back from the end.
    int FileSeek(int handle, int offset, unsigned origin);
    int CloseFile(int handle);

    void SetProgressCallback(void (*callback)(int), int modulo)
    {
        fprogress = callback;
        progressmod = modulo > 0 ? static_cast<unsigned>(modulo) : 1;
    }
    void UseBigFile(int value) { usebf = value; }
    void LookDiskFirst(int value) { lookdiskfirst = value; }

private:
    struct Slot {
        host::FilePtr disk;
        int diskMode = CBF_BINARY;
        std::unique_ptr<tagCBFHandleInfo> entry;
        bool InUse() const { return disk != nullptr || entry != nullptr; }
    };

    Slot* SlotOf(int handle);
    int FreeSlot() const;
    int ReadDirectory(unsigned depth);
    bool ReadBytes(void* buffer, std::size_t size);
    bool ReadU32(std::uint32_t& value);
    void Discard();

    host::FilePtr bf;
    std::vector<Slot> files;
    unsigned maxfilesopened;
    int usebf = 1;
    int lookdiskfirst = 0;
    unsigned progress = 0;
    unsigned progressmod = 0;
    void (*fprogress)(int) = nullptr;
    // While the directory is read: where the archive file stands, its size
    // and the entries read so far, to bound what the directory may claim.
    std::uint64_t dirpos = 0;
    std::uint64_t bfsize = 0;
    std::uint32_t entriesread = 0;
};
