// The base of every character: spells and shots (present as operations
// that do nothing and report failure), the character's own sheet, and the
// state of its last door passage, written by the door handling.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "game/entities/fiche_perso.h"

class CSort;
class CPerso;

class CDonneeSpecifique {
public:
    CDonneeSpecifique() : ficheperso(false) {}

    // The tail of the character's state record.
    bool save(std::FILE* file) const;
    bool load(std::FILE* file);

    bool VerifieCorpsSpectral() { return false; }
    bool VerifieManaTir() { return false; }
    bool CreeTir(int, CPerso&) { return false; }
    bool CreeEffetLanceur(int) { return false; }
    bool CreeEffetCible(int, CPerso&) { return false; }
    void SupprimeManaTir() {}
    void ChangeFichePerso(const CFichePerso&) {}
    bool Tir(CPerso&) { return false; }
    bool Tir2(int, CPerso&) { return false; }
    bool Lancer(double, double, CPerso*) { return false; }
    bool Lancer2(double, double, CPerso*) { return false; }

    std::vector<CSort const* const*> sorts;
    CSort const* const* sortSelected = nullptr;
    // Not in the sheet registry.
    CFichePerso ficheperso;
    Vezaziz::CClock clockTir;
    bool bHandicapCorpsSpectral = false;
    std::vector<CSort const* const*> sortsSubit;
    // Set by the door handling when the character has just gone through a
    // door into another decor.
    bool passageDecor = false;
    int passagePorte = 0;
    std::string porte1, porte2, decorArrivee;
};
