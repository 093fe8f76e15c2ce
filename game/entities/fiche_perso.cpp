/*
 * Copies character sheets and moves them to and from the saved-game record. The record has no
 * field names, so save and load must go through the same fields, with the same types, in the same
 * order. load fills a scratch sheet and hands it over through operator= only once everything has
 * been read. The functions that take a sheet file's name only test that it opens; they read no
 * values from it.
 */
#include "game/entities/fiche_perso.h"

#include <cstdio>

#include "game/common/log.h"
#include "game/common/saved_game_io.h"
#include "media/bigfile/jfile.h"

CFichePerso& CFichePerso::operator=(const CFichePerso& other)
{
    if (this == &other)
        return *this;
    nomPerso = other.nomPerso;
    taille = other.taille;
    pointsSableMaxi = other.pointsSableMaxi;
    pointsSable = other.pointsSable;
    pointsJadGarrulMaxi = other.pointsJadGarrulMaxi;
    pointsJadGarrul = other.pointsJadGarrul;
    vitesseDeplacementMax = other.vitesseDeplacementMax;
    vitesseDeplacementNormale = other.vitesseDeplacementNormale;
    vitesseDeplacement = other.vitesseDeplacement;
    nbTirBlessureGrave = other.nbTirBlessureGrave;
    armure = other.armure;
    camp = other.camp;
    invincibilite = other.invincibilite;
    // The teleport place belongs to one sheet and is reset in the copy. load depends on this
    // knowledge: it has to put the three fields back after assigning.
    lieuTeleport.clear();
    trackLieuTeleport = false;
    cameraTeleport = 1;
    reactionSort = other.reactionSort;
    sortArme = other.sortArme;
    return *this;
}

int CFichePerso::LoadAllFichesFromFile(const std::string& file)
{
    jfile::JFILE* opened = jfile::fopen(file.c_str(), "rt");
    if (opened == nullptr)
        return 0;
    // The file is closed unread; -1 is the result for a file that opens, so callers must not test
    // for a positive value.
    jfile::fclose(opened);
    return -1;
}

int CFichePerso::LoadAllFichesFromFile(jfile::JFILE*) { return -1; }

int CFichePerso::LoadFromFile(const std::string& file, const std::string&)
{
    jfile::JFILE* opened = jfile::fopen(file.c_str(), "rt");
    if (opened == nullptr) {
        const std::string text =
            "CFichePerso::LoadFromFile(string const &, string const &) : le fichier " + file + " ne s'ouvre pas.";
        MessageError(text.c_str());
        return 0;
    }
    jfile::fclose(opened);
    return 1;
}

int CFichePerso::LoadFromFile(jfile::JFILE*, const std::string&) { return 1; }

void CFichePerso::UnloadAllFiches() { DeleteAll(); }

bool CFichePerso::save(std::FILE* file) const
{
    // Each step is chained on ok, so the first failed write stops all the following ones. What was
    // already written stays in the file, so a false result can leave a partial record behind.
    bool ok = SaveFloat(taille, file);
    for (int v : {pointsSableMaxi, pointsSable, pointsJadGarrulMaxi, pointsJadGarrul, vitesseDeplacementMax,
                  vitesseDeplacementNormale, vitesseDeplacement, nbTirBlessureGrave, armure, invincibilite})
        ok = ok && SaveVar(v, file);
    ok = ok && SaveString(lieuTeleport, file) && SaveBool(trackLieuTeleport, file) && SaveVar(cameraTeleport, file);
    // The count takes 16 bits. A list of more than 65535 entries makes the save fail rather than
    // store a cut count that load would misread. Two reactions are written as the count 2, then
    // twice an int and two floats.
    ok = ok && reactionSort.size() <= 0xFFFF && SaveShort(static_cast<std::uint16_t>(reactionSort.size()), file);
    for (const SReactionSort& r : reactionSort)
        ok = ok && SaveVar(r.numSort, file) && SaveFloat(r.valDuree, file) && SaveFloat(r.valReaction, file);
    ok = ok && sortArme.size() <= 0xFFFF && SaveShort(static_cast<std::uint16_t>(sortArme.size()), file);
    for (const SSortArme& s : sortArme)
        ok = ok && SaveVar(s.numSort, file) && SaveFloat(s.precision, file) && SaveFloat(s.rapidite, file) &&
             SaveVar(s.degats, file);
    return ok;
}

bool CFichePerso::load(std::FILE* file)
{
    // Read whole into a scratch sheet, so that a short record changes nothing.
    CFichePerso read(false);
    bool ok = LoadFloat(read.taille, file);
    // This list must match the one in save entry for entry; swapping two of them would exchange
    // their values without any read failing.
    for (int* v : {&read.pointsSableMaxi, &read.pointsSable, &read.pointsJadGarrulMaxi, &read.pointsJadGarrul,
                   &read.vitesseDeplacementMax, &read.vitesseDeplacementNormale, &read.vitesseDeplacement,
                   &read.nbTirBlessureGrave, &read.armure, &read.invincibilite})
        ok = ok && LoadVar(*v, file);
    ok = ok && LoadStringA(read.lieuTeleport, file) && LoadBool(read.trackLieuTeleport, file) &&
         LoadVar(read.cameraTeleport, file);
    std::uint16_t count = 0;
    ok = ok && LoadShort(count, file);
    // The loop stops at the first failed read, so a large count in a short file does not run to
    // its end. The entry being read is still added, but only to the scratch sheet, which is then
    // dropped.
    for (unsigned i = 0; ok && i < count; ++i) {
        SReactionSort r;
        ok = LoadVar(r.numSort, file) && LoadFloat(r.valDuree, file) && LoadFloat(r.valReaction, file);
        read.reactionSort.push_back(r);
    }
    // The same variable is used again for the weapon spells; if the read fails, ok is false and
    // the loop below does not start.
    ok = ok && LoadShort(count, file);
    for (unsigned i = 0; ok && i < count; ++i) {
        SSortArme s;
        ok = LoadVar(s.numSort, file) && LoadFloat(s.precision, file) && LoadFloat(s.rapidite, file) &&
             LoadVar(s.degats, file);
        read.sortArme.push_back(s);
    }
    // Nothing in this sheet has changed up to here. The position in the file has moved, though,
    // and is not restored.
    if (!ok)
        return false;
    // The name and the side are not in the record.
    read.nomPerso = nomPerso;
    // The assignment below copies the name and the side too, so the scratch sheet must hold the
    // present ones or they would be replaced by its defaults.
    read.camp = camp;
    *this = read;
    // These must come after the assignment, which has just reset them to empty, untracked and
    // camera 1.
    lieuTeleport = std::move(read.lieuTeleport);
    trackLieuTeleport = read.trackLieuTeleport;
    cameraTeleport = read.cameraTeleport;
    return true;
}
