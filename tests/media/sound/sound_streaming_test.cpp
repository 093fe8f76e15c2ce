// Streams through the notification threads, pumped one piece at a time on a
// null device under a virtual clock.
#include "platform/host/data_path.h"
#include "platform/host/time_source.h"
#include "tests/support/fixtures.h"
#include "tests/media/sound/sound_test_support.h"

namespace {

using soundtest::Eventually;
using soundtest::Pump;
using soundtest::SoundTest;
using soundtest::Source;

constexpr int kPieces = 32;
constexpr int kPiece = 8192;
// 262,144 bytes, about 2,972 ms at the test sources' 88,200 bytes a second.
constexpr int kBuffer = kPieces * kPiece;
// Pump counts in frames of 4 bytes, so one piece is 2,048 frames.
constexpr std::size_t kPieceFrames = kPiece / 4;

// The user pointer is the Source given to Start, so a Source has to outlive its stream.
void Ended(CSoundManager*, tagCSMStreamBuffer*, void* user) { ++static_cast<Source*>(user)->ends; }
void Looped(CSoundManager*, tagCSMStreamBuffer*, void* user) { ++static_cast<Source*>(user)->loops; }

// Fixture that plays streams in lockstep with their refill thread: a test pumps one piece, then
// waits until the thread has dealt with it. Time moves only on the virtual clock, so the results
// do not depend on how fast the machine runs. The clock is installed after the base set-up and
// removed before the base tear-down.
class Streaming : public SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        iScoped = std::make_unique<host::ScopedTimeSource>(iClock);
    }
    void TearDown() override
    {
        iScoped.reset();
        SoundTest::TearDown();
    }

    // Adds the preset flag to every start, which gives the 32 pieces of 8,192 bytes that the
    // constants and PlayPiece count on. A failed start is recorded without ending the test, and
    // the returned pointer may then be null.
    tagCSMStreamBuffer* Start(Source& source, int flags)
    {
        const tagCSMStreamEx events{Ended, Looped, nullptr};
        tagCSMStreamBuffer* stream = nullptr;
        EXPECT_EQ(iManager.PlayStreamingUserEx(&events, "music", flags | CSM_STRM_USE_PRESET_CUTS, &stream,
                                               soundtest::SourceInfo, soundtest::SourceRead, soundtest::SourceSeek,
                                               soundtest::SourceClose, &source),
                  1)
            << iManager.GetLastErrorString();
        return stream;
    }

    // Plays piece `piece` of a turn and waits until the thread has handled
    // what the cursor passed: the piece's end, and the end mark when it lies
    // in this piece.
    void PlayPiece(tagCSMStreamBuffer* stream, int piece, int endOffset, std::vector<std::uint8_t>& heard)
    {
        tagCSMBuffer* buffer = stream->csmb;
        const int endPiece = endOffset / kPiece;
        // A turn has 33 marks: one at the end of each piece plus the end mark. From the end mark's
        // piece onwards one more mark has been passed. With endOffset 75,712 the end mark is in
        // piece 9, so piece 8 expects 9, piece 9 expects 11, and piece 31 expects 33 % 33 = 0, the
        // start of the next turn.
        const int expected = (piece < endPiece ? piece + 1 : piece + 2) % (kPieces + 1);
        auto out = Pump(kPieceFrames);
        heard.insert(heard.end(), out.begin(), out.end());
        ASSERT_TRUE(Eventually([&] {
            // A stream that ends here stops its thread, and the count may then never reach the
            // expected value. Checking the thread first keeps the wait from running into its time
            // limit.
            return !CSoundManagerAccess::ThreadRunning(buffer) || CSoundManagerAccess::Handled(iManager, buffer) == expected;
        })) << "piece " << piece;
    }

    // Declared before iScoped, so the clock is destroyed after the object that refers to it.
    host::VirtualTimeSource iClock;
    std::unique_ptr<host::ScopedTimeSource> iScoped;
};

