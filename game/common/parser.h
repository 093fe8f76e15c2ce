// CParser: reads small "[section]" / "key = value" texts (the engine
// parameters, the user settings, the menu's language texts). The whole text
// stays in memory, the section headers are indexed once, and each look-up
// scans its section's tokens. Section and key names match without regard to
// case; values come back as text.
//
// Syntax: blanks are space, tab, CR and LF; "/" or ";" where a token would
// start comments out the rest of the line; a name starts with a letter or
// "_" and goes on with letters, digits, "_" and "-"; a number starts with a
// digit or "-" and goes on with digits, "-" and "."; any other character is
// a token by itself. A value is read to the end of its line; with spaces
// dropped, blanks inside a value that starts with a letter are removed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CParser {
public:
    // Tokens are held in this many bytes with their NUL; a longer one is cut
    // (with a console line).
    static constexpr std::size_t kTokenSize = 128;

    struct Section {
        std::string name;
        int position;  // just after the header
    };

    // Reads the whole file through the general archive (a file on disk of
    // the same name wins) and indexes it. A file that cannot be read leaves
    // the reader without text: GetBuffer() is null and every look-up fails.
    CParser(const char* fileName, bool returnSpaces);
    // A reader without text, to be given one by SetBuffer.
    explicit CParser(bool returnSpaces = false);
    ~CParser() = default;
    CParser(const CParser&) = delete;
    CParser& operator=(const CParser&) = delete;

    // Takes the text: length bytes of it, or up to its first NUL; the read
    // position goes to 0 and its sections are appended to the index.
    void SetBuffer(std::unique_ptr<char[]> text, std::size_t length);

    // The value of key in section, copied into out (outSize bytes, cut to
    // fit); else the default copied into out (cut to fit); else null after
    // an error box. Null when out is null.
    char* ReadValue(const char* key, const char* section, char* out, const char* def, std::size_t outSize);
    template <std::size_t N>
    char* ReadValue(const char* key, const char* section, char (&out)[N], const char* def = nullptr)
    {
        return ReadValue(key, section, out, def, N);
    }
    // The same without a default: out, or null.
    char* __ReadValue(const char* key, const char* section, char* out, std::size_t outSize);
    template <std::size_t N>
    char* __ReadValue(const char* key, const char* section, char (&out)[N])
    {
        return __ReadValue(key, section, out, N);
    }

    // Positions the reader just after the section's header and reads its
    // first token; false when there is no such section.
    bool ReachSection(const char* section);
    // The next token into current_chaine; false at the end of the text.
    bool Next_Token(bool toEndOfLine);
    // Indexes the section headers from the current position on.
    void LoadSections();
    // Moves over blanks; to just after the end of the current line.
    void Remove_Spaces();
    void Remove_Comments();

    // "Lecture de fichier script ==> %s %s" and "... %s %s, %s" boxes; a
    // null name prints as an empty text.
    static void MessageError1Param(const char* text, const char* name);
    static void MessageError2Param(const char* text, const char* name1, const char* name2);

    char* GetBuffer() const { return pBuffer.get(); }
    const char* CurrentToken() const { return current_chaine; }
    const std::vector<Section>& Sections() const { return vectSections; }

private:
    char At(int position) const;
    bool AtEnd() const { return At(ibuffer) == '\0'; }
    void Index(std::unique_ptr<char[]> text, std::size_t length);

    bool bReturnSpaces = false;
    std::unique_ptr<char[]> pBuffer;
    std::size_t iLength = 0;  // bytes of text before the NUL that ends it
    int ibuffer = 0;
    std::vector<Section> vectSections;
    int currentSection = -1;
    char current_chaine[kTokenSize] = {};
};
