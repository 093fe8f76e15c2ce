// The music manager over the real sound library on a null device: streams
// and whole-loaded musics, loop counts, fades, channels and voices.
#include "game/sound/musique.h"

#include <fstream>
#include <sstream>

#include "tests/game/sound/audio_test_support.h"

namespace {

using audiotest::Apc;
using audiotest::Decoded;
using audiotest::Tone;

// Plays generated tones through the music manager and compares what the null device puts out, byte
// for byte, with the decoded files. Sound moves only when a test pumps it, while game time moves
// with Frame and the manager acts on both in GerePlayMusique, so a test sets the pace of all
// three. Streams are refilled by a thread of their own, and PlayPiece waits for that thread before
// going on. A stream buffer is 32 pieces of 8192 bytes, 262144 in all, which is why piece numbers
// are taken modulo 32.
constexpr int kPiece = 8192;
constexpr std::size_t kPieceFrames = kPiece / 4;  // of a stereo stream

// Musics: 0 short enough to be loaded whole, 1 of 600,000 bytes of PCM,
// 2 a little longer than one stream buffer, 3 to 5 missing or damaged, 6 a
// long mono music of an odd number of samples.
const char* const kNames[] = {"courte", "grande", "autre", "absente", "abimee", "tronquee", "impaire", nullptr};

class Musique : public audiotest::AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        // At 4 bytes a stereo frame this decodes to 80,000 bytes, the long one to 600,000 and the
        // other to 280,000, against a stream buffer of 262,144. The mono one has 140,001 samples,
        // or 280,002 bytes.
        iShort = Apc(Tone(20000, 2), 2);
        iLong = Apc(Tone(150000, 2, 300), 2);
        iOther = Apc(Tone(70000, 2, 500), 2);
        iOdd = Apc(Tone(140001, 1, 350), 1);
        // One copy has a wrong first byte and the other stops after 4000 bytes. The name absente
        // gets no file at all.
        std::vector<std::uint8_t> badTag = iShort;
        badTag[0] = 'X';
        std::vector<std::uint8_t> cut(iShort.begin(), iShort.begin() + 4000);
        Archive(bfMusiques, "Musiques.bf", "Musiques",
                {{"courte.apc", iShort}, {"grande.apc", iLong}, {"autre.apc", iOther}, {"abimee.apc", badTag},
                 {"tronquee.apc", cut}, {"impaire.apc", iOdd}});
        Archive(bfVoix, "Voix.bf", "Voix", {{"ligne.apc", Apc(Tone(30000, 1, 700), 1)}});
        iMusique = std::make_unique<CMusique>(const_cast<const char**>(kNames));
    }
    void TearDown() override
    {
        // The manager goes before the base class undoes its own set-up, the reverse of the order
        // in SetUp, because its streams still use the sound library.
        iMusique.reset();
        AudioTest::TearDown();
    }

    // Only for a channel that has a record. The reference lasts no longer than the record, which
    // GerePlayMusique removes when the music ends, so loops ask IsAnyMusiquePlaying first.
    CMusique::SPlayMusique& Record(short channel)
    {
        auto it = iMusique->GetChannelPlayed(channel);
        EXPECT_NE(it, iMusique->End());
        return **it;
    }
    LONG StreamVolume(const CMusique::SPlayMusique& record)
    {
        // DirectSound volumes run from -10000 to 0, so a 1 that comes back means GetVolume did not
        // write anything. Only streamed musics can be asked, as one loaded whole has a null csmb.
        LONG v = 1;
        record.musiqueStream->csmb->buf->GetVolume(&v);
        return v;
    }

    // Plays one piece of a streaming record and waits until its thread has
    // refilled what the cursor passed.
    void PlayPiece(tagCSMStreamBuffer* stream, int piece, std::vector<std::uint8_t>& heard, int channels = 2)
    {
        tagCSMBuffer* buffer = stream->csmb;
        // Despite its name, percent is compared as a byte offset in the buffer. The count of
        // notifications below the end of this piece is the number the thread should have reached.
        // After the last piece all of them are passed, and the modulo brings the count back to 0,
        // as the buffer is circular.
        int expected = 0;
        for (const tagCSMNotify& n : buffer->notifyinfos)
            expected += n.percent < (piece + 1) * kPiece;
        expected %= static_cast<int>(buffer->notifyinfos.size());
        // A piece is 2048 frames in stereo and 4096 in mono. The output is stereo either way, so a
        // mono piece adds 16,384 bytes to heard, twice its own size.
        auto out = soundtest::Pump(kPiece / (2 * static_cast<std::size_t>(channels)));
        heard.insert(heard.end(), out.begin(), out.end());
        // Without this wait the next pump could play parts of the buffer that the thread has not
        // refilled yet. A thread that has finished also counts, since the end of the music brings
        // no more refills.
        ASSERT_TRUE(soundtest::Eventually([&] {
            return !CSoundManagerAccess::ThreadRunning(buffer) ||
                CSoundManagerAccess::Handled(Sdmgr, buffer) == expected;
        })) << "piece "
            << piece;
    }

    std::vector<std::uint8_t> iShort, iLong, iOther, iOdd;
    std::unique_ptr<CMusique> iMusique;
};

