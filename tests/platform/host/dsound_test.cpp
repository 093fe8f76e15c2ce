// The DirectSound stand-in and its mixer, through a null device pumped by
// the test.
#include "platform/host/dsound.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "platform/host/audio_device.h"
#include "platform/host/events.h"

namespace {

HWND Window() { return reinterpret_cast<HWND>(1); }

WAVEFORMATEX Pcm(DWORD rate, WORD channels, WORD bits)
{
    const WORD align = static_cast<WORD>(channels * bits / 8);
    return {WAVE_FORMAT_PCM, channels, rate, rate * align, align, bits, 0};
}

class DirectSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::SetAudioDevices({host::MixerDevice(host::AudioBackend::Null)});
        ASSERT_EQ(DirectSoundCreate(nullptr, &iDs, nullptr), DS_OK);
        ASSERT_EQ(iDs->SetCooperativeLevel(Window(), DSSCL_PRIORITY), DS_OK);
        DSBUFFERDESC primary{sizeof(DSBUFFERDESC), DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRL3D, 0, 0, nullptr, {}};
        ASSERT_EQ(iDs->CreateSoundBuffer(&primary, &iPrimary, nullptr), DS_OK);
        const WAVEFORMATEX output = Pcm(22050, 2, 16);
        ASSERT_EQ(iPrimary->SetFormat(&output), DS_OK);
    }
    void TearDown() override
    {
        for (auto* b : iBuffers)
            b->Release();
        host::SafeRelease(iPrimary);
        host::SafeRelease(iDs);
        host::SetAudioDevices({});
    }

    // A mono or stereo 16-bit buffer holding samples.
    IDirectSoundBuffer* Buffer(const std::vector<short>& samples, WORD channels = 1, DWORD extra = 0,
                               DWORD rate = 22050)
    {
        WAVEFORMATEX format = Pcm(rate, channels, 16);
        DSBUFFERDESC d{sizeof(DSBUFFERDESC),
                       DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY | DSBCAPS_GETCURRENTPOSITION2 | extra,
                       static_cast<DWORD>(samples.size() * 2), 0, &format, {}};
        IDirectSoundBuffer* b = nullptr;
        EXPECT_EQ(iDs->CreateSoundBuffer(&d, &b, nullptr), DS_OK);
        if (b == nullptr)
            return nullptr;
        Fill(b, 0, samples);
        iBuffers.push_back(b);
        return b;
    }

    static void Fill(IDirectSoundBuffer* b, DWORD offset, const std::vector<short>& samples)
    {
        void* p1;
        void* p2;
        DWORD n1, n2;
        ASSERT_EQ(b->Lock(offset, static_cast<DWORD>(samples.size() * 2), &p1, &n1, &p2, &n2, 0), DS_OK);
        std::memcpy(p1, samples.data(), n1);
        if (n2 != 0)
            std::memcpy(p2, reinterpret_cast<const char*>(samples.data()) + n1, n2);
        ASSERT_EQ(b->Unlock(p1, n1, p2, n2), DS_OK);
    }

    // Left and right samples of frames of output.
    static std::vector<short> Play(std::size_t frames)
    {
        host::StartAudioCapture();
        host::PumpAudio(frames);
        std::vector<std::uint8_t> bytes = host::TakeAudioCapture();
        std::vector<short> out(bytes.size() / 2);
        std::memcpy(out.data(), bytes.data(), out.size() * 2);
        return out;
    }

    IDirectSound* iDs = nullptr;
    IDirectSoundBuffer* iPrimary = nullptr;
    std::vector<IDirectSoundBuffer*> iBuffers;
};

TEST_F(DirectSoundTest, ABufferPlaysItsSamplesOnceThenStopsAtItsStart)
{
    IDirectSoundBuffer* b = Buffer({100, 200, -300, 400});
    IDirectSoundNotify* notify = nullptr;
    EXPECT_EQ(b->QueryInterface(IID_IDirectSoundNotify, reinterpret_cast<void**>(&notify)), E_NOINTERFACE);

    ASSERT_EQ(b->Play(0, 0, 0), DS_OK);
    DWORD status = 0;
    b->GetStatus(&status);
    EXPECT_EQ(status, DSBSTATUS_PLAYING);
    EXPECT_EQ(Play(6), (std::vector<short>{100, 100, 200, 200, -300, -300, 400, 400, 0, 0, 0, 0}));
    b->GetStatus(&status);
    EXPECT_EQ(status, 0u);
    DWORD play = 1, write = 1;
    b->GetCurrentPosition(&play, &write);
    EXPECT_EQ(play, 0u);
}

