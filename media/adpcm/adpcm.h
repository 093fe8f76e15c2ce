// IMA ADPCM, four to one, and the APC sound files of the game.
//
// APC file (little-endian): "VORN_APC", "1.20", u32 samples per channel,
// u32 frequency, i32 first left sample, i32 first right sample (0 in mono),
// u32 flags (bit 0 stereo), then 4-bit codes from offset 32: the earlier
// code in the high nibble; in stereo one byte per frame, left code high.
// Both channels start at step index 0.
//
// Every function returns an ADPCM_ERROR code. The decoders are bounded by
// the compressed bytes they are given as well as by the sample count of
// the header, so a short or damaged file decodes what it holds and no more.
#pragma once

#include <cstdint>

inline constexpr int ADPCM_VERSION = 180;
inline constexpr int kApcHeaderSize = 32;

enum ADPCM_ERROR {
    ADPCM_OK = 0,
    ADPCMERR_BADLIBVERSION,
    ADPCMERR_NOINITDONE,
    ADPCMERR_ODDPCMSIZE,
    ADPCMERR_INVALIDPCMSIZE,
    ADPCMERR_INVALIDPCMSIZEPTR,
    ADPCMERR_INVALIDPCMBUFPTR,
    ADPCMERR_INVALIDFREQUENCYPTR,
    ADPCMERR_INVALIDADPCMSIZE,
    ADPCMERR_INVALIDADPCMSIZEPTR,
    ADPCMERR_INVALIDADPCMBUFPTR,
    ADPCMERR_INVALIDSTEREOPTR,
    ADPCMERR_INVALIDSTREAMSTRUCTPTR,
    ADPCMERR_INVALIDFILETYPE,
    ADPCMERR_INVALIDFILEVERS,
    ADPCMERR_INVALIDERRORCODE,
    ADPCMERR_INVALIDOUTSTR,
    ADPCMERR_LASTERRCODE
};

extern const char* const ADPCM_Errors[ADPCMERR_LASTERRCODE];

// The state of one decoding stream; it survives between calls, so the
// compressed data may come in pieces (see Adpcm_SetDecodeInput).
struct AdpcmDecodeStream {
    int fStereo;
    const unsigned char* cAdpcmBuf;  // next compressed byte
    std::int32_t lQuartet;           // 1: the next code is the low nibble of cInputByte
    std::int32_t lFrequency;
    std::int32_t lNbSamples;         // per channel, from the header
    std::int32_t lNbSamplesLeft;
    std::int32_t lOutputSampleL;     // predictors, at full width
    std::int32_t lOutputSampleR;
    std::int32_t lStepIndexL;
    std::int32_t lStepIndexR;
    std::int32_t lStepSizeL;
    std::int32_t lStepSizeR;
    char cEncodedSampleL;
    char cEncodedSampleR;
    unsigned char cInputByte;
    std::int32_t lAdpcmBytesLeft;    // compressed bytes readable at cAdpcmBuf
};

struct AdpcmEncodeStream {
    int fStereo;
    unsigned char* cAdpcmBuf;        // next output byte
    std::int32_t lQuartet;           // 1: the next code goes into the low nibble
    std::int32_t lFrequency;
    std::int32_t lNbSamplesLeft;     // per channel
    std::int32_t lDifferenceL;
    std::int32_t lDifferenceR;
    std::int32_t lPredictorL;
    std::int32_t lPredictorR;
    std::int32_t lStepIndexL;
    std::int32_t lStepIndexR;
    std::int32_t lStepSizeL;
    std::int32_t lStepSizeR;
    unsigned char cCodeL;
    unsigned char cCodeR;
    unsigned char cPendingByte;
};

// 1 for any version but 180; otherwise the library is ready and 0.
int Adpcm_Init(int version);

// From the 32 header bytes at header: the decoded 16-bit PCM size in bytes,
// the frequency and the stereo flag. A sample count whose PCM size does not
// fit an int is refused as not an APC file. Callers that know the file's
// length should also expect at most 4 PCM bytes per compressed byte.
int Adpcm_GetPcmSize(const unsigned char* header, int* pcmSize, int* frequency, int* stereo);

// apcSize bytes are readable at apc (at least the header). The stream
// record is untouched when the header is refused.
int Adpcm_InitDecodeStream(const unsigned char* apc, int apcSize, AdpcmDecodeStream* stream);

// Points the stream at the next piece of compressed data.
int Adpcm_SetDecodeInput(AdpcmDecodeStream* stream, const unsigned char* data, int size);

// Decodes up to count samples per channel to *pcm (interleaved left first in
// stereo) and advances *pcm past them. *missing receives how many of count
// could not be decoded: past the sample count or past the compressed data.
int Adpcm_DecodeStream(short** pcm, AdpcmDecodeStream* stream, int count, int* missing);

// "Adpcm Error : <message>" into out, which must hold 72 characters.
int Adpcm_GetErrorString(int code, char* out);

// A whole file in one pass, without tag or version test, into at most
// pcmCapacity 16-bit samples.
int Adpcm_Decode(const unsigned char* apc, int apcSize, short* pcm, int pcmCapacity);

// pcmSize / 4 + 33: what Adpcm_Encode needs for an output.
int Adpcm_GetAdpcmSize(int pcmSize, int* adpcmSize, int stereo);

int Adpcm_Encode(const short* pcm, int pcmSize, unsigned char* apc, int adpcmSize, int frequency, int stereo);

// apc must hold Adpcm_GetAdpcmSize bytes; the header is written here.
int Adpcm_InitEncodeStream(AdpcmEncodeStream* stream, const short* pcm, int pcmSize, unsigned char* apc, int frequency,
                           int stereo);
// Encodes every sample still to encode from pcm (the same PCM as given to
// Adpcm_InitEncodeStream), then the pending half byte.
int Adpcm_EncodeStream(AdpcmEncodeStream* stream, const short* pcm);
