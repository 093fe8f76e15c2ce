/*
 * Checks that an archive entry can be read through standard stream calls, each test using a fresh
 * manager with the sample archive open. The manager must have its archive open before a stream or
 * buffer is given an entry name. Binary streams deliver the stored bytes, while streams opened
 * without the binary flag fold CR LF to LF. Both report positions in stored bytes from the start
 * of the entry.
 */
#include "media/bigfile/bf_stream.h"

#include <string>

#include "tests/media/bigfile/bigfile_test_support.h"

namespace {

using bftest::ArchiveTest;

TEST_F(ArchiveTest, CharacterReadsDeliverEveryByteThenEndOfFile)
{
    CBigFileManager manager(8);
    OpenSample(manager);
    basic_bfifstream in(&manager, "Musiques\\Theme\\a.bin", std::ios::in | std::ios::binary);
    ASSERT_TRUE(in.is_open());
    for (int i = 0; i < 300; ++i) {
        const int peeked = in.peek();
        const int got = in.get();
        ASSERT_EQ(peeked, got) << i;
        ASSERT_EQ(got, (i * 7 + 3) & 0xFF) << i;
    }
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());
    EXPECT_TRUE(in.eof());
}

TEST_F(ArchiveTest, PositionsAndSeeksAreThoseOfTheEntry)
{
    CBigFileManager manager(8);
    OpenSample(manager);
    basic_bfifstream in(&manager, "Musiques/Theme/a.bin", std::ios::binary);
    ASSERT_TRUE(in);
    char buffer[40];
    in.read(buffer, 5);
    EXPECT_EQ(in.tellg(), 5);
    in.seekg(0, std::ios::end);
    EXPECT_EQ(in.tellg(), 300);
    in.seekg(0, std::ios::beg);
    EXPECT_EQ(in.get(), 3);
    // The get above moved from 0 to 1, so ten more bytes lead to 11.
    in.seekg(10, std::ios::cur);
    EXPECT_EQ(in.tellg(), 11);
    EXPECT_EQ(in.get(), (11 * 7 + 3) & 0xFF);
    in.seekg(290);
    // Only 290 to 299 remain: a short read keeps its ten bytes but sets both eof and fail.
    in.read(buffer, 40);
    EXPECT_EQ(in.gcount(), 10);
    EXPECT_TRUE(in.eof());
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(static_cast<unsigned char>(buffer[9]), static_cast<unsigned char>(299 * 7 + 3));
}

TEST_F(ArchiveTest, TextStreamsFoldLineEndsAndCountStoredBytes)
{
    CBigFileManager manager(8);
    OpenSample(manager);
    basic_bfifstream in(&manager, "Scripts/EngParam.txt");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "[SECTION]");
    // Nine characters plus CR LF: the position counts the folded CR too.
    EXPECT_EQ(in.tellg(), 11);
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "key = 1");
    std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last CR has no LF after it and must survive.
    EXPECT_EQ(rest, "\nlast\r");
}

TEST_F(ArchiveTest, ABufferClosedCanOpenAnotherEntryAndFailuresShowInTheState)
{
    CBigFileManager manager(8);
    OpenSample(manager);
    basic_bfifstream missing(&manager, "nothing.here", std::ios::binary);
    EXPECT_TRUE(missing.fail());
    EXPECT_FALSE(missing.is_open());

    basic_bffilebuf buffer(&manager);
    EXPECT_EQ(buffer.close(), nullptr);
    ASSERT_EQ(buffer.open("top.bin", std::ios::binary), &buffer);
    EXPECT_EQ(buffer.open("top.bin", std::ios::binary), nullptr) << "one entry at a time";
    EXPECT_EQ(buffer.sputbackc('x'), std::char_traits<char>::eof()) << "nothing before the start";
    EXPECT_EQ(buffer.sbumpc(), '0');
    EXPECT_EQ(buffer.sputc('x'), std::char_traits<char>::eof());
    EXPECT_EQ(buffer.close(), &buffer);
    ASSERT_EQ(buffer.open("Scripts/EngParam.txt", std::ios::binary), &buffer);
    EXPECT_EQ(buffer.sbumpc(), '[');
    EXPECT_EQ(buffer.pubsync(), 0);
    // One character was taken, and the sync before must not move the position.
    EXPECT_EQ(buffer.pubseekoff(0, std::ios::cur), 1);
    EXPECT_EQ(buffer.pubsetbuf(nullptr, 0), &buffer);

    basic_bfifstream stream(&manager);
    stream.close();
    EXPECT_TRUE(stream.fail());
}

} // namespace
