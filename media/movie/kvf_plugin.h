// The movie-frame decoder plug-in: a module chosen by the movie width,
// "VM6_<width>x16.DLL" else "VM6_<width>.DLL" (loaded from the program's
// folder only), started for the display depth and called once per picture.
#pragma once

#include <string>
#include <vector>

#include "media/movie/kvf_format.h"

using KVFPI_InitProc = int (*)(int depth, int height, int width, const KVF_HEADER* header);
using KVFPI_DecodeFrameProc = int (*)(const void* data, void* previous, void* output);
using KVFPI_CleanupProc = void (*)();
// Optional: the same decode with the picture's length, which a module of
// this program exports and the player prefers.
using KVFPI_DecodeFrameBoundedProc = int (*)(const void* data, int size, const void* previous, void* output);

// The module names tried for a width, in order.
std::vector<std::string> KvfDllNames(int width);

// start 0: load and bind only (the result is then VM_ERR_DLLREFUSED). With
// a plug-in already open for that depth: VM_ERR_DLLOPEN, and it is kept.
int OpenKvfDll(const KVF_HEADER* header, int depth, int start);
int CloseKvfDll();
// True while a started plug-in is usable.
bool KvfDllOpened();
// Decodes one picture of size bytes; the classic entry when the module has
// no bounded one.
int KvfDllDecodeFrame(const void* data, int size, const void* previous, void* output);
