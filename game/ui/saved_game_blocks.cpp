// The blocks of the saved game that are not the world's: the game state,
// the dialogue, the permanent effects, the musics and the sound effects.
#include <ostream>

#include "engine/core/console.h"
#include "game/common/dialogue.h"
#include "game/common/log.h"
#include "game/common/plain_name.h"
#include "game/common/saved_game_io.h"
#include "game/scenario/script_music.h"
#include "game/sound/musique.h"
#include "game/state/interface_moteur.h"
#include "game/ui/saved_game_blocks.h"

namespace {

// The music records: one per entry of the game's music table (59 names,
// more than the manager knows; an unknown one reads as silent).
constexpr int kTailleTableMusic = 59;
constexpr std::uint16_t kAucunCanal = 0xFFFF;

// A music's record: volume, playing, played before, channel (none when it
// does not play).
struct SEtatMusique {
    std::uint16_t volume = 0;
    bool playing = false;
    bool played = false;
    std::uint16_t channel = kAucunCanal;
};

SEtatMusique EtatMusique(short i)
{
    SEtatMusique m;
    if (!pCMusique)
        return m;
    m.volume = static_cast<std::uint16_t>(pCMusique->GetVolume(i));
    m.playing = pCMusique->IsMusiquePlaying(i);
    m.played = pCMusique->IsMusiquePlayed(i);
    if (m.playing)
        m.channel = static_cast<std::uint16_t>(pCMusique->GetMusicChannel(i));
    return m;
}

// The object the dialogue block is written from and read into; without a
// dialogue file, an empty tree (whose state is then stepped over).
template <class F>
bool AvecDialogue(F f)
{
    if (pCDialogue)
        return f(*pCDialogue);
    const auto vide = CDialogue::FromText("", "dialogue.txt");
    return f(*vide);
}

} // namespace

bool EcritEtatJeu(std::FILE* file) { return InterfaceMoteur.save(file); }

bool LitEtatJeu(std::FILE* file)
{
    // The decor's code names the decor's files.
    return InterfaceMoteur.load(file) && (InterfaceMoteur.Decors().empty() || IsPlainName(InterfaceMoteur.Decors()));
}

bool EcritDialogues(std::FILE* file)
{
    return AvecDialogue([file](CDialogue& d) { return d.SaveDialogue(file); });
}

bool LitDialogues(std::FILE* file)
{
    return AvecDialogue([file](CDialogue& d) { return d.LoadDialogue(file); });
}

bool EcritMusiques(std::FILE* file)
{
    if (!SaveVar(std::int32_t{kTailleTableMusic}, file))
        return false;
    for (short i = 0; i < kTailleTableMusic; ++i) {
        const SEtatMusique m = EtatMusique(i);
        if (!SaveShort(static_cast<std::uint16_t>(i), file) || !SaveShort(m.volume, file) ||
            !SaveBool(m.playing, file) || !SaveBool(m.played, file) || !SaveShort(m.channel, file))
            return false;
    }
    return true;
}

void JournalMusiques()
{
    for (short i = 0; i < kTailleTableMusic; ++i) {
        const SEtatMusique m = EtatMusique(i);
        if (m.playing)
            Vezaziz::console << "Musique n\xb0 " << i << " : playing" << std::endl
                             << "Volume = " << m.volume << std::endl;
        if (m.played)
            Vezaziz::console << "Musique n\xb0 " << i << " : played" << std::endl;
        Log("GetMusicChannel(%d) = %d", i, static_cast<short>(m.channel));
    }
}

bool LitMusiques(std::FILE* file)
{
    std::int32_t n = 0;
    if (!LoadVar(n, file))
        return false;
    for (std::int32_t i = 0; i < n && i < kTailleTableMusic; ++i) {
        std::uint16_t index = 0, volume = 0, channel = 0;
        std::uint8_t playing = 0, played = 0;
        if (!LoadShort(index, file) || !LoadShort(volume, file) || !LoadByte(playing, file) ||
            !LoadByte(played, file) || !LoadShort(channel, file))
            return false;
        if (!pCMusique)
            continue;
        const short indice = static_cast<short>(index);
        pCMusique->SetVolume(static_cast<short>(volume), indice);
        pCMusique->SetMusiquePlaying(indice, playing != 0);
        if (playing) {
            short canal = static_cast<short>(channel);
            if (channel == kAucunCanal) {
                Log("loadgame() : Invalid Channel music %d!!", indice);
                canal = CHANNEL_MUSIC_GAME;
            }
            // Through the script library, as level code starts a music: the
            // menu then knows it as the last one played, and plays it again
            // when it closes.
            if (canal == CHANNEL_MUSIC_GAME || canal == CHANNEL_AMBIANCE_GAME)
                JouerMusique(indice, 1, canal, -1, false, false);
        }
        Vezaziz::console << "Musique n\xb0 " << indice << (playing ? " playing , " : "") << " Volume = " << volume
                         << std::endl;
        pCMusique->SetMusiquePlayed(indice, played != 0);
        Vezaziz::console << "Musique n\xb0 " << indice << (played ? " : played" : "") << std::endl;
    }
    return true;
}

// No sound effect is saved: an empty count.
bool EcritBruitages(std::FILE* file) { return SaveShort(0, file); }

bool LitBruitages(std::FILE* file)
{
    std::uint16_t n = 0;
    return LoadShort(n, file);
}
