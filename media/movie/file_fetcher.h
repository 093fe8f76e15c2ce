// Reads a file ahead of its consumer: a read-ahead thread fills a ring of
// fixed-size blocks, the consumer takes bytes in any amounts and waits for
// the block it needs. The file is a data name (resolved under the data
// folder) or a stream handed in already open.
//
// A file shorter than the size it is opened with ends the data where it
// ends: the block that finds nothing more is handed over empty and marked
// as the end, so neither thread waits for bytes that will never come.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/host/data_path.h"
#include "platform/host/handles.h"

struct FFBLKINFO {
    char* pbuf = nullptr;
    int bytesleft = 0;
    std::int64_t maxfileofs = -1; // offset of the block's last byte
    int blkofs = 0;
    bool end = false;             // filled by a read that found the end early
    HANDLE hevFree = nullptr;     // manual reset, set: the block may be filled
    HANDLE hevFull = nullptr;     // manual reset, set: the block may be taken

    // 1 when the stop event came first, 0 for the block's event, 9999 on a
    // time-out.
    int WaitForFree(HANDLE stop) const;
    int WaitForFull(HANDLE stop) const;
};

class FileFetcher {
public:
    FileFetcher() = default;
    ~FileFetcher() { Close(); }
    FileFetcher(const FileFetcher&) = delete;
    FileFetcher& operator=(const FileFetcher&) = delete;

    int Open(const char* path, int nbblks, int blksize) { return OpenAt(path, nbblks, blksize, 0); }
    int OpenAt(const char* path, int nbblks, int blksize, std::int64_t offset);
    // The stream stays the caller's; size is the number of bytes to read
    // from its current position.
    int Open(std::FILE* file, std::int64_t size, int nbblks, int blksize);

    // Copies n bytes to dst; VM_ERR_ENDOFDATA once the end of the data has
    // been reached (the bytes before it are copied), else 0.
    int FetchBytes(char* dst, int n);
    int Seek(std::int64_t offset);
    int Close();
    bool IsFinished() const { return curfileofs >= filesize || iEnded; }
    int Suspend();
    int Resume();
    int SetPriority(int priority);
    int SetMinWaitMS(int ms)
    {
        msdelay = ms;
        return 0;
    }

    std::int64_t FileSize() const { return filesize; }
    std::int64_t Offset() const { return curfileofs; }

private:
    int Start(std::int64_t offset);
    int StartThread();
    void StopThread();
    static DWORD Thread(LPVOID self);
    void ReadAhead();
    std::size_t ReadInto(char* dst, std::size_t n);
    void EmptyBlock(FFBLKINFO& block);

    HANDLE requestsuicide = nullptr;
    std::atomic<int> suicidedone{0};
    std::atomic<int> msdelay{0};
    int usehfile = 1;
    std::FILE* file = nullptr;      // the stream in use (owned through hfile when opened by name)
    std::int64_t startfilepos = 0;
    host::FilePtr hfile;
    int blksize = 0;
    int nbblks = 0;
    std::unique_ptr<char[]> pbuf;
    std::int64_t filesize = 0;
    std::unique_ptr<FFBLKINFO[]> pblk;
    HANDLE htFILEFETCH = nullptr;
    std::int64_t curfileofs = 0;
    std::int64_t nextblkfileofs = 0;
    int curblk = 0;
    int nextblk = 0;
    bool iEnded = false;            // the consumer met the early end
};

// The flat interface.
FileFetcher* FF_Create();
void FF_Destroy(FileFetcher* fetcher);
int FF_Close(FileFetcher* fetcher);
int FF_Open(FileFetcher* fetcher, const char* path, int nbblks, int blksize);
int FF_OpenAt(FileFetcher* fetcher, const char* path, int nbblks, int blksize, std::int64_t offset);
int FF_OpenFile(FileFetcher* fetcher, std::FILE* file, std::int64_t size, int nbblks, int blksize);
int FF_Seek(FileFetcher* fetcher, std::int64_t offset);
int FF_FetchBytes(FileFetcher* fetcher, char* dst, int n);
int FF_Suspend(FileFetcher* fetcher);
int FF_Resume(FileFetcher* fetcher);
int ffSetPriority(FileFetcher* fetcher, int priority);
int FF_SetMinWaitMS(FileFetcher* fetcher, int ms);
