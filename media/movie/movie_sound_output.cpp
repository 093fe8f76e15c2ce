// Movie sound: the ADPCM blocks decoded into the PCM ring by the feed, and
// the SSEND thread that moves them into the areas of the sound buffer.
#include <algorithm>
#include <cstring>

#include "media/movie/movie_codes.h"
#include "media/movie/movie_trace.h"
#include "media/movie/vorn_movie.h"
#include "platform/host/events.h"

namespace {

// Second argument of SetNextAction wherever the code here gives up and sends the feed to
// feed_wait.
constexpr int kStopNow = 5;
constexpr int kFirstBlockFrames = 32;

} // namespace

// Decodes the block that carries the APC header, and sizes everything that depends on it: the
// picture rate, the ring slots and the areas of the sound buffer. The decoded sound is marked full
// before SSEND is started, so that thread finds a block waiting.
int VornMovie::SendFirstSoundBlock()
{
    if (!fi.HasSound())
        return VM_OK;
    auto fail = [this](const char* trace) {
        if (trace)
            Trace("%s", trace);
        SetNextAction(&VornMovie::feed_wait, kStopNow);
        return VM_ERR_ADPCM;
    };
    if (Adpcm_Init(ADPCM_VERSION) != ADPCM_OK)
        return fail("wrong adpcm version in SendFirstSoundBlock()");
    const int useful = BSC.usedsize;
    if (Adpcm_InitDecodeStream(reinterpret_cast<const unsigned char*>(BSC.pbuf), useful, &SDEC_adpcmstream) != ADPCM_OK)
        return fail("adpcm error in SendFirstSoundBlock()");
    const int channels = fi.GetChannels();
    const int n = useful - kApcHeaderSize;
    // The block holds 32 frames of sound; less than 32 bytes give no rate.
    if (n < kFirstBlockFrames)
        return fail("adpcm error in SendFirstSoundBlock()");
    // The n bytes hold 32 frames of sound, so a 32nd part is the PCM size used for one frame. With
    // 22050 Hz mono and n = 23520, a frame has 735 ADPCM bytes and the rate below is 44100 / (4 *
    // 735) = 15. The test n >= 32 keeps n / 32 from being zero.
    SDEC_initbsdsize = channels * n * 2;
    SDEC_bsdsize = SDEC_initbsdsize / 32;
    cmo.ISEND_KVFFPS = static_cast<float>(fi.GetRate() * channels * 2) / (4.0f * static_cast<float>(n / 32));

    if (BSD.NextInsure(SDEC_initbsdsize) != VM_OK || BSD.AllInsure(SDEC_bsdsize) != VM_OK) {
        SetNextAction(&VornMovie::feed_wait, kStopNow);
        return VM_ERR_MEMORY;
    }
    // The buffer is DS_DSMULT first blocks long and is cut into DS_DSCUT areas. The mask rounds an
    // area down to 4 bytes for stereo and 2 for mono, and the max() below keeps at least one
    // sample frame in it.
    SDEC_dsfullsize = cmo.DS_DSMULT * SDEC_initbsdsize;
    // Areas hold whole sample frames.
    SDEC_dssize = (SDEC_dsfullsize / cmo.DS_DSCUT) & ~(channels * 2 - 1);
    DS.InitForDirectSound(&dsmgr);
    // A failure here is only traced. SSEND_THREAD then sees DS.nbbufs at 0 and drops the sound
    // instead of playing it.
    if (DS.SetArraySize(cmo.DS_DSCUT, std::max(SDEC_dssize, channels * 2)) != VM_OK)
        Trace("no sound buffer in SendFirstSoundBlock(): the pictures play without sound");

    // A byte holds two 4-bit samples, shared among the channels, and each becomes 2 bytes of PCM.
    // That makes 4 * n bytes for mono and stereo alike, twice SDEC_initbsdsize for mono, so the
    // slot is insured again with the real size.
    const int samples = 2 * n / channels;
    const int bytes = channels * samples * 2;
    if (BSD.NextInsure(bytes) != VM_OK) {
        SetNextAction(&VornMovie::feed_wait, kStopNow);
        return VM_ERR_MEMORY;
    }
    short* pcm = reinterpret_cast<short*>(BSD.NextGetAddress());
    int missing = 0;
    if (Adpcm_DecodeStream(&pcm, &SDEC_adpcmstream, samples, &missing) != ADPCM_OK)
        return fail(nullptr);
    // The decoder gets the address of pcm, and the silence is written from where it leaves that
    // pointer. The missing count is in sample frames, hence the factor channels * 2.
    if (missing > 0)
        std::memset(pcm, 0, static_cast<std::size_t>(missing) * channels * 2);
    BSD.NextSetAsFull(bytes);

    if (StartWorker(kSound) != VM_OK)
        SetNextAction(&VornMovie::feed_wait, kStopNow);
    return VM_OK;
}

