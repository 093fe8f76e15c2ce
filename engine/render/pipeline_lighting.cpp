// Lighting, highlights and fog: one colour per wedge from the materials,
// the caller's colours and the light list, lit in the object's own space
// for rigid objects and in camera space for deformed ones.
#include <cmath>

#include <emmintrin.h>

#include "engine/core/float_to_int.h"
#include "engine/core/sqrt_tables.h"
#include "engine/render/camera.h"
#include "engine/render/polygon_pipeline.h"

namespace Vezaziz {

namespace {

using V3 = CT3DVector<float>;
using V4 = CT4DVector<float>;

// The tests below compare the masked bits with 0x1000, 0x3000, 0x5000 and 0x7000, so each
// combination of attenuation terms is a case of its own in KindOf, Light and Specular.
constexpr int kAttenuationMask = CLight::attenuationMask;
constexpr int kRange = CLight::range;

// A 0–255 channel into a byte: truncated, NaN and negatives to 0.
std::uint32_t Channel(float c)
{
    // The test is negated so that a NaN, for which the comparison is false, leaves here as well
    // and does not reach the integer conversion.
    if (!(c > 0.0f))
        return 0;
    if (c >= 255.0f)
        return 255;
    return static_cast<std::uint32_t>(TruncateToInt32(c));
}

CRGBAColor Pack(const V4& c)
{
    // Alpha goes to the top byte, then red, green and blue: (255, 128, 0, 255) becomes 0xFFFF8000.
    // PackFour builds the same layout for four wedges, so the two must change together.
    return CRGBAColor(Channel(c.iC[3]) << 24 | Channel(c.iC[0]) << 16 | Channel(c.iC[1]) << 8 | Channel(c.iC[2]));
}

V4 Unpack(CRGBAColor c) { return V4(float(c.Red()), float(c.Green()), float(c.Blue()), float(c.Alpha())); }

// What Light does for a context: nothing, a factor from the normal and the
// light's direction alone, one from the normal and the way to a point
// light (plain, attenuated by all three terms, or by the constant and the
// quadratic ones), or more.
enum class LightKind { none, direction, point, attenuatedPoint, quadraticPoint, other };

// Sorts a context by the same masked flag that Light switches on, so a case added or changed there
// has to be matched here. Whatever has no four-lane version must come out as other, which sends
// the whole object through Light one wedge at a time.
LightKind KindOf(const CLightingContext& x)
{
    const int kind = x.flag & 0x2000707F;
    switch (kind) {
    case 0:
    case CLight::ambient:
        return LightKind::none;
    case CLight::directional:
    case CLight::parallelPoint:
        return LightKind::direction;
    case CLight::point:
        return LightKind::point;
    case CLight::point | 0x1000:
    case CLight::point | 0x3000:
    case CLight::point | 0x7000:
        return LightKind::attenuatedPoint;
    case CLight::point | 0x5000:
        return LightKind::quadraticPoint;
    default:
        return LightKind::other;
    }
}

// Takes translation, rotation and scale off in that order, from the outside in. Swapping two steps
// gives a wrong point as soon as the frame is both rotated and scaled.
V3 ToLocal(const C3DFrame& frame, const V3& world)
{
    return InverseTransform(frame.GlobalScale(),
                            InverseTransform(frame.GlobalRotation(), world - frame.GlobalTranslation()));
}

// Points from the lit surface back towards the light, against the way it shines. Light relies on
// that sign: it takes a positive dot product with the normal as facing the light.
V3 LightAxis(const CLight& light) { return Transform(light.iFrame.GlobalRotation(), V3(0.0f, 0.0f, -1.0f)); }

// The parts of a context taken from the light alone.
CLightingContext SourceContext(const CLight& light)
{
    // Colours are scaled to 0–255 here, once per light, so the sums can go straight to Pack: 0.5
    // becomes 127.5 and packs to 127. The diffuse and specular products with a material are not
    // set here; LightFacesC and HighlightFaces fill them in per material.
    CLightingContext x;
    x.flag = light.iFlag;
    x.sourceAmbientColor = light.iAmbient * 255.0f;
    x.sourceDiffuseColor = light.iDiffuse * 255.0f;
    x.sourceSpecularColor = light.iSpecular * 255.0f;
    x.spotExponent = light.iPower;
    x.cosCutOff = light.iCosCutoffAngle;
    return x;
}

void CopyAttenuation(CLightingContext& x, const CLight& light)
{
    // For range lights these fields are distances or cosines instead of polynomial terms. A range
    // point light has full strength up to the constant and none from the linear one on; a range
    // spot ends at the linear one and has its inner cone's cosine in the quadratic one.
    x.constantAttenuation = light.iConstantAttenuation;
    x.linearAttenuation = light.iLinearAttenuation;
    x.quadraticAttenuation = light.iQuadraticAttenuation;
}

// Range lights: the reciprocals their falloff uses.
void RangeReciprocals(CLightingContext& x)
{
    if (x.flag & CLight::point) {
        // Overwrites the copied quadratic term, so CopyAttenuation must have run and must not run
        // again afterwards. With full strength up to 10 and an end at 30 this is 1/20, which maps
        // the distance 20 to 0.5 in Light's falloff.
        x.quadraticAttenuation = 1.0f / (x.linearAttenuation - x.constantAttenuation);
    } else if (x.flag & CLight::spot) {
        // Replaces the exponent from SourceContext, which range spots do not use as a power, by
        // the slope between the two cones. With cosines 0.75 outside and 1.0 inside it is 4, so a
        // cosine of 0.875 gives 0.125 * 4 = 0.5.
        x.spotExponent = 1.0f / (x.quadraticAttenuation - x.cosCutOff);
        x.materialExponent = 1.0f / x.linearAttenuation;
    }
}

// A constant attenuation alone is a plain scale of the diffuse colour; the
// light then lights like one without attenuation, whatever its type.
void FoldConstantAttenuation(CLightingContext& x, const CLight& light)
{
    // Holds only when the constant bit is the sole attenuation bit set; with another term present
    // the divisor depends on the distance and cannot be folded.
    if ((x.flag & kAttenuationMask) != CLight::constantAttenuation)
        return;
    const float c = 1.0f / light.iConstantAttenuation;
    // With the bits cleared, KindOf and Light see the plain type and skip the division per wedge.
    // A constant of 2 halves the diffuse colour here instead.
    x.flag &= ~kAttenuationMask;
    x.sourceDiffuseColor *= c;
}

float Attenuated(const CLightingContext& x, float d)
{
    // The terms 1, 0.5 and 0.25 at distance 2 give 1 + 1 + 1 = 3, a third of the light. LightFour
    // repeats this order of operations so that both paths round alike.
    return x.constantAttenuation + x.linearAttenuation * d + x.quadraticAttenuation * d * d;
}

} // namespace

// Adds one light's diffuse share to the colour, alpha included. The point, the normal and the
// context must be in the same space, and the normal is used as it comes, so its length scales the
// result. Ambient light is not added here: LightFacesC sums it beforehand. A change to the
// arithmetic of the direction or point cases has to be repeated in LightFour.
void Light(V4& colour, const CLightingContext& x, const V3& p, const V3& n)
{
    // Left at full length: the cases below divide by the distance only once the surface is known
    // to face the light.
    const V3 l = x.position - p;
    float factor = 0.0f;
    switch (x.flag & 0x2000707F) {
    case CLight::directional:
    case CLight::parallelPoint: {
        // The direction was made ready by CreateLightingContexts, so the dot product is already
        // the cosine and no distance is needed.
        const float k = DotProduct(n, x.direction);
        if (k > 0.0f)
            factor = k;
        break;
    }
    case CLight::point: {
        const float k = DotProduct(n, l);
        // Also guards the division: a light exactly at the point gives k = 0 and is skipped before
        // 0 / 0. With the normal (0, 0, 1) and l = (0, 3, 4), k is 4, the distance about 5 and the
        // factor about 0.8.
        if (k > 0.0f)
            factor = k / SquareRootApproximation(l.SquareLength());
        break;
    }
    case CLight::spot: {
        const float k = DotProduct(n, l);
        if (k > 0.0f) {
            const float d = SquareRootApproximation(l.SquareLength());
            // The cosine between the spot's axis and the way from the point to the light. Cosines
            // grow as angles shrink, so being inside the cone means being above the cutoff.
            const float s = DotProduct(x.direction, l) / d;
            if (s > x.cosCutOff)
                factor = std::pow(s, x.spotExponent) * k / d;
        }
        break;
    }
    case CLight::point | 0x1000:
    case CLight::point | 0x3000:
    case CLight::point | 0x7000: {
        const float k = DotProduct(n, l);
        if (k > 0.0f) {
            const float d = SquareRootApproximation(l.SquareLength());
            factor = k / (d * Attenuated(x, d));
        }
        break;
    }
    case CLight::point | 0x5000: {
        const float k = DotProduct(n, l);
        if (k > 0.0f) {
            const float d = SquareRootApproximation(l.SquareLength());
            // The linear term is left out on purpose of the flag: the context may still carry a
            // value in it, copied from the light, which Attenuated would add.
            factor = k / (d * (x.constantAttenuation + x.quadraticAttenuation * d * d));
        }
        break;
    }
    case CLight::spot | 0x1000:
    case CLight::spot | 0x3000:
    case CLight::spot | 0x7000:
    case CLight::spot | 0x5000: {
        const float k = DotProduct(n, l);
        if (k > 0.0f) {
            const float d = SquareRootApproximation(l.SquareLength());
            const float s = DotProduct(x.direction, l) / d;
            if (s > x.cosCutOff) {
                // The four spot cases share this body, so the mask decides again whether the
                // linear term counts.
                const float a = (x.flag & kAttenuationMask) == 0x5000
                                    ? x.constantAttenuation + x.quadraticAttenuation * d * d
                                    : Attenuated(x, d);
                factor = std::pow(s, x.spotExponent) * k / (d * a);
            }
        }
        break;
    }
    case CLight::parallelPoint | 0x3000:
    case CLight::parallelPoint | 0x5000:
    case CLight::parallelPoint | 0x7000: {
        // The angle is the same for the whole object, but the attenuation uses each point's own
        // distance to the light.
        const float k = DotProduct(n, x.direction);
        if (k > 0.0f)
            factor = k / Attenuated(x, l.Length());
        break;
    }
    case kRange | CLight::point: {
        const float d = SquareRootApproximation(l.SquareLength());
        const float k = DotProduct(n, l);
        if (d < x.linearAttenuation && k > 0.0f) {
            const float cosine = k / d;
            // Up to the inner distance the light is at full strength. If the inner and outer
            // distances are equal, each point in range ends here, and the infinite reciprocal is
            // not used.
            if (d <= x.constantAttenuation) {
                factor = cosine;
            } else {
                // t runs from 0 at the inner distance to 1 at the end, and the cubic makes the
                // falloff level at both: t = 0.5 gives 1 - 0.25 * 2 = 0.5, t = 0.25 gives 1 -
                // 0.0625 * 2.5, about 0.84.
                const float t = (d - x.constantAttenuation) * x.quadraticAttenuation;
                factor = cosine * (1.0f - t * t * (3.0f - 2.0f * t));
            }
        }
        break;
    }
    case kRange | CLight::spot: {
        const float d = SquareRootApproximation(l.SquareLength());
        const float k = DotProduct(n, l);
        if (d < x.linearAttenuation && k > 0.0f) {
            const float cosine = k / d;
            const float s = DotProduct(x.direction, l * (1.0f / d));
            if (s > x.cosCutOff) {
                const float fall = 1.0f - d * x.materialExponent;
                // Here quadraticAttenuation is the inner cone's cosine. Inside that cone the light
                // has no edge falloff; between the cones it rises linearly from 0 at the cutoff to
                // 1, through the reciprocal kept in spotExponent.
                if (s > x.quadraticAttenuation)
                    factor = cosine * s * fall;
                else
                    factor = cosine * s * (s - x.cosCutOff) * x.spotExponent * fall;
            }
        }
        break;
    }
    default:
        return;
    }
    // Skipping a zero factor keeps an infinite diffuse channel from becoming NaN through infinity
    // times 0. A NaN factor is unequal to 0 and is still added; LightFour follows both rules with
    // its mask.
    if (factor != 0.0f)
        colour += x.diffuseColor * factor;
}

// Adds one light's highlight from the half vector between the ways to the light and to the eye.
// The caller must have set specularColor and materialExponent for the current material, and the
// eye must be in the same space as the point.
void Specular(V4& colour, const CLightingContext& x, const V3& eye, const V3& p, const V3& n)
{
    // The mask keeps the specular bit and the attenuation bits, so the light's type plays no part
    // here. A context without 0x100 adds nothing.
    const int kind = x.flag & 0x7100;
    if (kind != 0x100 && kind != 0x1100 && kind != 0x3100 && kind != 0x5100 && kind != 0x7100)
        return;
    const V3 toLight = x.position - p;
    const V3 l = toLight.UnitApproximation();
    const V3 v = (eye - p).UnitApproximation();
    // A surface turned away from the light gets no highlight, even where the half vector would
    // still lie on the normal's side.
    if (DotProduct(n, l) <= 0.0f)
        return;
    // t is 1 where the normal lies exactly between light and eye and falls off to the sides; the
    // exponent narrows the spot: 0.9 to the power 10 is about 0.35.
    const float t = DotProduct(n, (l + v).UnitApproximation());
    if (t <= 0.0f)
        return;
    float scale = std::pow(t, x.materialExponent);
    if (kind != 0x100) {
        const float a = Attenuated(x, toLight.Length());
        // An attenuation of 0 leaves the highlight unscaled instead of dividing by it.
        if (a != 0.0f)
            scale *= 1.0f / a;
    }
    colour += x.specularColor * scale;
}

// Rebuilds the list of contexts for one object, in camera space when normalize is set and in the
// object's own space otherwise. LightFaces and HighlightFaces choose their points and normals by
// the same flag, so they must be called with the flags given here, and the contexts cannot be
// carried over to another object.
void CPolygonPipeline::CreateLightingContexts(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                                              unsigned flags)
{
    iLightingContexts.clear();
    if (flags & normalize) {
        const C3DFrame& k = camera.Frame();
        k.Validate();
        frame.Validate();
        for (const CLight* light : iLights) {
            if (light->iFlag & CLight::disabled)
                continue;
            light->iFrame.Validate();
            CLightingContext x = SourceContext(*light);
            CopyAttenuation(x, *light);
            if (x.flag & kRange)
                RangeReciprocals(x);
            // A plain directional light without attenuation has no use for a position in Light, so
            // the transform is skipped for it.
            if ((x.flag & (kAttenuationMask | CLight::point | CLight::spot | CLight::parallelPoint)) != 0)
                x.position = ToLocal(k, light->iFrame.GlobalTranslation());
            if (x.flag & (CLight::directional | CLight::spot))
                x.direction = InverseTransform(k.GlobalRotation(), LightAxis(*light));
            // Must follow the position, which it reads. One direction, from the origin of the
            // object's frame to the light, serves all wedges of the object.
            if (x.flag & CLight::parallelPoint)
                x.direction = (x.position - frame.Translation(k)).UnitApproximation();
            FoldConstantAttenuation(x, *light);
            iLightingContexts.push_back(x);
        }
        return;
    }
    frame.Validate();
    for (const CLight* light : iLights) {
        if (light->iFlag & CLight::disabled)
            continue;
        light->iFrame.Validate();
        CLightingContext x = SourceContext(*light);
        x.position = ToLocal(frame, light->iFrame.GlobalTranslation());
        // Only the rotation is undone, not the scale, so a scaled object does not change the
        // length of the direction and with it the brightness.
        if (x.flag & (CLight::directional | CLight::spot))
            x.direction = InverseTransform(frame.GlobalRotation(), LightAxis(*light));
        if (x.flag & CLight::parallelPoint) {
            // In the object's own space the shared direction starts at the centre of the mesh's
            // box, not at the frame's origin as in camera space.
            const V3 d = x.position - mesh.Box().iCenter;
            x.direction = d * InverseSquareRootApproximation(d.SquareLength());
        }
        if (x.flag & kAttenuationMask) {
            CopyAttenuation(x, *light);
            FoldConstantAttenuation(x, *light);
        }
        if (x.flag & kRange) {
            CopyAttenuation(x, *light);
            RangeReciprocals(x);
        }
        iLightingContexts.push_back(x);
    }
}

const CRGBAColor* CPolygonPipeline::LightFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                                               unsigned flags)
{
    return LightFacesC(camera, frame, mesh, flags);
}

