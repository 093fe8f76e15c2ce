/*
 * Turns a dialogue text file into nested lists, from mission down to episode, sequence, evenement,
 * dialogue and replique, and hands out the spoken lines by their numbers. Read builds the whole
 * tree once; after that the lookups only walk it and move two cursors, numDialogueCour in an
 * evenement and numRepliqueCour in a dialogue, which the GetNext functions follow. The tree owns
 * every node and text, so a pointer handed out is good only as long as its CDialogue. The free
 * functions at the end add handling of null texts and build the matching voice file name.
 */
#include "game/common/dialogue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/plain_name.h"
#include "game/common/shell_globals.h"
#include "media/bigfile/bf_stream.h"

CDialogue* pClassDialogue = nullptr;
std::int16_t CDialogue::volumeVoix = 50;

CDialogue* pCDialogue = nullptr;

namespace {

// A dialogue file is small text; anything larger is not one.
constexpr std::streamoff kMaxFileSize = 64 * 1024 * 1024;

// Copies the range from begin up to but not including end and adds the closing zero, so an empty
// range gives an empty string, not null.
std::unique_ptr<char[]> CopyText(const char* begin, const char* end)
{
    auto out = std::make_unique<char[]>(static_cast<std::size_t>(end - begin) + 1);
    std::memcpy(out.get(), begin, static_cast<std::size_t>(end - begin));
    out[static_cast<std::size_t>(end - begin)] = '\0';
    return out;
}

// atoi's reading, kept modulo 256: blanks, a sign, then digits.
std::uint8_t ReadNumber(const char* p)
{
    while (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f' || *p == '\r' || *p == '\n')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    unsigned value = 0;
    // Masking at every digit gives the same result as masking the full number and cannot overflow:
    // 300 runs through 3 and 30 to 44. Without digits the value is 0.
    for (; *p >= '0' && *p <= '9'; ++p)
        value = (value * 10 + static_cast<unsigned>(*p - '0')) & 0xFF;
    // The unsigned subtraction wraps, so "-1" is read as 255.
    return static_cast<std::uint8_t>(negative ? 0u - value : value);
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The node bearing the number in a list, appended when none does.
template <typename Node, typename Number>
Node* FindOrAppend(std::unique_ptr<Node>& head, std::unique_ptr<Node> Node::*next, Number Node::*number,
                   std::uint8_t value, Node** previous = nullptr)
{
    // slot is the link that holds the current node, first the head and then each next pointer. A
    // new node can thus be stored through it without treating an empty list as a special case.
    // Nodes stay in the order of the text, not sorted by number.
    std::unique_ptr<Node>* slot = &head;
    Node* last = nullptr;
    while (*slot) {
        if ((*slot).get()->*number == value)
            return slot->get();
        last = slot->get();
        slot = &(slot->get()->*next);
    }
    *slot = std::make_unique<Node>();
    slot->get()->*number = value;
    // Written only when a node was appended, and null if that node is the first; for a node that
    // was found, the caller's value stays as it was.
    if (previous)
        *previous = last;
    return slot->get();
}

// The first node bearing the number, else the last node of the list.
template <typename Node, typename Number>
Node* FirstOrLast(Node* node, std::unique_ptr<Node> Node::*next, Number Node::*number, std::uint8_t value)
{
    // In a list 1, 2, 5 a search for 3 returns node 5, so a caller that wants an exact match must
    // compare the number itself. Only an empty list gives null.
    Node* last = nullptr;
    for (; node; node = (node->*next).get()) {
        if (node->*number == value)
            return node;
        last = node;
    }
    return last;
}

// The five numbers are mission, episode, sequence, evenement and dialogue, in that order. Read
// keeps one Header and applies it to the lines that follow until the next header replaces it.
struct Header {
    std::uint8_t number[5] = {};
    std::uint8_t repeat = 0;
};

// "[m.e.s.v.d" with an optional '>' after the fourth '.'; false when a
// separator is missing.
bool ParseHeader(const char* line, Header& header)
{
    // The line must contain a '[', which Read has checked, since the result is used without a
    // test. "[1.2.3.4.5>]" gives 1, 2, 3, 4, 5 and repeat 1.
    const char* p = std::strchr(line, '[');
    header.number[0] = ReadNumber(p + 1);
    for (int i = 1; i < 5; ++i) {
        p = std::strchr(p + 1, '.');
        if (!p)
            return false;
        header.number[i] = ReadNumber(p + 1);
    }
    // p stands on the fourth '.', so a '>' anywhere later in the line counts, even behind the ']'.
    header.repeat = std::strchr(p + 1, '>') ? 1 : 0;
    return true;
}

// In the lines state: the first '.' after '[' is followed by another one
// before the next ']'.
bool LooksLikeHeader(const char* line)
{
    // "[1.2.3.4.5]" has its second '.' before the ']' and is a header. "[3.bob] Oui. Non." closes
    // its bracket before the second '.', so dots in the spoken text do not make it one.
    const char* first = std::strchr(std::strchr(line, '['), '.');
    if (!first)
        return false;
    const char* close = std::strchr(first + 1, ']');
    const char* second = std::strchr(first + 1, '.');
    return second && (!close || second < close);
}

} // namespace

CDialogue::CDialogue() = default;

CDialogue::CDialogue(const char* fileName) : CDialogue()
{
    // The language and the file name are one folder and one file of the
    // dialogue folder each.
    const std::string path = std::string(Path_Dialogues) + textLanguage + "\\" + fileName;
    // Both names become part of the path, so each must pass IsPlainName before anything is opened.
    // A refused name is reported like a file that cannot be opened.
    if (!IsPlainName(textLanguage) || !IsPlainName(fileName)) {
        Vezaziz::console << "Erreur Ouverture Fichier " << fileName << " Chemin complet " << path << std::endl;
        return;
    }
    Open(bfDialogues, path, fileName);
}

CDialogue::CDialogue(CBigFileManager& archive, const std::string& path, const char* fileName) : CDialogue()
{
    Open(archive, path, fileName);
}

void CDialogue::Open(CBigFileManager& archive, const std::string& path, const char* fileName)
{
    bfifstream file(&archive, path.c_str(), std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        Vezaziz::console << "Erreur Ouverture Fichier " << fileName << " Chemin complet " << path << std::endl;
        return;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    // tellg gives -1 when it fails, so the negative test also catches a failed seek. Both tests
    // come before the size is used for the allocation.
    if (size < 0 || size > kMaxFileSize) {
        Vezaziz::console << "Erreur allocation memoire buffer fichier dialogue, taille demand\xe9" "e: "
                         << static_cast<long long>(size) << std::endl;
        return;
    }
    // The nothrow form gives null instead of an exception, so running out of memory is reported
    // like the other failures. The extra byte is for the closing zero.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<std::size_t>(size) + 1]);
    if (!buffer) {
        Vezaziz::console << "Erreur allocation memoire buffer fichier dialogue, taille demand\xe9" "e: "
                         << static_cast<long long>(size) << std::endl;
        return;
    }
    file.read(buffer.get(), size);
    if (file.gcount() != size) {
        Vezaziz::console << "Erreur lecture fichier dialogue " << path << std::endl;
        return;
    }
    file.close();
    buffer[static_cast<std::size_t>(size)] = '\0';
    // Set before Read: loaded means that the bytes were read, not that every line was understood.
    // After a format error the object still counts as loaded and keeps the lines stored until
    // then.
    iLoaded = true;
    Read(buffer.get(), static_cast<std::size_t>(size), fileName);
}

// Runs the same parser on text in memory. Read copies all it keeps, so text need not outlive the
// call.
std::unique_ptr<CDialogue> CDialogue::FromText(const std::string& text, const char* fileName)
{
    std::unique_ptr<CDialogue> dialogue(new CDialogue());
    dialogue->iLoaded = true;
    dialogue->Read(text.c_str(), text.size(), fileName);
    return dialogue;
}

// Every list holds at most 256 nodes (one per number), so freeing
// recurses no deeper than that.
CDialogue::~CDialogue() = default;

void CDialogue::Read(const char* data, std::size_t size, const char* fileName)
{
    debug_line = 0;
    // Two states: waiting for a header, or reading lines under one. Starting with true means that
    // the first line holding a '[' must be a header, or reading ends with a format error.
    bool expectHeader = true;
    Header header;
    std::size_t at = 0;
    while (at < size) {
        // A line ends at its first CR or LF. The files are written with CR
        // LF, and the pair is one line end; a lone CR or LF is one too, and
        // the next line begins right after it: stepping two bytes on from
        // any line end would eat the first character of every line of a
        // file written with bare line feeds, and with it the "[" that makes
        // a line count. The zero bytes after a line end are skipped.
        std::size_t end = at;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        std::size_t next = end + 1;
        if (end < size && data[end] == '\r' && next < size && data[next] == '\n')
            ++next;
        next = std::min(next, size);
        while (next < size && data[next] == '\0')
            ++next;
        ++debug_line;
        // strnlen cuts the line at a zero byte inside it, so that the string functions below and
        // line.size() agree on where it ends.
        const std::string line(data + at, strnlen(data + at, end - at));
        // Advanced before any continue below, otherwise a skipped line would be read again for
        // ever.
        at = next;

        const char* text = line.c_str();
        // Anything without a '[' is ignored, so blank lines and free remarks may stand between the
        // entries.
        if (!std::strchr(text, '['))
            continue;
        if (!expectHeader && LooksLikeHeader(text))
            expectHeader = true;
        if (expectHeader) {
            if (!ParseHeader(text, header)) {
                ExitErreurFormat(fileName, text);
                return;
            }
            expectHeader = false;
            continue;
        }

        // "[number.speaker] text"
        const char* open = std::strchr(text, '[');
        const char* dot = std::strchr(open, '.');
        if (!dot) {
            ExitErreurFormat(fileName, text);
            return;
        }
        const char* close = std::strchr(dot + 1, ']');
        const char* speakerEnd = close ? close : text + line.size();
        // A line without ']' or with nothing behind it is dropped before any node is made. One
        // with only blanks behind the ']' is kept, with an empty text.
        if (!close || close[1] == '\0')
            continue;
        const char* body = close + 1;
        while (*body == ' ')
            ++body;

        // The nodes are made here and not when the header is read, so a header without lines
        // leaves no trace in the tree. A header that comes back later adds to the existing nodes.
        SMission* m = FindOrAppend(pMission, &SMission::pNextMission, &SMission::numMission, header.number[0]);
        SEpisode* e = FindOrAppend(m->pEpisode, &SEpisode::pNextEpisode, &SEpisode::numEpisode, header.number[1]);
        SSequence* s =
            FindOrAppend(e->pSequence, &SSequence::pNextSequence, &SSequence::numSequence, header.number[2]);
        SEvenement* v =
            FindOrAppend(s->pEvenement, &SEvenement::pNextEvenement, &SEvenement::numEvenement, header.number[3]);
        SDialogue* previous = nullptr;
        SDialogue* d = FindOrAppend(v->pDialogue, &SDialogue::pNextDialogue, &SDialogue::numDialogue,
                                    header.number[4], &previous);
        // The back link is a plain pointer; ownership runs forward only, through pNextDialogue.
        if (previous)
            d->pPrevDialogue = previous;
        // Written again with each line, so if a dialogue has several headers the last one that has
        // a line decides whether it repeats.
        d->repeatDialogue = header.repeat;

        const std::uint8_t number = ReadNumber(open + 1);
        std::unique_ptr<SReplique>* slot = &d->pReplique;
        // Walks to the empty link at the end of the list while looking for the number. A duplicate
        // ends the reading; the first line with that number and all stored before it remain.
        // Numbers count modulo 256, so 259 collides with 3.
        for (; *slot; slot = &(*slot)->pNextReplique)
            if ((*slot)->numReplique == number) {
                ExitErreurDuplicate(fileName, text);
                return;
            }
        auto replique = std::make_unique<SReplique>();
        replique->numReplique = number;
        replique->pReplique = CopyText(body, text + line.size());
        replique->pPrefixePerso = CopyText(dot + 1, speakerEnd);
        // Speaker names are kept in lower case, so "[3.BOB] Oui" stores the speaker "bob" and the
        // text "Oui".
        for (char* c = replique->pPrefixePerso.get(); *c; ++c)
            *c = LowerAscii(*c);
        *slot = std::move(replique);
    }
}

// Despite its name it only writes to the console; the caller has to return to stop the reading.
void CDialogue::ExitErreurFormat(const char* fileName, const char* line)
{
    Vezaziz::console << "Erreur format fichier : " << fileName << " ,buffer : " << line << " ,ligne : " << debug_line
                     << std::endl;
}

void CDialogue::ExitErreurDuplicate(const char* fileName, const char* line)
{
    Vezaziz::console << "Erreur Dialogue en double : " << fileName << " ,buffer : " << line
                     << " ,ligne : " << debug_line << std::endl;
}

// Like the five searches after it, this falls back to the last node when the number is absent.
// Code that needs the exact entry goes through Evenement, Dialogue or Replique, which compare the
// numbers. The searches that take a parent accept null and pass it on as null.
SMission* CDialogue::ChercheMission(u8 m)
{
    return FirstOrLast(pMission.get(), &SMission::pNextMission, &SMission::numMission, m);
}

SEpisode* CDialogue::ChercheEpisode(u8 e, SMission* mission)
{
    return mission ? FirstOrLast(mission->pEpisode.get(), &SEpisode::pNextEpisode, &SEpisode::numEpisode, e)
                   : nullptr;
}

SSequence* CDialogue::ChercheSequence(u8 s, SEpisode* episode)
{
    return episode ? FirstOrLast(episode->pSequence.get(), &SSequence::pNextSequence, &SSequence::numSequence, s)
                   : nullptr;
}

SEvenement* CDialogue::ChercheEvenement(u8 v, SSequence* sequence)
{
    return sequence ? FirstOrLast(sequence->pEvenement.get(), &SEvenement::pNextEvenement,
                                  &SEvenement::numEvenement, v)
                    : nullptr;
}

SDialogue* CDialogue::ChercheDialogue(u8 d, SEvenement* evenement)
{
    return evenement ? FirstOrLast(evenement->pDialogue.get(), &SDialogue::pNextDialogue, &SDialogue::numDialogue, d)
                     : nullptr;
}

SReplique* CDialogue::ChercheReplique(u8 r, SDialogue* dialogue)
{
    return dialogue ? FirstOrLast(dialogue->pReplique.get(), &SReplique::pNextReplique, &SReplique::numReplique, r)
                    : nullptr;
}

// Compares the number at every level, because the fallback of one search would otherwise lead into
// the branch of another mission or episode.
SEvenement* CDialogue::Evenement(u8 m, u8 e, u8 s, u8 v)
{
    SMission* mission = ChercheMission(m);
    if (!mission || mission->numMission != m)
        return nullptr;
    SEpisode* episode = ChercheEpisode(e, mission);
    if (!episode || episode->numEpisode != e)
        return nullptr;
    SSequence* sequence = ChercheSequence(s, episode);
    if (!sequence || sequence->numSequence != s)
        return nullptr;
    SEvenement* evenement = ChercheEvenement(v, sequence);
    return evenement && evenement->numEvenement == v ? evenement : nullptr;
}

SDialogue* CDialogue::Dialogue(u8 m, u8 e, u8 s, u8 v, u8 d)
{
    SDialogue* dialogue = ChercheDialogue(d, Evenement(m, e, s, v));
    return dialogue && dialogue->numDialogue == d ? dialogue : nullptr;
}

SReplique* CDialogue::Replique(u8 m, u8 e, u8 s, u8 v, u8 d, u8 r)
{
    SReplique* replique = ChercheReplique(r, Dialogue(m, e, s, v, d));
    return replique && replique->numReplique == r ? replique : nullptr;
}

// Returns a copy and leaves the cursors alone, so a text can be looked at without advancing the
// conversation. An absent line and an empty one both give an empty string.
std::string CDialogue::GetTextReplique(u8 m, u8 e, u8 s, u8 v, u8 d, u8 r)
{
    SReplique* replique = Replique(m, e, s, v, d, r);
    return replique ? std::string(replique->pReplique.get()) : std::string();
}

// Reads the cursor without moving it; -1 means that the dialogue does not exist.
int CDialogue::GetNumNextReplique(u8 m, u8 e, u8 s, u8 v, u8 d)
{
    SDialogue* dialogue = Dialogue(m, e, s, v, d);
    return dialogue ? dialogue->numRepliqueCour : -1;
}

int CDialogue::GetNumNextDialogue(u8 m, u8 e, u8 s, u8 v)
{
    SEvenement* evenement = Evenement(m, e, s, v);
    return evenement ? evenement->numDialogueCour : -1;
}

SReplique* CDialogue::GetReplique(u8 m, u8 e, u8 s, u8 v, u8 d, u8 r)
{
    return GetReplique(Dialogue(m, e, s, v, d), r);
}

SReplique* CDialogue::GetReplique(SDialogue* dialogue, u8 r)
{
    SReplique* replique = ChercheReplique(r, dialogue);
    if (!replique || replique->numReplique != r)
        return nullptr;
    if (replique->pNextReplique)
        dialogue->numRepliqueCour = replique->pNextReplique->numReplique;
    return replique;
}

SReplique* CDialogue::GetNextReplique(u8 m, u8 e, u8 s, u8 v, u8 d) { return GetNextReplique(Dialogue(m, e, s, v, d)); }

SReplique* CDialogue::GetNextReplique(SDialogue* dialogue)
{
    // If the cursor holds a number that no line bears, the result is null and the cursor stays,
    // until SetReplique or a direct GetReplique moves it.
    return dialogue ? GetReplique(dialogue, dialogue->numRepliqueCour) : nullptr;
}

bool CDialogue::SetReplique(u8 m, u8 e, u8 s, u8 v, u8 d, u8 value)
{
    return SetReplique(Dialogue(m, e, s, v, d), value);
}

bool CDialogue::SetReplique(SDialogue* dialogue, u8 value)
{
    if (!dialogue)
        return false;
    // The value is not checked against the list; true says only that the dialogue exists.
    dialogue->numRepliqueCour = value;
    return true;
}

SDialogue* CDialogue::GetDialogue(u8 m, u8 e, u8 s, u8 v, u8 d) { return GetDialogue(Evenement(m, e, s, v), d); }

SDialogue* CDialogue::GetDialogue(SEvenement* evenement, u8 d)
{
    SDialogue* dialogue = ChercheDialogue(d, evenement);
    if (!dialogue || dialogue->numDialogue != d)
        return nullptr;
    // A dialogue marked with '>' leaves the cursor in place. With dialogues 1, 2> and 3 and the
    // cursor on 1, successive GetNextDialogue calls give 1, 2, 2 and so on, until SetDialogue
    // names another. The last dialogue of the list repeats in the same way.
    if (dialogue->pNextDialogue && !dialogue->repeatDialogue)
        evenement->numDialogueCour = dialogue->pNextDialogue->numDialogue;
    return dialogue;
}

SDialogue* CDialogue::GetNextDialogue(u8 m, u8 e, u8 s, u8 v) { return GetNextDialogue(Evenement(m, e, s, v)); }

SDialogue* CDialogue::GetNextDialogue(SEvenement* evenement)
{
    return evenement ? GetDialogue(evenement, evenement->numDialogueCour) : nullptr;
}

bool CDialogue::SetDialogue(u8 m, u8 e, u8 s, u8 v, u8 value) { return SetDialogue(Evenement(m, e, s, v), value); }

bool CDialogue::SetDialogue(SEvenement* evenement, u8 value)
{
    if (!evenement)
        return false;
    // Stored unchecked, as in SetReplique: a number without a dialogue makes GetNextDialogue
    // return null.
    evenement->numDialogueCour = value;
    return true;
}

void InitialiseDialogue(const char* fileName, CDialogue** texts)
{
    if (!texts)
        return;
    // The old texts go first, even if the new file then fails to load, and every pointer obtained
    // from them becomes invalid. *texts must therefore be null or a CDialogue made with new when
    // the function is called.
    delete *texts;
    *texts = new CDialogue(fileName);
    // Leaves null instead of an empty object, so callers can tell a failed load by the pointer
    // alone.
    if (!(*texts)->Loaded())
        FreeDialogue(texts);
}

void FreeDialogue(CDialogue** texts)
{
    if (!texts)
        return;
    // Deleting null does nothing, and the pointer is cleared afterwards, so calling this twice is
    // allowed.
    delete *texts;
    *texts = nullptr;
}

// Moves the cursor of the dialogue as the method does. The text belongs to texts and must not be
// freed; null means no texts or no such line.
const char* GetReplique(unsigned char mission, unsigned char episode, unsigned char sequence, unsigned char evenement,
                        unsigned char dialogue, unsigned char replique, CDialogue* texts)
{
    SReplique* line = texts ? texts->GetReplique(mission, episode, sequence, evenement, dialogue, replique) : nullptr;
    return line ? line->pReplique.get() : nullptr;
}

const char* GetNextReplique(unsigned char mission, unsigned char episode, unsigned char sequence,
                            unsigned char evenement, unsigned char dialogue, CDialogue* texts)
{
    SReplique* line = texts ? texts->GetNextReplique(mission, episode, sequence, evenement, dialogue) : nullptr;
    return line ? line->pReplique.get() : nullptr;
}

std::string NomFichierVoix(int m, int e, int s, int v, int d, int r, const std::string& suffixe)
{
    // An int takes at most 11 characters, sign included, so six of them and the closing zero
    // always fit.
    char numbers[6 * 11 + 1];
    // At least two digits each: 1, 2, 3, 4, 5, 12 gives "010203040512". A number above 99 takes
    // three digits and lengthens the name.
    std::snprintf(numbers, sizeof numbers, "%02d%02d%02d%02d%02d%02d", m, e, s, v, d, r);
    return std::string(Path_Voix) + voicesLanguage + "\\Adpcm\\" + numbers + suffixe + ".apc";
}
