/*
 * Exercises a single buffer, then a ring of buffers that passes data from a producer thread to a
 * consumer thread. A buffer carries a full event and a free event, and the tests check that
 * filling or freeing it switches both. In the ring the producer waits for a free slot, writes and
 * marks it full, while the consumer waits for a full slot, reads and frees it. A shared stop event
 * can end either wait.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "media/movie/buffer_state.h"
#include "media/movie/movie_codes.h"
#include "platform/host/events.h"

namespace {

TEST(BufState, InsureGrowsToAMultipleOfFourAndKeepsTheBytes)
{
    BUFSTATE b;
    ASSERT_EQ(b.Init(12), VM_OK);
    std::memcpy(b.pbuf, "abcdefghijkl", 12);
    // 13 bytes are rounded up to 16, and the 12 bytes already stored must survive the growth.
    ASSERT_EQ(b.Insure(13), VM_OK);
    EXPECT_EQ(b.size, 16);
    EXPECT_EQ(0, std::memcmp(b.pbuf, "abcdefghijkl", 12));
    char* before = b.pbuf;
    ASSERT_EQ(b.Insure(16), VM_OK);
    EXPECT_EQ(b.pbuf, before) << "large enough: unchanged";
    EXPECT_EQ(b.Insure(-1), VM_ERR_MEMORY);
}

TEST(BufState, FullAndFreeCycleWithTransfer)
{
    BUFSTATE b;
    ASSERT_EQ(b.Init(8), VM_OK);
    EXPECT_TRUE(b.IsFree());
    std::memcpy(b.pbuf, "12345678", 8);
    b.SetAsFull(8);
    EXPECT_TRUE(b.IsFull());
    EXPECT_EQ(WaitForSingleObject(b.hevFull, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(b.hevFree, 0), WAIT_TIMEOUT);
    char out[8] = {};
    b.Transfer(3, out);
    EXPECT_EQ(b.BytesLeft(), 5);
    // Only 5 of the 99 bytes asked for are left, which is exactly the room remaining in out.
    // Without that clamp the copy would run past the array.
    b.Transfer(99, out + 3); // no more than is left
    EXPECT_EQ(0, std::memcmp(out, "12345678", 8));
    b.SetAsFree();
    EXPECT_TRUE(b.IsFree());
    EXPECT_EQ(WaitForSingleObject(b.hevFree, 0), WAIT_OBJECT_0);
}

TEST(BufStateArray, DefaultSizeNeedsAnArray)
{
    BUFSTATEARRAY a;
    EXPECT_EQ(a.SetBufferDefsize(100), VM_ERR_NOARRAY);
    ASSERT_EQ(a.SetArraySize(3), VM_OK);
    EXPECT_EQ(a.SetBufferDefsize(100), VM_OK);
    EXPECT_EQ(a.state[2].size, 100);
    EXPECT_FALSE(a.IsAnyFull());
    a.NextSetAsFull(10);
    EXPECT_TRUE(a.IsAnyFull());
    EXPECT_EQ(a.next, 1);
    EXPECT_EQ(a.SetArraySize(0), VM_ERR_MEMORY);
}

TEST(BufStateArray, ProducerAndConsumerThreads)
{
    BUFSTATEARRAY ring;
    ASSERT_EQ(ring.SetArraySize(4), VM_OK);
    ASSERT_EQ(ring.SetBufferDefsize(4), VM_OK);
    HANDLE stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Only the consumer writes this vector, and the main thread reads it after join, so it needs
    // no lock.
    std::vector<int> received;
    std::thread consumer([&] {
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(ring.CurWaitForFull(stop), kBufWaitReady);
            int value = 0;
            std::memcpy(&value, ring.CurGetAddress(), sizeof value);
            received.push_back(value);
            ring.CurSetAsFree();
        }
    });
    // With 4 slots for 100 values, the producer has to reuse slots and so depends on the consumer
    // freeing them.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(ring.NextWaitForFree(stop), kBufWaitReady);
        std::memcpy(ring.NextGetAddress(), &i, sizeof i);
        ring.NextSetAsFull(sizeof i);
    }
    consumer.join();
    ASSERT_EQ(received.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(received[i], i);

    // A stop ends a wait that nothing else would end.
    std::thread stopper([&] { SetEvent(stop); });
    // All 100 values have been consumed, so no slot is full and only the stop event can end this
    // wait.
    EXPECT_EQ(ring.CurWaitForFull(stop), kBufWaitStop);
    stopper.join();
    CloseHandle(stop);
}

} // namespace
