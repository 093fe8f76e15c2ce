// Handles, paths, reads and seeks, text mode, errors and the lock.
#include <atomic>
#include <dirent.h>
#include <thread>

#include "media/bigfile/bigfile_flat.h"
#include "platform/host/message_box.h"
#include "tests/media/bigfile/bigfile_test_support.h"

namespace {

using bftest::ArchiveTest;
using bftest::WriterEntry;

// Counts the entries of the process's descriptor folder on Linux. The number includes "." and
// "..", and the descriptor used for the listing itself, so only the difference between two calls
// means anything. It is 0 if the folder can't be opened.
int OpenFiles()
{
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir) != nullptr)
            ++count;
        closedir(dir);
    }
    return count;
}

TEST_F(ArchiveTest, NamesWithEitherSeparatorAndAnyCaseFindTheSameEntry)
{
    CBigFileManager manager(8);
    OpenSample(manager);
    for (const char* name : {"Scripts\\EngParam.txt", "Scripts/EngParam.txt", "\\Scripts\\EngParam.txt",
                             "/scripts/engparam.TXT", "C:Scripts\\EngParam.txt"}) {
        int handle = -1;
        ASSERT_EQ(manager.OpenFile(name, &handle, CBF_BINARY), 1) << name;
        EXPECT_EQ(ReadAll(manager, handle), "[SECTION]\r\nkey = 1\r\n\r\nlast\r") << name;
        EXPECT_EQ(manager.CloseFile(handle), 1);
    }
    int handle = -1;
    // An empty part between two separators is not skipped and ".." does not climb: both lookups
    // fail, though the same files open by their plain paths.
    EXPECT_EQ(manager.OpenFile("Scripts\\\\EngParam.txt", &handle, CBF_BINARY), 0);
    EXPECT_EQ(manager.OpenFile("Scripts\\..\\top.bin", &handle, CBF_BINARY), 0);
    // A folder is not a file, a file not a folder.
    EXPECT_EQ(manager.OpenFile("Scripts", &handle, CBF_BINARY), 0);
    EXPECT_EQ(manager.ChangeDirectory("top.bin"), 0);
    // Lookups leave the current directory as they found it.
    EXPECT_EQ(manager.OpenFile("top.bin", &handle, CBF_BINARY), 1);
}

TEST_F(ArchiveTest, ReopeningTheOpenArchiveUnderAnotherCaseKeepsWhatWasRead)
{
    CBigFileManager manager(8);
    OpenSample(manager);
    // These bytes would fail the tag test, so the success below shows that Open compared the names
    // without case and did not load the file again.
    WriteRaw("sample.bf", bftest::Bytes("no longer an archive"));
    EXPECT_EQ(manager.Open("SAMPLE.BF"), 1);
    int handle = -1;
    EXPECT_EQ(manager.OpenFile("top.bin", &handle, CBF_BINARY), 1);
    EXPECT_EQ(ReadAll(manager, handle), "0123456789abcdef");
    // Another name closes the first archive.
    Write("other.bf", {WriterEntry::File("only", "o")});
    EXPECT_EQ(manager.Open("other.bf"), 1);
    EXPECT_EQ(manager.OpenFile("top.bin", &handle, CBF_BINARY), 0);
    EXPECT_STREQ(manager.GetBFName(), "other.bf");
    // Close also succeeds when nothing is open, as the second call below shows.
    EXPECT_EQ(manager.Close(), 1);
    EXPECT_EQ(manager.OpenFile("only", &handle, CBF_BINARY), 0);
    EXPECT_EQ(manager.Close(), 1);
}