TEST_F(Musique, ASixHundredThousandByteMusicStreamsToItsEndOnTheThirdPass)
{
    // Full volume lets the samples through unchanged, which the exact comparison below needs. Left
    // alone, the manager's volume is 50, as the fade tests show.
    iMusique->volumeMusique = 100;
    ASSERT_TRUE(iMusique->StartMusique(1, 1, CHANNEL_MUSIC_GAME, 0, -1));
    tagCSMStreamBuffer* stream = Record(CHANNEL_MUSIC_GAME).musiqueStream;
    ASSERT_NE(stream->csmb, nullptr) << "streamed, not loaded whole";
    EXPECT_EQ(Record(CHANNEL_MUSIC_GAME).flags, 0x22);

    std::vector<std::uint8_t> heard;
    int pieces = 0;
    // The limit of three buffer lengths turns a stream that does not end into a failure instead of
    // an endless loop.
    while (iMusique->IsAnyMusiquePlaying() && pieces < 3 * 32) {
        ASSERT_NO_FATAL_FAILURE(PlayPiece(stream, pieces % 32, heard));
        ++pieces;
        Frame();
        iMusique->GerePlayMusique();
    }
    EXPECT_FALSE(iMusique->IsAnyMusiquePlaying()) << "the record goes with the end of its stream";
    // 600,000 bytes are 73.2 pieces, so the end is heard in the 74th. Any count from 64 to 95
    // gives 2 here.
    EXPECT_EQ(pieces / 32, 2) << "it ends on the third pass through the buffer";
    EXPECT_FALSE(iMusique->IsMusiquePlaying(1));
    // Playing is cleared at the end, while played remains set.
    EXPECT_TRUE(iMusique->IsMusiquePlayed(1));

    const std::vector<std::uint8_t> pcm = Decoded(iLong);
    ASSERT_EQ(pcm.size(), 600000u);
    // Checked before the comparison, which reads as many bytes from heard as pcm has. More may
    // have been heard, since pieces are pumped whole.
    ASSERT_GE(heard.size(), pcm.size());
    EXPECT_FALSE(audiotest::Silent(heard));
    EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), heard.begin())) << "every decoded sample, in order";
}

