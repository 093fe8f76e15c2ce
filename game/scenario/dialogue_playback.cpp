// Dialogue playback: one line at a time, its voice on the voice channel of
// the music manager or, without one, shown for a time made from its length;
// the frame's step moves on to the next line and ends the dialogue.
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/plain_name.h"
#include "game/common/shell_globals.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/script_entity_queries.h"
#include "game/sound/musique.h"
#include "game/state/interface_moteur.h"
#include "platform/host/random.h"


namespace {

// The address of the dialogue now playing, which names the voice of each of
// its lines, and whether the current line has a voice.
int numMission = 0;
int numEpisode = 0;
int numSequence = 0;
int numEvenement = 0;
int numDialogue = 0;
std::uint8_t dialogueParle = 0;

constexpr const char* kAnimationParle = "Dialoguer";
// Up to this distance from the listener a voice plays at full volume.
constexpr float kDistancePleinVolume = 300.0f;
// A voice never falls below this share of the voice volume.
constexpr double kPartMinimale = 0.7;
// About once in a hundred frames the speaker plays its talking animation:
// the generator's values above this (328 of 32768).
constexpr double kSeuilAnimationParle = 32439.3;
// A line without a voice shows for this many seconds per character.
constexpr double kSecondesParCaractere = 4.0;

std::uint8_t Mode() { return InterfaceMoteur.Mode(); }
void Mode(std::uint8_t mode) { InterfaceMoteur.Mode(mode); }

// Has to run before StartLine, which builds the voice file name from these globals. Later lines of
// the same dialogue are started by GetCurrentRepliqueOfDialogue without a new address, so the
// values must stay those of the dialogue in progress.
void SetAdresse(int m, int e, int s, int v, int d)
{
    numMission = m;
    numEpisode = e;
    numSequence = s;
    numEvenement = v;
    numDialogue = d;
}

// The speaker's queued talking animations go with its line.
void StopAnimationParle(const SReplique* replique)
{
    if (replique && IsPerso(replique->pPrefixePerso.get()))
        VidePersoObjetCommande(replique->pPrefixePerso.get(), kAnimationParle);
}

void StopVoix()
{
    if (pCMusique && pCMusique->IsChannelPlaying(CHANNEL_VOIX))
        pCMusique->StopChannelMusique(CHANNEL_VOIX);
}

} // namespace

// The fall-off has no jump at the limit, because at 300 the divisor is 300 too. With volumeVoix at
// 100, a distance of 320 gives 100 * 300 / (320 + 40) = 83; a distance of 400 gives 50, which the
// floor raises to 70. The floor takes over from about 343.
int CDialogue::VolumeVoixDistance(float distance)
{
    int vol = volumeVoix;
    if (distance > kDistancePleinVolume)
        vol = static_cast<int>(volumeVoix * kDistancePleinVolume /
                               (distance + 2.0f * (distance - kDistancePleinVolume)));
    if (vol < kPartMinimale * volumeVoix)
        vol = static_cast<int>(kPartMinimale * volumeVoix);
    return vol;
}

// Answers 0 whenever there is nothing to measure: a missing name, the speaker being the listener,
// or either of them absent or inactive. VolumeVoixDistance turns 0 into full volume, so such a
// voice is heard normally.
float CDialogue::GetDistanceListener(const std::string& speaker)
{
    const std::string listener = dialogueListener == "Hero" ? GetPJ() : dialogueListener;
    // An empty name is no entity; asking about it would only report that.
    if (speaker.empty() || listener.empty() || speaker == listener)
        return 0.0f;
    if (!Existe(speaker) || !Existe(listener) || !IsPresentActif(speaker) || !IsPresentActif(listener))
        return 0.0f;
    const float distance = Distance(speaker, listener);
    // FLT_MAX would otherwise count as a huge distance and push the voice down to its floor.
    return distance == FLT_MAX ? 0.0f : distance;
}

bool CDialogue::PlayWavDialogue(int m, int e, int s, int v, int d, int r, float distance)
{
    const int vol = VolumeVoixDistance(distance);
    Vezaziz::console << "vol :" << kPartMinimale * volumeVoix << std::endl;
    // False here is no error for StartLine: the line is then shown for a time instead of spoken.
    if (!pCMusique || !IsPlainName(voicesLanguage))
        return false;
    // A voice recorded for the current decor comes before the general one.
    const std::string& decor = InterfaceMoteur.Decors();
    // The previous voice is cut even if neither file below can be started, so an old line is not
    // heard under a new text.
    StopVoix();
    bool started = IsPlainName(decor) &&
                   pCMusique->StartAdpcmFile(NomFichierVoix(m, e, s, v, d, r, decor).c_str(), CHANNEL_VOIX, vol, 1, bfVoix);
    if (!started)
        started = pCMusique->StartAdpcmFile(NomFichierVoix(m, e, s, v, d, r, "").c_str(), CHANNEL_VOIX, vol, 1, bfVoix);
    // The music drops to a fifth of its volume under the voice; EndOfDialogue brings it back when
    // the play ends.
    if (started)
        pCMusique->FadeOutAllMusique(pCMusique->volumeMusique / 5);
    return started;
}