TEST_F(ArchiveTest, LookDiskFirstServesADiskFileOfTheSameNameAndIsResetByOpen)
{
    CBigFileManager manager(8);
    // Set too early on purpose: opening the archive switches the setting off again.
    manager.LookDiskFirst(1);
    OpenSample(manager);
    // The names on disk differ in case from the one asked for, so the disk lookup has to ignore
    // case as well.
    std::filesystem::create_directory(iDir / "scripts");
    test::WriteFile(iDir / "scripts" / "ENGPARAM.txt", std::string("from disk\r\n"));
    int handle = -1;
    ASSERT_EQ(manager.OpenFile("Scripts\\EngParam.txt", &handle, CBF_BINARY), 1);
    EXPECT_EQ(ReadAll(manager, handle), "[SECTION]\r\nkey = 1\r\n\r\nlast\r") << "the setting made before Open is lost";
    manager.CloseFile(handle);

    manager.LookDiskFirst(1);
    ASSERT_EQ(manager.OpenFile("Scripts\\EngParam.txt", &handle, CBF_TEXT), 1);
    EXPECT_EQ(ReadAll(manager, handle), "from disk\n");
    // "from disk" and CR LF are 11 stored bytes but only 10 characters after folding. Position and
    // length both count stored bytes, for disk files as for archive entries.
    EXPECT_EQ(manager.FileTell(handle), 11u);
    EXPECT_EQ(manager.FileLength(handle), 11u);
    EXPECT_EQ(manager.EndOfFile(handle), 1);
    manager.CloseFile(handle);
    ASSERT_EQ(manager.OpenFile("top.bin", &handle, CBF_BINARY), 1) << "not on disk: from the archive";
    EXPECT_EQ(ReadAll(manager, handle), "0123456789abcdef");

    // With the archive switched off and no "top.bin" on disk, there is nowhere left to find the
    // file.
    manager.UseBigFile(0);
    EXPECT_EQ(manager.OpenFile("top.bin", &handle, CBF_BINARY), 0);
    EXPECT_EQ(manager.GetLastError(), CBF_ERR_CANNOT_OPEN);
}

TEST_F(ArchiveTest, DirectoryStackHoldsExactly256)
{
    CBigFileManager manager(8);
    OpenSample(manager);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(manager.PushCurrentDir(), 1) << i;
    EXPECT_EQ(manager.PushCurrentDir(), 0);
    EXPECT_EQ(manager.GetLastError(), CBF_ERR_STACK_FULL);
    int handle = -1;
    // Fails although the entry exists, because a lookup saves the current directory on this same
    // stack. Callers must leave one place free.
    EXPECT_EQ(manager.OpenFile("top.bin", &handle, CBF_BINARY), 0) << "a lookup needs one place on the stack";
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(manager.PopDir(), 1);
    EXPECT_EQ(manager.PopCurrentDir(), 0);
    EXPECT_EQ(manager.GetLastError(), CBF_ERR_STACK_EMPTY);

    // From here on the stack is empty again, so lookups work and relative names start at the
    // directory set.
    EXPECT_EQ(manager.SetCurrentDirectoryA("Musiques/Theme"), 1);
    EXPECT_EQ(manager.OpenFile("a.bin", &handle, CBF_BINARY), 1);
    EXPECT_EQ(manager.SetCurrentDirectoryA("Nowhere"), 0) << "a failed change restores the directory";
    EXPECT_EQ(manager.OpenFile("a.bin", &handle, CBF_BINARY), 1);
    // The leading separator starts at the root. The current directory is still Musiques\Theme,
    // which has no Scripts folder.
    EXPECT_EQ(manager.SetCurrentDirectoryA("\\Scripts"), 1);
    EXPECT_EQ(manager.OpenFile("EngParam.txt", &handle, CBF_BINARY), 1);
}