TEST_F(Musique, AMonoMusicOfAnOddLengthDecodesToItsLastSample)
{
    iMusique->volumeMusique = 100;
    ASSERT_TRUE(iMusique->StartMusique(6, 1, CHANNEL_MUSIC_GAME, 0, -1));
    tagCSMStreamBuffer* stream = Record(CHANNEL_MUSIC_GAME).musiqueStream;
    ASSERT_NE(stream->csmb, nullptr);
    std::vector<std::uint8_t> heard;
    // The last piece is only partly filled: 34 pieces hold 278,528 bytes, which leaves 1474 of the
    // 280,002.
    for (int piece = 0; iMusique->IsAnyMusiquePlaying() && piece < 3 * 32; ++piece) {
        ASSERT_NO_FATAL_FAILURE(PlayPiece(stream, piece % 32, heard, 1));
        iMusique->GerePlayMusique();
    }
    EXPECT_FALSE(iMusique->IsAnyMusiquePlaying());
    EXPECT_TRUE(host::MessageBoxHistory().empty()) << "no decoding error on the last piece";
    // The mixer plays the mono music on both channels.
    const std::vector<std::uint8_t> pcm = Decoded(iOdd);
    ASSERT_EQ(pcm.size(), 280002u);
    ASSERT_GE(heard.size(), 2 * pcm.size());
    // Each 2-byte sample must appear twice in a 4-byte output frame, left and then right, so
    // sample i / 2 starts at byte 2 * i of heard.
    for (std::size_t i = 0; i < pcm.size(); i += 2)
        ASSERT_TRUE(heard[2 * i] == pcm[i] && heard[2 * i + 1] == pcm[i + 1] && heard[2 * i + 2] == pcm[i] &&
                    heard[2 * i + 3] == pcm[i + 1])
            << "sample " << i / 2;
}

TEST_F(Musique, AShortMusicWithThreeLoopsEndsAfterThreePasses)
{
    iMusique->volumeMusique = 100;
    ASSERT_TRUE(iMusique->StartMusique(0, 3, CHANNEL_MUSIC_GAME, 0, -1));
    CMusique::SPlayMusique& record = Record(CHANNEL_MUSIC_GAME);
    ASSERT_EQ(record.musiqueStream->csmb, nullptr) << "loaded whole";
    EXPECT_EQ(record.flags, 0x23);

    // 735 * 30 = 22,050 frames a second.
    constexpr std::size_t kChunk = 735;  // a frame of sound at 30 frames a second
    constexpr std::size_t kPass = 20000;
    std::vector<std::uint8_t> heard;
    // Ten passes are allowed, far more than the three expected, so a wrong loop count fails below
    // rather than hanging here.
    while (iMusique->IsAnyMusiquePlaying() && heard.size() < 10 * kPass * 4) {
        auto out = soundtest::Pump(kChunk);
        heard.insert(heard.end(), out.begin(), out.end());
        Frame();
        iMusique->GerePlayMusique();
    }
    EXPECT_FALSE(iMusique->IsAnyMusiquePlaying());
    EXPECT_GE(heard.size(), 3 * kPass * 4);
    // The manager looks only once a frame, so the end is noticed up to one chunk late. Three
    // passes are 60,000 frames; the 82nd chunk reaches 60,270 and lies within the 735 allowed.
    EXPECT_LT(heard.size(), 3 * kPass * 4 + kChunk * 4) << "stopped within a frame of the third pass's end";
    const std::vector<std::uint8_t> pcm = Decoded(iShort);
    for (int pass = 0; pass < 3; ++pass)
        EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), heard.begin() + pass * static_cast<long>(pcm.size())))
            << "pass " << pass;
}

