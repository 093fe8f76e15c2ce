#include "game/entities/effects_lexer.h"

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
    std::unique_ptr<jfile::JFILE, int (*)(jfile::JFILE*)> file(jfile::fopen(path.c_str(), "rb"), jfile::fclose);
    if (!file) {
        ScriptIntrouvable(path, filename);
        return;
    }
    jfile::fseek(file.get(), 0, 2);
    const long size = jfile::ftell(file.get());
    jfile::fseek(file.get(), 0, 0);
    datas.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    const int read = datas.empty() ? 0 : jfile::fread(datas.data(), 1, static_cast<unsigned>(datas.size()), file.get());
    datas.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    // The text ends at its first zero byte, as a caller's text does (an
    // empty file has no bytes to look at).
    if (!datas.empty())
        datas.resize(strnlen(datas.data(), datas.size()));
    file_read = true;
    Commence();
}

CEffetsScriptLexico::CEffetsScriptLexico(const char* texte, int longueur, const char* nom_fichier)
    : filename(nom_fichier)
{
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

void CEffetsScriptLexico::SkipBlanks()
{
    while (idatas < datas.size() && IsBlank(datas[idatas])) {
        if (datas[idatas] == '\n')
            ++current_line;
        ++idatas;
    }
}

void CEffetsScriptLexico::next_token()
{
    SkipBlanks();
    while (At(idatas) == '!') {
        while (idatas < datas.size() && datas[idatas] != '\n')
            ++idatas;
        if (idatas < datas.size()) {
            ++idatas;
            ++current_line;
        }
        SkipBlanks();
    }
    if (idatas >= datas.size()) {
        current_token = T_EOF;
        return;
    }

    const int line = current_line;
    std::string text;
    const char first = datas[idatas];
    if (IsLetter(first) || first == '_') {
        while (IsLetter(At(idatas)) || IsDigit(At(idatas)) || At(idatas) == '_' || At(idatas) == '-')
            text += datas[idatas++];
    } else if (IsDigit(first)) {
        while (IsDigit(At(idatas)))
            text += datas[idatas++];
    } else if (first == '\'') {
        ++idatas;
        // The character after the opening quote is taken whatever it is.
        bool any = false;
        while (idatas < datas.size() && (!any || datas[idatas] != '\'')) {
            if (datas[idatas] == '\n')
                ++current_line;
            text += datas[idatas++];
            any = true;
        }
        if (idatas < datas.size())
            ++idatas;
    } else {
        text += datas[idatas++];
    }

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

    const char c = text[0];
    if (IsDigit(c)) {
        current_token = T_NUM;
        long long value = 0;
        for (std::size_t i = 0; i < text.size() && IsDigit(text[i]); ++i)
            value = value * 10 + (text[i] - '0') > INT_MAX ? INT_MAX : value * 10 + (text[i] - '0');
        current_number = static_cast<int>(value);
        return;
    }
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
