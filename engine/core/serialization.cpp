/*
 * Moves encodings between memory and standard streams: a writer that empties its buffer into a
 * sink, and a reader that walks either a byte span or a stream. Known bounds are checked before
 * the position moves or a container is sized, and a violation ends in Fail, which throws.
 * LoadFromStream turns that exception into the stream's failbit.
 */
#include "engine/core/serialization.h"

#include "engine/core/exception.h"

namespace Vezaziz {

bool CBinaryWriter::Flush()
{
    if (iSink == nullptr)
        return true;
    return WriteTo(*iSink);
}

bool CBinaryWriter::WriteTo(std::ostream& out)
{
    out.write(iBytes.data(), static_cast<std::streamsize>(iBytes.size()));
    // The buffer is emptied even when the write failed, so a later call does not send the same
    // bytes again.
    iBytes.clear();
    return static_cast<bool>(out);
}

CBinaryReader::CBinaryReader(std::istream& in, const char* message, bool knownSize)
    : iStream(&in), iMessage(message)
{
    if (!knownSize || !in)
        return;
    const std::istream::pos_type here = in.tellg();
    // A stream that cannot tell its position leaves iStreamLeft at kUnknown; clearing just failbit
    // keeps eofbit and badbit as they were.
    if (here == std::istream::pos_type(-1)) {
        in.clear(in.rdstate() & ~std::ios::failbit);
        return;
    }
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    in.seekg(here);
    if (!in || end == std::istream::pos_type(-1) || end < here) {
        in.clear();
        in.seekg(here);
        return;
    }
    iStreamLeft = static_cast<std::size_t>(end - here);
}

std::size_t CBinaryReader::Remaining() const
{
    return iStream == nullptr ? static_cast<std::size_t>(iEnd - iPos) : iStreamLeft;
}

void CBinaryReader::Fail() const { throw CException(iMessage); }

void CBinaryReader::ReadStream(void* destination, std::size_t size)
{
    if (size == 0)
        return;
    if (iStreamLeft != kUnknown) {
        if (size > iStreamLeft)
            Fail();
        iStreamLeft -= size;
    }
    iStream->read(static_cast<char*>(destination), static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(iStream->gcount()) != size)
        Fail();
}

void CBinaryReader::Skip(std::size_t size)
{
    if (iStream == nullptr) {
        if (size > static_cast<std::size_t>(iEnd - iPos))
            Fail();
        iPos += size;
        return;
    }
    char buffer[4096];
    while (size > 0) {
        const std::size_t n = std::min(size, sizeof buffer);
        ReadStream(buffer, n);
        size -= n;
    }
}

std::uint32_t CBinaryReader::GetCount(std::size_t minimumSize, std::size_t maximum)
{
    const auto count = Get<std::uint32_t>();
    if (count > maximum)
        Fail();
    const std::size_t left = Remaining();
    // Dividing avoids the overflow that count * minimumSize could have. With 10 bytes left and 4
    // per element, 10 / 4 = 2, so a count of 3 fails.
    if (left != kUnknown && minimumSize != 0 && count > left / minimumSize)
        Fail();
    return count;
}

void CBinaryReader::Get(std::string& s)
{
    const std::uint32_t n = GetCount(1, kStringCap);
    if (n == 0) {
        s.clear();
        return;
    }
    // The count includes the stored NUL, so "ab" arrives as n = 3. iPos moves by the full n even
    // when an earlier NUL cuts the string, or the next value would start inside this one.
    if (iStream == nullptr) {
        const void* nul = std::memchr(iPos, '\0', n);
        const std::size_t length = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - iPos) : n;
        s.assign(iPos, length);
        iPos += n;
        return;
    }
    s.clear();
    // Growing by at most 1 MiB at a time makes a false length fail at the first short chunk,
    // before kStringCap bytes are allocated.
    constexpr std::size_t kChunk = std::size_t(1) << 20;
    for (std::size_t done = 0; done < n;) {
        const std::size_t k = std::min<std::size_t>(n - done, kChunk);
        s.resize(done + k);
        ReadStream(s.data() + done, k);
        done += k;
    }
    s.resize(std::strlen(s.c_str()));
}

void CBinaryReader::Get(COBBox& box)
{
    CT3DVector<float> center, axis[3];
    float scale[3];
    Get(center);
    for (int i = 0; i < 3; ++i) {
        Get(axis[i]);
        Get(scale[i]);
    }
    box = COBBox(center, axis[0], axis[1], axis[2], scale[0], scale[1], scale[2]);
}

void SaveEndianness(std::ostream& out) { Save(out, kEndiannessMarker); }

void LoadEndianness(std::istream& in)
{
    std::uint32_t ignored = 0;
    Load(in, ignored);
}

namespace detail {

bool LoadFromStream(std::istream& in, void (*read)(CBinaryReader&, void*), void* value)
{
    if (!in)
        return false;
    try {
        // Without knownSize nothing seeks, so counts are held to their caps and short data shows
        // up as a short read.
        CBinaryReader reader(in, "short data", false);
        read(reader, value);
        return true;
    } catch (const CException&) {
        in.setstate(std::ios::failbit);
        return false;
    }
}

} // namespace detail

} // namespace Vezaziz
