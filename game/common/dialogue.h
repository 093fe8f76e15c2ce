// The dialogue files and their tree. Every text of the game in the
// dialogue-file form (the story's dialogue, the interface, object,
// dialog-box and credit texts, cinematic subtitles) is read into a
// CDialogue of its own: a tree of missions, episodes, sequences, events,
// dialogues and lines, each level a singly linked list in the order its
// numbers first appear in the file.
//
// File form (8-bit text, CR LF line ends; lines without "[" are ignored):
//   [mission.episode.sequence.event.dialogue]   a header; ">" after the
//                                               fourth "." marks a
//                                               repeating dialogue
//   [line.speaker] text                         a line of that dialogue
// Numbers are unsigned bytes (read as by atoi, kept modulo 256); the
// speaker is stored in lower case; line 0 is a dialogue's subject title.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.h"

class CBigFileManager;

struct SReplique {
    std::uint8_t numReplique = 0;
    std::unique_ptr<char[]> pReplique;      // the text
    std::unique_ptr<char[]> pPrefixePerso;  // the speaker, lower case (a frame number in subtitle files)
    std::int32_t commande = 0;
    std::int32_t val = 0;
    std::uint8_t consult = 0;  // 1 once the line has been played
    std::unique_ptr<SReplique> pNextReplique;
};

struct SDialogue {
    std::uint8_t numDialogue = 0;
    std::uint8_t numRepliqueCour = 1;  // the line the next-line operations play
    std::unique_ptr<SDialogue> pNextDialogue;
    SDialogue* pPrevDialogue = nullptr;  // null for the first of its event
    std::unique_ptr<SReplique> pReplique;
    std::uint8_t repeatDialogue = 0;
};

struct SEvenement {
    std::uint8_t numEvenement = 0;
    std::uint8_t numDialogueCour = 1;  // the dialogue the next-dialogue operations play
    std::unique_ptr<SDialogue> pDialogue;
    std::unique_ptr<SEvenement> pNextEvenement;
};

struct SSequence {
    std::uint8_t numSequence = 0;
    std::unique_ptr<SEvenement> pEvenement;
    std::unique_ptr<SSequence> pNextSequence;
};

struct SEpisode {
    std::uint8_t numEpisode = 0;
    std::unique_ptr<SSequence> pSequence;
    std::unique_ptr<SEpisode> pNextEpisode;
};

struct SMission {
    std::uint8_t numMission = 0;
    std::unique_ptr<SEpisode> pEpisode;
    std::unique_ptr<SMission> pNextMission;
};

// The address of one dialogue.
struct SNumDialogue {
    std::uint8_t mission = 0;
    std::uint8_t episode = 0;
    std::uint8_t sequence = 0;
    std::uint8_t evenement = 0;
    std::uint8_t dialogue = 0;
};

class CDialogue {
public:
    using u8 = std::uint8_t;

    // "Dialogue\" + the text language + "\" + fileName from the dialogue
    // archive. Never fails outright: errors go to the console and leave
    // the tree as built so far.
    explicit CDialogue(const char* fileName);
    // The file at path in archive; fileName names it in the messages.
    CDialogue(CBigFileManager& archive, const std::string& path, const char* fileName);
    // The text itself (for tools and tests).
    static std::unique_ptr<CDialogue> FromText(const std::string& text, const char* fileName);
    ~CDialogue();
    CDialogue(const CDialogue&) = delete;
    CDialogue& operator=(const CDialogue&) = delete;

    // The first child bearing the number or, when none does, the last
    // child of the list (null for an empty list); callers compare.
    SMission* ChercheMission(u8 m);
    static SEpisode* ChercheEpisode(u8 e, SMission* mission);
    static SSequence* ChercheSequence(u8 s, SEpisode* episode);
    static SEvenement* ChercheEvenement(u8 v, SSequence* sequence);
    static SDialogue* ChercheDialogue(u8 d, SEvenement* evenement);
    static SReplique* ChercheReplique(u8 r, SDialogue* dialogue);

    SEvenement* Evenement(u8 m, u8 e, u8 s, u8 v);
    SDialogue* Dialogue(u8 m, u8 e, u8 s, u8 v, u8 d);
    SReplique* Replique(u8 m, u8 e, u8 s, u8 v, u8 d, u8 r);
    SReplique* GetRepliqueOnly(u8 m, u8 e, u8 s, u8 v, u8 d, u8 r) { return Replique(m, e, s, v, d, r); }
    std::string GetTextReplique(u8 m, u8 e, u8 s, u8 v, u8 d, u8 r);
    int GetNumNextReplique(u8 m, u8 e, u8 s, u8 v, u8 d);
    int GetNumNextDialogue(u8 m, u8 e, u8 s, u8 v);

