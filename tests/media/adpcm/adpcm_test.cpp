/*
 * Checks the ADPCM library through its C interface, where calls report by error code and the
 * library must be initialised first. Encode and Decode wrap a full pass each way and check every
 * result on the path, while Apc builds a file by hand, so that decoder tests do not lean on the
 * encoder. A file is a 32-byte header followed by 4-bit codes, two to a byte. The stream structure
 * carries the decoder's position and predictors between calls, which several tests read directly.
 */
#include "media/adpcm/adpcm.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Initialises the library before each test. Doing so again is accepted, and a failed assertion in
// SetUp keeps the test body from running.
class Adpcm : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Adpcm_Init(ADPCM_VERSION), ADPCM_OK); }
};

std::vector<unsigned char> Encode(const std::vector<short>& pcm, bool stereo, int frequency = 22050)
{
    const int pcmSize = static_cast<int>(pcm.size() * 2);
    int size = 0;
    EXPECT_EQ(Adpcm_GetAdpcmSize(pcmSize, &size, stereo), ADPCM_OK);
    // The library's size is 32 + pcmSize / 4 + 1, and the encoder wants exactly that. The fill
    // exposes bytes or nibbles that the encoder leaves unwritten.
    std::vector<unsigned char> apc(static_cast<std::size_t>(size), 0xEE);
    EXPECT_EQ(Adpcm_Encode(pcm.data(), pcmSize, apc.data(), size, frequency, stereo), ADPCM_OK);
    const std::size_t samples = stereo ? pcm.size() / 2 : pcm.size();
    // Cuts the file to the bytes really used: stereo takes a byte for each left and right pair,
    // mono a byte for two samples, rounded up. Four mono samples get 35 bytes from the library but
    // fill 34.
    apc.resize(32 + (stereo ? samples : (samples + 1) / 2));
    return apc;
}

std::vector<short> Decode(const std::vector<unsigned char>& apc)
{
    AdpcmDecodeStream stream;
    EXPECT_EQ(Adpcm_InitDecodeStream(apc.data(), static_cast<int>(apc.size()), &stream), ADPCM_OK);
    // The extra element keeps data() from being null when the file has no samples, as the decoder
    // refuses a null output. It is dropped again before returning.
    std::vector<short> out(static_cast<std::size_t>(stream.lNbSamples) * (stream.fStereo ? 2 : 1) + 1);
    // The decoder moves this pointer past what it wrote, so it must be a copy and not the start of
    // the buffer.
    short* at = out.data();
    // Starts at -1 so that the 0 expected below has to come from the call.
    int missing = -1;
    EXPECT_EQ(Adpcm_DecodeStream(&at, &stream, stream.lNbSamples, &missing), ADPCM_OK);
    EXPECT_EQ(missing, 0);
    out.pop_back();
    return out;
}

// A header and hand-made codes.
std::vector<unsigned char> Apc(std::uint32_t samples, std::int32_t left, std::int32_t right, bool stereo,
                               const std::vector<unsigned char>& data)
{
    // Twelve bytes of tag and version, then five 32-bit fields: the sample count, the frequency,
    // the left and right starting predictors and the stereo flag. In stereo the count is of pairs.
    std::vector<unsigned char> apc(32);
    std::memcpy(apc.data(), "VORN_APC1.20", 12);
    // Writes the low byte first whatever the host's byte order; a negative predictor goes out in
    // two's complement.
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            apc[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
    };
    put(12, samples);
    put(16, 22050);
    put(20, static_cast<std::uint32_t>(left));
    put(24, static_cast<std::uint32_t>(right));
    put(28, stereo ? 1 : 0);
    for (unsigned char byte : data)
        apc.push_back(byte);
    return apc;
}