// Fills one colour per wedge. Materials own consecutive runs of wedges, in order, so w must move
// past a run even when nothing in it is lit. Without contexts the caller's colours come back as
// they are, so the returned pointer need not be the pipeline's own buffer.
const CRGBAColor* CPolygonPipeline::LightFacesC(const CCamera&, const C3DFrame&, const CMesh& mesh, unsigned flags)
{
    const unsigned materials = mesh.MaterialNumber();
    // An index beyond the material list counts as a missing material, and the wedges of a missing
    // material keep the colours already in their slots.
    auto material = [this](unsigned m) { return m < iMaterials.size() ? iMaterials[m] : nullptr; };
    if (iLightingContexts.empty()) {
        if (iColorSource != nullptr)
            return iColorSource;
        for (unsigned m = 0, w = 0; m < materials; ++m) {
            const unsigned n = mesh.MaterialWedgeCount(m);
            if (const CMaterial* mat = material(m))
                for (unsigned i = 0; i < n && w + i < mesh.WedgeNumber(); ++i)
                    iWedgeRGBAColors[w + i] = Pack(mat->iEmissive * 255.0f);
            w += n;
        }
        return iWedgeRGBAColors.data();
    }
    const bool cameraSpace = (flags & normalize) != 0;
    // In camera space the normals are read from iWedgeNormals, so this has to come before the
    // first wedge is lit.
    if (cameraSpace)
        RenormalizePath(mesh);
    V4 ambient;
    // The ambient sum depends on neither material nor wedge, so it is taken once and only
    // multiplied per material.
    for (const CLightingContext& x : iLightingContexts)
        if (x.flag & CLight::ambient)
            ambient += x.sourceAmbientColor;
    for (unsigned m = 0, w = 0; m < materials; ++m) {
        const unsigned n = mesh.MaterialWedgeCount(m);
        const CMaterial* mat = material(m);
        const unsigned end = std::min(w + n, mesh.WedgeNumber());
        if (mat == nullptr) {
            w += n;
            continue;
        }
        // The part of the colour that all wedges of the material share: an ambient sum of 100
        // times 0.5, plus an emissive 0.1 * 255, makes 75.5. Emissive is left out when the caller
        // supplies colours, which then take its place.
        V4 base = ambient * mat->iAmbient;
        if (iColorSource == nullptr)
            base += mat->iEmissive * 255.0f;
        // Written into the shared contexts, so it holds for this material only and must precede
        // both lighting paths: Light reads it from the context and LightFourAtATime copies it into
        // its lanes.
        for (CLightingContext& x : iLightingContexts)
            x.diffuseColor = x.sourceDiffuseColor * mat->iDiffuse;
        if (LitFourAtATime()) {
            LightFourAtATime(mesh, base, cameraSpace, w, end);
            // LightFourAtATime got w by value, so the run is stepped over here. The maximum keeps
            // w from moving backwards: a missing material adds its count unclamped and can leave w
            // beyond the clamped end.
            w = std::max(w, end);
            continue;
        }
        for (; w < end; ++w) {
            const unsigned v = mesh.WedgeVertexIndex(w);
            // Wedges whose vertex has none of these bits are not written and keep their old
            // colour. LightFour makes the same choice through LitBytes.
            if (!(iVertexFlags[v] & (usedVertex | CCamera::back | CCamera::front)))
                continue;
            V4 colour = base;
            // Nothing is limited until Pack, so a caller's 200 plus 100 from the lights is held as
            // 300 and ends as 255.
            if (iColorSource != nullptr)
                colour += Unpack(iColorSource[w]);
            const V3& point = cameraSpace ? iGlobalVertices[v].v : mesh.Vertex(v);
            // The two sources are indexed differently: camera-space normals through the wedge's
            // normal index, the mesh's own by the wedge itself.
            const V3& normal = cameraSpace ? iWedgeNormals[mesh.WedgeNormalIndex(w)].n : mesh.WedgeNormal(w).n;
            for (const CLightingContext& x : iLightingContexts)
                Light(colour, x, point, normal);
            iWedgeRGBAColors[w] = Pack(colour);
        }
        w = std::max(w, end);
    }
    return iWedgeRGBAColors.data();
}