    // Line r; the dialogue's next line becomes the one after it.
    SReplique* GetReplique(u8 m, u8 e, u8 s, u8 v, u8 d, u8 r);
    static SReplique* GetReplique(SDialogue* dialogue, u8 r);
    // The line numbered numRepliqueCour; the cursor moves to its successor.
    SReplique* GetNextReplique(u8 m, u8 e, u8 s, u8 v, u8 d);
    static SReplique* GetNextReplique(SDialogue* dialogue);
    bool SetReplique(u8 m, u8 e, u8 s, u8 v, u8 d, u8 value);
    static bool SetReplique(SDialogue* dialogue, u8 value);
    // Dialogue d; unless it repeats, the event's next dialogue becomes the
    // one after it.
    SDialogue* GetDialogue(u8 m, u8 e, u8 s, u8 v, u8 d);
    static SDialogue* GetDialogue(SEvenement* evenement, u8 d);
    SDialogue* GetNextDialogue(u8 m, u8 e, u8 s, u8 v);
    static SDialogue* GetNextDialogue(SEvenement* evenement);
    bool SetDialogue(u8 m, u8 e, u8 s, u8 v, u8 value);
    static bool SetDialogue(SEvenement* evenement, u8 value);

    void ExitErreurFormat(const char* fileName, const char* line);
    void ExitErreurDuplicate(const char* fileName, const char* line);

    // ---- Playback ----
    // A dialogue plays one line at a time: its voice streams on the voice
    // channel of the music manager (the music lowered meanwhile), or, without
    // a voice, the line shows for a time made from its length. The play
    // operations answer false, changing nothing, when the dialogue or line
    // does not exist; a started line sets the dialogue mode bit.
    //
    // Dialogue d of the event from its first spoken line (a subject title is
    // skipped; a dialogue holding only its title ends at once as a played
    // subject).
    bool PlayDialogue(u8 m, u8 e, u8 s, u8 v, u8 d);
    // The event's next dialogue, from its first line whatever its number.
    bool PlayNextDialogue(u8 m, u8 e, u8 s, u8 v);
    // A single line: nothing follows it.
    bool PlayReplique(u8 m, u8 e, u8 s, u8 v, u8 d, u8 r);
    bool PlayNextReplique(u8 m, u8 e, u8 s, u8 v, u8 d);
    // The step of each frame: moves to the next line when the current one
    // is over and answers the line to show as (text, speaker); (null, null)
    // once the dialogue has ended (the end runs in that call: music back,
    // subject consumed, modes restored).
    std::pair<const char*, const char*> GetCurrentRepliqueOfDialogue();
    // Cuts the current line short: the next one follows at the next frame.
    void StopReplique();
    // Ends the dialogue at the next frame, unless it may not be interrupted
    // (a dialogue started without taking the commands, or a subject list
    // that must be played).
    void StopDialogue();
    void ForceStopDialogue();
    // Starts the voice of a line at the volume for that distance; true when
    // a voice file started.
    bool PlayWavDialogue(int m, int e, int s, int v, int d, int r, float distance);
    // Between the speaker and the listener; 0 when not measurable.
    float GetDistanceListener(const std::string& speaker);
    // The voice volume at that distance from the listener: the full voice
    // volume up to 300 units, then less, never under 70 % of it.
    static int VolumeVoixDistance(float distance);
    // Pause and resume the voice channel.
    static void PauseDialogues();
    static void ContinueDialogues();
    static void SetVolumeVoix(std::int16_t volume) { volumeVoix = volume; }
    static std::int16_t GetVolumeVoix() { return volumeVoix; }
    // "Hero": the player's character.
    void SetDialogueListener(const std::string& name) { dialogueListener = name; }

    // ---- Subjects ----
    // A subject is a dialogue holding a line 0: its text is the title shown
    // in the list, its speaker the state ("P_OFF" 0, "P_AON" 1: offered
    // until played once, "P_PER" 2: always offered). The list may hold a
    // subject twice.
    //
    // The list becomes the subjects of the event (with filter, only those
    // offered); true when it is not empty.
    bool RechercheSujet(u8 m, u8 e, u8 s, u8 v, u8 filter);
    bool AddSujet(u8 m, u8 e, u8 s, u8 v);
    bool AddSujet(u8 m, u8 e, u8 s, u8 v, u8 d);
    // Every entry of the event's subjects, or of that one; true when one
    // went. The highlight stays within the list.
    bool RemoveSujet(u8 m, u8 e, u8 s, u8 v);
    bool RemoveSujet(u8 m, u8 e, u8 s, u8 v, u8 d);
    // Type 0, 1 or 2 (another changes nothing); false without the subject.
    bool SetSujetType(u8 m, u8 e, u8 s, u8 v, u8 d, int type);
    int GetSujetType(u8 m, u8 e, u8 s, u8 v, u8 d);
    // With etat set, takes the entries in state off out of the list.
    bool UpdateSujet();
    // A subject offered once is off from now on.
    bool UpdateSujetType(u8 m, u8 e, u8 s, u8 v, u8 d);
    // Longest line text, longest subject title (the first among equals),
    // most subjects in one event.
    std::string GetMaxTextReplique();
    std::string GetMaxTextSujet();
    int GetMaxNbSujet();

