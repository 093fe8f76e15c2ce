/*
 * Keeps named effects loaded in mapBruitage and plays them through Sdmgr at a volume worked out
 * from the camera's distance. A play request finds or loads the entry, makes room among the
 * playing effects, sets the volume, starts the sound, then stamps the entry with its distance and
 * time; later choices of what to unload or stop rest on those stamps. The free functions at the
 * end are the library's callbacks for opening, reading, closing and decoding. They share the
 * _ADPCMREADUSER that the map entry owns, so that record must outlive the loaded sound.
 */
#include "game/sound/sound_game.h"

#include <cfloat>

#include "game/common/archives.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/world/game_camera.h"

CSoundGame* SoundGame = nullptr;

namespace {

// The library hands back the pointer that AddSoundToMap registered, so the cast holds only while
// that call passes an _ADPCMREADUSER.
_ADPCMREADUSER& State(void* user) { return *static_cast<_ADPCMREADUSER*>(user); }

void Error(const char* message, const std::string& name) { MessageError((message + name).c_str()); }

} // namespace

CSoundGame::CSoundGame()
{
    timeSound.Reset();
    timeSound.Start();
}

CSoundGame::~CSoundGame()
{
    // Unload erases the entry and so invalidates its iterator; begin() is therefore taken afresh
    // on each turn.
    while (!mapBruitage.empty())
        Unload(mapBruitage.begin());
}

bool CSoundGame::Playing(SndDatas& effect) { return Sdmgr.IsSoundPlaying(effect.pSmsnd.get()) == 1; }

void CSoundGame::Unload(MapBruitage::iterator effect)
{
    if (Playing(effect->second))
        Sdmgr.StopSound(effect->second.pSmsnd.get());
    // The library must let go of the sound before erase destroys the tagCSMSnd and the decoder
    // state it was loaded with.
    Sdmgr.UnloadSound(effect->second.pSmsnd.get());
    mapBruitage.erase(effect);
}

std::pair<CSoundGame::MapBruitage::iterator, bool> CSoundGame::AddSoundToMap(std::string name, float distance,
                                                                             bool loop)
{
    if (auto found = mapBruitage.find(name); found != mapBruitage.end())
        return {found, true};
    // An old effect is dropped before the new one is loaded, which keeps the map at kMaxLoaded. If
    // all 16 are playing and nearer than distance, nothing can go and the load is refused.
    if (NbSoundLoaded() >= kMaxLoaded && !DeleteOldSoundToMap(distance))
        return {mapBruitage.end(), false};

    SndDatas effect;
    // Both records live on the heap because the library receives their addresses; moving effect
    // into the map below moves the pointers and leaves the records in place.
    effect.pSmsnd = std::make_unique<tagCSMSnd>();
    effect.pAdpcmReadUser = std::make_unique<_ADPCMREADUSER>();
    effect.pAdpcmReadUser->bf = &bfBruitages;
    const std::string file = std::string(Path_Bruitages) + name + ".APC";
    if (Sdmgr.LoadSoundUserCompressed(file.c_str(), effect.pSmsnd.get(), ReadWavInfoCmp, ReadWavDatasCmp,
                                      ReadWavCloseCmp, Decomp, effect.pAdpcmReadUser.get(), 0) != 1) {
        Error("CSoundGame::PlaySound: impossible de charger le son: ", std::string(Path_Bruitages) + name);
        return {mapBruitage.end(), false};
    }
    effect.listenerDistance = FLT_MAX;
    effect.lastTimePlay = timeSound.Time();
    effect.loop = loop;
    // The name was not found above, so the emplace inserts and its second member is true, which
    // callers read as loaded.
    return mapBruitage.emplace(std::move(name), std::move(effect));
}

bool CSoundGame::PlaySoundA(std::string name, Vezaziz::CT3DVector<float>& position, int volume, float mindist,
                            float maxdist, bool loop)
{
    if (name.empty())
        return false;
    // Without a camera, the effect sounds where the listener stands.
    const float distance =
        pCamera_courante ? (pCamera_courante->Frame().Translation(Vezaziz::C3DFrame::World()) - position).Length()
                         : 0.0f;
    auto effect = mapBruitage.find(name);
    if (effect == mapBruitage.end()) {
        auto [added, loaded] = AddSoundToMap(name, distance, loop);
        if (!loaded)
            return false;
        effect = added;
    }
    // Runs before the new start: with 4 playing, one is stopped and the new one brings the count
    // back to 4.
    if (NbSoundPlaying() >= kMaxPlaying)
        StopPlayingFarSound();

    // volume is a percentage of volBruitage: 80 with volBruitage at 50 gives 50 * 80 / 100 = 40.
    int vol = volume == -1 ? volBruitage : volBruitage * volume / 100;
    // Full volume up to mindist, then a straight fall to 0 at maxdist. With vol 40, mindist 10,
    // maxdist 30 and distance 25, (30 - 25) / 20 * 40 gives 10. The division is reached only when
    // mindist < distance <= maxdist, so its divisor is above zero.
    if (SoundGame_3DEmulated && distance > 1.0f) {
        if (distance > maxdist)
            vol = 0;
        else if (distance > mindist)
            vol = static_cast<int>((maxdist - distance) / (maxdist - mindist) * static_cast<float>(vol));
    }
    Sdmgr.SetPreset(0, vol, 0, 0);
    if (Sdmgr.PlaySound(effect->second.pSmsnd.get(), loop ? CSM_PLAY_PRESET | CSM_PLAY_LOOP : CSM_PLAY_PRESET) != 1) {
        Error("CSoundGame::PlaySound: impossible de jouer le son: ", name);
        return false;
    }
    // Stamped only after a successful start; a failed one leaves the earlier distance and time in
    // place.
    effect->second.listenerDistance = distance;
    effect->second.lastTimePlay = timeSound.Time();
    return true;
}

