/*
 * Fills a light from its database record, translating the flag bits, folding power into the
 * diffuse colour and placing the frame in world space.
 */
#include "engine/core/light.h"

namespace Vezaziz {

void BuildLight(const CDBLight& record, CLight& light)
{
    light.iName = record.name;

    static constexpr std::pair<std::uint32_t, int> kBits[] = {
        {CDBLight::ambient, CLight::ambient},
        {CDBLight::directional, CLight::directional},
        {CDBLight::parallelPoint, CLight::parallelPoint},
        {CDBLight::point, CLight::point},
        {CDBLight::spot, CLight::spot},
        {CDBLight::specular, CLight::specular},
        {CDBLight::constantAttenuation, CLight::constantAttenuation},
        {CDBLight::linearAttenuation, CLight::linearAttenuation},
        {CDBLight::quadraticAttenuation, CLight::quadraticAttenuation},
        {CDBLight::range, CLight::range},
    };
    // Starts from zero, so bits the light had before and record bits that are not in the table are
    // both dropped.
    int flag = 0;
    for (const auto& [from, to] : kBits)
        if (record.flag & from)
            flag |= to;
    light.iFlag = flag;

    light.iAmbient = record.ambientColor;
    light.iDiffuse = CT4DVector<float>(record.diffuseColor) * record.power;
    light.iSpecular = record.specularColor;
    // A zero constant term is refused, while zero linear and quadratic terms are taken; a refused
    // value leaves what the light already held.
    if (record.constantAttenuationValue > 0.0f)
        light.iConstantAttenuation = record.constantAttenuationValue;
    if (record.linearAttenuationValue >= 0.0f)
        light.iLinearAttenuation = record.linearAttenuationValue;
    if (record.quadraticAttenuationValue >= 0.0f)
        light.iQuadraticAttenuation = record.quadraticAttenuationValue;
    light.iPower = 4.0f;
    light.iCutoffAngle = record.cutoffAngle;
    // std::cos takes radians, so the record's angle must be in radians; change the angle and its
    // stored cosine together.
    light.iCosCutoffAngle = std::cos(record.cutoffAngle);
    light.iFrame.Rotation(C3DFrame::World(), record.rotation);
    light.iFrame.Translation(C3DFrame::World(), record.translation);
}

} // namespace Vezaziz
