// The FEED thread: walks the movie block by block and fills the rings.
#include "media/movie/movie_codes.h"
#include "media/movie/vorn_movie.h"
#include "platform/host/events.h"
#include "platform/host/threads.h"

namespace {

constexpr int kContinue = 0;
constexpr int kEndOfData = 2; // drain what is queued, then finish
constexpr int kStopNow = 5;

} // namespace

void VornMovie::FEED_THREAD()
{
    for (;;) {
        if (StopRequested(kFeed))
            break;
        const int result = (this->*nextaction)();
        if (result == VM_ERR_STOP || WAIT_flag == kStopNow)
            break;
    }
    if (WAIT_flag == kStopNow) {
        // An error ends playback: the other workers go first, as in an abort.
        {
            std::lock_guard lock(iWorkerLock);
            iStopping = true;
        }
        if (iSoundPlays)
            dsmgr.Stop();
        StopWorker(kSound);
        StopWorker(kPicture);
    }
    SetEvent(hevFinished);
    if (umsg != VM_OWNLOOP) {
        VM_CALLBACKINFO info;
        info.player = this;
        Notify(VM_NOTIFY_END, info);
    }
    iDone[kFeed] = 1;
}

int VornMovie::feed_read_kvfheader()
{
    SetNextAction(&VornMovie::feed_read_blksetheader, kContinue);
    return VM_OK;
}

int VornMovie::feed_read_blksetheader()
{
    if (fi.is_EOF()) {
        fi.eoi = 1;
        SetNextAction(&VornMovie::feed_wait, kEndOfData);
        return VM_OK;
    }
    if (fi.read_blksetheader() != VM_OK)
        SetNextAction(&VornMovie::feed_wait, kEndOfData);
    else
        SetNextAction(&VornMovie::feed_read_blkheader, kContinue);
    return VM_OK;
}

int VornMovie::feed_read_blkheader()
{
    const int result = fi.read_blkheader();
    if (result != VM_OK) {
        fi.eoi = 1;
        SetNextAction(&VornMovie::feed_wait, result == VM_ERR_BLOCKKIND ? kStopNow : kEndOfData);
        return result;
    }
    if (fi.blkheader.IsSound()) {
        feed_bsc();
        return VM_OK;
    }
    if (!fi.blkheader.IsPicture()) {
        // A header that ended the data exactly is not checked: nothing follows it.
        SetNextAction(&VornMovie::feed_wait, kEndOfData);
        return VM_OK;
    }
    // With sound, the sound thread starts the pictures; when their ring is
    // full first (the sound is missing or late), they start here.
    if (iSoundPlays && !BIC.Next().IsFree() && !WorkerStarted(kPicture) && StartWorker(kPicture) == VM_ERR_THREAD) {
        SetNextAction(&VornMovie::feed_wait, kStopNow);
        return VM_ERR_THREAD;
    }
    if (BIC.NextWaitForFree(iStop[kFeed]) != kBufWaitReady)
        return VM_ERR_STOP;
    if (BIC.NextInsure(fi.GetBlockLenToRead()) != VM_OK) {
        SetNextAction(&VornMovie::feed_wait, kStopNow);
        return VM_ERR_MEMORY;
    }
    SetNextAction(&VornMovie::feed_bic, kContinue);
    return VM_OK;
}

void VornMovie::NextAfterBlock()
{
    SetNextAction(fi.is_EOBS() ? &VornMovie::feed_read_blksetheader : &VornMovie::feed_read_blkheader, kContinue);
}

int VornMovie::feed_bsc()
{
    int result = BSC.LoadFrom(fi);
    if (result == VM_ERR_ENDOFDATA) {
        // A sound block that ends at the end of the data is not sent.
        fi.eoi = 1;
        SetNextAction(&VornMovie::feed_wait, kEndOfData);
        return VM_OK;
    }
    if (result != VM_OK) {
        SetNextAction(&VornMovie::feed_wait, kStopNow);
        return result;
    }
    if (iSoundPlays) {
        if (!BSC_firstready) {
            BSC_firstready = 1;
            result = SendFirstSoundBlock();
        } else {
            result = SendSoundBlock();
        }
        if (result != VM_OK)
            return result; // the step set the next action when it matters
    }
    BSC.SetAsFree();
    NextAfterBlock();
    return VM_OK;
}

int VornMovie::feed_bic()
{
    const int result = BIC.NextLoadFrom(fi);
    if (result == VM_ERR_ENDOFDATA) {
        // The picture stays queued and is shown.
        BIC.NextJump();
        fi.eoi = 1;
        SetNextAction(&VornMovie::feed_wait, kEndOfData);
        return VM_OK;
    }
    if (result != VM_OK) {
        SetNextAction(&VornMovie::feed_wait, kStopNow);
        return result;
    }
    BIC.NextJump();
    NextAfterBlock();
    return VM_OK;
}

int VornMovie::feed_wait()
{
    if (WAIT_flag != kEndOfData)
        return VM_OK;
    if (iSoundPlays && !iSoundHeld && !WorkerFinished(kSound) && !BSD.IsAnyFull()) {
        // The last sound is queued: let it play out, then stop.
        DS.AllWaitForFree(iStop[kSound]);
        SetEvent(iStop[kSound]);
        dsmgr.Stop();
        iSoundHeld = true;
    }
    if (iSoundPlays && WorkerFinished(kSound) && !WorkerStarted(kPicture)) {
        // The sound ended before it could start the pictures.
        StartWorker(kPicture);
    }
    if (!WorkerFinished(kPicture) && !BIC.IsAnyFull() && fi.is_EOI())
        SetEvent(iStop[kPicture]);
    if (WorkerFinished(kPicture) && (!iSoundPlays || WorkerFinished(kSound)))
        return VM_ERR_STOP;
    // Wait a little for the others rather than spin.
    if (WaitForSingleObject(iStop[kFeed], 1) == WAIT_OBJECT_0)
        return VM_ERR_STOP;
    return VM_OK;
}
