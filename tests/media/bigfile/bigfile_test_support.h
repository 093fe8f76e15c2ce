// A scratch data folder with archives written by the test writer.
#pragma once

#include <gtest/gtest.h>

#include "media/bigfile/bigfile_manager.h"
#include "media/bigfile/bigfile_writer.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"

namespace bftest {

using bigfile::WriterEntry;

// Copies by the string's length, so zero bytes inside the text are kept.
inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Scripts\EngParam.txt (CR LF text), Musiques\Theme\a.bin, top.bin.
inline std::vector<WriterEntry> SampleTree()
{
    // Since 7 is odd, any 256 bytes in a row hold every value once. The 300 bytes therefore
    // include CR, LF and zero, which binary reads must leave alone.
    std::vector<std::uint8_t> binary(300);
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return {
        WriterEntry::Folder("Scripts", {WriterEntry::File("EngParam.txt", "[SECTION]\r\nkey = 1\r\n\r\nlast\r")}),
        WriterEntry::Folder("Musiques", {WriterEntry::Folder("Theme", {WriterEntry::File("a.bin", binary)})}),
        WriterEntry::File("top.bin", "0123456789abcdef"),
    };
}

// Points the data root at a scratch folder for the length of one test, so that plain names given
// to a manager resolve there, and puts the former root back afterwards.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        iOldRoot = host::DataRoot();
        host::SetDataRoot(iDir.path());
    }
    void TearDown() override { host::SetDataRoot(iOldRoot); }

    void Write(const std::string& name, const std::vector<WriterEntry>& tree, const bigfile::WriterOptions& options = {})
    {
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(bigfile::WriteArchiveFile(iDir / name, tree, options));
    }
    void WriteRaw(const std::string& name, const std::vector<std::uint8_t>& bytes) { test::WriteFile(iDir / name, bytes); }

    // A manager with the sample tree open.
    void OpenSample(CBigFileManager& manager, const std::string& name = "sample.bf")
    {
        Write(name, SampleTree());
        ASSERT_EQ(manager.Initialize(VORNBF_VERSION), 1);
        ASSERT_EQ(manager.Open(name.c_str()), 1);
    }

    static std::string ReadAll(CBigFileManager& manager, int handle)
    {
        std::string out;
        // Deliberately small, so that even 16 bytes need several reads: 7, 7, 2 and then 0, which
        // ends the loop. A failed read ends it too, and what was read so far is returned.
        char chunk[7];
        unsigned got = 0;
        while (manager.ReadFile(handle, chunk, sizeof chunk, &got) && got > 0)
            out.append(chunk, got);
        return out;
    }

    // Destroyed with the fixture, after TearDown has moved the data root away from it.
    test::TempDir iDir;
    std::filesystem::path iOldRoot;
};

} // namespace bftest
