/*
 * Fills picture faces, depth faces and the hzBuffer pyramids for a named view, and places the
 * current camera at the shooting point stored with it. LoadPanorama does this in one pass over a
 * container; LoadZB2 and LoadTextureWarp work from one file per face, where a face that cannot be
 * had is given far depth or black and the rest go on. In LoadZB2, depth goes through FillDepth, so
 * that a face and its pyramid change together. LoadZBFHeader and LoadZBF stand apart: they read a
 * depth file from disk into the caller's memory.
 */
#include "game/world/panorama_load.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <vector>

#include "engine/core/console.h"
#include "engine/render/blit.h"
#include "engine/render/surface_lock.h"
#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"
#include "game/common/archives.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/world/game_camera.h"
#include "game/world/panorama_container.h"
#include "media/bigfile/bf_stream.h"
#include "platform/host/data_path.h"

using namespace Vezaziz;

namespace {

// 1.0e-8: farther than every depth of a scene.
constexpr std::uint32_t kFarDepthBits = 0x322BCC77;

// Face orders of the older form's files.
constexpr unsigned kDepthOrder[6] = {CPanorama::up, CPanorama::down, CPanorama::front,
                                     CPanorama::back, CPanorama::right, CPanorama::left};
constexpr unsigned kPictureOrder[6] = {CPanorama::front, CPanorama::back, CPanorama::up,
                                       CPanorama::down, CPanorama::right, CPanorama::left};

std::string FaceFile(const char* name, unsigned face, const char* extension)
{
    return std::string(Path_Warps) + name + kFaceSuffixes[face] + extension;
}

void MoveCamera(const CT3DVector<float>& position)
{
    if (pCamera_courante != nullptr)
        pCamera_courante->Frame().Translation(C3DFrame::World(), position);
}

// A depth face and its pyramid from a d32 image of the face's size.
void FillDepth(CSurface& face, CSystemMemorySurface& image, CHZBuffer& hz)
{
    // The pyramid's base is taken from the float image and not from the face, so the face's own
    // format does not matter to it. Update comes last because the base has just changed.
    Blit(face, image);
    BlitZHier(hz.Surface(), image);
    hz.Update();
}

void FarDepth(CSurface& face, CHZBuffer& hz)
{
    CSystemMemorySurface far(face.Width(), face.Height(), CPixelFormat(CPixelFormat::d32));
    std::uint32_t* p = static_cast<std::uint32_t*>(far.Pointer());
    // Pitch counts pixels here, so the fill covers any padding too. In the pyramid this value
    // becomes 0: 1.0e-8 times 32768 is about 0.0003, which BlitZHier truncates.
    std::fill(p, p + std::size_t(far.Pitch()) * far.Height(), kFarDepthBits);
    FillDepth(face, far, hz);
}

void BlackPicture(CSurface& face)
{
    CSurfaceLockScope lock(face, CSurface::write);
    if (face.Pointer() != nullptr)
        for (std::uint32_t y = 0; y < face.Height(); ++y)
            std::memset(face.Row(y), 0, std::size_t(face.Width()) * face.PixelFormat().PixelSize());
    lock.Unlock();
}

} // namespace

std::string PanoramaName(const char* decor, int camera)
{
    char number[16];
    // Two digits are a minimum: with decor "A", camera 3 gives wA03 and camera 100 gives wA100.
    std::snprintf(number, sizeof number, "%02d", camera);
    return std::string("w") + decor + number;
}

// A missing container returns before a face or the camera is touched. The camera moves only when
// the first record's header could be read.
void LoadPanorama(const char* name, CPanorama pictures, CPanorama depths)
{
    const std::string path = std::string(Path_Warps) + name + ".kvf";
    basic_bfifstream file(&bfWarpZbuf, path.c_str(), std::ios::in | std::ios::binary);
    if (!file.is_open())
        return;
    SPanoramaTargets targets;
    targets.pictures = pictures;
    targets.depths = depths;
    targets.hzBuffers = hzBuffer;
    targets.hardware = showType == 1 && hardPanoramaEnabled;
    const SPanoramaReadResult result = ReadPanoramaContainer(file, name, targets);
    if (result.cameraRead)
        MoveCamera(result.shootingCamera);
    file.close();
}

