/*
 * Turns a six-face panorama container into filled picture and depth surfaces, and builds such a
 * container, or a plain depth file, from raw images. Reading is one forward pass: CContainerReader
 * hands out bytes against a running count, each record's depth is decoded and its pyramid rebuilt,
 * then its picture goes through CPictureDecoder. Chunk sizes alone lead from one record to the
 * next, so a bad size ends the pass, while a face that merely does not fit is stepped over and
 * blanked. The writer lays out the same sizes and offsets, so both sides must change together.
 */
#include "game/world/panorama_container.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/console.h"
#include "engine/render/blit.h"
#include "engine/render/surface_lock.h"
#include "engine/render/system_memory_surface.h"
#include "game/world/zb2_stream.h"
#include "media/kvf6/kvf6.h"
#include "media/movie/kvf_format.h"

using namespace Vezaziz;

namespace {

constexpr char kDepthChunkId[2] = {'Z', 'B'};
constexpr char kPictureChunkId[2] = {'I', 'V'};

// Reads of the container, bounded by what the file holds.
class CContainerReader {
public:
    // Measures from the stream's current position, not from its beginning, by seeking to the end
    // and back. When the position cannot be told, iLeft stays 0 and a later request for one byte
    // or more is refused.
    explicit CContainerReader(std::istream& in) : iIn(in)
    {
        const std::streampos start = in.tellg();
        if (start != std::streampos(-1) && in.seekg(0, std::ios::end)) {
            const std::streampos end = in.tellg();
            if (end != std::streampos(-1) && end >= start)
                iLeft = static_cast<std::uint64_t>(end - start);
        }
        in.clear();
        in.seekg(start);
    }

    std::uint64_t Left() const { return iLeft; }

    bool Bytes(void* destination, std::uint64_t count)
    {
        // The count is tested first, so an oversized request does not touch the stream; iLeft
        // drops only after a successful read.
        if (count > iLeft || !iIn.read(static_cast<char*>(destination), static_cast<std::streamsize>(count)))
            return false;
        iLeft -= count;
        return true;
    }
    bool U32(std::uint32_t& value)
    {
        std::uint8_t b[4];
        if (!Bytes(b, 4))
            return false;
        // Assembled lowest byte first, whatever the host's byte order: 2D 01 00 00 gives 0x012D,
        // that is 301.
        value = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
        return true;
    }
    bool Skip(std::uint64_t count)
    {
        if (count > iLeft || !iIn.seekg(static_cast<std::streamoff>(count), std::ios::cur))
            return false;
        iLeft -= count;
        return true;
    }

private:
    std::istream& iIn;
    std::uint64_t iLeft = 0;
};

CZB2Header ParseZB2Header(const std::uint8_t* bytes)
{
    CZB2Header h;
    const std::uint8_t* cursor = bytes;
    for (int i = 0; i < 3; ++i)
        h.iShootingCamera.iC[i] = ReadFloat(cursor);
    for (int i = 0; i < 3; ++i)
        h.iTarget.iC[i] = ReadFloat(cursor);
    h.iFov = ReadFloat(cursor);
    // Each dimension is stored as two 16-bit halves, low half first: 512 then 0 gives 512, 0 then
    // 1 gives 65536.
    for (std::int32_t* v : {&h.iImageWidth, &h.iImageHeight}) {
        const std::uint32_t low = ReadUnsignedShort(cursor);
        const std::uint32_t high = ReadUnsignedShort(cursor);
        *v = static_cast<std::int32_t>(low | high << 16);
    }
    return h;
}

// Clears width times pixel size in each row, not the whole pitch, so padding is left alone. Zero
// means infinitely far in a depth face and black in a picture, so both can use it.
void FillZero(CSurface& surface)
{
    CSurfaceLockScope lock(surface, CSurface::write);
    if (surface.Pointer() == nullptr)
        return;
    const std::size_t row = std::size_t(surface.Width()) * surface.PixelFormat().PixelSize();
    for (std::uint32_t y = 0; y < surface.Height(); ++y)
        std::memset(surface.Row(y), 0, row);
    lock.Unlock();
}

// The pyramid of a face from its depth face.
void UpdateHierarchy(CSurface& depth, CHZBuffer* hz)
{
    if (hz == nullptr)
        return;
    BlitHZB(hz->Surface(), depth);
    hz->Update();
}

// The pyramid is rebuilt after the clear, since it would otherwise still describe the face's
// earlier depths. A null face returns early and leaves its pyramid as it was.
void ClearDepth(SPanoramaTargets& t, unsigned face)
{
    if (t.depths[face] == nullptr)
        return;
    FillZero(*t.depths[face]);
    UpdateHierarchy(*t.depths[face], t.hzBuffers != nullptr ? &t.hzBuffers[face] : nullptr);
}

void ClearPicture(SPanoramaTargets& t, unsigned face)
{
    if (t.pictures[face] != nullptr)
        FillZero(*t.pictures[face]);
}

CPixelFormat DecoderFormat(const KVF6Decoder& decoder)
{
    return CPixelFormat(decoder.Is16() ? CPixelFormat::r5g6b5 : CPixelFormat::r5g5b5);
}

// Decodes a depth stream into a z32 face of the header's size.
bool DecodeDepth(const std::vector<std::uint8_t>& stream, const CZB2Header& h, CSurface& face)
{
    CSurfaceLockScope lock(face, CSurface::read | CSurface::write);
    bool ok;
    // UnpackByBlocks is given no pitch, so it can fill the face directly only when pitch equals
    // width. Otherwise a packed copy is decoded and moved row by row, 4 bytes a pixel, even when
    // decoding reported failure, so that the part obtained still reaches the face.
    if (face.Pitch() == h.iImageWidth) {
        ok = UnpackByBlocks(stream.data(), stream.size(), static_cast<std::uint32_t*>(face.Pointer()), h.iImageWidth,
                            h.iImageHeight);
    } else {
        std::vector<std::uint32_t> image(std::size_t(h.iImageWidth) * h.iImageHeight);
        ok = UnpackByBlocks(stream.data(), stream.size(), image.data(), h.iImageWidth, h.iImageHeight);
        for (int y = 0; y < h.iImageHeight; ++y)
            std::memcpy(face.Row(y), image.data() + std::size_t(y) * h.iImageWidth, std::size_t(h.iImageWidth) * 4);
    }
    lock.Unlock();
    return ok;
}

// Wraps the process-wide KVF6 decoder for one load. The intermediate surface is kept between faces
// and made anew only when size or format changes.
class CPictureDecoder {
public:
    explicit CPictureDecoder(bool hardware) : iHardware(hardware) {}

