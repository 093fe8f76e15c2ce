// Materials: colours, flags and the alpha reference of a scene-database
// material, and (CTMaterial) the texture they are drawn with. Materials
// point to their texture without owning it: the texture database outlives
// them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/db_records.h"
#include "engine/core/float_to_int.h"
#include "engine/core/vector.h"

namespace Vezaziz {

// Holds plain public values that the accessors read and write unchecked. Opacity has no member of
// its own: it is the fourth component of the diffuse colour, so Diffuse(c) replaces it along with
// the colour.
class CMaterial {
public:
    // Single bits that combine in iFlag. The highest is 0x02000000, so the mask in BuildMaterial
    // clears none of them.
    enum : std::uint32_t {
        none = 0,
        opacity = 1,
        additive = 2,
        substractive = 4,
        tile = 8,
        clamp = 16,
        mirror = 32,
        environment = 256,
        metal = 512,
        luminance = 1024,
        fakeLight = 2048,
        constantColor = 4096,
        interpolatedColor = 8192,
        shadow = 16384,
        alpha = 32768,
        opaque = 65536,
        fog = 131072,
        mipmap = 262144,
        multiplicative = 524288,
        copy = 16777216,
        variable = 33554432,
    };

    const std::string& Name() const { return iName; }
    void Name(const std::string& name) { iName = name; }
    std::uint32_t Flag() const { return iFlag; }
    void Flag(std::uint32_t flag) { iFlag = flag; }
    std::uint32_t Tag() const { return iTag; }
    void Tag(std::uint32_t tag) { iTag = tag; }
    const CT4DVector<float>& Diffuse() const { return iDiffuse; }
    void Diffuse(const CT4DVector<float>& c) { iDiffuse = c; }
    const CT4DVector<float>& Specular() const { return iSpecular; }
    void Specular(const CT4DVector<float>& c) { iSpecular = c; }
    const CT4DVector<float>& Ambient() const { return iAmbient; }
    void Ambient(const CT4DVector<float>& c) { iAmbient = c; }
    const CT4DVector<float>& Emissive() const { return iEmissive; }
    void Emissive(const CT4DVector<float>& c) { iEmissive = c; }
    float Exponent() const { return iExponent; }
    void Exponent(float e) { iExponent = e; }
    float Reflection() const { return iReflection; }
    void Reflection(float r) { iReflection = r; }
    std::uint32_t AlphaReference() const { return iAlphaRef; }
    void AlphaReference(std::uint32_t a) { iAlphaRef = a; }
    // Kept as the opacity 1 − transparency in the diffuse alpha.
    float Transparency() const { return 1.0f - iDiffuse[3]; }
    // A transparency of 0.25 is stored as alpha 0.75. iAlphaRef is a separate value that this
    // setter leaves alone; BuildMaterial derives both from the record.
    void Transparency(float t) { iDiffuse[3] = 1.0f - t; }

    std::string iName;
    CT4DVector<float> iDiffuse;  // (r, g, b, opacity)
    CT4DVector<float> iSpecular;
    CT4DVector<float> iAmbient;
    CT4DVector<float> iEmissive;
    float iExponent = 0.0f;
    float iReflection = 0.0f;
    std::uint32_t iFlag = none;
    // The default equals what BuildMaterial computes for a fully opaque record: 1 × 127.5, cut to
    // 127.
    std::uint32_t iAlphaRef = 127;  // 0..127
    std::uint32_t iTag = 0;
};

// The pointer type is a parameter, so it must accept nullptr, copying and whatever the texture
// provider returns.
template <class TexturePointer>
class CTMaterial : public CMaterial {
public:
    using TexturePointerType = TexturePointer;

    TexturePointer Texture() const { return iTexture; }
    void Texture(TexturePointer texture) { iTexture = texture; }

    TexturePointer iTexture = nullptr;
};

// The record's twoSided bits (0x70000000) do not reach the material; the
// alpha reference is the opacity × 127.5, within 0..127.
template <class TexturePointer, class TextureProvider>
void BuildMaterial(const CDBMaterial& r, CTMaterial<TexturePointer>& m, const TextureProvider& textures)
{
    m.iName = r.name;
    m.iAmbient = CT4DVector<float>(r.ambient);
    m.iDiffuse = CT4DVector<float>(r.diffuse);
    m.iEmissive = CT4DVector<float>(r.emissive);
    m.iSpecular = CT4DVector<float>(r.specular);
    const float opacity = 1.0f - r.transparency;
    // Must follow the assignment of iDiffuse above, which sets all four components and would
    // overwrite the opacity.
    m.iDiffuse[3] = opacity;
    const std::int32_t alphaRef = TruncateToInt32(opacity * 127.5f);
    // Transparency 0.5 gives 63.75 and so 63. The clamp catches records outside 0..1: transparency
    // −0.1 gives 140 and is held at 127, while 1.5 gives a negative value and becomes 0. The test
    // for negatives has to precede the cast to unsigned.
    m.iAlphaRef = alphaRef < 0 ? 0u : alphaRef > 127 ? 127u : static_cast<std::uint32_t>(alphaRef);
    m.iReflection = r.reflection;
    m.iExponent = r.exponent;
    // Clears bits 28 to 30 and keeps the rest: 0x70000008 becomes 0x00000008.
    m.iFlag = r.flag & 0x8FFFFFFFu;
    // The provider is any callable that turns the record's texture reference into the pointer
    // type.
    m.iTexture = textures(r.texture);
}

} // namespace Vezaziz