// Runs in a fresh process: the library's flag is never cleared.
bool CallsBeforeInitialisationAreRefused()
{
    // The empty header has no valid tag, so getting the initialisation error shows that this check
    // comes before the header is read.
    unsigned char header[32] = {};
    int a, b, c;
    short pcm[4];
    short* at = pcm;
    AdpcmDecodeStream stream{};
    char text[72];
    // The order matters, and && keeps it: a refused version must leave the library closed for the
    // calls that follow, and the accepted one at the end opens it.
    return Adpcm_Init(179) == ADPCMERR_BADLIBVERSION && Adpcm_GetPcmSize(header, &a, &b, &c) == ADPCMERR_NOINITDONE &&
           Adpcm_InitDecodeStream(header, 32, &stream) == ADPCMERR_NOINITDONE &&
           Adpcm_DecodeStream(&at, &stream, 1, &a) == ADPCMERR_NOINITDONE &&
           Adpcm_GetErrorString(0, text) == ADPCMERR_NOINITDONE &&
           Adpcm_Encode(pcm, 8, header, 35, 22050, 0) == ADPCMERR_NOINITDONE &&
           Adpcm_GetAdpcmSize(8, &a, 0) == ADPCMERR_NOINITDONE && Adpcm_Decode(header, 32, pcm, 4) == ADPCMERR_NOINITDONE &&
           Adpcm_Init(180) == ADPCM_OK && Adpcm_GetAdpcmSize(8, &a, 0) == ADPCM_OK;
}

