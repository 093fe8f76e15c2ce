// The movie reader: walks a KVF movie block set by block set, block by
// block, through the read-ahead fetcher.
#pragma once

#include <atomic>
#include <cstdio>

#include "media/movie/file_fetcher.h"
#include "media/movie/kvf_format.h"
#include "media/movie/vm_options.h"

// State of one open movie: the fetcher, the headers read last and the counters that tell where the
// reader stands. The headers are overwritten by the next read, so a block's lengths and id have to
// be used before read_blkheader runs again.
struct FEED_INFOS {
    FileFetcher ff;
    int totaltoread = 0;
    int totalread = 0;
    int totalframes = 0;
    std::atomic<int> curframe{0}; // advanced by the picture thread
    std::atomic<int> eoi{0};
    int version = 0;
    KVF_HEADER kvfheader;
    // len is a running count of what remains in the set, and is_EOBS tests it.
    KVF_BLKSETHEADER blksetheader;
    KVF_BLKHEADER blkheader;
    int channels = 1;
    int rate = 0;
    int soundflag = 0;

    int open(const char* path, const VM_OPTIONS* options);
    int open(std::FILE* file, const VM_OPTIONS* options);
    int close() { return ff.Close(); }

    int read_blksetheader();
    int read_blkheader();
    // Counts nothing itself: the caller must follow with update_file_count and
    // update_blkset_count, as BUFSTATE::LoadFrom does, or is_EOF and is_EOBS fall behind.
    int read_bytes(char* dst, int n) { return ff.FetchBytes(dst, n); }
    int GetBlockLen() const { return blkheader.UsefulLen(); }
    // The amount to fetch, where GetBlockLen is the amount to use; LoadFrom sizes its buffer by
    // this one.
    int GetBlockLenToRead() const { return blkheader.LenToRead(); }
    void update_file_count(int n) { totalread += n; }
    void update_blkset_count(int n) { blksetheader.len -= n; }
    void update_frame_count(int n) { curframe += n; }
    bool is_EOF() const { return totalread >= totaltoread; }
    bool is_EOBS() const { return blksetheader.len <= 0; }
    // True from the last frame on: with 100 frames, once curframe reaches 99.
    bool is_EOI() const { return eoi || curframe >= totalframes - 1; }
    int Suspend() { return ff.Suspend(); }
    int Resume() { return ff.Resume(); }

    int GetBPP() const { return kvfheader.nb_bits_pxl; }
    int GetWidth() const { return kvfheader.largeur; }
    int GetHeight() const { return kvfheader.hauteur; }
    int GetBlockID() const { return blkheader.id; }
    int GetChannels() const { return channels; }
    int GetRate() const { return rate; }
    int GetTotalFrames() const { return totalframes; }
    int GetPlayedFrames() const { return curframe; }
    int HasSound() const { return soundflag; }
    int GetVersion() const { return version; }

private:
    int finish_open(const VM_OPTIONS* options);
};
