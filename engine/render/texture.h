// A named, tagged unified surface: the texture type of the materials. A
// copy keeps the name and the tag and has empty surfaces, so a texture
// database inserts a texture and lets its loader fill the stored one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/unified_surface.h"

namespace Vezaziz {

class CUnifiedTexture {
public:
    CUnifiedTexture() = default;
    CUnifiedTexture(const CUnifiedTexture& other) : iName(other.iName), iTag(other.iTag) {}
    CUnifiedTexture& operator=(const CUnifiedTexture&) = delete;

    const std::string& Name() const { return iName; }
    void Name(const std::string& name) { iName = name; }
    std::uint32_t Tag() const { return iTag; }
    void Tag(std::uint32_t tag) { iTag = tag; }

    CDirectDrawSurface& DirectDrawSurface() { return iMap.DirectDrawSurface(); }
    const CDirectDrawSurface& DirectDrawSurface() const { return iMap.DirectDrawSurface(); }
    CSystemMemorySurface& SystemMemorySurface() { return iMap.SystemMemorySurface(); }
    const CSystemMemorySurface& SystemMemorySurface() const { return iMap.SystemMemorySurface(); }

private:
    std::string iName;
    CUnifiedSurface iMap;
    std::uint32_t iTag = 0;
};

} // namespace Vezaziz