namespace {

// The size of the array of lanes on LightFourAtATime's stack; LitFourAtATime is what keeps the
// count within it.
constexpr unsigned kMostLights = 16;

} // namespace

// Gate for the four-lane path. One context of kind other is enough to refuse it for the whole
// object. Contexts that Light ignores are not counted, so 16 directional lights with three ambient
// ones pass, while 17 directional ones do not.
bool CPolygonPipeline::LitFourAtATime() const
{
    unsigned lights = 0;
    for (const CLightingContext& x : iLightingContexts) {
        const LightKind kind = KindOf(x);
        if (kind == LightKind::other)
            return false;
        lights += kind != LightKind::none;
    }
    return lights <= kMostLights;
}

namespace {

// One light for four wedges at a time: one register a coordinate, a
// channel or an attenuation term, the same value in every lane.
struct CLightLanes {
    LightKind kind;
    __m128 d[3];  // the direction, or the point light's position
    __m128 diffuse[4];
    // Set for each light, but read only for the two attenuated kinds.
    __m128 constant, linear, quadratic;
};

// x, y and z of four 16-byte records (x, y, z, anything).
inline void Transpose3(__m128 a, __m128 b, __m128 c, __m128 d, __m128 (&xyz)[3])
{
    // Interleaves pairs first: ab01 is a0 b0 a1 b1 and cd01 is c0 d0 c1 d1. Joining their low
    // halves gives the four x values, their high halves the four y values.
    const __m128 ab01 = _mm_unpacklo_ps(a, b), cd01 = _mm_unpacklo_ps(c, d);
    const __m128 ab23 = _mm_unpackhi_ps(a, b), cd23 = _mm_unpackhi_ps(c, d);
    xyz[0] = _mm_movelh_ps(ab01, cd01);
    // The operands are swapped because movehl puts the high half of its second operand into the
    // low lanes.
    xyz[1] = _mm_movehl_ps(cd01, ab01);
    xyz[2] = _mm_movelh_ps(ab23, cd23);
}

// (a0 b0 + a1 b1) + a2 b2 in each lane, as DotProduct and SquareLength add.
[[gnu::always_inline]] inline __m128 Dot3(const __m128 (&a)[3], const __m128 (&b)[3])
{
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(a[0], b[0]), _mm_mul_ps(a[1], b[1])), _mm_mul_ps(a[2], b[2]));
}

