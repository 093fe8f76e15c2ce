/*
 * Converts 16-bit PCM to 4-bit ADPCM codes behind a 32-byte little-endian header, and back. Both
 * directions run through Channel, which keeps a predictor and a step per channel; the encoder
 * updates them from its own codes exactly as the decoder will, so the two stay in step without
 * side data. Adpcm_Init must succeed first, since the other public functions check the flag it
 * sets. After that a caller either uses the one-shot Adpcm_Decode and Adpcm_Encode, or sets up a
 * stream struct and passes it to the stream calls, which carry the state between them.
 */
#include "media/adpcm/adpcm.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>

#include "media/adpcm/adpcm_tables.h"

// Indexed directly by return code, so the order must follow the ADPCMERR values. A code added
// below ADPCMERR_LASTERRCODE without a text here leaves a null entry.
const char* const ADPCM_Errors[ADPCMERR_LASTERRCODE] = {
    "The request completed successfully.",
    "Wrong Adpcm library version.",
    "You must call Adpcm_Init() first.",
    "PcmSize parameter must be even (Pcm samples are 16 bits).",
    "PcmSize parameter must not be 0.",
    "PcmSize parameter must not be NULL.",
    "PcmBuf parameter must not be NULL.",
    "Frequency parameter must not be NULL.",
    "AdpcmSize parameter must not be 0.",
    "AdpcmSize parameter must not be NULL.",
    "AdpcmBuf parameter must not be NULL.",
    "fStereo parameter must not be NULL.",
    "StreamDatas parameter must not be NULL.",
    "File is not a valid APC file.",
    "Invalid APC file version.",
    "Unknown ErrorCode parameter",
    "szOutStr parameter must not be NULL.",
};