// Common start of a line, which must not be null. Callers set the address, and pDialogueCour,
// beforehand. setMode is false when one line follows another, so the mode bits are then left as
// they are.
void CDialogue::StartLine(SReplique* replique, bool setMode)
{
    pRepliqueCour = replique;
    replique->consult = 1;
    if (setMode && !(Mode() & CInterfaceMoteur::kModeDialogue))
        Mode(Mode() | CInterfaceMoteur::kModeDialogue);
    const char* speaker = replique->pPrefixePerso.get();
    dialogueParle = PlayWavDialogue(numMission, numEpisode, numSequence, numEvenement, numDialogue,
                                    replique->numReplique, GetDistanceListener(speaker))
                        ? 1
                        : 0;
    timeReplique = 0.0;
    if (!dialogueParle) {
        sizeReplique = static_cast<std::int32_t>(std::strlen(replique->pReplique.get()));
        // A 50-character text starts the countdown at 200. An empty one starts at 0 and is over at
        // the next step, unless the game is paused.
        timeReplique = kSecondesParCaractere * sizeReplique;
    }
    // Restarted after the voice file has been tried, so time spent on that does not count against
    // the line.
    clock.Reset();
    clock.Start();
}

bool CDialogue::PlayDialogue(u8 m, u8 e, u8 s, u8 v, u8 d)
{
    SDialogue* dialogue = GetDialogue(Evenement(m, e, s, v), d);
    if (!dialogue)
        return false;
    SetAdresse(m, e, s, v, d);
    pDialogueCour = dialogue;
    SReplique* replique = dialogue->pReplique.get();
    if (replique->numReplique == 0) {
        replique = replique->pNextReplique.get();
        if (!replique) {
            // Only its subject title: the subject has been played.
            pRepliqueCour = nullptr;
            // No line was started, so endsPlay is false: the music, the clock and the dialogue bit
            // are left alone while the subject is still closed as finished.
            EndOfDialogue(true, false);
            return true;
        }
    }
    if (replique->pNextReplique)
        dialogue->numRepliqueCour = replique->pNextReplique->numReplique;
    StartLine(replique, true);
    return true;
}

bool CDialogue::PlayNextDialogue(u8 m, u8 e, u8 s, u8 v)
{
    SDialogue* dialogue = GetNextDialogue(Evenement(m, e, s, v));
    if (!dialogue)
        return false;
    // The caller does not know which dialogue was picked, so the address takes the number from the
    // dialogue itself; a wrong one would name another dialogue's voice files.
    SetAdresse(m, e, s, v, dialogue->numDialogue);
    pDialogueCour = dialogue;
    SReplique* replique = dialogue->pReplique.get();
    if (replique->pNextReplique)
        dialogue->numRepliqueCour = replique->pNextReplique->numReplique;
    StartLine(replique, true);
    return true;
}

// A null pDialogueCour makes the play stop after this one line. A null line answers false before
// the address or the line now playing is touched.
bool CDialogue::PlaySingleLine(SReplique* replique, u8 m, u8 e, u8 s, u8 v, u8 d)
{
    if (!replique)
        return false;
    SetAdresse(m, e, s, v, d);
    pDialogueCour = nullptr;
    StartLine(replique, true);
    return true;
}

bool CDialogue::PlayReplique(u8 m, u8 e, u8 s, u8 v, u8 d, u8 r)
{
    return PlaySingleLine(GetReplique(Dialogue(m, e, s, v, d), r), m, e, s, v, d);
}

bool CDialogue::PlayNextReplique(u8 m, u8 e, u8 s, u8 v, u8 d)
{
    return PlaySingleLine(GetNextReplique(Dialogue(m, e, s, v, d)), m, e, s, v, d);
}

