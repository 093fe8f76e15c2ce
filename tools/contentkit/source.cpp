/*
 * Turns source text into Statement objects and hands out their words and options as checked
 * values. ParseStatements cuts each line into words, taking the first as keyword and sorting the
 * others into positional words and options. The typed readers fetch options through Raw, which
 * records the key as read; Done later compares that record with the options present, so it has to
 * come after the reads. Errors in a statement go through Fail, which throws with the file name and
 * line number.
 */
#include "tools/contentkit/source.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace contentkit {

namespace {

// Sets ok only when the whole text is one number within the limit: "12x" fails because strtod
// stops before the x. Infinity and NaN fail the size comparison. The result means nothing when ok
// is false.
double ParseNumber(const std::string& text, bool& ok)
{
    ok = false;
    if (text.empty())
        return 0;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an older error would otherwise
    // be taken for this one.
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    ok = end == text.c_str() + text.size() && errno == 0 && std::fabs(v) <= kLargestNumber;
    return v;
}

// Keeps empty parts: "1,,3" gives three parts and an empty text gives one empty part. Numbers
// relies on this to refuse a missing number, while Words drops the empty parts.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

} // namespace

const std::string& Statement::Arg(std::size_t i, const char* what) const
{
    if (i >= iArgs.size())
        Fail(std::string("\"") + iKeyword + "\" needs " + what);
    // In range, because Fail throws and does not return.
    return iArgs[i];
}

double Statement::NumberArg(std::size_t i, const char* what) const
{
    bool ok = false;
    const double v = ParseNumber(Arg(i, what), ok);
    if (!ok)
        Fail(std::string(what) + " is not a number of at most a million in size: " + iArgs[i]);
    return v;
}

void Statement::AddOption(const std::string& key, std::string value)
{
    // emplace leaves an existing entry as it is and reports false, so a repeated key is an error
    // instead of one value silently winning.
    if (!iOptions.emplace(key, std::move(value)).second)
        Fail("option " + key + " given twice");
}

// Reading an option has to pass through here, or Done will refuse it as unknown. The set of read
// keys is mutable so that the const readers can note their use.
const std::string& Statement::Raw(const std::string& key) const
{
    auto it = iOptions.find(key);
    if (it == iOptions.end())
        Fail("\"" + iKeyword + "\" needs " + key + "=");
    iRead.insert(key);
    return it->second;
}

std::string Statement::Text(const std::string& key) const { return Raw(key); }

std::string Statement::Text(const std::string& key, const std::string& fallback) const
{
    // An absent option is not marked as read, which does no harm, as Done looks only at options
    // that are present.
    return Has(key) ? Raw(key) : fallback;
}

double Statement::Number(const std::string& key) const
{
    bool ok = false;
    const double v = ParseNumber(Raw(key), ok);
    if (!ok)
        Fail(key + " is not a number of at most a million in size: " + Raw(key));
    return v;
}

double Statement::Number(const std::string& key, double fallback) const { return Has(key) ? Number(key) : fallback; }

// The size limit on numbers makes the cast to int safe from overflow. "3.0" is accepted as 3;
// "2.5" is refused.
int Statement::Integer(const std::string& key, int fallback) const
{
    if (!Has(key))
        return fallback;
    const double v = Number(key);
    if (v != std::floor(v))
        Fail(key + " is not a whole number: " + Raw(key));
    return static_cast<int>(v);
}

std::vector<double> Statement::Numbers(const std::string& key) const
{
    std::vector<double> values;
    for (const std::string& part : Split(Raw(key), ',')) {
        bool ok = false;
        values.push_back(ParseNumber(part, ok));
        if (!ok)
            Fail(key + " is not a list of numbers of at most a million in size: " + Raw(key));
    }
    return values;
}

Vec2 Statement::Pair(const std::string& key) const
{
    const std::vector<double> v = Numbers(key);
    if (v.size() != 2)
        Fail(key + " needs two numbers x,z: " + Raw(key));
    return {v[0], v[1]};
}

Vec3 Statement::Triple(const std::string& key) const
{
    const std::vector<double> v = Numbers(key);
    if (v.size() != 3)
        Fail(key + " needs three numbers x,y,z: " + Raw(key));
    return {v[0], v[1], v[2]};
}

Vec3 Statement::Triple(const std::string& key, const Vec3& fallback) const
{
    return Has(key) ? Triple(key) : fallback;
}