TEST_F(ArchiveTest, WhenEverySlotIsTakenOpenFileFailsAndLeavesNothingOpen)
{
    CBigFileManager manager(2);
    OpenSample(manager);
    // The same name on disk and in the archive lets the test fill one slot with a disk file and
    // the other with an archive entry.
    test::WriteFile(iDir / "top.bin", std::string("disk"));
    manager.LookDiskFirst(1);
    int a = -1, b = -1, c = -1;
    ASSERT_EQ(manager.OpenFile("Musiques/Theme/a.bin", &a, CBF_BINARY), 1);
    ASSERT_EQ(manager.OpenFile("top.bin", &b, CBF_BINARY), 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Taken with both slots full. The two failing calls cover a disk file and an archive entry,
    // and neither may leave a descriptor behind.
    const int before = OpenFiles();
    EXPECT_EQ(manager.OpenFile("top.bin", &c, CBF_BINARY), 0);
    EXPECT_EQ(manager.OpenFile("Scripts/EngParam.txt", &c, CBF_BINARY), 0);
    EXPECT_EQ(OpenFiles(), before);
    manager.CloseFile(a);
    EXPECT_EQ(manager.OpenFile("Scripts/EngParam.txt", &c, CBF_BINARY), 1);
    EXPECT_EQ(c, 0) << "the lowest free slot";
}

TEST_F(ArchiveTest, ReadsStopAtTheEndOfTheEntryAndSeeksCountBackFromIt)
{
    CBigFileManager manager(8);
    OpenSample(manager);
    int handle = -1;
    ASSERT_EQ(manager.OpenFile("top.bin", &handle, CBF_BINARY), 1);
    // Four of the sixteen bytes remain after position 12. A request for ten succeeds with those
    // four, and a further read succeeds with a count of 0, which is how read loops know the end.
    ASSERT_EQ(manager.FileSeek(handle, 12, 0), 1);
    char buffer[10];
    unsigned got = 0;
    ASSERT_EQ(manager.ReadFile(handle, buffer, 10, &got), 1);
    EXPECT_EQ(std::string(buffer, got), "cdef");
    EXPECT_EQ(manager.EndOfFile(handle), 1);
    ASSERT_EQ(manager.ReadFile(handle, buffer, 10, &got), 1);
    EXPECT_EQ(got, 0u);

    // The rows run in order, each from the position left by the one before. Origin 0 counts from
    // the start, 1 from the current position and 2 backwards from the end, so offset 1 gives 16 -
    // 1 = 15. Refused seeks leave the position alone: from 16, one more byte would pass the end.
    // An unknown origin such as 7 succeeds and goes to 0.
    struct Seek {
        int offset;
        unsigned origin;
        int result;
        unsigned tell;
    } seeks[] = {{0, 2, 1, 16}, {1, 2, 1, 15}, {-1, 2, 0, 15}, {17, 0, 0, 15}, {-1, 0, 0, 15}, {-5, 1, 1, 10},
                 {6, 1, 1, 16},  {1, 1, 0, 16},  {5, 7, 1, 0},   {16, 0, 1, 16}};
    for (const Seek& s : seeks) {
        EXPECT_EQ(manager.FileSeek(handle, s.offset, s.origin), s.result) << s.offset << "," << s.origin;
        EXPECT_EQ(manager.FileTell(handle), s.tell) << s.offset << "," << s.origin;
    }
    // The position is 16, the very end, yet the mark is clear: it is set by reading, not worked
    // out from the position.
    EXPECT_EQ(manager.EndOfFile(handle), 0) << "a seek clears the end mark";
}

TEST_F(ArchiveTest, HandlesOfOneArchiveKeepTheirOwnPositions)
{
    CBigFileManager manager(8);
    OpenSample(manager);
    int a = -1, b = -1;
    ASSERT_EQ(manager.OpenFile("top.bin", &a, CBF_BINARY), 1);
    ASSERT_EQ(manager.OpenFile("Musiques/Theme/a.bin", &b, CBF_BINARY), 1);
    char x[4];
    unsigned got;
    manager.ReadFile(a, x, 4, &got);
    // Moving the second handle between two reads of the first must not disturb it: the first goes
    // on at byte 4.
    manager.FileSeek(b, 100, 0);
    manager.ReadFile(a, x, 4, &got);
    EXPECT_EQ(std::string(x, 4), "4567");
    unsigned char y;
    manager.ReadFile(b, &y, 1, &got);
    EXPECT_EQ(y, static_cast<unsigned char>(100 * 7 + 3));
}

TEST_F(ArchiveTest, TextHandlesFoldCarriageReturnLineFeedPairs)
{
    CBigFileManager manager(8);
    OpenSample(manager);
    // With chunks of 1 and 3, a CR can be the last byte fetched, so the reader has to look at the
    // byte after it before deciding. The text must not depend on the chunk size: 27 stored bytes
    // with three pairs always give 24 characters.
    for (unsigned chunk : {1u, 3u, 1000u}) {
        int handle = -1;
        ASSERT_EQ(manager.OpenFile("Scripts/EngParam.txt", &handle, CBF_TEXT), 1);
        std::string text;
        char buffer[1000];
        unsigned got = 0;
        while (manager.ReadFile(handle, buffer, chunk, &got) && got > 0)
            text.append(buffer, got);
        EXPECT_EQ(text, "[SECTION]\nkey = 1\n\nlast\r") << chunk;
        EXPECT_EQ(manager.FileTell(handle), 27u) << "stored bytes";
        manager.CloseFile(handle);
    }
    int handle = -1;
    manager.OpenFile("Scripts/EngParam.txt", &handle, CBF_TEXT);
    char buffer[10];
    unsigned got = 0;
    // The request counts characters after folding: ten are delivered although eleven stored bytes
    // are used up.
    manager.ReadFile(handle, buffer, 10, &got);
    EXPECT_EQ(std::string(buffer, got), "[SECTION]\n");
    EXPECT_EQ(manager.FileTell(handle), 11u);
}

TEST_F(ArchiveTest, BadHandlesAndArgumentsGiveCodes)
{
    CBigFileManager manager(4);
    OpenSample(manager);
    char buffer[4];
    unsigned got = 0;
    // Handle 3 lies within the four slots but was never opened, while -1 lies outside them. Both
    // are refused.
    EXPECT_EQ(manager.ReadFile(3, buffer, 4, &got), 0);
    EXPECT_EQ(manager.GetLastError(), CBF_ERR_BAD_HANDLE);
    EXPECT_EQ(manager.ReadFile(-1, buffer, 4, &got), 0);
    // Handle 0 isn't open either, yet the null buffer is what gets reported, so arguments are
    // checked before the handle.
    EXPECT_EQ(manager.ReadFile(0, nullptr, 4, &got), 0);
    EXPECT_EQ(manager.GetLastError(), CBF_ERR_BAD_PARAMETER);
    EXPECT_EQ(manager.GetLastErrorSubCode(), 1);
    int handle = -1;
    EXPECT_EQ(manager.OpenFile(nullptr, &handle, CBF_BINARY), 0);
    EXPECT_EQ(manager.OpenFile("top.bin", nullptr, CBF_BINARY), 0);
    EXPECT_EQ(manager.GetLastErrorSubCode(), 2);
    ASSERT_EQ(manager.OpenFile("top.bin", &handle, CBF_BINARY), 1);
    EXPECT_EQ(manager.CloseFile(handle), 1);
    // The slot is free after the first close, so a second close of the same handle is an error.
    EXPECT_EQ(manager.CloseFile(handle), 0);
    EXPECT_EQ(manager.Open(nullptr), 0);
    // Archives are read-only through this interface: writing and ungetting are refused.
    EXPECT_EQ(manager.WriteFile(0, buffer, 4, &got), 0);
    EXPECT_EQ(manager.UngetFile(0, buffer, 4, &got), 0);
    EXPECT_EQ(manager.GetDirectoryName(nullptr, 0), 0);
    EXPECT_EQ(manager.GetDirectoryName(buffer, 4), 1);

    // Without Initialize and Open, a lookup fails instead of reaching for a directory that isn't
    // there.
    CBigFileManager uninitialised(4);
    EXPECT_EQ(uninitialised.OpenFile("top.bin", &handle, CBF_BINARY), 0);
}

TEST_F(ArchiveTest, ErrorTexts)
{
    CBigFileManager manager(4);
    // The sub code is printed in hexadecimal: 0x1f appears as "1f".
    EXPECT_STREQ(manager.GetErrorString(-5500, 0), "BigFile Error -5500\tDirectory stack is full (0).");
    EXPECT_STREQ(manager.GetErrorString(-5100, 0x1f), "BigFile Error -5100\tFile cannot be opened.(1f).");
    // The code -5000 builds no new text: the call returns what the one before it left.
    EXPECT_STREQ(manager.GetErrorString(-5000, 3), "BigFile Error -5100\tFile cannot be opened.(1f).");
    // An unknown code has no sub code in its text. The number is padded to four columns, hence the
    // two spaces before -42.
    EXPECT_STREQ(manager.GetErrorString(-42, 3), "BigFile Error  -42\tUndefined error.");
    manager.Open("missing.bf");
    EXPECT_STREQ(manager.GetLastErrorString(), "BigFile Error -5100\tFile cannot be opened.(0).");
}

TEST_F(ArchiveTest, AnotherVersionWarnsOnceAndStillWorks)
{
    // The history is shared by the whole process, so boxes from earlier tests must be dropped
    // before counting.
    host::ClearMessageBoxHistory();
    CBigFileManager manager(4);
    EXPECT_EQ(manager.GetVersion(), nullptr);
    // A version mismatch brings up a box but still returns success, and the archive opens normally
    // afterwards.
    ASSERT_EQ(manager.Initialize(2051), 1);
    auto boxes = host::MessageBoxHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "WARNING...");
    EXPECT_EQ(boxes[0].text, "VORNBF.H reports to be at version 2052\nand LIBRARY indicates version 2051.\n"
                             "Check out for updated library\nat technical direction offices.");
    EXPECT_STREQ(manager.GetVersion(), "Vorn BigFile Library Version 2.05.2");
    Write("v.bf", bftest::SampleTree());
    EXPECT_EQ(manager.Open("v.bf"), 1);
    // The matching version adds no box, so the count stays at one.
    manager.Initialize(VORNBF_VERSION);
    EXPECT_EQ(host::MessageBoxHistory().size(), 1u);
}

