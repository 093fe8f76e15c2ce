// Writes a scene database in the layout of an older .db version, for the
// tests and their fixtures: the engine itself only writes version 11. Each
// record kind takes its own record version, so that old records can sit in
// a newer file as they do in real data. Fields an old layout stores and the
// reader skips (obsolete lists, the old second key value) are filled with
// recognisable values. With every version at 11 the output is that of Save.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/db_records.h"
#include "engine/core/serialization.h"

namespace dbtest {

// The database version goes into the file's head and decides which sections follow. The others are
// written at the start of each record of their kind and decide which fields it has. Mixed values
// put old records into a newer file.
struct CDBLegacyVersions {
    std::uint32_t database = 11;
    std::uint32_t mesh = 11;
    std::uint32_t instance = 11;
    std::uint32_t material = 11;
    std::uint32_t animation = 11;
};

// Every record at the database's own version.
inline CDBLegacyVersions AllAt(std::uint32_t version)
{
    // Records stop at version 11: AllAt(12) gives a database of version 12 with records of version
    // 11, and AllAt(5) gives 5 throughout.
    const std::uint32_t record = version > 11 ? 11 : version;
    return {version, record, record, record, record};
}

// Serves for one file only: the bytes gather in one buffer that is never emptied, so a second
// Write would append to the first. The order of the Put calls is the file layout itself, so moving
// one changes the format.
class CDBLegacyWriter {
public:
    explicit CDBLegacyWriter(const CDBLegacyVersions& versions) : iV(versions) {}

    // The colour tables that versions 3 to 8 carry.
    std::string Write(const Vezaziz::CDBDatabase& db,
                      const std::map<std::string, Vezaziz::CDBColors>& colours = {})
    {
        iW.Put(Vezaziz::kEndiannessMarker);
        iW.Put(iV.database);
        const std::uint32_t d = iV.database;
        // A version 0 file ends here, after the marker and the version.
        if (d >= 1) {
            Section(db.environments, [this](const std::string& s) { iW.Put(s); });
            Section(db.meshes, [this](const Vezaziz::CDBMesh& m) { Mesh(m); });
            Section(db.instances, [this](const Vezaziz::CDBInstance& i) { Instance(i); });
            Section(db.materials, [this](const Vezaziz::CDBMaterial& m) { Material(m); });
            Section(db.animations, [this](const Vezaziz::CDBAnimation& a) { Animation(a); });
        }
        // Cameras and lights carry no record version of their own; the database version alone
        // decides whether they are there.
        if (d >= 2) {
            Section(db.cameras, [this](const Vezaziz::CDBCamera& c) { Camera(c); });
            Section(db.lights, [this](const Vezaziz::CDBLight& l) { Light(l); });
        }
        // From version 9 on the section is gone altogether, without even a count of zero, and the
        // tables passed in are ignored.
        if (d >= 3 && d <= 8)
            Section(colours, [this](const Vezaziz::CDBColors& c) { iW.Put(c.colors); });
        return iW.Bytes();
    }

private:
    using V3 = Vezaziz::CT3DVector<float>;

    // A count, then each key with its record. The map iterates in key order, so the same database
    // gives the same bytes each time. An empty map still writes its count of zero.
    template <class Record, class Put>
    void Section(const std::map<std::string, Record>& map, Put&& put)
    {
        iW.Put(static_cast<std::uint32_t>(map.size()));
        for (const auto& [key, record] : map) {
            iW.Put(key);
            put(record);
        }
    }

