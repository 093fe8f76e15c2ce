// CMusique: the game's long sounds, the musics known by their index in the
// list given at creation and single APC files such as dialogue voice lines.
// Each plays as a stream of the sound library on a channel chosen by the
// caller; the manager keeps one play record per stream, fades volumes one
// step per frame at most (50 steps a second at most), counts loops and
// reads the APC files from the archives for the stream callbacks.
//
// Every operation runs on the main thread; the stream callbacks run on the
// streams' notification threads.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "game/sound/adpcm_read_user.h"
#include "media/sound/sound_records.h"

class CBigFileManager;

inline constexpr short CHANNEL_MUSIC_GAME = 1;
inline constexpr short CHANNEL_AMBIANCE_GAME = 2;
inline constexpr short CHANNEL_VOIX = 4096;
// Marks a record that fades out because another music replaces it.
inline constexpr short CHANNEL_REPLACED = static_cast<short>(0x8000);

class CMusique {
public:
    struct SMusique {
        std::string nom;  // "Musiques\" + name + ".apc"
        short indice = 0;
        short volume = 100;
        bool playing = false;
        bool played = false;
        std::unique_ptr<SMusique> pMusiqueSuivante;
    };

    struct SPlayMusique {
        short indice = -1;  // -1 for a file started with StartAdpcmFile
        short volume = 0;
        short volumeFadeInOut = 0;
        short channel = 0;
        int flags = 0;
        bool fadeIn = false;
        bool fadeOut = false;
        Vezaziz::CClock clockFade;
        tagCSMStreamBuffer* musiqueStream = nullptr;
        std::unique_ptr<_ADPCMREADUSER> adpcmUserStruct;
        // Paused on request: not playing, but not ended either.
        bool paused = false;
        // A music shorter than one stream buffer plays as a looping loaded
        // sound: its passes are counted from the play position.
        unsigned lastPosition = 0;
    };

    using PlayList = std::list<std::unique_ptr<SPlayMusique>>;
    using PlayIterator = PlayList::iterator;

    // names: null-terminated, in index order.
    explicit CMusique(const char** names);
    ~CMusique();
    CMusique(const CMusique&) = delete;
    CMusique& operator=(const CMusique&) = delete;

    // fadein 1 fades in from 0; volumepercent -1 plays at volumeMusique.
    bool StartMusique(short indice, short loops, short channel, short fadein, short volumepercent);
    bool StartAdpcmFile(const char* file, int channel, int volume, int loops, CBigFileManager& archive);
    // Once per frame: fades, ends of streams, loop counts.
    void GerePlayMusique();

    bool StopMusique(short indice);
    PlayIterator StopMusique(PlayIterator record);
    PlayIterator StopStreaming(PlayIterator record);
    bool StopChannelMusique(short channel);
    void StopAllMusiques();

    void PauseAllMusique();
    void ContinueAllMusique();
    bool PauseMusiqueChannel(short channel);
    bool ContinueMusiqueChannel(short channel);
    bool PauseMusique(PlayIterator record);
    bool ContinueMusique(PlayIterator record);

    // Musics only, not files, and not the records being replaced.
    void FadeOutAllMusique(int volume);
    void FadeInAllMusique();
    // type 1 fade in, 2 fade out, towards value.
    bool FadeMusiqueIndice(int indice, int type, int value);
    bool FadeMusiqueChannel(int channel, int type, int value);

    void SetVolume(short volume, short indice);
    void Volume(short volume, short indice);
    void SetVolumeAllMusique(short volume);
    void SetVolumeChannel(short channel, short volume);
    short GetVolume(short indice);
    short GetVolumeMusique() const { return volumeMusique; }
    void SetVolumeMusique(short volume) { volumeMusique = volume; }

    bool IsMusiquePlaying(short indice);
    bool IsMusiquePlayed(short indice);
    void SetMusiquePlaying(short indice, bool value);
    void SetMusiquePlayed(short indice, bool value);
    bool IsChannelPlaying(short channel);
    bool IsAnyMusiquePlaying() const { return !musiqueJouees.empty(); }
    bool IsMusiqueFinished(short indice);

    // The channel of the music's record, bit 15 included; -1 (logged) when
    // it does not play.
    short GetMusicChannel(short indice);
    short GetIndexMusique(short channel);
    SMusique* GetMusique(short indice);
    SMusique* GetMusiqueChannel(short channel);
    PlayIterator GetMusiquePlayed(short indice);
    PlayIterator GetChannelPlayed(short channel);
    PlayIterator End() { return musiqueJouees.end(); }

    const PlayList& Records() const { return musiqueJouees; }

    SMusique* pMusique = nullptr;  // the last music looked up
    std::unique_ptr<SMusique> pStartMusique;
    short volumeMusique = 50;
    int nbMusique = 0;
    PlayList musiqueJouees;  // newest first

private:
    bool StartStream(SPlayMusique& record, const char* name);
    PlayIterator FirstOnChannel(short channel, bool exact);
    void StartFade(SPlayMusique& record, bool in, short target);
    bool CountWholeLoadedPass(SPlayMusique& record);
};

// The music manager, null without sound.
extern CMusique* pCMusique;

// The stream callbacks over an _ADPCMREADUSER.
int ReadWavInfo(const char* name, int* pcmSize, int* frequency, int* bits, int* channels, void* user);
int ReadWavDatas(char* out, int bytes, void* user);
int ReadWavSeek(int offset, int origin, void* user);
int ReadWavClose(void* user);