// A streamed music counts its passes as they are decoded, not as they are heard. It therefore
// fades out while the third pass is still sounding, unlike a music loaded whole, which is stopped
// at the end of that pass.
TEST_F(Musique, AStreamedMusicWithThreeLoopsFadesOutOnceThreePassesAreDecoded)
{
    iMusique->volumeMusique = 100;
    ASSERT_TRUE(iMusique->StartMusique(2, 3, CHANNEL_MUSIC_GAME, 0, -1));
    tagCSMStreamBuffer* stream = Record(CHANNEL_MUSIC_GAME).musiqueStream;
    ASSERT_NE(stream->csmb, nullptr);
    const std::size_t pass = Decoded(iOther).size();

    std::vector<std::uint8_t> heard;
    std::size_t fadeStartedAt = 0;
    for (int piece = 0; iMusique->IsAnyMusiquePlaying() && piece < 400; ++piece) {
        ASSERT_NO_FATAL_FAILURE(PlayPiece(stream, piece % 32, heard));
        // Just over a fiftieth of a second, so that each turn of the loop allows one step of the
        // fade.
        Frame(0.021);
        iMusique->GerePlayMusique();
        // Only the first sighting is kept. IsAnyMusiquePlaying is asked before Record because
        // GerePlayMusique may just have removed the record.
        if (!fadeStartedAt && iMusique->IsAnyMusiquePlaying() && Record(CHANNEL_MUSIC_GAME).fadeOut)
            fadeStartedAt = heard.size();
    }
    EXPECT_FALSE(iMusique->IsAnyMusiquePlaying()) << "silent, then stopped";
    // The decoding runs one buffer ahead of what is heard.
    EXPECT_GE(fadeStartedAt + 262144 + kPiece, 3 * pass);
    // With passes of 280,000 bytes, the fade has to start between 840,000 - 262,144 - 8192 =
    // 569,664 and 840,000 bytes heard.
    EXPECT_LE(fadeStartedAt, 3 * pass);
    const std::vector<std::uint8_t> pcm = Decoded(iOther);
    // Only passes that end before the fade are compared, as the fade changes the samples. The
    // lower limit above leaves at least two of them, so one join between passes is covered, and it
    // falls inside a piece.
    for (std::size_t at = 0; at + pcm.size() <= fadeStartedAt; at += pcm.size())
        EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), heard.begin() + static_cast<long>(at))) << "pass from " << at;
}

TEST_F(Musique, AFadeInMovesOneStepPerFrameEveryFiftiethOfASecondAtMost)
{
    // The volume argument -1 takes the manager's volume, here 50, which becomes the target of the
    // fade while the record starts silent.
    ASSERT_TRUE(iMusique->StartMusique(1, -1, CHANNEL_MUSIC_GAME, 1, -1));
    CMusique::SPlayMusique& record = Record(CHANNEL_MUSIC_GAME);
    EXPECT_EQ(record.volume, 0);
    EXPECT_EQ(record.volumeFadeInOut, 50);
    EXPECT_EQ(StreamVolume(record), -10000);

    Frame(0.01);
    iMusique->GerePlayMusique();
    EXPECT_EQ(record.volume, 0) << "not yet a fiftieth of a second";
    // The two short frames add up to 0.021 seconds, so the time of a frame without a step is
    // carried over to the next one.
    Frame(0.011);
    iMusique->GerePlayMusique();
    EXPECT_EQ(record.volume, 1);
    Frame(0.5);
    iMusique->GerePlayMusique();
    EXPECT_EQ(record.volume, 2) << "one step per frame, however long the frame";
    // The volume stands at 2, and 47 more steps bring it to 49, one short of the target, where the
    // fade must still be marked as running.
    for (int frame = 0; frame < 47; ++frame) {
        Frame(0.021);
        iMusique->GerePlayMusique();
    }
    EXPECT_EQ(record.volume, 49);
    EXPECT_TRUE(record.fadeIn);
    Frame(0.021);
    iMusique->GerePlayMusique();
    EXPECT_EQ(record.volume, 50);
    EXPECT_FALSE(record.fadeIn);
    EXPECT_EQ(StreamVolume(record), CSoundManager::LinearToLogVol(0, 100, 50));
    // One more frame after the target shows that the volume does not climb past it.
    Frame(0.021);
    iMusique->GerePlayMusique();
    EXPECT_EQ(record.volume, 50);
}

