/*
 * Plays APC files as streams: a start method builds a play record, and the sound library pulls its
 * samples through the ReadWav callbacks, which decode them piece by piece. GerePlayMusique, run
 * once per frame, moves the fades on and removes records that have ended or faded to 0. The two
 * sides meet in the record's _ADPCMREADUSER, whose atomic countLoop the callbacks lower and the
 * frame loop reads. The library holds a plain pointer to that state, so a stream has to be
 * unloaded before its record is erased.
 */
#include "game/sound/musique.h"

#include <algorithm>
#include <ostream>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"

CMusique* pCMusique = nullptr;

namespace {

constexpr int kStreamFlags = CSM_STRM_PRESET | CSM_STRM_USE_PRESET_CUTS;  // 0x22
constexpr int kScratchSize = 2048;
constexpr int kScratchShrinkAbove = 16384;
// At one unit per step, a fade from 0 to 50 takes at least one second.
constexpr double kFadeStep = 0.02;  // seconds between two volume steps

// Clears bit 15: channel 1 marked as replaced is stored as -32767 and comes back as 1.
short Unmarked(short channel) { return static_cast<short>(channel & ~CHANNEL_REPLACED); }

_ADPCMREADUSER& State(void* user) { return *static_cast<_ADPCMREADUSER*>(user); }

bool WholeLoaded(const CMusique::SPlayMusique& record)
{
    return record.musiqueStream && !record.musiqueStream->csmb && record.musiqueStream->snd;
}

} // namespace

CMusique::CMusique(const char** names)
{
    // slot points at the link to fill next, so the list keeps the order of names without a special
    // case for the first node.
    std::unique_ptr<SMusique>* slot = &pStartMusique;
    for (short i = 0; names && names[i]; ++i) {
        *slot = std::make_unique<SMusique>();
        (*slot)->nom = std::string(Path_Musiques) + names[i] + ".apc";
        (*slot)->indice = i;
        slot = &(*slot)->pMusiqueSuivante;
        ++nbMusique;
    }
}

// The streams must end while the records they read from still exist, before the members are
// destroyed.
CMusique::~CMusique() { StopAllMusiques(); }

// Records are pushed at the front, so the newest match wins. With exact, a record marked
// CHANNEL_REPLACED is passed over when the plain channel is asked for; without it, that record is
// found once no newer one holds the channel.
CMusique::PlayIterator CMusique::FirstOnChannel(short channel, bool exact)
{
    return std::find_if(musiqueJouees.begin(), musiqueJouees.end(), [&](const auto& record) {
        return exact ? record->channel == channel : Unmarked(record->channel) == Unmarked(channel);
    });
}

// The fade starts from the record's present volume and cancels one in the other direction. The
// clock restarts so that the first step waits its full interval.
void CMusique::StartFade(SPlayMusique& record, bool in, short target)
{
    record.fadeIn = in;
    record.fadeOut = !in;
    record.volumeFadeInOut = target;
    record.clockFade.Reset();
    record.clockFade.Start();
}

// The presets are set just before the play call that uses them, so the stream starts at the
// record's volume. The state is handed over as a raw pointer; it stays valid when the record is
// moved into the list, because the state has its own allocation.
bool CMusique::StartStream(SPlayMusique& record, const char* name)
{
    Sdmgr.SetStreamingPreset(32, 8192);
    Sdmgr.SetPreset(0, record.volume, 0, 0);
    return Sdmgr.PlayStreamingUser(name, record.flags, &record.musiqueStream, ReadWavInfo, ReadWavDatas, ReadWavSeek,
                                   ReadWavClose, record.adpcmUserStruct.get()) == 1;
}

