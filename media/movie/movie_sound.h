// The movie's sound output: one looping secondary buffer cut into areas,
// each with a position notification at its last byte, refilled by the
// player's sound thread once the play position has passed it.
#pragma once

#include <memory>

#include "platform/host/dsound.h"

struct FEED_INFOS;

// The result of the last failed sound call.
extern HRESULT lastdxerror;

struct DSLOCK_INFO {
    void* pbuf1 = nullptr;
    DWORD size1 = 0;
    void* pbuf2 = nullptr;
    DWORD size2 = 0;
};

class DirectSoundManager {
public:
    DirectSoundManager() = default;
    ~DirectSoundManager() { Close(); }
    DirectSoundManager(const DirectSoundManager&) = delete;
    DirectSoundManager& operator=(const DirectSoundManager&) = delete;

    void Clear();
    int SetDirectSound(IDirectSound* directSound);
    int SetWindow(HWND window);
    int Open(const FEED_INFOS& reader);
    int SetAreas(int n, int areaSize);
    int Close();
    HANDLE GetEvent(int i) const { return phevent[i]; }
    int GetOffset(int i) const { return pstartpos[i]; }
    int Start();
    int Stop();
    int Lock(int offset, int length, DSLOCK_INFO* info);
    int Unlock(DSLOCK_INFO* info);
    int GetPosition();
    bool HasBuffer() const { return lpdsb != nullptr; }
    const WAVEFORMATEX& Format() const { return wfx; }

    unsigned readyflags = 0; // bit 0 DirectSound known, bit 1 window known
    unsigned ownflags = 0;   // bit 0 the manager created DirectSound

private:
    void ReleaseBuffer();

    HWND hwnd = nullptr;
    IDirectSound* lpds = nullptr;
    DSBUFFERDESC dsbd{};
    IDirectSoundBuffer* lpdsb = nullptr;
    DSCAPS dscaps{};
    WAVEFORMATEX wfx{};
    int nbbsd = 0;
    std::unique_ptr<int[]> pstartpos;
    std::unique_ptr<DSBPOSITIONNOTIFY[]> peventpos;
    std::unique_ptr<HANDLE[]> phevent;
    IDirectSoundNotify* lpdsn = nullptr;
};

// One area of the sound buffer.
struct DSBUFSTATE {
    DirectSoundManager* pdsmgr = nullptr;
    DSLOCK_INFO li;
    HANDLE hevFree = nullptr; // the area's notification event (the manager's)
    int isfull = 0;
    int DSsize = 0;
    int DSoffset = 0;
    int locked = 0;

    void InitForDirectSound(DirectSoundManager* manager, int size, int offset, HANDLE event);
    int IsFull() const { return isfull; }
    int WaitForFree(HANDLE stop);
    int SpecialWaitForFree(HANDLE stop);
    int GetOffset() const { return DSoffset; }
    char* GetAddress();
    char* GetAddress(int offset, int length);
    void FreeAddress();
    void SetAsFull();
};

struct DSBUFSTATEARRAY {
    DirectSoundManager* pdsmgr = nullptr;
    int nbbufs = 0;
    int next = 0;
    std::unique_ptr<DSBUFSTATE[]> state;
    DSLOCK_INFO li;
    int size = 0;

    void InitForDirectSound(DirectSoundManager* manager) { pdsmgr = manager; }
    int SetArraySize(int n, int areaSize);
    int Free();
    int IsAnyFull() const;
    int NextWaitForFree(HANDLE stop) { return state[next].WaitForFree(stop); }
    int NextSpecialWaitForFree(HANDLE stop) { return state[next].SpecialWaitForFree(stop); }
    int NextGetSize() const { return state[next].DSsize; }
    int NextGetOffset() const { return state[next].DSoffset; }
    char* NextGetAddress() { return state[next].GetAddress(); }
    char* NextGetAddress(int offset, int length) { return state[next].GetAddress(offset, length); }
    void NextFreeAddress() { state[next].FreeAddress(); }
    void NextSetAsFull();
    char* GetAddress();
    void FreeAddress();
    int AllWaitForFree(HANDLE stop);
    void SetAsFull(int start, int count);
    void SetNext(int i) { next = nbbufs ? i % nbbufs : 0; }
    int GetNext() const { return next; }
};
