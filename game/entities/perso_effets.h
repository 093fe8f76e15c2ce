// The effect player of a character running a character effect: it reads
// the character schedule script for that character (one record per part,
// all sharing one tree and one set of effects) and plays it on a clock in
// seconds, in steps of the character's frame rate once a second.
#pragma once

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/vector.h"
#include "game/entities/effects_script.h"
#include "game/entities/vector_class.h"

class CPerso;

class CPersoEffets : public CVectorClass<CPersoEffets> {
public:
    // Binds the character and reads "Scripts\" + script + ".ses".
    CPersoEffets(const char* script, CPerso* perso);
    ~CPersoEffets() override = default;
    CPersoEffets(const CPersoEffets&) = delete;
    CPersoEffets& operator=(const CPersoEffets&) = delete;

    // One schedule step; false once a part's schedule has finished.
    bool DoFrame();
    void Wait();
    void Init() { currentFrame = LastFrame = 0; }
    void Termine();

    // What the running effects give, over all the parts.
    Vezaziz::CT2DVector<float> getOffset() const;
    Vezaziz::CT2DVector<float> getScale() const;
    Vezaziz::CT4DVector<float> getAlpha() const;
    unsigned getTransparency() const;

    CPerso* GetPerso() const { return Perso; }
    const CListeInfos& GetOrdonnancement() const { return *Ordonnancement; }

private:
    Vezaziz::CClock time;
    CPerso* Perso;
    std::string nom_script;
    std::shared_ptr<CListeInfos> Ordonnancement;
    int LastFrame = 0;
    int currentFrame = 0;
};