TEST_F(DirectSoundTest, LoopingBufferSignalsEachOffsetAsTheCursorPassesIt)
{
    IDirectSoundBuffer* b = Buffer(std::vector<short>(8, 1000), 1, DSBCAPS_CTRLPOSITIONNOTIFY);
    IDirectSoundNotify* notify = nullptr;
    ASSERT_EQ(b->QueryInterface(IID_IDirectSoundNotify, reinterpret_cast<void**>(&notify)), DS_OK);
    HANDLE e[3] = {CreateEvent(nullptr, FALSE, FALSE, nullptr), CreateEvent(nullptr, FALSE, FALSE, nullptr),
                   CreateEvent(nullptr, FALSE, FALSE, nullptr)};
    // Out of order on purpose: the stand-in sorts them.
    DSBPOSITIONNOTIFY positions[3] = {{15, e[1]}, {7, e[0]}, {DSBPN_OFFSETSTOP, e[2]}};
    const DSBPOSITIONNOTIFY outside{16, e[0]};
    EXPECT_EQ(notify->SetNotificationPositions(1, &outside), DSERR_INVALIDPARAM);
    ASSERT_EQ(notify->SetNotificationPositions(3, positions), DS_OK);
    ASSERT_EQ(b->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
    EXPECT_EQ(notify->SetNotificationPositions(3, positions), DSERR_INVALIDCALL);

    Play(3);  // bytes 0..5: nothing passed yet
    EXPECT_EQ(WaitForMultipleObjects(3, e, FALSE, 0), WAIT_TIMEOUT);
    Play(1);  // byte 7 passed
    EXPECT_EQ(WaitForSingleObject(e[0], 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForMultipleObjects(3, e, FALSE, 0), WAIT_TIMEOUT);
    Play(5);  // past 15 and round to byte 2
    EXPECT_EQ(WaitForSingleObject(e[1], 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(e[0], 0), WAIT_TIMEOUT);
    DWORD play = 0;
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 2u);
    b->Stop();
    EXPECT_EQ(WaitForSingleObject(e[2], 0), WAIT_OBJECT_0);
    notify->Release();
    for (HANDLE h : e)
        CloseHandle(h);
}

TEST_F(DirectSoundTest, VolumePanAndFrequencyShapeTheMix)
{
    IDirectSoundBuffer* b = Buffer(std::vector<short>(64, 10000));
    ASSERT_EQ(b->SetVolume(-602), DS_OK);
    b->Play(0, 0, DSBPLAY_LOOPING);
    auto half = Play(1);
    EXPECT_NEAR(half[0], 5000, 5);
    b->SetVolume(0);
    b->SetPan(DSBPAN_RIGHT);
    auto right = Play(1);
    EXPECT_EQ(right[0], 0);
    EXPECT_EQ(right[1], 10000);
    EXPECT_EQ(b->SetVolume(1), DSERR_INVALIDPARAM);
    EXPECT_EQ(b->SetFrequency(50), DSERR_INVALIDPARAM);
    b->SetPan(0);

    IDirectSoundBuffer* ramp = Buffer({0, 1000, 2000, 3000, 4000, 5000});
    ASSERT_EQ(ramp->SetFrequency(11025), DS_OK);
    b->Stop();
    ramp->Play(0, 0, 0);
    auto slow = Play(6);
    EXPECT_EQ(slow, (std::vector<short>{0, 0, 500, 500, 1000, 1000, 1500, 1500, 2000, 2000, 2500, 2500}));
    DWORD frequency = 0;
    ramp->GetFrequency(&frequency);
    EXPECT_EQ(frequency, 11025u);

    // Without the control bits the settings are refused.
    WAVEFORMATEX format = Pcm(22050, 1, 16);
    DSBUFFERDESC bare{sizeof(DSBUFFERDESC), 0, 64, 0, &format, {}};
    IDirectSoundBuffer* plain = nullptr;
    ASSERT_EQ(iDs->CreateSoundBuffer(&bare, &plain, nullptr), DS_OK);
    EXPECT_EQ(plain->SetVolume(0), DSERR_CONTROLUNAVAIL);
    EXPECT_EQ(plain->SetPan(0), DSERR_CONTROLUNAVAIL);
    EXPECT_EQ(plain->SetFrequency(0), DSERR_CONTROLUNAVAIL);
    plain->Release();
}

TEST_F(DirectSoundTest, DuplicatesShareMemoryButNotPlayState)
{
    IDirectSoundBuffer* b = Buffer({1, 2, 3, 4});
    IDirectSoundBuffer* copy = nullptr;
    ASSERT_EQ(iDs->DuplicateSoundBuffer(b, &copy), DS_OK);
    iBuffers.push_back(copy);
    Fill(b, 0, {7, 8, 9, 10});
    copy->Play(0, 0, 0);
    DWORD status = 0;
    b->GetStatus(&status);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(Play(2), (std::vector<short>{7, 7, 8, 8}));
    EXPECT_EQ(iDs->DuplicateSoundBuffer(iPrimary, &copy), DSERR_INVALIDPARAM);
}

TEST_F(DirectSoundTest, LocksWrapAroundTheEndOfTheBuffer)
{
    IDirectSoundBuffer* b = Buffer({0, 0, 0, 0});
    void *p1, *p2;
    DWORD n1, n2;
    ASSERT_EQ(b->Lock(6, 4, &p1, &n1, &p2, &n2, 0), DS_OK);
    EXPECT_EQ(n1, 2u);
    EXPECT_EQ(n2, 2u);
    const short a = 11, c = 22;
    std::memcpy(p1, &a, 2);
    std::memcpy(p2, &c, 2);
    ASSERT_EQ(b->Unlock(p1, n1, p2, n2), DS_OK);
    b->Play(0, 0, 0);
    EXPECT_EQ(Play(4), (std::vector<short>{22, 22, 0, 0, 0, 0, 11, 11}));
    EXPECT_EQ(b->Lock(8, 1, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(b->Lock(0, 9, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(b->Unlock(p1, n1, p2, n2), DSERR_INVALIDPARAM);
}

TEST_F(DirectSoundTest, ThreeDBuffersFollowTheListener)
{
    IDirectSoundBuffer* b = Buffer(std::vector<short>(64, 10000), 1, DSBCAPS_CTRL3D);
    IDirectSound3DBuffer* b3 = nullptr;
    ASSERT_EQ(b->QueryInterface(IID_IDirectSound3DBuffer, reinterpret_cast<void**>(&b3)), DS_OK);
    IDirectSound3DListener* listener = nullptr;
    ASSERT_EQ(iPrimary->QueryInterface(IID_IDirectSound3DListener, reinterpret_cast<void**>(&listener)), DS_OK);
    DS3DBUFFER at{};
    at.dwSize = sizeof at;
    ASSERT_EQ(b3->GetAllParameters(&at), DS_OK);
    EXPECT_EQ(at.flMinDistance, 1.0f);
    at.vPosition = {10, 0, 0};
    ASSERT_EQ(b3->SetAllParameters(&at, DS3D_IMMEDIATE), DS_OK);
    b->Play(0, 0, DSBPLAY_LOOPING);
    auto heard = Play(1);
    EXPECT_EQ(heard[0], 0) << "the source is to the right";
    EXPECT_NEAR(heard[1], 1000, 2) << "ten times the minimum distance";

    DS3DLISTENER l{};
    l.dwSize = sizeof l;
    listener->GetAllParameters(&l);
    l.vPosition = {10, 0, -1};
    ASSERT_EQ(listener->SetAllParameters(&l, DS3D_DEFERRED), DS_OK);
    EXPECT_EQ(listener->CommitDeferredSettings(), DS_OK);
    heard = Play(1);
    EXPECT_EQ(heard[0], 10000);
    EXPECT_EQ(heard[1], 10000);

    IKsPropertySet* properties = nullptr;
    ASSERT_EQ(b->QueryInterface(IID_IKsPropertySet, reinterpret_cast<void**>(&properties)), DS_OK);
    ULONG support = 0;
    EXPECT_EQ(properties->QuerySupport(DSPROPSETID_EAX_ReverbProperties, DSPROPERTY_EAX_ALL, &support), DS_OK);
    EXPECT_EQ(support, KSPROPERTY_SUPPORT_GET | KSPROPERTY_SUPPORT_SET);
    EAX_REVERBPROPERTIES room{2, 0.417f, 0.4f, 0.666f}, back{};
    EXPECT_EQ(properties->Set(DSPROPSETID_EAX_ReverbProperties, 0, nullptr, 0, &room, sizeof room), DS_OK);
    ULONG got = 0;
    EXPECT_EQ(properties->Get(DSPROPSETID_EAX_ReverbProperties, 0, nullptr, 0, &back, sizeof back, &got), DS_OK);
    EXPECT_EQ(got, sizeof back);
    EXPECT_EQ(back.fDamping, 0.666f);
    EXPECT_NE(properties->QuerySupport(DSPROPSETID_EAX_ReverbProperties, 5, &support), DS_OK);
    properties->Release();
    listener->Release();
    b3->Release();
}

TEST_F(DirectSoundTest, PrimaryFormatSetsTheOutput)
{
    const WAVEFORMATEX mono = Pcm(44100, 1, 16);
    ASSERT_EQ(iPrimary->SetFormat(&mono), DS_OK);
    WAVEFORMATEX back{};
    DWORD written = 0;
    iPrimary->GetFormat(&back, sizeof back, &written);
    EXPECT_EQ(back.nSamplesPerSec, 44100u);
    EXPECT_EQ(back.nChannels, 1);
    IDirectSoundBuffer* b = Buffer({500, 600}, 1, 0, 44100);
    b->Play(0, 0, 0);
    EXPECT_EQ(Play(3), (std::vector<short>{500, 600, 0}));
    iDs->SetCooperativeLevel(Window(), DSSCL_NORMAL);
    EXPECT_EQ(iPrimary->SetFormat(&mono), DSERR_PRIOLEVELNEEDED);
}

TEST(DirectSoundDevices, EnumerationCreationAndCapabilities)
{
    host::AudioDeviceInfo second = host::MixerDevice(host::AudioBackend::Null);
    second.guid = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    second.description = "Second";
    second.available = false;
    host::SetAudioDevices({host::MixerDevice(host::AudioBackend::Null), second});
    struct Seen {
        std::vector<std::string> names;
        std::vector<bool> nullGuid;
    } seen;
    ASSERT_EQ(DirectSoundEnumerateA(
                  [](GUID* guid, LPCSTR description, LPCSTR, void* context) -> BOOL {
                      auto* s = static_cast<Seen*>(context);
                      s->names.push_back(description);
                      s->nullGuid.push_back(guid == nullptr);
                      return TRUE;
                  },
                  &seen),
              DS_OK);
    EXPECT_EQ(seen.names, (std::vector<std::string>{"Primary Sound Driver", "Second"}));
    EXPECT_EQ(seen.nullGuid, (std::vector<bool>{true, false}));

    IDirectSound* ds = nullptr;
    EXPECT_EQ(DirectSoundCreate(&second.guid, &ds, nullptr), DSERR_NODRIVER);
    ASSERT_EQ(DirectSoundCreate(nullptr, &ds, nullptr), DS_OK);
    DSCAPS caps{};
    EXPECT_EQ(ds->GetCaps(&caps), DSERR_INVALIDPARAM);
    caps.dwSize = sizeof caps;
    ASSERT_EQ(ds->GetCaps(&caps), DS_OK);
    EXPECT_GT(caps.dwMaxHw3DAllBuffers, 0u);
    DWORD speakers = 0;
    EXPECT_EQ(ds->GetSpeakerConfig(&speakers), DS_OK);
    EXPECT_EQ(speakers, DSSPEAKER_STEREO);
    EXPECT_EQ(ds->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DSERR_INVALIDPARAM);
    WAVEFORMATEX bad = Pcm(22050, 3, 16);
    DSBUFFERDESC d{sizeof(DSBUFFERDESC), 0, 64, 0, &bad, {}};
    IDirectSoundBuffer* b = nullptr;
    EXPECT_EQ(ds->CreateSoundBuffer(&d, &b, nullptr), DSERR_PRIOLEVELNEEDED);
    ds->SetCooperativeLevel(Window(), DSSCL_NORMAL);
    EXPECT_EQ(ds->CreateSoundBuffer(&d, &b, nullptr), DSERR_BADFORMAT);
    EXPECT_EQ(ds->Release(), 0u);
    host::SetAudioDevices({});
}

} // namespace
