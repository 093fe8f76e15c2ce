// The archive library as plain functions: one-line forwards, the manager
// first.
#pragma once

#include "media/bigfile/bigfile_manager.h"

// A manager for 256 handles, or null when memory runs out.
CBigFileManager* CBFMGR_CreateBigFileManager();
// Closes the archive if one is open and drops every handle, disk files included. Null is accepted,
// as it is by delete.
void CBFMGR_KillBigFileManager(CBigFileManager* manager);
int CBFMGR_Open(CBigFileManager* manager, const char* name);
// With an archive open this also closes the handles on plain disk files; with none open it returns
// 1 and leaves them alone.
int CBFMGR_Close(CBigFileManager* manager);
std::FILE* CBFMGR_GetBFFile(CBigFileManager* manager);
// Go by the result, 1 or 0, and not by the number: 0 is itself a valid handle.
int CBFMGR_OpenFile(CBigFileManager* manager, const char* name, int* handle);
int CBFMGR_OpenFileText(CBigFileManager* manager, const char* name, int* handle);
// Fewer bytes than asked, even none, still returns 1 at the end of the file; compare *read with
// size.
int CBFMGR_ReadFile(CBigFileManager* manager, int handle, void* buffer, unsigned size, unsigned* read);
int CBFMGR_EndOfFile(CBigFileManager* manager, int handle);
unsigned CBFMGR_FileLength(CBigFileManager* manager, int handle);
unsigned CBFMGR_FileTell(CBigFileManager* manager, int handle);
int CBFMGR_CloseFile(CBigFileManager* manager, int handle);
int CBFMGR_FileSeek(CBigFileManager* manager, int handle, int offset, unsigned origin);
void CBFMGR_UseBigFile(CBigFileManager* manager, int value);
void CBFMGR_LookDiskFirst(CBigFileManager* manager, int value);
// Set it before CBFMGR_Open, which makes the calls: -1 at the start, percentages, then -2 on
// success.
void CBFMGR_SetProgressCallback(CBigFileManager* manager, void (*callback)(int), int modulo);

int CBF_IsBigFile(CBigFileManager* manager, const char* name);
// Null while no archive is open. The text is the manager's own, so copy it before the next open or
// close.
const char* CBF_GetBFName(CBigFileManager* manager);
int CBF_GetLastError(CBigFileManager* manager);
char* CBF_GetErrorString(CBigFileManager* manager, int code, int subcode);
char* CBF_GetLastErrorString(CBigFileManager* manager);
int CBF_GetLastErrorSubCode(CBigFileManager* manager);
const char* CBF_GetVersion(CBigFileManager* manager);
int CBF_IsOpen(CBigFileManager* manager);
int CBF_Initialize(CBigFileManager* manager, int version);
int CBF_FindFirst(CBigFileManager* manager, tagCBFFindInfo* find);
int CBF_FindNext(CBigFileManager* manager, tagCBFFindInfo* find);
int CBF_PushCurrentDir(CBigFileManager* manager);
int CBF_PopCurrentDir(CBigFileManager* manager);
int CBF_PopDir(CBigFileManager* manager);
int CBF_SetCurrentDirectory(CBigFileManager* manager, const char* path);
int CBF_ChangeDirectory(CBigFileManager* manager, const char* name);
int CBF_GetDirectoryName(CBigFileManager* manager, char* buffer, int size);
