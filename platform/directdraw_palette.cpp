/*
 * Holds the palette entries in ordinary memory and mirrors them into a DirectDraw palette when
 * there is one. Initialize allocates the entries and points the surface's pixels at them, callers
 * edit them there, and VirtualUnlock sends the whole array across.
 */
#include "platform/directdraw_palette.h"

#include "platform/directdraw.h"
#include "platform/directx_errors.h"

namespace Vezaziz {

CDirectDrawPalette::~CDirectDrawPalette() { Release(); }

void CDirectDrawPalette::Initialize(unsigned count)
{
    Release();
    CSurface::Initialize(count, 1, CPixelFormat(CPixelFormat::x8b8g8r8), 0, 0, 1);
    // At least one entry is allocated, so the pointer is valid even for a count of 0. The entries
    // start zeroed, and CreatePalette below receives them in that state.
    iEntries = std::make_unique<PALETTEENTRY[]>(count > 0 ? count : 1);
    iPointer = iEntries.get();
    DWORD caps;
    switch (count) {
    case 0:
        return;
    case 2:
        caps = DDPCAPS_1BIT;
        break;
    case 4:
        caps = DDPCAPS_2BIT;
        break;
    case 16:
        caps = DDPCAPS_4BIT;
        break;
    case 256:
        caps = DDPCAPS_8BIT | DDPCAPS_ALLOW256;
        break;
    default:
        ThrowDirectDraw("CDirectDrawPalette::Initialize", static_cast<HRESULT>(count));
    }
    // Without a DirectDraw interface the entries stay in memory only.
    if (!CDirectDraw::IsValid())
        return;
    const HRESULT hr = CDirectDraw::cDd->CreatePalette(caps, iEntries.get(), &iPalette, nullptr);
    if (FAILED(hr))
        ThrowDirectDraw("CDirectDrawPalette::Initialize", hr);
}

void CDirectDrawPalette::VirtualUnlock()
{
    // The palette is missing after a count of 0 or when DirectDraw was absent; the edited entries
    // then simply stay in memory.
    if (iPalette != nullptr && iEntries != nullptr)
        iPalette->SetEntries(0, 0, iWidth, iEntries.get());
}

void CDirectDrawPalette::Release()
{
    iEntries.reset();
    host::SafeRelease(iPalette);
    CSurface::Release();
}

} // namespace Vezaziz
