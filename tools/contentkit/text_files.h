// The game's text files: 8-bit code page 1252 with CR LF line ends, made
// from UTF-8 sources; and the dialogue-file form that the interface texts,
// object texts, credits and subtitles share.
#pragma once

#include <string>

namespace contentkit {

// UTF-8 to code page 1252; a character the code page lacks, or broken
// UTF-8, is an error that names `where`.
std::string ToCp1252(const std::string& utf8, const std::string& where);
// Every line ended by CR LF (LF, CR LF and a missing last line end alike).
std::string WithCrLf(const std::string& text);

// Builds a dialogue file: headers of five numbers, then numbered lines with
// a speaker. Text is given in UTF-8 and comes out in code page 1252.
class DialogueFile {
public:
    explicit DialogueFile(std::string where) : iWhere(std::move(where)) {}

    void Comment(const std::string& text);
    // A repeating dialogue is played again each time its event is asked for the next one.
    void Header(int mission, int episode, int sequence, int event, int dialogue, bool repeat = false);
    // A line needs a speaker without "." or "]" and a text that is not empty.
    void Line(int number, const std::string& speaker, const std::string& text);
    // The file's bytes.
    std::string Text() const { return WithCrLf(iText); }

private:
    std::string iWhere;
    std::string iText;
};

} // namespace contentkit