    void Mesh(const Vezaziz::CDBMesh& m)
    {
        const std::uint32_t v = iV.mesh;
        // The version is written even when it is 0, and is then the whole record.
        iW.Put(v);
        if (v == 0)
            return;
        iW.Put(m.name);
        iW.Put(m.info);
        iW.Put(m.box);
        iW.Put(m.vertexNumber);
        iW.Put(m.faceNumber);
        iW.Put(m.faceVertexIndexNumber);
        iW.Put(m.materials);
        iW.Put(m.vertices);
        iW.Put(m.vertexFlags);
        // A filler list at its place in the layout, up to version 7; without it everything after
        // would be read from the wrong offset.
        if (v <= 7)
            iW.Put(std::vector<std::uint16_t>{0xAAAA, 0xBBBB});
        iW.Put(m.faceMaterialIndexes);
        if (v <= 5) {
            // Old records keep one normal per face instead of planes.
            std::vector<V3> normals;
            // Stops at the shorter of the face count and the planes, so a mesh without planes
            // gives an empty list instead of reading past the end.
            for (std::uint32_t f = 0; f < m.faceNumber && f < m.facePlanes.size(); ++f)
                normals.push_back(m.facePlanes[f].iN);
            iW.Put(normals);
        }
        iW.Put(m.faceFlags);
        iW.Put(m.faceVertexIndexes);
        iW.Put(m.faceVertexColors);
        iW.Put(m.faceVertexNormals);
        iW.Put(m.faceVertexTextureCoordinates);
        iW.Put(m.faceVertexTextureCoordinates2);
        iW.Put(m.faceVertexTextureCoordinates3);
        iW.Put(m.faceVertexFlags);
        if (v <= 5)
            iW.Put(std::vector<V3>{V3(7, 7, 7)});
        // Version 4 adds the whole block with the filler floats, version 5 has the filler indexes
        // at its end as well, and from version 6 on both fillers are gone.
        if (v >= 4) {
            iW.Put(m.quads);
            iW.Put(m.materialFaceCounts);
            if (v <= 5)
                iW.Put(std::vector<float>{0.25f, 0.5f});
            iW.Put(m.frames);
            iW.Put(m.vertexFrameIndexes);
            iW.Put(m.faceVertexWedgeIndexes);
            iW.Put(m.materialWedgeCounts);
            iW.Put(m.wedgeVertexIndexes);
            iW.Put(m.wedgeNormalIndexes);
            iW.Put(m.wedgeNormals);
            if (v == 5)
                iW.Put(std::vector<std::uint16_t>{0xCCCC});
        }
        // Takes over from the normals above: a record up to version 5 has face normals and a later
        // one has planes, never both.
        if (v >= 6) {
            iW.Put(m.facePlanes);
            iW.Put(m.faceEdgePlanes);
        }
    }

    // Newer versions only add fields at the end. A version 8 record stops after the flag, a
    // version 9 one after the wedge colours, and version 10 has them all.
    void Instance(const Vezaziz::CDBInstance& i)
    {
        const std::uint32_t v = iV.instance;
        iW.Put(v);
        if (v >= 1) {
            iW.Put(i.name);
            iW.Put(i.info);
            iW.Put(i.mesh);
            iW.Put(i.parent);
            iW.Put(i.rotation);
            iW.Put(i.translation);
            iW.Put(i.scale);
        }
        if (v >= 7)
            iW.Put(i.flag);
        if (v >= 9)
            iW.Put(i.wedgeRGBAColors);
        if (v >= 10) {
            iW.Put(i.faceVertexTextureCoordinates);
            iW.Put(i.materials);
            iW.Put(i.faceMaterialIndexes);
        }
    }

    void Material(const Vezaziz::CDBMaterial& m)
    {
        const std::uint32_t v = iV.material;
        iW.Put(v);
        if (v >= 1) {
            // The order of this list is the order in the file; pointers spare a copy of each
            // string.
            for (const std::string* s : {&m.name, &m.info, &m.texture, &m.texture2, &m.texture3, &m.bump, &m.radiance})
                iW.Put(*s);
            iW.Put(m.ambient);
            iW.Put(m.diffuse);
            iW.Put(m.emissive);
            iW.Put(m.specular);
            iW.Put(m.exponent);
            iW.Put(m.transparency);
            iW.Put(m.flag);
        }
        // Versions 1 to 3 end with the flag.
        if (v >= 4)
            iW.Put(m.reflection);
    }

    void Parameters(const Vezaziz::CDBKeyParameters& p)
    {
        // The members are named one by one, so the order in the file does not depend on how the
        // struct declares them.
        for (float f : {p.continuity, p.bias, p.tension, p.easeTo, p.easeFrom})
            iW.Put(f);
    }

    // Like Section but without names: a count, then the keys in the order of the vector, which is
    // not sorted here.
    template <class Key, class Put>
    void Keys(const std::vector<Key>& keys, Put&& put)
    {
        iW.Put(static_cast<std::uint32_t>(keys.size()));
        for (const Key& k : keys)
            put(k);
    }

