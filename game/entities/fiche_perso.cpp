#include "game/entities/fiche_perso.h"

#include <cstdio>

#include "game/entities/record_io.h"
#include "game/shell/log.h"
#include "media/bigfile/jfile.h"

using namespace record;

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
    bool ok = WriteF32(file, taille);
    for (int v : {pointsSableMaxi, pointsSable, pointsJadGarrulMaxi, pointsJadGarrul, vitesseDeplacementMax,
                  vitesseDeplacementNormale, vitesseDeplacement, nbTirBlessureGrave, armure, invincibilite})
        ok = ok && WriteI32(file, v);
    ok = ok && WriteString(file, lieuTeleport) && WriteBool(file, trackLieuTeleport) &&
         WriteI32(file, cameraTeleport);
    ok = ok && reactionSort.size() <= 0xFFFF && WriteU16(file, static_cast<std::uint16_t>(reactionSort.size()));
    for (const SReactionSort& r : reactionSort)
        ok = ok && WriteI32(file, r.numSort) && WriteF32(file, r.valDuree) && WriteF32(file, r.valReaction);
    ok = ok && sortArme.size() <= 0xFFFF && WriteU16(file, static_cast<std::uint16_t>(sortArme.size()));
    for (const SSortArme& s : sortArme)
        ok = ok && WriteI32(file, s.numSort) && WriteF32(file, s.precision) && WriteF32(file, s.rapidite) &&
             WriteI32(file, s.degats);
    return ok;
}

bool CFichePerso::load(std::FILE* file)
{
    // Read whole into a scratch sheet, so that a short record changes nothing.
    CFichePerso read(false);
    bool ok = ReadF32(file, read.taille);
    for (int* v : {&read.pointsSableMaxi, &read.pointsSable, &read.pointsJadGarrulMaxi, &read.pointsJadGarrul,
                   &read.vitesseDeplacementMax, &read.vitesseDeplacementNormale, &read.vitesseDeplacement,
                   &read.nbTirBlessureGrave, &read.armure, &read.invincibilite})
        ok = ok && ReadI32(file, *v);
    ok = ok && ReadString(file, read.lieuTeleport) && ReadBool(file, read.trackLieuTeleport) &&
         ReadI32(file, read.cameraTeleport);
    std::uint16_t count = 0;
    ok = ok && ReadU16(file, count);
    for (unsigned i = 0; ok && i < count; ++i) {
        SReactionSort r;
        ok = ReadI32(file, r.numSort) && ReadF32(file, r.valDuree) && ReadF32(file, r.valReaction);
        read.reactionSort.push_back(r);
    }
    ok = ok && ReadU16(file, count);
    for (unsigned i = 0; ok && i < count; ++i) {
        SSortArme s;
        ok = ReadI32(file, s.numSort) && ReadF32(file, s.precision) && ReadF32(file, s.rapidite) &&
             ReadI32(file, s.degats);
        read.sortArme.push_back(s);
    }
    if (!ok)
        return false;
    // The name and the side are not in the record.
    read.nomPerso = nomPerso;
    read.camp = camp;
    *this = read;
    lieuTeleport = std::move(read.lieuTeleport);
    trackLieuTeleport = read.trackLieuTeleport;
    cameraTeleport = read.cameraTeleport;
    return true;
}
