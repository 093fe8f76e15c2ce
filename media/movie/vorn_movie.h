// The movie player: plays one KVF movie with three worker threads that meet
// only through rings of buffers.
//
//   FEED  walks the file and fills the compressed-picture ring (BIC) and the
//         decoded-sound ring (BSD); it also ends playback.
//   SSEND copies decoded sound into the looping sound buffer as its areas
//         are played, and starts ISEND once the first area is filled (only
//         when the movie has sound and sound is on).
//   ISEND decodes each picture through the decoder plug-in, waits for its
//         due time and shows it, or hands it to the host.
//
// With the message number VM_OWNLOOP the player copies pictures into the
// display's front surface itself and StartMovie runs until the movie ends,
// presenting frames on the calling thread; with any other value StartMovie
// returns at once and the host gets the frames and the end through its
// callbacks (or the window procedure), on the player's threads.
//
// Stopping is a handshake: each worker has a stop event and a done flag;
// AbortMovie stops SSEND, then ISEND, then FEED, and never waits for a
// worker that was not started (none is started once a stop has begun).
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "media/adpcm/adpcm.h"
#include "media/movie/buffer_state.h"
#include "media/movie/feed_infos.h"
#include "media/movie/movie_display.h"
#include "media/movie/movie_sound.h"
#include "media/movie/picture_ring.h"
#include "media/movie/vm_options.h"

class VornMovie;

// Notifications are window-procedure shaped: (window, message, code,
// address of a VM_CALLBACKINFO).
using VM_NOTIFYPROC = std::intptr_t (*)(HWND window, UINT message, std::uintptr_t code, std::intptr_t info);

inline constexpr UINT VM_OWNLOOP = 0xFFFFFFFFu;
enum : unsigned { VM_NOTIFY_FLIP = 0, VM_NOTIFY_CLEAR = 1, VM_NOTIFY_BLIT = 2, VM_NOTIFY_END = 3 };

struct VM_PARAMS {
    HINSTANCE hinstance = nullptr;
    int gwl_index = 0;
    HWND hwnd = nullptr;        // null: the player uses a window (a front surface) of its own
    UINT umsg = VM_OWNLOOP;
    Vezaziz::CSurface* lpfront = nullptr; // null: the player makes one
    Vezaziz::CSurface* lpback = nullptr;
    const Vezaziz::CPixelFormat* lpddpf = nullptr; // null: the front surface's
    IDirectSound* lpds = nullptr;                   // null: the player opens the sound device
};

struct VM_CALLBACKINFO {
    VornMovie* player = nullptr;
    Vezaziz::CSurface* front = nullptr;
    Vezaziz::CSurface* back = nullptr;
    Vezaziz::CSurface* picture = nullptr; // code 2: the decoded picture
    int size = 0;                          // code 2: its compressed length
};

class VornMovie {
public:
    VornMovie();
    ~VornMovie();
    VornMovie(const VornMovie&) = delete;
    VornMovie& operator=(const VornMovie&) = delete;

    void Setup(const VM_OPTIONS* options);
    void GetSetup(VM_OPTIONS* out) const;
    // Reads the header: sound on (and the frame rate from the sound) for a
    // movie with sound, else sound off at 15 frames per second.
    int ScanMovie(const char* path, int ignored, VM_OPTIONS& options, int* width, int* height);
    int ScanMovie(std::FILE* file, int ignored, VM_OPTIONS& options, int* width, int* height);
    int StartMovie(const char* path, VM_PARAMS* params);
    int StartMovie(std::FILE* file, VM_PARAMS* params);
    int EndMovie();
    void AbortMovie();
    void Suspend();
    void Resume();
    void SetStepMode(int on);
    int GetStepMode() const { return cmo.ISEND_STEP; }
    void NextStep();
    bool SetCallBack(VM_NOTIFYPROC end, VM_NOTIFYPROC flip, VM_NOTIFYPROC blit, VM_NOTIFYPROC clear);
    int GetFrameNumber() const { return currentframe; }
    int GetTotalFrames() const { return fi.GetTotalFrames(); }
    void GetDestRect(VM_RECT* out) const;
    void GetSrcRect(VM_RECT* out) const;
    void UpdateWindowPosSize(HWND window) { ddmgr.UpdateWindowPosSize(window); }
    float ComputeFrameRateDelay();

    // The due time of the frame being shown, in milliseconds after the
    // first frame.
    double GetFrameDueTime() const { return iDueTime; }
    // The frame rate the pictures are timed by.
    float GetFrameRate() const { return cmo.ISEND_FPS; }
    bool IsFinished() const;
    bool SoundPlays() const { return iSoundPlays; }
    // The display (the own-loop host presents through it).
    DirectDrawManager& Display() { return ddmgr; }
    // The procedure that gets the notifications when no callbacks are set.
    void SetWindowProcedure(VM_NOTIFYPROC procedure) { lpfnWndProc = procedure; }

