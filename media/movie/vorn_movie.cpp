/*
 * Runs a movie from opening to teardown with three worker threads: the feed, the sound (SSEND) and
 * the pictures (ISEND). StartMovie opens the reader, and launchmovie then sets up display,
 * plug-in, sound, buffers and events before it starts the threads. Each worker has its own stop
 * event, hevFinished tells the outside that the movie is over, and iWorkerLock guards the thread
 * handles and the stopping flag. A movie ends by itself or through AbortMovie; EndMovie then joins
 * the threads and frees what the start had made.
 */
#include "media/movie/vorn_movie.h"

#include "media/movie/kvf_plugin.h"
#include "media/movie/movie_clock.h"
#include "media/movie/movie_codes.h"
#include "media/movie/movie_cpu.h"
#include "media/movie/movie_trace.h"
#include "platform/host/events.h"
#include "platform/host/threads.h"

VornMovie::VornMovie()
{
    // Every option zero until Setup.
    cmo.FF_NBBLKS = cmo.FF_BLKSIZE = cmo.FF_PRIORITYBOOST = 0;
    cmo.ISEND_FPS = cmo.ISEND_KVFFPS = 0.0f;
    cmo.ISEND_USEKVFFPS = cmo.ISEND_WAITVBL = cmo.ISEND_DISPLAYFPS = cmo.ISEND_AUTOSKIP = cmo.ISEND_STEP = 0;
    cmo.ISEND_BLITFLAGS = cmo.ISEND_FULLSCREEN = cmo.SOUND_ON = cmo.DS_DSCUT = cmo.DS_DSMULT = 0;
    cmo.BSD_NBBUFS = cmo.BIC_NBBUFS = cmo.BID_NBBUFS = cmo.MISC_ALLOWSCALING = 0;
}

VornMovie::~VornMovie()
{
    // The workers must be told to stop first, because Cleanup waits for them without a time limit.
    // The reader is closed last, when no thread can be using it.
    AbortMovie();
    Cleanup();
    ReleaseDisplayAndPlugin();
    fi.close();
}

void VornMovie::Setup(const VM_OPTIONS* options)
{
    cmo.MISC_ALLOWSCALING = 1;
    if (IsCpuIdSupported() && !(CpuFeatures() & (1u << 23)))
        cmo.MISC_ALLOWSCALING = 0;
    if (options)
        cmo = *options;
}

void VornMovie::GetSetup(VM_OPTIONS* out) const
{
    if (out)
        *out = cmo;
}

namespace {

// What a scan tells the options, once the reader has opened (or not).
int FinishScan(FEED_INFOS& reader, int opened, VM_OPTIONS& options, int* width, int* height)
{
    if (opened == VM_ERR_WIDTH || opened == VM_ERR_DEPTH || opened == VM_ERR_TAG || opened == VM_ERR_NOIMGLENMAX)
        return opened;
    const bool sound = reader.HasSound() != 0;
    // With sound, the frame rate is to come from the first sound block, so both options are
    // switched together; without it, 15 frames per second are set.
    options.SOUND_ON = options.ISEND_USEKVFFPS = sound ? 1 : 0;
    if (!sound)
        options.ISEND_FPS = 15.0f;
    if (width)
        *width = reader.GetWidth();
    if (height)
        *height = reader.GetHeight();
    reader.close();
    return VM_OK;
}

} // namespace

// Scans with a reader of its own, so a movie that is playing through fi is not disturbed.
int VornMovie::ScanMovie(const char* path, int, VM_OPTIONS& options, int* width, int* height)
{
    if (!path)
        return VM_ERR_NOFILE;
    FEED_INFOS reader;
    return FinishScan(reader, reader.open(path, &options), options, width, height);
}

int VornMovie::ScanMovie(std::FILE* file, int, VM_OPTIONS& options, int* width, int* height)
{
    if (!file)
        return VM_ERR_NOFILE;
    FEED_INFOS reader;
    return FinishScan(reader, reader.open(file, &options), options, width, height);
}