// Empty parts are dropped, so "a,,b," gives a and b, and an option with an empty value gives an
// empty list.
std::vector<std::string> Statement::Words(const std::string& key) const
{
    std::vector<std::string> words;
    for (std::string& w : Split(Raw(key), ','))
        if (!w.empty())
            words.push_back(std::move(w));
    return words;
}

Vec3 Statement::Colour(const std::string& key, const Vec3& fallback) const
{
    if (!Has(key))
        return fallback;
    const std::string& text = Raw(key);
    // The exact length matters, as strtoul alone would also accept fewer or more digits.
    if (text.size() != 7 || text[0] != '#')
        Fail(key + " is not a colour #rrggbb: " + text);
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
    // A character that is no hex digit stops the conversion early: "#12g456" ends at the g.
    if (end != text.c_str() + 7)
        Fail(key + " is not a colour #rrggbb: " + text);
    // Red is in the top byte: #a08060 gives 160, 128, 96.
    return {double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)};
}

// Call it after the last read of an option. An unread option is reported before a surplus word,
// and the word named is the first one beyond maxArgs.
void Statement::Done(std::size_t maxArgs) const
{
    for (const auto& [key, value] : iOptions)
        if (!iRead.count(key))
            Fail("\"" + iKeyword + "\" has no option " + key);
    if (iArgs.size() > maxArgs)
        Fail("\"" + iKeyword + "\" has an extra word: " + iArgs[maxArgs]);
}

void Statement::Fail(const std::string& message) const { throw SourceError(iWhere + ": " + message); }

bool IsFileWord(const std::string& word)
{
    // The length is counted in bytes, so a letter outside ASCII takes more than one of the 64 in
    // UTF-8.
    bool plain = !word.empty() && word.size() <= 64 && word.front() != '.';
    // Taken as unsigned so that bytes from 0x80 up, as in UTF-8 names, pass the test against 0x20;
    // as signed characters they would be negative.
    for (unsigned char c : word)
        plain = plain && c >= 0x20 && c != 0x7F && c != '/' && c != '\\' && c != ':';
    return plain;
}

// Returns the caller's own string by reference, so the result lives no longer than the word passed
// in.
const std::string& FileWord(const Statement& s, const std::string& word, const char* what)
{
    if (!IsFileWord(word))
        s.Fail(std::string(what) + " names a file here: one word of at most 64 characters, no folder and no leading "
               "dot: " + word);
    return word;
}

std::vector<Statement> ParseStatements(const std::string& text, const std::string& fileName)
{
    std::vector<Statement> statements;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = fileName + ":" + std::to_string(number);
        std::vector<std::string> words;
        std::string word;
        // An opening quote sets inWord as well, so "" counts as an empty word. Quotes may open
        // inside a word: name="Old mill" is the single word name=Old mill.
        bool inWord = false, quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (quoted) {
                if (c == '"')
                    quoted = false;
                else
                    word += c;
                continue;
            }
            if (c == '"') {
                quoted = inWord = true;
                continue;
            }
            if (c == '#' && !inWord)
                break;
            // A carriage return counts as a blank, so files with CR LF ends read the same as those
            // with LF.
            if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord)
                    words.push_back(word);
                word.clear();
                inWord = false;
                continue;
            }
            word += c;
            inWord = true;
        }
        if (quoted)
            throw SourceError(where + ": a quote is not closed");
        // A word that runs to the end of the line has no blank after it to store it.
        if (inWord)
            words.push_back(word);
        if (words.empty())
            continue;
        Statement s(where, words[0]);
        for (std::size_t i = 1; i < words.size(); ++i) {
            // The first "=" divides key from value, so key=a=b has the value a=b. A word that
            // begins with "=" has no key and stays positional.
            const std::size_t eq = words[i].find('=');
            if (eq == std::string::npos || eq == 0)
                s.AddArg(words[i]);
            else
                s.AddOption(words[i].substr(0, eq), words[i].substr(eq + 1));
        }
        statements.push_back(std::move(s));
    }
    return statements;
}

std::string ReadFile(const std::filesystem::path& file)
{
    // Binary mode keeps the bytes as they are; text mode would translate line ends on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw SourceError(file.string() + ": cannot be read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw SourceError(file.string() + ": cannot be read");
    return text;
}

std::vector<Statement> ReadStatements(const std::filesystem::path& file)
{
    // Errors give the file's name without its folder, as in fonts.txt:3.
    return ParseStatements(ReadFile(file), file.filename().string());
}

} // namespace contentkit
