// The ISEND thread: decodes each picture, waits for its due time and shows
// it or hands it to the host.
#include <cmath>

#include "media/movie/kvf_plugin.h"
#include "media/movie/movie_clock.h"
#include "media/movie/movie_codes.h"
#include "media/movie/vorn_movie.h"
#include "platform/host/events.h"
#include "platform/host/threads.h"

void VornMovie::ISEND_THREAD()
{
    const HANDLE stop = iStop[kPicture];
    ComputeFrameRateDelay();
    const double period = 1000.0 / cmo.ISEND_FPS;
    currentframe = 0;
    bool started = false;
    double t0 = 0.0;
    for (;;) {
        if (cmo.ISEND_STEP) {
            if (!stepsuspend) {
                stepsuspend = 1;
                timeStartPause();
                if (iSoundPlays)
                    dsmgr.Stop();
                PausePeers(true);
            }
            const HANDLE handles[2] = {hevStep, stop};
            const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
            if (woke == WAIT_OBJECT_0) {
                ResetEvent(hevStep);
                timeEndPause();
                PausePeers(false);
                if (iSoundPlays && iSoundStarted)
                    dsmgr.Start();
                stepsuspend = 0;
            } else {
                // Stopped while paused: the others run again to see their stops.
                timeEndPause();
                PausePeers(false);
                stepsuspend = 0;
                break;
            }
        }
        if (BIC.CurWaitForFull(stop) != kBufWaitReady)
            break;

        std::uint16_t* previous = BID.PrevGetAddress();
        std::uint16_t* current = BID.CurGetAddress();
        const int compressed = BIC.CurGetUsedSize();
        if (previous && current)
            KvfDllDecodeFrame(BIC.CurGetAddress(), compressed, previous, current);
        BID.CurUnlock();
        BID.PrevUnlock();
        BIC.CurSetAsFree();

        if (!started) {
            started = true;
            if (iSoundPlays) {
                iSoundStarted = true;
                if (!iSoundHeld)
                    dsmgr.Start();
            }
            t0 = newGetTime();
            fi.update_frame_count(1);
            currentframe = 0;
            iDueTime = 0.0;
        } else {
            fi.update_frame_count(1);
            const int n = currentframe + 1;
            currentframe = n;
            const double due = n * period + t0;
            iDueTime = n * period;
            if (cmo.ISEND_AUTOSKIP && newGetTime() > due) {
                BID.GoNext();
                continue;
            }
            // Sleep while the frame is far, yield when it is near; an abort
            // ends the wait (the feed's last stop lets the frame show). The
            // clock counts whole milliseconds: the frame is due in the one
            // its time falls in, or a clock that moves only by frames (a
            // headless run's) would be read a million times for the rest.
            const double dueMs = std::floor(due);
            for (double now = newGetTime(); now < dueMs && !Aborting(); now = newGetTime())
                Sleep(dueMs - now > 2.0 ? 1 : 0);
        }

        if (umsg == VM_OWNLOOP) {
            BID.Blit(ddmgr, ISEND_blitflags);
            if (cmo.ISEND_WAITVBL)
                ddmgr.WaitForVBL();
            ddmgr.Flip();
        } else {
            VM_CALLBACKINFO info{this, lpfront, lpback, BID.CurGetSurface(), compressed};
            Notify(VM_NOTIFY_BLIT, info);
            BID.GoNext();
        }
    }
    iDone[kPicture] = 1;
}
