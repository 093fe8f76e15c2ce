// A texture-atlas animation: the images of an atlas shown one after the
// other by moving the texture offset, images left to right, then top to
// bottom. The frames of one cycle ("Duree") are shared among the images as
// evenly as they divide. On an object the animation plays one cycle; on a
// character it cycles for ever.
#pragma once

#include <string>
#include <vector>

#include "game/entities/effects_elementary.h"

class CMappingAnim : public CEffetsspeciaux {
public:
    // Caps of what a definition may ask for.
    static constexpr unsigned kImagesMax = 4096;
    static constexpr unsigned kDureeMax = 1u << 20;
    static constexpr unsigned kSequencesMax = 4096;

    CMappingAnim(const std::vector<Champ>& champs, CObjet* objet);
    CMappingAnim(const std::vector<Champ>& champs, CPerso* perso);
    CMappingAnim(const CMappingAnim& other) = default;
    ~CMappingAnim() override;

    // Why the definition cannot be played, or null when it can.
    const char* Invalide() const { return invalide.empty() ? nullptr : invalide.c_str(); }

    void DoFrame(CMeshElement* element) override;
    Vezaziz::CT2DVector<float> getOffset() const override;
    Vezaziz::CT2DVector<float> getScale() const override;
    void Stop() override;

    unsigned CurrentImage() const { return iCurrentImage; }
    unsigned ImageNumber() const { return iImageNumber; }
    const std::vector<unsigned>& DureeImage() const { return iDureeImage; }
    const std::vector<unsigned>& Images() const { return FrameImage; }
    unsigned SequenceNumber() const { return iSequenceNumber; }

private:
    void Remplit_champs(const std::vector<Champ>& champs);
    void Refuse(const std::string& raison);

    unsigned iImageNumber = 0;
    std::vector<unsigned> iDureeImage;
    std::vector<unsigned> FrameImage;
    unsigned iCurrentImage = 0;
    unsigned iCurrentSequence = 0;
    unsigned iSequenceNumber = 0;
    std::vector<unsigned> iSequenceBegin;
    std::vector<unsigned> iSequenceEnd;
    unsigned nbImageX = 0;
    unsigned nbImageY = 0;
    unsigned duree_totale = 0;
    Vezaziz::CT2DVector<float> iScale;
    bool RandomAnim = false;
    std::string invalide;
};

// The first running texture animation among the effects of the records
// [first, last), or null.
const CEffetsspeciaux* MappingActif(const INFO_ELEMENTS* first, const INFO_ELEMENTS* last);
