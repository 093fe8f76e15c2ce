// Tokens of the effect scripts: effect headers (".eff") and schedule
// scripts (".ses"). Keywords are compared without regard to case; "!"
// starts a comment line; a quoted text ('...') may hold any character.
// A token's text holds at most 49 characters: a longer one stops the
// input there (the token is T_EOF from then on) and is remembered, so that
// the reader can refuse the script with its line.
#pragma once

#include <string>
#include <vector>

class CEffetsScriptLexico {
public:
    enum token {
        T_MAPPING = 0,
        T_TRANSPARENCY = 1,
        T_PALETTE = 2,
        T_PARTICLES = 3,
        T_ACC_OUV = 4,
        T_ACC_FERM = 5,
        T_PARENT_OUV = 6,
        T_PARENT_FERM = 7,
        T_EGAL = 8,
        T_MAIN = 9,
        T_LOOP = 10,
        T_PARALLEL = 11,
        T_FRAME = 12,
        T_DEUX_POINTS = 13,
        T_POINT_VIRG = 14,
        T_VIRG = 15,
        T_NUM = 16,
        T_CHAINE = 17,
        T_EOF = 18,
    };

    static constexpr std::size_t kLongueurTexte = 49;

    // Reads "Scripts\" + nom_fichier whole; a missing file is reported (once
    // a run for each file of the data folder) and gives T_EOF only
    // (IsFileRead false).
    explicit CEffetsScriptLexico(const char* nom_fichier);
    // A text the caller has read: it ends at its length or at its first
    // zero byte. nom_fichier names it in messages.
    CEffetsScriptLexico(const char* texte, int longueur, const char* nom_fichier = "");
    virtual ~CEffetsScriptLexico() = default;
    CEffetsScriptLexico(const CEffetsScriptLexico&) = delete;
    CEffetsScriptLexico& operator=(const CEffetsScriptLexico&) = delete;

    void next_token();
    token get_token() const { return current_token; }
    const char* get_chaine() const { return current_chaine.c_str(); }
    int get_number() const { return current_number; }
    int get_line() const { return current_line; }
    const char* get_name_include() const { return filename.c_str(); }
    bool IsFileRead() const { return file_read; }

    // A token longer than its width stopped the input; the line it began
    // on.
    bool TexteTropLong() const { return trop_long; }
    int LigneTropLong() const { return ligne_trop_long; }

private:
    void Commence();
    char At(std::size_t i) const { return i < datas.size() ? datas[i] : '\0'; }
    void SkipBlanks();

    std::string filename;
    token current_token = T_EOF;
    std::string current_chaine;
    int current_number = 0;
    std::vector<char> datas;  // the text, without its terminator
    std::size_t idatas = 0;
    int current_line = 1;
    bool file_read = false;
    bool trop_long = false;
    int ligne_trop_long = 0;
};

// Reports that the script file (its path under the data folder) is missing,
// the first time only: level code and saved games look the same effect up
// again and again, and one line says it.
void ScriptIntrouvable(const std::string& path, const std::string& nom);