    void Animation(const Vezaziz::CDBAnimation& a)
    {
        const std::uint32_t v = iV.animation;
        iW.Put(v);
        if (v == 0)
            return;
        // Up to version 8 each rotation, scale and position key stores one more value right after
        // its absolute one. It is filled with nines; morphing keys have no such value.
        const bool old = v <= 8;
        iW.Put(a.name);
        iW.Put(a.info);
        iW.Put(a.length);
        Keys(a.rotationKeys, [&](const Vezaziz::CDBRotationKey& k) {
            iW.Put(k.key);
            iW.Put(k.absoluteRotation);
            if (old)
                iW.Put(Vezaziz::CQuaternion(9, 9, 9, 9));
            iW.Put(k.qIn);
            iW.Put(k.qOut);
            iW.Put(k.spin);
            Parameters(k.parameters);
        });
        Keys(a.scaleKeys, [&](const Vezaziz::CDBScaleKey& k) {
            iW.Put(k.key);
            iW.Put(k.absoluteScale);
            if (old)
                iW.Put(V3(9, 9, 9));
            Parameters(k.parameters);
        });
        Keys(a.positionKeys, [&](const Vezaziz::CDBPositionKey& k) {
            iW.Put(k.key);
            iW.Put(k.absolutePosition);
            if (old)
                iW.Put(V3(9, 9, 9));
            iW.Put(k.vIn);
            iW.Put(k.vOut);
            Parameters(k.parameters);
        });
        Keys(a.morphingKeys, [&](const Vezaziz::CDBMorphingKey& k) {
            iW.Put(k.name);
            iW.Put(k.key);
            iW.Put(k.positions);
            Parameters(k.parameters);
        });
        // Up to version 3 not even a count is written for these keys.
        if (v >= 4)
            Keys(a.informationKeys, [&](const Vezaziz::CDBInformationKey& k) {
                iW.Put(k.key);
                iW.Put(k.info);
            });
        // Versions 9 and 10 lie between the two layouts: they have neither the old second value in
        // the keys nor these further lists.
        if (v >= 11) {
            Keys(a.rotationKeys2, [&](const Vezaziz::CDBRotationKey2& k) {
                iW.Put(k.key);
                iW.Put(k.absoluteRotation);
            });
            Keys(a.scaleKeys2, [&](const Vezaziz::CDBScaleKey2& k) {
                iW.Put(k.key);
                iW.Put(k.absoluteScale);
            });
            Keys(a.positionKeys2, [&](const Vezaziz::CDBPositionKey2& k) {
                iW.Put(k.key);
                iW.Put(k.absolutePosition);
            });
        }
    }

    void Camera(const Vezaziz::CDBCamera& c)
    {
        iW.Put(c.name);
        iW.Put(c.info);
        iW.Put(c.rotation);
        iW.Put(c.translation);
        iW.Put(c.fieldOfView);
        iW.Put(c.front);
        iW.Put(c.back);
        iW.Put(c.flag);
    }

    void Light(const Vezaziz::CDBLight& l)
    {
        iW.Put(l.name);
        iW.Put(l.info);
        iW.Put(l.rotation);
        iW.Put(l.translation);
        iW.Put(l.ambientColor);
        iW.Put(l.diffuseColor);
        iW.Put(l.specularColor);
        // Five floats in file order, between the colours and the flag.
        for (float f : {l.constantAttenuationValue, l.linearAttenuationValue, l.quadraticAttenuationValue,
                        l.cutoffAngle, l.power})
            iW.Put(f);
        iW.Put(l.flag);
    }

    // Fixed by the constructor and only read while writing.
    CDBLegacyVersions iV;
    Vezaziz::CBinaryWriter iW;
};

// Makes a new writer for each call, so every result starts with an empty buffer. Without colour
// tables, versions 3 to 8 still get the section, with a count of zero.
inline std::string WriteLegacy(const Vezaziz::CDBDatabase& db, const CDBLegacyVersions& versions,
                               const std::map<std::string, Vezaziz::CDBColors>& colours = {})
{
    return CDBLegacyWriter(versions).Write(db, colours);
}

} // namespace dbtest
