// A transparency animation: a colour computed from key colours (linear
// between keys, or a sine around the first key), whose mean is the
// opacity, and a blending kind that the renderer merges into the
// materials of the part. One cycle runs up to the last key's frame.
#pragma once

#include <string>
#include <vector>

#include "game/entities/effects_elementary.h"

class CTransparency : public CEffetsspeciaux {
public:
    // "aucune": the definition gives no type; no blending is asked for.
    enum type_transparence { additive = 0, additiveVar = 1, variable = 2, substractive = 3, substractiveVar = 4, aucune };
    enum type_variation { sinusoid = 0, linear = 1 };

    static constexpr int kClesMax = 4096;

    CTransparency(const std::vector<Champ>& champs, CObjet* objet);
    CTransparency(const std::vector<Champ>& champs, CPerso* perso);
    CTransparency(const CTransparency& other) = default;
    ~CTransparency() override = default;

    // Why the definition cannot be played, or null when it can.
    const char* Invalide() const { return invalide.empty() ? nullptr : invalide.c_str(); }

    void DoFrame(CMeshElement* element) override;
    void Stop() override;

    // The code the renderer merges into the material flags.
    unsigned GetTransparencyType() const;
    const Vezaziz::CT4DVector<float>& GetCurrentTransparency() const { return currentTransparency; }

private:
    void Remplit_champs(const std::vector<Champ>& champs);
    void Refuse(const std::string& raison);

    std::vector<Vezaziz::CT4DVector<float>> degreeRGB;
    Vezaziz::CT4DVector<float> variation;
    int speed = 0;
    int nb_keys = 0;
    std::vector<int> frame_key;
    type_transparence type = aucune;
    type_variation t_variation = linear;
    Vezaziz::CT4DVector<float> currentTransparency;
    CMeshElement* currentSubElement = nullptr;
    std::string invalide;
};

// The transparency that the records [first, last) show: the first running
// one, else the last finished one, else null.
const CTransparency* TransparenceMontree(const INFO_ELEMENTS* first, const INFO_ELEMENTS* last);