// SquareRootApproximation in each lane: the table read lane by lane.
[[gnu::always_inline]] inline __m128 SquareRootApproximation4(__m128 x)
{
    const __m128i b = _mm_castps_si128(x);
    // Twelve bits: the lowest exponent bit and the top eleven of the mantissa. The exponent bit is
    // needed because halving an odd exponent leaves a factor of the square root of 2 for the table
    // to supply.
    const __m128i index = _mm_and_si128(_mm_srli_epi32(b, 12), _mm_set1_epi32(0xFFF));
    alignas(16) std::uint32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), index);
    const __m128i mantissa =
        _mm_set_epi32(gSquareRootApproximationTable[at[3]], gSquareRootApproximationTable[at[2]],
                      gSquareRootApproximationTable[at[1]], gSquareRootApproximationTable[at[0]]);
    // Halves the exponent with its bias put right. For 9.0 the bits 0x41100000 sum to 0x80900000,
    // and halved and masked they give 0x40000000, which is 2.0; the table's mantissa supplies the
    // remaining 1.5. The shift must be the logical one, as the sum can reach bit 31.
    const __m128i exponent =
        _mm_and_si128(_mm_srli_epi32(_mm_add_epi32(b, _mm_set1_epi32(0x3F800000)), 1), _mm_set1_epi32(0x7F800000));
    const __m128 root = _mm_castsi128_ps(_mm_or_si128(_mm_slli_epi32(mantissa, 7), exponent));
    // Zero would otherwise come out as a small positive number, because the bias added above
    // leaves exponent bits set.
    return _mm_andnot_ps(_mm_cmpeq_ps(x, _mm_setzero_ps()), root);
}

