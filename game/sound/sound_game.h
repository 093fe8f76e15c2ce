// CSoundGame: the game's short sound effects. Each effect is a compressed
// sound of the sound library, loaded on first use (or preloaded by an
// entity type) from "Bruitage\" + name + ".APC" in the sound-effect
// archive, and played in 2-D at a volume that falls with its distance to
// the current camera. At most 16 effects stay loaded and, when 4 or more
// play, the farthest one is stopped before another starts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/vector.h"
#include "game/sound/adpcm_read_user.h"
#include "media/sound/sound_records.h"

struct SndDatas {
    std::unique_ptr<tagCSMSnd> pSmsnd;
    std::unique_ptr<_ADPCMREADUSER> pAdpcmReadUser;
    float listenerDistance = 0.0f;  // at its last play; the largest float after loading
    double lastTimePlay = 0.0;      // timeSound time of its last play, or of its loading
    bool loop = false;
};

class CSoundGame {
public:
    using MapBruitage = std::map<std::string, SndDatas>;

    static constexpr int kMaxLoaded = 16;
    static constexpr int kMaxPlaying = 4;

    CSoundGame();
    ~CSoundGame();
    CSoundGame(const CSoundGame&) = delete;
    CSoundGame& operator=(const CSoundGame&) = delete;

    // Loads the effect unless it is loaded; (end, false) when it cannot be.
    std::pair<MapBruitage::iterator, bool> AddSoundToMap(std::string name, float distance, bool loop);
    // volume -1 plays at volBruitage; the distance rule applies between
    // mindist and maxdist when SoundGame_3DEmulated is set.
    bool PlaySoundA(std::string name, Vezaziz::CT3DVector<float>& position, int volume, float mindist, float maxdist,
                    bool loop);
    bool PlaySound(std::string name, Vezaziz::CT3DVector<float>& position, int volume, float mindist, float maxdist,
                   bool loop)
    {
        return PlaySoundA(std::move(name), position, volume, mindist, maxdist, loop);
    }
    bool StopSound(std::string name);
    bool IsPlayingSound(std::string name);
    bool PauseSound(std::string name);
    bool ContinueSound(std::string name);
    bool IsSoundLooping(std::string name);
    int NbSoundLoaded() const { return static_cast<int>(mapBruitage.size()); }
    int NbSoundPlaying();
    int GetVolBruitage() const { return volBruitage; }
    void SetVolBruitage(int volume) { volBruitage = volume; }

    // Drops the least recently played effect that is silent or at least as
    // far as distance; false when none is.
    bool DeleteOldSoundToMap(float distance);
    // Stops every instance of the farthest playing effect.
    void StopPlayingFarSound();

    int volBruitage = 50;
    bool noSound = false;
    Vezaziz::CClock timeSound;
    MapBruitage mapBruitage;

private:
    bool Playing(SndDatas& effect);
    void Unload(MapBruitage::iterator effect);
};

// The sound-effect manager, null without sound. (The switch of its
// distance rule, SoundGame_3DEmulated, is one of the shell's globals.)
extern CSoundGame* SoundGame;

// The compressed-sound callbacks over an _ADPCMREADUSER.
int ReadWavInfoCmp(const char* name, int* pcmSize, int* compressedSize, int* frequency, int* bits, int* channels,
                   void* user);
int ReadWavDatasCmp(char* buffer, int bytes, void* user);
int ReadWavCloseCmp(void* user);
int Decomp(char* pcmOut, char* compressedImage, int pcmBytes, void* user);
