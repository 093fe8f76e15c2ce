/*
 * Plays the movie's sound through one looping buffer whose areas are refilled in turn. The manager
 * holds the device, the buffer and one event per area; DSBUFSTATE waits on its event, locks its
 * part for writing and marks it full, and DSBUFSTATEARRAY moves through the areas as a ring. The
 * device and window must be set before Open, and Open must fill in the wave format before
 * SetArraySize creates the buffer.
 */
#include "media/movie/movie_sound.h"

#include <new>

#include "media/movie/buffer_state.h"
#include "media/movie/feed_infos.h"
#include "media/movie/movie_codes.h"
#include "platform/host/events.h"
#include "platform/host/threads.h"
#include "platform/host/win32_window.h"

HRESULT lastdxerror = DS_OK;

namespace {

// Keeps the HRESULT for later inspection and reduces it to one player code. Successful calls do
// not reset the stored value.
int Failed(HRESULT hr)
{
    lastdxerror = hr;
    return VM_ERR_SOUND;
}

} // namespace

void DirectSoundManager::Clear()
{
    // Close comes first because it needs the ownership bit and the window that are wiped below.
    Close();
    readyflags = ownflags = 0;
    hwnd = nullptr;
    lpds = nullptr;
}

int DirectSoundManager::SetDirectSound(IDirectSound* directSound)
{
    // A device handed in is borrowed: with the ownership bit clear, Close will not release it.
    if (directSound) {
        lpds = directSound;
        ownflags &= ~1u;
    } else {
        const HRESULT hr = DirectSoundCreate(nullptr, &lpds, nullptr);
        if (FAILED(hr)) {
            lpds = nullptr;
            return Failed(hr);
        }
        ownflags |= 1u;
    }
    readyflags |= 1u;
    return VM_OK;
}

int DirectSoundManager::SetWindow(HWND window)
{
    hwnd = window;
    // The bit records that a window was set, even a null one; Open handles null separately.
    readyflags |= 2u;
    ownflags &= ~2u;
    return VM_OK;
}

int DirectSoundManager::Open(const FEED_INFOS& reader)
{
    if (!(readyflags & 1u) || !lpds)
        return VM_ERR_NOSOUND;
    if (!(readyflags & 2u))
        return VM_ERR_NOWINDOW;
    pstartpos.reset();
    peventpos.reset();
    phevent.reset();
    dscaps = DSCAPS{};
    dscaps.dwSize = sizeof(DSCAPS);
    if (const HRESULT hr = lpds->GetCaps(&dscaps); FAILED(hr))
        return Failed(hr);
    wfx = WAVEFORMATEX{};
    wfx.wFormatTag = WAVE_FORMAT_PCM;
    wfx.nChannels = static_cast<WORD>(reader.GetChannels());
    wfx.nSamplesPerSec = static_cast<DWORD>(reader.GetRate());
    wfx.wBitsPerSample = 16;
    // Two bytes per sample and channel: stereo at 22050 Hz gives 4 bytes per frame and 88200 bytes
    // per second.
    wfx.nBlockAlign = static_cast<WORD>(wfx.nChannels * 2);
    wfx.nAvgBytesPerSec = wfx.nBlockAlign * wfx.nSamplesPerSec;
    // The player's own "window" is only a surface: a device of its own
    // cooperates with the desktop, or it could make no buffer; a host's
    // device without a window keeps the level the host gave it.
    const HWND window = hwnd ? hwnd : (ownflags & 1u) ? GetDesktopWindow() : nullptr;
    if (window)
        if (const HRESULT hr = lpds->SetCooperativeLevel(window, DSSCL_NORMAL); FAILED(hr))
            return Failed(hr);
    return VM_OK;
}

