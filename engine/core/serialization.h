// The engine's binary encodings: every basic and math type as its raw
// little-endian image, strings as a uint32 length + 1 followed by the
// characters and a NUL, vectors as a uint32 count followed by the elements.
//
// CBinaryWriter and CBinaryReader hold the encodings; the Save and Load
// overloads on standard streams are built on them. Readers never trust the
// data: a count or length is checked against the bytes left (when known) and
// a cap before anything is allocated, and short data raises CException with
// the reader's message. Save and Load on streams report through the stream
// state only (failbit), as standard stream operations do.
//
// There are deliberately no overloads for long: its width differs between
// platforms, so format fields are int32_t or uint32_t.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/box.h"
#include "engine/core/color.h"
#include "engine/core/plane.h"
#include "engine/core/quaternion.h"
#include "engine/core/rotation.h"
#include "engine/core/scale.h"
#include "engine/core/vector.h"

namespace Vezaziz {

static_assert(std::endian::native == std::endian::little, "the raw images are little-endian");

// Types stored as their raw image: the encoding is the memory layout.
template <class T>
inline constexpr bool kRawEncoded =
    std::is_arithmetic_v<T> && !std::is_same_v<T, long> && !std::is_same_v<T, unsigned long> && !std::is_same_v<T, bool>;
template <>
inline constexpr bool kRawEncoded<CT2DVector<float>> = true;
template <>
inline constexpr bool kRawEncoded<CT2DVector<int>> = true;
template <>
inline constexpr bool kRawEncoded<CT3DVector<float>> = true;
template <>
inline constexpr bool kRawEncoded<CT4DVector<float>> = true;
template <>
inline constexpr bool kRawEncoded<CQuaternion> = true;
template <>
inline constexpr bool kRawEncoded<C3DRotation> = true;
template <>
inline constexpr bool kRawEncoded<C3DScale> = true;
template <>
inline constexpr bool kRawEncoded<C3DPlane> = true;
template <>
inline constexpr bool kRawEncoded<CRGBAColor> = true;

inline constexpr std::uint32_t kEndiannessMarker = 0x000000FF;

// Appends encodings to a byte buffer; with a sink stream, the buffer is
// written out whenever it fills, so large files never sit whole in memory.
class CBinaryWriter {
public:
    CBinaryWriter() = default;
    explicit CBinaryWriter(std::ostream& sink) : iSink(&sink) {}

    template <class T>
        requires kRawEncoded<T>
    void Put(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        PutBytes(&value, sizeof value);
    }
    void Put(const std::string& s)
    {
        Put(static_cast<std::uint32_t>(s.size() + 1));
        PutBytes(s.c_str(), s.size() + 1);
    }
    void Put(const CAABBox& box)
    {
        Put(box.iMin);
        Put(box.iMax);
    }
    // The bounding-sphere radius is not stored.
    void Put(const COBBox& box)
    {
        Put(box.iCenter);
        for (int i = 0; i < 3; ++i) {
            Put(box.iAxis[i]);
            Put(box.iScale[i]);
        }
    }
    template <class T>
    void Put(const std::vector<T>& v)
    {
        Put(static_cast<std::uint32_t>(v.size()));
        if constexpr (kRawEncoded<T>)
            PutBytes(v.data(), v.size() * sizeof(T));
        else
            for (const T& element : v)
                Put(element);
    }
    void PutBytes(const void* data, std::size_t size)
    {
        if (iSink != nullptr && iBytes.size() + size > kFlushSize) {
            Flush();
            if (size > kFlushSize) {
                iSink->write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
                return;
            }
        }
        iBytes.append(static_cast<const char*>(data), size);
    }

    // What is buffered: everything, for a writer without a sink.
    const std::string& Bytes() const { return iBytes; }
    // Writes what is buffered to the sink; false when the sink failed.
    bool Flush();
    // Writes the buffer to out and empties it; false when the stream failed.
    bool WriteTo(std::ostream& out);

private:
    static constexpr std::size_t kFlushSize = 1 << 16;

    std::string iBytes;
    std::ostream* iSink = nullptr;
};

// Reads encodings from a byte span, or from a stream exactly as far as asked.
class CBinaryReader {
public:
    // Caps on what one string or one array may claim, whatever the data says.
    static constexpr std::size_t kStringCap = std::size_t(16) << 20;
    static constexpr std::size_t kArrayCap = std::size_t(512) << 20;
    static constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();

    CBinaryReader(const void* data, std::size_t size, const char* message)
        : iPos(static_cast<const char*>(data)), iEnd(iPos + size), iMessage(message)
    {
    }
    // With knownSize, the stream's end is found once by seeking (when the
    // stream can seek) so that counts are checked against it.
    CBinaryReader(std::istream& in, const char* message, bool knownSize);

