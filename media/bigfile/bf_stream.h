// Standard input streams over one archive entry: loaders read their files
// as std::istream through a CBigFileManager handle.
//
// Binary handles read through a small get area (one manager read per 4 KiB
// instead of one per character); what callers see, bytes and positions, is
// the same as reading unbuffered, except that the character just read can
// be put back. Text handles read one character at a time, since CR LF
// folding makes character counts and file positions differ.
#pragma once

#include <ios>
#include <istream>
#include <memory>
#include <streambuf>

class CBigFileManager;

class basic_bffilebuf : public std::streambuf {
public:
    explicit basic_bffilebuf(CBigFileManager* manager, int unused = 0);
    ~basic_bffilebuf() override;
    basic_bffilebuf(const basic_bffilebuf&) = delete;
    basic_bffilebuf& operator=(const basic_bffilebuf&) = delete;

    // Opens in binary when mode holds std::ios::binary, else in text. Null
    // when an entry is already open or the manager refuses.
    basic_bffilebuf* open(const char* name, std::ios_base::openmode mode);
    // Null when nothing was open or the manager refused.
    basic_bffilebuf* close();
    bool is_open() const { return fileHandle >= 0; }
    CBigFileManager* manager() const { return bfm; }

protected:
    int_type underflow() override;
    std::streamsize xsgetn(char* destination, std::streamsize count) override;
    int_type pbackfail(int_type c) override;
    int_type overflow(int_type c) override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;
    std::streambuf* setbuf(char* buffer, std::streamsize size) override;
    int sync() override;

private:
    static constexpr std::size_t kBufferSize = 4096;

    // Where the handle stood before the characters of the get area were read.
    pos_type Position();
    // Puts the handle where the caller is and drops the get area.
    bool DropBuffer();

    int fileHandle = -1;
    CBigFileManager* const bfm;
    bool closef = false;
    bool binary = true;
    unsigned bufferStart = 0;  // FileTell before the get area was filled
    std::unique_ptr<char[]> buffer;
};

class basic_bfifstream : public std::istream {
public:
    basic_bfifstream(CBigFileManager* manager, const char* name, std::ios_base::openmode mode = std::ios::in);
    explicit basic_bfifstream(CBigFileManager* manager);
    ~basic_bfifstream() override;

    bool is_open() const { return fb->is_open(); }
    void close();
    basic_bffilebuf* rdbuf() const { return fb.get(); }

private:
    std::unique_ptr<basic_bffilebuf> fb;
};

using bffilebuf = basic_bffilebuf;
using bfifstream = basic_bfifstream;
