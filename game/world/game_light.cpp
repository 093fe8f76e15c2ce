/*
 * Manages the game lights: their linked list, their presence in the two scene pipelines, and their
 * stream record. Outside the frame renderer's work, a light is meant to be in the pipelines just
 * when it is on and not a shadow light. SetActif and SetOmbre each change one of these two
 * conditions and add or remove the light only if the other allows it. The destructor takes the
 * light out of both pipelines however it got there, because they hold its address.
 */
#include "game/world/game_light.h"

#include <algorithm>
#include <cstring>

#include "engine/core/serialization.h"
#include "engine/draw/scene_pipelines.h"
#include "game/world/intrusive_list.h"

using namespace Vezaziz;

CGLight* listLight = nullptr;

CGLight::CGLight(CGLight*& liste)
{
    light.iFlag = CLight::ambient;
    light.iAmbient = CT4DVector<float>(0, 0, 0, 0);
    light.iDiffuse = CT4DVector<float>(0, 0, 0, 0);
    intrusive::LinkBehind(this, liste);
}

namespace {

void LeavePipeline(CPolygonPipeline& pipeline, const CLight& light)
{
    const auto& lights = pipeline.Lights();
    // The list is searched again after each removal, since the same light can be in it more than
    // once.
    while (std::find(lights.begin(), lights.end(), &light) != lights.end())
        pipeline.RemoveLight(&light);
}

} // namespace

// Whatever its role: the frame renderer puts shadow lights, and lights that
// are off, into a pipeline around each entity, at times more than once, and
// a freed decor deletes its lights between two frames. Left behind, such a
// light would be read by the next entity drawn before the lights are set
// again (the objects baked into a new decor's panorama).
CGLight::~CGLight()
{
    LeavePipeline(sceneSoftwarePipeline, light);
    LeavePipeline(sceneDirect3DPipeline, light);
}

void CGLight::Suprime(CGLight*& liste)
{
    // Set before Unlink clears the links. Unlike the cameras, the successor is preferred.
    liste = next != nullptr ? next : previous;
    intrusive::Unlink(this);
    delete this;
}

CGLight* CGLight::GetFirst() { return intrusive::First(this); }

CGLight* CGLight::GetLast() { return intrusive::Last(this); }

CGLight* CGLight::GetLightNum(int n)
{
    for (CGLight* l = GetFirst(); l != nullptr; l = l->next)
        if (l->numLight == n)
            return l;
    return nullptr;
}

void CGLight::AddToPipelines()
{
    sceneSoftwarePipeline.AddLight(&light);
    sceneDirect3DPipeline.AddLight(&light);
}

void CGLight::RemoveFromPipelines()
{
    sceneSoftwarePipeline.RemoveLight(&light);
    sceneDirect3DPipeline.RemoveLight(&light);
}

void CGLight::SetActif(std::uint8_t on)
{
    // Both sides are compared as on or off, so passing 2 to a light that is on changes nothing.
    // Without this test, switching on twice would add the light to the pipelines twice.
    if ((actif != 0) == (on != 0))
        return;
    actif = on != 0;
    // A shadow light only records the new state; SetOmbre reads it when the light gives up that
    // role.
    if (ombre)
        return;
    if (actif)
        AddToPipelines();
    else
        RemoveFromPipelines();
}

void CGLight::SetOmbre(std::uint8_t shadow)
{
    if ((ombre != 0) == (shadow != 0))
        return;
    ombre = shadow != 0;
    // Every change of role puts the original diffuse colour back, in both directions and also for
    // a light that is off, hence its place before the test of actif.
    light.iDiffuse = static_cast<CT4DVector<float>>(colorDiffuseOrigine);
    if (!actif)
        return;
    // A lit light that becomes a shadow light leaves both pipelines. If it is then switched off
    // and loses the role, it stays out, because SetOmbre returns at the test above.
    if (ombre)
        RemoveFromPipelines();
    else
        AddToPipelines();
}

void CGLight::SetName(const char* name)
{
    std::strncpy(lightName, name, kNameSize - 1);
    lightName[kNameSize - 1] = '\0';
}

// The fields have no tags, so their order and types must stay the same as in LoadLight. The name
// takes 9 raw bytes, with no terminator among them if it is 9 characters or longer.
void CGLight::SaveLight(std::ostream& out)
{
    out.write(lightName, kRecordNameBytes);
    Save(out, numLight);
    Save(out, light.iFrame.Rotation(C3DFrame::World()));
    Save(out, light.iFrame.Translation(C3DFrame::World()));
    Save(out, static_cast<std::int32_t>(light.iFlag));
    Save(out, light.iAmbient);
    Save(out, light.iDiffuse);
    Save(out, light.iSpecular);
    Save(out, light.iConstantAttenuation);
    Save(out, light.iLinearAttenuation);
    Save(out, light.iQuadraticAttenuation);
    Save(out, light.iPower);
    Save(out, light.iCutoffAngle);
}

// Everything is read into locals and copied to the light only after the stream has been tested.
// actif, ombre and colorDiffuseOrigine are not part of the record, so a later change of role
// replaces the diffuse colour read here with the colorDiffuseOrigine the light has then.
bool CGLight::LoadLight(std::istream& in)
{
    char name[kRecordNameBytes] = {};
    std::uint8_t number = 0;
    CQuaternion rotation;
    CT3DVector<float> translation;
    std::int32_t flag = 0;
    CT4DVector<float> ambient, diffuse, specular;
    float constant = 0, linear = 0, quadratic = 0, power = 0, cutoff = 0;
    in.read(name, kRecordNameBytes);
    Load(in, number);
    Load(in, rotation);
    Load(in, translation);
    Load(in, flag);
    Load(in, ambient);
    Load(in, diffuse);
    Load(in, specular);
    Load(in, constant);
    Load(in, linear);
    Load(in, quadratic);
    Load(in, power);
    Load(in, cutoff);
    if (!in)
        return false;
    // Clearing all 50 bytes leaves a zero after the 9 that are copied, so a name that fills them
    // is still terminated.
    std::memset(lightName, 0, sizeof lightName);
    std::memcpy(lightName, name, kRecordNameBytes);
    numLight = number;
    light.iFrame.Rotation(C3DFrame::World(), rotation);
    light.iFrame.Translation(C3DFrame::World(), translation);
    light.iFlag = flag;
    light.iAmbient = ambient;
    light.iDiffuse = diffuse;
    light.iSpecular = specular;
    light.iConstantAttenuation = constant;
    light.iLinearAttenuation = linear;
    light.iQuadraticAttenuation = quadratic;
    light.iPower = power;
    light.CutOff(cutoff);
    return true;
}