int DirectSoundManager::SetAreas(int n, int areaSize)
{
    ReleaseBuffer();
    if (!lpds)
        return VM_ERR_NOSOUND;
    if (n < 1 || areaSize < 1)
        return Failed(DSERR_INVALIDPARAM);
    nbbsd = n;
    dsbd = DSBUFFERDESC{};
    dsbd.dwSize = sizeof(DSBUFFERDESC);
    // Without the position-notify flag the buffer would not offer the notification interface
    // requested below.
    dsbd.dwFlags = DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_CTRLPOSITIONNOTIFY | DSBCAPS_CTRLVOLUME;
    dsbd.dwBufferBytes = static_cast<DWORD>(n) * static_cast<DWORD>(areaSize);
    dsbd.lpwfxFormat = &wfx;
    if (const HRESULT hr = lpds->CreateSoundBuffer(&dsbd, &lpdsb, nullptr); FAILED(hr)) {
        lpdsb = nullptr;
        return Failed(hr);
    }
    pstartpos.reset(new (std::nothrow) int[static_cast<std::size_t>(n)]);
    peventpos.reset(new (std::nothrow) DSBPOSITIONNOTIFY[static_cast<std::size_t>(n)]);
    // The trailing parentheses zero the handles, so ReleaseBuffer can skip those not yet created
    // if a later step fails.
    phevent.reset(new (std::nothrow) HANDLE[static_cast<std::size_t>(n)]());
    if (!pstartpos || !peventpos || !phevent) {
        ReleaseBuffer();
        return VM_ERR_MEMORY;
    }
    for (int i = 0; i < n; ++i) {
        pstartpos[i] = i * areaSize;
        // Manual-reset and initially set: every area starts free, and polling an event does not
        // use up its signal.
        phevent[i] = CreateEventA(nullptr, TRUE, TRUE, nullptr);
        if (!phevent[i]) {
            ReleaseBuffer();
            return VM_ERR_EVENT;
        }
        // With areas of 1000 bytes, area 2 starts at 2000 and signals at 2999, its last byte.
        peventpos[i].dwOffset = static_cast<DWORD>(i * areaSize + areaSize - 1);
        peventpos[i].hEventNotify = phevent[i];
    }
    void* notify = nullptr;
    if (const HRESULT hr = lpdsb->QueryInterface(IID_IDirectSoundNotify, &notify); FAILED(hr)) {
        ReleaseBuffer();
        return Failed(hr);
    }
    lpdsn = static_cast<IDirectSoundNotify*>(notify);
    // DirectSound accepts notification positions only while the buffer is stopped, so this must
    // come before Start.
    if (const HRESULT hr = lpdsn->SetNotificationPositions(static_cast<DWORD>(n), peventpos.get()); FAILED(hr)) {
        ReleaseBuffer();
        return Failed(hr);
    }
    return VM_OK;
}

// Also cleans up after a half-finished SetAreas, hence the null checks. The buffer stops before
// the events it signals are closed, and nbbsd is cleared only after the loop that needs it.
// Handles given out by GetEvent are invalid afterwards.
void DirectSoundManager::ReleaseBuffer()
{
    if (lpdsb)
        lpdsb->Stop();
    if (lpdsn) {
        lpdsn->Release();
        lpdsn = nullptr;
    }
    if (phevent)
        for (int i = 0; i < nbbsd; ++i)
            if (phevent[i])
                CloseHandle(phevent[i]);
    phevent.reset();
    peventpos.reset();
    pstartpos.reset();
    nbbsd = 0;
    if (lpdsb) {
        lpdsb->Release();
        lpdsb = nullptr;
    }
}

int DirectSoundManager::Close()
{
    ReleaseBuffer();
    if ((ownflags & 1u) && lpds) {
        if (hwnd)
            lpds->SetCooperativeLevel(hwnd, DSSCL_NORMAL);
        lpds->Release();
        lpds = nullptr;
        ownflags &= ~1u;
    }
    // A borrowed device keeps its pointer, but with this bit clear Open refuses until
    // SetDirectSound is called again.
    readyflags &= ~1u;
    return VM_OK;
}

int DirectSoundManager::Start()
{
    if (!lpdsb)
        return VM_ERR_NOSOUNDBUFFER;
    if (const HRESULT hr = lpdsb->Play(0, 0, DSBPLAY_LOOPING); FAILED(hr))
        return Failed(hr);
    return VM_OK;
}

// Stopping keeps the play position, so a later Start resumes there, as the picture thread's pause
// relies on.
int DirectSoundManager::Stop()
{
    if (!lpdsb)
        return VM_ERR_NOSOUNDBUFFER;
    if (const HRESULT hr = lpdsb->Stop(); FAILED(hr))
        return Failed(hr);
    return VM_OK;
}

int DirectSoundManager::Lock(int offset, int length, DSLOCK_INFO* info)
{
    if (!lpdsb)
        return VM_ERR_NOSOUNDBUFFER;
    // DirectSound fills the second pointer only when the range wraps past the buffer's end. Areas
    // lie wholly inside the buffer, so their callers use pbuf1 alone.
    const HRESULT hr = lpdsb->Lock(static_cast<DWORD>(offset), static_cast<DWORD>(length), &info->pbuf1, &info->size1,
                                   &info->pbuf2, &info->size2, 0);
    if (FAILED(hr)) {
        *info = DSLOCK_INFO{};
        return Failed(hr);
    }
    return VM_OK;
}

int DirectSoundManager::Unlock(DSLOCK_INFO* info)
{
    if (!lpdsb)
        return VM_ERR_NOSOUNDBUFFER;
    const HRESULT hr = lpdsb->Unlock(info->pbuf1, info->size1, info->pbuf2, info->size2);
    *info = DSLOCK_INFO{};
    return FAILED(hr) ? Failed(hr) : VM_OK;
}

// Returns the play cursor as a byte offset from the start of the whole buffer, not of an area.
int DirectSoundManager::GetPosition()
{
    if (!lpdsb)
        return VM_ERR_NOSOUNDBUFFER;
    DWORD play = 0, write = 0;
    if (const HRESULT hr = lpdsb->GetCurrentPosition(&play, &write); FAILED(hr))
        return Failed(hr);
    return static_cast<int>(play);
}

// Areas.