bool CMusique::StartMusique(short indice, short loops, short channel, short fadein, short volumepercent)
{
    // With volumeMusique at 50, a percentage of 80 gives 40 and -1 gives 50.
    const short vol = volumepercent == -1 ? volumeMusique : static_cast<short>(volumeMusique * volumepercent / 100);
    Vezaziz::console << "vol musique: " << vol << std::endl;
    // An index that names no music plays nothing.
    if (indice < 0 || indice >= nbMusique)
        return false;

    PlayIterator busy = FirstOnChannel(channel, true);
    if (busy != musiqueJouees.end()) {
        SPlayMusique& old = **busy;
        // The same music already on the channel plays on and takes just the new loop count; the
        // fade and volume arguments have no effect on it.
        if (old.indice == indice) {
            old.adpcmUserStruct->countLoop = loops;
            return true;
        }
        // A different music is cross-faded: the old record sinks to 0 and GerePlayMusique then
        // removes it, while the mark frees the channel for exact searches. The new music is made
        // to fade in, whatever the caller asked.
        StartFade(old, false, 0);
        old.channel = static_cast<short>(old.channel | CHANNEL_REPLACED);
        fadein = 1;
    }

    SMusique* music = GetMusique(indice);
    if (!music)
        return false;
    music->volume = vol;

    auto record = std::make_unique<SPlayMusique>();
    record->indice = indice;
    if (fadein == 1) {
        record->volume = 0;
        StartFade(*record, true, vol);
    } else {
        record->volume = vol;
    }
    record->channel = channel;
    record->adpcmUserStruct = std::make_unique<_ADPCMREADUSER>();
    record->adpcmUserStruct->countLoop = loops;
    record->adpcmUserStruct->bf = &bfMusiques;
    // Loop counts of 0 and 1 play once without the loop flag; 2 or more, and -1 for endless play,
    // set it.
    record->flags = kStreamFlags | (loops > 1 || loops == -1 ? CSM_STRM_LOOP : 0);
    if (!StartStream(*record, music->nom.c_str()))
        return false;

    music->playing = true;
    music->played = true;
    musiqueJouees.push_front(std::move(record));
    return true;
}

// Unlike StartMusique, a busy channel refuses the new file rather than replacing the old one. The
// archive is kept by address, so it has to outlive the stream.
bool CMusique::StartAdpcmFile(const char* file, int channel, int volume, int loops, CBigFileManager& archive)
{
    if (FirstOnChannel(static_cast<short>(channel), true) != musiqueJouees.end())
        return false;
    auto record = std::make_unique<SPlayMusique>();
    record->indice = -1;
    record->volume = static_cast<short>(volume);
    record->channel = static_cast<short>(channel);
    record->adpcmUserStruct = std::make_unique<_ADPCMREADUSER>();
    record->adpcmUserStruct->countLoop = loops;
    record->adpcmUserStruct->bf = &archive;
    record->flags = kStreamFlags | (loops > 1 || loops == -1 ? CSM_STRM_LOOP : 0);
    if (!StartStream(*record, file))
        return false;
    musiqueJouees.push_front(std::move(record));
    return true;
}

// A music shorter than one stream buffer loops as a loaded sound, which the
// stream callbacks read only once: its passes are counted here, each time
// its play position comes round. True when its last pass has ended.
bool CMusique::CountWholeLoadedPass(SPlayMusique& record)
{
    const tagCSMSnd& snd = *record.musiqueStream->snd;
    // The first entry that is not negative is the playing instance; without one there is no
    // position to read.
    const auto instance = std::find_if(snd.buffs.begin(), snd.buffs.end(), [](int i) { return i >= 0; });
    unsigned position = 0;
    if (instance == snd.buffs.end() || Sdmgr.GetPlayPosition(*instance, &position) != 1)
        return false;
    // A position lower than the last one means the sound has wrapped, as from 9000 to 200.
    const bool cameRound = position < record.lastPosition;
    record.lastPosition = position;
    if (!cameRound)
        return false;
    std::atomic<int>& count = record.adpcmUserStruct->countLoop;
    if (count == -1)
        return false;
    // Reading the sound whole counted its first pass.
    if (count < 1)
        return true;
    // With loops at 3, the load leaves 2, the first two wraps bring it to 0, and the third wrap,
    // after three passes, ends the music.
    --count;
    return false;
}

void CMusique::GerePlayMusique()
{
    // Stopping a record erases it and yields the next iterator, so those branches continue without
    // the increment, and r must not be touched after them.
    for (PlayIterator it = musiqueJouees.begin(); it != musiqueJouees.end();) {
        SPlayMusique& r = **it;

        // At most one unit is added per frame, even after a long one. A volume already at or above
        // the target ends the fade unchanged.
        if (r.fadeIn) {
            if (r.volume < r.volumeFadeInOut && r.clockFade.Time() > kFadeStep) {
                r.clockFade.Reset();
                r.clockFade.Start();
                ++r.volume;
                Sdmgr.SetVolume(r.musiqueStream, r.volume);
            }
            if (r.volume >= r.volumeFadeInOut) {
                r.fadeIn = false;
                r.clockFade.Stop();
            }
        }

        if (r.fadeOut) {
            if (r.volume > r.volumeFadeInOut && r.clockFade.Time() > kFadeStep) {
                r.clockFade.Reset();
                r.clockFade.Start();
                --r.volume;
                Sdmgr.SetVolume(r.musiqueStream, r.volume);
            }
            if (r.volume <= r.volumeFadeInOut) {
                // Reaching 0 ends the music, so a fade out to 0 also serves as a soft stop.
                if (r.volumeFadeInOut == 0) {
                    it = StopMusique(it);
                    continue;
                }
                // Lowered, it stays at that volume until faded again.
                r.fadeOut = false;
                r.clockFade.Stop();
            }
        }

        // A paused stream does not play, but it has not ended.
        if (!r.paused && Sdmgr.IsSoundPlaying(r.musiqueStream) != 1) {
            it = StopMusique(it);
            continue;
        }

        const bool looping = (r.flags & CSM_STRM_LOOP) != 0;
        if (looping && WholeLoaded(r)) {
            if (CountWholeLoadedPass(r)) {
                it = StopMusique(it);
                continue;
            }
        } else if (looping && r.adpcmUserStruct->countLoop < 1 && r.adpcmUserStruct->countLoop != -1 && !r.fadeOut) {
            // When ReadWavDatas has counted the last pass of a streamed loop, the music is faded
            // away rather than cut. The fadeOut test above matters: restarting the fade each frame
            // would keep resetting its clock and could hold the volume still.
            StartFade(r, false, 0);
        }
        ++it;
    }
}