void LoadZB2(const char* name, CPanorama depths)
{
    CSystemMemorySurface work;
    bool first = true;
    for (const unsigned face : kDepthOrder) {
        if (depths[face] == nullptr)
            continue;
        CSurface& target = *depths[face];
        const std::string path = FaceFile(name, face, ".zbf");
        basic_bfifstream file(&bfWarpZbuf, path.c_str(), std::ios::in | std::ios::binary);
        if (!file.is_open()) {
            console << "Generating Zbuffer : " << name << std::endl;
            FarDepth(target, hzBuffer[face]);
            continue;
        }
        CZB2Header header;
        LoadZB2Header(file, header);
        const bool sized = file && header.iImageWidth == std::int32_t(target.Width()) &&
                           header.iImageHeight == std::int32_t(target.Height());
        // The first file that opens, which need not be the first of kDepthOrder, speaks for the
        // whole set: it is compared with the shell's panorama size and gives the camera position.
        // The test in sized is separate, made for each file against its own surface.
        if (first) {
            first = false;
            if (header.iImageWidth != std::int32_t(xPanoramaSize) || header.iImageHeight != std::int32_t(yPanoramaSize)) {
                char text[512];
                std::snprintf(text, sizeof text, "LoadZB2(%s) les zb2 ne sont pas dans la bonne taille...: ", name);
                MessageError(text);
            }
            MoveCamera(header.iShootingCamera);
        }
        // A face that does not fit its surface is refused, not read into it.
        if (!sized) {
            console << "LoadZB2(" << name << "): " << path << " refus\xe9, taille " << header.iImageWidth << "x"
                    << header.iImageHeight << std::endl;
            FarDepth(target, hzBuffer[face]);
            continue;
        }
        if (work.Width() != target.Width() || work.Height() != target.Height())
            work.Initialize(target.Width(), target.Height(), header.PixelFormat());
        // Read into work first, so that a short file never shows in the target, which gets far
        // depth instead. work is kept from face to face while the size stays the same.
        LoadZB2Data(file, header, work);
        if (!file) {
            console << "LoadZB2(" << name << "): " << path << " tronqu\xe9" << std::endl;
            FarDepth(target, hzBuffer[face]);
            continue;
        }
        file.close();
        FillDepth(target, work, hzBuffer[face]);
    }
}

void LoadTextureWarp(const char* name, CPanorama pictures)
{
    bool first = true;
    for (const unsigned face : kPictureOrder) {
        if (pictures[face] == nullptr)
            continue;
        CSurface& target = *pictures[face];
        const std::string path = FaceFile(name, face, ".tga");
        basic_bfifstream file(&bfWarpZbuf, path.c_str(), std::ios::in | std::ios::binary);
        if (!file.is_open()) {
            console << "Generating Warp : " << name << std::endl;
            BlackPicture(target);
            continue;
        }
        CSystemMemorySurface image, palette;
        std::string error;
        const bool read = LoadTGAImage(file, image, palette, error);
        // The first file that opens uses up this check even when its picture cannot be read; the
        // image's size is looked at only when read is true.
        if (first) {
            first = false;
            if (read && (image.Width() != xPanoramaSize || image.Height() != yPanoramaSize)) {
                char text[512];
                std::snprintf(text, sizeof text, "LoadTextureWarp(%s) les tga ne sont pas dans la bonne taille...: ",
                              name);
                MessageError(text);
            }
        }
        if (!read || image.Width() != target.Width() || image.Height() != target.Height()) {
            console << "LoadTextureWarp(" << name << "): " << path << " refus\xe9"
                    << (read ? ", taille" : ": ") << (read ? "" : error) << std::endl;
            BlackPicture(target);
            continue;
        }
        file.close();
        if (palette.IsValid())
            Blit(target, image, palette);
        else
            Blit(target, image);
    }
}