namespace {

std::atomic<bool> gInitialised{false};

// Neither array has a terminating zero; they are compared by sizeof, not as strings.
constexpr char kTag[8] = {'V', 'O', 'R', 'N', '_', 'A', 'P', 'C'};
constexpr char kVersion[4] = {'1', '.', '2', '0'};

// Assembles the value byte by byte, so p needs no alignment and the host byte order does not
// matter. The casts come before the shifts to keep a high top byte out of signed overflow.
std::uint32_t ReadU32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void PutU32(unsigned char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Keeps an index usable for StepSizes, both after a delta and when it comes from a caller's stream
// struct.
std::int32_t ClampIndex(std::int32_t index) { return std::clamp<std::int32_t>(index, 0, 88); }

// The difference a code stands for at a step.
inline std::int32_t Reconstruct(unsigned code, std::int32_t step)
{
    // Worked case: step 16 gives half 8, quarter 4 and a base of 2. Code 5 (bits 4 and 1) is 2 +
    // 16 + 4 = 22, and code 13, the same with the sign bit, is -22. The base is added for code 0
    // too, so at this step no code stands for a zero change.
    const std::int32_t half = step >> 1;
    const std::int32_t quarter = half >> 1;
    std::int32_t v = quarter >> 1;
    if (code & 4)
        v += step;
    if (code & 2)
        v += half;
    if (code & 1)
        v += quarter;
    return (code & 8) ? -v : v;
}

// State of one channel. The step must equal StepSizes[index]; users set it to 0 in the initialiser
// and fill it in from the clamped index before the first code.
struct Channel {
    std::int32_t predictor;
    std::int32_t index;
    std::int32_t step;

    // No clamp: the encoder never lets a sample leave 16 bits. A foreign
    // file may; the predictor then wraps (defined, not undefined, here) and
    // the low 16 bits are heard.
    inline short Decode(unsigned code)
    {
        // The difference uses the step in force before this code; index and step move only
        // afterwards. Encode follows the same order, and swapping it on one side would make the
        // two predictors drift apart.
        predictor = static_cast<std::int32_t>(static_cast<std::uint32_t>(predictor) +
                                              static_cast<std::uint32_t>(Reconstruct(code, step)));
        // Masking with 7 drops the sign bit, so the step adapts to the size of a change and not to
        // its direction.
        index = ClampIndex(index + adpcm::IndexDeltas[code & 7]);
        step = adpcm::StepSizes[index];
        return static_cast<short>(static_cast<std::uint16_t>(predictor));
    }

    inline unsigned Encode(std::int32_t sample, std::int32_t& difference)
    {
        // A jump between extremes can reach 65535; it is cut to 16 bits and the following samples
        // catch up. The limited value is also what the caller gets as the difference.
        const std::int32_t d = std::clamp(sample - predictor, -32768, 32767);
        difference = d;
        unsigned code = 0;
        std::int32_t m = d;
        if (d < 0) {
            code = 8;
            m = -d;
        }
        // Greedy split of the magnitude into step, half and quarter. With step 16 and d = 25: 25
        // >= 16 sets 4 and leaves 9, 9 >= 8 sets 2 and leaves 1, 1 < 4 sets nothing. Code 6
        // rebuilds as 2 + 16 + 8 = 26, one too high, and the next difference is measured from
        // there, so errors do not add up.
        if (m >= step) {
            code |= 4;
            m -= step;
        }
        if (m >= step >> 1) {
            code |= 2;
            m -= step >> 1;
        }
        if (m >= step >> 2)
            code |= 1;
        std::int32_t r = predictor + Reconstruct(code, step);
        // Each row walks toward the smallest change of the other sign, so
        // a few steps always bring the sample back into range.
        for (int guard = 0; guard < 16 && (r > 32767 || r < -32768); ++guard) {
            code = r > 32767 ? adpcm::OverflowHigh[code] : adpcm::OverflowLow[code];
            r = predictor + Reconstruct(code, step);
        }
        // The rebuilt value is kept, not the true sample, because it is all the decoder will know.
        predictor = r;
        index = ClampIndex(index + adpcm::IndexDeltas[code & 7]);
        step = adpcm::StepSizes[index];
        return code;
    }
};

// Reads the first 12 bytes, so callers must have that many. The error is written only on failure,
// and a wrong tag is reported ahead of a wrong version.
bool GoodHeader(const unsigned char* apc, int& error)
{
    if (std::memcmp(apc, kTag, sizeof kTag) != 0) {
        error = ADPCMERR_INVALIDFILETYPE;
        return false;
    }
    if (std::memcmp(apc + 8, kVersion, sizeof kVersion) != 0) {
        error = ADPCMERR_INVALIDFILEVERS;
        return false;
    }
    return true;
}

// The decoding loop, on locals; returns the samples per channel decoded.
std::int32_t DecodeSamples(AdpcmDecodeStream& s, short* out, std::int32_t n)
{
    // Step sizes are looked up again from the clamped indexes; the step fields of the stream are
    // written at the end but never read here.
    Channel left{s.lOutputSampleL, ClampIndex(s.lStepIndexL), 0};
    Channel right{s.lOutputSampleR, ClampIndex(s.lStepIndexR), 0};
    left.step = adpcm::StepSizes[left.index];
    right.step = adpcm::StepSizes[right.index];
    const unsigned char* in = s.cAdpcmBuf;
    std::int32_t bytesLeft = std::max<std::int32_t>(s.lAdpcmBytesLeft, 0);
    unsigned byte = s.cInputByte;
    // Phase of the input: 0 means the next code is the high half of a new byte, 1 that it is the
    // low half of the byte already held. Byte 0x5C yields 5, then 12.
    std::int32_t quartet = s.lQuartet != 0;
    std::int32_t done = 0;

    auto next = [&]() -> unsigned {
        if (quartet == 0) {
            byte = *in++;
            --bytesLeft;
            quartet = 1;
            return byte >> 4;
        }
        quartet = 0;
        return byte & 0xF;
    };

    if (s.fStereo) {
        // Every frame takes exactly one new byte, whatever the phase.
        for (; done < n && bytesLeft > 0; ++done) {
            *out++ = left.Decode(next());
            *out++ = right.Decode(next());
        }
    } else {
        // Mono may still take the held low half when no bytes remain, so the last code of a buffer
        // is not lost.
        for (; done < n && (quartet != 0 || bytesLeft > 0); ++done)
            *out++ = left.Decode(next());
    }

    // Phase, held byte and channel state all go back to the stream, so decoding can stop after any
    // sample and resume, even on another input buffer.
    s.cAdpcmBuf = in;
    s.lAdpcmBytesLeft = bytesLeft;
    s.cInputByte = static_cast<unsigned char>(byte);
    s.lQuartet = quartet;
    s.lOutputSampleL = left.predictor;
    s.lOutputSampleR = right.predictor;
    s.lStepIndexL = left.index;
    s.lStepIndexR = right.index;
    s.lStepSizeL = left.step;
    s.lStepSizeR = right.step;
    return done;
}

// Callers must have checked that apcSize covers the header. The stream keeps a pointer into apc,
// so that buffer must outlive the decoding. The stored predictors seed the channels, and the step
// index starts at 0.
void FillDecodeStream(const unsigned char* apc, int apcSize, std::int32_t samples, AdpcmDecodeStream& s)
{
    s.fStereo = static_cast<int>(ReadU32(apc + 28) & 1);
    s.cAdpcmBuf = apc + kApcHeaderSize;
    s.lAdpcmBytesLeft = apcSize - kApcHeaderSize;
    s.lQuartet = 0;
    s.lFrequency = static_cast<std::int32_t>(ReadU32(apc + 16));
    s.lNbSamples = samples;
    s.lNbSamplesLeft = samples;
    s.lOutputSampleL = static_cast<std::int32_t>(ReadU32(apc + 20));
    s.lOutputSampleR = static_cast<std::int32_t>(ReadU32(apc + 24));
    s.lStepIndexL = 0;
    s.lStepIndexR = 0;
    s.lStepSizeL = adpcm::StepSizes[0];
    s.lStepSizeR = adpcm::StepSizes[0];
    s.cEncodedSampleL = 0;
    s.cEncodedSampleR = 0;
    s.cInputByte = 0;
}

void WriteHeader(unsigned char* apc, std::uint32_t samples, int frequency, std::int32_t left, std::int32_t right,
                 bool stereo)
{
    std::memcpy(apc, kTag, sizeof kTag);
    // Yields "1.20" plus a terminator, of which four bytes are copied. It must stay equal to
    // kVersion, or GoodHeader rejects the files written here.
    char version[5];
    std::snprintf(version, sizeof version, "%1d.%02d", 1, 20);
    std::memcpy(apc + 8, version, 4);
    PutU32(apc + 12, samples);
    PutU32(apc + 16, static_cast<std::uint32_t>(frequency));
    // Negative predictors are stored as two's complement: -2 becomes FE FF FF FF and reads back as
    // -2.
    PutU32(apc + 20, static_cast<std::uint32_t>(left));
    PutU32(apc + 24, static_cast<std::uint32_t>(right));
    PutU32(apc + 28, stereo ? 1u : 0u);
}

int CheckEncodeSizes(int pcmSize, int stereo)
{
    if (pcmSize <= 0)
        return ADPCMERR_INVALIDPCMSIZE;
    // A stereo frame is two 16-bit samples, so only multiples of 4 bytes hold whole frames.
    if (stereo && pcmSize % 4 != 0)
        return ADPCMERR_ODDPCMSIZE;
    return ADPCM_OK;
}

} // namespace

int Adpcm_Init(int version)
{
    // A version mismatch leaves the flag as it was, so an earlier successful call still counts.
    if (version != ADPCM_VERSION)
        return ADPCMERR_BADLIBVERSION;
    gInitialised.store(true);
    return ADPCM_OK;
}

// Header must point to at least 32 readable bytes. The three outputs are written only once every
// check has passed.
int Adpcm_GetPcmSize(const unsigned char* header, int* pcmSize, int* frequency, int* stereo)
{
    if (!gInitialised.load())
        return ADPCMERR_NOINITDONE;
    if (header == nullptr)
        return ADPCMERR_INVALIDADPCMBUFPTR;
    if (pcmSize == nullptr)
        return ADPCMERR_INVALIDPCMSIZEPTR;
    if (frequency == nullptr)
        return ADPCMERR_INVALIDFREQUENCYPTR;
    if (stereo == nullptr)
        return ADPCMERR_INVALIDSTEREOPTR;
    int error = ADPCM_OK;
    if (!GoodHeader(header, error))
        return error;
    const bool isStereo = (ReadU32(header + 28) & 1) != 0;
    const std::uint32_t samples = ReadU32(header + 12);
    const std::uint32_t bytesPerSample = isStereo ? 4 : 2;
    // Tested by division before the multiplication, so the byte count fits an int: stereo allows
    // at most 536870911 samples per channel.
    if (samples > static_cast<std::uint32_t>(INT_MAX) / bytesPerSample)
        return ADPCMERR_INVALIDFILETYPE;
    *stereo = isStereo ? 1 : 0;
    *pcmSize = static_cast<int>(samples * bytesPerSample);
    *frequency = static_cast<int>(ReadU32(header + 16));
    return ADPCM_OK;
}

int Adpcm_InitDecodeStream(const unsigned char* apc, int apcSize, AdpcmDecodeStream* stream)
{
    if (!gInitialised.load())
        return ADPCMERR_NOINITDONE;
    if (apc == nullptr)
        return ADPCMERR_INVALIDADPCMBUFPTR;
    if (stream == nullptr)
        return ADPCMERR_INVALIDSTREAMSTRUCTPTR;
    if (apcSize < kApcHeaderSize)
        return ADPCMERR_INVALIDFILETYPE;
    int error = ADPCM_OK;
    if (!GoodHeader(apc, error))
        return error;
    const std::uint32_t samples = ReadU32(apc + 12);
    if (samples > static_cast<std::uint32_t>(INT_MAX))
        return ADPCMERR_INVALIDFILETYPE;
    FillDecodeStream(apc, apcSize, static_cast<std::int32_t>(samples), *stream);
    return ADPCM_OK;
}

// Swaps only the input pointer and byte count; predictors, steps, phase and held byte carry on, as
// does the number of samples left. Unread bytes of the previous buffer are dropped, so call it
// once they are used up. Null data with size 0 is accepted as empty input.
int Adpcm_SetDecodeInput(AdpcmDecodeStream* stream, const unsigned char* data, int size)
{
    if (!gInitialised.load())
        return ADPCMERR_NOINITDONE;
    if (stream == nullptr)
        return ADPCMERR_INVALIDSTREAMSTRUCTPTR;
    if (data == nullptr && size > 0)
        return ADPCMERR_INVALIDADPCMBUFPTR;
    stream->cAdpcmBuf = data;
    stream->lAdpcmBytesLeft = std::max(size, 0);
    return ADPCM_OK;
}

// Count is in samples per channel, and *pcm moves past what was written. With stereo, count 100
// and 60 samples left, given enough input, *pcm advances 120 shorts and missing becomes 40. A
// short result is still ADPCM_OK: either the track has ended or the input ran dry and
// Adpcm_SetDecodeInput can supply more.
int Adpcm_DecodeStream(short** pcm, AdpcmDecodeStream* stream, int count, int* missing)
{
    if (!gInitialised.load())
        return ADPCMERR_NOINITDONE;
    if (pcm == nullptr || *pcm == nullptr)
        return ADPCMERR_INVALIDPCMSIZE;
    if (stream == nullptr)
        return ADPCMERR_INVALIDADPCMBUFPTR;
    const std::int32_t wanted = std::max(count, 0);
    const std::int32_t n = std::min(wanted, std::max<std::int32_t>(stream->lNbSamplesLeft, 0));
    const std::int32_t done = n > 0 ? DecodeSamples(*stream, *pcm, n) : 0;
    stream->lNbSamplesLeft -= done;
    *pcm += static_cast<std::ptrdiff_t>(done) * (stream->fStereo ? 2 : 1);
    if (missing != nullptr)
        *missing = wanted - done;
    return ADPCM_OK;
}

int Adpcm_GetErrorString(int code, char* out)
{
    if (!gInitialised.load())
        return ADPCMERR_NOINITDONE;
    if (code < 0 || code >= ADPCMERR_LASTERRCODE)
        return ADPCMERR_INVALIDERRORCODE;
    if (out == nullptr)
        return ADPCMERR_INVALIDOUTSTR;
    // The buffer at out must hold 72 bytes. The 14-character prefix, the longest message of 57 and
    // the terminator fill it exactly, so a longer message would be cut.
    std::snprintf(out, 72, "Adpcm Error : %s", ADPCM_Errors[code]);
    return ADPCM_OK;
}

int Adpcm_Decode(const unsigned char* apc, int apcSize, short* pcm, int pcmCapacity)
{
    if (!gInitialised.load())
        return ADPCMERR_NOINITDONE;
    if (apc == nullptr || pcm == nullptr)
        return ADPCM_OK;
    if (apcSize < kApcHeaderSize)
        return ADPCMERR_INVALIDFILETYPE;
    AdpcmDecodeStream stream;
    const std::uint32_t samples = std::min<std::uint32_t>(ReadU32(apc + 12), INT_MAX);
    FillDecodeStream(apc, apcSize, static_cast<std::int32_t>(samples), stream);
    // Capacity counts shorts over both channels, so 5 in stereo leaves room for 2 frames.
    const std::int32_t fit = std::max(pcmCapacity, 0) / (stream.fStereo ? 2 : 1);
    DecodeSamples(stream, pcm, std::min(stream.lNbSamples, fit));
    return ADPCM_OK;
}

// The size is 32 header bytes, one byte per two samples and one more for a half-filled last byte.
// Mono, 6 PCM bytes: 3 codes need 2 bytes, and 6 / 4 + 33 = 34. For 8 PCM bytes the result is 35
// and the last byte stays unused.
int Adpcm_GetAdpcmSize(int pcmSize, int* adpcmSize, int stereo)
{
    if (!gInitialised.load())
        return ADPCMERR_NOINITDONE;
    if (const int error = CheckEncodeSizes(pcmSize, stereo))
        return error;
    if (adpcmSize == nullptr)
        return ADPCMERR_INVALIDADPCMSIZEPTR;
    *adpcmSize = pcmSize / 4 + 33;
    return ADPCM_OK;
}

int Adpcm_InitEncodeStream(AdpcmEncodeStream* stream, const short* pcm, int pcmSize, unsigned char* apc, int frequency,
                           int stereo)
{
    if (!gInitialised.load())
        return ADPCMERR_NOINITDONE;
    if (stream == nullptr)
        return ADPCMERR_INVALIDSTREAMSTRUCTPTR;
    if (pcm == nullptr)
        return ADPCMERR_INVALIDPCMBUFPTR;
    if (pcmSize <= 0)
        return ADPCMERR_INVALIDPCMSIZE;
    if (apc == nullptr)
        return ADPCMERR_INVALIDADPCMBUFPTR;
    if (stereo && pcmSize % 4 != 0)
        return ADPCMERR_ODDPCMSIZE;
    const std::int32_t samples = stereo ? pcmSize / 4 : pcmSize / 2;
    *stream = AdpcmEncodeStream{};
    stream->fStereo = stereo ? 1 : 0;
    stream->cAdpcmBuf = apc + kApcHeaderSize;
    stream->lFrequency = frequency;
    stream->lNbSamplesLeft = samples;
    // Starting from the first sample makes the first difference 0. The same values go into the
    // header, giving the decoder an identical start. A mono size of 1 byte holds no whole sample,
    // hence the test.
    stream->lPredictorL = samples > 0 ? pcm[0] : 0;
    stream->lPredictorR = stereo ? pcm[1] : 0;
    stream->lStepSizeL = adpcm::StepSizes[0];
    stream->lStepSizeR = adpcm::StepSizes[0];
    WriteHeader(apc, static_cast<std::uint32_t>(samples), frequency, stream->lPredictorL, stream->lPredictorR,
                stream->fStereo != 0);
    return ADPCM_OK;
}

// Encodes everything left in one call and sets the count to 0, so a repeated call adds nothing.
// The pcm buffer must hold all the samples counted by Adpcm_InitEncodeStream, from the first one.
int Adpcm_EncodeStream(AdpcmEncodeStream* stream, const short* pcm)
{
    if (!gInitialised.load())
        return ADPCMERR_NOINITDONE;
    if (stream == nullptr)
        return ADPCMERR_INVALIDSTREAMSTRUCTPTR;
    if (pcm == nullptr)
        return ADPCMERR_INVALIDPCMBUFPTR;
    Channel left{stream->lPredictorL, ClampIndex(stream->lStepIndexL), 0};
    Channel right{stream->lPredictorR, ClampIndex(stream->lStepIndexR), 0};
    left.step = adpcm::StepSizes[left.index];
    right.step = adpcm::StepSizes[right.index];
    unsigned char* out = stream->cAdpcmBuf;
    unsigned pending = stream->cPendingByte;
    std::int32_t quartet = stream->lQuartet != 0;
    unsigned codeL = stream->cCodeL;
    unsigned codeR = stream->cCodeR;

    // The first code of a pair goes to the high half, matching the order in which DecodeSamples
    // takes them; in stereo that is the left channel.
    auto put = [&](unsigned code) {
        if (quartet == 0) {
            pending = code << 4;
            quartet = 1;
        } else {
            *out++ = static_cast<unsigned char>(pending | code);
            pending = 0;
            quartet = 0;
        }
    };

    const std::int32_t samples = std::max<std::int32_t>(stream->lNbSamplesLeft, 0);
    for (std::int32_t i = 0; i < samples; ++i) {
        if (stream->fStereo) {
            put(codeL = left.Encode(pcm[2 * i], stream->lDifferenceL));
            put(codeR = right.Encode(pcm[2 * i + 1], stream->lDifferenceR));
        } else {
            put(codeL = left.Encode(pcm[i], stream->lDifferenceL));
        }
    }
    // An odd number of mono samples leaves one code waiting. It is written with a low half of 0,
    // which the decoder does not play because the header's sample count stops it first.
    if (quartet != 0) {
        *out++ = static_cast<unsigned char>(pending);
        pending = 0;
        quartet = 0;
    }
    stream->lNbSamplesLeft = 0;
    stream->cAdpcmBuf = out;
    stream->cPendingByte = static_cast<unsigned char>(pending);
    stream->lQuartet = quartet;
    stream->cCodeL = static_cast<unsigned char>(codeL);
    stream->cCodeR = static_cast<unsigned char>(codeR);
    stream->lPredictorL = left.predictor;
    stream->lPredictorR = right.predictor;
    stream->lStepIndexL = left.index;
    stream->lStepIndexR = right.index;
    stream->lStepSizeL = left.step;
    stream->lStepSizeR = right.step;
    return ADPCM_OK;
}

int Adpcm_Encode(const short* pcm, int pcmSize, unsigned char* apc, int adpcmSize, int frequency, int stereo)
{
    if (!gInitialised.load())
        return ADPCMERR_NOINITDONE;
    if (pcm == nullptr)
        return ADPCMERR_INVALIDPCMBUFPTR;
    if (pcmSize <= 0)
        return ADPCMERR_INVALIDPCMSIZE;
    if (apc == nullptr)
        return ADPCMERR_INVALIDADPCMBUFPTR;
    // The size must be exactly the one Adpcm_GetAdpcmSize reports; a larger buffer size is refused
    // too.
    if (adpcmSize == 0 || adpcmSize != pcmSize / 4 + 33)
        return ADPCMERR_INVALIDADPCMSIZE;
    if (stereo && pcmSize % 4 != 0)
        return ADPCMERR_ODDPCMSIZE;
    AdpcmEncodeStream stream;
    // The result can be ignored because the tests above already cover each condition on which this
    // call fails.
    Adpcm_InitEncodeStream(&stream, pcm, pcmSize, apc, frequency, stereo);
    return Adpcm_EncodeStream(&stream, pcm);
}
