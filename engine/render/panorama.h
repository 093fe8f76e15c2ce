// A cube-map background: six face surfaces (not owned) and a buffer in
// which the pixels of the marked areas of all faces are saved, to be put
// back before the next frame draws characters into the faces again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/panorama_viewport.h"
#include "engine/render/surface.h"

namespace Vezaziz {

class CPanorama {
public:
    enum : unsigned { front = 0, back = 1, up = 2, down = 3, left = 4, right = 5 };

    CPanorama() = default;
    CPanorama(const CPanorama&) = default;
    CPanorama& operator=(const CPanorama&) = default;

    CSurface*& operator[](unsigned face) { return iBuffer[face]; }
    CSurface* operator[](unsigned face) const { return iBuffer[face]; }

    // Copies the marked runs of every dirty face into the buffer, face by
    // face, row by row, runs from right to left. The faces must be
    // addressable (locked) and the marks must not change before Restore.
    void Save(const CPanoramaViewportSet& set);
    // Puts back what the last Save took.
    void Restore(const CPanoramaViewportSet& set);

    std::size_t SaveAndRestoreBufferSize() const { return iSavBuffer.size(); }
    void SaveAndRestoreBufferRelease() { std::vector<std::uint8_t>().swap(iSavBuffer); }

private:
    template <class Copy>
    void Walk(const CPanoramaViewportSet& set, Copy&& copy) const;

    CSurface* iBuffer[6] = {};
    std::vector<std::uint8_t> iSavBuffer;
};

} // namespace Vezaziz
