/*
 * Cuts the text of an effect script into tokens, with the current one already read: a constructor
 * loads the bytes, Commence reads the first token, and each next_token call moves on by one. A
 * missing file or an over-long token needs no error path for the reader, since the position then
 * stands at the end of the buffer and the token is T_EOF. pre_compil swaps in a buffer with the
 * inclusions expanded and starts over; the table it fills lets get_line and get_name_include lead
 * a line of that buffer back to its file.
 */
#include "game/entities/effects_lexer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/log.h"
#include "media/bigfile/jfile.h"
#include "platform/host/data_path.h"

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

struct Keyword {
    const char* text;
    CEffetsScriptLexico::token kind;
};

// In the order they are tried.
constexpr Keyword kKeywords[] = {
    {"MAPPING", CEffetsScriptLexico::T_MAPPING},     {"PALETTE", CEffetsScriptLexico::T_PALETTE},
    {"PARTICLES", CEffetsScriptLexico::T_PARTICLES}, {"TRANSPARENCY", CEffetsScriptLexico::T_TRANSPARENCY},
    {"Frame", CEffetsScriptLexico::T_FRAME},         {"loop", CEffetsScriptLexico::T_LOOP},
    {"main", CEffetsScriptLexico::T_MAIN},           {"parallelEffects", CEffetsScriptLexico::T_PARALLEL},
};

// The whole of a script, up to its first zero byte (an empty file has no
// bytes to look at); false when it cannot be opened.
bool ReadScript(const std::string& path, const char* mode, std::vector<char>& text)
{
    std::unique_ptr<jfile::JFILE, int (*)(jfile::JFILE*)> file(jfile::fopen(path.c_str(), mode), jfile::fclose);
    if (!file)
        return false;
    // The size comes from the position after the first seek; the second one must come before the
    // read, which would otherwise start where the first left it.
    jfile::fseek(file.get(), 0, 2);
    const long size = jfile::ftell(file.get());
    jfile::fseek(file.get(), 0, 0);
    text.assign(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    const int read = text.empty() ? 0 : jfile::fread(text.data(), 1, static_cast<unsigned>(text.size()), file.get());
    text.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    if (!text.empty())
        text.resize(strnlen(text.data(), text.size()));
    return true;
}

// The blank is part of the match and the comparison in pre_compil is exact: "use" before a tab, or
// "USE ", is ordinary text. The length leaves out the terminator, which gives 4.
constexpr char kUse[] = "use ";
constexpr std::size_t kUseLength = sizeof kUse - 1;

// The two tables go by the same index and must keep the same order: '=' stands at 6 here, and
// entry 6 below is T_EGAL.
constexpr char kPunctuation[] = ";,{}()=:";
constexpr CEffetsScriptLexico::token kPunctuationKinds[] = {
    CEffetsScriptLexico::T_POINT_VIRG,  CEffetsScriptLexico::T_VIRG,       CEffetsScriptLexico::T_ACC_OUV,
    CEffetsScriptLexico::T_ACC_FERM,    CEffetsScriptLexico::T_PARENT_OUV, CEffetsScriptLexico::T_PARENT_FERM,
    CEffetsScriptLexico::T_EGAL,        CEffetsScriptLexico::T_DEUX_POINTS,
};

} // namespace

void ScriptIntrouvable(const std::string& path, const std::string& nom)
{
    // Data names are matched without regard to case.
    std::string cle = host::DataRoot().string() + '|' + path;
    for (char& c : cle)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // The set lasts for the whole run. Its key holds the data root too, so the same path under
    // another root is reported again.
    static std::set<std::string> signales;
    if (!signales.insert(cle).second)
        return;
    const std::string text = "CEffetsScriptLexico() :\n " + nom + " Fichier script introuvable !!";
    MessageError(text.c_str());
}

