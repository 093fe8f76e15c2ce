// Buffers that carry their own free and full events, and rings of them:
// how the movie player's threads hand data to each other. Each ring has one
// producer (which writes `next`) and one consumer (which writes `cur`);
// every wait also watches the waiting thread's stop event.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/host/handles.h"

struct FEED_INFOS;

// Wait results: the buffer's event, the stop event, a time-out.
inline constexpr int kBufWaitReady = 0;
inline constexpr int kBufWaitStop = 1;
inline constexpr int kBufWaitTimeout = 9999;

// 1 when stop came first, 0 for own, 9999 on a time-out.
int WaitEventOrStop(HANDLE stop, HANDLE own);

struct BUFSTATE {
    char* pbuf = nullptr;
    int size = 0;
    std::atomic<int> usedsize{0}; // non-zero: full (read by the other side)
    int flags = 0;                // bit 0: pbuf is owned
    HANDLE hevFree = nullptr;     // manual reset, created set
    HANDLE hevFull = nullptr;     // manual reset, created clear
    int bytesleft = 0;
    char* pstart = nullptr;

    BUFSTATE() = default;
    ~BUFSTATE() { Free(); }
    BUFSTATE(const BUFSTATE&) = delete;
    BUFSTATE& operator=(const BUFSTATE&) = delete;

    int Init(int n);
    int Insure(int n);
    int LoadFrom(FEED_INFOS& reader);
    void Free();
    void SetAsFree();
    void SetAsFull(int n);
    int IsFree() const { return usedsize == 0; }
    int IsFull() const { return usedsize != 0; }
    int WaitForFree(HANDLE stop) const { return WaitEventOrStop(stop, hevFree); }
    int WaitForFull(HANDLE stop) const { return WaitEventOrStop(stop, hevFull); }
    void InitTransfer()
    {
        pstart = pbuf;
        bytesleft = usedsize;
    }
    int BytesLeft() const { return bytesleft; }
    int Transfer(int n, void* dst);

private:
    int MakeEvents();
};

struct BUFSTATEARRAY {
    int nbbufs = 0;
    std::atomic<int> cur{0};
    std::atomic<int> next{0};
    std::unique_ptr<BUFSTATE[]> state;

    int SetArraySize(int n);
    int SetBufferDefsize(int n);
    int Free();
    int IsAnyFull() const;
    int AllInsure(int n);
    int NextInsure(int n) { return state[next].Insure(n); }
    int NextWaitForFree(HANDLE stop) const { return state[next].WaitForFree(stop); }
    int NextLoadFrom(FEED_INFOS& reader) { return state[next].LoadFrom(reader); }
    void NextJump() { next = (next + 1) % nbbufs; }
    char* NextGetAddress() const { return state[next].pbuf; }
    BUFSTATE& Next() { return state[next]; }
    void NextSetAsFull(int n)
    {
        state[next].SetAsFull(n);
        NextJump();
    }
    int CurWaitForFull(HANDLE stop) const { return state[cur].WaitForFull(stop); }
    int CurWaitForFull(int count, HANDLE stop) const;
    char* CurGetAddress() const { return state[cur].pbuf; }
    int CurGetUsedSize() const { return state[cur].usedsize; }
    int CurBytesLeft() const { return state[cur].bytesleft; }
    void CurInitTransfer() { state[cur].InitTransfer(); }
    int CurTransfer(int n, void* dst) { return state[cur].Transfer(n, dst); }
    void CurSetAsFree()
    {
        state[cur].SetAsFree();
        CurJump();
    }
    void CurJump() { cur = (cur + 1) % nbbufs; }
};