int VornMovie::StartMovie(const char* path, VM_PARAMS* params)
{
    // Tested before TraceOn, so this early return leaves the trace depth balanced. The options are
    // sanitized before the reader is opened with them.
    if (!params)
        return VM_ERR_NOPARAMS;
    TraceOn();
    cmo.Sanitize();
    return StartOpened(fi.open(path, &cmo), params);
}

int VornMovie::StartMovie(std::FILE* file, VM_PARAMS* params)
{
    if (!params)
        return VM_ERR_NOPARAMS;
    TraceOn();
    cmo.Sanitize();
    return StartOpened(fi.open(file, &cmo), params);
}

int VornMovie::StartOpened(int opened, VM_PARAMS* params)
{
    // A failed open takes back the TraceOn of StartMovie. After a good one, iReaderOpen tells
    // EndMovie that there is a reader to close.
    if (opened != VM_OK) {
        fi.close();
        TraceOff();
        return opened;
    }
    iReaderOpen = true;
    return launchmovie(params);
}

int VornMovie::launchmovie(VM_PARAMS* params)
{
    // 1. A fresh start.
    for (int w = 0; w < kWorkers; ++w) {
        // Null handles let JoinWorkers and Cleanup run at any later point of the launch, even
        // before the threads and events exist.
        iThread[w] = nullptr;
        iStop[w] = nullptr;
        iDone[w] = 0;
    }
    iStopping = false;
    ISEND_blitflags = 0;
    BSC_firstready = 0;
    suspended = 0;
    stepsuspend = 0;
    iSoundHeld = false;
    iSoundStarted = false;
    iOwnClass = false;
    currentframe = 0;
    iDueTime = 0.0;
    dsmgr.Clear();

    // 2. The display learns the movie.
    if (!params->hwnd)
        params->gwl_index = -21;
    umsg = params->umsg;
    ddmgr.Clear();
    hinstance = params->hinstance;
    ddmgr.SetInstance(hinstance);
    ddmgr.SetDestinationSize(fi.GetWidth(), fi.GetHeight(), fi.GetBPP());

    // 3. Without a host window, a window (class) of the player's own.
    if (!params->hwnd) {
        iOwnClass = true;
        if (ddmgr.SetWindowClass(nullptr) != VM_OK)
            return VM_ERR_WINDOWCLASS;
    }

    // 4.
    if (fi.GetWidth() != 640)
        cmo.MISC_ALLOWSCALING = 0;

    // 5.
    int result = ddmgr.SetWindow(params->hwnd);
    // The window slot carries this object's pointer. For a window of the player's own, the index
    // was set above to -21, which is GWL_USERDATA.
    if (result == VM_OK)
        result = ddmgr.SetWindowLongA(params->gwl_index, reinterpret_cast<std::intptr_t>(this));
    if (result == VM_ERR_WINDOWLONGINDEX)
        result = VM_OK; // a host window's other slots are the host's business
    if (result == VM_OK)
        result = ddmgr.SetDirectDraw(nullptr);
    if (result == VM_OK)
        result = ddmgr.SetDirectDraw2(nullptr);
    if (result == VM_OK)
        result = ddmgr.SetDirectDrawFrontBack(params->lpfront, params->lpback);
    if (result == VM_OK && params->lpfront)
        ddmgr.SetDirectDrawCooperativeLevelState(1);
    if (result == VM_OK)
        result = ddmgr.SetPixelFormat(params->lpddpf);
    if (result != VM_OK) {
        ddmgr.Close();
        return result;
    }

    // 6.
    hwnd = params->hwnd;
    if (cmo.ISEND_FULLSCREEN) {
        ddmgr.OpenFullscreen();
        lpfront = ddmgr.GetFrontSurface();
        lpback = ddmgr.GetBackSurface();
        // In its own loop the player blacks out both surfaces itself, with a flip between the two
        // fills. Otherwise the host is asked to clear and flip through Notify, which is why hwnd
        // and umsg are set before this point.
        if (umsg == VM_OWNLOOP) {
            ddmgr.FillRGB(lpfront, 0, 0, 0);
            ddmgr.Flip();
            ddmgr.FillRGB(lpback, 0, 0, 0);
        } else {
            VM_CALLBACKINFO info{this, lpfront, lpback, nullptr, 0};
            Notify(VM_NOTIFY_CLEAR, info);
            Notify(VM_NOTIFY_FLIP, info);
        }
    } else {
        ddmgr.OpenWindowed();
        lpfront = ddmgr.GetFrontSurface();
        lpback = ddmgr.GetBackSurface();
    }

    // 7, 8.
    ISEND_blitflags = cmo.ISEND_BLITFLAGS ? 16 : 0;
    const int depth = ddmgr.GetBPP();
    if (depth != 15 && depth != 16 && depth != 24) {
        ddmgr.Close();
        return VM_ERR_DEPTH;
    }
    // Together with the test in step 4, scaling stays allowed only for a movie 640 wide on a
    // display 800 wide.
    if (ddmgr.GetWidth() != 800)
        cmo.MISC_ALLOWSCALING = 0;

    // 9. The decoder plug-in.
    result = OpenKvfDll(&fi.kvfheader, depth, 1);
    // VM_ERR_DLLOPEN does not stop the launch; other plug-in errors do.
    if (result != VM_OK && result != VM_ERR_DLLOPEN) {
        ddmgr.Close();
        return result;
    }

    // 10. Sound: a movie with sound whose rate is 0 plays without it.
    if (!fi.HasSound() || fi.GetRate() <= 0)
        cmo.SOUND_ON = 0;
    // Decided once, before the buffers and threads are made. Later code, teardown included, goes
    // by this flag to know whether the sound ring, the sound buffer and SSEND are in use.
    iSoundPlays = fi.HasSound() && cmo.SOUND_ON;
    if (iSoundPlays) {
        dsmgr.Clear();
        result = dsmgr.SetDirectSound(params->lpds);
        if (result == VM_OK)
            result = dsmgr.SetWindow(hwnd);
        if (result == VM_OK)
            result = dsmgr.Open(fi);
        if (result != VM_OK) {
            ReleaseDisplayAndPlugin();
            return result;
        }
    }

    // 11, 12.
    rcSrc = {0, 0, fi.GetWidth(), fi.GetHeight()};
    result = feed_set_buffer_listsize(cmo.BIC_NBBUFS, cmo.BSD_NBBUFS, cmo.BID_NBBUFS);
    if (result == VM_OK)
        result = BSC.Init(fi.HasSound() ? 1740 : 0);
    // A slot of the PCM ring is four times a sound block, 4 * 1740 = 6960, because one ADPCM byte
    // decodes to two samples of 2 bytes.
    if (result == VM_OK && iSoundPlays)
        result = BSD.SetBufferDefsize(6960);
    if (result == VM_OK)
        result = BIC.SetBufferDefsize(0x3000);
    if (result != VM_OK) {
        Cleanup();
        ReleaseDisplayAndPlugin();
        return result;
    }

    // 13. Events.
    nextaction = &VornMovie::feed_read_kvfheader;
    WAIT_flag = 0;
    // The events are manual-reset and start unset. A stop, once set, is thus seen by every later
    // wait and test, and hevFinished stays set for IsFinished and EndMovie alike.
    hevFinished = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    for (int w = 0; w < kWorkers; ++w)
        iStop[w] = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    hevStep = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!hevFinished || !iStop[kFeed] || !iStop[kSound] || !iStop[kPicture] || !hevStep) {
        Cleanup();
        ReleaseDisplayAndPlugin();
        return VM_ERR_EVENT;
    }

    // 14. Threads: with sound, SSEND starts ISEND.
    if (StartWorker(kFeed) != VM_OK || (!iSoundPlays && StartWorker(kPicture) != VM_OK)) {
        // The feed may already run when the picture thread fails to start. It has to be stopped
        // before Cleanup, which would otherwise wait for it to play on.
        AbortMovie();
        Cleanup();
        ReleaseDisplayAndPlugin();
        return VM_ERR_THREAD;
    }

    // 15.
    if (umsg != VM_OWNLOOP)
        return VM_OK;
    // With VM_OWNLOOP the call lasts as long as the movie: this thread presents pictures between
    // waits of 1 ms. The call after the loop takes what came in between the last round and the
    // end. In the other mode the function has already returned, with the threads running.
    while (WaitForSingleObject(hevFinished, 1) != WAIT_OBJECT_0)
        ddmgr.PresentPending();
    ddmgr.PresentPending();
    TraceOff();
    return VM_OK;
}

