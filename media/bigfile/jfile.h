// In-memory files: one archive entry read whole, with calls shaped like the
// C runtime's. They live in namespace jfile so that they never stand in for
// the C library's own functions.
#pragma once

#include <memory>

class CBigFileManager;

namespace jfile {

struct JFILE {
    std::unique_ptr<char[]> buffer;  // the whole entry
    int offset = 0;                  // read position
    int size = 0;                    // the entry's stored length
    int reserved = 0;
};

// The manager that fopen reads through: the general archive, set by the
// game at start-up (null until then; fopen then fails).
void SetGeneralArchive(CBigFileManager* manager);
CBigFileManager* GeneralArchive();

// The whole entry, or null. Binary unless mode holds 't'; in text the CR LF
// pairs become LF, size stays the stored length and the bytes after the
// translated text are zero.
JFILE* fopen(const char* name, const char* mode);
JFILE* fopen(CBigFileManager* manager, const char* name, const char* mode);
// Bytes copied (at most what is left).
int fread(void* destination, unsigned size, unsigned count, JFILE* file);
// 0, or 1 for null.
int fclose(JFILE* file);
// The next byte, or 0 at the end.
char fgetc(JFILE* file);
// Steps back one byte (the buffer is not changed); returns c.
int ungetc(int c, JFILE* file);
int feof(JFILE* file);
// Origin 0 from the start, 1 from here, 2 back from the end; a negative
// result becomes 0.
void fseek(JFILE* file, int offset, int origin);
long ftell(JFILE* file);
int FILE_WriteLog();

} // namespace jfile