TEST_F(Musique, FadingAllMusicsOutToTwentyLeavesTheVoicesAlone)
{
    ASSERT_TRUE(iMusique->StartMusique(1, -1, CHANNEL_MUSIC_GAME, 0, -1));
    // A volume given for a music is a percentage of the manager's: 40% of 50 is 20. The voice
    // below keeps its 80 as given.
    ASSERT_TRUE(iMusique->StartMusique(2, -1, CHANNEL_AMBIANCE_GAME, 0, 40));
    ASSERT_TRUE(iMusique->StartAdpcmFile("Voix\\ligne.apc", CHANNEL_VOIX, 80, 1, bfVoix));
    iMusique->FadeOutAllMusique(20);
    EXPECT_FALSE(Record(CHANNEL_VOIX).fadeOut);
    // From 50 down to 20 takes 30 steps. The ten extra frames show that the fade holds at 20, and
    // that a fade to a level above 0 does not remove the record.
    for (int frame = 0; frame < 40; ++frame) {
        Frame(0.021);
        iMusique->GerePlayMusique();
    }
    EXPECT_EQ(Record(CHANNEL_MUSIC_GAME).volume, 20);
    EXPECT_EQ(Record(CHANNEL_AMBIANCE_GAME).volume, 20);
    EXPECT_EQ(Record(CHANNEL_VOIX).volume, 80);
    EXPECT_EQ(iMusique->Records().size(), 3u) << "lowered, still playing";
    EXPECT_TRUE(iMusique->IsMusiquePlaying(1));

    // The way back up from 20 to 50 is 30 steps again, so 40 frames are enough.
    iMusique->FadeInAllMusique();
    for (int frame = 0; frame < 40; ++frame) {
        Frame(0.021);
        iMusique->GerePlayMusique();
    }
    EXPECT_EQ(Record(CHANNEL_MUSIC_GAME).volume, 50) << "back to the music's own volume";
    EXPECT_EQ(Record(CHANNEL_AMBIANCE_GAME).volume, 20) << "its own volume is 40% of 50";
    EXPECT_EQ(iMusique->GetVolume(2), 20);
    EXPECT_EQ(Record(CHANNEL_VOIX).volume, 80);
}

TEST_F(Musique, TheSameMusicOnItsChannelOnlyTakesTheNewLoopCount)
{
    ASSERT_TRUE(iMusique->StartMusique(1, 1, CHANNEL_MUSIC_GAME, 0, -1));
    tagCSMStreamBuffer* stream = Record(CHANNEL_MUSIC_GAME).musiqueStream;
    ASSERT_TRUE(iMusique->StartMusique(1, 5, CHANNEL_MUSIC_GAME, 0, -1));
    EXPECT_EQ(iMusique->Records().size(), 1u);
    // The same stream pointer means that the running stream was kept and only its loop count was
    // replaced.
    EXPECT_EQ(Record(CHANNEL_MUSIC_GAME).musiqueStream, stream) << "nothing restarts";
    EXPECT_EQ(Record(CHANNEL_MUSIC_GAME).adpcmUserStruct->countLoop, 5);
}

TEST_F(Musique, AnotherMusicOnABusyChannelFadesTheOldOneOutAndTheNewOneIn)
{
    ASSERT_TRUE(iMusique->StartMusique(1, -1, CHANNEL_MUSIC_GAME, 0, -1));
    ASSERT_TRUE(iMusique->StartMusique(2, -1, CHANNEL_MUSIC_GAME, 0, -1));
    ASSERT_EQ(iMusique->Records().size(), 2u);
    // New records go to the front, so the old one is at the back. Its reference must not be used
    // after the loop below, which lets the manager remove that record; the later checks ask
    // Records() again.
    CMusique::SPlayMusique& fresh = *iMusique->Records().front();
    CMusique::SPlayMusique& old = *iMusique->Records().back();
    // The old record gives up its channel by taking a number with the top bit set, negative as a
    // short. The new record can then hold the real channel while both are sounding.
    EXPECT_EQ(old.channel, static_cast<short>(0x8001));
    EXPECT_TRUE(old.fadeOut);
    EXPECT_TRUE(fresh.fadeIn) << "faded in even without asking";
    EXPECT_EQ(fresh.volume, 0);
    EXPECT_EQ(iMusique->GetIndexMusique(CHANNEL_MUSIC_GAME), 2);
    EXPECT_EQ(iMusique->GetMusicChannel(1), static_cast<short>(0x8001));
    EXPECT_EQ(iMusique->GetMusiqueChannel(CHANNEL_MUSIC_GAME)->indice, 2) << "the exact channel is the new record's";
    // Both fades take 50 steps, the old one from 50 to 0 and the new one from 0 to 50, so 60
    // frames finish them.
    for (int frame = 0; frame < 60; ++frame) {
        Frame(0.021);
        iMusique->GerePlayMusique();
    }
    ASSERT_EQ(iMusique->Records().size(), 1u) << "the old one went at volume 0";
    EXPECT_EQ(iMusique->Records().front()->indice, 2);
    EXPECT_EQ(iMusique->Records().front()->volume, 50);
    EXPECT_FALSE(iMusique->IsMusiquePlaying(1));
    EXPECT_TRUE(iMusique->IsChannelPlaying(CHANNEL_MUSIC_GAME));
}