int VornMovie::EndMovie()
{
    // This waits for the movie to end and does not ask it to. To cut a movie short, call
    // AbortMovie first. Without the event no movie was launched, and the wait is skipped.
    if (hevFinished)
        while (WaitForSingleObject(hevFinished, 1) != WAIT_OBJECT_0) {
        }
    // The threads are joined before the reader is closed, since the feed reads through it.
    JoinWorkers();
    if (iReaderOpen) {
        fi.close();
        iReaderOpen = false;
    }
    Cleanup();
    ReleaseDisplayAndPlugin();
    return VM_OK;
}

void VornMovie::ReleaseDisplayAndPlugin()
{
    if (iSoundPlays)
        dsmgr.Close();
    ddmgr.Close();
    CloseKvfDll();
    lpfront = lpback = nullptr;
    iOwnClass = false;
}

void VornMovie::Cleanup()
{
    // Every worker has ended once its thread has (FEED sets hevFinished
    // before it ends, after the other two).
    JoinWorkers();
    // The events are closed after the join, as the workers wait on them. Each handle is set to
    // null, so a second Cleanup, such as the one in the destructor after EndMovie, skips them.
    for (HANDLE* event : {&hevFinished, &iStop[kPicture], &iStop[kFeed], &hevStep, &iStop[kSound]})
        if (*event) {
            CloseHandle(*event);
            *event = nullptr;
        }
    if (iSoundPlays)
        DS.Free();
    BID.Free();
    BIC.Free();
    BSC.Free();
    BSD.Free();
}

