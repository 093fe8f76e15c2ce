/*
 * Hands each call to the member function that does the work on the manager passed in, so no state
 * is kept here: errors, current directory and handles belong to that manager. A caller creates a
 * manager, runs CBF_Initialize to give it handle slots, opens an archive, then opens, reads and
 * closes entries by number. Except in the kill call, the manager pointer is used without a test
 * and must not be null.
 */
#include "media/bigfile/bigfile_flat.h"

#include <new>

// The constructor only stores the 256; the slots themselves are made by CBF_Initialize, and until
// then no handle can be opened.
CBigFileManager* CBFMGR_CreateBigFileManager() { return new (std::nothrow) CBigFileManager(256); }
void CBFMGR_KillBigFileManager(CBigFileManager* m) { delete m; }
int CBFMGR_Open(CBigFileManager* m, const char* name) { return m->Open(name); }
int CBFMGR_Close(CBigFileManager* m) { return m->Close(); }
std::FILE* CBFMGR_GetBFFile(CBigFileManager* m) { return m->GetBFFile(); }
int CBFMGR_OpenFile(CBigFileManager* m, const char* name, int* handle) { return m->OpenFile(name, handle, CBF_BINARY); }
// Text or binary is fixed here for the life of the handle; a read cannot change it.
int CBFMGR_OpenFileText(CBigFileManager* m, const char* name, int* handle) { return m->OpenFile(name, handle, CBF_TEXT); }
int CBFMGR_ReadFile(CBigFileManager* m, int handle, void* buffer, unsigned size, unsigned* read)
{
    return m->ReadFile(handle, buffer, size, read);
}
int CBFMGR_EndOfFile(CBigFileManager* m, int handle) { return m->EndOfFile(handle); }
unsigned CBFMGR_FileLength(CBigFileManager* m, int handle) { return m->FileLength(handle); }
unsigned CBFMGR_FileTell(CBigFileManager* m, int handle) { return m->FileTell(handle); }
int CBFMGR_CloseFile(CBigFileManager* m, int handle) { return m->CloseFile(handle); }
int CBFMGR_FileSeek(CBigFileManager* m, int handle, int offset, unsigned origin) { return m->FileSeek(handle, offset, origin); }
// Looked at by each later CBFMGR_OpenFile. CBFMGR_Open of another archive sets it back to 1, so
// call this afterwards.
void CBFMGR_UseBigFile(CBigFileManager* m, int value) { m->UseBigFile(value); }
void CBFMGR_LookDiskFirst(CBigFileManager* m, int value) { m->LookDiskFirst(value); }
void CBFMGR_SetProgressCallback(CBigFileManager* m, void (*callback)(int), int modulo)
{
    m->SetProgressCallback(callback, modulo);
}

int CBF_IsBigFile(CBigFileManager* m, const char* name) { return m->IsBigFile(name); }
const char* CBF_GetBFName(CBigFileManager* m) { return m->GetBFName(); }
int CBF_GetLastError(CBigFileManager* m) { return m->GetLastError(); }
char* CBF_GetErrorString(CBigFileManager* m, int code, int subcode) { return m->GetErrorString(code, subcode); }
char* CBF_GetLastErrorString(CBigFileManager* m) { return m->GetLastErrorString(); }
// For a bad handle the subcode is the handle number itself.
int CBF_GetLastErrorSubCode(CBigFileManager* m) { return m->GetLastErrorSubCode(); }
const char* CBF_GetVersion(CBigFileManager* m) { return m->GetVersion(); }
int CBF_IsOpen(CBigFileManager* m) { return m->IsOpen(); }
int CBF_Initialize(CBigFileManager* m, int version) { return m->Initialize(version); }
int CBF_FindFirst(CBigFileManager* m, tagCBFFindInfo* find) { return m->FindFirst(find); }
int CBF_FindNext(CBigFileManager* m, tagCBFFindInfo* find) { return m->FindNext(find); }
int CBF_PushCurrentDir(CBigFileManager* m) { return m->PushCurrentDir(); }
int CBF_PopCurrentDir(CBigFileManager* m) { return m->PopCurrentDir(); }
int CBF_PopDir(CBigFileManager* m) { return m->PopDir(); }
int CBF_SetCurrentDirectory(CBigFileManager* m, const char* path) { return m->SetCurrentDirectoryA(path); }
int CBF_ChangeDirectory(CBigFileManager* m, const char* name) { return m->ChangeDirectory(name); }
int CBF_GetDirectoryName(CBigFileManager* m, char* buffer, int size) { return m->GetDirectoryName(buffer, size); }
