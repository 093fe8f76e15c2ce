// The scene database in memory: plain records keyed by name. Index fields
// are 0-based; a corner is one of the three face-vertex slots of a
// triangle, corner c of face f having index 3f + c. Records compare member
// by member.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/core/box.h"
#include "engine/core/color.h"
#include "engine/core/plane.h"
#include "engine/core/quaternion.h"
#include "engine/core/scale.h"
#include "engine/core/vector.h"

namespace Vezaziz {

struct CDBMesh {
    enum : std::uint32_t { transformWithParent = 1 };

    std::string name;
    COBBox box;
    std::string info;
    std::uint32_t vertexNumber = 0;
    std::uint32_t faceNumber = 0;
    std::uint32_t faceVertexIndexNumber = 0;  // 3 × faceNumber
    std::vector<std::string> materials;       // by material number
    std::vector<CT3DVector<float>> vertices;
    std::vector<std::uint32_t> vertexFlags;
    std::vector<std::uint8_t> faceMaterialIndexes;
    std::vector<std::uint32_t> faceFlags;
    std::vector<std::uint16_t> faceVertexIndexes;
    std::vector<CRGBAColor> faceVertexColors;
    std::vector<CT3DVector<float>> faceVertexNormals;
    std::vector<CT2DVector<float>> faceVertexTextureCoordinates;
    std::vector<CT2DVector<float>> faceVertexTextureCoordinates2;
    std::vector<CT2DVector<float>> faceVertexTextureCoordinates3;
    std::vector<std::uint32_t> faceVertexFlags;
    std::vector<std::uint16_t> quads;  // the authoring tool's, carried as is
    std::vector<std::uint16_t> materialFaceCounts;
    std::vector<std::string> frames;  // skeleton frames the mesh is bound to
    std::vector<std::uint8_t> vertexFrameIndexes;
    // A wedge is one distinct (vertex, normal, material) of the mesh; the
    // wedge arrays run material by material.
    std::vector<std::uint16_t> faceVertexWedgeIndexes;
    std::vector<std::uint16_t> materialWedgeCounts;
    std::vector<std::uint16_t> wedgeVertexIndexes;
    std::vector<std::uint16_t> wedgeNormalIndexes;
    std::vector<CT3DVector<float>> wedgeNormals;
    std::vector<C3DPlane> facePlanes;
    std::vector<C3DPlane> faceEdgePlanes;  // three per face, facing inwards

    bool operator==(const CDBMesh&) const = default;
};

struct CDBInstance {
    enum : std::uint32_t { none = 0, skeleton = 1, lightmap = 2, gouraud = 4 };

    std::string name;
    std::string mesh;    // empty for a pure hierarchy node
    std::string parent;  // empty at the root level
    std::string info;
    CQuaternion rotation;
    CT3DVector<float> translation;
    C3DScale scale;
    std::uint32_t flag = none;
    std::vector<CRGBAColor> wedgeRGBAColors;
    std::vector<CT2DVector<float>> faceVertexTextureCoordinates;
    std::vector<std::string> materials;
    std::vector<std::uint16_t> faceMaterialIndexes;

    bool operator==(const CDBInstance&) const = default;
};

struct CDBMaterial {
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
        alpha = 32768,
        opaque = 65536,
        mipmap = 262144,
        twoSided = 0x70000000,
    };

    std::string name;
    std::string info;
    std::string texture;
    std::string texture2;
    std::string texture3;
    std::string bump;
    std::string radiance;
    CRGBAColor ambient;
    CRGBAColor diffuse;
    CRGBAColor emissive;
    CRGBAColor specular;
    float exponent = 0.0f;
    float transparency = 0.0f;
    std::uint32_t flag = none;
    float reflection = 0.0f;

    bool operator==(const CDBMaterial&) const = default;
};

struct CDBCamera {
    enum : std::uint32_t { perspective = 1, orthographic = 2 };

    std::string name;
    std::string info;
    CQuaternion rotation;
    CT3DVector<float> translation;
    float fieldOfView = 0.0f;
    float front = 0.0f;  // near clipping distance
    float back = 0.0f;   // far clipping distance
    std::uint32_t flag = perspective;

    bool operator==(const CDBCamera&) const = default;
};

struct CDBLight {
    enum : std::uint32_t {
        ambient = 1,
        directional = 2,
        parallelPoint = 4,
        point = 8,
        spot = 16,
        specular = 64,
        constantAttenuation = 256,
        linearAttenuation = 512,
        quadraticAttenuation = 1024,
        range = 0x10000000,  // becomes CLight::range
    };

    std::string name;
    std::string info;
    CQuaternion rotation;
    CT3DVector<float> translation;
    CRGBAColor ambientColor;
    CRGBAColor diffuseColor;
    CRGBAColor specularColor;
    float constantAttenuationValue = 0.0f;
    float linearAttenuationValue = 0.0f;
    float quadraticAttenuationValue = 0.0f;
    float cutoffAngle = 0.0f;
    float power = 0.0f;
    std::uint32_t flag = 0;

