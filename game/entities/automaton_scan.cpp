// The syntax pre-check of an automaton text, line by line.
#include <cstdio>
#include <string>

#include "game/common/log.h"
#include "game/entities/automaton_reader.h"

namespace {

// Lines are examined up to this many characters.
constexpr std::size_t kScanLine = 99;

// The format must hold exactly one %d; a longer message is cut to 127 characters.
void Report(const char* format, int line)
{
    char text[128];
    std::snprintf(text, sizeof text, format, line);
    MessageError(text);
}

} // namespace

std::istream& ScanAutomate(std::istream& in)
{
    // The brace state carries over from line to line, while opened and quotes restart on each one.
    enum { none, open, closed } braces = none;
    std::string text;
    // A last line without a line end is not examined.
    for (int line = 1; std::getline(in, text) && !in.eof(); ++line) {
        if (text.size() > kScanLine)
            text.resize(kScanLine);
        // Looked up before the characters are walked, so a '}' sharing its line with a '{' is
        // reported in either order, "}{" as well as "{}".
        const bool hasOpening = text.find('{') != std::string::npos;
        int opened = 0;
        int quotes = 0;
        for (char c : text) {
            if (c == '{') {
                // In "{{" the second brace gets the same-line message alone, although the first
                // has already set braces to open.
                if (++opened > 1)
                    Report("Erreur de syntaxe: 2 accolades ligne %d", line);
                else if (braces == open)
                    Report("Erreur de syntaxe '{' accolade fermante manquante: ligne %d", line);
                braces = open;
            } else if (c == '}') {
                if (hasOpening)
                    Report("Erreur de syntaxe: 2 accolades ligne %d", line);
                else if (braces != open)
                    Report("Erreur de syntaxe '}' accolade ouvrante manquante) ligne %d", line);
                braces = closed;
            } else if (c == '"') {
                ++quotes;
            }
        }
        // Three quotes give an odd count and end the scan; brace errors let it go on.
        if (quotes % 2 != 0) {
            Report("Erreur de syntaxe (guillemet) ligne %d", line);
            break;
        }
    }
    return in;
}