// Called repeatedly while a dialogue runs. It hands back the text and speaker to show, starts the
// next line once the current one is over, and gives two null pointers when the play has ended.
std::pair<const char*, const char*> CDialogue::GetCurrentRepliqueOfDialogue()
{
    // StopDialogue and ForceStopDialogue merely clear the current line; the music, clock and mode
    // are put back here, at the following step.
    if (!pRepliqueCour)
        return EndOfDialogue(false, true);

    // A spoken line lasts as long as its channel plays. A timed one ends when its countdown is
    // used up, but not during a pause of the game.
    const bool over = dialogueParle && pCMusique ? !pCMusique->IsChannelPlaying(CHANNEL_VOIX)
                                                 : timeReplique <= 0.0 && !pauseJeu;
    const char* speaker = pRepliqueCour->pPrefixePerso.get();
    if (!over) {
        timeReplique -= clock.Time();
        if (CPerso* perso = IsPerso(speaker)) {
            if (!(Mode() & CInterfaceMoteur::kModeDialogueNB) && !perso->GetObjEnMain() &&
                perso->GetCurrentAnim() != "dialoguer" && host::Rand() > kSeuilAnimationParle)
                SendPersoObjetCommande(speaker, kAnimationParle, 1, false);
        }
        // Set again at each step, since speaker and listener may move while the voice plays.
        if (dialogueParle && pCMusique)
            pCMusique->SetVolumeChannel(CHANNEL_VOIX,
                                        static_cast<short>(VolumeVoixDistance(GetDistanceListener(speaker))));
        // These point into the line's own strings, so they are valid only as long as the dialogue
        // data is.
        repique_en_cour = {pRepliqueCour->pReplique.get(), speaker};
        return repique_en_cour;
    }

    if (!pDialogueCour)
        return EndOfDialogue(false, true);
    SReplique* next = ChercheReplique(pDialogueCour->numRepliqueCour, pDialogueCour);
    // The search may hand back a line with another number; that counts as no next line.
    if (next && next->numReplique != pDialogueCour->numRepliqueCour)
        next = nullptr;
    if (next && next->pNextReplique)
        pDialogueCour->numRepliqueCour = next->pNextReplique->numReplique;
    // Getting the current line again means there was nothing after it, so the dialogue ends below
    // instead of repeating its last line.
    if (next && next != pRepliqueCour) {
        StartLine(next, false);
        repique_en_cour = {next->pReplique.get(), next->pPrefixePerso.get()};
        return repique_en_cour;
    }
    StopAnimationParle(pRepliqueCour);
    pRepliqueCour = nullptr;
    return EndOfDialogue(true, true);
}

// finished is passed on to FinSujet and tells whether the subject ran to its end. endsPlay tells
// whether a play is being closed, with its music, clock and mode bit to put back.
std::pair<const char*, const char*> CDialogue::EndOfDialogue(bool finished, bool endsPlay)
{
    if (endsPlay) {
        if (pCMusique)
            pCMusique->FadeInAllMusique();
        clock.Stop();
    }
    if (Mode() & CInterfaceMoteur::kModeSujet) {
        // A subject key still held counts as read until it is released.
        InterfaceMoteur.UpdateToucheSujet();
        FinSujet(finished);
    }
    // Read after FinSujet, so that a bit changed there is not overwritten when the mode is written
    // back below.
    std::uint8_t mode = Mode();
    // Commands are restored only when neither bit is set. With kModeDialogueNB set, that bit is
    // dropped and the commands are left as they are; with the subject bit alone, nothing is done
    // here.
    if (!(mode & (CInterfaceMoteur::kModeDialogueNB | CInterfaceMoteur::kModeSujet)))
        InterfaceMoteur.RestoreAllCommandeState();
    else if (mode & CInterfaceMoteur::kModeDialogueNB)
        mode &= static_cast<std::uint8_t>(~CInterfaceMoteur::kModeDialogueNB);
    if (endsPlay)
        mode &= static_cast<std::uint8_t>(~CInterfaceMoteur::kModeDialogue);
    Mode(mode);
    repique_en_cour = {nullptr, nullptr};
    return repique_en_cour;
}

// Skips one line: with the voice stopped and the countdown at 0, the next step finds the line over
// and moves on. pRepliqueCour must stay set, or the whole dialogue would end.
void CDialogue::StopReplique()
{
    if (!pRepliqueCour || (Mode() & CInterfaceMoteur::kModeDialogueNB))
        return;
    timeReplique = 0.0;
    StopVoix();
    StopAnimationParle(pRepliqueCour);
}

// Ends the whole dialogue by dropping the current line; the next step then closes it as not
// finished. A blocking subject cannot be cut short this way.
void CDialogue::StopDialogue()
{
    if (!pRepliqueCour || (Mode() & CInterfaceMoteur::kModeDialogueNB))
        return;
    if ((Mode() & CInterfaceMoteur::kModeSujet) && bloquant)
        return;
    StopVoix();
    StopAnimationParle(pRepliqueCour);
    pRepliqueCour = nullptr;
}

// Unlike StopDialogue it checks neither the mode nor bloquant. There may be no current line, which
// StopAnimationParle accepts.
void CDialogue::ForceStopDialogue()
{
    StopVoix();
    StopAnimationParle(pRepliqueCour);
    pRepliqueCour = nullptr;
}

// Holds the voice alone. A timed line is kept on screen by the pauseJeu test in
// GetCurrentRepliqueOfDialogue.
void CDialogue::PauseDialogues()
{
    if (pCMusique)
        pCMusique->PauseMusiqueChannel(CHANNEL_VOIX);
}

void CDialogue::ContinueDialogues()
{
    if (pCMusique)
        pCMusique->ContinueMusiqueChannel(CHANNEL_VOIX);
}
