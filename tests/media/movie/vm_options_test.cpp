/*
 * Checks the player's options: their defaults, their fixed-size file and the correction of values
 * out of range. A new object starts from defaults kept for the whole process, which SetDefault
 * replaces, so a test that changes them must put them back.
 */
#include <gtest/gtest.h>

#include "media/movie/vm_options.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"

namespace {

TEST(VmOptions, DefaultsAndTheirGlobals)
{
    VM_OPTIONS o;
    EXPECT_EQ(o.FF_NBBLKS, 64);
    EXPECT_EQ(o.FF_BLKSIZE, 8);
    EXPECT_EQ(o.ISEND_FPS, 15.0f);
    EXPECT_EQ(o.ISEND_AUTOSKIP, 1);
    EXPECT_EQ(o.SOUND_ON, 1);
    EXPECT_EQ(o.DS_DSCUT, 8);
    EXPECT_EQ(o.DS_DSMULT, 2);
    EXPECT_EQ(o.BID_NBBUFS, 2);

    VM_OPTIONS changed;
    changed.SOUND_ON = 0;
    changed.SetDefault();
    VM_OPTIONS later;
    EXPECT_EQ(later.SOUND_ON, 0);
    later.SOUND_ON = 1;
    later.RestoreDefault();
    EXPECT_EQ(later.SOUND_ON, 0);
    // Puts the shared default for sound back to 1 for later tests.
    changed.SOUND_ON = 1;
    changed.SetDefault();
}

TEST(VmOptions, FileRoundTripAndMissingFile)
{
    test::TempDir dir;
    // The data root is global as well and is restored at the end, as Save and Load resolve their
    // names against it.
    const auto previous = host::DataRoot();
    host::SetDataRoot(dir.path());
    VM_OPTIONS o;
    o.FF_NBBLKS = 9;
    o.ISEND_FPS = 24.5f;
    o.ISEND_STEP = 1;
    o.BID_NBBUFS = 3;
    o.Save("opts.bin");
    EXPECT_EQ(test::ReadFile(dir / "opts.bin").size(), 68u);
    const auto bytes = test::ReadFile(dir / "opts.bin");
    EXPECT_EQ(bytes[0], 9);
    EXPECT_EQ(bytes[64], 1) << "ISEND_STEP is the last value";

    VM_OPTIONS back;
    back.Load("opts.bin");
    EXPECT_EQ(back.FF_NBBLKS, 9);
    EXPECT_EQ(back.ISEND_FPS, 24.5f);
    EXPECT_EQ(back.BID_NBBUFS, 3);

    back.Load("missing.bin");
    // back held 9 from the first file, so a failed load resets the object rather than leaving it
    // alone.
    EXPECT_EQ(back.FF_NBBLKS, 64);
    test::WriteFile(dir / "short.bin", std::vector<std::uint8_t>(10, 0xFF));
    back.Load("short.bin");
    EXPECT_EQ(back.FF_NBBLKS, 64) << "a short file gives the defaults";
    host::SetDataRoot(previous);
}

TEST(VmOptions, SanitizeBringsValuesIntoRange)
{
    VM_OPTIONS o;
    o.ISEND_FPS = 0.0f;
    o.FF_NBBLKS = 0;
    o.FF_BLKSIZE = 1 << 30;
    o.BID_NBBUFS = 1;
    o.DS_DSCUT = 0;
    o.FF_PRIORITYBOOST = 9;
    o.Sanitize();
    EXPECT_EQ(o.ISEND_FPS, 15.0f);
    EXPECT_EQ(o.FF_NBBLKS, 2);
    // Multiplied as long long because the sizes set above would overflow an int. With 2 blocks,
    // the 64 MB limit allows a block size of at most 32768.
    EXPECT_LE(static_cast<long long>(o.FF_NBBLKS) * o.FF_BLKSIZE * 1024, 64ll << 20);
    EXPECT_EQ(o.BID_NBBUFS, 2);
    EXPECT_EQ(o.DS_DSCUT, 2);
    EXPECT_EQ(o.FF_PRIORITYBOOST, 2);
    o.ISEND_FPS = -3.0f;
    o.Sanitize();
    EXPECT_EQ(o.ISEND_FPS, 15.0f);
}

} // namespace
