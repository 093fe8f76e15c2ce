// An elementary effect that a schedule runs on one part of an entity: a
// texture-atlas animation or a transparency animation. It keeps its own
// clock in seconds (or follows a scripted object's animation time), starts
// on its first step, and stops when its cycle ends; a stopped effect is
// finished until a loop of the schedule resets it.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/vector.h"
#include "game/entities/effects_script.h"

class CObjet;
class CPerso;

class CEffetsspeciaux {
public:
    CEffetsspeciaux() = default;
    // The state is copied; the clock starts again from zero.
    CEffetsspeciaux(const CEffetsspeciaux& other);
    CEffetsspeciaux& operator=(const CEffetsspeciaux&) = delete;
    virtual ~CEffetsspeciaux() = default;

    // One step on the part's element (null when the part has none).
    virtual void DoFrame(CMeshElement* element) = 0;
    virtual Vezaziz::CT2DVector<float> getOffset() const { return {0.0f, 0.0f}; }
    virtual Vezaziz::CT2DVector<float> getScale() const { return {1.0f, 1.0f}; }
    virtual void Stop();

    // Frames per second of the effect's clock; also the object's animation
    // speed.
    void FrameRate(int n);
    int GetFrameRate() const { return iFrameRate; }
    void Start();
    // The next step does not advance the time: what passes until the step
    // after is counted then.
    void Wait() { stoptime = true; }
    void SetObjet(CObjet* objet)
    {
        obj = objet;
        cible = effet_objet;
    }
    void SetPerso(CPerso* perso)
    {
        pers = perso;
        cible = effet_perso;
    }
    CObjet* GetObjet() const { return obj; }
    cibleEffet GetCible() const { return cible; }
    bool IsActif() const { return Actif; }
    bool IsFini() const { return fini; }
    void SetFini(bool value) { fini = value; }

protected:
    // Adds the seconds since the last step, unless a Wait holds it back.
    void PasDeTemps();
    // The effect's frame: iFrameRate × the effect's time, truncated.
    int FrameEffet() const;
    // The animation time of a scripted object, truncated; false when the
    // effect keeps its own clock.
    bool TempsObjet(int& frame) const;

    bool Actif = false;
    bool fini = false;
    cibleEffet cible = effet_objet;
    Vezaziz::CClock time;
    int iFrameRate = 30;
    int iDureeMax = 0;
    double currentTime = 0.0;
    int currentFrame = 0;
    int LastFrame = 0;
    CObjet* obj = nullptr;
    CPerso* pers = nullptr;
    bool stoptime = false;
};
