/*
 * Checks how the sprite library starts, binds its drawing module, loads banks and reports errors.
 * Bank bodies come from the encoder, get a tag in front and are loaded through callbacks over
 * files in memory, from the data folder or from an archive. Results are read partly from return
 * codes and partly from globals in the spr namespace, which hold the module, the callbacks, the
 * attributes of the last bank and the name used in error texts. Because that state is shared,
 * tests start the library afresh and release it when they need a clean one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "media/sprites/spr_bigfile.h"
#include "media/sprites/spr_format.h"
#include "media/sprites/spr_library.h"
#include "media/sprites/spr_wrappers.h"
#include "media/bigfile/bigfile_manager.h"
#include "media/bigfile/bigfile_writer.h"
#include "tests/media/sprites/sprite_fixture.h"
#include "tests/support/fixtures.h"

using namespace sprtest;

namespace {

// The preset text shows when the library writes nothing: a code without a message gives back
// "unchanged". Some messages include spr::errmess, so this must be called before another failure
// replaces the name.
std::string ErrorText(int code)
{
    char text[256] = "unchanged";
    Spr_GetErrorString(code, text);
    return text;
}

// A 4 x 4 white block, the smallest useful valid body. Later tests damage it at fixed offsets, so
// a change of size or mode here can move the fields they aim at.
std::vector<std::uint8_t> SmallBody()
{
    std::vector<std::uint16_t> picture(16, 0x7FFF);
    return Encode(picture, 4, 4, 0);
}

class SpriteLibrary : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Spr_Init(SPR_VERSION, &kVideo555, nullptr), 0); }
    void TearDown() override { Spr_Release(); }
};

} // namespace

TEST(SpriteInit, RefusesOtherVersions)
{
    EXPECT_EQ(Spr_Init(11701, &kVideo555, nullptr), SPR_ERR_VERSION);
    EXPECT_EQ(ErrorText(SPR_ERR_VERSION), "Mauvaise version de librairie!");
}

// The family is in bits 8 to 11 of the signature, and feature bit 23 (0x800000) reports MMX.
// Families 5 and 6 each have two classes, without and with MMX: 2 and 3, 4 and 5. Family 15 gives
// -1, with or without extended family bits.
TEST(SpriteInit, ProcessorClasses)
{
    struct Case {
        std::uint32_t signature, features;
        int type;
    } cases[] = {
        {0x400, 0, 1},        {0x500, 0, 2},        {0x500, 0x800000, 3}, {0x600, 0, 4},
        {0x600, 0x800000, 5}, {0xF00, 0x800000, -1}, {0xA20F00, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spr::ClassifyCpu(true, true, c.signature, c.features).type, c.type) << std::hex << c.signature;
    // When the first argument is false the class is 0 whatever the signature says; when only the
    // second is false it is 1.
    EXPECT_EQ(spr::ClassifyCpu(false, true, 0x600, 0).type, 0);
    EXPECT_EQ(spr::ClassifyCpu(true, false, 0x600, 0).type, 1);
    // The MMX bit is not accepted from a family 4 signature.
    EXPECT_FALSE(spr::ClassifyCpu(true, true, 0x400, 0x800000).mmxKnown);
}

TEST(SpriteInit, BindsTheModuleAndReleasesIt)
{
    ASSERT_EQ(Spr_Init(SPR_VERSION, &kVideo555, nullptr), 0);
    EXPECT_TRUE(spr::hCurrentPlug);
    EXPECT_NE(spr::routines.Extern_Spw_Col, nullptr);
    // The class depends on the machine running the test, so only a negative value is ruled out.
    EXPECT_GE(spr::TypeCpu, 0);
    EXPECT_EQ(std::memcmp(&spr::video, &kVideo555, sizeof kVideo555), 0);
    Spr_Release();
    EXPECT_FALSE(spr::hCurrentPlug);
    EXPECT_EQ(spr::routines.Extern_Aff_Spr, nullptr);
    // After the release the routine pointers are null, yet the public call must return an error
    // instead of jumping through one.
    EXPECT_EQ(Spr_Aff(nullptr, nullptr, 0, 0, 0), SPR_ERR_TYPE);
}

// Binds directly, without Spr_Init, to choose a module that lacks an export. The failed bind must
// leave no module behind and keep the name of the export for the message.
TEST(SpriteInit, MissingExportIsNamed)
{
    EXPECT_EQ(spr::BindModule("spr_lacking.dll"), SPR_ERR_LABEL);
    EXPECT_STREQ(spr::errmess, "Spw_Collision");
    EXPECT_FALSE(spr::hCurrentPlug);
    // The messages are single-byte text, where \xE9 is an accented e. The space after it belongs
    // to the message and also ends the hex escape.
    EXPECT_EQ(ErrorText(SPR_ERR_LABEL), "Label Spw_Collision dans DLL non trouv\xE9 ");
}

TEST(SpriteInit, MissingModuleIsNamed)
{
    EXPECT_EQ(spr::BindModule("spr_p9.dll"), SPR_ERR_DLL);
    EXPECT_EQ(ErrorText(SPR_ERR_DLL), "DLL spr_p9.dll non trouv\xE9 ");
}

TEST(SpriteInit, ModuleRefusesDeepDisplays)
{
    const SPR_VIDEO deep = {2, 16, 0, 8, 0, 0, 0};
    // The version is the right one, so the refusal concerns the descriptor alone.
    EXPECT_EQ(Spr_Init(SPR_VERSION, &deep, nullptr), SPR_ERR_PARAMS);
    Spr_Release();
}

TEST(SpriteInit, DescriptorsFromMasks)
{
    // The masks come in the order blue, green, red. Red at 0x7C00 starts at bit 10, and a 5-bit
    // green gives vnbv = 8 - 5 = 3. With the 6-bit green of 0x7E0 below, it is 8 - 6 = 2.
    ASSERT_EQ(Spr_InitGDI(SPR_VERSION, 0x1F, 0x3E0, 0x7C00, nullptr), 0);
    EXPECT_EQ(spr::video.colmode, 1);
    EXPECT_EQ(spr::video.voffr, 10);
    EXPECT_EQ(spr::video.vnbv, 3);
    ASSERT_EQ(Spr_InitGDI(SPR_VERSION, 0x1F, 0x7E0, 0xF800, nullptr), 0);
    EXPECT_EQ(spr::video.colmode, 0);
    EXPECT_EQ(spr::video.vnbv, 2);
    // The blue mask 0x1E has only four bits and does not start at bit 0, so it fits neither
    // layout.
    EXPECT_EQ(Spr_InitGDI(SPR_VERSION, 0x1E, 0x3E0, 0x7C00, nullptr), SPR_ERR_PARAMS);

    DDPIXELFORMAT f565{};
    f565.dwFlags = 0x40;
    f565.dwRGBBitCount = 16;
    f565.dwRBitMask = 0xF800;
    f565.dwGBitMask = 0x7E0;
    f565.dwBBitMask = 0x1F;
    ASSERT_EQ(Spr_InitDX(SPR_VERSION, &f565, nullptr), 0);
    EXPECT_EQ(spr::video.colmode, 0);
    EXPECT_EQ(spr::video.voffr, 11);
    EXPECT_EQ(spr::video.vnbr, 3);
    DDPIXELFORMAT yuv{};
    // A YUV format has no colour masks to derive a descriptor from, so it is refused.
    yuv.dwFlags = 0x200;
    EXPECT_EQ(Spr_InitDX(SPR_VERSION, &yuv, nullptr), SPR_ERR_PARAMS);
    Spr_Release();
}

TEST_F(SpriteLibrary, FileFunctionsNeedAllThree)
{
    MemoryFiles::Install();
    // An incomplete set is refused as a whole: the callbacks installed before must stay in place,
    // as the next check shows.
    EXPECT_EQ(Spr_FileFonction(MemoryFiles::OpenFile, MemoryFiles::ReadFile, nullptr, 0), SPR_ERR_PARAMS);
    EXPECT_EQ(spr::CloseProc, &MemoryFiles::CloseFile);
    // A second start frees the module and forgets the callbacks.
    ASSERT_EQ(Spr_Init(SPR_VERSION, &kVideo555, nullptr), 0);
    EXPECT_EQ(spr::OpenProc, nullptr);
}

TEST_F(SpriteLibrary, TagsAndAttributes)
{
    std::vector<std::uint8_t> buffer;
    const std::vector<std::uint8_t> body = SmallBody();
    // The last character of the tag may be a 1, but lower case letters are refused. The SPR and
    // SPW loaders each refuse the tag of the other.
    EXPECT_EQ(LoadBody("a.spr", body, buffer, "SPRVORN1"), 0);
    EXPECT_EQ(spr::nbspr, 1);
    EXPECT_EQ(spr::sprcomp, 1);
    EXPECT_EQ(spr::sprcol, 1);
    EXPECT_EQ(spr::spralpha, 0);
    EXPECT_EQ(spr::sprpal, 0);
    EXPECT_EQ(LoadBody("a.spr", body, buffer, "sprvorn "), SPR_ERR_NOTSPR);
    EXPECT_EQ(LoadBody("a.spr", body, buffer, "SPWVORN "), SPR_ERR_NOTSPR);
    MemoryFiles::Get().files["w.spw"] = BankFile(body, "SPWVORN ");
    EXPECT_EQ(Spw_Load("w.spw", buffer.data(), buffer.size()), 0);
    MemoryFiles::Get().files["a.spr"] = BankFile(body);
    EXPECT_EQ(Spw_Load("a.spr", buffer.data(), buffer.size()), SPR_ERR_NOTSPR);
}

TEST_F(SpriteLibrary, PaletteBlocksMoveTheCount)
{
    // Flags 0xC: both blocks, then the count at 1540.
    std::vector<std::uint8_t> body = SmallBody();
    // Two blocks of 768 bytes go between the flags and the count, which moves from 4 to 4 + 1536 =
    // 1540. The offsets stored after the count are left as they were, and the bank must still
    // load.
    std::vector<std::uint8_t> withPalettes(4 + 1536, 0);
    spr::WriteU32(withPalettes.data(), spr::ReadU32(body.data()) | 0xC);
    withPalettes.insert(withPalettes.end(), body.begin() + 4, body.end());
    std::vector<std::uint8_t> buffer;
    ASSERT_EQ(LoadBody("p.spr", withPalettes, buffer), 0);
    EXPECT_EQ(spr::ReadU32(buffer.data() + 1540), 1u);
    EXPECT_EQ(spr::nbspr, 1);
    EXPECT_EQ(spr::sprpal, 3);
    EXPECT_EQ(Spr_GetNb(buffer.data()), 1);
}

TEST_F(SpriteLibrary, MissingTruncatedAndCorruptBanks)
{
    MemoryFiles::Install();
    std::vector<std::uint8_t> buffer(256);
    EXPECT_EQ(Spr_Load("BankSpr\\none.spr", buffer.data(), buffer.size()), SPR_ERR_NOTFOUND);
    EXPECT_EQ(ErrorText(SPR_ERR_NOTFOUND), "BankSpr\\none.spr non trouv\xE9 ");

    const std::vector<std::uint8_t> body = SmallBody();
    const std::vector<std::uint8_t> file = BankFile(body);
    // Every truncation is refused cleanly.
    for (std::size_t cut = 0; cut < file.size(); ++cut) {
        MemoryFiles::Get().files["t.spr"] = std::vector<std::uint8_t>(file.begin(), file.begin() + cut);
        EXPECT_NE(Spr_Load("t.spr", buffer.data(), buffer.size()), 0) << cut;
    }
    // A bank larger than the buffer is refused, nothing written past it.
    std::vector<std::uint8_t> small(body.size() - 1 + 8, 0xEE);
    MemoryFiles::Get().files["big.spr"] = file;
    EXPECT_EQ(Spr_Load("big.spr", small.data(), body.size() - 1), SPR_ERR_PARAMS);
    for (std::size_t i = body.size() - 1; i < small.size(); ++i)
        EXPECT_EQ(small[i], 0xEE);
    EXPECT_EQ(Spr_Load("big.spr", small.data(), 0), SPR_ERR_PARAMS);

    struct Corruption {
        std::size_t offset;
        std::uint32_t value;
    } corruptions[] = {
        {0, 0xC},          // palettes claimed beyond the body
        {4, 0xFFFFFFFF},   // count
        {8, 0x7FFFFFF0},   // sprite offset
        {12, 0},           // width 0
        {14, 0x4000},      // height past the cap
        {20, 5},           // row 0 must start at 0
        {24, 0xFFFF},      // row 1's offset
        {28, 3},           // row 0's codes inside the colour area
    };
    for (const Corruption& c : corruptions) {
        std::vector<std::uint8_t> bad = body;
        // Width and height are 16-bit neighbours at 12 and 14. A 32-bit write at 12 would also
        // change the height, and the case would no longer test one field.
        if (c.offset == 12 || c.offset == 14)
            spr::WriteU16(bad.data() + c.offset, static_cast<std::uint16_t>(c.value));
        else
            spr::WriteU32(bad.data() + c.offset, c.value);
        MemoryFiles::Get().files["c.spr"] = BankFile(bad);
        // The tag in front is valid, so the refusal has to come from the check of the body.
        EXPECT_EQ(Spr_Load("c.spr", buffer.data(), buffer.size()), SPR_ERR_NOTSPR) << c.offset;
    }
    // A code byte that no run starts with.
    std::vector<std::uint8_t> bad = body;
    // Block sizes are even, so the last byte may be padding. Damaging the last two reaches a code
    // byte in either case.
    bad.back() = 0xFF;
    bad[bad.size() - 2] = 0xFF;
    MemoryFiles::Get().files["c.spr"] = BankFile(bad);
    EXPECT_NE(Spr_Load("c.spr", buffer.data(), buffer.size()), 0);
}

// Spr_Init leaves no callbacks set, so the loader falls back to the data folder. Names use
// backslashes and match without regard to case, and a path that climbs out of the folder is
// reported as not found.
TEST_F(SpriteLibrary, LoadsFromDataFolderWithoutCallbacks)
{
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "BankSpr");
    const std::vector<std::uint8_t> body = SmallBody();
    test::WriteFile(dir / "BankSpr/Mouse.spr", BankFile(body));
    const std::filesystem::path root = host::DataRoot();
    host::SetDataRoot(dir.path());
    std::vector<std::uint8_t> buffer(body.size());
    EXPECT_EQ(Spr_Load("bankspr\\mouse.SPR", buffer.data(), buffer.size()), 0);
    // The buffer is exactly as long as the body: the tag is checked but not stored.
    EXPECT_EQ(buffer, body);
    EXPECT_EQ(Spr_Load("..\\mouse.spr", buffer.data(), buffer.size()), SPR_ERR_NOTFOUND);
    // The data root is global and must be put back, or later tests would look in a folder that has
    // been deleted.
    host::SetDataRoot(root);
}

TEST_F(SpriteLibrary, ArchiveCallbacks)
{
    test::TempDir dir;
    const std::vector<std::uint8_t> body = SmallBody();
    ASSERT_TRUE(bigfile::WriteArchiveFile(
        dir / "Divers.bf",
        {bigfile::WriterEntry::Folder("BankSpr", {bigfile::WriterEntry::File("GameOver.spr", BankFile(body))})}));
    const std::filesystem::path root = host::DataRoot();
    host::SetDataRoot(dir.path());
    CBigFileManager archive(16);
    archive.Initialize(VORNBF_VERSION);
    ASSERT_EQ(archive.Open("Divers.bf"), 1);
    // The archive's address travels as an integer and is handed to the callbacks, so the archive
    // must stay open and alive for as long as banks are loaded through them.
    ASSERT_EQ(Spr_FileFonction(BigFileSpriteOpen, BigFileSpriteRead, BigFileSpriteClose,
                               reinterpret_cast<std::intptr_t>(&archive)),
              0);
    std::vector<std::uint8_t> buffer(body.size());
    EXPECT_EQ(Spr_Load("BankSpr\\GameOver.spr", buffer.data(), buffer.size()), 0);
    EXPECT_EQ(buffer, body);
    EXPECT_EQ(Spr_Load("BankSpr\\Missing.spr", buffer.data(), buffer.size()), SPR_ERR_NOTFOUND);
    EXPECT_STREQ(spr::errmess, "BankSpr\\Missing.spr");
    host::SetDataRoot(root);
}

TEST(SpriteErrors, Texts)
{
    // The index is the error code. Entries left null are not visited by the loop below.
    const char* texts[] = {"Rien a signaler", nullptr, nullptr, nullptr, "Fichier non SPR",
                           "Type de sprite non g\xE9r\xE9", "Parametres non valides", "Erreur allocation m\xE9moire"};
    for (int code : {0, 4, 5, 6, 7})
        EXPECT_EQ(ErrorText(code), texts[code]);
    // Codes outside the table leave the caller's text as it was.
    EXPECT_EQ(ErrorText(9), "unchanged");
    EXPECT_EQ(ErrorText(-1), "unchanged");
    // A null buffer must be tolerated; the test passes if the call returns.
    Spr_GetErrorString(0, nullptr);
}
