// Cinematics: KVF movies played by the movie player inside the game window,
// in its notification mode. The player decodes and times the frames on its
// own threads; its picture callback hands each frame to the main thread,
// which alone draws it into the window surface (with the subtitles when
// they are wanted) and presents it, while KVF_Play runs a message loop of
// its own until the movie ends or a key stops it. Headless, the count of
// the loop's frames alone says which picture each frame shows and when the
// movie is over, so that a run on the virtual clock comes out the same
// whatever the player's threads are doing.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "media/movie/vm_options.h"
#include "media/movie/vorn_movie.h"
#include "platform/host/critical_section.h"
#include "platform/host/gdi_types.h"
#include "platform/host/win32_window.h"

class CDialogue;
struct SReplique;

extern VM_OPTIONS cmo;
extern VM_PARAMS cp;
extern VornMovie* pcm;
extern CRITICAL_SECTION* cs;
// -1 at start-up; 0 while a movie plays; 1 once it has ended or been
// stopped; 2 after KVF_Play has returned. Shared with the player's threads.
extern std::atomic<int> quitdemo;
extern std::string sousTitre;
extern CDialogue* pDialSousTitre;
extern SReplique* pReplique;
extern const RECT rectSousTitre_640_480;

// Plays name (a movie file name ending in ".kvf") and returns once it is
// over; a name of 13 characters or more plays as its first 8 + ".kvf".
int KVF_Play(const char* name);
int KVF_Init();
// The player's notifications: end, flip, blit, clear.
std::intptr_t KVF_end(HWND window, UINT message, std::uintptr_t code, std::intptr_t info);
std::intptr_t KVF_flip(HWND window, UINT message, std::uintptr_t code, std::intptr_t info);
std::intptr_t KVF_blit(HWND window, UINT message, std::uintptr_t code, std::intptr_t info);
std::intptr_t KVF_clear(HWND window, UINT message, std::uintptr_t code, std::intptr_t info);
// The window procedure hook while a movie plays.
LRESULT TMWinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Loads the subtitles of a movie: name with "txt" in place of its last
// three characters, from the dialogue files.
void InitSousTitre(const char* name);
// Takes the lines due at frame and draws the current one.
int AfficheSousTitre(int frame);
void WriteSousTitre(HDC& dc);
void KVF_Finish(HWND window);
int KVF_Release();
