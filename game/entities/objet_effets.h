// An object made for one object line of a running effect instance. It
// holds its own copy of the line's schedules, one per part of its model,
// with its own copies of their effects, and plays them on its animation
// time from the moment it is activated. The renderer asks it, part by
// part, for the texture offset and the colour and blending that its
// running effects produce.
#pragma once

#include "engine/core/vector.h"
#include "game/entities/effects_script.h"
#include "game/entities/objet.h"

class CEffets;

class CObjetEffets : public CObjet {
public:
    // Binds the model and copies the parsed schedules (null: none).
    CObjetEffets(CObjet** list, CType** types, const char* name, const char* model, const CListeInfos* arb);
    // Binds the model; the script is opened and not read: no schedule.
    CObjetEffets(CObjet** list, CType** types, const char* name, const char* model, const char* script);
    ~CObjetEffets() override;

    // The schedule clock starts (the object becomes active).
    void Init();
    // Effects that no longer run are reset (the object becomes inactive).
    void Termine();
    // One schedule step; false once a part's schedule has finished.
    bool DoFrame();
    // The next time step of every effect is held back.
    void Wait();

    // What the running effects of the part at that position give.
    Vezaziz::CT2DVector<float> getOffset(int row) const;
    Vezaziz::CT2DVector<float> getScale() const { return {1.0f, 1.0f}; }
    Vezaziz::CT4DVector<float> getAlpha(int row) const;
    unsigned getTransparency(int row) const;

    void setZBuffer(bool value) { zbuffer = value; }
    bool HasZbuffer() const { return zbuffer; }
    const CListeInfos& GetOrdonnancement() const { return Ordonnancement; }
    int GetCurrentFrame() const { return currentFrame; }

    // Another object of the instance is going: its starts are dropped.
    void OublieObjet(const CObjetEffets* objet);

    bool terminated = false;
    // The effect whose instance holds the object; told when the object is
    // deleted by anyone else.
    CEffets* proprietaire = nullptr;

private:
    const INFO_ELEMENTS* Record(int row) const;

    CListeInfos Ordonnancement;
    CListeInfos OrdonnancementBackup;
    int LastFrame = 0;
    int currentFrame = 0;
    bool zbuffer = false;
};
