/*
 * Plays music, ambience and sound effects for scripts through two shared players: pCMusique for
 * the indexed tracks on channels, SoundGame for effects placed in space. Playback calls do
 * nothing, or return false, when globalSound is off or their player is absent. InitialiseMusiques
 * has to create the music player before tracks can start, and FreeMusique ends its life. The sound
 * replacements are stored in the characters and objects themselves, so they can be edited even
 * without sound.
 */
#include "game/scenario/script_music.h"

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_names.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_report.h"
#include "game/scenario/interface_services.h"
#include "game/sound/musique.h"
#include "game/sound/sound_game.h"
#include "game/world/game_camera.h"

namespace {

constexpr short kChannelMusicGame = 1;
constexpr short kChannelAmbianceGame = 2;

// Callers test this before they use pCMusique, which is null after FreeMusique.
bool Music() { return globalSound && pCMusique != nullptr; }

// fadeIn takes precedence: both flags set give 1, fadeOut alone gives 2.
short Fade(bool fadeIn, bool fadeOut) { return fadeIn ? 1 : fadeOut ? 2 : 0; }

// The replacement map of an existing character or object, or null.
std::map<std::string, std::string>* Remplacements(const std::string& entite)
{
    // The pointer leads into the entity's own map and is valid only as long as the entity lives.
    if (IsNomPerso(entite)) {
        CPerso* perso = IsPerso(entite);
        return perso != nullptr ? &perso->GetMapPasBruitages() : nullptr;
    }
    if (IsNomObjet(entite)) {
        CObjet* objet = IsObjet(entite);
        return objet != nullptr ? &objet->GetMapPasBruitages() : nullptr;
    }
    return nullptr;
}

bool PlayAt(std::string fich, Vezaziz::CT3DVector<float> at, int volume, float mindist, float maxdist,
            bool bLoop)
{
    if (!globalSound || SoundGame == nullptr || fich.empty())
        return false;
    return SoundGame->PlaySoundA(std::move(fich), at, volume, mindist, maxdist, bLoop);
}

} // namespace

// A previous player is deleted before its successor is made. Without sound no player is created,
// but the volume update still runs.
void InitialiseMusiques(const char* const* ListeMusique)
{
    if (globalSound) {
        delete pCMusique;
        pCMusique = new CMusique(const_cast<const char**>(ListeMusique));
    }
    InterfaceServices().interface3D_MiseAJourVolumes();
}

void FreeMusique()
{
    delete pCMusique;
    // The null makes Music() fail from here on and lets a second call pass harmlessly.
    pCMusique = nullptr;
}

void JouerMusique(short indexMus, short nbLoop, short channel, short volume, bool fadeIn, bool fadeOut)
{
    if (!Music())
        return;
    const bool ok = pCMusique->StartMusique(indexMus, nbLoop, channel, Fade(fadeIn, fadeOut), volume);
    if (!ok)
        return;
    // Reached only after a successful start, so a refused track does not replace the last one
    // remembered by the interface.
    if (channel == kChannelMusicGame) {
        Log("JouerMusique(%d, CHANNEL_MUSIC_GAME)= %d", indexMus, ok);
        InterfaceServices().Interface3D_SetLastPlayedMusic(indexMus);
    } else if (channel == kChannelAmbianceGame) {
        Log("JouerMusique...(%d, CHANNEL_AMBIANCE_GAME)= %d", indexMus, ok);
    }
}

// Plays an ambience track at the effects volume although it goes through the music player.
void JouerAmbianceBruitage(short indexMus, short nbLoop, short channel, short volume, bool fadeIn, bool fadeOut)
{
    if (!Music() || SoundGame == nullptr)
        return;
    const int volBruitage = SoundGame->GetVolBruitage();
    Vezaziz::console << "vol ambiance bruitage: " << volume * volBruitage / 100 << std::endl;
    const short volumeMusique = pCMusique->GetVolumeMusique();
    // The music volume is the divisor below, so at zero nothing is started.
    if (volumeMusique == 0)
        return;
    // Chosen so that v * volumeMusique / 100 comes to volume * volBruitage / 100. With 80, an
    // effects volume of 50 and a music volume of 25, v is 160, and 160 * 25 / 100 is 40, as is 80
    // * 50 / 100. So v can exceed 100.
    const int v = volume * volBruitage / volumeMusique;
    Vezaziz::console << "vol ambiance bruitage bis:" << v << std::endl;
    const bool ok =
        pCMusique->StartMusique(indexMus, nbLoop, channel, Fade(fadeIn, fadeOut), static_cast<short>(v));
    Log("JouerAmbianceBruitage(%d)= %d", indexMus, ok);
    if (ok && channel == kChannelAmbianceGame)
        InterfaceServices().Interface3D_SetLastPlayedAmbiance(indexMus);
}