    // A KVF6 error code, or 1 when the face cannot take the decoder's size.
    int Decode(const std::vector<std::uint8_t>& data, CSurface& face)
    {
        KVF6Decoder& decoder = KVF6_ProcessDecoder();
        if (!decoder.IsSetUp())
            return KVF6_ERR_NOT_SET_UP;
        // KVF6_Decompression receives a bare pointer and no dimensions, so a face of another size
        // is turned away before it can be written. For the same reason the direct path below also
        // needs the decoder's format and a pitch equal to its width.
        if (face.Width() != std::uint32_t(decoder.Width()) || face.Height() != std::uint32_t(decoder.Rows()))
            return 1;
        const CPixelFormat format = DecoderFormat(decoder);
        CSurfaceLockScope lock(face, CSurface::write);
        int code;
        if (iHardware && face.PixelFormat() == format && face.Pitch() == decoder.Width()) {
            code = KVF6_Decompression(data.data(), data.size(), nullptr, face.Pointer());
        } else {
            if (!iIntermediate.IsValid() || iIntermediate.PixelFormat() != format ||
                iIntermediate.Width() != face.Width() || iIntermediate.Height() != face.Height())
                iIntermediate.Initialize(face.Width(), face.Height(), format);
            code = KVF6_Decompression(data.data(), data.size(), nullptr, iIntermediate.Pointer());
            if (code == KVF6_OK)
                Blit(face, iIntermediate);
        }
        lock.Unlock();
        return code;
    }

private:
    bool iHardware;
    CSystemMemorySurface iIntermediate;
};

} // namespace

