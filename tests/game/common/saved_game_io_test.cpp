// The saved game's fields: their bytes, and reads that end short or hold
// a damaged string.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/frame.h"
#include "game/common/saved_game_io.h"
#include "platform/host/time_source.h"
#include "tests/support/failing_arrays.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Runs a save function on a stream in memory and returns what it wrote. A failed write is reported
// but does not stop the test, so the bytes may then be incomplete.
template <class F>
Bytes Written(F write)
{
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&data, &size);
    EXPECT_TRUE(write(file));
    // open_memstream sets `data` and `size` reliably only on a flush or close, so the stream is
    // closed before the copy. The buffer then belongs to the caller and is freed below.
    std::fclose(file);
    Bytes bytes(data, data + size);
    std::free(data);
    return bytes;
}

// Runs a load function over exactly the given bytes and passes on its result. The bytes come by
// value because one is appended.
template <class F>
bool Read(Bytes bytes, F read)
{
    bytes.push_back(0);  // fmemopen wants a buffer; the extra byte is cut off
    std::FILE* file = fmemopen(bytes.data(), bytes.size() - 1, "rb");
    const bool ok = read(file);
    std::fclose(file);
    return ok;
}

TEST(SavedGameFields, StringsAreCountedWithTheirZero)
{
    // The count is two bytes, low byte first, and includes the terminating zero: 1 for an empty
    // text, 3 for "ab".
    EXPECT_EQ(Written([](std::FILE* f) { return SaveString("", f); }), (Bytes{1, 0, 0}));
    EXPECT_EQ(Written([](std::FILE* f) { return SaveString("ab", f); }), (Bytes{3, 0, 'a', 'b', 0}));
    // The marker has 13 characters, so its count is 14, or 0x0E.
    EXPECT_EQ(Written(SaveShunkTest),
              (Bytes{0x0E, 0x00, 'C', 'h', 'u', 'n', 'k', ' ', 'd', 'e', ' ', 't', 'e', 's', 't', 0x00}));
    std::FILE* sink = std::tmpfile();
    // With its zero, a text of 65534 characters needs the count 65535, the largest that two bytes
    // hold. One character more would need 65536 and is refused instead of wrapping to 0.
    EXPECT_TRUE(SaveString(std::string(65534, 'x'), sink));
    EXPECT_FALSE(SaveString(std::string(65535, 'x'), sink)) << "its count would not hold";
    std::fclose(sink);

    struct Case {
        Bytes bytes;
        bool ok;
        std::string value;
    };
    // A count of 0 is a valid empty string. With a count of 4 over 'a', 0, 'b', 0 the text ends at
    // the first zero and gives "a". Input that ends inside the count or the characters fails.
    const Case cases[] = {
        {{3, 0, 'a', 'b', 0}, true, "ab"},
        {{0, 0}, true, ""},
        {{4, 0, 'a', 0, 'b', 0}, true, "a"},
        {{3, 0, 'a', 'b', 'c'}, true, "abc"},    // no terminating zero: all of them
        {{3, 0, 'a', 'b'}, false, "keep"},       // short
        {{3}, false, "keep"},
        {{}, false, "keep"},
    };
    for (const Case& c : cases) {
        // Set anew for each row, so a failed read that leaves the string alone can be told from
        // one that empties it.
        std::string value = "keep";
        EXPECT_EQ(Read(c.bytes, [&](std::FILE* f) { return LoadStringA(value, f); }), c.ok) << c.bytes.size();
        EXPECT_EQ(value, c.value);
    }
    EXPECT_TRUE(Read(Written(SaveShunkTest), LoadShunkTest));
    // One letter in the wrong case is enough for the marker to be refused.
    EXPECT_FALSE(Read(Written([](std::FILE* f) { return SaveString("Chunk de tesT", f); }), LoadShunkTest));
}

// Without memory for the bytes the string is emptied and the console says
// so; the marker check that follows then fails.
std::string gConsole;

