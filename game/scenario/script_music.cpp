#include "game/scenario/script_music.h"

#include "game/scenario/script_positions.h"
#include "game/shell/log.h"
#include "game/shell/musique.h"
#include "game/shell/shell_globals.h"
#include "game/shell/sound_game.h"
#include "game/ui/menu_options.h"
#include "game/ui/interface3d.h"
#include "game/world/game_camera.h"

namespace {

constexpr short kChannelMusicGame = 1;
constexpr short kChannelAmbianceGame = 2;

bool Music() { return globalSound && pCMusique != nullptr; }

} // namespace

void InitialiseMusiques(const char* const* ListeMusique)
{
    if (globalSound) {
        delete pCMusique;
        pCMusique = new CMusique(const_cast<const char**>(ListeMusique));
    }
    interface3D_MiseAJourVolumes();
}

void JouerMusique(short indexMus, short nbLoop, short channel, short volume, bool fadeIn, bool fadeOut)
{
    if (!Music())
        return;
    const short fade = fadeIn ? 1 : fadeOut ? 2 : 0;
    const bool ok = pCMusique->StartMusique(indexMus, nbLoop, channel, fade, volume);
    if (!ok)
        return;
    if (channel == kChannelMusicGame) {
        Log("JouerMusique(%d, CHANNEL_MUSIC_GAME)= %d", indexMus, ok);
        Interface3D_SetLastPlayedMusic(indexMus);
    } else if (channel == kChannelAmbianceGame) {
        Log("JouerMusique...(%d, CHANNEL_AMBIANCE_GAME)= %d", indexMus, ok);
    }
}

bool IsChannelPlaying(short channel) { return Music() && pCMusique->IsChannelPlaying(channel); }
bool IsAnyMusiquePlaying() { return Music() && pCMusique->IsAnyMusiquePlaying(); }
bool StopChannelMusique(short channel) { return Music() && pCMusique->StopChannelMusique(channel); }

bool JouerBruitage(std::string fich, std::string ent, int volume, float mindist, float maxdist, bool bLoop)
{
    if (!globalSound || SoundGame == nullptr || fich.empty())
        return false;
    std::pair<Vezaziz::CT3DVector<float>, bool> at{Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f), false};
    if (!ent.empty())
        at = Position(ent);
    if (!at.second && pCamera_courante != nullptr)
        at.first = pCamera_courante->Frame().Translation(Vezaziz::C3DFrame::World());
    return SoundGame->PlaySoundA(std::move(fich), at.first, volume, mindist, maxdist, bLoop);
}

bool StopSound(std::string nomSound)
{
    return globalSound && SoundGame != nullptr && SoundGame->StopSound(std::move(nomSound));
}

bool IsSoundPlaying(std::string fich)
{
    return globalSound && SoundGame != nullptr && SoundGame->IsPlayingSound(std::move(fich));
}

void StopLoopingSound() {}