TEST_F(Musique, VolumesAndTheirLimits)
{
    iMusique->volumeMusique = 100;
    ASSERT_TRUE(iMusique->StartMusique(1, -1, CHANNEL_MUSIC_GAME, 0, 50));
    EXPECT_EQ(Record(CHANNEL_MUSIC_GAME).volume, 50);
    EXPECT_EQ(iMusique->GetVolume(1), 50);
    iMusique->SetVolume(150, 1);
    EXPECT_EQ(iMusique->GetVolume(1), 100) << "limited to 100";
    // Full volume is 0 in DirectSound's hundredths of a decibel, so nothing is taken off.
    EXPECT_EQ(StreamVolume(Record(CHANNEL_MUSIC_GAME)), 0);
    iMusique->SetVolumeAllMusique(30);
    // Music 0 is not playing and still reports 30: the volume is stored for each music in the
    // list, not just in its record.
    EXPECT_EQ(iMusique->GetVolume(0), 30);
    EXPECT_EQ(iMusique->GetVolume(1), 30);
    EXPECT_EQ(iMusique->GetVolume(40), 0) << "no such music";
    // This reaches the buffer alone, so the stored volume and the sounding one differ from here
    // on.
    iMusique->SetVolumeChannel(CHANNEL_MUSIC_GAME, 70);
    EXPECT_EQ(StreamVolume(Record(CHANNEL_MUSIC_GAME)), CSoundManager::LinearToLogVol(0, 100, 70));
    EXPECT_EQ(iMusique->GetVolume(1), 30) << "a channel's volume is not stored";
}

TEST_F(Musique, AVoiceFileNeedsAFreeChannel)
{
    ASSERT_TRUE(iMusique->StartAdpcmFile("Voix\\ligne.apc", CHANNEL_VOIX, 80, 1, bfVoix));
    EXPECT_FALSE(iMusique->StartAdpcmFile("Voix\\ligne.apc", CHANNEL_VOIX, 80, 1, bfVoix));
    EXPECT_EQ(iMusique->Records().size(), 1u);
    // A file played by name has no place in the list, and -1 stands for its index.
    EXPECT_EQ(Record(CHANNEL_VOIX).indice, -1);
    EXPECT_EQ(iMusique->GetIndexMusique(CHANNEL_VOIX), -1);
    EXPECT_FALSE(iMusique->StartAdpcmFile("Voix\\absente.apc", 4097, 80, 1, bfVoix));
    // The first stop frees the channel, so the second finds nothing to stop and returns false.
    EXPECT_TRUE(iMusique->StopChannelMusique(CHANNEL_VOIX));
    EXPECT_FALSE(iMusique->StopChannelMusique(CHANNEL_VOIX));
}