TEST(SavedGameFields, AStringThatCannotBeAllocatedIsEmptiedAndSaid)
{
    gConsole.clear();
    // The handler captures nothing and therefore collects into the global string. The previous
    // handler is put back before the checks that can leave the test early.
    const Vezaziz::ConsoleHandler previous =
        Vezaziz::ConsoleCallbackFunction([](char const* text) { gConsole += text; });
    std::string value = "keep";
    {
        // The braces limit the failing allocations to the read, so the checks below run with
        // normal memory.
        const test::FailingNothrowArrays failing;
        // The input is complete, so the failure can come only from the allocation. The string ends
        // up empty here, whereas a short read keeps the old value.
        EXPECT_FALSE(Read(Bytes{3, 0, 'a', 'b', 0}, [&](std::FILE* f) { return LoadStringA(value, f); }));
    }
    EXPECT_EQ(value, "");
    {
        const test::FailingNothrowArrays failing;
        EXPECT_FALSE(Read(Written(SaveShunkTest), LoadShunkTest));
    }
    Vezaziz::ConsoleCallbackFunction(previous);
    const std::string said = " probl\xe9me de malloc dans LoadString ";
    const std::size_t first = gConsole.find(said);
    ASSERT_NE(first, std::string::npos) << gConsole;
    // The second search starts behind the first match, so the message must appear twice: once for
    // the plain string and once for the marker.
    EXPECT_NE(gConsole.find(said, first + said.size()), std::string::npos) << gConsole;
}

TEST(SavedGameFields, NumbersAreLittleEndianAndShortReadsFail)
{
    // 0.2f has the bit pattern 0x3E4CCCCD, written low byte first.
    EXPECT_EQ(Written([](std::FILE* f) { return SaveFloat(0.2f, f); }), (Bytes{0xCD, 0xCC, 0x4C, 0x3E}));
    EXPECT_EQ(Written([](std::FILE* f) { return SaveVar(std::int32_t{-2}, f); }), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Written([](std::FILE* f) { return SaveShort(0x1234, f); }), (Bytes{0x34, 0x12}));
    std::int32_t i = 7;
    // Three of the four bytes are there. The read must fail and leave 7 in place, not a
    // half-filled number; the double below lacks one of its eight bytes likewise.
    EXPECT_FALSE(Read({1, 2, 3}, [&](std::FILE* f) { return LoadVar(i, f); }));
    EXPECT_EQ(i, 7);
    double d = 1.5;
    EXPECT_FALSE(Read({0, 0, 0, 0, 0, 0, 0}, [&](std::FILE* f) { return LoadDouble(d, f); }));
    EXPECT_EQ(d, 1.5);
}

TEST(SavedGameFields, AFrameIsItsWorldPlacementAndAScaleOfZeroReadsAsOne)
{
    Vezaziz::C3DFrame parent;
    // With the parent at x = 100, the frame's x relative to it is 1 - 100 = -99. Reading back 1
    // into a frame without that parent shows that world coordinates were saved.
    parent.Translation(Vezaziz::C3DFrame::World(), Vezaziz::CT3DVector<float>(100, 0, 0));
    Vezaziz::C3DFrame frame;
    frame.Link(parent, false);
    frame.Translation(Vezaziz::C3DFrame::World(), Vezaziz::CT3DVector<float>(1, 2, 3));
    const Bytes bytes = Written([&](std::FILE* f) { return SaveC3DFrame(frame, f); });
    ASSERT_EQ(bytes.size(), 32u);

    Vezaziz::C3DFrame read;
    ASSERT_TRUE(Read(bytes, [&](std::FILE* f) { return LoadC3DFrame(read, f); }));
    const auto at = read.Translation(Vezaziz::C3DFrame::World());
    EXPECT_FLOAT_EQ(at[0], 1);
    EXPECT_FLOAT_EQ(at[1], 2);
    EXPECT_FLOAT_EQ(at[2], 3);

    Bytes zero = bytes;
    // The last four bytes of the record are the scale, set here to 0.0f.
    std::fill(zero.end() - 4, zero.end(), 0);
    ASSERT_TRUE(Read(zero, [&](std::FILE* f) { return LoadC3DFrame(read, f); }));
    // Saving the loaded frame again makes its scale visible: 00 00 80 3F is 1.0f, so the zero was
    // replaced while loading.
    const Bytes again = Written([&](std::FILE* f) { return SaveC3DFrame(read, f); });
    EXPECT_EQ(Bytes(again.end() - 4, again.end()), (Bytes{0x00, 0x00, 0x80, 0x3F})) << "scale 1";
    EXPECT_FALSE(Read(Bytes(bytes.begin(), bytes.end() - 1), [&](std::FILE* f) { return LoadC3DFrame(read, f); }));
}