// In these five functions false can also mean that sound is off or that there is no player.
bool IsMusiquePlaying(short index) { return Music() && pCMusique->IsMusiquePlaying(index); }
bool IsChannelPlaying(short channel) { return Music() && pCMusique->IsChannelPlaying(channel); }
bool IsAnyMusiquePlaying() { return Music() && pCMusique->IsAnyMusiquePlaying(); }
bool StopMusique(short index) { return Music() && pCMusique->StopMusique(index); }
bool StopChannelMusique(short channel) { return Music() && pCMusique->StopChannelMusique(channel); }

bool PauseChannelMusique(short channel)
{
    if (!Music())
        return false;
    pCMusique->PauseMusiqueChannel(channel);
    return true;
}

bool ContinueChannelMusique(short channel)
{
    if (!Music())
        return false;
    pCMusique->ContinueMusiqueChannel(channel);
    return true;
}

void SetVolume(short Vol, short Index)
{
    if (Music())
        pCMusique->SetVolume(Vol, Index);
}

// insert keeps an existing entry, so a second replacement for the same sound has no effect until
// the first is removed with SuprimeRemplacementBruitage.
void RemplaceBruitage(const std::string& bruitageOriginal, const std::string& bruitageRemplacement,
                      const std::string& entite)
{
    if (auto* map = Remplacements(entite))
        map->insert({bruitageOriginal, bruitageRemplacement});
    else
        ScriptError("RemplaceBruitage(%s) : l' entite n'est pas valide ou n'existe pas ...", entite.c_str());
}

// Removing a replacement that was not set changes nothing and reports no error.
void SuprimeRemplacementBruitage(const std::string& bruitageOriginal, const std::string& entite)
{
    if (auto* map = Remplacements(entite))
        map->erase(bruitageOriginal);
    else
        ScriptError("RemplaceBruitage(%s) : l'entite n'est pas valide ou n'existe pas ...", entite.c_str());
}

// Accepts characters only; an object's name is reported as an error here, unlike in the two
// functions above.
void ClearRemplacementBruitage(const std::string& perso)
{
    CPerso* p = IsNomPerso(perso) ? IsPerso(perso) : nullptr;
    if (p != nullptr)
        p->GetMapPasBruitages().clear();
    else
        ScriptError("RemplaceBruitage(%s) : le perso n'est pas valide ou n'existe pas ...", perso.c_str());
}

bool JouerBruitage(std::string fich, std::string ent, int volume, float mindist, float maxdist, bool bLoop)
{
    if (!globalSound || SoundGame == nullptr || fich.empty())
        return false;
    std::pair<Vezaziz::CT3DVector<float>, bool> at{Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f), false};
    if (!ent.empty())
        at = Position(ent);
    // An empty name or an entity without a position falls back to the current camera, and to the
    // world origin when there is no camera.
    if (!at.second && pCamera_courante != nullptr)
        at.first = pCamera_courante->Frame().Translation(Vezaziz::C3DFrame::World());
    return PlayAt(std::move(fich), at.first, volume, mindist, maxdist, bLoop);
}

bool JouerBruitage(std::string fich, const Vezaziz::C3DFrame& frame, int volume, float mindist, float maxdist,
                   bool bLoop)
{
    return PlayAt(std::move(fich), WorldPosition(frame), volume, mindist, maxdist, bLoop);
}

// The empty entity name places the sound at the camera, with volume 100 and distances 300 and
// 4000.
bool JouerBruitage(std::string fich, bool bLoop) { return JouerBruitage(std::move(fich), "", 100, 300.0f, 4000.0f, bLoop); }

bool StopSound(std::string nomSound)
{
    return globalSound && SoundGame != nullptr && SoundGame->StopSound(std::move(nomSound));
}

// False also answers when sound is off, so a script waiting for a sound to end is not held up.
bool IsSoundPlaying(std::string fich)
{
    return globalSound && SoundGame != nullptr && SoundGame->IsPlayingSound(std::move(fich));
}

void PauseLoopingSound() {}
void ContinueLoopingSound() {}
void StopLoopingSound() {}
