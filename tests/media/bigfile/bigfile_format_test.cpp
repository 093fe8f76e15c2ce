// Reading archives: the header test, directory trees in any layout, and
// damaged or hostile files.
#include "tests/media/bigfile/bigfile_test_support.h"

namespace {

using bftest::ArchiveTest;
using bftest::WriterEntry;

// Lowest byte first, independent of the host's byte order: 500 (0x1F4) becomes F4 01 00 00.
std::vector<std::uint8_t> U32(std::uint32_t v)
{
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

// A header followed by a hand-made directory at offset 32.
std::vector<std::uint8_t> Raw(const std::vector<std::vector<std::uint8_t>>& directory)
{
    std::vector<std::uint8_t> out = bftest::Bytes(std::string(bigfile::kTag, bigfile::kTagSize));
    // Four words of four bytes after the 16-byte tag fill the header to 32, so the directory parts
    // can be appended directly.
    for (std::uint32_t v : {0u, 0u, 32u, 32u}) {
        auto b = U32(v);
        out.insert(out.end(), b.begin(), b.end());
    }
    for (const auto& part : directory)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Bytes 6 to 14 of the tag may hold anything, even control characters. Only the six letters and
// the closing 0x1A decide.
TEST_F(ArchiveTest, TagIsTestedOnItsLettersWithoutCaseAndOnItsLastByte)
{
    struct Case {
        const char* tag;
        bool accepted;
    } cases[] = {
        {"VornBF - 2.01.0\x1A", true},
        {"vornbfXXXXXXXXX\x1A", true},
        {"VORNBF\x01\x02\x03\x04\x05\x06\x07\x08\x09\x1A", true},
        {"VornBF - 2.01.0\x1B", false},
        {"VornBG - 2.01.0\x1A", false},
    };
    for (const Case& c : cases) {
        bigfile::WriterOptions options;
        options.tag = std::string(c.tag, 16);
        Write("t.bf", bftest::SampleTree(), options);
        // A new manager for each case: one that still had "t.bf" open would answer the next Open
        // of that name without reading the new file.
        CBigFileManager manager(4);
        manager.Initialize(VORNBF_VERSION);
        EXPECT_EQ(manager.IsBigFile("t.bf"), c.accepted ? 1 : 0) << c.tag;
        EXPECT_EQ(manager.Open("t.bf"), c.accepted ? 1 : 0) << c.tag;
        EXPECT_EQ(manager.IsOpen(), c.accepted ? 1 : 0);
        if (!c.accepted) {
            // Open reports a wrong tag as a file error, while IsBigFile alone reports an invalid
            // archive, as the check on "bad.bf" below shows.
            EXPECT_EQ(manager.GetLastError(), CBF_ERR_FILE_IO);
        }
    }
    CBigFileManager manager(4);
    Write("bad.bf", {}, {false, std::string("NotABigFile....\x1A", 16)});
    EXPECT_EQ(manager.IsBigFile("bad.bf"), 0);
    EXPECT_EQ(manager.GetLastError(), CBF_ERR_INVALID_BIGFILE);
    EXPECT_EQ(manager.IsBigFile("missing.bf"), 0);
    EXPECT_EQ(manager.GetLastError(), CBF_ERR_CANNOT_OPEN);
}

// An archive without entries is valid: Open succeeds, and the first search ends at once with the
// same code that ends a full listing.
TEST_F(ArchiveTest, EmptyRootOpensWithNothingInIt)
{
    Write("empty.bf", {});
    CBigFileManager manager(4);
    manager.Initialize(VORNBF_VERSION);
    ASSERT_EQ(manager.Open("empty.bf"), 1);
    tagCBFFindInfo find{};
    EXPECT_EQ(manager.FindFirst(&find), 0);
    EXPECT_EQ(manager.GetLastError(), CBF_ERR_NO_MORE_ENTRIES);
    int handle = -1;
    EXPECT_EQ(manager.OpenFile("anything", &handle, CBF_BINARY), 0);
}

TEST_F(ArchiveTest, EntriesInAnyOrderAndEitherLayoutAreFoundAndListedSorted)
{
    // Deliberately out of order at both levels, so the sorted listing and the lookups can't rely
    // on the order in which entries were written.
    std::vector<WriterEntry> tree = {WriterEntry::File("zeta", "Z"), WriterEntry::File("Alpha", "A"),
                                     WriterEntry::Folder("mid", {WriterEntry::File("b", "bee"), WriterEntry::File("A", "ay")}),
                                     WriterEntry::File("beta", "B")};
    for (bool directoryFirst : {false, true}) {
        Write("order.bf", tree, {directoryFirst});
        CBigFileManager manager(4);
        manager.Initialize(VORNBF_VERSION);
        ASSERT_EQ(manager.Open("order.bf"), 1);
        for (auto [name, content] : {std::pair{"ZETA", "Z"}, {"alpha", "A"}, {"mid/a", "ay"}, {"MID\\B", "bee"}}) {
            int handle = -1;
            ASSERT_EQ(manager.OpenFile(name, &handle, CBF_BINARY), 1) << name;
            EXPECT_EQ(ReadAll(manager, handle), content);
            manager.CloseFile(handle);
        }
        std::vector<std::string> listed;
        tagCBFFindInfo find{};
        for (int more = manager.FindFirst(&find); more; more = manager.FindNext(&find))
            listed.push_back(find.entry->name + (find.fi ? "" : "/"));
        EXPECT_EQ(listed, (std::vector<std::string>{"Alpha", "beta", "mid/", "zeta"}));
        EXPECT_EQ(manager.GetLastError(), CBF_ERR_NO_MORE_ENTRIES);
    }
}

// The entry claims a compressed length of 3 but holds 19 bytes. Both the reported length and the
// bytes read must follow the real 19.
TEST_F(ArchiveTest, StoredBytesAreServedWhateverTheCompressedLengthSays)
{
    WriterEntry file = WriterEntry::File("packed", "exactly these bytes");
    file.compressedLength = 3;
    Write("c.bf", {file});
    CBigFileManager manager(4);
    manager.Initialize(VORNBF_VERSION);
    ASSERT_EQ(manager.Open("c.bf"), 1);
    int handle = -1;
    ASSERT_EQ(manager.OpenFile("packed", &handle, CBF_BINARY), 1);
    EXPECT_EQ(manager.FileLength(handle), 19u);
    EXPECT_EQ(ReadAll(manager, handle), "exactly these bytes");
}

TEST_F(ArchiveTest, AnEntryThatIsNeitherFileNorFolderIsListedButNeverOpened)
{
    WriterEntry odd = WriterEntry::File("odd", "x");
    // With these flags the entry is neither kind, so the search returns it with a null fi and
    // OpenFile finds no file by that name.
    odd.flags = 0x10;
    Write("odd.bf", {odd});
    CBigFileManager manager(4);
    manager.Initialize(VORNBF_VERSION);
    ASSERT_EQ(manager.Open("odd.bf"), 1);
    tagCBFFindInfo find{};
    ASSERT_EQ(manager.FindFirst(&find), 1);
    EXPECT_EQ(find.entry->name, "odd");
    EXPECT_EQ(find.fi, nullptr);
    int handle = -1;
    EXPECT_EQ(manager.OpenFile("odd", &handle, CBF_BINARY), 0);
}

TEST_F(ArchiveTest, DuplicatesOfOneKindAreRefusedAFileAndAFolderMayShareAName)
{
    // Names are compared without case, so "same" and "SAME" collide, as do "dir" and "Dir". One
    // such pair makes the whole archive fail to open.
    for (auto tree : {std::vector<WriterEntry>{WriterEntry::File("same", "1"), WriterEntry::File("SAME", "2")},
                      std::vector<WriterEntry>{WriterEntry::Folder("dir", {}), WriterEntry::Folder("Dir", {})}}) {
        Write("dup.bf", tree);
        CBigFileManager manager(4);
        manager.Initialize(VORNBF_VERSION);
        EXPECT_EQ(manager.Open("dup.bf"), 0);
        EXPECT_EQ(manager.IsOpen(), 0);
    }
    // The file sorts before the folder of the same name and both before
    // "c": a plain binary search over that run misses one of them.
    Write("shared.bf", {WriterEntry::File("X", "file"), WriterEntry::Folder("x", {WriterEntry::File("in", "inner")}),
                        WriterEntry::File("c", "c"), WriterEntry::File("d", "d"), WriterEntry::File("e", "e")});
    CBigFileManager manager(4);
    manager.Initialize(VORNBF_VERSION);
    ASSERT_EQ(manager.Open("shared.bf"), 1);
    int handle = -1;
    // The kind wanted picks the entry: the last part of a file path selects the file, while a part
    // before a separator, or ChangeDirectory, selects the folder.
    ASSERT_EQ(manager.OpenFile("x", &handle, CBF_BINARY), 1);
    EXPECT_EQ(ReadAll(manager, handle), "file");
    ASSERT_EQ(manager.OpenFile("X\\in", &handle, CBF_BINARY), 1);
    EXPECT_EQ(ReadAll(manager, handle), "inner");
    EXPECT_EQ(manager.ChangeDirectory("X"), 1);
}

TEST_F(ArchiveTest, EveryTruncationOfAnArchiveFailsCleanly)
{
    const std::vector<std::uint8_t> whole = bigfile::WriteArchive(bftest::SampleTree());
    CBigFileManager manager(4);
    manager.Initialize(VORNBF_VERSION);
    // Cuts at every length from 0 to one byte short. One manager serves all cuts under one name,
    // which works only because a failed Open leaves nothing open; otherwise the next Open would be
    // answered from the archive already held.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        WriteRaw("cut.bf", std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_EQ(manager.Open("cut.bf"), 0) << cut;
        EXPECT_EQ(manager.IsOpen(), 0);
        EXPECT_EQ(manager.GetLastError(), CBF_ERR_FILE_IO) << cut;
    }
    // The uncut bytes must open, which shows that the failures above came from the cutting and not
    // from the data or the manager's state.
    WriteRaw("cut.bf", whole);
    EXPECT_EQ(manager.Open("cut.bf"), 1);
}

TEST_F(ArchiveTest, HostileCountsLengthsAndNestingAreRefused)
{
    // Builds one file entry as the directory stores it: name length, name, then four words.
    auto file = [](const std::string& name) {
        std::vector<std::uint8_t> e = U32(static_cast<std::uint32_t>(name.size()));
        e.insert(e.end(), name.begin(), name.end());
        for (std::uint32_t v : {2u, 0u, 0u, 0u}) {
            auto b = U32(v);
            e.insert(e.end(), b.begin(), b.end());
        }
        return e;
    };
    // Each directory promises more than it holds. With a count of 3 and two entries, for example,
    // the third entry would start at the end of the file.
    struct Case {
        const char* what;
        std::vector<std::vector<std::uint8_t>> directory;
    } cases[] = {
        {"name length 0xFFFFFFFF", {U32(1), U32(0xFFFFFFFFu), bftest::Bytes("abcd"), U32(2)}},
        {"name longer than the file", {U32(1), U32(500), bftest::Bytes("abc")}},
        {"count 0xFFFFFFFF", {U32(0xFFFFFFFFu), file("a")}},
        {"count beyond the entries present", {U32(3), file("a"), file("b")}},
    };
    CBigFileManager manager(4);
    manager.Initialize(VORNBF_VERSION);
    for (const Case& c : cases) {
        WriteRaw("h.bf", Raw(c.directory));
        EXPECT_EQ(manager.Open("h.bf"), 0) << c.what;
        EXPECT_EQ(manager.IsOpen(), 0) << c.what;
    }

    // Each level is a directory with a count of 1 and a folder named "d", whose own directory
    // follows at once. A level takes 4 + 4 + 1 + 4 = 13 bytes, and a count of 0 closes the
    // innermost one.
    auto nested = [&](int depth) {
        std::vector<std::vector<std::uint8_t>> parts;
        for (int i = 0; i < depth; ++i) {
            parts.push_back(U32(1));
            parts.push_back(U32(1));
            parts.push_back(bftest::Bytes("d"));
            parts.push_back(U32(1));
        }
        parts.push_back(U32(0));
        return Raw(parts);
    };
    WriteRaw("deep.bf", nested(255));
    EXPECT_EQ(manager.Open("deep.bf"), 1);
    manager.Close();
    // A small file, about 1.3 million bytes, can ask for 100000 levels. The reader must give up at
    // a depth limit with the stack error, as following every level by recursion could exhaust the
    // call stack.
    WriteRaw("deeper.bf", nested(100000));
    EXPECT_EQ(manager.Open("deeper.bf"), 0);
    EXPECT_EQ(manager.GetLastError(), CBF_ERR_STACK_FULL);
}

} // namespace
