// The table of places: which decors belong to which place, each decor's
// code (the name every other part gives a decor) and its ground type, read
// from the places file "Lieux\" + file name in the general archive. Lines
// end in CR LF (a lone LF or CR is taken as well); a line holding "[" names
// the place of the lines after it; the others read "decor name, code,
// ground type", the code upper-cased.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <utility>

struct SDecor {
    std::string nomLieu;
    std::string nomDecor;
    std::string prefixeDecor;
    std::string typeSol;
};

// Appends the entries of a places text to the list. Lines of more than
// 1023 characters are cut there; decor lines with fewer than two commas
// are skipped.
void ParseLieux(const char* text, std::size_t size, std::list<SDecor>& entries);

class CLieux {
public:
    // Never fails: problems are written to the console and leave the table
    // empty.
    explicit CLieux(const std::string& fileLieux);
    // An empty table (for tools and tests).
    CLieux() = default;

    // The place and ground type of the first entry with the code, the long
    // decor name of the last; (empty, false) for none. Codes compare exactly.
    std::pair<std::string, bool> GetLieu(const std::string& prefixe);
    std::pair<std::string, bool> GetNatureSol(const std::string& prefixe);
    std::pair<std::string, bool> GetDecor(const std::string& prefixe);
    std::string GetLieuCourant() const { return lieuCourant; }
    void SetLieuCourant(const std::string& lieu) { lieuCourant = lieu; }
    std::list<SDecor>& GetListe() { return lieuxDecor; }

    std::list<SDecor> lieuxDecor;
    std::string lieuCourant;
    std::pair<std::string, bool> p;
};

extern CLieux* pCLieux;
