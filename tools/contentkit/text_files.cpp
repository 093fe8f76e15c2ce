/*
 * Converts UTF-8 text to code page 1252 and assembles dialogue files from it. The DialogueFile
 * methods append to one buffer in call order, so a header must be added before the lines that
 * belong under it. Text is converted as it is added, but the buffer keeps plain LF ends until
 * Text() passes it through WithCrLf. Bad input throws std::runtime_error with the caller's `where`
 * in front.
 */
#include "tools/contentkit/text_files.h"

#include <cstdint>
#include <stdexcept>

namespace contentkit {

namespace {

// Code points of bytes 0x80 to 0x9F; 0 where the code page has none.
constexpr std::uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Codes in the two ranges tested first equal their byte. Others are searched in kHigh, where index
// plus 0x80 is the byte: U+2122 sits at index 25 and gives 0x99. The control codes U+0080 to
// U+009F are not in the table, so they throw.
char ToByte(std::uint32_t code, const std::string& where)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == code)
            return static_cast<char>(0x80 + i);
    throw std::runtime_error(where + ": character U+" + std::to_string(code) + " has no code page 1252 byte");
}

} // namespace

std::string ToCp1252(const std::string& utf8, const std::string& where)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        std::uint32_t code = c;
        if (c >= 0xF8)
            throw std::runtime_error(where + ": not UTF-8");
        // The lead byte gives the count of following bytes and the top bits of the code. For C3
        // A9, extra is 1 and code starts at 3; the loop below makes it 3 << 6 | 0x29 = 0xE9.
        if (c >= 0xF0)
            extra = 3, code = c & 0x07;
        else if (c >= 0xE0)
            extra = 2, code = c & 0x0F;
        else if (c >= 0xC0)
            extra = 1, code = c & 0x1F;
        else if (c >= 0x80)
            throw std::runtime_error(where + ": not UTF-8");
        // Must come before the loop, which would otherwise index past the end when a sequence is
        // cut short.
        if (extra > 0 && i + extra >= utf8.size())
            throw std::runtime_error(where + ": not UTF-8");
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(utf8[i + k]);
            if ((d & 0xC0) != 0x80)
                throw std::runtime_error(where + ": not UTF-8");
            code = code << 6 | (d & 0x3F);
        }
        out += ToByte(code, where);
        i += 1 + extra;
    }
    return out;
}

std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every CR is dropped, even a lone one, so text that already has CR LF does not get a
        // second CR.
        if (text[i] == '\r')
            continue;
        if (text[i] == '\n')
            out += '\r';
        out += text[i];
    }
    // Empty text stays empty and gets no line end.
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    return out;
}

void DialogueFile::Comment(const std::string& text) { iText += ToCp1252(text, iWhere) + "\n"; }

void DialogueFile::Header(int mission, int episode, int sequence, int event, int dialogue, bool repeat)
{
    for (int n : {mission, episode, sequence, event, dialogue})
        if (n < 0 || n > 255)
            throw std::runtime_error(iWhere + ": a dialogue number is outside 0 to 255");
    iText += "[" + std::to_string(mission) + "." + std::to_string(episode) + "." + std::to_string(sequence) + "." +
             std::to_string(event) + "." + std::to_string(dialogue) + (repeat ? "]>\n" : "]\n");
}

void DialogueFile::Line(int number, const std::string& speaker, const std::string& text)
{
    if (number < 0 || number > 255)
        throw std::runtime_error(iWhere + ": a line number is outside 0 to 255");
    // "." and "]" delimit the speaker in "[3.itf] text", so a speaker holding either could not be
    // told from the syntax around it.
    if (speaker.empty() || speaker.find_first_of(".]\n\r") != std::string::npos)
        throw std::runtime_error(iWhere + ": a speaker may hold neither \".\" nor \"]\"");
    if (text.empty() || text.find_first_of("\n\r") != std::string::npos || text.front() == ' ')
        throw std::runtime_error(iWhere + ": a line's text must be one line that does not start with a blank");
    iText += "[" + std::to_string(number) + "." + ToCp1252(speaker, iWhere) + "] " + ToCp1252(text, iWhere) + "\n";
}

} // namespace contentkit
