/*
 * Loads a script text, notes where its sections begin and finds values by reading tokens again for
 * each look-up; no table of keys is kept. The file constructor and SetBuffer both end in Index,
 * which takes the buffer and runs LoadSections. ReadValue goes through __ReadValue to
 * ReachSection, which moves the cursor, and Next_Token then fills current_chaine one token at a
 * time. Indexing and look-ups share that cursor and token, so a look-up disturbs a caller's own
 * token walk.
 */
#include "game/common/parser.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "media/bigfile/jfile.h"
#include "platform/host/data_path.h"

namespace {

// The line feed counts as a blank, so skipping blanks moves on to later lines.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '-'; }
// Nothing checks the number's form: "1.2.3" is one token, while "3d" gives "3" and then "d".
bool IsNumberChar(char c) { return IsDigit(c) || c == '-' || c == '.'; }

// A null name compares as an empty one.
bool SameName(const char* a, const char* b) { return host::EqualsNoCase(a != nullptr ? a : "", b != nullptr ? b : ""); }

const char* Printable(const char* name) { return name != nullptr ? name : ""; }

// Copies text into out of size bytes, cut to fit.
char* CopyInto(char* out, std::size_t size, const char* text)
{
    if (size == 0)
        return out;
    // Goes through "%s" so that a percent sign in a value is copied as it stands.
    std::snprintf(out, size, "%s", text);
    return out;
}

} // namespace

CParser::CParser(bool returnSpaces) : bReturnSpaces(returnSpaces) {}

CParser::CParser(const char* fileName, bool returnSpaces) : bReturnSpaces(returnSpaces)
{
    jfile::JFILE* file = jfile::fopen(fileName, "rb");
    if (file == nullptr)
        return;
    jfile::fseek(file, 0, 2);
    const long size = jfile::ftell(file);
    jfile::fseek(file, 0, 0);
    // One byte more than the file, for the NUL that Index writes at text[length]; nothrow turns a
    // failed allocation into the null tested below.
    std::unique_ptr<char[]> text(new (std::nothrow) char[static_cast<std::size_t>(size) + 1]());
    if (!text) {
        jfile::fclose(file);
        char message[128];
        std::snprintf(message, sizeof message, "CParser() :\n Pas assez de m\xe9moire !!");
        MessageError(message);
        return;
    }
    const int read = jfile::fread(text.get(), 1, static_cast<unsigned>(size), file);
    jfile::fclose(file);
    // A short read indexes just the bytes that arrived; a failed one leaves an empty text, with
    // GetBuffer() not null.
    Index(std::move(text), static_cast<std::size_t>(read > 0 ? read : 0));
}

void CParser::SetBuffer(std::unique_ptr<char[]> text, std::size_t length)
{
    if (!text)
        return;
    // Copied behind a NUL of our own: the caller's text need not end in one.
    std::unique_ptr<char[]> copy(new char[length + 1]);
    std::memcpy(copy.get(), text.get(), length);
    copy[length] = '\0';
    Index(std::move(copy), length);
}

// The buffer must hold length + 1 bytes. An earlier NUL in the text shortens iLength, and nothing
// behind it is read.
void CParser::Index(std::unique_ptr<char[]> text, std::size_t length)
{
    text[length] = '\0';
    pBuffer = std::move(text);
    iLength = std::strlen(pBuffer.get());
    ibuffer = 0;
    LoadSections();
}

// Any position outside the text reads as NUL, also when there is no buffer, so the scanning loops
// need no bounds checks of their own.
char CParser::At(int position) const
{
    if (!pBuffer || position < 0 || static_cast<std::size_t>(position) >= iLength)
        return '\0';
    return pBuffer[static_cast<std::size_t>(position)];
}

void CParser::Remove_Spaces()
{
    while (IsBlank(At(ibuffer)))
        ++ibuffer;
}

void CParser::Remove_Comments()
{
    while (At(ibuffer) != '\0' && At(ibuffer) != '\n')
        ++ibuffer;
    if (At(ibuffer) == '\n')
        ++ibuffer;
}