// A face counts as loaded only with both its depth and its picture. Leaving the loop by break
// keeps record at the failing one, and the closing loop blanks from there on: a bad picture size
// in record 2 (front) clears front, left, right and up, including front's depth just decoded,
// while back and down stay as they are.
SPanoramaReadResult ReadPanoramaContainer(std::istream& in, const std::string& name, SPanoramaTargets& t)
{
    SPanoramaReadResult result;
    CContainerReader reader(in);
    CPictureDecoder pictures(t.hardware);
    bool loaded[6] = {};
    auto refuse = [&name](const char* what, unsigned face) {
        // The literal is split after \xe9 because a hex escape takes in every hex digit that
        // follows and would swallow the e.
        console << "LoadPanorama(" << name << "): face " << kFaceSuffixes[face] << " refus\xe9" "e, " << what << std::endl;
    };

    unsigned record = 0;
    const bool headerRead = reader.Skip(kPanoramaHeaderBytes);
    if (!headerRead)
        console << "LoadPanorama(" << name << "): fichier tronqu\xe9" << std::endl;
    for (; headerRead && record < 6; ++record) {
        const unsigned face = kContainerFaces[record];
        std::uint32_t frameSize = 0;
        std::uint32_t depthSize = 0;
        std::uint8_t head[kDepthChunkHeaderBytes - 4];
        if (!reader.U32(frameSize) || !reader.U32(depthSize)) {
            refuse("fichier tronqu\xe9", face);
            break;
        }
        // depthSize counts its own four bytes, already taken, hence the minus 4. The lower bound
        // is tested first because this subtraction and streamSize below are unsigned and would
        // wrap: 45 leaves 41 bytes of head and an empty stream, 44 is refused.
        if (depthSize < kDepthChunkHeaderBytes || depthSize - 4 > reader.Left() || !reader.Bytes(head, sizeof head)) {
            refuse("taille du bloc de profondeur invalide", face);
            break;
        }
        // head: id (2), flag, offset, the stream's start byte, the header.
        const CZB2Header h = ParseZB2Header(head + 5);
        // Taken before the face is checked, so the camera is reported even when the first record's
        // face is refused.
        if (record == 0) {
            result.cameraRead = true;
            result.shootingCamera = h.iShootingCamera;
        }
        CSurface* depthFace = t.depths[face];
        const std::uint32_t streamSize = depthSize - kDepthChunkHeaderBytes;
        // The null test comes first since the later terms use the face. The size must match
        // because DecodeDepth writes by the header's dimensions, and the pixel size because it
        // writes 32-bit values.
        bool depthOk = depthFace != nullptr && ZB2BlockSize(h.iImageWidth, h.iImageHeight) &&
                       depthFace->Width() == std::uint32_t(h.iImageWidth) &&
                       depthFace->Height() == std::uint32_t(h.iImageHeight) &&
                       depthFace->PixelFormat().PixelSize() == 4;
        if (!depthOk)
            refuse("taille de l'image de profondeur", face);
        if (depthOk) {
            try {
                std::vector<std::uint8_t> stream(streamSize);
                if (!reader.Bytes(stream.data(), streamSize)) {
                    refuse("fichier tronqu\xe9", face);
                    break;
                }
                // An incomplete stream is reported but not refused: depthOk stays true, so the
                // face keeps its depths and can still count as loaded.
                if (!DecodeDepth(stream, h, *depthFace))
                    console << "LoadPanorama(" << name << "): profondeur " << kFaceSuffixes[face] << " incompl\xe8te"
                            << std::endl;
                UpdateHierarchy(*depthFace, t.hzBuffers != nullptr ? &t.hzBuffers[face] : nullptr);
            } catch (const std::bad_alloc&) {
                refuse("m\xe9moire insuffisante", face);
                depthOk = false;
                if (!reader.Skip(streamSize))
                    break;
            }
        } else if (!reader.Skip(streamSize)) {
            break;
        }

        std::uint32_t pictureSize = 0;
        std::uint8_t pictureHead[kPictureChunkHeaderBytes - 4];
        if (!reader.U32(pictureSize) || pictureSize < kPictureChunkHeaderBytes || pictureSize - 4 > reader.Left() ||
            !reader.Bytes(pictureHead, sizeof pictureHead)) {
            refuse("taille du bloc d'image invalide", face);
            break;
        }
        const std::uint32_t dataSize = pictureSize - kPictureChunkHeaderBytes;
        bool pictureOk = depthOk && t.pictures[face] != nullptr;
        if (pictureOk) {
            try {
                std::vector<std::uint8_t> data(dataSize);
                if (!reader.Bytes(data.data(), dataSize)) {
                    refuse("fichier tronqu\xe9", face);
                    break;
                }
                const int code = pictures.Decode(data, *t.pictures[face]);
                if (code != KVF6_OK) {
                    console << "LoadPanorama(" << name << "): image " << kFaceSuffixes[face] << " refus\xe9" "e (" << code
                            << ")" << std::endl;
                    pictureOk = false;
                }
            } catch (const std::bad_alloc&) {
                refuse("m\xe9moire insuffisante", face);
                pictureOk = false;
                if (!reader.Skip(dataSize))
                    break;
            }
        } else if (!reader.Skip(dataSize)) {
            break;
        }
        // The two clears are not symmetric: a refused depth takes the picture with it, while a
        // refused picture leaves the depth and its pyramid in place.
        if (!depthOk)
            ClearDepth(t, face);
        if (!pictureOk)
            ClearPicture(t, face);
        loaded[face] = depthOk && pictureOk;
    }
    for (unsigned face = 0; face < 6; ++face)
        if (loaded[face])
            ++result.facesLoaded;
    // The faces the load never reached.
    for (unsigned r = record; r < 6; ++r) {
        ClearDepth(t, kContainerFaces[r]);
        ClearPicture(t, kContainerFaces[r]);
    }
    return result;
}

