// A character sheet: size, two point pools with their maxima, speeds,
// armour, side, invulnerability, teleport place, reactions to spells and
// weapon spells, with its record in the saved-game encoding. Sheets built
// with registration on are listed in the sheet registry.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "game/entities/vector_class.h"

namespace jfile {
struct JFILE;
}

struct SReactionSort {
    int numSort = 0;
    float valDuree = 0.0f;
    float valReaction = 0.0f;
};

struct SSortArme {
    int numSort = 0;
    float precision = 0.0f;
    float rapidite = 0.0f;
    int degats = 0;
};

class CFichePerso : public CVectorClass<CFichePerso> {
public:
    explicit CFichePerso(bool registered = true) : CVectorClass<CFichePerso>(registered) {}
    CFichePerso(const CFichePerso&) = delete;
    ~CFichePerso() override = default;

    // Copies the name, the numbers and the spell lists; the teleport place
    // is not copied (empty, untracked, camera 1).
    CFichePerso& operator=(const CFichePerso& other);

    // The sheet file only has to open: 0 when it does not, else -1.
    static int LoadAllFichesFromFile(const std::string& file);
    static int LoadAllFichesFromFile(jfile::JFILE* file);
    // 1 when the file opens (the sheet is unchanged), else an error box and
    // 0.
    int LoadFromFile(const std::string& file, const std::string& name);
    int LoadFromFile(jfile::JFILE* file, const std::string& name);
    // Deletes every registered sheet, the last registered first.
    static void UnloadAllFiches();

    // The sheet record (without nomPerso and camp); false on a short or
    // corrupt record, which leaves the sheet as it was.
    bool save(std::FILE* file) const;
    bool load(std::FILE* file);

    std::string nomPerso;
    float taille = 0.0f;
    int pointsSableMaxi = 0;
    int pointsSable = 0;
    int pointsJadGarrulMaxi = 0;
    int pointsJadGarrul = 0;
    int vitesseDeplacementMax = 0;
    int vitesseDeplacementNormale = 0;
    int vitesseDeplacement = 0;
    int nbTirBlessureGrave = 0;
    int armure = 0;
    int camp = 0;
    int invincibilite = 0;
    std::string lieuTeleport;
    bool trackLieuTeleport = false;
    int cameraTeleport = 0;
    std::vector<SReactionSort> reactionSort;
    std::vector<SSortArme> sortArme;
};