void DSBUFSTATE::InitForDirectSound(DirectSoundManager* manager, int size, int offset, HANDLE event)
{
    pdsmgr = manager;
    DSsize = size;
    DSoffset = offset;
    hevFree = event;
    isfull = 0;
    locked = 0;
}

// Returns 0 when the area is free and 1 otherwise. The full mark is cleared in both cases, and the
// event stays set until SetAsFull resets it.
int DSBUFSTATE::WaitForFree(HANDLE stop)
{
    const int result = WaitEventOrStop(stop, hevFree);
    isfull = 0;
    return result == kBufWaitReady ? 0 : 1;
}

// Polls instead of waiting on both handles. A free area wins over a stop, and a stop leaves the
// full mark in place.
int DSBUFSTATE::SpecialWaitForFree(HANDLE stop)
{
    for (;;) {
        if (WaitForSingleObject(hevFree, 0) == WAIT_OBJECT_0) {
            isfull = 0;
            return 0;
        }
        if (WaitForSingleObject(stop, 2) == WAIT_OBJECT_0)
            return 1;
    }
}

char* DSBUFSTATE::GetAddress() { return GetAddress(0, DSsize); }

char* DSBUFSTATE::GetAddress(int offset, int length)
{
    // While a lock is held, the arguments are ignored and the same address comes back; call
    // FreeAddress before asking for another range. In a 1000-byte area, offset 600 accepts length
    // 400 but not 401.
    if (!locked) {
        if (offset < 0 || length <= 0 || offset + length > DSsize || pdsmgr->Lock(DSoffset + offset, length, &li) != VM_OK)
            return nullptr;
        locked = 1;
    }
    return static_cast<char*>(li.pbuf1);
}

void DSBUFSTATE::FreeAddress()
{
    if (locked) {
        pdsmgr->Unlock(&li);
        locked = 0;
    }
}

void DSBUFSTATE::SetAsFull()
{
    // The data must be unlocked before it counts as queued. Resetting the event then makes the
    // next wait last until playback passes the area's end again.
    FreeAddress();
    isfull = 1;
    ResetEvent(hevFree);
}

int DSBUFSTATEARRAY::SetArraySize(int n, int areaSize)
{
    // Old areas must give up their locks while the old buffer still exists, since SetAreas
    // releases it.
    Free();
    if (n < 1 || areaSize < 1)
        return VM_ERR_MEMORY;
    state.reset(new (std::nothrow) DSBUFSTATE[static_cast<std::size_t>(n)]);
    if (!state)
        return VM_ERR_MEMORY;
    if (const int result = pdsmgr->SetAreas(n, areaSize); result != VM_OK) {
        // No sound buffer: no areas either.
        state.reset();
        return result;
    }
    nbbufs = n;
    size = n * areaSize;
    for (int i = 0; i < n; ++i)
        state[i].InitForDirectSound(pdsmgr, areaSize, i * areaSize, pdsmgr->GetEvent(i));
    next = 0;
    return VM_OK;
}

int DSBUFSTATEARRAY::Free()
{
    if (state)
        for (int i = 0; i < nbbufs; ++i)
            state[i].FreeAddress();
    state.reset();
    nbbufs = size = next = 0;
    return VM_OK;
}

// Reports areas marked full and not waited for since; a signalled event alone does not clear the
// mark.
int DSBUFSTATEARRAY::IsAnyFull() const
{
    for (int i = 0; i < nbbufs; ++i)
        if (state[i].isfull)
            return 1;
    return 0;
}

void DSBUFSTATEARRAY::NextSetAsFull()
{
    state[next].SetAsFull();
    // Needs a successful SetArraySize, as nbbufs is the divisor. With 4 areas, 3 is followed by 0.
    next = (next + 1) % nbbufs;
}

// Locks the whole buffer under the array's own record, apart from the areas' locks. Release it
// with the array's FreeAddress, because SetAsFull unlocks only what an area locked itself.
char* DSBUFSTATEARRAY::GetAddress()
{
    if (pdsmgr->Lock(0, size, &li) != VM_OK)
        return nullptr;
    return static_cast<char*>(li.pbuf1);
}

void DSBUFSTATEARRAY::FreeAddress() { pdsmgr->Unlock(&li); }

// All events must be set in the same pass; full marks are left alone. With no areas it returns 0
// at once.
int DSBUFSTATEARRAY::AllWaitForFree(HANDLE stop)
{
    for (;;) {
        bool all = true;
        for (int i = 0; i < nbbufs && all; ++i)
            all = state[i].hevFree && WaitForSingleObject(state[i].hevFree, 0) == WAIT_OBJECT_0;
        if (all)
            return 0;
        Sleep(1); // checks every 2 ms in all
        if (WaitForSingleObject(stop, 1) == WAIT_OBJECT_0)
            return 1;
    }
}

// Queues several areas filled together. With 4 areas, start 3 and count 2 mark areas 3 and 0, and
// next becomes 1.
void DSBUFSTATEARRAY::SetAsFull(int start, int count)
{
    for (int i = 0; i < count; ++i)
        state[(start + i) % nbbufs].SetAsFull();
    next = (start + count) % nbbufs;
}