TEST(AdpcmLibrary, EveryCallBeforeInitialisationOrAfterAWrongVersionIsRefused)
{
    // This style starts the test program anew for the child. A plain fork would inherit the flag
    // if a test of the fixture had already set it. The verdict comes back as the exit code.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(CallsBeforeInitialisationAreRefused() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(Adpcm, HeaderGivesPcmSizeFrequencyAndStereo)
{
    int size = 0, frequency = 0, stereo = -1;
    auto mono = Apc(1001, 0, 0, false, {});
    ASSERT_EQ(Adpcm_GetPcmSize(mono.data(), &size, &frequency, &stereo), ADPCM_OK);
    // Two bytes a sample: 1001 * 2 = 2002, and twice that for the stereo file below.
    EXPECT_EQ(size, 2002);
    EXPECT_EQ(frequency, 22050);
    EXPECT_EQ(stereo, 0);
    auto both = Apc(1001, 0, 0, true, {});
    ASSERT_EQ(Adpcm_GetPcmSize(both.data(), &size, &frequency, &stereo), ADPCM_OK);
    EXPECT_EQ(size, 4004);
    EXPECT_EQ(stereo, 1);

    EXPECT_EQ(Adpcm_GetPcmSize(nullptr, &size, &frequency, &stereo), ADPCMERR_INVALIDADPCMBUFPTR);
    EXPECT_EQ(Adpcm_GetPcmSize(mono.data(), nullptr, &frequency, &stereo), ADPCMERR_INVALIDPCMSIZEPTR);
    EXPECT_EQ(Adpcm_GetPcmSize(mono.data(), &size, nullptr, &stereo), ADPCMERR_INVALIDFREQUENCYPTR);
    EXPECT_EQ(Adpcm_GetPcmSize(mono.data(), &size, &frequency, nullptr), ADPCMERR_INVALIDSTEREOPTR);
    // 0x40000000 pairs of 4 bytes are 2^32 bytes, more than the int result can hold, so the header
    // is refused as a bad file.
    auto huge = Apc(0x40000000u, 0, 0, true, {});
    EXPECT_EQ(Adpcm_GetPcmSize(huge.data(), &size, &frequency, &stereo), ADPCMERR_INVALIDFILETYPE);
}

TEST_F(Adpcm, TagIsComparedWithCaseAndVersionExactlyAndARefusalTouchesNothing)
{
    struct Case {
        const char* start;
        // A difference in the first eight characters is a wrong type, one in the last four a wrong
        // version.
        int error;
    } cases[] = {{"vorn_apc1.20", ADPCMERR_INVALIDFILETYPE}, {"VORN_APX1.20", ADPCMERR_INVALIDFILETYPE},
                 {"VORN_APC1.21", ADPCMERR_INVALIDFILEVERS}, {"VORN_APC1,20", ADPCMERR_INVALIDFILEVERS}};
    for (const Case& c : cases) {
        auto apc = Apc(10, 5, 6, false, {0x12, 0x34, 0x56, 0x78, 0x9A});
        std::memcpy(apc.data(), c.start, 12);
        AdpcmDecodeStream stream;
        // A known pattern over the whole structure lets the byte comparison below catch a single
        // field set before the refusal.
        std::memset(&stream, 0x5A, sizeof stream);
        AdpcmDecodeStream before = stream;
        EXPECT_EQ(Adpcm_InitDecodeStream(apc.data(), static_cast<int>(apc.size()), &stream), c.error) << c.start;
        EXPECT_EQ(std::memcmp(&stream, &before, sizeof stream), 0);
        int a, b, d;
        EXPECT_EQ(Adpcm_GetPcmSize(apc.data(), &a, &b, &d), c.error);
    }
    auto apc = Apc(10, 0, 0, false, {});
    AdpcmDecodeStream stream;
    EXPECT_EQ(Adpcm_InitDecodeStream(nullptr, 32, &stream), ADPCMERR_INVALIDADPCMBUFPTR);
    EXPECT_EQ(Adpcm_InitDecodeStream(apc.data(), 32, nullptr), ADPCMERR_INVALIDSTREAMSTRUCTPTR);
    // One byte less than the header.
    EXPECT_EQ(Adpcm_InitDecodeStream(apc.data(), 31, &stream), ADPCMERR_INVALIDFILETYPE);
}

TEST_F(Adpcm, DecoderReadsHighNibbleFirstAndNeverClampsThePredictor)
{
    // Code 7 at step 7 adds 0 + 7 + 3 + 1 = 11; code 0 adds 7 >> 3 = 0.
    auto stereo = Decode(Apc(1, 100, -100, true, {0x70}));
    // Byte 0x70 gives the left channel code 7 and the right one code 0: 100 + 11 = 111, and -100
    // stays.
    EXPECT_EQ(stereo, (std::vector<short>{111, -100}));
    auto mono = Decode(Apc(3, 32767, 0, false, {0x78, 0x00}));
    // 32767 + 11 passes 16 bits and is heard as its low 16 bits; the next
    // code 8 subtracts 7 >> 3 = 0 at the step that code 7 raised to 16.
    ASSERT_EQ(mono.size(), 3u);
    EXPECT_EQ(mono[0], static_cast<short>(32778 - 65536));
    // Code 7 has raised the step from 7 to 16, so code 8 subtracts 16 >> 3 = 2. It does so from
    // the full predictor, 32778, not from the wrapped output: 32776 is heard as -32760.
    EXPECT_EQ(mono[1], static_cast<short>(32778 - 2 - 65536));
}

TEST_F(Adpcm, EncoderPacksStereoFramesAndPadsAnOddMonoCount)
{
    auto stereo = Encode({0, 0, 2000, -2000}, true);
    ASSERT_EQ(stereo.size(), 34u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(stereo.data()), 12), "VORN_APC1.20");
    EXPECT_EQ(stereo[32], 0x00) << "the first samples are the predictors";
    // Both jumps of 2000 are far beyond the first step, so each channel gets the largest code: 7
    // upwards, and 7 with the sign bit, 0xF, downwards.
    EXPECT_EQ(stereo[33], 0x7F) << "left up in the high nibble, right down in the low";

    auto mono = Encode({0, 1000, 2000}, false);
    ASSERT_EQ(mono.size(), 34u);
    // The header counts samples, not bytes: 3 for 6 bytes of PCM.
    EXPECT_EQ(mono[12], 3);
    EXPECT_EQ(mono[33] & 0x0F, 0) << "the odd last code leaves the low nibble 0";
}

// Signal to noise ratio in decibels.
double Snr(const std::vector<short>& signal, const std::vector<short>& decoded)
{
    // Both vectors must have the same length, which the caller asserts first. The result is 10
    // times the logarithm of the power ratio, so 30 dB means a signal 1000 times stronger than the
    // error.
    double power = 0, noise = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        power += signal[i] * double(signal[i]);
        noise += (signal[i] - decoded[i]) * double(signal[i] - decoded[i]);
    }
    return 10 * std::log10(power / noise);
}