// Pack on four wedges, as Pack truncates and limits each channel: above
// 255 to 255 by the minimum, which keeps a NaN (its second operand);
// negatives and NaN to 0 by the saturating packs. Then the bytes of each
// wedge are brought together.
[[gnu::always_inline]] inline __m128i PackFour(__m128 r, __m128 g, __m128 b, __m128 a)
{
    const __m128 top = _mm_set1_ps(255.0f);
    // A NaN passes the minimum and converts to 0x80000000, the most negative integer. The signed
    // pack makes that -32768 and the unsigned pack makes it 0, as Channel does.
    auto channel = [top](__m128 c) { return _mm_cvttps_epi32(_mm_min_ps(top, c)); };
    const __m128i bgra = _mm_packus_epi16(_mm_packs_epi32(channel(b), channel(g)),
                                          _mm_packs_epi32(channel(r), channel(a)));
    // The packs leave four bytes of blue, then green, red and alpha. This step pairs blue with red
    // and green with alpha; the next interleaves those pairs into blue, green, red, alpha per
    // wedge, the little-endian form of Pack's layout.
    const __m128i brga = _mm_unpacklo_epi8(bgra, _mm_srli_si128(bgra, 8));
    return _mm_unpacklo_epi8(brga, _mm_srli_si128(brga, 8));
}

// Unpack on four colours, added channel by channel.
[[gnu::always_inline]] inline void AddUnpacked(__m128& r, __m128& g, __m128& b, __m128& a, __m128i colours)
{
    const __m128i byte = _mm_set1_epi32(0xFF);
    r = _mm_add_ps(r, _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(colours, 16), byte)));
    g = _mm_add_ps(g, _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(colours, 8), byte)));
    b = _mm_add_ps(b, _mm_cvtepi32_ps(_mm_and_si128(colours, byte)));
    // Alpha needs no mask: the logical shift leaves only its eight bits.
    a = _mm_add_ps(a, _mm_cvtepi32_ps(_mm_srli_epi32(colours, 24)));
}

// Bit 7 of byte j set when the code in byte j says used, front or back
// (0x80, 0x10, 0x20): the two plane bits are moved up to it.
inline std::uint32_t LitBytes(std::uint32_t fourCodes)
{
    const std::uint32_t t = fourCodes & 0xB0B0B0B0u;
    // A code of 0x10 becomes 0x10 | 0x40 | 0x80, and the mask leaves 0x80. Bits shifted out of a
    // byte land in the lowest three bits of the next one, where the mask drops them.
    return (t | t << 2 | t << 3) & 0x80808080u;
}