bool CMusique::StopMusique(short indice)
{
    PlayIterator it = GetMusiquePlayed(indice);
    if (it == musiqueJouees.end())
        return false;
    StopMusique(it);
    return true;
}

// Updates the music's flags, then drops the record. Files have index -1 and no SMusique to update.
// The iterator passed in is invalid afterwards; use the one returned.
CMusique::PlayIterator CMusique::StopMusique(PlayIterator record)
{
    if ((*record)->indice != -1)
        if (SMusique* music = GetMusique((*record)->indice)) {
            music->playing = false;
            music->played = true;
        }
    return StopStreaming(record);
}

CMusique::PlayIterator CMusique::StopStreaming(PlayIterator record)
{
    Sdmgr.StopSound((*record)->musiqueStream);
    // Returns once the stream's thread has left it.
    Sdmgr.UnloadStreaming((*record)->musiqueStream);
    // Erasing frees the state the callbacks read, so it has to come after the unload.
    return musiqueJouees.erase(record);
}

// Ends one record per call, the newest, so an older one still fading out on the channel keeps
// playing.
bool CMusique::StopChannelMusique(short channel)
{
    PlayIterator it = FirstOnChannel(channel, false);
    if (it == musiqueJouees.end())
        return false;
    StopMusique(it);
    return true;
}

void CMusique::StopAllMusiques()
{
    for (PlayIterator it = musiqueJouees.begin(); it != musiqueJouees.end();)
        it = StopMusique(it);
}

// The flag keeps GerePlayMusique from taking the silent stream for an ended one. Fades are still
// stepped during a pause, so a record fading to 0 is removed all the same.
bool CMusique::PauseMusique(PlayIterator record)
{
    (*record)->paused = true;
    return Sdmgr.PauseSound((*record)->musiqueStream) == 1;
}

// With the flag cleared, a stream that fails to resume is seen as not playing by the next
// GerePlayMusique and removed.
bool CMusique::ContinueMusique(PlayIterator record)
{
    (*record)->paused = false;
    return Sdmgr.ContinueSound((*record)->musiqueStream) == 1;
}

void CMusique::PauseAllMusique()
{
    for (PlayIterator it = musiqueJouees.begin(); it != musiqueJouees.end(); ++it)
        PauseMusique(it);
}

void CMusique::ContinueAllMusique()
{
    for (PlayIterator it = musiqueJouees.begin(); it != musiqueJouees.end(); ++it)
        ContinueMusique(it);
}

bool CMusique::PauseMusiqueChannel(short channel)
{
    PlayIterator it = FirstOnChannel(channel, false);
    return it != musiqueJouees.end() && PauseMusique(it);
}

bool CMusique::ContinueMusiqueChannel(short channel)
{
    PlayIterator it = FirstOnChannel(channel, false);
    return it != musiqueJouees.end() && ContinueMusique(it);
}

// Changes the records but not the volume stored in SMusique, which is what FadeInAllMusique
// returns to. A music stored at 50 and lowered to 20 comes back in 30 steps; a volume of 0 removes
// the records instead.
void CMusique::FadeOutAllMusique(int volume)
{
    for (auto& record : musiqueJouees)
        if (record->indice != -1 && !(record->channel & CHANNEL_REPLACED))
            StartFade(*record, false, static_cast<short>(volume));
}

void CMusique::FadeInAllMusique()
{
    for (auto& record : musiqueJouees)
        if (record->indice != -1 && !(record->channel & CHANNEL_REPLACED))
            StartFade(*record, true, GetVolume(record->indice));
}

