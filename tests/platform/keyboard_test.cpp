/*
 * Checks how CKeyboard turns device codes into its own key numbers, key states, events and typed
 * characters. Input arrives either as records through Update or as bytes written straight into
 * cKeyboard, and the active configuration decides which byte belongs to a key: virtual-key codes
 * under windows, scan codes under directInput. CKeyboard is static throughout, so the fixture
 * clears its bytes, its handlers and the host's key state around each test. Typed characters
 * depend on that host state as well, not just on the last key.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/host/keyboard_layout.h"
#include "platform/key_table.h"

namespace {

using Vezaziz::CKeyboard;

// True for a press, false for a release, each with the key number that LastKey gave inside the
// handler. LastKey must therefore be up to date before an event fires.
std::vector<std::pair<bool, unsigned>> gEvents;
void Down(CKeyboard const&) { gEvents.emplace_back(true, CKeyboard::LastKey()); }
void Up(CKeyboard const&) { gEvents.emplace_back(false, CKeyboard::LastKey()); }

class KeyboardTest : public ::testing::Test {
protected:
    // The configuration is not set here: a test that starts on windows relies on TearDown having
    // put it back.
    void SetUp() override
    {
        gEvents.clear();
        std::memset(CKeyboard::cKeyboard, 0, sizeof CKeyboard::cKeyboard);
        const BYTE none[256] = {};
        host::SetKeyboardState(none);
    }
    void TearDown() override
    {
        CKeyboard::Configuration(CKeyboard::windows);
        // Empty events take the place of Down and Up, which would otherwise go on recording in
        // later tests.
        CKeyboard::KeyDownEvent(CKeyboard::Event());
        CKeyboard::KeyUpEvent(CKeyboard::Event());
        std::memset(CKeyboard::cKeyboard, 0, sizeof CKeyboard::cKeyboard);
        const BYTE none[256] = {};
        host::SetKeyboardState(none);
    }

    // One buffered DirectInput record: offset is the scan code, and data has its high bit set
    // (0x80) for a press and clear for a release.
    static void Feed(unsigned offset, unsigned data) { CKeyboard::Update(DIDEVICEOBJECTDATA{offset, data, 0, 0}); }
};

TEST_F(KeyboardTest, TableHoldsEveryKeyOnceWithTheScanCodesOfItsCodes)
{
    const auto keys = Vezaziz::KeyDefinitions();
    ASSERT_EQ(keys.size(), 123u);
    std::set<std::string> names;
    for (unsigned i = 0; i < keys.size(); ++i) {
        // Numbers start at 1, which leaves 0 free to mean no key, as the lookup of "nothing"
        // shows.
        EXPECT_EQ(keys[i].code, i + 1);
        EXPECT_TRUE(names.insert(keys[i].name).second) << keys[i].name;
        // Up to 83 the key number is the scan code itself; beyond that the two part, as with the
        // up arrow, key 109 on scan code 0xC8.
        if (keys[i].code <= 83) {
            EXPECT_EQ(keys[i].scanCode, keys[i].code);
        }
        EXPECT_EQ(CKeyboard::KeyCode(keys[i].name), keys[i].code);
        EXPECT_EQ(CKeyboard::KeyName(keys[i].code), keys[i].name);
    }
    EXPECT_EQ(CKeyboard::KeyCode("numapdDecimal"), 83u);
    EXPECT_EQ(CKeyboard::KeyName(62), "f4");
    EXPECT_EQ(CKeyboard::KeyCode("nothing"), 0u);
    // One past the last of the 123 keys: an empty name, not a read outside the table.
    EXPECT_EQ(CKeyboard::KeyName(124), "");
}

TEST_F(KeyboardTest, EscapeReadsTheByteOfTheActiveConfiguration)
{
    EXPECT_EQ(CKeyboard::Configuration(), 0u);
    // Escape is key 1 in both configurations, but its byte is 0x1B (VK_ESCAPE) under windows and
    // 0x01 under directInput. After the switch the byte set here no longer counts, so the key
    // reads up until 0x01 is set.
    CKeyboard::cKeyboard[0x1B] = 1;
    EXPECT_NE(CKeyboard::Key(1), 0);
    CKeyboard::Configuration(CKeyboard::directInput);
    EXPECT_EQ(CKeyboard::Key(1), 0);
    CKeyboard::cKeyboard[0x01] = 1;
    EXPECT_NE(CKeyboard::Key(1), 0);
    CKeyboard::Configuration(2);  // not a configuration: nothing changes
    EXPECT_EQ(CKeyboard::Configuration(), 1u);
    // A number outside the table reads as not pressed.
    EXPECT_EQ(CKeyboard::Key(500), 0);
}

TEST_F(KeyboardTest, LeftControlReadsAsEitherControl)
{
    CKeyboard::Configuration(CKeyboard::directInput);
    CKeyboard::KeyDownEvent(CKeyboard::Event(Vezaziz::CTFunctionEvent<CKeyboard const&>(Down)));
    CKeyboard::KeyUpEvent(CKeyboard::Event(Vezaziz::CTFunctionEvent<CKeyboard const&>(Up)));
    // Keys 29 and 121 share scan code 0x1D, so both read down from one byte, while the event names
    // only 121. The byte is stored as 1, not as the 0x80 of the record.
    Feed(0x1D, 0x80);
    EXPECT_EQ(CKeyboard::cKeyboard[0x1D], 1);
    EXPECT_EQ(CKeyboard::LastKey(), 121u);
    EXPECT_NE(CKeyboard::Key(29), 0);
    EXPECT_NE(CKeyboard::Key(121), 0);
    Feed(0x1D, 0x00);
    Feed(0xC8, 0x80);
    EXPECT_EQ(gEvents, (std::vector<std::pair<bool, unsigned>>{{true, 121}, {false, 121}, {true, 109}}));
}

// Reads of the buffered records, one a frame: a key let go of in the read
// that saw it go down reads down until the next read.
TEST_F(KeyboardTest, APressReleasedWithinOneReadHoldsUntilTheNextRead)
{
    CKeyboard::Configuration(CKeyboard::directInput);
    struct Record {
        unsigned offset, data;
    };
    // Each inner list of reads is one frame's records. downAfter needs an entry for each read,
    // since the loop uses one index for both.
    struct Case {
        const char* what;
        std::vector<std::vector<Record>> reads;
        std::vector<bool> downAfter;  // space (0x39) after each read
    };
    // Take "tapped, then pressed again": read 0 brings press and release, so the key is held down;
    // read 1 lets the release through but brings a new press, so it is down again; read 2 is empty
    // and no release is waiting, so it stays down. In "tapped within a read" the empty second read
    // is what lets the key up.
    const Case cases[] = {
        {"tapped within a read", {{{0x39, 0x80}, {0x39, 0}}, {}}, {true, false}},
        {"held over reads", {{{0x39, 0x80}}, {}, {{0x39, 0}}}, {true, true, false}},
        {"tapped twice within a read", {{{0x39, 0x80}, {0x39, 0}, {0x39, 0x80}, {0x39, 0}}, {}}, {true, false}},
        {"tapped, then pressed again", {{{0x39, 0x80}, {0x39, 0}}, {{0x39, 0x80}}, {}}, {true, true, true}},
        {"tapped and pressed within a read", {{{0x39, 0x80}, {0x39, 0}, {0x39, 0x80}}, {}}, {true, true}},
        {"another key tapped", {{{0x1E, 0x80}, {0x1E, 0}}, {}}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Settles a release still held back by an earlier read before the bytes are cleared, so
        // that it cannot reach into this case.
        CKeyboard::BeginRead();
        std::memset(CKeyboard::cKeyboard, 0, sizeof CKeyboard::cKeyboard);
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            CKeyboard::BeginRead();
            for (const Record& r : c.reads[i])
                Feed(r.offset, r.data);
            // Key 57 is space, 0x39 in the records.
            EXPECT_EQ(CKeyboard::Key(57) != 0, c.downAfter[i]) << "after read " << i;
        }
    }
}

// Several keys can share a device code, but the way back can name only one, and the later key in
// the table wins. Scan code 0x38 belongs to keys 56 and 122 and gives 122; 0x36 gives 54. A code
// without a key, such as 0x54, gives 0.
TEST_F(KeyboardTest, InverseTablesLetLaterKeysWin)
{
    CKeyboard::Configuration(CKeyboard::windows);
    const std::pair<unsigned, unsigned> windows[] = {{0x6E, 104}, {0xFF, 106}, {0x10, 123}, {0x11, 121},
                                                     {0xA2, 29},  {0x41, 30},  {0x07, 0}};
    for (auto [device, key] : windows) {
        // The setter takes a device code and the getter returns a key number, so this pair is a
        // lookup in the inverse table of the active configuration.
        CKeyboard::LastKey(device);
        EXPECT_EQ(CKeyboard::LastKey(), key) << device;
    }
    CKeyboard::Configuration(CKeyboard::directInput);
    const std::pair<unsigned, unsigned> directInput[] = {{0x38, 122}, {0x2A, 123}, {0x36, 54}, {0x57, 84}, {0x54, 0}};
    for (auto [device, key] : directInput) {
        CKeyboard::LastKey(device);
        EXPECT_EQ(CKeyboard::LastKey(), key) << device;
    }
}

TEST_F(KeyboardTest, LastAsciiKeyTypesWithTheShiftState)
{
    CKeyboard::Configuration(CKeyboard::directInput);
    CKeyboard::LastKey(0x1E);  // a
    EXPECT_EQ(CKeyboard::LastAsciiKey(), static_cast<unsigned>('a'));
    // The character is worked out at each call: the same last key turns from a into A with no new
    // key event. Shift is taken from the host's key state, not from cKeyboard.
    host::SetVirtualKeyDown(VK_SHIFT, true);
    EXPECT_EQ(CKeyboard::LastAsciiKey(), static_cast<unsigned>('A'));
    CKeyboard::LastKey(0x02);  // 1
    EXPECT_EQ(CKeyboard::LastAsciiKey(), static_cast<unsigned>('!'));
    host::SetVirtualKeyDown(VK_SHIFT, false);
    CKeyboard::LastKey(0xC8);  // up arrow: no character
    EXPECT_EQ(CKeyboard::LastAsciiKey(), 0u);
    CKeyboard::LastKey(0x1C);  // enter: a control character
    EXPECT_EQ(CKeyboard::LastAsciiKey(), 0u);

    CKeyboard::Configuration(CKeyboard::windows);
    // Under windows the code is a virtual key, here the letter's capital, yet it types a small z
    // without shift.
    CKeyboard::LastKey(0x5A);  // Z
    EXPECT_EQ(CKeyboard::LastAsciiKey(), static_cast<unsigned>('z'));
    // Caps Lock toggles on the press and stays on after the release, so the next call gives the
    // capital.
    host::SetVirtualKeyDown(VK_CAPITAL, true);
    host::SetVirtualKeyDown(VK_CAPITAL, false);
    EXPECT_EQ(CKeyboard::LastAsciiKey(), static_cast<unsigned>('Z'));
    // 0x26 is also the character code of &, so a virtual key must not be passed on as if it were a
    // character.
    CKeyboard::LastKey(0x26);  // up arrow
    EXPECT_EQ(CKeyboard::LastAsciiKey(), 0u);
    CKeyboard::LastKey(0x20);
    EXPECT_EQ(CKeyboard::LastAsciiKey(), static_cast<unsigned>(' '));
}

} // namespace