TEST_F(Adpcm, RoundTripsOfASineStayWithinWhatTheCodecAllows)
{
    for (bool stereo : {false, true}) {
        std::vector<short> pcm;
        for (int i = 0; i < 22050; ++i) {
            // One second of sound. In stereo the channels differ in pitch and level, so swapped or
            // mixed channels would ruin the ratio.
            pcm.push_back(static_cast<short>(std::lround(12000 * std::sin(2 * M_PI * 440 * i / 22050.0))));
            if (stereo)
                pcm.push_back(static_cast<short>(std::lround(8000 * std::sin(2 * M_PI * 300 * i / 22050.0))));
        }
        auto decoded = Decode(Encode(pcm, stereo));
        ASSERT_EQ(decoded.size(), pcm.size());
        // IMA ADPCM keeps a tone like this one some 35 dB above its noise.
        EXPECT_GT(Snr(pcm, decoded), 30.0) << stereo;
    }
}

TEST_F(Adpcm, FullScaleSquareWaveNeverWrapsAround)
{
    // Period 1 flips between the extremes at each sample, 37 gives the step time to settle. The
    // decoder does not clamp, so the encoder must pick codes that keep the predictor within 16
    // bits.
    for (int period : {1, 2, 37}) {
        std::vector<short> pcm;
        for (int i = 0; i < 4000; ++i)
            pcm.push_back((i / period) % 2 ? 32767 : -32768);
        auto apc = Encode(pcm, false);
        AdpcmDecodeStream stream;
        ASSERT_EQ(Adpcm_InitDecodeStream(apc.data(), static_cast<int>(apc.size()), &stream), ADPCM_OK);
        // One sample at a time, so that the predictor can be read after each. The 16-bit output
        // would hide an overflow, as it keeps just the low bits.
        short out[1];
        for (int i = 0; i < 4000; ++i) {
            // Reset for each turn, since the call moves it past the one element.
            short* at = out;
            int missing;
            Adpcm_DecodeStream(&at, &stream, 1, &missing);
            ASSERT_GE(stream.lOutputSampleL, -32768) << i;
            ASSERT_LE(stream.lOutputSampleL, 32767) << i;
        }
    }
}

TEST_F(Adpcm, MonoDecodedInOddPiecesFromFreshBuffersEqualsOneDecode)
{
    std::vector<short> pcm;
    // Repeatable noise between -10000 and 9999, which makes a lost or doubled code show in the
    // samples after it.
    for (int i = 0; i < 999; ++i)
        pcm.push_back(static_cast<short>((i * 7919) % 20000 - 10000));
    auto apc = Encode(pcm, false);
    const auto whole = Decode(apc);

    AdpcmDecodeStream stream;
    // Just the header is given here; the codes come through Adpcm_SetDecodeInput.
    ASSERT_EQ(Adpcm_InitDecodeStream(apc.data(), 32, &stream), ADPCM_OK);
    std::vector<short> pieces(pcm.size());
    short* at = pieces.data();
    std::size_t offset = 32;
    // The pieces add up to 999. Being odd, the first one ends between the two codes of a byte, so
    // the stream itself has to remember where in the byte it stopped.
    for (int piece : {1, 3, 5, 7, 101, 333, 549}) {
        // Each buffer dies at the end of its turn, so the input must be set again before decoding
        // goes on.
        std::vector<unsigned char> fresh(apc.begin() + static_cast<std::ptrdiff_t>(offset), apc.end());
        ASSERT_EQ(Adpcm_SetDecodeInput(&stream, fresh.data(), static_cast<int>(fresh.size())), ADPCM_OK);
        int missing = -1;
        ASSERT_EQ(Adpcm_DecodeStream(&at, &stream, piece, &missing), ADPCM_OK);
        EXPECT_EQ(missing, 0);
        // The stream's read pointer tells how many bytes of this buffer were used, and the next
        // one starts there.
        offset += static_cast<std::size_t>(stream.cAdpcmBuf - fresh.data());
    }
    EXPECT_EQ(at, pieces.data() + pieces.size());
    EXPECT_EQ(pieces, whole);
}