    // What is left, or kUnknown for a stream that cannot tell.
    std::size_t Remaining() const;
    [[noreturn]] void Fail() const;

    void Read(void* destination, std::size_t size)
    {
        if (size == 0)
            return;
        if (iStream == nullptr) {
            if (size > static_cast<std::size_t>(iEnd - iPos))
                Fail();
            std::memcpy(destination, iPos, size);
            iPos += size;
        } else {
            ReadStream(destination, size);
        }
    }
    void Skip(std::size_t size);

    template <class T>
        requires kRawEncoded<T>
    void Get(T& value)
    {
        Read(&value, sizeof value);
    }
    template <class T>
        requires kRawEncoded<T>
    T Get()
    {
        T value;
        Get(value);
        return value;
    }
    // The characters before the first NUL of the stored bytes.
    void Get(std::string& s);
    void Get(CAABBox& box)
    {
        Get(box.iMin);
        Get(box.iMax);
    }
    // The radius is recomputed from the half extents.
    void Get(COBBox& box);

    // A count of elements that each take at least minimumSize bytes,
    // checked against what is left and against maximum.
    std::uint32_t GetCount(std::size_t minimumSize, std::size_t maximum = kArrayCap);

    template <class T>
        requires kRawEncoded<T>
    void Get(std::vector<T>& v)
    {
        const std::uint32_t count = GetCount(sizeof(T), kArrayCap / sizeof(T));
        if (iStream == nullptr) {
            v.resize(count);
            Read(v.data(), std::size_t(count) * sizeof(T));
            return;
        }
        // The stream may not know its size: grow as the data arrives.
        v.clear();
        constexpr std::size_t kChunk = (std::size_t(1) << 20) / sizeof(T);
        for (std::size_t done = 0; done < count;) {
            const std::size_t n = std::min<std::size_t>(count - done, kChunk);
            v.resize(done + n);
            Read(v.data() + done, n * sizeof(T));
            done += n;
        }
    }
    // Element by element, for encodings of variable size; minimumSize is the
    // smallest encoding of one element.
    template <class T, class ReadElement>
    void GetEach(std::vector<T>& v, std::size_t minimumSize, ReadElement&& read)
    {
        const std::uint32_t count = GetCount(minimumSize);
        v.clear();
        v.reserve(std::min<std::size_t>(count, 4096));
        for (std::uint32_t i = 0; i < count; ++i)
            read(v.emplace_back());
    }
    void Get(std::vector<std::string>& v)
    {
        GetEach(v, 4, [this](std::string& s) { Get(s); });
    }

private:
    void ReadStream(void* destination, std::size_t size);

    const char* iPos = nullptr;
    const char* iEnd = nullptr;
    std::istream* iStream = nullptr;
    std::size_t iStreamLeft = kUnknown;
    const char* iMessage;
};

// Stream forms. Load leaves the value as it was and sets failbit when the
// data is short or claims more than is there.
void SaveEndianness(std::ostream& out);
void LoadEndianness(std::istream& in);

template <class T>
    requires(kRawEncoded<T> || std::is_same_v<T, std::string> || std::is_same_v<T, CAABBox> ||
             std::is_same_v<T, COBBox>)
void Save(std::ostream& out, const T& value)
{
    CBinaryWriter writer;
    writer.Put(value);
    writer.WriteTo(out);
}

template <class T>
    requires(kRawEncoded<T> || std::is_same_v<T, std::string> || std::is_same_v<T, CAABBox> ||
             std::is_same_v<T, COBBox>)
void Save(std::ostream& out, const std::vector<T>& value)
{
    CBinaryWriter writer;
    writer.Put(value);
    writer.WriteTo(out);
}

namespace detail {
// Runs read on a stream reader; a failure becomes the stream's failbit.
bool LoadFromStream(std::istream& in, void (*read)(CBinaryReader&, void*), void* value);
} // namespace detail

template <class T>
    requires(kRawEncoded<T> || std::is_same_v<T, std::string> || std::is_same_v<T, CAABBox> ||
             std::is_same_v<T, COBBox>)
void Load(std::istream& in, T& value)
{
    T read{};
    if (detail::LoadFromStream(
            in, [](CBinaryReader& r, void* p) { r.Get(*static_cast<T*>(p)); }, &read))
        value = std::move(read);
}

template <class T>
    requires(kRawEncoded<T> || std::is_same_v<T, std::string>)
void Load(std::istream& in, std::vector<T>& value)
{
    std::vector<T> read;
    if (detail::LoadFromStream(
            in, [](CBinaryReader& r, void* p) { r.Get(*static_cast<std::vector<T>*>(p)); }, &read))
        value = std::move(read);
}

} // namespace Vezaziz
