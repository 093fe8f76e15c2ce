// The runtime light that the polygon pipeline lights meshes with: a type
// and option word, a placement frame, three colours (r, g, b, a in 0..1),
// attenuation values and a spot cone. The pipeline and the game's lights read
// and set the members directly.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/db_records.h"
#include "engine/core/frame.h"
#include "engine/core/vector.h"

namespace Vezaziz {

class CLight {
public:
    enum : int {
        none = 0,
        ambient = 1,
        directional = 2,
        parallelPoint = 4,
        point = 8,
        spot = 16,
        flash = 32,
        surface = 64,
        specular = 256,
        specularMask = 256,
        constantAttenuation = 0x1000,
        linearAttenuation = 0x3000,     // with the constant bit
        quadraticAttenuation = 0x5000,  // with the constant bit
        attenuationMask = 0x7000,
        objectAttenuation = 0x8000,
        disabled = 0x10000000,
        // Lit by distance ranges instead of coefficients (point and spot).
        range = 0x20000000,
        typeMask = 0x2000007F,
    };

    unsigned Tag() const { return iTag; }
    void Tag(unsigned tag) { iTag = tag; }
    int Type() const { return iFlag & typeMask; }
    int Flag() const { return iFlag; }
    void Flag(int flag) { iFlag = flag; }
    const std::string& Name() const { return iName; }
    void Name(const std::string& name) { iName = name; }
    const CT4DVector<float>& Ambient() const { return iAmbient; }
    void Ambient(const CT4DVector<float>& c) { iAmbient = c; }
    const CT4DVector<float>& Diffuse() const { return iDiffuse; }
    void Diffuse(const CT4DVector<float>& c) { iDiffuse = c; }
    const CT4DVector<float>& Specular() const { return iSpecular; }
    void Specular(const CT4DVector<float>& c) { iSpecular = c; }
    float ConstantAttenuation() const { return iConstantAttenuation; }
    void ConstantAttenuation(float a) { iConstantAttenuation = a; }
    float LinearAttenuation() const { return iLinearAttenuation; }
    void LinearAttenuation(float a) { iLinearAttenuation = a; }
    float QuadraticAttenuation() const { return iQuadraticAttenuation; }
    void QuadraticAttenuation(float a) { iQuadraticAttenuation = a; }
    // The spot exponent.
    float Exponent() const { return iPower; }
    void Exponent(float e) { iPower = e; }
    float CutOff() const { return iCutoffAngle; }
    void CutOff(float angle)
    {
        iCutoffAngle = angle;
        iCosCutoffAngle = std::cos(angle);
    }
    float CosCutOff() const { return iCosCutoffAngle; }
    C3DFrame& Frame() { return iFrame; }
    const C3DFrame& Frame() const { return iFrame; }

    // The attenuation factor at a distance, by the attenuation bits:
    // 1 / (constant + linear·d + quadratic·d²) over the terms they select.
    float Attenuation(float distance) const
    {
        if (!(iFlag & attenuationMask))
            return 1.0f;
        float denominator = iConstantAttenuation;
        if ((iFlag & linearAttenuation) == linearAttenuation)
            denominator += iLinearAttenuation * distance;
        if ((iFlag & quadraticAttenuation) == quadraticAttenuation)
            denominator += iQuadraticAttenuation * distance * distance;
        return 1.0f / denominator;
    }
    float Attenuation(const CT3DVector<float>& offset) const { return Attenuation(offset.Length()); }

    int iFlag = ambient;
    C3DFrame iFrame;
    CT4DVector<float> iAmbient;
    CT4DVector<float> iDiffuse;
    CT4DVector<float> iSpecular;
    float iConstantAttenuation = 1.0f;
    float iLinearAttenuation = 0.0f;
    float iQuadraticAttenuation = 0.0f;
    float iCutoffAngle = 0.0f;  // radians
    float iCosCutoffAngle = 1.0f;
    float iPower = 1.0f;
    unsigned int iTag = 0;
    std::string iName;
};

// Fills a light (normally default-built) from a database record: the
// record's flag bits remapped, the colours as floats (diffuse times the
// record's power), the attenuations the record sets, and the record's
// placement taken as global.
void BuildLight(const CDBLight& record, CLight& light);

} // namespace Vezaziz
