/*
 * Tests reading and writing of the binary database in its present and older layouts. Sample data
 * goes through a separate writer that can produce each old version, then through the loader, and
 * the result is compared with the fields that version holds. Loading is tried from memory, from
 * ordinary streams and from streams that cannot tell their size. Damaged input has to end in one
 * known error, and the free Load functions keep the records already in the target. Saving is
 * checked byte for byte and with a stream that refuses writes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>

#include "engine/core/db_file.h"
#include "engine/core/exception.h"
#include "engine/core/serialization.h"
#include "tools/db_fixture_set.h"
#include "tools/db_legacy_writer.h"

using namespace Vezaziz;
using dbtest::AllAt;
using dbtest::CDBLegacyVersions;
using dbtest::SampleDatabase;
using dbtest::WriteLegacy;

namespace {

using V3 = CT3DVector<float>;

CDBDatabase FromBytes(const std::string& bytes)
{
    CDBDatabase db;
    Load(bytes.data(), bytes.size(), db);
    return db;
}

CDBDatabase FromStream(const std::string& bytes)
{
    std::istringstream in(bytes);
    CDBDatabase db;
    db.Load(in);
    return db;
}

std::string Saved(const CDBDatabase& db)
{
    std::ostringstream out;
    db.Save(out);
    return out.str();
}

// Returns the exception's text, or an empty string when the load succeeded. Only CException is
// caught, so an exception of another kind escapes and fails the test.
std::string Error(const std::string& bytes, bool stream)
{
    try {
        if (stream)
            FromStream(bytes);
        else
            FromBytes(bytes);
    } catch (const CException& e) {
        return e.what();
    }
    return "";
}

// Sets up a read area but overrides no seeking, and the default of std::streambuf is to fail a
// seek. A loader therefore cannot learn the length in advance, as with a pipe.
class CPipeBuffer : public std::streambuf {
public:
    explicit CPipeBuffer(std::string data) : iData(std::move(data))
    {
        // The pointers lead into iData, so the string must not be changed after this.
        setg(iData.data(), iData.data(), iData.data() + iData.size());
    }

private:
    std::string iData;
};

// Both ways of writing report failure, so an ostream on top of it goes into the bad state at its
// first output.
class CFailingBuffer : public std::streambuf {
protected:
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

} // namespace

TEST(DBFile, VersionZeroIsAnEmptyDatabase)
{
    // The sample is full of records, yet at version 0 none of them come back.
    const CDBDatabase db = FromBytes(WriteLegacy(SampleDatabase(), AllAt(0)));
    EXPECT_EQ(db.version, 0u);
    EXPECT_EQ(db, [] {
        CDBDatabase empty;
        return empty;
    }());
}

TEST(DBFile, SectionsFollowTheDatabaseVersion)
{
    const CDBDatabase sample = SampleDatabase();
    // Version 1 holds meshes and environments; cameras and lights come in with version 2.
    const CDBDatabase v1 = FromBytes(WriteLegacy(sample, AllAt(1)));
    EXPECT_EQ(v1.meshes.size(), 2u);
    EXPECT_EQ(v1.environments, sample.environments);
    EXPECT_TRUE(v1.cameras.empty());
    EXPECT_TRUE(v1.lights.empty());
    const CDBDatabase v2 = FromBytes(WriteLegacy(sample, AllAt(2)));
    EXPECT_EQ(v2.cameras, sample.cameras);
    EXPECT_EQ(v2.lights, sample.lights);
    // The colour tables of versions 3 to 8 are skipped.
    const CDBDatabase v5 = FromBytes(WriteLegacy(sample, AllAt(5), dbtest::SampleColours()));
    EXPECT_EQ(v5.lights, sample.lights);
    EXPECT_EQ(v5.version, 5u);
}

TEST(DBFile, CurrentRecordsRoundTripAndTheWriterIsCanonical)
{
    const CDBDatabase sample = SampleDatabase();
    const std::string bytes = Saved(sample);
    // Two separate writers have to agree on each byte, so a layout change made in only one of them
    // is noticed.
    EXPECT_EQ(bytes, WriteLegacy(sample, AllAt(11)));
    EXPECT_EQ(FromBytes(bytes), sample);
    EXPECT_EQ(FromStream(bytes), sample);
    EXPECT_EQ(Saved(FromBytes(bytes)), bytes);
}

TEST(DBFile, OldRecordVersionsReadOnlyTheirFields)
{
    const CDBDatabase sample = SampleDatabase();
    // The versions lie on both sides of the points where fields were added. At 5, for example,
    // frames, reflection and information keys are read, but the instance flag (7), wedge colours
    // (9) and instance materials (10) are not.
    for (std::uint32_t d : {1u, 2u, 5u, 8u, 10u}) {
        SCOPED_TRACE(d);
        const CDBDatabase db = FromBytes(WriteLegacy(sample, AllAt(d), dbtest::SampleColours()));
        const CDBMesh& mesh = db.meshes.at("square");
        const CDBMesh& expected = sample.meshes.at("square");
        EXPECT_EQ(mesh.vertices, expected.vertices);
        EXPECT_EQ(mesh.faceVertexIndexes, expected.faceVertexIndexes);
        EXPECT_EQ(mesh.faceVertexFlags, expected.faceVertexFlags);
        EXPECT_EQ(mesh.frames.empty(), d < 4);
        EXPECT_EQ(mesh.facePlanes, expected.facePlanes);
        const CDBInstance& arm = db.instances.at("arm");
        EXPECT_EQ(arm.parent, "body");
        EXPECT_EQ(arm.flag, d >= 7 ? sample.instances.at("arm").flag : 0u);
        EXPECT_EQ(arm.wedgeRGBAColors.empty(), d < 9);
        EXPECT_EQ(arm.materials.empty(), d < 10);
        const CDBMaterial& stone = db.materials.at("stone");
        EXPECT_EQ(stone.texture, "stone.tga");
        // A field the record lacks keeps the default of the type, here 1, and not the 0.25 of the
        // sample.
        EXPECT_EQ(stone.reflection, d >= 4 ? 0.25f : 1.0f);
        const CDBAnimation& walk = db.animations.at("walk");
        EXPECT_EQ(walk.rotationKeys, sample.animations.at("walk").rotationKeys);
        EXPECT_EQ(walk.positionKeys, sample.animations.at("walk").positionKeys);
        EXPECT_EQ(walk.scaleKeys, sample.animations.at("walk").scaleKeys);
        EXPECT_EQ(walk.morphingKeys, sample.animations.at("walk").morphingKeys);
        EXPECT_EQ(walk.informationKeys.empty(), d < 4);
        // The packed keys come in with version 11, so no version in this loop has them.
        EXPECT_TRUE(db.animations.at("idle").rotationKeys2.empty());
        // Written back, every record is version 11 and reads back the same.
        EXPECT_EQ(FromBytes(Saved(db)), [&] {
            CDBDatabase expect = db;
            expect.version = 11;
            return expect;
        }());
    }
}

TEST(DBFile, OldMeshesGetPlanesThroughTheirFirstVertex)
{
    CDBDatabase db = SampleDatabase();
    CDBMesh& mesh = db.meshes.at("square");
    mesh.vertices[0] = V3(0, 0, 2);
    // The distances 123 and -5 are deliberately wrong. The loader must ignore them and take normal
    // · first vertex: (0, 0, 1) · (0, 0, 2) = 2 and (0.6, 0, 0.8) · (0, 0, 2) = 1.6.
    mesh.facePlanes = {C3DPlane(V3(0, 0, 1), 123.0f), C3DPlane(V3(0.6f, 0, 0.8f), -5.0f)};
    mesh.faceEdgePlanes = {C3DPlane()};
    CDBLegacyVersions versions;
    // Only the mesh record is put back to an old version; the other settings stay at their
    // defaults.
    versions.mesh = 3;
    const CDBDatabase loaded = FromBytes(WriteLegacy(db, versions));
    const CDBMesh& old = loaded.meshes.at("square");
    ASSERT_EQ(old.facePlanes.size(), 2u);
    EXPECT_EQ(old.facePlanes[0], C3DPlane(V3(0, 0, 1), 2.0f));
    EXPECT_EQ(old.facePlanes[1], C3DPlane(V3(0.6f, 0, 0.8f), 0.8f * 2.0f));
    EXPECT_TRUE(old.faceEdgePlanes.empty());
    EXPECT_TRUE(old.faceVertexWedgeIndexes.empty());
    EXPECT_TRUE(old.wedgeNormals.empty());

    // Planes that would be built from vertices the record lacks: refused.
    for (auto spoil : {+[](CDBMesh& m) { m.faceVertexIndexes[3] = 40; },
                       +[](CDBMesh& m) { m.faceNumber = 3; },
                       +[](CDBMesh& m) { m.faceVertexIndexes.resize(4); }}) {
        // Each round spoils a fresh copy in one way: an index past the vertices, a face count
        // beyond the data, or a second face with only one of its corners. The unary plus turns the
        // lambdas into plain function pointers, giving the list a single type.
        CDBDatabase bad = db;
        spoil(bad.meshes.at("square"));
        EXPECT_EQ(Error(WriteLegacy(bad, versions), false), kInvalidDBFile);
    }
}

TEST(DBFile, RecordVersionZeroKeepsDefaults)
{
    CDBLegacyVersions versions;
    versions.mesh = 0;
    versions.instance = 0;
    versions.material = 0;
    versions.animation = 0;
    const CDBDatabase db = FromBytes(WriteLegacy(SampleDatabase(), versions));
    // The entry is still found under its key, since the key is stored outside the record. Only the
    // record's content falls back to defaults.
    EXPECT_EQ(db.meshes.at("square"), CDBMesh());
    EXPECT_EQ(db.instances.at("root"), CDBInstance());
    EXPECT_EQ(db.materials.at("wood").reflection, 1.0f);
    EXPECT_EQ(db.materials.at("wood").name, "");
    EXPECT_EQ(db.animations.at("walk"), CDBAnimation());
    EXPECT_EQ(float(db.instances.at("root").scale), 1.0f);
    EXPECT_EQ(db.instances.at("root").rotation, CQuaternion());
}

TEST(DBFile, KeyLayoutFollowsTheAnimationVersion)
{
    CDBDatabase one;
    CDBAnimation& a = one.animations["a"];
    a.rotationKeys = {CDBRotationKey(3, CQuaternion(1, 0, 0, 0))};
    a.rotationKeys2 = {{7, CQuaternion()}};
    for (std::uint32_t version : {8u, 9u, 11u}) {
        CDBLegacyVersions versions;
        versions.animation = version;
        const std::string bytes = WriteLegacy(one, versions);
        CDBLegacyVersions noKeys = versions;
        CDBDatabase empty = one;
        empty.animations["a"].rotationKeys.clear();
        // The two files differ only in one rotation key, so the difference in length is the size
        // of that key as stored.
        const std::size_t keySize = bytes.size() - WriteLegacy(empty, noKeys).size();
        // A key takes 92 bytes up to version 8 and 76 from version 9, while its loaded value is
        // the same.
        EXPECT_EQ(keySize, version <= 8 ? 92u : 76u);
        const CDBDatabase db = FromBytes(bytes);
        const CDBAnimation& read = db.animations.at("a");
        EXPECT_EQ(read.rotationKeys, a.rotationKeys);
        EXPECT_EQ(read.rotationKeys2.size(), version >= 11 ? 1u : 0u);
    }
}

TEST(DBFile, RepeatedKeyFillsTheSameEntry)
{
    CDBInstance first;
    first.name = "first";
    // Version-1 records have no materials, so this value shows whether the second record clears
    // what it does not contain.
    first.materials = {"kept"};
    first.flag = CDBInstance::skeleton;
    std::ostringstream record;
    Save(record, first);

    // Two pairs under one key: a full record, then a version-1 record.
    CBinaryWriter w;
    w.Put(kEndiannessMarker);
    w.Put(kDBVersion);
    w.Put(std::uint32_t(0));  // environments
    w.Put(std::uint32_t(0));  // meshes
    w.Put(std::uint32_t(2));  // instances
    w.Put(std::string("x"));
    // The record's bytes already begin with their own version, so they go in as they are.
    w.PutBytes(record.str().data(), record.str().size());
    w.Put(std::string("x"));
    // The version of the second record. What follows is the version-1 layout: four strings,
    // rotation, translation and scale.
    w.Put(std::uint32_t(1));
    for (const char* s : {"second", "", "", ""})
        w.Put(std::string(s));
    w.Put(CQuaternion());
    w.Put(V3(1, 2, 3));
    w.Put(C3DScale());
    // The remaining sections are empty but still need their counts, or the file would be refused
    // as cut short.
    for (int section = 0; section < 4; ++section)
        w.Put(std::uint32_t(0));
    const CDBDatabase read = FromBytes(w.Bytes());
    ASSERT_EQ(read.instances.size(), 1u);
    const CDBInstance& x = read.instances.at("x");
    EXPECT_EQ(x.name, "second");
    EXPECT_EQ(x.translation, V3(1, 2, 3));
    // The second record is read into the entry the first one filled, so a list it does not mention
    // survives.
    EXPECT_EQ(x.materials, std::vector<std::string>{"kept"});
    EXPECT_EQ(x.flag, 0u) << "a record without the flag reads it as 0";
}

TEST(DBFile, NewerFilesAreRefused)
{
    std::string bytes = Saved(SampleDatabase());
    // The first four bytes are the marker and the next four the version, low byte first. This
    // turns 11 into 12.
    bytes[4] = 12;
    for (bool stream : {false, true})
        EXPECT_EQ(Error(bytes, stream), kInvalidDBFile);
    CDBDatabase db;
    db.environments["before"] = "loading";
    std::istringstream in(bytes);
    // Unlike the free Load, the member function clears the old content first. After a refusal the
    // database holds the new version number and no records.
    EXPECT_THROW(db.Load(in), CException);
    EXPECT_EQ(db.version, 12u);
    EXPECT_TRUE(db.environments.empty());
}

TEST(DBFile, EveryCutIsRefusedAndLeavesTheDatabaseAsItWas)
{
    for (const dbtest::CDBFixture& fixture : dbtest::FixtureSet()) {
        SCOPED_TRACE(fixture.name);
        // The full length is left out, as a complete file is not a cut one.
        for (std::size_t cut = 0; cut < fixture.bytes.size(); ++cut) {
            const std::string part = fixture.bytes.substr(0, cut);
            CDBDatabase db;
            db.environments["mine"] = "kept";
            // An unlikely number, so that a version written by a failed load stands out.
            db.version = 77;
            EXPECT_THROW(Load(part.data(), part.size(), db), CException) << cut;
            EXPECT_EQ(db.environments.size(), 1u);
            // A newer file sets its version before it is refused.
            EXPECT_EQ(db.version, fixture.name == "v12.db" && cut >= 8 ? 12u : 77u);
            std::istringstream in(part);
            EXPECT_THROW(Load(in, db), CException) << cut;
            // The third way in, where the loader can find the missing end only by running into it.
            CPipeBuffer pipe(part);
            std::istream piped(&pipe);
            EXPECT_THROW(Load(piped, db), CException) << cut;
            EXPECT_EQ(db.environments.size(), 1u);
        }
    }
}

TEST(DBFile, CorruptWordsGiveTheErrorOrALoad)
{
    const std::string bytes = Saved(SampleDatabase());
    // The position moves byte by byte, so the words also fall across the borders of neighbouring
    // fields.
    for (std::size_t at = 0; at + 4 <= bytes.size(); ++at)
        for (std::uint32_t word : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x00010000u, 0u}) {
            std::string spoilt = bytes;
            // Copied with memcpy because the position is mostly not aligned for a 32-bit write.
            std::memcpy(spoilt.data() + at, &word, 4);
            const std::string error = Error(spoilt, false);
            // Some changes hit plain data and still load, so an empty text is accepted. A huge
            // count that led to an exception other than CException would fail the test.
            EXPECT_TRUE(error.empty() || error == kInvalidDBFile) << at << ": " << error;
        }
}

TEST(DBFile, StreamsOfUnknownSizeLoad)
{
    const std::string bytes = Saved(SampleDatabase());
    CPipeBuffer pipe(bytes);
    std::istream piped(&pipe);
    CDBDatabase db;
    Load(piped, db);
    EXPECT_EQ(db, SampleDatabase());
}

TEST(DBFile, SingleRecordsRoundTrip)
{
    const CDBDatabase sample = SampleDatabase();
    std::stringstream io;
    // The records stand one after another with nothing between them. Each Load must take exactly
    // its own bytes, and the order of loading must match the order of saving.
    Save(io, sample.meshes.at("square"));
    Save(io, sample.instances.at("arm"));
    Save(io, sample.materials.at("stone"));
    Save(io, sample.animations.at("walk"));
    Save(io, sample.cameras.at("camera 1"));
    Save(io, sample.lights.at("lamp"));
    CDBMesh mesh;
    CDBInstance instance;
    CDBMaterial material;
    CDBAnimation animation;
    CDBCamera camera;
    CDBLight light;
    Load(io, mesh);
    Load(io, instance);
    Load(io, material);
    Load(io, animation);
    Load(io, camera);
    Load(io, light);
    EXPECT_EQ(mesh, sample.meshes.at("square"));
    EXPECT_EQ(instance, sample.instances.at("arm"));
    EXPECT_EQ(material, sample.materials.at("stone"));
    EXPECT_EQ(animation, sample.animations.at("walk"));
    EXPECT_EQ(camera, sample.cameras.at("camera 1"));
    EXPECT_EQ(light, sample.lights.at("lamp"));
    // The stream is used up, so this load fails and must leave the light as it was.
    EXPECT_THROW(Load(io, light), CException);
    EXPECT_EQ(light, sample.lights.at("lamp"));
    EXPECT_EQ(CDBCamera().flag, CDBCamera::perspective);
}

TEST(DBFile, FailedWritesAreReported)
{
    CFailingBuffer failing;
    std::ostream out(&failing);
    try {
        // The stream does not throw by itself, since its exception mask is empty by default. The
        // exception therefore has to come from Save looking at the stream's state.
        Save(out, SampleDatabase());
        FAIL() << "no exception";
    } catch (const CException& e) {
        EXPECT_STREQ(e.what(), kWriteDBFile);
    }
    // The stream is still in its bad state, and saving a single record has to report that too.
    EXPECT_THROW(Save(out, SampleDatabase().meshes.at("tile")), CException);
}