// Where the four-wedge loop reads its wedges' normals, points and colours.
struct CWedgeSource {
    const CMesh& mesh;
    const CMeshWedgeNormal* normals;
    const CPolygonPipelineVector* cameraPoints;  // the points in camera space
    const std::uint8_t* codes;
    // Null when the caller gave no colours; LightFour is then instantiated with Colours false and
    // does not read it.
    const CRGBAColor* colours;
};

// Four wedges of LightFourAtATime, wedge[j] in lane j; the lanes of
// `writable` whose vertex is used are written. Four Consecutive wedges
// are stored at once, the others' colours written back as they were.
template <bool CameraSpace, bool Colours, bool Consecutive, bool Points>
[[gnu::always_inline]] inline void LightFour(const CWedgeSource& source, const __m128 (&start)[4],
                                             const CLightLanes* lights, unsigned count, const unsigned (&wedge)[4],
                                             std::uint32_t writable, CRGBAColor* out)
{
    // LitBytes has these bits built in. If a flag moves, this stops the build instead of letting
    // the wrong wedges be lit.
    static_assert((CPolygonPipeline::usedVertex | CCamera::back | CCamera::front) == 0xB0);
    const CMesh& mesh = source.mesh;
    const unsigned vertex[4] = {mesh.WedgeVertexIndex(wedge[0]), mesh.WedgeVertexIndex(wedge[1]),
                                mesh.WedgeVertexIndex(wedge[2]), mesh.WedgeVertexIndex(wedge[3])};
    const std::uint32_t lit = LitBytes(std::uint32_t(source.codes[vertex[0]]) |
                                       std::uint32_t(source.codes[vertex[1]]) << 8 |
                                       std::uint32_t(source.codes[vertex[2]]) << 16 |
                                       std::uint32_t(source.codes[vertex[3]]) << 24) &
                              writable;
    // Leaves before any normal or point is loaded when none of the four wedges is to be written.
    if (lit == 0)
        return;
    auto normal = [&](unsigned j) {
        // The aligned load takes four floats, so a normal record must be on a 16-byte boundary;
        // its fourth float is dropped by Transpose3.
        return _mm_load_ps(source.normals[CameraSpace ? mesh.WedgeNormalIndex(wedge[j]) : wedge[j]].n.iC);
    };
    __m128 n[3];
    Transpose3(normal(0), normal(1), normal(2), normal(3), n);
    __m128 p[3];
    if constexpr (Points) {
        // A mesh's point has no fourth float after it to read.
        auto point = [&](unsigned j) {
            if constexpr (CameraSpace) {
                return _mm_load_ps(source.cameraPoints[vertex[j]].v.iC);
            } else {
                const CT3DVector<float>& q = mesh.Vertex(vertex[j]);
                return _mm_setr_ps(q.iC[0], q.iC[1], q.iC[2], 0.0f);
            }
        };
        Transpose3(point(0), point(1), point(2), point(3), p);
    }
    __m128 r = start[0], g = start[1], b = start[2], a = start[3];
    if constexpr (Colours)
        AddUnpacked(r, g, b, a,
                    _mm_set_epi32(int(source.colours[wedge[3]].iColor), int(source.colours[wedge[2]].iColor),
                                  int(source.colours[wedge[1]].iColor), int(source.colours[wedge[0]].iColor)));
    const __m128 zero = _mm_setzero_ps();
    for (unsigned i = 0; i < count; ++i) {
        const CLightLanes& x = lights[i];
        __m128 factor, reached;
        // With Points false the first test is settled at compile time, and the point light branch
        // and its positions drop out of the loop.
        if (!Points || x.kind == LightKind::direction) {
            factor = Dot3(n, x.d);
            reached = _mm_cmpgt_ps(factor, zero);
        } else {
            const __m128 l[3] = {_mm_sub_ps(x.d[0], p[0]), _mm_sub_ps(x.d[1], p[1]), _mm_sub_ps(x.d[2], p[2])};
            const __m128 k = Dot3(n, l);
            const __m128 d = SquareRootApproximation4(Dot3(l, l));
            __m128 divisor = d;
            if (x.kind == LightKind::attenuatedPoint)
                divisor = _mm_mul_ps(d, _mm_add_ps(_mm_add_ps(x.constant, _mm_mul_ps(x.linear, d)),
                                                   _mm_mul_ps(_mm_mul_ps(x.quadratic, d), d)));
            else if (x.kind == LightKind::quadraticPoint)
                divisor = _mm_mul_ps(d, _mm_add_ps(x.constant, _mm_mul_ps(_mm_mul_ps(x.quadratic, d), d)));
            // Light adds nothing where the factor is 0; a NaN factor is added.
            factor = _mm_div_ps(k, divisor);
            // A light exactly at a wedge's point gives 0 / 0 in that lane. There k is not above 0,
            // so the mask discards the NaN, as Light's early test does.
            reached = _mm_and_ps(_mm_cmpgt_ps(k, zero), _mm_cmpneq_ps(factor, zero));
        }
        // Masked after the product: an infinite colour times 0 is NaN.
        r = _mm_add_ps(r, _mm_and_ps(reached, _mm_mul_ps(x.diffuse[0], factor)));
        g = _mm_add_ps(g, _mm_and_ps(reached, _mm_mul_ps(x.diffuse[1], factor)));
        b = _mm_add_ps(b, _mm_and_ps(reached, _mm_mul_ps(x.diffuse[2], factor)));
        a = _mm_add_ps(a, _mm_and_ps(reached, _mm_mul_ps(x.diffuse[3], factor)));
    }
    const __m128i packed = PackFour(r, g, b, a);
    __m128i* const at = reinterpret_cast<__m128i*>(out + wedge[0]);
    // Storing four colours in a row is right only for consecutive wedges. The closing step of a
    // run cannot get here, because its writable mask lacks at least one lane.
    if (lit == 0x80808080u) {
        _mm_storeu_si128(at, packed);
        return;
    }
    if constexpr (Consecutive) {
        // Bit 7 of byte j spread over lane j.
        __m128i keep = _mm_cvtsi32_si128(int(lit));
        keep = _mm_unpacklo_epi8(keep, keep);
        keep = _mm_srai_epi32(_mm_unpacklo_epi16(keep, keep), 31);
        _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(keep, packed), _mm_andnot_si128(keep, _mm_loadu_si128(at))));
        return;
    }
    alignas(16) std::uint32_t four[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(four), packed);
    for (unsigned j = 0; j < 4; ++j)
        if (lit & (0x80u << 8 * j))
            out[wedge[j]] = CRGBAColor(four[j]);
}