CEffetsScriptLexico::CEffetsScriptLexico(const char* nom_fichier) : filename(nom_fichier)
{
    const std::string path = std::string(Path_Scripts) + nom_fichier;
    Vezaziz::console << "bufferName : " << path << std::endl;
    if (!ReadScript(path, "rb", datas)) {
        ScriptIntrouvable(path, filename);
        return;
    }
    file_read = true;
    Commence();
}

CEffetsScriptLexico::CEffetsScriptLexico(const char* texte, int longueur, const char* nom_fichier)
    : filename(nom_fichier)
{
    // file_read stays false here even for a good text: it tells only of a file this class opened.
    // A null text or a length of 0 or less leaves the buffer empty, and Commence then gives T_EOF.
    if (texte != nullptr && longueur > 0)
        datas.assign(texte, texte + strnlen(texte, static_cast<std::size_t>(longueur)));
    Commence();
}

void CEffetsScriptLexico::Commence()
{
    current_line = 1;
    idatas = 0;
    next_token();
}

void CEffetsScriptLexico::remove_spaces()
{
    while (idatas < datas.size() && IsBlank(datas[idatas])) {
        if (datas[idatas] == '\n')
            ++current_line;
        ++idatas;
    }
}

// Stops on the line feed and leaves it there, so that remove_spaces passes it and counts the line.
void CEffetsScriptLexico::remove_comments()
{
    while (idatas < datas.size() && datas[idatas] != '\n')
        ++idatas;
}

void CEffetsScriptLexico::next_token()
{
    remove_spaces();
    while (At(idatas) == '!') {
        // The line feed that ends the comment is a blank, and counted as one.
        remove_comments();
        remove_spaces();
    }
    if (idatas >= datas.size()) {
        current_token = T_EOF;
        return;
    }

    const int line = current_line;
    std::string text;
    const char first = datas[idatas];
    // Digits and '-' may follow the first character: "fire-2" is one token, while "2fire" gives
    // the number 2 and then "fire".
    if (IsLetter(first) || first == '_') {
        while (IsLetter(At(idatas)) || IsDigit(At(idatas)) || At(idatas) == '_' || At(idatas) == '-')
            text += datas[idatas++];
    } else if (IsDigit(first)) {
        while (IsDigit(At(idatas)))
            text += datas[idatas++];
    } else if (first == '\'') {
        ++idatas;
        // The character after the opening quote is taken whatever it is.
        // A line feed inside it is part of the text and is not counted as a
        // line.
        bool any = false;
        // Because of any, ''' gives a text of one quote. Without a closing quote the text runs to
        // the end of the input.
        while (idatas < datas.size() && (!any || datas[idatas] != '\'')) {
            text += datas[idatas++];
            any = true;
        }
        if (idatas < datas.size())
            ++idatas;
    } else {
        text += datas[idatas++];
    }

    // Moving the position to the end makes later calls give T_EOF too, until pre_compil starts
    // over; current_chaine keeps the text of the token before.
    if (text.size() > kLongueurTexte) {
        trop_long = true;
        ligne_trop_long = line;
        idatas = datas.size();
        current_token = T_EOF;
        return;
    }
    current_chaine = text;
    if (text.empty())
        return;

    // The first character decides the kind, quoted or not: '12 abc' is T_NUM with the value 12,
    // and 'loop' in quotes is still T_LOOP.
    const char c = text[0];
    if (IsDigit(c)) {
        current_token = T_NUM;
        long long value = 0;
        // The value stops at INT_MAX: 2147483648 reads as 2147483647. It is never above that
        // before the product, so long long has room for the result.
        for (std::size_t i = 0; i < text.size() && IsDigit(text[i]); ++i)
            value = value * 10 + (text[i] - '0') > INT_MAX ? INT_MAX : value * 10 + (text[i] - '0');
        current_number = static_cast<int>(value);
        return;
    }
    // strchr also finds the terminator, at index 8, past the eight kinds; the zero test keeps it
    // out.
    if (const char* p = std::strchr(kPunctuation, c); p != nullptr && c != '\0') {
        current_token = kPunctuationKinds[p - kPunctuation];
        return;
    }
    for (const Keyword& k : kKeywords) {
        if (host::EqualsNoCase(text, k.text)) {
            current_token = k.kind;
            return;
        }
    }
    if (IsLetter(c))
        current_token = T_CHAINE;
    // Any other text keeps the previous token's kind.
}

