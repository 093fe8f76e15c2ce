// Tokens of the effect scripts: effect headers (".eff") and schedule
// scripts (".ses"). Keywords are compared without regard to case; "!"
// starts a comment line; a quoted text ('...') may hold any character.
// A token's text holds at most 49 characters: a longer one stops the
// input there (the token is T_EOF from then on) and is remembered, so that
// the reader can refuse the script with its line.
//
// The include step (pre_compil) is there for script authors; the game's own
// readers never ask for it. It replaces every "use 'name'" outside a
// comment by the whole text of "Scripts\" + name, and the lines of the
// combined text are then told back in the file they came from (get_line,
// get_name_include).
#pragma once

#include <array>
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

    // One inclusion of the combined text: the included file's name and the
    // first and last line it takes there.
    struct INCLUDES {
        std::string nom_inc;
        int debut_includes = 0;
        int fin_includes = 0;
    };
    static constexpr int kMaxIncludes = 10;

    void next_token();
    token get_token() const { return current_token; }
    const char* get_chaine() const { return current_chaine.c_str(); }
    int get_number() const { return current_number; }
    // The line of the current position in the file that holds it, and that
    // file's name.
    int get_line() const;
    const char* get_name_include() const;
    bool IsFileRead() const { return file_read; }

    // Replaces each "use " followed by a quoted name, outside comments, by
    // the text of that script (at most kMaxIncludes of them; a name of more
    // than kLongueurTexte characters, or a directive without its two
    // quotes, leaves the whole text as it was), then reads again from the
    // start. A missing script is reported and its directive dropped.
    void pre_compil();
    // Blanks, and the rest of a comment line; next_token does both itself.
    void remove_spaces();
    void remove_comments();
    int GetNbIncludes() const { return nb_includes; }
    const INCLUDES& GetInclude(int i) const { return includes[static_cast<std::size_t>(i)]; }

    // A token longer than its width stopped the input; the line it began
    // on.
    bool TexteTropLong() const { return trop_long; }
    int LigneTropLong() const { return ligne_trop_long; }

private:
    void Commence();
    char At(std::size_t i) const { return i < datas.size() ? datas[i] : '\0'; }
    // The inclusion that holds a line of the combined text, or null.
    const INCLUDES* InclusionOf(int line) const;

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
    int nb_includes = 0;
    std::array<INCLUDES, kMaxIncludes> includes;
};

// Reports that the script file (its path under the data folder) is missing,
// the first time only: level code and saved games look the same effect up
// again and again, and one line says it.
void ScriptIntrouvable(const std::string& path, const std::string& nom);
