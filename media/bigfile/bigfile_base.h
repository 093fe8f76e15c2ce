// CBigFileBase: the directory tree of one .bf archive, the current
// directory and its stack, the error codes and the archive's lock.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/critical_section.h"

// The version callers compile against; Initialize warns on another.
inline constexpr int VORNBF_VERSION = 2052;

enum {
    CBF_ERR_UNDEFINED_SILENT = -5000,
    CBF_ERR_UNDEFINED = -5050,
    CBF_ERR_CANNOT_OPEN = -5100,
    CBF_ERR_FILE_IO = -5110,
    CBF_ERR_MEMORY = -5120,
    CBF_ERR_FATAL = -5130,
    CBF_ERR_BAD_PARAMETER = -5360,
    CBF_ERR_STACK_FULL = -5500,
    CBF_ERR_STACK_EMPTY = -5510,
    CBF_ERR_NO_MORE_ENTRIES = -5520,
    CBF_ERR_INVALID_BIGFILE = -5530,
    CBF_ERR_SEEK = -5540,
    CBF_ERR_BAD_HANDLE = -5550,
    CBF_ERR_CRITICAL_SECTION = -5560,
};

struct tagCBFFileInfo {
    std::uint32_t filelength;
    std::uint32_t filecomp;  // stored, never used: bytes are served as stored
    std::uint32_t fileoffset;
};

struct tagCBFDirectoryInfo;

struct tagCBFEntryInfo {
    std::string name;
    std::uint32_t flags = 0;  // bit 0 directory, bit 1 file, others kept
    // The entry's record: its sub-directory when bit 0 is set, else its file.
    std::unique_ptr<tagCBFDirectoryInfo> directory;
    std::unique_ptr<tagCBFFileInfo> file;
};

struct tagCBFDirectoryInfo {
    std::uint32_t nentries = 0;
    std::vector<tagCBFEntryInfo> entries;  // sorted by name, case ignored
    tagCBFDirectoryInfo* father = nullptr;
};

// A directory listing's cursor, owned by the caller.
struct tagCBFFindInfo {
    unsigned findcurentry;
    tagCBFDirectoryInfo* findcurdir;
    tagCBFEntryInfo* entry;
    tagCBFFileInfo* fi;  // null when the entry is not a file
};

class CBigFileBase {
public:
    CBigFileBase();
    virtual ~CBigFileBase();
    CBigFileBase(const CBigFileBase&) = delete;
    CBigFileBase& operator=(const CBigFileBase&) = delete;

    virtual void Uninitialize();
    virtual void DefaultAll();
    virtual int Initialize(int version);
    virtual int Open(const char* name) = 0;
    virtual int Close() = 0;

    int IsBigFile(const char* name);
    int GetLastError() const { return lasterrorcode; }
    int GetLastErrorSubCode() const { return suberrorcode; }
    // Both return the library's text buffer (one per thread).
    char* GetErrorString(int code, int subcode);
    char* GetLastErrorString() { return GetErrorString(lasterrorcode, suberrorcode); }
    const char* GetVersion() const { return version; }

    int FindFirst(tagCBFFindInfo* find);
    int FindNext(tagCBFFindInfo* find);
    int PushCurrentDir();
    int PopCurrentDir();
    int PopDir();
    int SetCurrentDirectoryA(const char* path);
    int ChangeDirectory(const char* name);
    int GetDirectoryName(char* buffer, int size);

protected:
    void SetLastError(int code, int subcode)
    {
        lasterrorcode = code;
        suberrorcode = subcode;
    }
    void DefaultDirectory(tagCBFDirectoryInfo& directory);
    // Index at which a name goes: after every entry that does not compare
    // greater.
    std::size_t GetInsertEntry(const char* name) const;
    // Adds to the current directory; refuses a second entry of the same
    // kind and name. The new sub-directory is handed out for a directory.
    int AddEntry(const char* name, std::uint32_t flags, const tagCBFFileInfo* file, tagCBFDirectoryInfo** added);
    // The entry of the current directory with that name whose flags hold
    // all the asked bits, or null.
    tagCBFEntryInfo* FindEntry(const char* name, std::uint32_t flags);
    tagCBFFileInfo* FindFile(const char* name);
    template <typename Accept>
    tagCBFEntryInfo* FindInRun(const char* name, Accept accept);
    void SetCurrentDir(tagCBFDirectoryInfo* directory) { currentdir = directory; }
    void FreeDatas();
    // Splits at every '\\' and '/': a leading separator gives an empty first
    // component, doubled separators empty ones, a trailing one nothing.
    static std::vector<std::string> GetRepList(const char* path);
    static bool ValidHeader(const unsigned char* header);

    std::string bigfilename;
    tagCBFDirectoryInfo root;
    tagCBFDirectoryInfo* currentdir = &root;
    unsigned totalfiles = 0;
    unsigned totaldir = 0;
    unsigned seekfordataoffset = 0;
    unsigned seekfordiroffset = 0;
    unsigned seekdatas = 0;
    unsigned seekdir = 0;
    std::uint64_t actualpos = 0;  // 0: unknown
    std::array<tagCBFDirectoryInfo*, 256> stackdir{};
    unsigned stacklevel = 0;
    const char* version = nullptr;
    int opened = 0;
    int lasterrorcode = 0;
    int suberrorcode = 0;
    CRITICAL_SECTION* bfaccesscritical = nullptr;
};