// 1,000 bytes fit in the buffer, so the stream holds an ordinary sound in snd and has no csmb.
// PlayPiece cannot be used here because it reads csmb. This path opens the source twice, and each
// open must have its close.
TEST_F(Streaming, ASoundShorterThanTheBufferIsLoadedWhole)
{
    Source source;
    source.data = soundtest::Ramp(1000);
    tagCSMStreamBuffer* stream = Start(source, 0);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->csmb, nullptr);
    ASSERT_NE(stream->snd, nullptr);
    EXPECT_EQ(iManager.IsSoundPlaying(stream), 1);
    auto out = Pump(250);
    EXPECT_EQ(out, source.data);
    EXPECT_EQ(iManager.IsSoundPlaying(stream), 0);
    EXPECT_EQ(iManager.UnloadStreaming(stream), 1);
    EXPECT_EQ(source.opens.load(), 2);
    EXPECT_EQ(source.closes.load(), 2);
}

// 600,000 bytes are two full buffers of 262,144 plus 75,712, so the end mark sits at offset 75,712
// of the buffer. The cursor crosses it once in each turn, and only the third crossing is the real
// end. nbnotiftilend counts the crossings still to be ignored, from 2 down to 0.
TEST_F(Streaming, ASixHundredThousandByteStreamEndsOnTheThirdPassOfItsEndMark)
{
    Source source;
    source.data = soundtest::Ramp(600000);
    tagCSMStreamBuffer* stream = Start(source, 0);
    ASSERT_NE(stream, nullptr);
    ASSERT_NE(stream->csmb, nullptr);
    tagCSMSndInfo info{};
    ASSERT_EQ(iManager.GetSoundInfo(stream, &info), 1);
    EXPECT_EQ(info.bcaps.dwBufferBytes, static_cast<DWORD>(kBuffer));
    EXPECT_EQ(stream->nbnotiftilend, 2);
    int endOffset = -1;
    // In these marks percent holds a byte offset. The marks at piece ends lie on the last byte of
    // a piece, with remainder 8,191, so the one with another remainder is the end mark.
    for (const tagCSMNotify& n : stream->csmb->notifyinfos)
        if (n.percent % kPiece != kPiece - 1)
            endOffset = n.percent;
    EXPECT_EQ(endOffset, 75712);
    EXPECT_EQ(stream->csmb->notifyinfos.size(), 33u);
    unsigned size = 0;
    EXPECT_EQ(iManager.GetStreamingSize(stream, &size), 1);
    EXPECT_EQ(size, 600000u);

    std::vector<std::uint8_t> heard;
    for (int pass = 0; pass < 2; ++pass)
        for (int piece = 0; piece < kPieces; ++piece)
            PlayPiece(stream, piece, endOffset, heard);
    EXPECT_EQ(iManager.IsSoundPlaying(stream), 1) << "two passes of the end mark are not the end";
    EXPECT_EQ(stream->nbnotiftilend, 0);
    // The third turn stops with piece 9, which holds the end mark: 73,728 to 81,919 includes
    // 75,712.
    for (int piece = 0; piece <= endOffset / kPiece; ++piece)
        PlayPiece(stream, piece, endOffset, heard);
    ASSERT_TRUE(Eventually([&] { return !CSoundManagerAccess::ThreadRunning(stream->csmb); }));
    EXPECT_EQ(iManager.IsSoundPlaying(stream), 0);
    EXPECT_EQ(source.ends.load(), 1);
    // One more piece is pumped after the end to show that nothing stale is played from the buffer.
    auto after = Pump(kPieceFrames);
    heard.insert(heard.end(), after.begin(), after.end());

    // Has to hold before the comparison, which reads 600,000 bytes from heard. Ten pieces of the
    // third turn bring it to 606,208 bytes, and the extra piece to 614,400.
    ASSERT_GE(heard.size(), 600000u);
    EXPECT_TRUE(std::equal(source.data.begin(), source.data.end(), heard.begin())) << "every byte, in order";
    EXPECT_TRUE(std::all_of(heard.begin() + 600000, heard.end(), [](std::uint8_t b) { return b == 0; }))
        << "the last piece is padded with silence";
    EXPECT_EQ(iManager.UnloadStreaming(stream), 1) << "a stream that ended by itself unloads";
    EXPECT_EQ(source.closes.load(), 1);
}