// Makes the picture list, the PCM ring and the surfaces in that order, and on a failure frees what
// was made before it. The display must be open by now, because the surfaces take its depth.
int VornMovie::feed_set_buffer_listsize(int pictures, int sounds, int surfaces)
{
    if (fi.HasSound())
        BSC.Init(0);
    int result = BIC.SetArraySize(pictures);
    if (result != VM_OK) {
        BSC.Free();
        return result;
    }
    if (iSoundPlays && (result = BSD.SetArraySize(sounds)) != VM_OK) {
        BIC.Free();
        BSC.Free();
        return result;
    }
    if ((result = BID.SetArraySize(ddmgr, surfaces, fi.GetWidth(), fi.GetHeight(), ddmgr.GetBPP())) != VM_OK) {
        BSD.Free();
        BIC.Free();
        BSC.Free();
        return result;
    }
    return VM_OK;
}

int VornMovie::feed_set_buffer_default_size(int soundSize, int pictureSize)
{
    int result = BSC.Init(soundSize);
    if (result == VM_OK && iSoundPlays)
        result = BSD.SetBufferDefsize(4 * soundSize);
    if (result == VM_OK)
        result = BIC.SetBufferDefsize(pictureSize);
    return result;
}

void VornMovie::feed_free_buffers()
{
    // Frees the same buffers as Cleanup, but joins no thread and closes no event: no worker may be
    // using them when this is called.
    if (iSoundPlays)
        DS.Free();
    BID.Free();
    BIC.Free();
    BSC.Free();
    BSD.Free();
}

// Workers.

int VornMovie::StartWorker(Worker which)
{
    // The lock makes the tests and the creation one step. Several threads may try to start the
    // same worker and just one succeeds, and no worker can slip in after AbortMovie has set
    // iStopping. VM_ERR_STOP means refused (stopping, no event, or started already); VM_ERR_THREAD
    // means that the system gave no thread.
    std::lock_guard lock(iWorkerLock);
    if (iStopping || iThread[which] || !iStop[which] || WaitForSingleObject(iStop[which], 0) == WAIT_OBJECT_0)
        return VM_ERR_STOP;
    LPTHREAD_START_ROUTINE routine = which == kFeed ? &FeedThread : which == kSound ? &SoundThread : &PictureThread;
    // The new thread's id is written while the lock is held. StopWorker and JoinWorkers compare
    // ids under the same lock, so a worker that calls them finds its own id in place.
    iThread[which] = CreateThread(nullptr, 0, routine, this, 0, &iThreadId[which]);
    return iThread[which] ? VM_OK : VM_ERR_THREAD;
}