int VornMovie::SendSoundBlock()
{
    // The feed blocks here while the ring is full; its stop event ends the wait.
    if (BSD.NextWaitForFree(iStop[kFeed]) != kBufWaitReady)
        return VM_ERR_STOP;
    const int channels = fi.GetChannels();
    const int useful = BSC.usedsize;
    // 735 mono bytes give 1470 samples and 2940 bytes of PCM; the same 735 bytes in stereo give
    // 735 sample frames and again 2940 bytes.
    const int samples = useful * 2 / channels;
    const int size = channels * samples * 2;
    if (size <= 0)
        return VM_OK;
    if (BSD.NextInsure(size) != VM_OK) {
        SetNextAction(&VornMovie::feed_wait, kStopNow);
        return VM_ERR_MEMORY;
    }
    char* out = BSD.NextGetAddress();
    // Once the stream has no samples left, a block still fills its slot with silence of the same
    // length, so the ring keeps its pace.
    if (SDEC_adpcmstream.lNbSamplesLeft > 0) {
        Adpcm_SetDecodeInput(&SDEC_adpcmstream, reinterpret_cast<const unsigned char*>(BSC.pbuf), useful);
        short* pcm = reinterpret_cast<short*>(out);
        int missing = 0;
        if (Adpcm_DecodeStream(&pcm, &SDEC_adpcmstream, samples, &missing) != ADPCM_OK) {
            SetNextAction(&VornMovie::feed_wait, kStopNow);
            return VM_ERR_ADPCM;
        }
        if (missing > 0)
            std::memset(pcm, 0, static_cast<std::size_t>(missing) * channels * 2);
    } else {
        std::memset(out, 0, static_cast<std::size_t>(size));
    }
    BSD.NextSetAsFull(size);
    return VM_OK;
}

// Without a sound buffer the decoded sound is dropped as it comes, so that
// the feed never waits for the ring, and the pictures start at once.
void VornMovie::DropSound(HANDLE stop)
{
    // VM_ERR_STOP is no failure here: it also means that the pictures already run or that the
    // movie is stopping.
    if (StartWorker(kPicture) == VM_ERR_THREAD)
        SetNextAction(&VornMovie::feed_wait, kStopNow);
    while (BSD.CurWaitForFull(stop) == kBufWaitReady)
        BSD.CurSetAsFree();
}

void VornMovie::SSEND_THREAD()
{
    const HANDLE stop = iStop[kSound];
    if (DS.nbbufs == 0) {
        DropSound(stop);
        iDone[kSound] = 1;
        return;
    }
    bool first = true;
    for (;;) {
        if (DS.NextWaitForFree(stop) != 0)
            break;
        // An area and a ring block rarely have the same size. With 4000 bytes needed and blocks of
        // 2940, the first block is used up and freed, the second gives 1060 and keeps 1880 for the
        // next area.
        int need = DS.NextGetSize();
        int done = 0;
        bool stopSeen = false;
        while (need > 0) {
            if (BSD.CurWaitForFull(stop) != kBufWaitReady) {
                stopSeen = true;
                break;
            }
            const int h = BSD.CurBytesLeft();
            const int take = std::min(h, need);
            if (take > 0) {
                // Without an address the bytes are still counted as read, so that the block's
                // position and the loop's counts stay in step.
                char* area = DS.NextGetAddress(done, take);
                if (area)
                    BSD.CurTransfer(take, area);
                else
                    BSD.state[BSD.cur].bytesleft -= take, BSD.state[BSD.cur].pstart += take;
            }
            if (h > need) {
                DS.NextSetAsFull();
                need = 0;
            } else if (h == need) {
                DS.NextSetAsFull();
                BSD.CurSetAsFree();
                need = 0;
            } else {
                DS.NextFreeAddress();
                need -= h;
                done += h;
                BSD.CurSetAsFree();
            }
        }
        if (first && !stopSeen) {
            first = false;
            // The pictures start once the first area holds sound. Pictures
            // that started without it (the sound came late) found no sound
            // buffer to start: the sound starts here.
            const int started = StartWorker(kPicture);
            if (started == VM_ERR_THREAD)
                SetNextAction(&VornMovie::feed_wait, kStopNow);
            else if (started != VM_OK && iSoundStarted && !iSoundHeld && !Aborting())
                dsmgr.Start();
        }
        if (stopSeen)
            break;
    }
    iDone[kSound] = 1;
}