// 300,000 is no multiple of 8,192: after 36 pieces 5,088 bytes are left, so the next refill takes
// those and then 3,104 bytes from the start of the source. A gap or a repeat at that seam would
// show in the byte comparison.
TEST_F(Streaming, ALoopingSourceWrapsInsideOneRefill)
{
    Source source;
    source.data = soundtest::Ramp(300000, 9);
    tagCSMStreamBuffer* stream = Start(source, CSM_STRM_LOOP);
    ASSERT_NE(stream->csmb, nullptr);
    EXPECT_NE(stream->flags & CSM_STRM_LOOPING, 0);
    // A looping stream carries an end mark as well, here at 37,856 in piece 4, and PlayPiece has
    // to count it.
    const int endOffset = 300000 % kBuffer;
    std::vector<std::uint8_t> heard;
    for (int pass = 0; pass < 3; ++pass)
        for (int piece = 0; piece < kPieces; ++piece)
            PlayPiece(stream, piece, endOffset, heard);
    EXPECT_EQ(iManager.IsSoundPlaying(stream), 1);
    // Three turns played, and three turns plus the first buffer taken from
    // the source: 1,048,576 bytes, three wraps of 300,000.
    EXPECT_EQ(source.loops.load(), 3);
    // The assertion stops at the first wrong byte instead of reporting up to 786,432 of them.
    for (std::size_t i = 0; i < heard.size(); ++i)
        ASSERT_EQ(heard[i], source.data[i % source.data.size()]) << i;
    EXPECT_EQ(source.ends.load(), 0);
    EXPECT_EQ(iManager.UnloadStreaming(stream), 1);
}

// Once more time has passed than the buffer lasts, the cursor may have lapped the refills, and its
// position no longer tells what was heard. The thread then sets the position itself: two pumped
// pieces make 16,384 bytes, and the expected 16,380 is one frame before that.
TEST_F(Streaming, AfterAStallTheNextRefillRestartsFromItsPiece)
{
    Source source;
    source.data = soundtest::Ramp(600000);
    tagCSMStreamBuffer* stream = Start(source, 0);
    std::vector<std::uint8_t> heard;
    PlayPiece(stream, 0, 75712, heard);
    iClock.Advance(4.0);  // longer than the 2,972 ms the buffer lasts
    PlayPiece(stream, 1, 75712, heard);
    unsigned position = 0;
    ASSERT_EQ(iManager.GetPlayPosition(stream->csmb, &position), 1);
    EXPECT_EQ(position, 2u * kPiece - 4) << "the last frame of the refilled piece";
    // The stream still reads from the local source, so it has to be unloaded before the source
    // goes out of scope.
    iManager.UnloadStreaming(stream);
}

TEST_F(Streaming, AFailingReadStopsTheStreamQuietly)
{
    Source source;
    source.data = soundtest::Ramp(600000);
    tagCSMStreamBuffer* stream = Start(source, 0);
    // Set only after Start, so the first fill of the buffer succeeds and the failure meets the
    // refill that the next pumped piece sets off.
    source.failReads = true;
    Pump(kPieceFrames);
    ASSERT_TRUE(Eventually([&] { return !CSoundManagerAccess::ThreadRunning(stream->csmb); }));
    EXPECT_EQ(iManager.IsSoundPlaying(stream), 0);
    EXPECT_EQ(iManager.UnloadStreaming(stream), 1);
    EXPECT_EQ(source.closes.load(), 1);
}

// Unloading must end the thread and close the source while pieces are still being refilled. The
// buffer's slot stays in the manager's count, but its memory is no longer counted.
TEST_F(Streaming, UnloadingAPlayingStreamEndsItsThreadAndClosesTheSource)
{
    Source source;
    source.data = soundtest::Ramp(600000);
    tagCSMStreamBuffer* stream = Start(source, CSM_STRM_LOOP);
    Pump(kPieceFrames * 3);
    const int buffers = iManager.GetCSMBufferNumber();
    EXPECT_EQ(iManager.UnloadStreaming(stream), 1);
    EXPECT_EQ(source.closes.load(), 1);
    EXPECT_EQ(iManager.GetCSMBufferNumber(), buffers) << "the slot stays, empty";
    EXPECT_EQ(iManager.GetMemoryForSounds(), 0u);
    // A stream left playing when the manager closes is stopped there.
    tagCSMStreamBuffer* left = Start(source, CSM_STRM_LOOP);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(iManager.Close(), 1);
    // Close stops the stream but leaves the tagCSMStreamBuffer to the caller, so the test deletes
    // it itself.
    delete left;
}