TEST_F(Adpcm, AskingForMoreThanIsLeftOrMoreThanTheDataHolds)
{
    auto apc = Encode(std::vector<short>(10, 500), false);
    AdpcmDecodeStream stream;
    Adpcm_InitDecodeStream(apc.data(), static_cast<int>(apc.size()), &stream);
    std::vector<short> out(64, 0x1234);
    short* at = out.data();
    int missing = 0;
    EXPECT_EQ(Adpcm_DecodeStream(&at, &stream, 16, &missing), ADPCM_OK);
    // Running out is not an error: 16 asked, 10 present, 6 reported missing. The output pointer
    // moves by 10 and the next call reports all 16.
    EXPECT_EQ(missing, 6);
    EXPECT_EQ(at - out.data(), 10);
    EXPECT_EQ(stream.lNbSamplesLeft, 0);
    EXPECT_EQ(Adpcm_DecodeStream(&at, &stream, 16, &missing), ADPCM_OK);
    EXPECT_EQ(missing, 16);
    // The first element after the real samples still has its fill, so missing samples are not
    // padded with silence.
    EXPECT_EQ(out[10], 0x1234);

    // The header promises 1000 samples; 5 bytes hold 10.
    auto truncated = Apc(1000, 0, 0, false, {0x11, 0x22, 0x33, 0x44, 0x55});
    Adpcm_InitDecodeStream(truncated.data(), static_cast<int>(truncated.size()), &stream);
    at = out.data();
    EXPECT_EQ(Adpcm_DecodeStream(&at, &stream, 64, &missing), ADPCM_OK);
    EXPECT_EQ(at - out.data(), 10);
    EXPECT_EQ(missing, 54);
    // The count left follows the header and not the data: 1000 - 10. Thus a caller can supply more
    // input and go on.
    EXPECT_EQ(stream.lNbSamplesLeft, 990);
    auto stereo = Apc(1000, 0, 0, true, {0x11, 0x22, 0x33});
    Adpcm_InitDecodeStream(stereo.data(), static_cast<int>(stereo.size()), &stream);
    at = out.data();
    EXPECT_EQ(Adpcm_DecodeStream(&at, &stream, 32, &missing), ADPCM_OK);
    // Three bytes hold three pairs, and the pointer moves by single values, 6 in all.
    EXPECT_EQ(at - out.data(), 6);

    auto empty = Apc(0, 0, 0, false, {});
    EXPECT_TRUE(Decode(empty).empty());
    at = nullptr;
    EXPECT_EQ(Adpcm_DecodeStream(&at, &stream, 1, &missing), ADPCMERR_INVALIDPCMSIZE);
    at = out.data();
    EXPECT_EQ(Adpcm_DecodeStream(&at, nullptr, 1, &missing), ADPCMERR_INVALIDADPCMBUFPTR);
}

TEST_F(Adpcm, WholeFileDecodeMatchesTheStreamAndRespectsItsOutput)
{
    std::vector<short> pcm;
    for (int i = 0; i < 300; ++i)
        pcm.push_back(static_cast<short>(i * 100 - 15000));
    auto apc = Encode(pcm, true);
    auto stream = Decode(apc);
    std::vector<short> whole(300, 0);
    // The last argument counts single values, not pairs: 300 for 150 stereo pairs.
    EXPECT_EQ(Adpcm_Decode(apc.data(), static_cast<int>(apc.size()), whole.data(), 300), ADPCM_OK);
    EXPECT_EQ(whole, stream);
    // The eleventh element is a guard: with room for 10 the decoder stops after five pairs and
    // leaves it at 7.
    std::vector<short> small(11, 7);
    EXPECT_EQ(Adpcm_Decode(apc.data(), static_cast<int>(apc.size()), small.data(), 10), ADPCM_OK);
    EXPECT_EQ(std::vector<short>(small.begin(), small.begin() + 10), std::vector<short>(stream.begin(), stream.begin() + 10));
    EXPECT_EQ(small[10], 7);
    // An empty input is accepted even with a null pointer, unlike in Adpcm_InitDecodeStream.
    EXPECT_EQ(Adpcm_Decode(nullptr, 0, small.data(), 10), ADPCM_OK);
}

