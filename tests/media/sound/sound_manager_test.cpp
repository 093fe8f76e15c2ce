// The manager itself: life cycle, devices, version checks, scales, errors.
#include "platform/host/message_box.h"
#include "platform/host/version_info.h"
#include "tests/media/sound/sound_test_support.h"

namespace {

using soundtest::SoundTest;
using soundtest::Window;

// The fixture hands over a manager that is already open, so the second Open fails on that alone.
// The bad modes and null arguments are tried only after Close, since on an open manager
// CSM_ERR_ALREADY_OPENED would hide the parameter error.
TEST_F(SoundTest, OpenTwiceOrWithABadModeFailsAndCloseNeedsAnOpenManager)
{
    EXPECT_EQ(iManager.Open(Window(), iManager.GetDevice(0), CSM_MODE_2D), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_ALREADY_OPENED);
    EXPECT_NE(iManager.DirectSound(), nullptr) << "the first device stays open";
    ASSERT_EQ(iManager.Close(), 1);
    EXPECT_EQ(iManager.DirectSound(), nullptr);
    EXPECT_EQ(iManager.Close(), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_NOT_OPENED_CLOSE);
    // CSM_MODE_KEEP_INSTANCES is refused on its own: it has to accompany a mode. A refused Open
    // must leave no DirectSound object behind.
    for (int mode : {0, 3, CSM_MODE_KEEP_INSTANCES}) {
        EXPECT_EQ(iManager.Open(Window(), iManager.GetDevice(0), mode), 0) << mode;
        EXPECT_EQ(iManager.GetLastError(), CSM_ERR_BAD_PARAMETER);
        EXPECT_EQ(iManager.DirectSound(), nullptr);
    }
    EXPECT_EQ(iManager.Open(Window(), nullptr, CSM_MODE_2D), 0);
    EXPECT_EQ(iManager.Open(nullptr, iManager.GetDevice(0), CSM_MODE_2D), 0) << "no window, no cooperative level";
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_BAD_PARAMETER);
    EXPECT_EQ(iManager.DirectSound(), nullptr);
    ASSERT_EQ(iManager.Open(Window(), iManager.GetDevice(0), CSM_MODE_3D), 1) << "a closed manager opens again";
    EXPECT_NE(iManager.Listener3D(), nullptr);
}

// The device list goes to the host before Initialize, which builds the manager's own list from it.
// The unavailable device is left out instead of leaving a gap, so "Second" moves from host index 1
// to manager index 0.
TEST(SoundManager, DevicesThatCannotBeCreatedAreDroppedAndTheNextTakesTheirPlace)
{
    host::AudioDeviceInfo broken = host::MixerDevice(host::AudioBackend::Null);
    broken.available = false;
    broken.description = "Broken";
    host::AudioDeviceInfo second = host::MixerDevice(host::AudioBackend::Null);
    second.guid = {7, 7, 7, {7, 7, 7, 7, 7, 7, 7, 7}};
    second.description = "Second";
    second.speakerConfig = DSSPEAKER_HEADPHONE;
    host::SetAudioDevices({broken, second});
    CSoundManager manager;
    ASSERT_EQ(manager.Initialize(VORNSND_VERSION, 0), 1);
    ASSERT_EQ(manager.GetDeviceNumber(), 1);
    EXPECT_EQ(manager.GetDevice(0)->description, "Second");
    EXPECT_EQ(manager.GetDevice(0)->speakerconfig, DSSPEAKER_HEADPHONE);
    ASSERT_NE(manager.GetDevice(0)->caps, nullptr);
    // DSCAPS is 24 DWORDs, which makes 96 bytes.
    EXPECT_EQ(manager.GetDevice(0)->caps->dwSize, 96u);
    // Valid indexes run from 0 to GetDeviceNumber() - 1; with one device both -1 and 1 give null.
    EXPECT_EQ(manager.GetDevice(-1), nullptr);
    EXPECT_EQ(manager.GetDevice(1), nullptr);
    // The caps checked above were read during Initialize. Refreshing them needs a live DirectSound
    // object, which exists only between Open and Close.
    EXPECT_EQ(manager.UpdateDeviceCaps(manager.GetDevice(0)), 0) << "no DirectSound object outside Open";
    EXPECT_EQ(manager.GetLastError(), CSM_ERR_NO_DIRECTSOUND);
    ASSERT_EQ(manager.Open(Window(), manager.GetDevice(0), CSM_MODE_2D), 1);
    DWORD speakers = 0;
    EXPECT_EQ(manager.GetSpeakerConfig(&speakers), 1);
    EXPECT_EQ(speakers, DSSPEAKER_HEADPHONE);
    EXPECT_EQ(manager.GetSpeakerConfig(nullptr), 0);
    manager.Close();
    // The host's device list is global and outlives the manager, so the test empties it for
    // whatever runs next.
    host::SetAudioDevices({});
}

