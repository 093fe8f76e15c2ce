/*
 * Checks how a light record is turned into a run-time light and how that light fades with
 * distance. Building translates the flag bits, converts byte colours to floats, and copies
 * attenuation values only where the record holds a usable one, so a light that is built twice can
 * keep older values. The placement is written in world space, and the attenuation is computed
 * afterwards from the flag and the three coefficients.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/light.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;
using V4 = CT4DVector<float>;

CDBLight Record(std::uint32_t flag)
{
    CDBLight r;
    r.name = "lamp";
    r.flag = flag;
    r.power = 1.0f;
    return r;
}

} // namespace

TEST(Light, DefaultsAreAnAmbientLightAtTheOrigin)
{
    const CLight light;
    EXPECT_EQ(light.Flag(), CLight::ambient);
    EXPECT_EQ(light.ConstantAttenuation(), 1.0f);
    EXPECT_EQ(light.LinearAttenuation(), 0.0f);
    EXPECT_EQ(light.CosCutOff(), 1.0f);
    EXPECT_EQ(light.Exponent(), 1.0f);
    EXPECT_TRUE(light.Frame().Parent().IsWorld());
    // An ambient light does not fade: the factor at distance 10 is still 1.
    EXPECT_EQ(light.Attenuation(10.0f), 1.0f);
}

TEST(Light, FlagBitsAreRemapped)
{
    struct Case {
        std::uint32_t record;
        int light;
    };
    // The record and the light use different bit layouts. The last two cases cover the edges: the
    // extra bits 0x80 and 0x2000 do not carry through at their own positions, while the low five
    // bits, 0x1F, pass unchanged.
    for (const Case& c : {Case{CDBLight::point | CDBLight::quadraticAttenuation, 0x5008},
                          Case{CDBLight::spot | CDBLight::specular | CDBLight::linearAttenuation, 0x3110},
                          Case{CDBLight::directional | CDBLight::constantAttenuation, 0x1002},
                          Case{CDBLight::point | CDBLight::range | 0x80 | 0x2000, 0x20000008},
                          Case{0x1F, 0x1F}}) {
        CLight light;
        BuildLight(Record(c.record), light);
        EXPECT_EQ(light.Flag(), c.light) << std::hex << c.record;
    }
}

TEST(Light, ColoursAttenuationsAndCone)
{
    CDBLight r = Record(CDBLight::spot);
    r.ambientColor = CRGBAColor(255, 0, 51, 255);
    r.diffuseColor = CRGBAColor(255, 128, 0, 102);
    r.specularColor = CRGBAColor(0, 0, 255, 0);
    r.power = 2.0f;
    r.constantAttenuationValue = 0.0f;
    r.linearAttenuationValue = 0.0f;
    r.quadraticAttenuationValue = -1.0f;
    r.cutoffAngle = 0.0f;
    CLight light;
    // Set beforehand to a value that differs from the record's -1, so the check below can tell
    // "left alone" from "overwritten".
    light.iQuadraticAttenuation = 0.25f;
    BuildLight(r, light);
    EXPECT_EQ(light.Name(), "lamp");
    const float k = 1.0f / 255.0f;  // each byte times the float nearest 1/255
    EXPECT_EQ(light.Ambient(), V4(255 * k, 0, 51 * k, 255 * k));
    // Power scales all four diffuse components and never reaches the exponent.
    EXPECT_EQ(light.Diffuse(), V4(255 * k * 2, 128 * k * 2, 0, 102 * k * 2));
    EXPECT_EQ(light.Specular(), V4(0, 0, 255 * k, 0));
    EXPECT_EQ(light.Exponent(), 4.0f);
    EXPECT_EQ(light.ConstantAttenuation(), 1.0f) << "0 keeps the default";
    EXPECT_EQ(light.LinearAttenuation(), 0.0f);
    EXPECT_EQ(light.QuadraticAttenuation(), 0.25f) << "negative leaves it";
    // The light stores the cosine of the cutoff, so an angle of 0 gives 1.
    EXPECT_EQ(light.CosCutOff(), 1.0f);

    // A linear value of 0 was copied above, but a negative one must leave the 0.5 set here. The
    // constant term differs: there, 0 is not copied either.
    r.linearAttenuationValue = -1.0f;
    r.constantAttenuationValue = 2.0f;
    r.cutoffAngle = 0.5f;
    light.iLinearAttenuation = 0.5f;
    BuildLight(r, light);
    EXPECT_EQ(light.LinearAttenuation(), 0.5f);
    EXPECT_EQ(light.ConstantAttenuation(), 2.0f);
    EXPECT_FLOAT_EQ(light.CosCutOff(), std::cos(0.5f));
}

TEST(Light, PlacementIsGlobalWhateverTheParent)
{
    // The parent is moved, turned and scaled, so writing the record's values as local ones would
    // miss the target by far.
    C3DFrame parent(C3DFrame::World(), V3(10, 0, 0), CQuaternion(V3(0, 1, 0), 1.0f), C3DScale(3.0f));
    CLight light;
    light.Frame().Link(parent, false);
    CDBLight r = Record(CDBLight::point);
    r.rotation = CQuaternion(V3(1, 0, 0), 0.5f);
    r.translation = V3(1, 2, 3);
    BuildLight(r, light);
    const V3 at = light.Frame().Translation(C3DFrame::World());
    // A tolerance is needed because the world values pass through the parent's transform and back.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(at[i], r.translation[i], 1e-5f);
    const CQuaternion q = light.Frame().Rotation(C3DFrame::World());
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(q[i], r.rotation[i], 1e-5f);
}

TEST(Light, AttenuationUsesTheSelectedTerms)
{
    CLight light;
    light.iConstantAttenuation = 1.0f;
    light.iLinearAttenuation = 0.5f;
    light.iQuadraticAttenuation = 0.25f;
    light.iFlag = CLight::point | CLight::constantAttenuation;
    // At distance 2 both the linear term (0.5 · 2) and the quadratic term (0.25 · 4) are 1. One of
    // them alone gives 1 / (1 + 1) = 0.5, and both give 1 / 3, so the divisor includes 1 even when
    // the constant flag is not set.
    EXPECT_EQ(light.Attenuation(2.0f), 1.0f);
    light.iFlag = CLight::point | CLight::linearAttenuation;
    EXPECT_EQ(light.Attenuation(2.0f), 0.5f);
    light.iFlag = CLight::point | CLight::quadraticAttenuation;
    EXPECT_EQ(light.Attenuation(V3(0, 2, 0)), 0.5f);
    light.iFlag = CLight::point | CLight::attenuationMask;
    EXPECT_EQ(light.Attenuation(2.0f), 1.0f / 3.0f);
}
