// The panorama container ("WarpZbuf\w" + decor code + camera number +
// ".kvf"): the 64-byte movie header, then one record per cube face in the
// order bk, dn, ft, lf, rt, up. A record is a frame size (u32), the depth
// chunk (u32 size with itself, id, flag, offset, the ZB2 block stream from
// its start byte) and the picture chunk (u32 size with itself, id, flag,
// offset, one KVF6 picture).
//
// The reader fills caller-given faces, so the game's loader and the tools
// share it. It checks what the file says against what is there: a chunk
// size below its header or past the end of the file ends the load (the
// position of the records is lost); a face whose depth image is not the
// size of its surfaces is skipped; a failed allocation skips its chunk.
// Every face not loaded is cleared (far depth, black picture) and each
// refusal writes one console line.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/hzbuffer.h"
#include "engine/render/panorama.h"
#include "engine/render/zb2.h"
#include "media/kvf6/kvf6_encoder.h"

inline constexpr std::size_t kPanoramaHeaderBytes = 64;
// Chunk size, id, flag, offset, the ZB2 start byte and header.
inline constexpr std::uint32_t kDepthChunkHeaderBytes = 45;
inline constexpr std::uint32_t kPictureChunkHeaderBytes = 8;

// The CPanorama face of each record, in file order.
inline constexpr std::array<unsigned, 6> kContainerFaces = {
    Vezaziz::CPanorama::back, Vezaziz::CPanorama::down,  Vezaziz::CPanorama::front,
    Vezaziz::CPanorama::left, Vezaziz::CPanorama::right, Vezaziz::CPanorama::up,
};
// The file-name suffix of each CPanorama face.
inline constexpr std::array<const char*, 6> kFaceSuffixes = {"ft", "bk", "up", "dn", "lf", "rt"};

struct SPanoramaTargets {
    Vezaziz::CPanorama pictures;
    Vezaziz::CPanorama depths;               // z32 faces
    Vezaziz::CHZBuffer* hzBuffers = nullptr; // six, by face; null for none
    // Pictures decode straight into a picture face when this is set and the
    // face has the decoder's format and size; otherwise through one
    // intermediate surface in the decoder's format, converted by a blit.
    bool hardware = false;
};

struct SPanoramaReadResult {
    int facesLoaded = 0;
    bool cameraRead = false;
    Vezaziz::CT3DVector<float> shootingCamera;  // of the first record
};

// `name` serves the console lines only. The process KVF6 decoder must be
// set up for the picture faces' size.
SPanoramaReadResult ReadPanoramaContainer(std::istream& in, const std::string& name, SPanoramaTargets& targets);

// One face for the writer: rows of width pixels, top row first.
struct SPanoramaFaceSource {
    int width = 0;
    int height = 0;
    std::vector<kvf6::Rgb8> picture;
    std::vector<float> depth;  // [0, 1], larger is nearer, 0 infinitely far
};

struct SPanoramaWriteOptions {
    Vezaziz::CT3DVector<float> shootingCamera;
    int quality = 90;             // KVF6 quality, 1 to 100
    bool picture16 = true;        // 5-6-5 pictures, else 5-5-5
    float depthTolerance = 0.0f;  // PackByBlocks tolerances (0: exact codes)
    float linearTolerance = 0.0f;
};

// The container of six faces given by CPanorama index (every face of one
// size, a multiple of 8 up to 2048). Empty with a message in `error` when
// a face is refused.
std::vector<std::uint8_t> WritePanoramaContainer(const std::array<SPanoramaFaceSource, 6>& faces,
                                                 const SPanoramaWriteOptions& options, std::string& error);

// The header of a face's depth image: the shooting point, a target one unit
// along the face's axis, a 90-degree field of view.
Vezaziz::CZB2Header PanoramaFaceHeader(unsigned face, const Vezaziz::CT3DVector<float>& shootingCamera, int width,
                                       int height);

// The older form's depth file (ZBF): the header, then the rows of floats.
void WriteZBF(std::ostream& out, const Vezaziz::CZB2Header& header, const float* depth);