TEST(SoundManager, AnotherVersionWarnsWithBothNumbersAndGoesOn)
{
    host::SetAudioDevices({host::MixerDevice(host::AudioBackend::Null)});
    // The message box history is shared too; without clearing it, the count of one below could
    // include boxes from earlier tests.
    host::ClearMessageBoxHistory();
    CSoundManager manager;
    EXPECT_EQ(manager.GetVersion(), nullptr);
    EXPECT_EQ(manager.Initialize(107016, 0), 1);
    const auto boxes = host::MessageBoxHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "WARNING...");
    EXPECT_EQ(boxes[0].text, "VORNSND.H reports to be at version 107017\nand LIBRARY indicates version 107016.\n"
                             "Check out for updated library\nat technical direction offices.");
    EXPECT_STREQ(manager.GetVersion(), "Vorn Sound Library Version 1.07.1 (DX7 SDK compiled)");
    host::SetAudioDevices({});
}

// The second argument of Initialize switches the version test on. The first number is compared
// before the second: "5.00.2195.6" passes although its 0 is below the 7 of "4.07.00.0700", while
// "3.10.00.0001" fails despite its 10. "7" has too few parts and gets an error code of its own.
TEST(SoundManager, DirectSoundVersionTest)
{
    host::SetAudioDevices({host::MixerDevice(host::AudioBackend::Null)});
    struct Case {
        const char* version;
        int result;
        int error;
        int subcode;
    } cases[] = {
        {"4.03.00.1096", 0, CSM_ERR_DS_VERSION, 3}, {"4.07.00.0700", 1, 0, 0},       {"7", 0, CSM_ERR_DS_VERSION_DETAIL, 1},
        {"3.10.00.0001", 0, CSM_ERR_DS_VERSION, 0}, {"5.00.2195.6", 1, 0, 0},        {"", 0, CSM_ERR_NO_DS_INSTALLED, 0},
    };
    for (const Case& c : cases) {
        host::SetDirectSoundFileVersion(c.version);
        // A new manager for each case keeps the last error and sub code of a failed case from
        // showing up in a case that expects 0.
        CSoundManager manager;
        EXPECT_EQ(manager.Initialize(VORNSND_VERSION, 1), c.result) << c.version;
        EXPECT_EQ(manager.GetLastError(), c.error) << c.version;
        EXPECT_EQ(manager.GetLastErrorSubCode(), c.subcode) << c.version;
        if (c.result) {
            EXPECT_STREQ(manager.GetDSoundVersionStr(), c.version);
        }
        // Without the test the version does not matter.
        CSoundManager unchecked;
        EXPECT_EQ(unchecked.Initialize(VORNSND_VERSION, 0), 1);
    }
    host::SetDirectSoundFileVersion("4.07.00.0700");
    CSoundManager manager;
    ASSERT_EQ(manager.Initialize(VORNSND_VERSION, 1), 1);
    EXPECT_EQ(manager.GetDSoundVersionBin()->platform, 4);
    EXPECT_EQ(manager.GetDSoundVersionBin()->major, 7);
    // The parts are read as decimal despite their leading zeros: "0700" gives 700, where octal
    // would give 448.
    EXPECT_EQ(manager.GetDSoundVersionBin()->unknown2, 700);
    host::SetAudioDevices({});
}

