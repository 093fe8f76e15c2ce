/*
 * Provides Direct3D texture objects that own no pixels but hold a reference on a memory surface,
 * so Load copies between the surfaces behind two textures and marks the destination as written.
 */
#include "platform/host/memory_texture.h"

#include <cstring>

namespace host {

HRESULT CMemoryTexture::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    if (iid == IID_IDirect3DTexture2) {
        AddRef();
        *object = static_cast<IDirect3DTexture2*>(this);
        return D3D_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT CMemoryTexture::Load(IDirect3DTexture2* source)
{
    auto* from = dynamic_cast<CMemoryTexture*>(source);
    if (from == nullptr)
        return DDERR_INVALIDPARAMS;
    CMemorySurface& s = from->Surface();
    CMemorySurface& d = Surface();
    if (s.Lost() || d.Lost())
        return DDERR_SURFACELOST;
    if (s.Locked() || d.Locked())
        return DDERR_SURFACEBUSY;
    // Loading a texture from itself succeeds without raising the generation.
    if (&s == &d)
        return D3D_OK;
    // Compares the formats byte for byte, dwSize and unused fields included.
    if (s.Width() != d.Width() || s.Height() != d.Height() ||
        std::memcmp(&s.PixelFormat(), &d.PixelFormat(), sizeof(DDPIXELFORMAT)) != 0)
        return DDERR_INVALIDPARAMS;
    s.BeforeAccess();
    d.BeforeAccess();
    const std::size_t rowBytes = static_cast<std::size_t>(d.Pitch() < s.Pitch() ? d.Pitch() : s.Pitch());
    const std::size_t rows = d.Pixels() != nullptr && d.Pitch() > 0 ? (d.Height()) : 0;
    const bool linear = (d.PixelFormat().dwFlags & DDPF_FOURCC) != 0;
    // A DXT surface keeps its total byte size as its pitch, so a single copy moves the whole
    // picture; stepping by rows would run past the end.
    if (linear)
        std::memcpy(d.Pixels(), s.Pixels(), static_cast<std::size_t>(d.Pitch()));
    else
        for (std::size_t y = 0; y < rows; ++y)
            std::memcpy(d.Pixels() + y * static_cast<std::size_t>(d.Pitch()), s.Pixels() + y * static_cast<std::size_t>(s.Pitch()),
                        rowBytes);
    d.Written();
    return D3D_OK;
}

IDirect3DTexture2* MakeTextureInterface(CMemorySurface& surface) { return new CMemoryTexture(surface); }

} // namespace host