// The run of wedges [first, end), four a step; the last step repeats the
// run's last wedge in its spare lanes. One direction, the commonest case,
// is held in registers.
template <bool CameraSpace, bool Colours, bool OneDirection, bool Points>
void LightRun(const CWedgeSource& source, const __m128 (&start)[4], const CLightLanes* lights, unsigned count,
              unsigned first, unsigned end, CRGBAColor* out)
{
    const CLightLanes one = OneDirection ? lights[0] : CLightLanes{};
    if constexpr (OneDirection) {
        lights = &one;
        count = 1;
    }
    unsigned w = first;
    for (; w + 4 <= end; w += 4) {
        const unsigned wedge[4] = {w, w + 1, w + 2, w + 3};
        LightFour<CameraSpace, Colours, true, Points>(source, start, lights, count, wedge, 0x80808080u, out);
    }
    if (w < end) {
        const unsigned last = end - 1;
        // For a run of ten wedges from 0, the loop takes 0 to 3 and 4 to 7, and this step takes 8,
        // 9, 9, 9 with the mask 0x8080, so only the first two lanes are written. Repeating the
        // last wedge keeps the reads inside the run.
        const unsigned wedge[4] = {w, std::min(w + 1, last), std::min(w + 2, last), last};
        LightFour<CameraSpace, Colours, false, Points>(source, start, lights, count, wedge,
                                                       0x80808080u >> 8 * (4 - (end - w)), out);
    }
}

} // namespace

// Light for contexts that light by direction or from a point light, with
// no more than an attenuation (the others light nothing): per context
// Light's factor in Light's order of operations, four wedges a step. A
// wedge a light does not reach gets +0 added instead of nothing, which can
// only turn a −0 channel into +0: both pack to 0.
void CPolygonPipeline::LightFourAtATime(const CMesh& mesh, const V4& base, bool cameraSpace, unsigned first,
                                        unsigned end)
{
    CLightLanes lights[kMostLights];
    unsigned count = 0;
    bool points = false;
    for (const CLightingContext& x : iLightingContexts) {
        const LightKind kind = KindOf(x);
        if (kind == LightKind::none)
            continue;
        CLightLanes& l = lights[count++];
        l.kind = kind;
        points = points || kind != LightKind::direction;
        // Both kinds share one field, and the kind says how LightFour reads it.
        const V3& d = kind == LightKind::direction ? x.direction : x.position;
        for (int i = 0; i < 3; ++i)
            l.d[i] = _mm_set1_ps(d.iC[i]);
        for (int i = 0; i < 4; ++i)
            l.diffuse[i] = _mm_set1_ps(x.diffuseColor.iC[i]);
        l.constant = _mm_set1_ps(x.constantAttenuation);
        l.linear = _mm_set1_ps(x.linearAttenuation);
        l.quadratic = _mm_set1_ps(x.quadraticAttenuation);
    }
    __m128 start[4];
    for (int i = 0; i < 4; ++i)
        start[i] = _mm_set1_ps(base.iC[i]);
    const CWedgeSource source{mesh, cameraSpace ? iWedgeNormals.data() : mesh.WedgeNormalPointer(),
                              iGlobalVertices.data(), iVertexFlags.data(), iColorSource};
    CRGBAColor* out = iWedgeRGBAColors.data();
    // Turns the choices made per run into template arguments, so the loop over the wedges does not
    // test them again.
    auto run = [&]<bool CameraSpace, bool Colours>() {
        if (points)
            LightRun<CameraSpace, Colours, false, true>(source, start, lights, count, first, end, out);
        else if (count == 1)
            LightRun<CameraSpace, Colours, true, false>(source, start, lights, count, first, end, out);
        else
            LightRun<CameraSpace, Colours, false, false>(source, start, lights, count, first, end, out);
    };
    if (cameraSpace) {
        if (source.colours != nullptr)
            run.operator()<true, true>();
        else
            run.operator()<true, false>();
    } else {
        if (source.colours != nullptr)
            run.operator()<false, true>();
        else
            run.operator()<false, false>();
    }
}