TEST_F(Adpcm, EncoderArgumentChecks)
{
    short pcm[4] = {1, 2, 3, 4};
    unsigned char apc[64];
    struct Case {
        const short* pcm;
        int pcmSize;
        unsigned char* apc;
        int adpcmSize;
        int stereo;
        int error;
    } cases[] = {
        {nullptr, 8, apc, 35, 0, ADPCMERR_INVALIDPCMBUFPTR}, {pcm, 0, apc, 33, 0, ADPCMERR_INVALIDPCMSIZE},
        {pcm, 8, nullptr, 35, 0, ADPCMERR_INVALIDADPCMBUFPTR}, {pcm, 8, apc, 0, 0, ADPCMERR_INVALIDADPCMSIZE},
        {pcm, 8, apc, 36, 0, ADPCMERR_INVALIDADPCMSIZE},     {pcm, 6, apc, 34, 1, ADPCMERR_ODDPCMSIZE},
        {pcm, 6, apc, 34, 0, ADPCM_OK},                      {pcm, 8, apc, 35, 1, ADPCM_OK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Adpcm_Encode(c.pcm, c.pcmSize, c.apc, c.adpcmSize, 22050, c.stereo), c.error) << c.pcmSize;
    int size = 0;
    EXPECT_EQ(Adpcm_GetAdpcmSize(0, &size, 0), ADPCMERR_INVALIDPCMSIZE);
    EXPECT_EQ(Adpcm_GetAdpcmSize(6, &size, 1), ADPCMERR_ODDPCMSIZE);
    EXPECT_EQ(Adpcm_GetAdpcmSize(6, nullptr, 0), ADPCMERR_INVALIDADPCMSIZEPTR);
    EXPECT_EQ(Adpcm_GetAdpcmSize(6, &size, 0), ADPCM_OK);
    EXPECT_EQ(size, 34);
    // None of the calls below sets this stream up, as each is refused. The last check still works
    // because the null samples are caught before the stream is needed.
    AdpcmEncodeStream stream;
    EXPECT_EQ(Adpcm_InitEncodeStream(nullptr, pcm, 8, apc, 22050, 0), ADPCMERR_INVALIDSTREAMSTRUCTPTR);
    EXPECT_EQ(Adpcm_InitEncodeStream(&stream, nullptr, 8, apc, 22050, 0), ADPCMERR_INVALIDPCMBUFPTR);
    EXPECT_EQ(Adpcm_InitEncodeStream(&stream, pcm, 0, apc, 22050, 0), ADPCMERR_INVALIDPCMSIZE);
    EXPECT_EQ(Adpcm_InitEncodeStream(&stream, pcm, 8, nullptr, 22050, 0), ADPCMERR_INVALIDADPCMBUFPTR);
    EXPECT_EQ(Adpcm_InitEncodeStream(&stream, pcm, 6, apc, 22050, 1), ADPCMERR_ODDPCMSIZE);
    EXPECT_EQ(Adpcm_EncodeStream(nullptr, pcm), ADPCMERR_INVALIDSTREAMSTRUCTPTR);
    EXPECT_EQ(Adpcm_EncodeStream(&stream, nullptr), ADPCMERR_INVALIDPCMBUFPTR);
}

TEST_F(Adpcm, ErrorStrings)
{
    // The longest message is 71 characters, so with its terminator 72 is the least a caller must
    // provide. The loop checks this bound over the valid codes, from 0 to one below
    // ADPCMERR_LASTERRCODE.
    char text[72];
    EXPECT_EQ(Adpcm_GetErrorString(1, text), ADPCM_OK);
    EXPECT_STREQ(text, "Adpcm Error : Wrong Adpcm library version.");
    std::size_t longest = 0;
    for (int code = 0; code < ADPCMERR_LASTERRCODE; ++code) {
        ASSERT_EQ(Adpcm_GetErrorString(code, text), ADPCM_OK);
        longest = std::max(longest, std::strlen(text));
    }
    EXPECT_EQ(longest, 71u);
    EXPECT_EQ(Adpcm_GetErrorString(ADPCMERR_LASTERRCODE, text), ADPCMERR_INVALIDERRORCODE);
    EXPECT_EQ(Adpcm_GetErrorString(-1, text), ADPCMERR_INVALIDERRORCODE);
    EXPECT_EQ(Adpcm_GetErrorString(0, nullptr), ADPCMERR_INVALIDOUTSTR);
}

} // namespace