    bool operator==(const CDBLight&) const = default;
};

// Tension, continuity and bias of a spline key, with its ease-in and out.
struct CDBKeyParameters {
    float continuity = 0.0f;
    float bias = 0.0f;
    float tension = 0.0f;
    float easeTo = 0.0f;
    float easeFrom = 0.0f;

    bool operator==(const CDBKeyParameters&) const = default;
};

// `key` is the frame number of a key.
struct CDBRotationKey {
    CDBRotationKey() = default;
    CDBRotationKey(std::int32_t frame, const CQuaternion& rotation, std::int32_t turns = 0,
                   const CDBKeyParameters& keyParameters = CDBKeyParameters())
        : key(frame), absoluteRotation(rotation), spin(turns), parameters(keyParameters)
    {
    }

    std::int32_t key = 0;
    CQuaternion absoluteRotation;
    CQuaternion qIn;   // incoming spline control rotation
    CQuaternion qOut;  // outgoing spline control rotation
    std::int32_t spin = 0;  // extra turns towards the next key
    CDBKeyParameters parameters;

    bool operator==(const CDBRotationKey&) const = default;
};

struct CDBScaleKey {
    CDBScaleKey() = default;
    CDBScaleKey(std::int32_t frame, const CT3DVector<float>& scale,
                const CDBKeyParameters& keyParameters = CDBKeyParameters())
        : key(frame), absoluteScale(scale), parameters(keyParameters)
    {
    }

    std::int32_t key = 0;
    CT3DVector<float> absoluteScale;  // per axis
    CDBKeyParameters parameters;

    bool operator==(const CDBScaleKey&) const = default;
};

struct CDBPositionKey {
    CDBPositionKey() = default;
    CDBPositionKey(std::int32_t frame, const CT3DVector<float>& position,
                   const CDBKeyParameters& keyParameters = CDBKeyParameters())
        : key(frame), absolutePosition(position), parameters(keyParameters)
    {
    }

    std::int32_t key = 0;
    CT3DVector<float> absolutePosition;
    CT3DVector<float> vIn;   // incoming tangent
    CT3DVector<float> vOut;  // outgoing tangent
    CDBKeyParameters parameters;

    bool operator==(const CDBPositionKey&) const = default;
};

struct CDBRotationKey2 {
    std::int32_t key = 0;
    CQuaternion absoluteRotation;

    bool operator==(const CDBRotationKey2&) const = default;
};

struct CDBScaleKey2 {
    std::int32_t key = 0;
    CT3DVector<float> absoluteScale;

    bool operator==(const CDBScaleKey2&) const = default;
};

struct CDBPositionKey2 {
    std::int32_t key = 0;
    CT3DVector<float> absolutePosition;

    bool operator==(const CDBPositionKey2&) const = default;
};

struct CDBMorphingKey {
    std::string name;
    std::int32_t key = 0;
    std::vector<CT3DVector<float>> positions;  // the vertices at this key
    CDBKeyParameters parameters;

    bool operator==(const CDBMorphingKey&) const = default;
};

struct CDBInformationKey {
    std::int32_t key = 0;
    std::string info;

    bool operator==(const CDBInformationKey&) const = default;
};

// Spline keys, or packed keys (frame and value only) once packed.
struct CDBAnimation {
    std::string name;
    std::string info;
    std::int32_t length = 0;  // in frames
    std::vector<CDBRotationKey> rotationKeys;
    std::vector<CDBScaleKey> scaleKeys;
    std::vector<CDBPositionKey> positionKeys;
    std::vector<CDBMorphingKey> morphingKeys;
    std::vector<CDBInformationKey> informationKeys;
    std::vector<CDBRotationKey2> rotationKeys2;
    std::vector<CDBScaleKey2> scaleKeys2;
    std::vector<CDBPositionKey2> positionKeys2;

    bool operator==(const CDBAnimation&) const = default;
};

// An obsolete colour table, skipped when read.
struct CDBColors {
    std::vector<CRGBAColor> colors;
};

class CDBDatabase {
public:
    enum : int { none = 0, packAnimations = 1 };

    CDBDatabase() = default;

    // Clears the maps first; throws CException on a bad or newer file.
    void Load(std::istream& in);
    // The version-11 layout; throws CException when the stream fails.
    void Save(std::ostream& out) const;
    // Empties the seven maps; the version stays.
    void Clear();
    // The derived data of every mesh and animation; the version becomes 11.
    void Update(int flags);

    bool operator==(const CDBDatabase&) const = default;

    std::uint32_t version = 0;
    std::map<std::string, std::string> environments;
    std::map<std::string, CDBMesh> meshes;
    std::map<std::string, CDBInstance> instances;
    std::map<std::string, CDBMaterial> materials;
    std::map<std::string, CDBAnimation> animations;
    std::map<std::string, CDBCamera> cameras;
    std::map<std::string, CDBLight> lights;
};

} // namespace Vezaziz