CZB2Header PanoramaFaceHeader(unsigned face, const CT3DVector<float>& shootingCamera, int width, int height)
{
    // Indexed by CPanorama face, in the order of kFaceSuffixes; up is -y, so y grows downwards.
    // With the camera at (10, 5, 3), face 2 (up) gets the target (10, 4, 3).
    static const CT3DVector<float> axes[6] = {
        {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0},
    };
    CZB2Header h;
    h.iShootingCamera = shootingCamera;
    h.iTarget = shootingCamera + axes[face];
    h.iFov = 90.0f;
    h.iImageWidth = width;
    h.iImageHeight = height;
    return h;
}

std::vector<std::uint8_t> WritePanoramaContainer(const std::array<SPanoramaFaceSource, 6>& faces,
                                                 const SPanoramaWriteOptions& options, std::string& error)
{
    const int width = faces[0].width;
    const int height = faces[0].height;
    for (unsigned f = 0; f < 6; ++f) {
        const SPanoramaFaceSource& s = faces[f];
        // Negative dimensions are raised to 0, as the conversion to size_t would turn them into a
        // huge count.
        const std::size_t pixels = std::size_t(std::max(s.width, 0)) * std::size_t(std::max(s.height, 0));
        if (s.width != width || s.height != height || !ZB2BlockSize(width, height) || s.picture.size() != pixels ||
            s.depth.size() != pixels) {
            error = std::string("face ") + kFaceSuffixes[f] + ": size differs or is not a multiple of 8 up to 2048";
            return {};
        }
    }
    kvf6::KVF6Encoder encoder(height, width, options.picture16);
    std::vector<std::uint8_t> records;
    std::uint32_t largest = 0;
    auto put32 = [&records](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            records.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    for (const unsigned f : kContainerFaces) {
        const std::vector<std::uint8_t> depth = PackByBlocks(
            faces[f].depth.data(), PanoramaFaceHeader(f, options.shootingCamera, width, height),
            options.depthTolerance, options.linearTolerance);
        const std::vector<std::uint8_t> picture = encoder.EncodeKey(faces[f].picture, options.quality);
        // The 8 covers the size field, id, flag and offset; depth itself begins with the start
        // byte and header that complete the 45 bytes. With 137 bytes of depth and 1000 of picture
        // the chunks are 145 and 1008, the frame size is 1153, and the reader finds a 100-byte
        // block stream.
        const std::uint32_t depthChunk = static_cast<std::uint32_t>(8 + depth.size());
        const std::uint32_t pictureChunk = static_cast<std::uint32_t>(kPictureChunkHeaderBytes + picture.size());
        largest = std::max(largest, std::uint32_t(picture.size()));
        put32(depthChunk + pictureChunk);
        put32(depthChunk);
        records.insert(records.end(), {std::uint8_t(kDepthChunkId[0]), std::uint8_t(kDepthChunkId[1]), 0, 0});
        records.insert(records.end(), depth.begin(), depth.end());
        put32(pictureChunk);
        records.insert(records.end(), {std::uint8_t(kPictureChunkId[0]), std::uint8_t(kPictureChunkId[1]), 0, 0});
        records.insert(records.end(), picture.begin(), picture.end());
    }

    KVF_HEADER header;
    std::memcpy(header.identificateur, "KVF6", 4);
    std::memcpy(header.version, "V B3", 4);
    header.nb_bits_pxl = options.picture16 ? 16 : 15;
    header.largeur = static_cast<std::int16_t>(width);
    header.hauteur = static_cast<std::int16_t>(height);
    // Counts the 64 header bytes and all the records, so it can be set only once the six faces are
    // packed.
    header.taille_du_fichier = static_cast<std::int32_t>(kPanoramaHeaderBytes + records.size());
    header.nb_img = 6;
    header.ImgLenMax = static_cast<std::int32_t>(largest);
    const auto bytes = header.Bytes();
    std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
    out.insert(out.end(), records.begin(), records.end());
    return out;
}

// SaveHeader puts a start byte ahead of the header, which this file form does without: the buffer
// is one byte longer and writing begins at bytes + 1. LoadZBFHeader relies on that when it reads
// the header from offset 0.
void WriteZBF(std::ostream& out, const CZB2Header& header, const float* depth)
{
    std::uint8_t bytes[1 + kZB2HeaderBytes];
    std::uint8_t* cursor = bytes;
    SaveHeader(cursor, header);
    out.write(reinterpret_cast<const char*>(bytes + 1), kZB2HeaderBytes);
    // A zero or negative dimension gives n = 0 and a file holding the header alone.
    const std::size_t n = std::size_t(std::max(header.iImageWidth, 0)) * std::size_t(std::max(header.iImageHeight, 0));
    std::vector<std::uint8_t> rows(n * 4);
    std::uint8_t* p = rows.data();
    for (std::size_t i = 0; i < n; ++i)
        WriteFloat(p, depth[i]);
    out.write(reinterpret_cast<const char*>(rows.data()), static_cast<std::streamsize>(rows.size()));
}
