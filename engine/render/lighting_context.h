// One light prepared for one object: placed in the space the object is lit
// in (its own local space, or camera space for deformed geometry), its
// colours on the 0–255 scale, and the light's colours times the current
// material's. Range lights keep their start and end distances in the
// constant and linear attenuation and reciprocals in the other fields.
#pragma once

#include <cstdint>

#include "engine/core/vector.h"

namespace Vezaziz {

class CLightingContext {
public:
    CT3DVector<float> position;
    float attenuation = 0.0f;
    CT3DVector<float> direction;
    std::int32_t flag = 0;  // the light's type and attenuation bits
    CT4DVector<float> diffuseColor;   // light diffuse × material diffuse
    CT4DVector<float> specularColor;  // material specular × light specular
    float constantAttenuation = 0.0f;
    float linearAttenuation = 0.0f;
    float quadraticAttenuation = 0.0f;
    float spotExponent = 0.0f;
    CT4DVector<float> sourceAmbientColor;
    CT4DVector<float> sourceDiffuseColor;
    CT4DVector<float> sourceSpecularColor;
    float materialExponent = 0.0f;
    float cosCutOff = 0.0f;
};

// Adds one context's diffuse contribution at a point with a unit normal.
void Light(CT4DVector<float>& colour, const CLightingContext& context, const CT3DVector<float>& point,
           const CT3DVector<float>& normal);
// Adds one context's specular highlight seen from the eye (Blinn's half
// vector).
void Specular(CT4DVector<float>& colour, const CLightingContext& context, const CT3DVector<float>& eye,
              const CT3DVector<float>& point, const CT3DVector<float>& normal);

} // namespace Vezaziz