// ---- The include step ----

void CEffetsScriptLexico::pre_compil()
{
    // The result is built apart and moved in at the end, which lets the early return leave buffer,
    // position and table untouched.
    std::vector<char> combined;
    combined.reserve(datas.size());
    std::array<INCLUDES, kMaxIncludes> table;
    int count = 0;
    int line = 1;
    bool comment = false;
    for (std::size_t i = 0; i < datas.size();) {
        const char c = datas[i];
        if (c == '\n') {
            comment = false;
            ++line;
        } else if (c == '!') {
            comment = true;
        }
        // The length is tested before memcmp, which would otherwise read past the buffer. Once the
        // table is full, a further directive is copied like other text.
        const bool directive = !comment && count < kMaxIncludes && datas.size() - i >= kUseLength &&
                               std::memcmp(datas.data() + i, kUse, kUseLength) == 0;
        if (!directive) {
            combined.push_back(c);
            ++i;
            continue;
        }
        // "use ", then the name between the next two quotes; what stands
        // between "use " and the first quote goes.
        const auto quote = [&](std::size_t from) {
            const auto at = std::find(datas.begin() + static_cast<std::ptrdiff_t>(from), datas.end(), '\'');
            return static_cast<std::size_t>(at - datas.begin());
        };
        const std::size_t open = quote(i + kUseLength);
        const std::size_t close = open < datas.size() ? quote(open + 1) : datas.size();
        if (close >= datas.size() || close - open - 1 > kLongueurTexte)
            return;
        const std::string nom(datas.data() + open + 1, close - open - 1);
        // The lines between "use " and the name are still lines of this
        // file.
        line += static_cast<int>(std::count(datas.begin() + static_cast<std::ptrdiff_t>(i),
                                            datas.begin() + static_cast<std::ptrdiff_t>(close), '\n'));
        i = close + 1;
        const std::string path = std::string(Path_Scripts) + nom;
        std::vector<char> inclus;
        if (!ReadScript(path, "rt", inclus)) {
            ScriptIntrouvable(path, nom);
            continue;
        }
        INCLUDES& entry = table[static_cast<std::size_t>(count++)];
        entry.nom_inc = nom;
        entry.debut_includes = line;
        line += static_cast<int>(std::count(inclus.begin(), inclus.end(), '\n'));
        entry.fin_includes = line;
        // The inserted text is not scanned, so a directive inside an included script stays there
        // as plain text.
        combined.insert(combined.end(), inclus.begin(), inclus.end());
    }
    datas = std::move(combined);
    includes = std::move(table);
    nb_includes = count;
    trop_long = false;
    Commence();
}

const CEffetsScriptLexico::INCLUDES* CEffetsScriptLexico::InclusionOf(int line) const
{
    for (int i = 0; i < nb_includes; ++i) {
        const INCLUDES& inc = includes[static_cast<std::size_t>(i)];
        if (line >= inc.debut_includes && line <= inc.fin_includes)
            return &inc;
    }
    return nullptr;
}

int CEffetsScriptLexico::get_line() const
{
    if (const INCLUDES* inc = InclusionOf(current_line))
        return current_line - inc->debut_includes + 1;
    // An inclusion shares its first and last lines with this file: only
    // the line feeds it brought are lines of its own.
    int line = current_line;
    for (int i = 0; i < nb_includes; ++i) {
        const INCLUDES& inc = includes[static_cast<std::size_t>(i)];
        if (inc.fin_includes < current_line)
            line -= inc.fin_includes - inc.debut_includes;
    }
    return line;
}

const char* CEffetsScriptLexico::get_name_include() const
{
    const INCLUDES* inc = InclusionOf(current_line);
    return inc != nullptr ? inc->nom_inc.c_str() : filename.c_str();
}