bool VornMovie::StopRequested(Worker which) const
{
    // A timeout of 0 only looks at the event, and a manual-reset event stays set after the look.
    return iStop[which] && WaitForSingleObject(iStop[which], 0) == WAIT_OBJECT_0;
}

bool VornMovie::WorkerFinished(Worker which)
{
    std::lock_guard lock(iWorkerLock);
    // A worker that was never started counts as finished once it may no
    // longer start.
    if (!iThread[which])
        return iStopping || StopRequested(which);
    return iDone[which] != 0;
}

bool VornMovie::WorkerStarted(Worker which)
{
    std::lock_guard lock(iWorkerLock);
    // Stays true after the worker has ended, until JoinWorkers clears the handle.
    return iThread[which] != nullptr;
}

bool VornMovie::Aborting()
{
    std::lock_guard lock(iWorkerLock);
    return iStopping;
}

void VornMovie::StopWorker(Worker which)
{
    HANDLE thread;
    {
        std::lock_guard lock(iWorkerLock);
        // The event is set even for a worker that never ran; StartWorker then refuses to start it.
        if (iStop[which])
            SetEvent(iStop[which]);
        thread = iThread[which];
        // A host that stops the movie from a notification runs on a worker:
        // that worker ends when the notification returns.
        if (thread && iThreadId[which] == GetCurrentThreadId())
            thread = nullptr;
    }
    // Waited for outside the lock: the worker may itself need iWorkerLock, in StartWorker or
    // Aborting, before it can end, and both threads would hang. The handle stays open for
    // JoinWorkers to close.
    if (thread)
        WaitForSingleObject(thread, INFINITE);
}

void VornMovie::JoinWorkers()
{
    for (int w = 0; w < kWorkers; ++w) {
        HANDLE thread;
        {
            std::lock_guard lock(iWorkerLock);
            thread = iThread[w];
            if (thread && iThreadId[w] == GetCurrentThreadId())
                thread = nullptr; // not from inside a notification
        }
        if (!thread)
            continue;
        // The lock is released during this wait for the same reason as in StopWorker. Clearing the
        // handle afterwards lets a second call pass over this worker.
        WaitForSingleObject(thread, INFINITE);
        std::lock_guard lock(iWorkerLock);
        CloseHandle(iThread[w]);
        iThread[w] = nullptr;
    }
}

DWORD VornMovie::FeedThread(LPVOID self)
{
    // StartWorker passes the player as the thread's parameter, so the static entry can call the
    // member that does the work.
    static_cast<VornMovie*>(self)->FEED_THREAD();
    return 0;
}

DWORD VornMovie::SoundThread(LPVOID self)
{
    static_cast<VornMovie*>(self)->SSEND_THREAD();
    return 0;
}

DWORD VornMovie::PictureThread(LPVOID self)
{
    static_cast<VornMovie*>(self)->ISEND_THREAD();
    return 0;
}

// No event means that no movie is running, which counts as finished.
bool VornMovie::IsFinished() const { return !hevFinished || WaitForSingleObject(hevFinished, 0) == WAIT_OBJECT_0; }

void VornMovie::AbortMovie()
{
    // Stops and waits for the workers but frees nothing; EndMovie or the destructor does that. The
    // feed is stopped last, after the two threads that it feeds.
    if (!hevFinished)
        return;
    {
        std::lock_guard lock(iWorkerLock);
        iStopping = true; // no worker starts from here on
    }
    // Step mode has to go off first: that wakes a picture thread waiting for a step, and Resume
    // does nothing while step mode is on.
    if (cmo.ISEND_STEP)
        SetStepMode(0);
    // Suspended workers could not see their stop.
    if (suspended)
        Resume();
    if (iSoundPlays) {
        dsmgr.Stop();
        StopWorker(kSound);
        Trace("AbortMovie: SSEND stopped");
    }
    StopWorker(kPicture);
    Trace("AbortMovie: ISEND stopped");
    StopWorker(kFeed);
    Trace("AbortMovie: FEED stopped");
}