TEST_F(ArchiveTest, ThreadsReadingThroughOneManagerEachGetTheirOwnBytes)
{
    std::vector<std::uint8_t> first(50000), second(50000);
    // The two patterns agree at only one offset in 128, so bytes delivered from the wrong entry or
    // position show up as a mismatch.
    for (std::size_t i = 0; i < first.size(); ++i) {
        first[i] = static_cast<std::uint8_t>(i * 31 + 1);
        second[i] = static_cast<std::uint8_t>(i * 17 + 5);
    }
    Write("big.bf", {WriterEntry::File("one", first), WriterEntry::File("two", second)});
    CBigFileManager manager(8);
    manager.Initialize(VORNBF_VERSION);
    ASSERT_EQ(manager.Open("big.bf"), 1);
    // Both threads add to this counter, so it is atomic. It is read only after both have been
    // joined.
    std::atomic<int> mismatches{0};
    auto reader = [&](const char* name, const std::vector<std::uint8_t>& expected) {
        for (int round = 0; round < 5; ++round) {
            int handle = -1;
            if (!manager.OpenFile(name, &handle, CBF_BINARY)) {
                ++mismatches;
                return;
            }
            std::vector<std::uint8_t> got;
            // An entry takes 516 reads of at most 97 bytes, the last of 45, which gives the
            // threads many chances to interleave between positioning and reading.
            unsigned char chunk[97];
            unsigned n = 0;
            while (manager.ReadFile(handle, chunk, sizeof chunk, &n) && n > 0)
                got.insert(got.end(), chunk, chunk + n);
            if (got != expected)
                ++mismatches;
            manager.CloseFile(handle);
        }
    };
    // std::thread copies its arguments; std::cref passes the expected bytes by reference, and the
    // joins keep the vectors alive long enough.
    std::thread a(reader, "one", std::cref(first));
    std::thread b(reader, "two", std::cref(second));
    a.join();
    b.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST_F(ArchiveTest, FlatInterfaceForwards)
{
    Write("flat.bf", bftest::SampleTree());
    // The caller owns the manager and has to hand it back to the kill function at the end.
    CBigFileManager* m = CBFMGR_CreateBigFileManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(CBF_Initialize(m, VORNBF_VERSION), 1);
    EXPECT_EQ(CBFMGR_Open(m, "flat.bf"), 1);
    EXPECT_EQ(CBF_IsOpen(m), 1);
    int handle = -1;
    ASSERT_EQ(CBFMGR_OpenFileText(m, "Scripts/EngParam.txt", &handle), 1);
    char text[64];
    unsigned got = 0;
    EXPECT_EQ(CBFMGR_ReadFile(m, handle, text, sizeof text, &got), 1);
    EXPECT_EQ(std::string(text, got), "[SECTION]\nkey = 1\n\nlast\r");
    EXPECT_EQ(CBFMGR_FileTell(m, handle), 27u);
    EXPECT_EQ(CBFMGR_FileLength(m, handle), 27u);
    EXPECT_EQ(CBFMGR_FileSeek(m, handle, 0, 0), 1);
    EXPECT_EQ(CBFMGR_EndOfFile(m, handle), 0);
    EXPECT_EQ(CBFMGR_CloseFile(m, handle), 1);
    EXPECT_EQ(CBF_SetCurrentDirectory(m, "Musiques"), 1);
    // Continues from Musiques, so the search below lists only the contents of Theme.
    EXPECT_EQ(CBF_ChangeDirectory(m, "theme"), 1);
    tagCBFFindInfo find{};
    EXPECT_EQ(CBF_FindFirst(m, &find), 1);
    EXPECT_EQ(find.entry->name, "a.bin");
    EXPECT_EQ(find.fi->filelength, 300u);
    EXPECT_EQ(CBF_FindNext(m, &find), 0);
    EXPECT_EQ(CBF_GetLastError(m), CBF_ERR_NO_MORE_ENTRIES);
    EXPECT_EQ(CBFMGR_Close(m), 1);
    CBFMGR_KillBigFileManager(m);
    // A null manager must be accepted and ignored.
    CBFMGR_KillBigFileManager(nullptr);
}

} // namespace