TEST(SavedGameFields, AClockGoesOnFromItsSavedReading)
{
    host::VirtualTimeSource time;
    // Declared after `time`, so it is destroyed first and the source is still alive when it is
    // taken out of use.
    host::ScopedTimeSource use(time);
    time.SetSeconds(50.0);
    Vezaziz::CClock clock;
    clock.Start();
    // The clock started at 50, so it reads 12 when saved.
    time.SetSeconds(62.0);
    const Bytes bytes = Written([&](std::FILE* f) { return SaveClock(clock, f); });
    ASSERT_EQ(bytes.size(), 25u);

    // Loading at 1000 must still give 12, and three seconds later 15. The saved value is thus a
    // reading to go on from, not a point in time.
    time.SetSeconds(1000.0);
    Vezaziz::CClock read;
    ASSERT_TRUE(Read(bytes, [&](std::FILE* f) { return LoadClock(read, f); }));
    EXPECT_DOUBLE_EQ(read.Time(), 12.0);
    time.SetSeconds(1003.0);
    EXPECT_DOUBLE_EQ(read.Time(), 15.0);
    EXPECT_FALSE(Read(Bytes(bytes.begin(), bytes.end() - 1), [&](std::FILE* f) { return LoadClock(read, f); }));
}

// A paused clock is saved at its paused reading, whatever time has passed
// since it was paused; a file that holds the time since its start instead
// (as files saved before did) reads the same.
TEST(SavedGameFields, APausedClockIsSavedAtItsPausedReading)
{
    host::VirtualTimeSource time;
    host::ScopedTimeSource use(time);
    time.SetSeconds(50.0);
    Vezaziz::CClock clock;
    clock.Start();
    time.SetSeconds(60.0);
    // The reading stops at 60 - 50 = 10. Saving happens at 90, so a record of the time since the
    // start would hold 40 instead.
    clock.Pause();
    time.SetSeconds(90.0);
    const Bytes bytes = Written([&](std::FILE* f) { return SaveClock(clock, f); });
    ASSERT_EQ(bytes.size(), 25u);
    double elapsed = 0.0;
    // Reads just the first eight of the 25 bytes, where the elapsed time is stored as a double.
    ASSERT_TRUE(Read(bytes, [&](std::FILE* f) { return LoadDouble(elapsed, f); }));
    EXPECT_DOUBLE_EQ(elapsed, 10.0);

    Bytes older = bytes;
    const Bytes forty = Written([](std::FILE* f) { return SaveDouble(40.0, f); });
    // Replaces the elapsed time with 40 and leaves the other 17 bytes as they were. Since this
    // record must also load as 10, the loader has to take a paused clock's reading from those
    // remaining bytes.
    std::copy(forty.begin(), forty.end(), older.begin());
    for (const Bytes& file : {bytes, older}) {
        time.SetSeconds(1000.0);
        Vezaziz::CClock read;
        ASSERT_TRUE(Read(file, [&](std::FILE* f) { return LoadClock(read, f); }));
        EXPECT_TRUE(read.Paused());
        EXPECT_DOUBLE_EQ(read.Time(), 10.0);
        // Once it runs again at 1000, the clock goes on from 10 and reads 13 at 1003.
        read.Continu();
        time.SetSeconds(1003.0);
        EXPECT_DOUBLE_EQ(read.Time(), 13.0);
    }
}

} // namespace