// The result is in hundredths of a decibel, 2000 * log10(value / 100) for this range: 50 gives
// -602, 10 gives -2000 and 1 gives -4000. Zero has no logarithm and takes the floor of -10000.
// Values outside the range are clamped first, so -5 acts as 0 and 250 as 100.
TEST(SoundManager, LinearToLogarithmicScale)
{
    struct Case {
        int value;
        int result;
    } cases[] = {{50, -602}, {1, -4000}, {0, -10000}, {100, 0}, {10, -2000}, {-5, -10000}, {250, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CSoundManager::LinearToLogVol(0, 100, c.value), c.result) << c.value;
        EXPECT_EQ(CSoundManager::LinearToLogPan(0, 100, c.value), c.result) << c.value;
    }
}

// The sub code is appended in lowercase hexadecimal, as 0x1F becomes "(1f)", and is left out when
// it is 0. An unknown code gets "Undefined error." and drops even a nonzero sub code, as -1360
// with 2 shows. None of this needs Initialize.
TEST(SoundManager, ErrorTexts)
{
    CSoundManager manager;
    EXPECT_STREQ(manager.GetErrorString(-1250, DSERR_BUFFERLOST), "SoundManager Error -1250\tset position failed (88780096).");
    EXPECT_STREQ(manager.GetErrorString(-1360, 2), "SoundManager Error -1360\tUndefined error.");
    EXPECT_STREQ(manager.GetErrorString(-1060, 0), "SoundManager Error -1060\tSound manager not opened");
    EXPECT_STREQ(manager.GetErrorString(-1510, 0x1F), "SoundManager Error -1510\tGiven instance is now unavailable (1f).");
    EXPECT_STREQ(manager.GetErrorString(-1090, 0), "SoundManager Error -1090\tUndefined error.");
    EXPECT_EQ(manager.Close(), 0);
    EXPECT_STREQ(manager.GetLastErrorString(), "SoundManager Error -1020\tSound Manager is not Opened. Can't close.");
}

TEST(SoundManager, SoftwareMixingIsNeededWhenStreamingBuffersCannotBeMixedInHardware)
{
    host::AudioDeviceInfo device = host::MixerDevice(host::AudioBackend::Null);
    device.caps.dwMaxHwMixingStreamingBuffers = 0;
    host::SetAudioDevices({device});
    CSoundManager manager;
    ASSERT_EQ(manager.Initialize(VORNSND_VERSION, 0), 1);
    ASSERT_EQ(manager.Open(Window(), manager.GetDevice(0), CSM_MODE_2D), 1);
    soundtest::Source source;
    source.data = soundtest::Ramp(4000);
    tagCSMSnd snd;
    ASSERT_EQ(manager.LoadSoundUser("s", &snd, soundtest::SourceInfo, soundtest::SourceRead, soundtest::SourceClose,
                                    &source, 0),
              1);
    // Looping keeps the earlier instances busy, so each further PlaySound has to add a buffer
    // instead of reusing one.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(manager.PlaySound(&snd, CSM_PLAY_LOOP), 1);
    EXPECT_EQ(snd.nbuf, 3);
    EXPECT_EQ(manager.GetMemoryForSounds(), 4000u) << "duplicates share the first buffer's memory";
    // One unload releases all three instances while they are still playing. It comes before the
    // end of the scope because snd and source, declared after the manager, are destroyed before
    // it.
    EXPECT_EQ(manager.UnloadSound(&snd), 1);
    EXPECT_EQ(manager.GetMemoryForSounds(), 0u);
    manager.Close();
    host::SetAudioDevices({});
}

} // namespace