// The result tells whether the music has a record, so a type other than 1 or 2 changes nothing and
// still returns true.
bool CMusique::FadeMusiqueIndice(int indice, int type, int value)
{
    PlayIterator it = GetMusiquePlayed(static_cast<short>(indice));
    if (it == musiqueJouees.end())
        return false;
    if (type == 1 || type == 2)
        StartFade(**it, type == 1, static_cast<short>(value));
    return true;
}

bool CMusique::FadeMusiqueChannel(int channel, int type, int value)
{
    PlayIterator it = FirstOnChannel(static_cast<short>(channel), true);
    if (it == musiqueJouees.end())
        return false;
    if (type == 1 || type == 2)
        StartFade(**it, type == 1, static_cast<short>(value));
    return true;
}

// Acts on the stream alone: neither the record's volume nor the stored one follows, so a later
// fade step counts from the record's own value.
void CMusique::Volume(short volume, short indice)
{
    volume = std::min<short>(volume, 100);
    PlayIterator it = GetMusiquePlayed(indice);
    if (it != musiqueJouees.end())
        Sdmgr.SetVolume((*it)->musiqueStream, volume);
}

// Also stores the volume, even for a music that is not playing, as the target of FadeInAllMusique.
// The next StartMusique of that index overwrites it.
void CMusique::SetVolume(short volume, short indice)
{
    volume = std::min<short>(volume, 100);
    Volume(volume, indice);
    if (SMusique* music = GetMusique(indice))
        music->volume = volume;
}

void CMusique::SetVolumeAllMusique(short volume)
{
    for (SMusique* music = pStartMusique.get(); music; music = music->pMusiqueSuivante.get())
        SetVolume(volume, music->indice);
}

// Reaches files as well as musics, and passes the volume on without the cap at 100.
void CMusique::SetVolumeChannel(short channel, short volume)
{
    for (auto& record : musiqueJouees)
        if (record->channel == channel)
            Sdmgr.SetVolume(record->musiqueStream, volume);
}

short CMusique::GetVolume(short indice)
{
    SMusique* music = GetMusique(indice);
    return music ? music->volume : 0;
}

// Reads a flag rather than the sound library, so it stays true through pauses and fades until the
// record is stopped.
bool CMusique::IsMusiquePlaying(short indice)
{
    SMusique* music = GetMusique(indice);
    return music && music->playing;
}

bool CMusique::IsMusiquePlayed(short indice)
{
    SMusique* music = GetMusique(indice);
    return music && music->played;
}

void CMusique::SetMusiquePlaying(short indice, bool value)
{
    if (SMusique* music = GetMusique(indice))
        music->playing = value;
}

void CMusique::SetMusiquePlayed(short indice, bool value)
{
    if (SMusique* music = GetMusique(indice))
        music->played = value;
}

// A channel whose remaining records are all marked as replaced counts as free, while a paused one
// counts as playing.
bool CMusique::IsChannelPlaying(short channel) { return FirstOnChannel(channel, true) != musiqueJouees.end(); }

// Asks the library directly and does not look at the paused flag, so a paused music also counts as
// finished here.
bool CMusique::IsMusiqueFinished(short indice)
{
    PlayIterator it = GetMusiquePlayed(indice);
    return it == musiqueJouees.end() || Sdmgr.IsSoundPlaying((*it)->musiqueStream) != 1;
}

// A replaced record gives a negative channel, such as -32767 for channel 1, so callers should
// compare with -1 rather than test the sign.
short CMusique::GetMusicChannel(short indice)
{
    if (!IsMusiquePlaying(indice)) {
        Log("CMusique::GetMusicChannel(%d) : !IsMusiquePlaying() !!", indice);
        return -1;
    }
    PlayIterator it = GetMusiquePlayed(indice);
    if (it == musiqueJouees.end()) {
        Log("CMusique::GetMusicChannel(%d) : Not Found !!", indice);
        return -1;
    }
    return (*it)->channel;
}

// Returns -1 both for a silent channel and for one playing a file.
short CMusique::GetIndexMusique(short channel)
{
    PlayIterator it = FirstOnChannel(channel, false);
    return it == musiqueJouees.end() ? -1 : (*it)->indice;
}

// A successful search also moves pMusique; a failed one leaves it where it was.
CMusique::SMusique* CMusique::GetMusique(short indice)
{
    for (SMusique* music = pStartMusique.get(); music; music = music->pMusiqueSuivante.get())
        if (music->indice == indice)
            return pMusique = music;
    return nullptr;
}