void VornMovie::PausePeers(bool pause)
{
    // Suspending under the lock ensures that neither peer is frozen while it holds iWorkerLock;
    // with the lock lost in a frozen thread, the resuming call could not get in. The picture
    // thread is left running, and the pause is undone in reverse order.
    std::lock_guard lock(iWorkerLock);
    if (pause) {
        if (iSoundPlays && iThread[kSound])
            SuspendThread(iThread[kSound]);
        if (iThread[kFeed])
            SuspendThread(iThread[kFeed]);
        fi.Suspend();
    } else {
        fi.Resume();
        if (iThread[kFeed])
            ResumeThread(iThread[kFeed]);
        if (iSoundPlays && iThread[kSound])
            ResumeThread(iThread[kSound]);
    }
}

void VornMovie::Suspend()
{
    // Windows counts suspensions per thread, so a second SuspendThread would need a second
    // ResumeThread. The flag keeps the two balanced.
    if (suspended || cmo.ISEND_STEP || !hevFinished)
        return;
    suspended = 1;
    timeStartPause();
    if (iSoundPlays)
        dsmgr.Stop();
    // Taken before the threads are frozen, as in PausePeers, so that none of them stops while
    // holding it.
    std::lock_guard lock(iWorkerLock);
    if (iSoundPlays && iThread[kSound])
        SuspendThread(iThread[kSound]);
    if (iThread[kPicture])
        SuspendThread(iThread[kPicture]);
    if (iThread[kFeed])
        SuspendThread(iThread[kFeed]);
    fi.Suspend();
}

void VornMovie::Resume()
{
    if (!suspended || cmo.ISEND_STEP)
        return;
    // The clock ends its pause before the threads run again, so they do not work with a time that
    // is still paused.
    timeEndPause();
    suspended = 0;
    {
        std::lock_guard lock(iWorkerLock);
        fi.Resume();
        if (iThread[kFeed])
            ResumeThread(iThread[kFeed]);
        if (iThread[kPicture])
            ResumeThread(iThread[kPicture]);
        if (iSoundPlays && iThread[kSound])
            ResumeThread(iThread[kSound]);
    }
    // The sound goes last, when its thread can fill areas again, and only if it had been started
    // before the pause and is not held back.
    if (iSoundPlays && iSoundStarted && !iSoundHeld)
        dsmgr.Start();
}

void VornMovie::SetStepMode(int on)
{
    // Any nonzero value counts as 1, so the comparison below recognizes a mode that is already
    // set.
    on = on ? 1 : 0;
    if (cmo.ISEND_STEP == on)
        return;
    cmo.ISEND_STEP = on;
    // A picture thread that waits for its next step would wait on after the mode is off, so it is
    // woken here.
    if (!on && stepsuspend && hevStep)
        SetEvent(hevStep);
}

void VornMovie::NextStep()
{
    // The event is a flag, not a count: calls made before it is reset give one step together.
    if (cmo.ISEND_STEP && hevStep)
        SetEvent(hevStep);
}

bool VornMovie::SetCallBack(VM_NOTIFYPROC end, VM_NOTIFYPROC flip, VM_NOTIFYPROC blit, VM_NOTIFYPROC clear)
{
    // All four procedures or none. A partial set is refused with false and also turns off the
    // callbacks set earlier; four nulls turn them off and return true. Notify then goes back to
    // lpfnWndProc.
    if (end && flip && blit && clear) {
        vmcbk_end = end;
        vmcbk_flip = flip;
        vmcbk_blit = blit;
        vmcbk_clear = clear;
        vm_callback = true;
        return true;
    }
    vm_callback = false;
    return !end && !flip && !blit && !clear;
}

