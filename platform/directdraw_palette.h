// A palette whose entries live in memory, count × 1 pixels of x8b8g8r8
// (red, green, blue and flag bytes in memory order), sent to its DirectDraw
// palette on unlock.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/surface.h"
#include "platform/host/ddraw.h"

namespace Vezaziz {

class CDirectDrawPalette : public CSurface {
public:
    CDirectDrawPalette() = default;
    explicit CDirectDrawPalette(unsigned count) { Initialize(count); }
    // A copy is an empty palette.
    CDirectDrawPalette(const CDirectDrawPalette&) : CSurface() {}
    ~CDirectDrawPalette() override;

    // 2, 4, 16 or 256 entries; 0 leaves the palette without a DirectDraw
    // palette. Other counts throw with the count as the error value.
    void Initialize(unsigned count);
    void Release();

    void VirtualLock(unsigned) override {}
    void VirtualUnlock() override;

    IDirectDrawPalette* operator->() const { return iPalette; }
    operator IDirectDrawPalette*() const { return iPalette; }

private:
    IDirectDrawPalette* iPalette = nullptr;
    std::unique_ptr<PALETTEENTRY[]> iEntries;
};

} // namespace Vezaziz