// A paused buffer makes no sound, much like an ended one, and GerePlayMusique must not remove its
// record. The ten frames give it the chance to do so wrongly.
TEST_F(Musique, APausedVoiceIsNotTakenForEnded)
{
    ASSERT_TRUE(iMusique->StartAdpcmFile("Voix\\ligne.apc", CHANNEL_VOIX, 80, 1, bfVoix));
    ASSERT_TRUE(iMusique->PauseMusiqueChannel(CHANNEL_VOIX));
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
        iMusique->GerePlayMusique();
    }
    ASSERT_TRUE(iMusique->IsChannelPlaying(CHANNEL_VOIX));
    EXPECT_TRUE(audiotest::Silent(soundtest::Pump(1000)));
    ASSERT_TRUE(iMusique->ContinueMusiqueChannel(CHANNEL_VOIX));
    EXPECT_FALSE(audiotest::Silent(soundtest::Pump(1000)));
    // A mono line of 30,000 samples, loaded whole: it ends by itself.
    soundtest::Pump(30000);
    // A single call is enough to find the end and free the channel.
    iMusique->GerePlayMusique();
    EXPECT_FALSE(iMusique->IsChannelPlaying(CHANNEL_VOIX));
}

TEST_F(Musique, UnknownIndexesAndBadFilesStartNothing)
{
    // The list has seven names, 0 to 6, so 58 and -1 both fall outside it.
    EXPECT_FALSE(iMusique->StartMusique(58, -1, CHANNEL_MUSIC_GAME, 0, -1)) << "an index past the list is silence";
    EXPECT_FALSE(iMusique->StartMusique(-1, -1, CHANNEL_MUSIC_GAME, 0, -1));
    EXPECT_FALSE(iMusique->StartMusique(3, -1, CHANNEL_MUSIC_GAME, 0, -1)) << "missing";
    EXPECT_FALSE(iMusique->StartMusique(4, -1, CHANNEL_MUSIC_GAME, 0, -1)) << "not an APC file";
    EXPECT_FALSE(iMusique->StartMusique(5, -1, CHANNEL_MUSIC_GAME, 0, -1)) << "shorter than its header says";
    EXPECT_FALSE(iMusique->IsAnyMusiquePlaying());
    // A start that failed does not mark the music as played either.
    EXPECT_FALSE(iMusique->IsMusiquePlayed(5));
    EXPECT_FALSE(iMusique->StopMusique(1));
    EXPECT_TRUE(host::MessageBoxHistory().empty());
}

TEST_F(Musique, GetMusicChannelLogsWhyItHasNone)
{
    EXPECT_EQ(iMusique->GetMusicChannel(0), -1);
    // Marks music 0 as playing without giving it a record, which reaches the second reason for -1:
    // the flag is set but no record has that index.
    iMusique->SetMusiquePlaying(0, true);
    EXPECT_EQ(iMusique->GetMusicChannel(0), -1);
    std::ifstream log(iDir / "Meridane.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("* CMusique::GetMusicChannel(0) : !IsMusiquePlaying() !!"), std::string::npos);
    EXPECT_NE(text.str().find("* CMusique::GetMusicChannel(0) : Not Found !!"), std::string::npos);
}

TEST_F(Musique, DeletingTheManagerStopsRunningStreamsFirst)
{
    ASSERT_TRUE(iMusique->StartMusique(1, -1, CHANNEL_MUSIC_GAME, 0, -1));
    ASSERT_TRUE(iMusique->StartMusique(2, -1, CHANNEL_AMBIANCE_GAME, 0, -1));
    std::vector<std::uint8_t> heard;
    // One piece played and waited for shows that the stream was running before the manager goes.
    ASSERT_NO_FATAL_FAILURE(PlayPiece(Record(CHANNEL_MUSIC_GAME).musiqueStream, 0, heard));
    // Refills may still be on their way.
    soundtest::Pump(3 * kPieceFrames);
    iMusique.reset();
    // Silence afterwards shows that no buffer went on playing without its manager.
    EXPECT_TRUE(audiotest::Silent(soundtest::Pump(1000)));
}

} // namespace