bool CSoundGame::StopSound(std::string name)
{
    if (name.empty())
        return false;
    auto effect = mapBruitage.find(name);
    if (effect == mapBruitage.end()) {
        Error("CSoundGame::StopSound: impossible de stopper le son: ", name);
        return false;
    }
    // The effect stays in the map, so the next play needs no loading. The result says that the
    // name was loaded, not that it was sounding.
    Sdmgr.StopSound(effect->second.pSmsnd.get());
    return true;
}

bool CSoundGame::IsPlayingSound(std::string name)
{
    auto effect = name.empty() ? mapBruitage.end() : mapBruitage.find(name);
    return effect != mapBruitage.end() && Playing(effect->second);
}

bool CSoundGame::PauseSound(std::string name)
{
    auto effect = mapBruitage.find(name);
    if (effect == mapBruitage.end())
        return false;
    Sdmgr.PauseSound(effect->second.pSmsnd.get());
    return true;
}

bool CSoundGame::ContinueSound(std::string name)
{
    auto effect = mapBruitage.find(name);
    if (effect == mapBruitage.end())
        return false;
    Sdmgr.ContinueSound(effect->second.pSmsnd.get());
    return true;
}

bool CSoundGame::IsSoundLooping(std::string name)
{
    auto effect = mapBruitage.find(name);
    return effect != mapBruitage.end() && effect->second.loop;
}

int CSoundGame::NbSoundPlaying()
{
    int playing = 0;
    for (auto& [name, effect] : mapBruitage)
        playing += Playing(effect);
    return playing;
}

bool CSoundGame::DeleteOldSoundToMap(float distance)
{
    auto oldest = mapBruitage.end();
    for (auto it = mapBruitage.begin(); it != mapBruitage.end(); ++it) {
        SndDatas& effect = it->second;
        // For a distance of 12, a playing effect stamped 20 may go and one stamped 5 may not,
        // while a silent one may go at either. Among the candidates the smallest lastTimePlay
        // wins.
        if ((!Playing(effect) || effect.listenerDistance >= distance) &&
            (oldest == mapBruitage.end() || effect.lastTimePlay < oldest->second.lastTimePlay))
            oldest = it;
    }
    if (oldest == mapBruitage.end())
        return false;
    Unload(oldest);
    return true;
}

void CSoundGame::StopPlayingFarSound()
{
    // Compares the distances stamped at the last play; they do not follow the camera afterwards.
    auto farthest = mapBruitage.end();
    for (auto it = mapBruitage.begin(); it != mapBruitage.end(); ++it)
        if (Playing(it->second) &&
            (farthest == mapBruitage.end() || it->second.listenerDistance > farthest->second.listenerDistance))
            farthest = it;
    if (farthest != mapBruitage.end())
        Sdmgr.StopSound(farthest->second.pSmsnd.get());
}

int ReadWavInfoCmp(const char* name, int* pcmSize, int* compressedSize, int* frequency, int* bits, int* channels,
                   void* user)
{
    _ADPCMREADUSER& s = State(user);
    if (!OpenApc(s, "CSoundGame::ReadWavInfoCmp ", name, pcmSize, frequency, bits, channels))
        return 0;
    // Every byte the samples take: an odd mono effect keeps its last code.
    *compressedSize = s.compressedSize;
    return 1;
}

int ReadWavDatasCmp(char* buffer, int bytes, void* user)
{
    // Needs the stream in the shared state, so it cannot run after ReadWavCloseCmp has reset it.
    bfifstream& file = *State(user).file;
    file.read(buffer, bytes);
    // A short read counts as a failure, even when some bytes arrived.
    return file.gcount() == bytes ? 1 : 0;
}

int ReadWavCloseCmp(void* user)
{
    _ADPCMREADUSER& s = State(user);
    if (s.file)
        s.file->close();
    s.file.reset();
    return 1;
}

int Decomp(char* pcmOut, char* compressedImage, int pcmBytes, void* user)
{
    _ADPCMREADUSER& s = State(user);
    // Bytes become decoder frames: 4096 bytes with a sampleSize of 4 ask for 1024.
    const int frames = pcmBytes / s.sampleSize;
    // loop here means "start again from the head of the image". Decoder state and input are reset
    // together; the calls that follow carry on from s.stream and do not look at compressedImage.
    if (s.loop) {
        if (const int code = Adpcm_InitDecodeStream(s.header, kApcHeaderSize, &s.stream); code != ADPCM_OK)
            ReportAdpcm(s, "CSoundGame::Decomp::Adpcm_InitDecodeStream ", code);
        s.loop = false;
        Adpcm_SetDecodeInput(&s.stream, reinterpret_cast<const unsigned char*>(compressedImage), s.compressedSize);
    }
    short* pcm = reinterpret_cast<short*>(pcmOut);
    int missing = 0;
    if (const int code = Adpcm_DecodeStream(&pcm, &s.stream, frames, &missing); code != ADPCM_OK) {
        ReportAdpcm(s, "CSoundGame::Decomp::Adpcm_DecodeStream ", code);
        return 0;
    }
    if (missing != 0) {
        ReportText(s, "CSoundGame::Decomp::Adpcm_DecodeStream ", "nbSamplesRemain != 0");
        return 0;
    }
    // With the last sample delivered, the flag makes the next call start over, which is how a
    // looping effect wraps round.
    if (s.stream.lNbSamplesLeft == 0)
        s.loop = true;
    return 1;
}