// The result tells whether text follows the token, not whether one was read: the last token of a
// text comes back with false. Called at the end already, it leaves current_chaine as it was.
bool CParser::Next_Token(bool toEndOfLine)
{
    if (AtEnd())
        return false;
    Remove_Spaces();
    // A loop, since the line after a comment may be a comment too.
    while (At(ibuffer) == '/' || At(ibuffer) == ';') {
        Remove_Comments();
        Remove_Spaces();
    }

    std::size_t length = 0;
    bool cut = false;
    auto append = [&](char c) {
        // Keeps a byte for the NUL, so 127 characters fit; the rest of a longer token is still
        // passed over, and the next call starts behind it.
        if (length + 1 < kTokenSize)
            current_chaine[length++] = c;
        else
            cut = true;
    };

    const char first = At(ibuffer);
    if (first == '\0') {
        // nothing left: an empty token
    } else if (IsLetter(first) || first == '_' || IsDigit(first) || first == '-') {
        const bool name = !(IsDigit(first) || first == '-');
        // With spaces dropped, the value "New Game" becomes "NewGame", but "10 20" keeps its blank
        // because it starts with a digit.
        const bool dropSpaces = name && !bReturnSpaces && toEndOfLine;
        for (;;) {
            const char c = At(ibuffer);
            if (!(dropSpaces && (c == ' ' || c == '\t')))
                append(c);
            ++ibuffer;
            const char next = At(ibuffer);
            if (next == '\0')
                break;
            // To the end of the line, only a line feed stops the token, so a ";" after its first
            // character belongs to it.
            const bool goesOn = toEndOfLine ? next != '\n' : (name ? IsNameChar(next) : IsNumberChar(next));
            if (!goesOn)
                break;
        }
    } else {
        append(first);
        ++ibuffer;
    }

    // Takes off the CR that a CR LF line end leaves on a value, and trailing blanks.
    while (length > 0) {
        const char last = current_chaine[length - 1];
        if (last != ' ' && last != '\t' && last != '\r')
            break;
        --length;
    }
    current_chaine[length] = '\0';
    if (cut)
        Vezaziz::console << "CParser : mot trop long, coup\xe9 \xe0 " << kTokenSize - 1 << " caract\xe8res : "
                         << current_chaine << std::endl;
    return !AtEnd();
}

void CParser::LoadSections()
{
    // Forgets the token of an earlier read, which could be a "[" and pass for a header here.
    current_chaine[0] = '\0';
    for (;;) {
        while (current_chaine[0] != '[') {
            if (!Next_Token(false))
                return;
        }
        if (!Next_Token(false))
            return;
        std::string name = current_chaine;
        const bool more = Next_Token(false);  // normally "]"
        // In "[Video]\nWidth = 640\n" the name is "Video" and the position 7, just behind the "]",
        // so that ReachSection reads "Width" first.
        vectSections.push_back(Section{std::move(name), ibuffer});
        currentSection = -1;
        if (!more)
            return;
    }
}

bool CParser::ReachSection(const char* section)
{
    int found = -1;
    // Look-ups that stay in one section skip the search; otherwise the first section of that name
    // wins.
    if (currentSection >= 0 && SameName(vectSections[static_cast<std::size_t>(currentSection)].name.c_str(), section)) {
        found = currentSection;
    } else {
        for (std::size_t i = 0; i < vectSections.size(); ++i) {
            if (SameName(vectSections[i].name.c_str(), section)) {
                found = static_cast<int>(i);
                break;
            }
        }
    }
    if (found < 0)
        return false;
    currentSection = found;
    ibuffer = vectSections[static_cast<std::size_t>(found)].position;
    Next_Token(false);
    return true;
}

char* CParser::__ReadValue(const char* key, const char* section, char* out, std::size_t outSize)
{
    if (out == nullptr || !ReachSection(section))
        return nullptr;
    bool atEnd = false;
    // Steps over whole entries: looking for Height in "Width = 640\nHeight = 480\n", it passes
    // "Width", "=" and "640", then stops on "Height". The first of two equal keys wins.
    while (!SameName(current_chaine, key)) {
        if (current_chaine[0] == '[')
            return nullptr;
        const bool equals = Next_Token(false);
        Next_Token(true);
        const bool nextKey = Next_Token(false);
        // At the end of the text Next_Token no longer changes current_chaine, so without this exit
        // the loop would never finish. A key that is the last token has no value either.
        if (!equals || !nextKey) {
            atEnd = true;
            break;
        }
    }
    if (current_chaine[0] == '[' || atEnd)
        return nullptr;
    if (!Next_Token(false))
        return nullptr;
    if (!SameName(current_chaine, "=")) {
        // This box appears even when ReadValue has a default to fall back on.
        MessageError2Param("Erreur de syntaxe :\n= manquant ", section, key);
        return nullptr;
    }
    if (!Next_Token(true))
        return nullptr;
    return CopyInto(out, outSize, current_chaine);
}

char* CParser::ReadValue(const char* key, const char* section, char* out, const char* def, std::size_t outSize)
{
    if (out == nullptr)
        return nullptr;
    // A missing section, a missing key and a syntax error all come back as null here and lead to
    // the default alike.
    if (char* value = __ReadValue(key, section, out, outSize))
        return value;
    if (def != nullptr)
        return CopyInto(out, outSize, def);
    MessageError2Param("Entr\xe9" "e introuvable, et pas de valeur par d\xe9" "faut : ", section, key);
    return nullptr;
}

void CParser::MessageError1Param(const char* text, const char* name)
{
    char message[1024];
    std::snprintf(message, sizeof message, "Lecture de fichier script ==> %s %s", Printable(text), Printable(name));
    MessageError(message);
}

// MessageError compares the finished text, so the same complaint about the same section and key
// does not open a box at every look-up.
void CParser::MessageError2Param(const char* text, const char* name1, const char* name2)
{
    char message[1024];
    std::snprintf(message, sizeof message, "Lecture de fichier script ==> %s %s, %s", Printable(text), Printable(name1),
                  Printable(name2));
    MessageError(message);
}