// Fills the specular buffer with the sum of the highlights, starting from black. It works in the
// space CreateLightingContexts chose and walks the materials' runs as LightFacesC does. Without
// contexts the buffer is returned as it stands.
const CRGBAColor* CPolygonPipeline::HighlightFaces(const CCamera&, const C3DFrame&, const CMesh& mesh,
                                                   unsigned flags)
{
    if (iLightingContexts.empty())
        return iWedgeRGBASpeculars.data();
    const bool cameraSpace = (flags & normalize) != 0;
    if (cameraSpace)
        RenormalizePath(mesh);
    // In camera space the eye is the origin; in the object's space the
    // rigid face culling left it in iLocalCamera.
    const V3 eye = cameraSpace ? V3() : iLocalCamera;
    for (unsigned m = 0, w = 0; m < mesh.MaterialNumber(); ++m) {
        const unsigned n = mesh.MaterialWedgeCount(m);
        const CMaterial* mat = m < iMaterials.size() ? iMaterials[m] : nullptr;
        const unsigned end = std::min(w + n, mesh.WedgeNumber());
        if (mat == nullptr) {
            w += n;
            continue;
        }
        for (CLightingContext& x : iLightingContexts)
            if (x.flag & CLight::specular) {
                x.specularColor = mat->iSpecular * x.sourceSpecularColor;
                x.materialExponent = mat->iExponent;
            }
        if (flags & highlight)
            for (; w < end; ++w) {
                const unsigned v = mesh.WedgeVertexIndex(w);
                // Narrower than the test in LightFacesC: a vertex with only the front or back bit
                // gets a diffuse colour but no new highlight.
                if (!(iVertexFlags[v] & usedVertex))
                    continue;
                V4 colour;
                const V3& point = cameraSpace ? iGlobalVertices[v].v : mesh.Vertex(v);
                const V3& normal = cameraSpace ? iWedgeNormals[mesh.WedgeNormalIndex(w)].n : mesh.WedgeNormal(w).n;
                for (const CLightingContext& x : iLightingContexts)
                    if (x.flag & CLight::specular)
                        Specular(colour, x, eye, point, normal);
                iWedgeRGBASpeculars[w] = Pack(colour);
            }
        w = std::max(w, end);
    }
    return iWedgeRGBASpeculars.data();
}

unsigned CPolygonPipeline::GenerateColors(const CCamera&, const C3DFrame&, const CMesh&, unsigned)
{
    return iColorFunction == volumetricFog ? gouraudRGB : 0u;
}

// Writes the fog into the alpha of the specular colours, 255 for none and 0 for full. It uses the
// buffer HighlightFaces fills, so after it no highlights are left there. For any other function it
// returns 0 and leaves buffer and source alone.
unsigned CPolygonPipeline::GenerateSpeculars(const CCamera&, const C3DFrame&, const CMesh& mesh, unsigned)
{
    if (iSpecularFunction == nofog) {
        std::fill_n(iWedgeRGBASpeculars.begin(), mesh.WedgeNumber(), CRGBAColor(0xFFFFFFFFu));
    } else if (iSpecularFunction == fog) {
        for (unsigned w = 0; w < mesh.WedgeNumber(); ++w) {
            const unsigned v = mesh.WedgeVertexIndex(w);
            const std::uint8_t code = iVertexFlags[v];
            std::uint32_t alpha;
            // The plane codes settle the alpha before a projected value is read: full alpha at the
            // front, none at the back.
            if (code & CCamera::front) {
                alpha = 255;
            } else if (code & CCamera::back) {
                alpha = 0;
            } else {
                const float z = iProjectedVertices[v].iC[3];
                // The value compared grows with the alpha, so iFogStart is the upper bound and
                // iFogEnd the lower. Between them, with a start of 0.5 and a factor of 400, a
                // value of 0.25 gives 255 - 100 = 155.
                if (z < iFogEnd)
                    alpha = 0;
                else if (z >= iFogStart)
                    alpha = 255;
                else
                    alpha = 255 - Channel((iFogStart - z) * iFogFactor);
            }
            iWedgeRGBASpeculars[w] = CRGBAColor(alpha << 24);
        }
    } else {
        return 0;
    }
    iSpecularSource = iWedgeRGBASpeculars.data();
    return specularRGB;
}

// Settles where the colours come from and returns the flags with the matching bits added.
// Generated colours become the source first, so that lighting adds to them; lighting then makes
// its own result the source.
unsigned CPolygonPipeline::GenerateObjectColors(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                                                unsigned flags)
{
    // An empty mesh returns before the sources or contexts are touched.
    if (mesh.WedgeNumber() == 0)
        return flags;
    if (iColorFunction != disableColorFunction) {
        flags |= GenerateColors(camera, frame, mesh, flags);
        // LightFaces may now read and write the same buffer. That works because a wedge's old
        // colour is loaded before its new one is stored and no wedge is lit twice.
        iColorSource = iWedgeRGBAColors.data();
    }
    if (flags & light) {
        lightingClock.Start();
        // Must come before both highlights and lighting, which read the contexts it builds.
        CreateLightingContexts(camera, frame, mesh, flags);
        if (flags & highlight) {
            iSpecularSource = HighlightFaces(camera, frame, mesh, flags);
            flags |= specularRGB;
        }
        iColorSource = LightFaces(camera, frame, mesh, flags);
        flags |= gouraudRGB;
        lightingClock.Stop();
    } else if (iColorSource != nullptr) {
        flags |= gouraudRGB;
    } else if (flags & previousLight) {
        // Nothing is computed here: the wedge colours left in the buffer by an earlier call are
        // used again.
        iColorSource = iWedgeRGBAColors.data();
        flags |= gouraudRGB;
    }
    return flags;
}

} // namespace Vezaziz
