/*
 * Converts a scene database, or one record of it, to and from its binary form. A set of Read
 * overloads, one for each kind of record or key, takes fields from a CBinaryReader in file order,
 * and matching Write overloads put them back in the same order; templates for sections and key
 * lists pick the overload by type. The order of the calls is the format itself, so a field moved
 * on one side must move on the other. Version tests appear in the readers, while the writers know
 * the newest layout alone. Loading works on a copy that replaces the target after the last field
 * has been read.
 */
#include "engine/core/db_file.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>

#include "engine/core/exception.h"
#include "engine/core/serialization.h"

namespace Vezaziz {

namespace {

using V3 = CT3DVector<float>;

// Smallest encodings, for checking counts against the bytes left.
constexpr std::size_t kMinString = 4;
// A record takes at least four bytes: a version, a string length or an array count.
constexpr std::size_t kMinRecord = 4;
// Eight bytes for the shortest key and record together, so 80 remaining bytes can hold 10 pairs at
// most.
constexpr std::size_t kMinPair = kMinString + kMinRecord;

// Spline keys are read as one block and decoded: animation version 8 and
// older store one more value (skipped) after the absolute one.
constexpr std::size_t kParametersSize = 20;
// 76 bytes are the key number (4), three quaternions (48), the spin (4) and the parameters (20);
// the older form has a fourth quaternion, 16 bytes more.
constexpr std::size_t RotationKeySize(std::uint32_t a) { return a <= 8 ? 92 : 76; }
// 4 for the key number, 12 for the scale and 20 for the parameters make 36; the older form adds a
// 12-byte vector.
constexpr std::size_t ScaleKeySize(std::uint32_t a) { return a <= 8 ? 48 : 36; }
// 4 for the key number, three vectors of 12 and 20 for the parameters make 60; the older form adds
// one more vector.
constexpr std::size_t PositionKeySize(std::uint32_t a) { return a <= 8 ? 72 : 60; }

// Reads fields from a decoded block.
class CBlock {
public:
    // Keeps a bare pointer and checks no bounds: the caller must fill the block with at least as
    // many bytes as it then gets and skips.
    explicit CBlock(const char* p) : iP(p) {}
    template <class T>
    void Get(T& value)
    {
        // Copied bytewise because a field may lie at an address that is not aligned for its type.
        std::memcpy(&value, iP, sizeof value);
        iP += sizeof value;
    }
    void Skip(std::size_t n) { iP += n; }
    void Get(CDBKeyParameters& p)
    {
        Get(p.continuity);
        Get(p.bias);
        Get(p.tension);
        Get(p.easeTo);
        Get(p.easeFrom);
    }

private:
    const char* iP;
};

// For morphing keys, whose name and positions vary in length, so that they cannot be read as one
// fixed block like the spline keys.
void Read(CBinaryReader& r, CDBKeyParameters& p)
{
    char block[kParametersSize];
    r.Read(block, sizeof block);
    CBlock(block).Get(p);
}

void Read(CBinaryReader& r, CDBRotationKey& k, std::uint32_t a)
{
    // Sized for the larger, older form; newer keys fill the first 76 bytes only, and the gets
    // below then consume exactly those.
    char block[92];
    r.Read(block, RotationKeySize(a));
    CBlock b(block);
    b.Get(k.key);
    b.Get(k.absoluteRotation);
    // Without this step qIn would be taken from the extra quaternion and each later field would be
    // 16 bytes off.
    if (a <= 8)
        b.Skip(sizeof(CQuaternion));
    b.Get(k.qIn);
    b.Get(k.qOut);
    b.Get(k.spin);
    b.Get(k.parameters);
}

void Read(CBinaryReader& r, CDBScaleKey& k, std::uint32_t a)
{
    // Room for the older 48-byte form; a newer key uses 36 bytes of it.
    char block[48];
    r.Read(block, ScaleKeySize(a));
    CBlock b(block);
    b.Get(k.key);
    b.Get(k.absoluteScale);
    if (a <= 8)
        b.Skip(sizeof(V3));
    b.Get(k.parameters);
}

void Read(CBinaryReader& r, CDBPositionKey& k, std::uint32_t a)
{
    // Room for the older 72-byte form; a newer key uses 60 bytes of it.
    char block[72];
    r.Read(block, PositionKeySize(a));
    CBlock b(block);
    b.Get(k.key);
    b.Get(k.absolutePosition);
    if (a <= 8)
        b.Skip(sizeof(V3));
    b.Get(k.vIn);
    b.Get(k.vOut);
    b.Get(k.parameters);
}

void Read(CBinaryReader& r, CDBMorphingKey& k)
{
    r.Get(k.name);
    r.Get(k.key);
    r.Get(k.positions);
    Read(r, k.parameters);
}

void Read(CBinaryReader& r, CDBInformationKey& k)
{
    r.Get(k.key);
    r.Get(k.info);
}

void Read(CBinaryReader& r, CDBRotationKey2& k)
{
    r.Get(k.key);
    r.Get(k.absoluteRotation);
}

void Read(CBinaryReader& r, CDBScaleKey2& k)
{
    r.Get(k.key);
    r.Get(k.absoluteScale);
}

void Read(CBinaryReader& r, CDBPositionKey2& k)
{
    r.Get(k.key);
    r.Get(k.absolutePosition);
}

// The size is the encoded length of one key, given to the reader with the list as the other key
// lists do.
template <class Key>
void ReadPacked(CBinaryReader& r, std::vector<Key>& keys, std::size_t size)
{
    r.GetEach(keys, size, [&r](Key& k) { Read(r, k); });
}

void SkipArray(CBinaryReader& r, std::size_t elementSize)
{
    // Dividing the cap by the element size bounds the count so that the product below stays within
    // kArrayCap.
    const std::uint32_t count = r.GetCount(elementSize, CBinaryReader::kArrayCap / elementSize);
    r.Skip(std::size_t(count) * elementSize);
}

// A record's version is its own and need not equal the file's. A stored 12 is read as 11, so the
// version tests in the callers see 0 to 11.
std::uint32_t ReadRecordVersion(CBinaryReader& r)
{
    // Newer record versions read as the newest known.
    return std::min(r.Get<std::uint32_t>(), kDBVersion);
}

void Read(CBinaryReader& r, CDBMesh& m)
{
    const std::uint32_t v = ReadRecordVersion(r);
    // A version 0 record consists of its version alone, and the mesh keeps what it held.
    if (v == 0)
        return;
    r.Get(m.name);
    r.Get(m.info);
    r.Get(m.box);
    r.Get(m.vertexNumber);
    r.Get(m.faceNumber);
    r.Get(m.faceVertexIndexNumber);
    r.Get(m.materials);
    r.Get(m.vertices);
    r.Get(m.vertexFlags);
    // Arrays that newer records no longer have must still be consumed, or the next field would
    // start in the middle of them.
    if (v <= 7)
        SkipArray(r, sizeof(std::uint16_t));
    r.Get(m.faceMaterialIndexes);
    // Kept aside for the end of this method, where records up to version 5 get their planes
    // rebuilt from these normals.
    std::vector<V3> faceNormals;
    if (v <= 5)
        r.Get(faceNormals);
    r.Get(m.faceFlags);
    r.Get(m.faceVertexIndexes);
    r.Get(m.faceVertexColors);
    r.Get(m.faceVertexNormals);
    r.Get(m.faceVertexTextureCoordinates);
    r.Get(m.faceVertexTextureCoordinates2);
    r.Get(m.faceVertexTextureCoordinates3);
    r.Get(m.faceVertexFlags);
    if (v <= 5)
        SkipArray(r, sizeof(V3));
    // Records before version 4 stop after the face vertex fields; the wedge lists can be built
    // later by BuildWedges.
    if (v >= 4) {
        r.Get(m.quads);
        r.Get(m.materialFaceCounts);
        if (v <= 5)
            SkipArray(r, sizeof(float));
        r.Get(m.frames);
        r.Get(m.vertexFrameIndexes);
        r.Get(m.faceVertexWedgeIndexes);
        r.Get(m.materialWedgeCounts);
        r.Get(m.wedgeVertexIndexes);
        r.Get(m.wedgeNormalIndexes);
        r.Get(m.wedgeNormals);
        if (v == 5)
            SkipArray(r, sizeof(std::uint16_t));
    }
    // From version 6 the planes are stored, so nothing has to be derived.
    if (v >= 6) {
        r.Get(m.facePlanes);
        r.Get(m.faceEdgePlanes);
        return;
    }
    // Old records keep face normals only: each plane passes through the
    // face's first vertex.
    if (m.faceNumber > faceNormals.size() || m.faceNumber > m.faceVertexIndexes.size() / 3)
        r.Fail();
    // The mesh may already hold planes from an earlier load under the same key.
    m.facePlanes.clear();
    m.facePlanes.reserve(m.faceNumber);
    for (std::uint32_t f = 0; f < m.faceNumber; ++f) {
        // Face f owns the three indexes from 3 * f, so face 2 starts at 6. The widening keeps the
        // product from wrapping at 32 bits.
        const std::uint16_t first = m.faceVertexIndexes[3 * std::size_t(f)];
        // The index comes from the file, so it is checked before it is used to reach a vertex.
        if (first >= m.vertices.size())
            r.Fail();
        // The distance is the normal's dot product with a point of the face: normal (0, 0, 1) and
        // vertex (5, 2, 7) give 7.
        m.facePlanes.emplace_back(faceNormals[f], DotProduct(faceNormals[f], m.vertices[first]));
    }
    // Old records have no edge planes; UpdatePlanes computes them from the face planes and
    // vertices.
    m.faceEdgePlanes.clear();
}

void Read(CBinaryReader& r, CDBInstance& i)
{
    const std::uint32_t v = ReadRecordVersion(r);
    if (v >= 1) {
        r.Get(i.name);
        r.Get(i.info);
        r.Get(i.mesh);
        r.Get(i.parent);
        r.Get(i.rotation);
        r.Get(i.translation);
        r.Get(i.scale);
    }
    // Records before version 7 carry no flags. The reset keeps an instance that is loaded over
    // from retaining its old ones.
    i.flag = 0;
    if (v >= 7)
        r.Get(i.flag);
    if (v >= 9)
        r.Get(i.wedgeRGBAColors);
    if (v >= 10) {
        r.Get(i.faceVertexTextureCoordinates);
        r.Get(i.materials);
        r.Get(i.faceMaterialIndexes);
    }
}

void Read(CBinaryReader& r, CDBMaterial& m)
{
    const std::uint32_t v = ReadRecordVersion(r);
    if (v >= 1) {
        // The order of this list is the order of the strings in the file, and Write has the same
        // list.
        for (std::string* s : {&m.name, &m.info, &m.texture, &m.texture2, &m.texture3, &m.bump, &m.radiance})
            r.Get(*s);
        r.Get(m.ambient);
        r.Get(m.diffuse);
        r.Get(m.emissive);
        r.Get(m.specular);
        r.Get(m.exponent);
        r.Get(m.transparency);
        r.Get(m.flag);
    }
    // The value for records before version 4, which do not store a reflection.
    m.reflection = 1.0f;
    if (v >= 4)
        r.Get(m.reflection);
}

// The version read here also decides the size of each spline key, so it is handed on to the key
// readers. Scale keys come before position keys in the file.
void Read(CBinaryReader& r, CDBAnimation& an)
{
    const std::uint32_t a = ReadRecordVersion(r);
    if (a == 0)
        return;
    r.Get(an.name);
    r.Get(an.info);
    r.Get(an.length);
    r.GetEach(an.rotationKeys, RotationKeySize(a), [&](CDBRotationKey& k) { Read(r, k, a); });
    r.GetEach(an.scaleKeys, ScaleKeySize(a), [&](CDBScaleKey& k) { Read(r, k, a); });
    r.GetEach(an.positionKeys, PositionKeySize(a), [&](CDBPositionKey& k) { Read(r, k, a); });
    // The shortest morphing key is 32 bytes: an empty name (4), the key number (4), an empty
    // positions list (4) and the parameters (20).
    r.GetEach(an.morphingKeys, kMinString + 8 + kParametersSize, [&](CDBMorphingKey& k) { Read(r, k); });
    if (a >= 4)
        r.GetEach(an.informationKeys, 4 + kMinString, [&](CDBInformationKey& k) { Read(r, k); });
    if (a >= 11) {
        // A packed key is its number and its value: 4 + 16 bytes for a rotation, 4 + 12 for a
        // scale or a position.
        ReadPacked(r, an.rotationKeys2, 20);
        ReadPacked(r, an.scaleKeys2, 16);
        ReadPacked(r, an.positionKeys2, 16);
    }
}

// Cameras have no version of their own, so a changed layout could be told apart by the file's
// version only. The same holds for lights.
void Read(CBinaryReader& r, CDBCamera& c)
{
    r.Get(c.name);
    r.Get(c.info);
    r.Get(c.rotation);
    r.Get(c.translation);
    r.Get(c.fieldOfView);
    r.Get(c.front);
    r.Get(c.back);
    r.Get(c.flag);
}

void Read(CBinaryReader& r, CDBLight& l)
{
    r.Get(l.name);
    r.Get(l.info);
    r.Get(l.rotation);
    r.Get(l.translation);
    r.Get(l.ambientColor);
    r.Get(l.diffuseColor);
    r.Get(l.specularColor);
    r.Get(l.constantAttenuationValue);
    r.Get(l.linearAttenuationValue);
    r.Get(l.quadraticAttenuationValue);
    r.Get(l.cutoffAngle);
    r.Get(l.power);
    r.Get(l.flag);
}

// Lets ReadSection treat the environments, whose values are plain strings, like any other record.
void Read(CBinaryReader& r, std::string& value) { r.Get(value); }

// The Read overloads must stand above this template: they are in an unnamed namespace, which
// argument-dependent lookup does not search, so one declared further down would not be found.
template <class Record>
void ReadSection(CBinaryReader& r, std::map<std::string, Record>& map)
{
    const std::uint32_t count = r.GetCount(kMinPair, std::numeric_limits<std::uint32_t>::max());
    std::string key;
    for (std::uint32_t n = 0; n < count; ++n) {
        r.Get(key);
        // Creates the record or reuses the one already there; when a file repeats a key, the later
        // record is read over the earlier.
        Read(r, map[key]);
    }
}

void ReadDatabase(CBinaryReader& r, CDBDatabase& db)
{
    r.Get<std::uint32_t>();  // the endianness marker: files are little-endian
    const auto version = r.Get<std::uint32_t>();
    if (version > kDBVersion) {
        // Set on the caller's database, not on a copy, so that the caller can see which version
        // was refused.
        db.version = version;
        r.Fail();
    }
    // All sections go into this copy. A failure halfway discards it and leaves db untouched, at
    // the price of holding both for a while.
    CDBDatabase work = db;
    work.version = version;
    // A version 0 file has no sections, so loading one changes nothing but the version.
    if (version >= 1) {
        ReadSection(r, work.environments);
        ReadSection(r, work.meshes);
        ReadSection(r, work.instances);
        ReadSection(r, work.materials);
        ReadSection(r, work.animations);
    }
    if (version >= 2) {
        ReadSection(r, work.cameras);
        ReadSection(r, work.lights);
    }
    // Versions 3 to 8 end with a section of named colour arrays. It is walked and dropped, so
    // damage inside it still fails the load.
    if (version >= 3 && version <= 8) {
        const std::uint32_t count = r.GetCount(kMinPair, std::numeric_limits<std::uint32_t>::max());
        std::string key;
        for (std::uint32_t n = 0; n < count; ++n) {
            r.Get(key);
            SkipArray(r, sizeof(CRGBAColor));
        }
    }
    db = std::move(work);
}

// Runs a read on a stream, turning a failure of the stream itself (one that
// throws) into the format's error.
template <class Read>
void FromStream(std::istream& in, bool knownSize, Read&& read)
{
    try {
        // Created inside the try, so that a stream that throws during construction is covered as
        // well.
        CBinaryReader reader(in, kInvalidDBFile, knownSize);
        read(reader);
    } catch (const std::ios_base::failure&) {
        throw CException(kInvalidDBFile);
    }
}

void Write(CBinaryWriter& w, const CDBKeyParameters& p)
{
    w.Put(p.continuity);
    w.Put(p.bias);
    w.Put(p.tension);
    w.Put(p.easeTo);
    w.Put(p.easeFrom);
}

// Writes the 76-byte form, without the extra quaternion that older animations have.
void Write(CBinaryWriter& w, const CDBRotationKey& k)
{
    w.Put(k.key);
    w.Put(k.absoluteRotation);
    w.Put(k.qIn);
    w.Put(k.qOut);
    w.Put(k.spin);
    Write(w, k.parameters);
}

void Write(CBinaryWriter& w, const CDBScaleKey& k)
{
    w.Put(k.key);
    w.Put(k.absoluteScale);
    Write(w, k.parameters);
}

void Write(CBinaryWriter& w, const CDBPositionKey& k)
{
    w.Put(k.key);
    w.Put(k.absolutePosition);
    w.Put(k.vIn);
    w.Put(k.vOut);
    Write(w, k.parameters);
}

void Write(CBinaryWriter& w, const CDBMorphingKey& k)
{
    w.Put(k.name);
    w.Put(k.key);
    w.Put(k.positions);
    Write(w, k.parameters);
}

void Write(CBinaryWriter& w, const CDBInformationKey& k)
{
    w.Put(k.key);
    w.Put(k.info);
}

void Write(CBinaryWriter& w, const CDBRotationKey2& k)
{
    w.Put(k.key);
    w.Put(k.absoluteRotation);
}

void Write(CBinaryWriter& w, const CDBScaleKey2& k)
{
    w.Put(k.key);
    w.Put(k.absoluteScale);
}

void Write(CBinaryWriter& w, const CDBPositionKey2& k)
{
    w.Put(k.key);
    w.Put(k.absolutePosition);
}

// The 32-bit count comes first, then the keys. As with the sections, the Write overloads for the
// key types must be declared above.
template <class Key>
void WriteKeys(CBinaryWriter& w, const std::vector<Key>& keys)
{
    w.Put(static_cast<std::uint32_t>(keys.size()));
    for (const Key& k : keys)
        Write(w, k);
}

// Matches the path that Read takes for the newest version. A new field needs a higher kDBVersion,
// a version test in Read and the same position in both, or existing files would be misread.
void Write(CBinaryWriter& w, const CDBMesh& m)
{
    w.Put(kDBVersion);
    w.Put(m.name);
    w.Put(m.info);
    w.Put(m.box);
    w.Put(m.vertexNumber);
    w.Put(m.faceNumber);
    w.Put(m.faceVertexIndexNumber);
    w.Put(m.materials);
    w.Put(m.vertices);
    w.Put(m.vertexFlags);
    w.Put(m.faceMaterialIndexes);
    w.Put(m.faceFlags);
    w.Put(m.faceVertexIndexes);
    w.Put(m.faceVertexColors);
    w.Put(m.faceVertexNormals);
    w.Put(m.faceVertexTextureCoordinates);
    w.Put(m.faceVertexTextureCoordinates2);
    w.Put(m.faceVertexTextureCoordinates3);
    w.Put(m.faceVertexFlags);
    w.Put(m.quads);
    w.Put(m.materialFaceCounts);
    w.Put(m.frames);
    w.Put(m.vertexFrameIndexes);
    w.Put(m.faceVertexWedgeIndexes);
    w.Put(m.materialWedgeCounts);
    w.Put(m.wedgeVertexIndexes);
    w.Put(m.wedgeNormalIndexes);
    w.Put(m.wedgeNormals);
    w.Put(m.facePlanes);
    w.Put(m.faceEdgePlanes);
}

void Write(CBinaryWriter& w, const CDBInstance& i)
{
    w.Put(kDBVersion);
    w.Put(i.name);
    w.Put(i.info);
    w.Put(i.mesh);
    w.Put(i.parent);
    w.Put(i.rotation);
    w.Put(i.translation);
    w.Put(i.scale);
    w.Put(i.flag);
    w.Put(i.wedgeRGBAColors);
    w.Put(i.faceVertexTextureCoordinates);
    w.Put(i.materials);
    w.Put(i.faceMaterialIndexes);
}

void Write(CBinaryWriter& w, const CDBMaterial& m)
{
    w.Put(kDBVersion);
    for (const std::string* s : {&m.name, &m.info, &m.texture, &m.texture2, &m.texture3, &m.bump, &m.radiance})
        w.Put(*s);
    w.Put(m.ambient);
    w.Put(m.diffuse);
    w.Put(m.emissive);
    w.Put(m.specular);
    w.Put(m.exponent);
    w.Put(m.transparency);
    w.Put(m.flag);
    w.Put(m.reflection);
}

// Both key forms are written, even when empty; a packed animation has zero counts for its spline
// lists.
void Write(CBinaryWriter& w, const CDBAnimation& a)
{
    w.Put(kDBVersion);
    w.Put(a.name);
    w.Put(a.info);
    w.Put(a.length);
    WriteKeys(w, a.rotationKeys);
    WriteKeys(w, a.scaleKeys);
    WriteKeys(w, a.positionKeys);
    WriteKeys(w, a.morphingKeys);
    WriteKeys(w, a.informationKeys);
    WriteKeys(w, a.rotationKeys2);
    WriteKeys(w, a.scaleKeys2);
    WriteKeys(w, a.positionKeys2);
}

void Write(CBinaryWriter& w, const CDBCamera& c)
{
    w.Put(c.name);
    w.Put(c.info);
    w.Put(c.rotation);
    w.Put(c.translation);
    w.Put(c.fieldOfView);
    w.Put(c.front);
    w.Put(c.back);
    w.Put(c.flag);
}

void Write(CBinaryWriter& w, const CDBLight& l)
{
    w.Put(l.name);
    w.Put(l.info);
    w.Put(l.rotation);
    w.Put(l.translation);
    w.Put(l.ambientColor);
    w.Put(l.diffuseColor);
    w.Put(l.specularColor);
    w.Put(l.constantAttenuationValue);
    w.Put(l.linearAttenuationValue);
    w.Put(l.quadraticAttenuationValue);
    w.Put(l.cutoffAngle);
    w.Put(l.power);
    w.Put(l.flag);
}

void Write(CBinaryWriter& w, const std::string& value) { w.Put(value); }

template <class Record>
void WriteSection(CBinaryWriter& w, const std::map<std::string, Record>& map)
{
    // Map order makes the output sorted by key, so equal databases give the same section order.
    w.Put(static_cast<std::uint32_t>(map.size()));
    for (const auto& [key, record] : map) {
        w.Put(key);
        Write(w, record);
    }
}

template <class Record>
void SaveRecord(std::ostream& out, const Record& record)
{
    CBinaryWriter w(out);
    Write(w, record);
    // The result of the flush is where a failed write is noticed; the puts above are not tested
    // one by one.
    if (!w.Flush())
        throw CException(kWriteDBFile);
}

template <class Record>
void LoadRecord(std::istream& in, Record& record)
{
    // Starting from the present record keeps the values of fields that an older record does not
    // store.
    Record work = record;
    FromStream(in, false, [&work](CBinaryReader& r) { Read(r, work); });
    record = std::move(work);
}

} // namespace

void Load(std::istream& in, CDBDatabase& db)
{
    FromStream(in, true, [&db](CBinaryReader& r) { ReadDatabase(r, db); });
}

// No stream can throw here, so the reader works directly, with the same error text for bad data.
void Load(const void* data, std::size_t size, CDBDatabase& db)
{
    CBinaryReader r(data, size, kInvalidDBFile);
    ReadDatabase(r, db);
}

void Save(std::ostream& out, const CDBDatabase& db)
{
    CBinaryWriter w(out);
    w.Put(kEndiannessMarker);
    // The layout written is the newest whatever db.version says, so a database loaded from version
    // 5 is saved as version 11.
    w.Put(kDBVersion);
    // ReadDatabase expects the sections in exactly this order, and nothing in the file names them.
    WriteSection(w, db.environments);
    WriteSection(w, db.meshes);
    WriteSection(w, db.instances);
    WriteSection(w, db.materials);
    WriteSection(w, db.animations);
    WriteSection(w, db.cameras);
    WriteSection(w, db.lights);
    if (!w.Flush())
        throw CException(kWriteDBFile);
}

void Load(std::istream& in, CDBMesh& mesh) { LoadRecord(in, mesh); }
void Load(std::istream& in, CDBInstance& instance) { LoadRecord(in, instance); }
void Load(std::istream& in, CDBMaterial& material) { LoadRecord(in, material); }
void Load(std::istream& in, CDBAnimation& animation) { LoadRecord(in, animation); }
void Load(std::istream& in, CDBCamera& camera) { LoadRecord(in, camera); }
void Load(std::istream& in, CDBLight& light) { LoadRecord(in, light); }
void Save(std::ostream& out, const CDBMesh& mesh) { SaveRecord(out, mesh); }
void Save(std::ostream& out, const CDBInstance& instance) { SaveRecord(out, instance); }
void Save(std::ostream& out, const CDBMaterial& material) { SaveRecord(out, material); }
void Save(std::ostream& out, const CDBAnimation& animation) { SaveRecord(out, animation); }
void Save(std::ostream& out, const CDBCamera& camera) { SaveRecord(out, camera); }
void Save(std::ostream& out, const CDBLight& light) { SaveRecord(out, light); }

void CDBDatabase::Load(std::istream& in)
{
    // Clearing first means that a failed load does not bring the earlier contents back, unlike the
    // free function, which keeps them.
    Clear();
    // The qualification is needed because the member of the same name hides the free functions.
    Vezaziz::Load(in, *this);
}

void CDBDatabase::Save(std::ostream& out) const { Vezaziz::Save(out, *this); }

} // namespace Vezaziz