void VornMovie::Notify(unsigned code, VM_CALLBACKINFO& info)
{
    VM_NOTIFYPROC procedure = lpfnWndProc;
    if (vm_callback)
        procedure = code == VM_NOTIFY_END ? vmcbk_end : code == VM_NOTIFY_FLIP ? vmcbk_flip : code == VM_NOTIFY_BLIT ? vmcbk_blit : vmcbk_clear;
    // The receiver gets the address of the caller's record, which in launchmovie is a local
    // variable, so it must not keep the pointer after returning.
    if (procedure)
        procedure(hwnd, umsg, code, reinterpret_cast<std::intptr_t>(&info));
}

void VornMovie::GetDestRect(VM_RECT* out) const
{
    if (out)
        *out = ddmgr.GetDestRect();
}

void VornMovie::GetSrcRect(VM_RECT* out) const
{
    if (out)
        *out = rcSrc;
}

float VornMovie::ComputeFrameRateDelay()
{
    // SendFirstSoundBlock has worked out ISEND_KVFFPS from the sound, and it replaces the chosen
    // rate so that pictures and sound keep together. Otherwise the option's own rate holds and
    // ISEND_USEKVFFPS is cleared.
    if (iSoundPlays && cmo.ISEND_KVFFPS > 0.0f)
        cmo.ISEND_FPS = cmo.ISEND_KVFFPS;
    else
        cmo.ISEND_USEKVFFPS = 0;
    // Guards the division below, against NaN as well. The result is in milliseconds: 15 frames per
    // second give about 66.7.
    if (!(cmo.ISEND_FPS > 0.0f))
        cmo.ISEND_FPS = 15.0f;
    return 1000.0f / cmo.ISEND_FPS;
}

// The flat interface.

VornMovie* VM_CreateVornMovie() { return new VornMovie; }
void VM_DestroyVornMovie(VornMovie** player)
{
    // Deleting runs the destructor, which stops a movie still playing. The caller's pointer is
    // then cleared, so a second call does no harm.
    if (player) {
        delete *player;
        *player = nullptr;
    }
}
// The wrappers from here on pass straight to the player and do not test it for null.
void VM_Setup(VornMovie* player, const VM_OPTIONS* options) { player->Setup(options); }
void VM_GetSetup(VornMovie* player, VM_OPTIONS* options) { player->GetSetup(options); }
int VM_ScanMovie(VornMovie* player, const char* path, int ignored, VM_OPTIONS* options, int* width, int* height)
{
    // The method takes the options by reference, so a null pointer has to be turned away here.
    return options ? player->ScanMovie(path, ignored, *options, width, height) : VM_ERR_NOPARAMS;
}
int VM_ScanMovieFile(VornMovie* player, std::FILE* file, int ignored, VM_OPTIONS* options, int* width, int* height)
{
    return options ? player->ScanMovie(file, ignored, *options, width, height) : VM_ERR_NOPARAMS;
}
void VM_Resume(VornMovie* player) { player->Resume(); }
void VM_Suspend(VornMovie* player) { player->Suspend(); }
void VM_AbortMovie(VornMovie* player) { player->AbortMovie(); }
int VM_StartMovie(VornMovie* player, const char* path, VM_PARAMS* params) { return player->StartMovie(path, params); }
int VM_StartMovieFile(VornMovie* player, std::FILE* file, VM_PARAMS* params) { return player->StartMovie(file, params); }
int VM_EndMovie(VornMovie* player) { return player->EndMovie(); }
void VM_GetDestRect(VornMovie* player, VM_RECT* rect) { player->GetDestRect(rect); }
void VM_GetSrcRect(VornMovie* player, VM_RECT* rect) { player->GetSrcRect(rect); }
void VM_UpdateWindowPosSize(VornMovie* player, HWND window) { player->UpdateWindowPosSize(window); }
void VM_SetStepMode(VornMovie* player, int on) { player->SetStepMode(on); }
int VM_GetStepMode(VornMovie* player) { return player->GetStepMode(); }
void VM_NextStep(VornMovie* player) { player->NextStep(); }
int VM_GetFrameNumber(VornMovie* player) { return player->GetFrameNumber(); }
bool VM_SetCallBack(VornMovie* player, VM_NOTIFYPROC end, VM_NOTIFYPROC flip, VM_NOTIFYPROC blit, VM_NOTIFYPROC clear)
{
    return player->SetCallBack(end, flip, blit, clear);
}