// Shrinks by whole blocks: a 512-wide source over a 64-wide target gives bx = 8. A remainder is
// left unread, so 100 over 30 gives blocks of 3 and the last 10 columns do not count. Larger depth
// is nearer, so the smallest value stands for the block's farthest point.
void BlitZHier(CSurface& target, CSurface& source)
{
    if (target.Width() == 0 || target.Height() == 0)
        return;
    const std::uint32_t bx = source.Width() / target.Width();
    const std::uint32_t by = source.Height() / target.Height();
    if (bx == 0 || by == 0)
        return;
    CSurfaceLockScope lockTarget(target, CSurface::write);
    CSurfaceLockScope lockSource(source, CSurface::read);
    if (target.Pointer() != nullptr && source.Pointer() != nullptr && target.PixelFormat().PixelSize() == 2 &&
        source.PixelFormat().PixelSize() == 4) {
        for (std::uint32_t ty = 0; ty < target.Height(); ++ty) {
            auto* out = reinterpret_cast<std::uint16_t*>(target.Row(ty));
            for (std::uint32_t tx = 0; tx < target.Width(); ++tx) {
                float smallest = FLT_MAX;
                for (std::uint32_t y = ty * by; y < (ty + 1) * by; ++y) {
                    const auto* in = reinterpret_cast<const float*>(source.Row(y)) + tx * bx;
                    for (std::uint32_t x = 0; x < bx; ++x)
                        smallest = std::min(smallest, in[x]);
                }
                // Both ends are tested before the cast, which is undefined for a value outside 16
                // bits. 0.5 gives 16384 and 1.0 gives 32768; 2.0 would be 65536 and is held at
                // 0xFFFF.
                const float v = smallest * 32768.0f;
                out[tx] = !(v > 0.0f) ? 0 : v >= 65535.0f ? 0xFFFF : static_cast<std::uint16_t>(v);
            }
        }
    }
    lockSource.Unlock();
    lockTarget.Unlock();
}

// On failure *header is left unchanged. The bytes pass through a memory stream so that
// LoadZB2Header can parse them as it does archive files; the string is given its length because
// the bytes may include zeros.
int LoadZBFHeader(const char* path, CZB2Header* header)
{
    host::FilePtr file = host::OpenDataFile(path, "r+b");
    if (!file)
        return -1;
    std::uint8_t bytes[kZB2HeaderBytes];
    if (std::fread(bytes, 1, sizeof bytes, file.get()) != sizeof bytes)
        return -2;
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
    LoadZB2Header(in, *header);
    return 0;
}

int LoadZBF(const char* path, float* data, std::size_t capacity, CZB2Header* header)
{
    const int status = LoadZBFHeader(path, header);
    if (status != 0)
        return status;
    // capacity counts floats, not bytes: 512 by 512 needs 262144. Signs are tested before the
    // conversion to size_t, where a negative size would become huge. The header is already filled
    // when this refuses.
    if (header->iImageWidth <= 0 || header->iImageHeight <= 0 ||
        std::size_t(header->iImageWidth) * std::size_t(header->iImageHeight) > capacity)
        return -2;
    // Opened a second time and positioned past the header, where the rows start. A short read
    // returns -2 with data possibly written in part.
    host::FilePtr file = host::OpenDataFile(path, "r+b");
    const std::size_t count = std::size_t(header->iImageWidth) * std::size_t(header->iImageHeight);
    if (!file || std::fseek(file.get(), long(kZB2HeaderBytes), SEEK_SET) != 0 ||
        std::fread(data, sizeof(float), count, file.get()) != count)
        return -2;
    return 0;
}
