/*
 * Exercises C-style file calls that are served from an archive entry held in memory. The fixture
 * registers its archive manager as the global one, fopen looks names up there, and reads, seeks
 * and fclose then work on the JFILE it returned. One test covers open modes and refused opens, the
 * other the rules for the read position.
 */
#include "media/bigfile/jfile.h"

#include "tests/media/bigfile/bigfile_test_support.h"

namespace {

using bftest::ArchiveTest;

class InMemoryFileTest : public ArchiveTest {
protected:
    void SetUp() override
    {
        ArchiveTest::SetUp();
        OpenSample(iManager);
        jfile::SetGeneralArchive(&iManager);
    }
    void TearDown() override
    {
        // The global pointer must be cleared before iManager dies with the fixture, or a later
        // fopen would reach a destroyed manager.
        jfile::SetGeneralArchive(nullptr);
        ArchiveTest::TearDown();
    }
    CBigFileManager iManager{8};
};

TEST_F(InMemoryFileTest, BinaryAndTextReadsOfAWholeEntry)
{
    jfile::JFILE* file = jfile::fopen("Scripts\\EngParam.txt", "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->size, 27);
    EXPECT_EQ(std::string(file->buffer.get(), 27), "[SECTION]\r\nkey = 1\r\n\r\nlast\r");
    EXPECT_EQ(jfile::fclose(file), 0);

    file = jfile::fopen("scripts/engparam.txt", "rt");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->size, 27) << "the stored length";
    // Text mode turns the three CR LF pairs into LF, which leaves 24 characters, and zero bytes
    // fill up the stored 27. The lone CR at the end is kept.
    EXPECT_EQ(std::string(file->buffer.get(), 27), std::string("[SECTION]\nkey = 1\n\nlast\r") + std::string(3, '\0'));
    jfile::fclose(file);

    EXPECT_EQ(jfile::fopen("missing", "rb"), nullptr);
    EXPECT_EQ(jfile::fopen(nullptr, "rb"), nullptr);
    EXPECT_EQ(jfile::fclose(nullptr), 1);
    jfile::SetGeneralArchive(nullptr);
    EXPECT_EQ(jfile::fopen("top.bin", "rb"), nullptr);
    EXPECT_EQ(jfile::FILE_WriteLog(), 0);
}

TEST_F(InMemoryFileTest, ReadsSeeksAndTheEnd)
{
    jfile::JFILE* file = jfile::fopen("top.bin", "rb");
    ASSERT_NE(file, nullptr);
    char buffer[32] = {};
    // The result counts bytes, not items: 2 * 3 gives 6 where the standard fread would give 3.
    EXPECT_EQ(jfile::fread(buffer, 2, 3, file), 6);
    EXPECT_EQ(std::string(buffer, 6), "012345");
    EXPECT_EQ(jfile::fgetc(file), '6');
    EXPECT_EQ(jfile::ungetc('x', file), 'x');
    EXPECT_EQ(jfile::ftell(file), 6);
    EXPECT_EQ(jfile::fread(buffer, 1, 100, file), 10);
    EXPECT_EQ(jfile::feof(file), 1);
    EXPECT_EQ(jfile::fread(buffer, 1, 100, file), 0);
    EXPECT_EQ(jfile::fgetc(file), 0);
    EXPECT_EQ(jfile::fread(buffer, 0x80000000u, 4, file), 0);

    // Origin 2 counts backwards from the end of the 16 bytes: 16 - 1 = 15.
    jfile::fseek(file, 1, 2);
    EXPECT_EQ(jfile::ftell(file), 15);
    EXPECT_EQ(jfile::fgetc(file), 'f');
    jfile::fseek(file, -5, 0);
    EXPECT_EQ(jfile::ftell(file), 0);
    jfile::fseek(file, 3, 1);
    // An origin of 4 is not recognised, so the position stays at 3.
    jfile::fseek(file, 9, 4);
    EXPECT_EQ(jfile::ftell(file), 3);
    jfile::fseek(file, 100, 0);
    EXPECT_EQ(jfile::fgetc(file), 0);
    EXPECT_EQ(jfile::fread(buffer, 1, 1, file), 0);
    jfile::fclose(file);
}

} // namespace
