/*
 * Checks the host's random generator, message boxes and performance counter through the calls a
 * program itself would make. The message box tests share one process-wide history, so each clears
 * it before showing a box. The presenter and the time source are process-wide as well, and are put
 * back before their test ends.
 */
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "platform/host/message_box.h"
#include "platform/host/random.h"
#include "platform/host/time_source.h"

namespace {

TEST(Random15, MatchesTheReferenceSequence)
{
    // Seed 1 gives the classic sequence of this generator.
    host::CRandom15 generator(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int value : expected)
        EXPECT_EQ(generator.Next(), value);
}

TEST(Random15, ProcessGeneratorIsSeedable)
{
    // Seeding again with the same value must restart the sequence, so the first two numbers come
    // out a second time.
    host::Srand(367);
    const int first = host::Rand();
    const int second = host::Rand();
    host::Srand(367);
    EXPECT_EQ(host::Rand(), first);
    EXPECT_EQ(host::Rand(), second);
    for (int i = 0; i < 1000; ++i) {
        const int value = host::Rand();
        EXPECT_GE(value, 0);
        EXPECT_LE(value, host::kRandMax);
    }
}

TEST(MessageBox, HeadlessBoxesAnswerAtOnceAndAreLogged)
{
    host::ClearMessageBoxHistory();
    EXPECT_EQ(MessageBoxA(nullptr, "text", "Erreur !!!", MB_OK | MB_ICONERROR), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "again?", "Question", MB_YESNO), IDYES);
    auto history = host::MessageBoxHistory();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].caption, "Erreur !!!");
    EXPECT_EQ(history[0].text, "text");
    EXPECT_EQ(history[1].answer, IDYES);
}

TEST(MessageBox, HistoryKeepsOnlyTheMostRecentBoxes)
{
    host::ClearMessageBoxHistory();
    // The texts count up from 0, so the 40 oldest boxes, 0 to 39, must drop out and leave 40 at
    // the front.
    const std::size_t shown = host::kMessageBoxHistoryLimit + 40;
    for (std::size_t i = 0; i < shown; ++i)
        MessageBoxA(nullptr, std::to_string(i).c_str(), "Erreur", MB_OK);
    const auto history = host::MessageBoxHistory();
    ASSERT_EQ(history.size(), host::kMessageBoxHistoryLimit);
    EXPECT_EQ(history.front().text, std::to_string(shown - host::kMessageBoxHistoryLimit));
    EXPECT_EQ(history.back().text, std::to_string(shown - 1));
    host::ClearMessageBoxHistory();
    MessageBoxA(nullptr, "after", "Erreur", MB_OK);
    ASSERT_EQ(host::MessageBoxHistory().size(), 1u);
    EXPECT_EQ(host::MessageBoxHistory()[0].text, "after");
}

TEST(MessageBox, WorkerThreadsNeverReachThePresenter)
{
    host::ClearMessageBoxHistory();
    bool presented = false;
    // The presenter would answer IDCANCEL, so IDOK below proves that it was bypassed. It captures
    // a local by reference and has to be removed before the test returns.
    host::SetMessageBoxPresenter([&](const char*, const char*, UINT) {
        presented = true;
        return IDCANCEL;
    });
    int answer = 0;
    std::thread worker([&] { answer = MessageBoxA(nullptr, "from a thread", "t", MB_OKCANCEL); });
    // Joining first makes it valid to read answer and presented here, as the worker may write
    // both.
    worker.join();
    host::SetMessageBoxPresenter(nullptr);
    EXPECT_FALSE(presented);
    EXPECT_EQ(answer, IDOK);
}

TEST(TimeSource, VirtualSourceDrivesThePerformanceCounter)
{
    host::VirtualTimeSource clock(1000);
    {
        // The clock runs at 1000 ticks a second, so 2.5 seconds read as 2500. Past this block the
        // virtual clock is no longer installed, and only the order of two readings can be checked.
        host::ScopedTimeSource installed(clock);
        LARGE_INTEGER frequency{}, count{};
        ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
        EXPECT_EQ(frequency.QuadPart, 1000);
        clock.SetSeconds(2.5);
        ASSERT_TRUE(QueryPerformanceCounter(&count));
        EXPECT_EQ(count.QuadPart, 2500);
    }
    LARGE_INTEGER a{}, b{};
    QueryPerformanceCounter(&a);
    QueryPerformanceCounter(&b);
    EXPECT_LE(a.QuadPart, b.QuadPart);
}

} // namespace
