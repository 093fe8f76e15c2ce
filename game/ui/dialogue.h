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
#include <memory>
#include <string>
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

    bool iLoaded = false;
    int debug_line = 0;  // the line being read, for the messages
};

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
