/*
 * Turns the playing voices into output bytes. Render takes the mutex, clears a 32-bit accumulator,
 * has Mix add the playing voices to it and clamps the sums to the output's sample width. Mix asks
 * Gains for the left and right factors, lets a MixFrames instantiation resample and advance the
 * 32.32 cursor, then hands the distance travelled to SignalPassed. A single play that runs out is
 * rewound and stopped, which sets its stop events.
 */
#include "platform/host/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/host/events.h"

namespace host {
namespace {

struct Vector {
    float x, y, z;
};
Vector Of(const D3DVECTOR& v) { return {v.x, v.y, v.z}; }
Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Cross(top, front) gives the listener's right: (0, 1, 0) and (0, 0, 1) yield (1, 0, 0).
Vector Cross(Vector a, Vector b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Length(Vector a) { return std::sqrt(Dot(a, a)); }

// Both widths come out at 16-bit scale, so voices of different formats add up directly. Eight-bit
// samples are unsigned with silence at 128: 255 becomes 32512 and 0 becomes -32768.
template <bool kSixteen>
inline std::int32_t Sample(const std::uint8_t* p)
{
    if constexpr (kSixteen)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
    else
        return (static_cast<std::int32_t>(p[0]) - 128) << 8;
}

// Sums frames of one voice into the accumulator; returns how many frames
// were produced before a voice that does not loop ran out.
template <bool kSixteen, bool kStereo>
std::size_t MixFrames(MixerVoice& voice, std::int32_t* out, std::size_t frames, int outChannels,
                      std::uint64_t step, float gainLeft, float gainRight)
{
    const std::uint8_t* const data = voice.memory->data();
    const std::uint64_t count = voice.Frames();
    // One past the last frame, in 32.32 fixed point: the high half of a position is the frame
    // index, the low half the fraction.
    const std::uint64_t end = count << 32;
    const std::uint32_t block = voice.format.nBlockAlign;
    constexpr std::uint32_t kSampleBytes = kSixteen ? 2 : 1;
    std::uint64_t position = voice.position;
    std::size_t i = 0;
    for (; i < frames; ++i) {
        if (position >= end) {
            if (!voice.looping)
                break;
            // A modulo, because a large step can overshoot a short loop by more than one turn: in
            // a loop of 4 frames, 9.5 wraps to 1.5.
            position %= end;
        }
        const std::uint64_t index = position >> 32;
        const std::uint32_t fraction = static_cast<std::uint32_t>(position);
        const std::uint8_t* p = data + index * block;
        std::int32_t left = Sample<kSixteen>(p);
        std::int32_t right = kStereo ? Sample<kSixteen>(p + kSampleBytes) : left;
        if (fraction != 0) {
            // Linear interpolation toward the next frame (the first one
            // again for a loop, this one at the end of a single play).
            const std::uint64_t next = index + 1 < count ? index + 1 : (voice.looping ? 0 : index);
            const std::uint8_t* q = data + next * block;
            const std::int32_t nextLeft = Sample<kSixteen>(q);
            const std::int32_t nextRight = kStereo ? Sample<kSixteen>(q + kSampleBytes) : nextLeft;
            // The fraction divided by 2^32: 0x80000000 gives 0.5, which between samples 1000 and
            // 3000 yields 2000.
            const float t = static_cast<float>(fraction) * (1.0f / 4294967296.0f);
            left += static_cast<std::int32_t>(static_cast<float>(nextLeft - left) * t);
            right += static_cast<std::int32_t>(static_cast<float>(nextRight - right) * t);
        }
        if (outChannels == 2) {
            // Added without clamping, as earlier voices are already in the sum and later ones may
            // still cancel a peak; Render clamps at the end.
            out[2 * i] += static_cast<std::int32_t>(static_cast<float>(left) * gainLeft);
            out[2 * i + 1] += static_cast<std::int32_t>(static_cast<float>(right) * gainRight);
        } else {
            out[i] += static_cast<std::int32_t>((static_cast<float>(left) * gainLeft + static_cast<float>(right) * gainRight) * 0.5f);
        }
        position += step;
    }
    voice.position = position;
    return i;
}

// An exact match, used by Stop with DSBPN_OFFSETSTOP. SignalPassed skips that value, so moving the
// cursor never sets a stop event.
void Signal(const MixerVoice& voice, DWORD offset)
{
    for (const DSBPOSITIONNOTIFY& n : voice.notifications)
        if (n.dwOffset == offset)
            SetEvent(n.hEventNotify);
}

// Signals the offsets that the cursor passed moving from byte `from` over
// `travelled` bytes of a buffer of `size` bytes, in the order passed.
void SignalPassed(const MixerVoice& voice, std::uint64_t from, std::uint64_t travelled, std::uint64_t size)
{
    if (travelled == 0 || size == 0)
        return;
    const auto& list = voice.notifications;
    if (travelled >= size) {
        // A whole turn or more: every offset, starting after `from`.
        for (const auto& n : list)
            if (n.dwOffset != DSBPN_OFFSETSTOP && n.dwOffset >= from)
                SetEvent(n.hEventNotify);
        for (const auto& n : list)
            if (n.dwOffset != DSBPN_OFFSETSTOP && n.dwOffset < from)
                SetEvent(n.hEventNotify);
        return;
    }
    // The range is half open: an offset at `from` is signalled now, one at `to` is left for the
    // next block. With size 100, from 90 and travelled 20, offsets 90 to 99 fire first, then 0 to
    // 9. The order within a pass relies on the list being sorted.
    const std::uint64_t to = from + travelled;
    for (const auto& n : list)
        if (n.dwOffset != DSBPN_OFFSETSTOP && n.dwOffset >= from && n.dwOffset < to)
            SetEvent(n.hEventNotify);
    if (to > size)
        for (const auto& n : list)
            if (n.dwOffset != DSBPN_OFFSETSTOP && n.dwOffset < to - size)
                SetEvent(n.hEventNotify);
}

} // namespace

// Gains uses the position, the mode and the two distances of this structure. The huge maximum lets
// a sound keep fading at practically any distance.
DS3DBUFFER Default3DBuffer()
{
    DS3DBUFFER b{};
    b.dwSize = sizeof(DS3DBUFFER);
    b.dwInsideConeAngle = 360;
    b.dwOutsideConeAngle = 360;
    b.vConeOrientation = {0, 0, 1};
    b.flMinDistance = 1.0f;
    b.flMaxDistance = 1000000000.0f;
    b.dwMode = DS3DMODE_NORMAL;
    return b;
}

// The listener sits at the origin facing +z with +y up, so a source at +x is heard on the right.
DS3DLISTENER DefaultListener()
{
    DS3DLISTENER l{};
    l.dwSize = sizeof(DS3DLISTENER);
    l.vOrientFront = {0, 0, 1};
    l.vOrientTop = {0, 1, 0};
    l.flDistanceFactor = 1.0f;
    l.flRolloffFactor = 1.0f;
    l.flDopplerFactor = 1.0f;
    return l;
}

// Positive values are held at 1, so nothing is amplified, and DSBVOLUME_MIN is exact silence
// instead of a tiny gain. -2000 (-20 dB) gives 10^-1 = 0.1, and -600 about 0.5.
float VolumeGain(LONG hundredthsOfDecibel)
{
    if (hundredthsOfDecibel <= DSBVOLUME_MIN)
        return 0.0f;
    if (hundredthsOfDecibel >= 0)
        return 1.0f;
    return std::pow(10.0f, static_cast<float>(hundredthsOfDecibel) / 2000.0f);
}

AudioMixer::AudioMixer() : iListener(DefaultListener()) {}

// Stores the bare pointer without owning it: the voice must outlive its place in the list, and one
// added twice would be mixed twice.
void AudioMixer::Add(MixerVoice* voice) { iVoices.push_back(voice); }

void AudioMixer::Remove(MixerVoice* voice) { std::erase(iVoices, voice); }

// A voice that is not playing returns early, so stopping it again sets no events. The cursor stays
// where it is; Mix does its own rewinding.
void AudioMixer::Stop(MixerVoice& voice)
{
    if (!voice.playing)
        return;
    voice.playing = false;
    Signal(voice, DSBPN_OFFSETSTOP);
}

void AudioMixer::Gains(const MixerVoice& voice, float& left, float& right) const
{
    const float volume = VolumeGain(voice.volume);
    left = volume * VolumeGain(-std::max<LONG>(voice.pan, 0));
    right = volume * VolumeGain(std::min<LONG>(voice.pan, 0));
    if (!voice.is3D || voice.placement.dwMode == DS3DMODE_DISABLE)
        return;

    // The source as the listener hears it: its offset along the listener's
    // right, top and front axes.
    const Vector front = Of(iListener.vOrientFront);
    const Vector top = Of(iListener.vOrientTop);
    const Vector rightAxis = Cross(top, front);
    const Vector source = Of(voice.placement.vPosition);
    // A head-relative position is already an offset from the listener.
    Vector offset = voice.placement.dwMode == DS3DMODE_HEADRELATIVE ? source : source - Of(iListener.vPosition);
    const float distance = Length(offset);
    // These bounds keep the attenuation's divisor above zero when the minimum distance is 0, and
    // keep d - minimum from going negative.
    const float minimum = std::max(voice.placement.flMinDistance, 1e-6f);
    const float maximum = std::max(voice.placement.flMaxDistance, minimum);
    float attenuation = 1.0f;
    if (distance > maximum && voice.muteAtMaxDistance) {
        attenuation = 0.0f;
    } else if (distance > minimum) {
        // With minimum 1 and rolloff 1, distance 2 gives 1/2 and distance 4 gives 1/4. Past the
        // maximum the gain stays at the value reached there.
        const float d = std::min(distance, maximum);
        attenuation = minimum / (minimum + iListener.flRolloffFactor * (d - minimum));
    }
    // The sideways share of the direction: 1 fully right, -1 fully left, 0 ahead or behind. It
    // stays 0 when the source is at the listener or top and front are parallel, where the division
    // would be by zero.
    float side = 0.0f;
    const float axisLength = Length(rightAxis);
    if (distance > 0.0f && axisLength > 0.0f)
        side = std::clamp(Dot(offset, rightAxis) / (axisLength * distance), -1.0f, 1.0f);
    // The far ear fades while the near one keeps its gain: side 0.5 scales left by 0.5 and right
    // by 1.
    left *= attenuation * std::min(1.0f, 1.0f - side);
    right *= attenuation * std::min(1.0f, 1.0f + side);
}

void AudioMixer::Mix(MixerVoice& voice, std::size_t frames)
{
    const DWORD size = static_cast<DWORD>(voice.memory->size());
    const std::uint64_t count = voice.Frames();
    // Stopping here also keeps a zero count out of the loop's modulo and a zero rate out of the
    // step's division.
    if (count == 0 || iFormat.rate == 0) {
        Stop(voice);
        return;
    }
    const DWORD rate = voice.frequency != DSBFREQUENCY_ORIGINAL ? voice.frequency : voice.format.nSamplesPerSec;
    // Source frames per output frame in 32.32: 11025 Hz into 22050 Hz is a step of 0.5. The rate
    // is widened before the shift, which would otherwise lose its bits.
    const std::uint64_t step = (static_cast<std::uint64_t>(rate) << 32) / iFormat.rate;
    float left, right;
    Gains(voice, left, right);

    const std::uint64_t startFrame = voice.position >> 32;
    const std::uint64_t startFraction = voice.position & 0xFFFFFFFFu;
    const bool sixteen = voice.format.wBitsPerSample == 16;
    const bool stereo = voice.format.nChannels == 2;
    std::int32_t* out = iAccumulator.data();
    const int channels = iFormat.channels;
    std::size_t produced;
    if (sixteen)
        produced = stereo ? MixFrames<true, true>(voice, out, frames, channels, step, left, right)
                          : MixFrames<true, false>(voice, out, frames, channels, step, left, right);
    else
        produced = stereo ? MixFrames<false, true>(voice, out, frames, channels, step, left, right)
                          : MixFrames<false, false>(voice, out, frames, channels, step, left, right);

    // Counts the starting fraction, so partial frames carry over between blocks: 0.5 plus three
    // steps of 0.5 is 2 whole frames.
    const std::uint64_t travelledFrames = (startFraction + step * produced) >> 32;
    const std::uint64_t block = voice.format.nBlockAlign;
    if (produced < frames) {
        // A single play ran out: the cursor passed every offset up to the
        // end, then the buffer stops and returns to its start.
        SignalPassed(voice, startFrame * block, (count - startFrame) * block, size);
        voice.position = 0;
        Stop(voice);
        return;
    }
    SignalPassed(voice, startFrame * block, travelledFrames * block, size);
    // The sound may end exactly with the block, so that produced equals frames. Without this check
    // the voice would count as playing until the next block, and its stop events would come late.
    if (!voice.looping && (voice.position >> 32) >= count) {
        voice.position = 0;
        Stop(voice);
    }
}

void AudioMixer::Render(std::uint8_t* out, std::size_t bytes)
{
    std::lock_guard lock(iMutex);
    const std::size_t block = iFormat.BlockAlign();
    const std::size_t frames = block ? bytes / block : 0;
    iAccumulator.assign(frames * iFormat.channels, 0);
    // Mix may stop a voice but does not change the list, so the iteration stays valid.
    for (MixerVoice* voice : iVoices)
        if (voice->playing)
            Mix(*voice, frames);
    const std::size_t samples = frames * iFormat.channels;
    if (iFormat.bits == 16) {
        for (std::size_t i = 0; i < samples; ++i) {
            // Sums saturate: two samples of 30000 give 32767 instead of wrapping to a negative
            // value.
            const std::int32_t v = std::clamp(iAccumulator[i], -32768, 32767);
            out[2 * i] = static_cast<std::uint8_t>(v);
            out[2 * i + 1] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> 8);
        }
    } else {
        // Keeps the high byte and moves silence back to 128: 32767 becomes 255 and -32768 becomes
        // 0.
        for (std::size_t i = 0; i < samples; ++i)
            out[i] = static_cast<std::uint8_t>((std::clamp(iAccumulator[i], -32768, 32767) >> 8) + 128);
    }
    std::memset(out + samples * (iFormat.bits / 8), 0, bytes - samples * (iFormat.bits / 8));
}

} // namespace host
