/*
 * Pins down the byte layout that Save writes and checks that Load restores it, on string streams,
 * on a stream that cannot seek and on plain memory. Values are stored one after another without
 * type tags, so they have to be loaded in the order and with the types they were saved in. Damaged
 * input is reported in two ways: Load sets the stream's fail state and keeps the old value, while
 * CBinaryReader throws CException with the text it was given.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/core/exception.h"
#include "engine/core/serialization.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

// The static type of the argument picks the encoding, so the callers spell out the width:
// std::int16_t(-2) gives two bytes, where a plain -2 would be saved as an int.
template <class T>
std::string Encoded(const T& value)
{
    std::ostringstream out;
    Save(out, value);
    return out.str();
}

// Takes ints so that values such as 0xFF can be listed without a narrowing error; the cast keeps
// the low eight bits. Zero bytes are kept, as the string tracks its own length.
std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(static_cast<char>(b));
    return s;
}

// A stream that cannot seek, like a pipe: its size is unknown.
class CPipeBuffer : public std::streambuf {
public:
    // The get area points into the member, not the parameter, which has been moved from by then.
    // No seek function is overridden, and the std::streambuf defaults report failure, which is
    // what makes the size unknown.
    explicit CPipeBuffer(std::string data) : iData(std::move(data))
    {
        setg(iData.data(), iData.data(), iData.data() + iData.size());
    }

private:
    std::string iData;
};

} // namespace

TEST(Serialization, Encodings)
{
    // The stored length counts the closing NUL, so three characters give 4 and an empty string
    // gives 1.
    EXPECT_EQ(Encoded(std::string("abc")), Bytes({4, 0, 0, 0, 'a', 'b', 'c', 0}));
    EXPECT_EQ(Encoded(std::string()), Bytes({1, 0, 0, 0, 0}));
    EXPECT_EQ(Encoded(CRGBAColor(0xFF, 0x00, 0x10, 0x80)), Bytes({0x10, 0x00, 0xFF, 0x80}));
    EXPECT_EQ(Encoded(std::vector<std::uint32_t>()), Bytes({0, 0, 0, 0}));
    EXPECT_EQ(Encoded(std::int16_t(-2)), Bytes({0xFE, 0xFF}));
    EXPECT_EQ(Encoded(std::uint32_t(0x01020304)), Bytes({4, 3, 2, 1}));
    EXPECT_EQ(Encoded(1.0f), Bytes({0, 0, 0x80, 0x3F}));
    EXPECT_EQ(Encoded(V3(1, 2, 3)).size(), 12u);
    EXPECT_EQ(Encoded(C3DPlane()).size(), 16u);
    EXPECT_EQ(Encoded(C3DRotation()).size(), 36u);
    EXPECT_EQ(Encoded(CAABBox()).size(), 24u);
    // Fifteen floats: the centre, three axes and three half extents. The radius is not stored.
    EXPECT_EQ(Encoded(COBBox()).size(), 60u);
    EXPECT_EQ(Encoded(std::vector<V3>(3)).size(), 4u + 36u);
    std::ostringstream marker;
    SaveEndianness(marker);
    EXPECT_EQ(marker.str(), Bytes({0xFF, 0, 0, 0}));
}

TEST(Serialization, RoundTripsEveryType)
{
    std::stringstream io;
    const COBBox box(V3(1, 2, 3), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 3, 4, 0);
    Save(io, 'x');
    Save(io, std::uint8_t(200));
    Save(io, std::uint16_t(65000));
    Save(io, std::int32_t(-7));
    Save(io, 2.5);
    Save(io, std::string("name"));
    Save(io, CT2DVector<int>(-1, 2));
    Save(io, CQuaternion(1, 2, 3, 4));
    Save(io, C3DScale(0.5f));
    Save(io, box);
    Save(io, std::vector<C3DPlane>{C3DPlane(V3(1, 0, 0), 2.0f)});
    Save(io, std::vector<std::string>{"a", "", "bc"});

    char c = 0;
    std::uint8_t u8 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    double d = 0;
    std::string s;
    CT2DVector<int> v2;
    CQuaternion q;
    C3DScale scale;
    COBBox box2;
    std::vector<C3DPlane> planes;
    std::vector<std::string> strings;
    // Same order and types as the saves above; one wrong width would shift everything that
    // follows.
    Load(io, c);
    Load(io, u8);
    Load(io, u16);
    Load(io, i32);
    Load(io, d);
    Load(io, s);
    Load(io, v2);
    Load(io, q);
    Load(io, scale);
    Load(io, box2);
    Load(io, planes);
    Load(io, strings);
    ASSERT_TRUE(io);
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(u8, 200);
    EXPECT_EQ(u16, 65000);
    EXPECT_EQ(i32, -7);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(s, "name");
    EXPECT_EQ(v2, CT2DVector<int>(-1, 2));
    EXPECT_EQ(q, CQuaternion(1, 2, 3, 4));
    EXPECT_EQ(float(scale), 0.5f);
    EXPECT_EQ(box2, box);
    EXPECT_EQ(planes, std::vector<C3DPlane>{C3DPlane(V3(1, 0, 0), 2.0f)});
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "", "bc"}));
}

TEST(Serialization, ReadersRebuildWhatIsNotStored)
{
    // A stored NUL ends the string; the length still says how far to read.
    std::istringstream in(Bytes({5, 0, 0, 0, 'a', 0, 'b', 'c', 0, 2, 0, 0, 0, 'x', 'y', 0, 0, 0, 0}));
    // The second string has length 2 and no NUL among its bytes, so both characters count. The
    // third has length 0 and must still replace the old text.
    std::string s, t, empty = "was";
    Load(in, s);
    Load(in, t);
    Load(in, empty);
    EXPECT_EQ(s, "a");
    EXPECT_EQ(t, "xy");
    EXPECT_EQ(empty, "");

    // The radius comes from the half extents, not from what was written.
    COBBox box(V3(), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 3, 4, 0);
    // Half extents 3, 4 and 0 give sqrt(9 + 16 + 0) = 5, so a result of 99 would mean that the
    // stored box carried its radius.
    box.iRadius = 99;
    std::stringstream io;
    Save(io, box);
    COBBox back;
    Load(io, back);
    EXPECT_EQ(back.iRadius, 5.0f);

    // A stored scale of 0 stays 0.
    std::istringstream zero(Bytes({0, 0, 0, 0}));
    C3DScale scale;
    Load(zero, scale);
    EXPECT_EQ(scale.iS, 0.0f);

    // The marker is read and not compared.
    std::istringstream marker(Bytes({1, 2, 3, 4, 9, 0, 0, 0}));
    LoadEndianness(marker);
    std::uint32_t next = 0;
    Load(marker, next);
    EXPECT_EQ(next, 9u);
}

TEST(Serialization, ShortOrOverlongDataFailsTheStreamAndKeepsTheValue)
{
    const std::vector<std::string> bad = {
        Bytes({1, 0}),                                    // a cut count
        Bytes({0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4}),      // 4 G elements, 4 bytes
        Bytes({3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}),      // one element short
    };
    for (const std::string& bytes : bad) {
        std::istringstream in(bytes);
        std::vector<std::uint32_t> v{42};
        Load(in, v);
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(v, std::vector<std::uint32_t>{42});

        // Here the size cannot be asked for, so a count that is too large shows only when the data
        // runs out. The vector must keep its 42 even then.
        CPipeBuffer pipe(bytes);
        std::istream piped(&pipe);
        Load(piped, v);
        EXPECT_TRUE(piped.fail());
        EXPECT_EQ(v, std::vector<std::uint32_t>{42});
    }
    std::istringstream longString(Bytes({0xF0, 0xFF, 0xFF, 0x7F, 'a'}));
    std::string s = "kept";
    Load(longString, s);
    EXPECT_TRUE(longString.fail());
    EXPECT_EQ(s, "kept");
}

TEST(Serialization, ReaderChecksCountsAgainstWhatIsLeft)
{
    // Three 16-bit values take 4 + 6 bytes of the 14, which leaves the 4 bytes of the next count,
    // 200.
    const std::string bytes = Bytes({3, 0, 0, 0, 1, 0, 2, 0, 3, 0, 200, 0, 0, 0});
    CBinaryReader reader(bytes.data(), bytes.size(), "bad data");
    std::vector<std::uint16_t> v;
    reader.Get(v);
    EXPECT_EQ(v, (std::vector<std::uint16_t>{1, 2, 3}));
    EXPECT_EQ(reader.Remaining(), 4u);
    // 200 strings cannot fit in what is left: refused before any is made.
    std::vector<std::string> strings;
    try {
        reader.Get(strings);
        FAIL() << "no exception";
    } catch (const CException& e) {
        EXPECT_STREQ(e.what(), "bad data");
    }

    // A stream of unknown size reads as far as the data goes, in pieces.
    std::string big = Bytes({0x00, 0x00, 0x10, 0x00});  // 1 M floats
    // The count promises 1048576 floats, but only 1000 follow, so both readers have to throw: one
    // when the data ends, the other with the size known from the start.
    big += std::string(4 * 1000, '\0');
    CPipeBuffer pipe(big);
    std::istream piped(&pipe);
    CBinaryReader streamReader(piped, "bad data", true);
    EXPECT_EQ(streamReader.Remaining(), CBinaryReader::kUnknown);
    std::vector<float> floats;
    EXPECT_THROW(streamReader.Get(floats), CException);

    std::istringstream sized(big);
    CBinaryReader sizedReader(sized, "bad data", true);
    EXPECT_EQ(sizedReader.Remaining(), big.size());
    EXPECT_THROW(sizedReader.Get(floats), CException);
}

TEST(Serialization, WriterReportsAFailedStream)
{
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    CBinaryWriter writer;
    // Put is not given the stream, so its failure can show only in the result of WriteTo, which
    // callers have to check.
    writer.Put(std::uint32_t(1));
    EXPECT_FALSE(writer.WriteTo(out));
}
