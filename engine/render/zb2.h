// ZB2 depth images: a 36-byte header (the position, target and field of
// view of the camera that produced the image, then width and height as
// signed 32-bit integers) followed by height rows of width 32-bit float
// depths, top row first. No magic number, no version.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "engine/core/pixel_format.h"
#include "engine/core/vector.h"
#include "engine/render/surface.h"
#include "engine/render/system_memory_surface.h"

namespace Vezaziz {

class CZB2Header {
public:
    const CT3DVector<float>& Position() const { return iShootingCamera; }
    const CT3DVector<float>& Target() const { return iTarget; }
    float FieldOfView() const { return iFov; }
    std::int32_t Width() const { return iImageWidth; }
    std::int32_t Height() const { return iImageHeight; }
    // Always d32.
    CPixelFormat PixelFormat() const { return CPixelFormat(CPixelFormat::d32); }

    CT3DVector<float> iShootingCamera;
    CT3DVector<float> iTarget;
    float iFov = 0.0f;
    std::int32_t iImageWidth = 0;
    std::int32_t iImageHeight = 0;
};

inline constexpr std::size_t kZB2HeaderBytes = 36;
// Sides above this are refused by LoadZB2Image.
inline constexpr std::int32_t kMaxZB2Side = 16384;

void LoadZB2Header(std::istream& in, CZB2Header& header);
// The depth rows into the surface from row 0; what lies past the surface is
// skipped, and nothing is read for a height of 0 or less.
void LoadZB2Data(std::istream& in, const CZB2Header& header, const CSurface& surface);
void LoadZB2(std::istream& in, const CSurface& surface);
// A header with a zero camera and the surface's size, then its rows.
void SaveZB2(std::ostream& out, const CSurface& surface);

// Reads a whole depth image into a new d32 surface: width and height must
// be positive and at most kMaxZB2Side, and the file must hold every row.
// False with a message otherwise.
bool LoadZB2Image(std::istream& in, CSystemMemorySurface& image, CZB2Header& header, std::string& error);

} // namespace Vezaziz