// Gives null for a file too, since its index of -1 matches no music in the list.
CMusique::SMusique* CMusique::GetMusiqueChannel(short channel)
{
    PlayIterator it = FirstOnChannel(channel, true);
    return it == musiqueJouees.end() ? nullptr : GetMusique((*it)->indice);
}

// Returns the newest record of that index, or End(), which callers must check before using it.
CMusique::PlayIterator CMusique::GetMusiquePlayed(short indice)
{
    return std::find_if(musiqueJouees.begin(), musiqueJouees.end(),
                        [&](const auto& record) { return record->indice == indice; });
}

CMusique::PlayIterator CMusique::GetChannelPlayed(short channel) { return FirstOnChannel(channel, false); }

int ReadWavInfo(const char* name, int* pcmSize, int* frequency, int* bits, int* channels, void* user)
{
    _ADPCMREADUSER& s = State(user);
    if (!OpenApc(s, "CMusique::ReadWavInfo ", name, pcmSize, frequency, bits, channels))
        return 0;
    s.adpcmReadBuffer = std::make_unique<unsigned char[]>(kScratchSize);
    s.sizeAdpcmReadBuffer = kScratchSize;
    return 1;
}

int ReadWavDatas(char* out, int bytes, void* user)
{
    _ADPCMREADUSER& s = State(user);
    // A sampleSize of 4 turns a request for 8192 bytes into 2048 frames.
    const int frames = bytes / s.sampleSize;
    // The previous call finished a pass, so the decoder starts again from the saved header. The
    // file position is not touched here; ReadWavSeek moves it.
    if (s.loop) {
        if (const int code = Adpcm_InitDecodeStream(s.header, kApcHeaderSize, &s.stream); code != ADPCM_OK)
            ReportAdpcm(s, "CMusique::ReadWavDatas::Adpcm_InitDecodeStream ", code);
        s.loop = false;
    }
    // Exactly the bytes these frames take, so that the next piece starts
    // where this one ends.
    const int need = AdpcmBytesFor(s.stream, frames);
    if (need > s.sizeAdpcmReadBuffer) {
        s.adpcmReadBuffer = std::make_unique<unsigned char[]>(static_cast<std::size_t>(need));
        s.sizeAdpcmReadBuffer = need;
    }
    s.file->read(reinterpret_cast<char*>(s.adpcmReadBuffer.get()), need);
    // The decoder is given the count really read, so a truncated file shows up as missing samples
    // below and fails the call.
    Adpcm_SetDecodeInput(&s.stream, s.adpcmReadBuffer.get(), static_cast<int>(s.file->gcount()));
    short* pcm = reinterpret_cast<short*>(out);
    int missing = 0;
    if (const int code = Adpcm_DecodeStream(&pcm, &s.stream, frames, &missing); code != ADPCM_OK) {
        ReportAdpcm(s, "CMusique::ReadWavDatas::Adpcm_DecodeStream ", code);
        return 0;
    }
    if (missing != 0) {
        ReportText(s, "CMusique::ReadWavDatas::Adpcm_DecodeStream ", "nbSamplesRemain != 0");
        return 0;
    }
    // The pass is counted when its last samples are decoded, and the decoder restart is left to
    // the next call, if there is one.
    if (s.stream.lNbSamplesLeft == 0) {
        s.loop = true;
        if (s.countLoop != -1)
            --s.countLoop;
    }
    // One large request should not hold its memory for the whole music: a buffer of 20000 bytes
    // drops back to 2048, while one of 16384 is kept.
    if (s.sizeAdpcmReadBuffer > kScratchShrinkAbove) {
        s.adpcmReadBuffer = std::make_unique<unsigned char[]>(kScratchSize);
        s.sizeAdpcmReadBuffer = kScratchSize;
    }
    return 1;
}

int ReadWavSeek(int offset, int origin, void* user)
{
    bfifstream& file = *State(user).file;
    std::ios::seekdir direction;
    switch (origin) {
    case 1: direction = std::ios::beg; break;
    case 2: direction = std::ios::cur; break;
    case 4: direction = std::ios::end; break;
    default: return -1;
    }
    // Reading up to the end leaves error bits set, and seekg would fail until they are cleared.
    file.clear();
    file.seekg(offset, direction);
    return static_cast<int>(file.tellg());
}

// Copes with a file that is not open, and leaves the state without file or buffer, so ReadWavInfo
// has to run again before more data is read.
int ReadWavClose(void* user)
{
    _ADPCMREADUSER& s = State(user);
    if (s.file)
        s.file->close();
    s.file.reset();
    s.adpcmReadBuffer.reset();
    s.sizeAdpcmReadBuffer = 0;
    return 1;
}
