// The content sources' one syntax: a statement a line, a keyword, then
// positional words and key=value options; a word that starts with "#"
// starts a comment (inside a word, as in f#4 or colour=#a08060, it is a
// letter); double quotes keep blanks and "#" in a word. Vectors are written
// x,y,z. A number is at most kLargestNumber in size: nothing the kit builds
// is larger, and every count and size made from one stays in range.
//
// Every consumer reads the options it knows and then calls Done(), which
// refuses any option left unread, so that a mistyped key is an error and
// not a silent default.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace contentkit {

// An error in a source, with the file and line it came from.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr double kLargestNumber = 1e6;

struct Vec2 {
    double x = 0, y = 0;
};
struct Vec3 {
    double x = 0, y = 0, z = 0;
};

class Statement {
public:
    Statement(std::string where, std::string keyword) : iWhere(std::move(where)), iKeyword(std::move(keyword)) {}

    const std::string& Keyword() const { return iKeyword; }
    const std::string& Where() const { return iWhere; }
    std::size_t ArgCount() const { return iArgs.size(); }
    // Positional word i; an error names what was expected when it is missing.
    const std::string& Arg(std::size_t i, const char* what) const;
    double NumberArg(std::size_t i, const char* what) const;

    bool Has(const std::string& key) const { return iOptions.count(key) != 0; }
    std::string Text(const std::string& key) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    double Number(const std::string& key) const;
    double Number(const std::string& key, double fallback) const;
    int Integer(const std::string& key, int fallback) const;
    Vec2 Pair(const std::string& key) const;
    Vec3 Triple(const std::string& key) const;
    Vec3 Triple(const std::string& key, const Vec3& fallback) const;
    std::vector<double> Numbers(const std::string& key) const;
    // A comma-separated list of words.
    std::vector<std::string> Words(const std::string& key) const;
    // A colour written #rrggbb, as three 0..255 values.
    Vec3 Colour(const std::string& key, const Vec3& fallback) const;

    // Refuses options no consumer asked for, and extra positional words.
    void Done(std::size_t maxArgs) const;
    [[noreturn]] void Fail(const std::string& message) const;

    void AddArg(std::string word) { iArgs.push_back(std::move(word)); }
    void AddOption(const std::string& key, std::string value);

private:
    const std::string& Raw(const std::string& key) const;

    std::string iWhere;
    std::string iKeyword;
    std::vector<std::string> iArgs;
    std::map<std::string, std::string> iOptions;
    mutable std::set<std::string> iRead;
};

// A word that becomes a file name, of a source beside this one or of a
// file the kit writes: one name, no folder in it, not hidden; else an
// error that names `what`.
bool IsFileWord(const std::string& word);
const std::string& FileWord(const Statement& s, const std::string& word, const char* what);

// Every statement of a source file, in order.
std::vector<Statement> ReadStatements(const std::filesystem::path& file);
std::vector<Statement> ParseStatements(const std::string& text, const std::string& fileName);

// The whole file as bytes; throws SourceError when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

} // namespace contentkit