TEST_F(Streaming, BadArguments)
{
    Source source;
    source.data = soundtest::Ramp(600000);
    // A non-null value that must not be dereferenced: it lets the check further down prove that a
    // failed call sets the pointer to null.
    tagCSMStreamBuffer* stream = reinterpret_cast<tagCSMStreamBuffer*>(1);
    EXPECT_EQ(iManager.PlayStreamingUser(nullptr, 0, &stream, soundtest::SourceInfo, soundtest::SourceRead,
                                         soundtest::SourceSeek, soundtest::SourceClose, &source),
              0);
    EXPECT_EQ(iManager.GetLastErrorSubCode(), 1);
    EXPECT_EQ(iManager.PlayStreamingUser("m", 0, &stream, soundtest::SourceInfo, soundtest::SourceRead, nullptr,
                                         soundtest::SourceClose, &source),
              0);
    EXPECT_EQ(iManager.GetLastErrorSubCode(), 4);
    // A preset of zero pieces is only noticed by a start that asks for the preset. It stays in the
    // manager until DefaultStreamingPreset puts the usual values back.
    iManager.SetStreamingPreset(0, 8192);
    EXPECT_EQ(iManager.PlayStreamingUser("m", CSM_STRM_USE_PRESET_CUTS, &stream, soundtest::SourceInfo,
                                         soundtest::SourceRead, soundtest::SourceSeek, soundtest::SourceClose, &source),
              0);
    EXPECT_EQ(stream, nullptr);
    iManager.DefaultStreamingPreset();
    EXPECT_EQ(iManager.UnloadStreaming(nullptr), 0);
    unsigned value = 0;
    EXPECT_EQ(iManager.GetStreamingPosition(nullptr, &value), 0);
    EXPECT_EQ(iManager.GetLastErrorSubCode(), 1);
}

// Calls the manager directly because Start would add the preset flag. 88,200 / 32 is 2,756.25,
// which becomes 2,760; 32 such pieces are 88,320 bytes, or 1,001 ms.
TEST_F(Streaming, WithoutThePresetAPieceIsAThirtySecondOfASecond)
{
    Source source;
    source.data = soundtest::Ramp(600000);
    tagCSMStreamBuffer* stream = nullptr;
    ASSERT_EQ(iManager.PlayStreamingUser("m", 0, &stream, soundtest::SourceInfo, soundtest::SourceRead,
                                         soundtest::SourceSeek, soundtest::SourceClose, &source),
              1);
    EXPECT_EQ(stream->cuts, 32);
    EXPECT_EQ(stream->cutsize, 2760) << "88,200 bytes a second / 32, rounded up to a multiple of 4";
    EXPECT_EQ(stream->streamingbuffertime, 1001u);
    iManager.UnloadStreaming(stream);
}

TEST_F(Streaming, AWaveFileStreamsThroughTheMultimediaReaders)
{
    test::TempDir dir;
    const auto oldRoot = host::DataRoot();
    host::SetDataRoot(dir.path());
    const auto pcm = soundtest::Ramp(300000, 5);
    test::WriteFile(dir / "Music.wav", soundtest::WavFile(pcm, 2));

    tagCSMStreamBuffer* stream = nullptr;
    // The name differs from the written "Music.wav" in case only, so the lookup must ignore case.
    ASSERT_EQ(iManager.PlayStreaming("music.WAV", CSM_STRM_USE_PRESET_CUTS, &stream), 1) << iManager.GetLastErrorString();
    ASSERT_NE(stream->csmb, nullptr);
    EXPECT_NE(stream->flags & CSM_STRM_OWNS_USER, 0);
    // A minimal PCM header would put the data at 44, so the position has to come from walking the
    // chunks.
    EXPECT_EQ(stream->snddatapos, 54) << "the data begin after the chunks before them";
    std::vector<std::uint8_t> heard;
    for (int piece = 0; piece < kPieces; ++piece)
        PlayPiece(stream, piece, 300000 % kBuffer, heard);
    // One turn is 262,144 of the 300,000 bytes, so the comparison runs over the shorter heard and
    // checks a prefix of pcm.
    EXPECT_TRUE(std::equal(heard.begin(), heard.end(), pcm.begin()));
    EXPECT_EQ(iManager.UnloadStreaming(stream), 1);
    EXPECT_EQ(iManager.PlayStreaming("missing.wav", 0, &stream), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_USER_INFO);
    // The data root is global and must stop pointing at the temporary directory before that goes
    // away.
    host::SetDataRoot(oldRoot);
}

} // namespace
