// A sound manager on a null device that the test pumps, and sources of PCM
// through the library's callbacks.
#pragma once

#include <atomic>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "media/sound/sound_manager.h"
#include "platform/host/audio_device.h"

// Reaches the manager's table and lock for checks that the public
// interface does not give.
struct CSoundManagerAccess {
    static tagCSMBuffer* Buffer(CSoundManager& m, int instance)
    {
        return instance >= 0 && static_cast<std::size_t>(instance) < m.buffers.size() ? m.buffers[instance].get()
                                                                                        : nullptr;
    }
    // How many notifications the buffer's thread has handled in this turn.
    static int Handled(CSoundManager& m, tagCSMBuffer* buffer)
    {
        host::CriticalSectionLock lock(m.streamingcritical);
        return buffer->nnotifyget;
    }
    static bool ThreadRunning(tagCSMBuffer* buffer) { return buffer->thread.load() != nullptr; }
    static int Index(CSoundManager& m, tagCSMBuffer* buffer) { return m.GetBufferIndex(buffer); }
    static std::size_t PlayOnceCount(CSoundManager& m) { return m.playonce.size(); }
};

namespace soundtest {

inline HWND Window() { return reinterpret_cast<HWND>(1); }

// PCM served through the callbacks; counts what the library asks of it.
struct Source {
    std::vector<std::uint8_t> data;
    int frequency = 22050;
    int bits = 16;
    int channels = 2;
    std::size_t position = 0;
    bool failReads = false;
    std::atomic<int> reads{0};
    std::atomic<int> opens{0};
    std::atomic<int> closes{0};
    std::atomic<int> loops{0};
    std::atomic<int> ends{0};
};

inline int SourceInfo(const char*, int* pcm, int* frequency, int* bits, int* channels, void* user)
{
    auto* s = static_cast<Source*>(user);
    ++s->opens;
    s->position = 0;
    *pcm = static_cast<int>(s->data.size());
    *frequency = s->frequency;
    *bits = s->bits;
    *channels = s->channels;
    return 1;
}

inline int SourceRead(char* buffer, int bytes, void* user)
{
    auto* s = static_cast<Source*>(user);
    if (s->failReads || s->position + static_cast<std::size_t>(bytes) > s->data.size())
        return 0;
    std::memcpy(buffer, s->data.data() + s->position, static_cast<std::size_t>(bytes));
    s->position += static_cast<std::size_t>(bytes);
    ++s->reads;
    return 1;
}

inline int SourceSeek(int offset, int origin, void* user)
{
    auto* s = static_cast<Source*>(user);
    if (origin == 1)
        s->position = static_cast<std::size_t>(offset);
    else if (origin == 2)
        s->position = static_cast<std::size_t>(static_cast<long>(s->position) + offset);
    else if (origin == 4)
        s->position = static_cast<std::size_t>(static_cast<long>(s->data.size()) + offset);
    else
        return -1;
    return static_cast<int>(s->position);
}

inline int SourceClose(void* user)
{
    ++static_cast<Source*>(user)->closes;
    return 1;
}

// Bytes whose value tells their position (16-bit stereo frames of a ramp).
inline std::vector<std::uint8_t> Ramp(std::size_t bytes, unsigned seed = 0)
{
    std::vector<std::uint8_t> out(bytes);
    for (std::size_t i = 0; i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>((i * 7 + i / 251 + seed) & 0xFF);
    return out;
}

// Waits for a condition that another thread makes true; a generous bound
// only turns a hang into a failure.
template <typename Condition>
bool Eventually(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// A 16-bit PCM RIFF WAVE file at 22,050 Hz: a "fmt " chunk of formatSize
// bytes (16 is the plain record), an odd "LIST" chunk before it to skip,
// and the data chunk unless withData is false.
inline std::vector<std::uint8_t> WavFile(const std::vector<std::uint8_t>& pcm, int channels = 1,
                                         std::uint32_t formatSize = 16, bool withData = true)
{
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    u32(0);
    tag("WAVE");
    tag("LIST");
    u32(2);
    u16(0);
    tag("fmt ");
    u32(formatSize);
    u16(1);
    u16(static_cast<std::uint32_t>(channels));
    u32(22050);
    u32(22050u * 2 * static_cast<std::uint32_t>(channels));
    u16(2 * static_cast<std::uint32_t>(channels));
    u16(16);
    for (std::uint32_t i = 16; i < formatSize; ++i)
        out.push_back(0xAB);
    if (withData) {
        tag("data");
        u32(static_cast<std::uint32_t>(pcm.size()));
        out.insert(out.end(), pcm.begin(), pcm.end());
    }
    const std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riff >> (8 * i));
    return out;
}

inline std::vector<std::uint8_t> Pump(std::size_t frames)
{
    host::StartAudioCapture();
    host::PumpAudio(frames);
    return host::TakeAudioCapture();
}

class SoundTest : public ::testing::Test {
protected:
    explicit SoundTest(int mode = CSM_MODE_2D) : iMode(mode) {}

    void SetUp() override
    {
        host::SetAudioDevices(Devices());
        ASSERT_EQ(iManager.Initialize(VORNSND_VERSION, 0), 1);
        ASSERT_EQ(iManager.Open(Window(), iManager.GetDevice(0), iMode), 1) << iManager.GetLastErrorString();
    }
    void TearDown() override
    {
        if (iManager.GetHwnd() != nullptr)
            iManager.Close();
        host::SetAudioDevices({});
    }
    virtual std::vector<host::AudioDeviceInfo> Devices() { return {host::MixerDevice(host::AudioBackend::Null)}; }

    LONG Volume(tagCSMBuffer* b)
    {
        LONG v = 1;
        b->buf->GetVolume(&v);
        return v;
    }
    LONG Pan(tagCSMBuffer* b)
    {
        LONG v = 1;
        b->buf->GetPan(&v);
        return v;
    }

    int iMode;
    CSoundManager iManager;
};

} // namespace soundtest