    // ---- Saved game ----
    // The dialogue block: the state of every line, dialogue and event in
    // tree order (preceded by the tree's shape), the current dialogue and
    // line, the line timing, the subject list, the voice volume, the
    // listener and the interface state bytes. A block saved over a tree of
    // another shape (another dialogue file) is read whole and leaves the
    // dialogue state as a new story has it. Load answers false when the
    // block is short or damaged.
    bool SaveDialogue(std::FILE* file);
    bool LoadDialogue(std::FILE* file);
    // Reads a dialogue block whole without applying it; false when it is
    // short or damaged.
    static bool PasseDialogue(std::FILE* file);
    // "Check_Dialogue.txt": the subjects, the longest subject and line,
    // numbering errors and missing voice files.
    void CheckDialogue();

    std::unique_ptr<SMission> pMission;  // null when the file was missing or unreadable
    SDialogue* pDialogueCour = nullptr;
    SReplique* pRepliqueCour = nullptr;
    std::int32_t sizeReplique = 0;
    double timeReplique = 0.0;
    Vezaziz::CClock clock;
    std::vector<SNumDialogue> liste_sujet;
    static std::int16_t volumeVoix;
    std::string dialogueListener = "Hero";
    std::uint8_t bloquant = 1;
    std::uint8_t quit_after = 0;
    std::uint8_t etat = 1;
    std::uint32_t Num_sujet_select = 0;
    std::int32_t lance_sujet = 0;
    std::uint8_t Clic_sujet = 0;
    std::uint8_t reorient = 1;
    std::pair<const char*, const char*> repique_en_cour{nullptr, nullptr};

    // The file could be opened and read (its tree may still be empty).
    bool Loaded() const { return iLoaded; }

private:
    CDialogue();
    void Open(CBigFileManager& archive, const std::string& path, const char* fileName);
    void Read(const char* data, std::size_t size, const char* fileName);

    // Makes the line current and starts it: played, its voice or its
    // display time, the clock from 0; with setMode the dialogue bit.
    void StartLine(SReplique* replique, bool setMode);
    bool PlaySingleLine(SReplique* replique, u8 m, u8 e, u8 s, u8 v, u8 d);
    // The end of a dialogue; finished when its last line ended by itself.
    // endsPlay: the music comes back, the clock stops and the dialogue bit
    // is cleared.
    std::pair<const char*, const char*> EndOfDialogue(bool finished, bool endsPlay);
    // The subject mode's part of the end of a dialogue.
    void FinSujet(bool finished);
    // Replaces a line's speaker, keeping the line on show pointing at it.
    void SetPrefixe(SReplique* replique, const char* speaker);
    SReplique* LigneSujet(u8 m, u8 e, u8 s, u8 v, u8 d) { return Replique(m, e, s, v, d, 0); }
    // Takes out the entries keep refuses; true when one went.
    template <class Keep>
    bool FiltreSujets(Keep keep);

    bool iLoaded = false;
    int debug_line = 0;  // the line being read, for the messages
};

// The voice file of a line in the voice archive: "Voix\" + the voices
// language + "\Adpcm\" + the six numbers in two digits each, the suffix
// (a decor code, or empty), ".apc".
std::string NomFichierVoix(int m, int e, int s, int v, int d, int r, const std::string& suffixe);

// The story's dialogue object, read from "dialogue.txt".
extern CDialogue* pCDialogue;

// Replaces the object in *texts by one read from fileName (the slot stays
// null when the file cannot be read).
void InitialiseDialogue(const char* fileName, CDialogue** texts);
void FreeDialogue(CDialogue** texts);
// The text of a line (null when it does not exist), moving the cursors as
// the members of the same names do.
const char* GetReplique(unsigned char mission, unsigned char episode, unsigned char sequence, unsigned char evenement,
                        unsigned char dialogue, unsigned char replique, CDialogue* texts);
const char* GetNextReplique(unsigned char mission, unsigned char episode, unsigned char sequence,
                            unsigned char evenement, unsigned char dialogue, CDialogue* texts);

// The dialogue object the scripts and the interface work on (the story's),
// null before the story starts.
extern CDialogue* pClassDialogue;