    void SetNextAction(int (VornMovie::*step)(), int code)
    {
        nextaction = step;
        WAIT_flag = code;
    }
    int feed_set_buffer_listsize(int pictures, int sounds, int surfaces);
    int feed_set_buffer_default_size(int soundSize, int pictureSize);
    void feed_free_buffers();
    void Cleanup();

private:
    int StartOpened(int opened, VM_PARAMS* params);
    int launchmovie(VM_PARAMS* params);
    void Notify(unsigned code, VM_CALLBACKINFO& info);
    void ReleaseDisplayAndPlugin();

    // Workers.
    enum Worker { kFeed, kSound, kPicture, kWorkers };
    int StartWorker(Worker which);
    void StopWorker(Worker which);
    bool WorkerFinished(Worker which);
    bool WorkerStarted(Worker which);
    bool Aborting();
    void JoinWorkers();
    static DWORD FeedThread(LPVOID self);
    static DWORD SoundThread(LPVOID self);
    static DWORD PictureThread(LPVOID self);
    void FEED_THREAD();
    void SSEND_THREAD();
    void ISEND_THREAD();

    // Feed steps.
    int feed_read_kvfheader();
    int feed_read_blksetheader();
    int feed_read_blkheader();
    int feed_bsc();
    int feed_bic();
    int feed_wait();
    void NextAfterBlock();

    int SendFirstSoundBlock();
    int SendSoundBlock();
    void DropSound(HANDLE stop);
    void PausePeers(bool pause); // step mode: the other workers and the fetcher
    bool StopRequested(Worker which) const;

    DirectDrawManager ddmgr;
    DirectSoundManager dsmgr;
    HWND hwnd = nullptr;
    VM_NOTIFYPROC lpfnWndProc = nullptr;
    Vezaziz::CSurface* lpfront = nullptr;
    Vezaziz::CSurface* lpback = nullptr;
    HINSTANCE hinstance = nullptr;
    VM_OPTIONS cmo;
    int (VornMovie::*nextaction)() = nullptr;
    HANDLE hevFinished = nullptr;
    FEED_INFOS fi;
    VM_RECT rcSrc;
    UINT umsg = VM_OWNLOOP;
    std::atomic<int> WAIT_flag{0};
    unsigned ISEND_blitflags = 0;
    std::atomic<int> currentframe{0};
    std::atomic<int> suspended{0};
    std::atomic<int> stepsuspend{0};
    HANDLE hevStep = nullptr;
    BUFSTATE BSC;
    BUFSTATEARRAY BSD;
    DSBUFSTATEARRAY DS;
    int BSC_firstready = 0;
    AdpcmDecodeStream SDEC_adpcmstream{};
    int SDEC_initbsdsize = 0, SDEC_bsdsize = 0, SDEC_dsfullsize = 0, SDEC_dssize = 0;
    BUFSTATEARRAY BIC;
    DDBUFSTATEARRAY BID;
    bool vm_callback = false;
    VM_NOTIFYPROC vmcbk_end = nullptr, vmcbk_flip = nullptr, vmcbk_blit = nullptr, vmcbk_clear = nullptr;

    // Per worker: its thread, stop request event and done flag.
    HANDLE iThread[kWorkers] = {};
    DWORD iThreadId[kWorkers] = {};
    HANDLE iStop[kWorkers] = {};
    std::atomic<int> iDone[kWorkers] = {};
    std::mutex iWorkerLock;     // thread starts against a stop in progress
    bool iStopping = false;     // no worker starts once set
    bool iSoundPlays = false;   // the movie has sound and sound is on
    std::atomic<bool> iSoundHeld{false};    // the feed's end step has stopped the sound
    std::atomic<bool> iSoundStarted{false}; // the picture thread has started it
    bool iOwnClass = false;
    bool iReaderOpen = false;
    std::atomic<double> iDueTime{0.0};
};

// The flat interface.
VornMovie* VM_CreateVornMovie();
void VM_DestroyVornMovie(VornMovie** player);
void VM_Setup(VornMovie* player, const VM_OPTIONS* options);
void VM_GetSetup(VornMovie* player, VM_OPTIONS* options);
int VM_ScanMovie(VornMovie* player, const char* path, int ignored, VM_OPTIONS* options, int* width, int* height);
int VM_ScanMovieFile(VornMovie* player, std::FILE* file, int ignored, VM_OPTIONS* options, int* width, int* height);
void VM_Resume(VornMovie* player);
void VM_Suspend(VornMovie* player);
void VM_AbortMovie(VornMovie* player);
int VM_StartMovie(VornMovie* player, const char* path, VM_PARAMS* params);
int VM_StartMovieFile(VornMovie* player, std::FILE* file, VM_PARAMS* params);
int VM_EndMovie(VornMovie* player);
void VM_GetDestRect(VornMovie* player, VM_RECT* rect);
void VM_GetSrcRect(VornMovie* player, VM_RECT* rect);
void VM_UpdateWindowPosSize(VornMovie* player, HWND window);
void VM_SetStepMode(VornMovie* player, int on);
int VM_GetStepMode(VornMovie* player);
void VM_NextStep(VornMovie* player);
int VM_GetFrameNumber(VornMovie* player);
bool VM_SetCallBack(VornMovie* player, VM_NOTIFYPROC end, VM_NOTIFYPROC flip, VM_NOTIFYPROC blit, VM_NOTIFYPROC clear);
