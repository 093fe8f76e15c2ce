/*
 * Moves the entity textures and the six panorama faces between system memory and the device, and
 * fills the device side again after a loss. The texture functions share one walk over liste_type
 * and one rule for the colour key, worked out over all types before any texture is filled. The
 * panorama functions work in pairs: a Reload fills the new form from the old one and repoints
 * panorama, so the Free of the old form must come after it.
 */
#include "game/shell/render_surfaces.h"

#include <set>

#include "engine/render/blit.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/entities/type.h"
#include "game/state/interface_moteur.h"
#include "game/world/decor.h"
#include "game/world/panorama_load.h"

using namespace Vezaziz;

namespace {

constexpr unsigned kDeviceTextureFlags = CDirectDrawSurface::texture | CDirectDrawSurface::cacheMemory;
constexpr std::uint32_t kTrueColourKey = 0;
constexpr std::uint32_t kPaletteKey = 0xFF;

// The system-memory faces keep 32 pixels past each row.
int PanoramaFacePitch() { return static_cast<int>(xPanoramaSize) + 32; }

// A null list is an empty walk, so callers need no test of their own. The next type is read from
// the current one after the visit, so a visitor must not delete the type it is given.
template <class Visit>
void ForEachType(Visit&& visit)
{
    if (liste_type == nullptr)
        return;
    for (CType* t = liste_type->GetFirst(); t != nullptr; t = t->GetNext())
        visit(*t);
}

template <class Visit>
void ForEachTexture(Visit&& visit)
{
    ForEachType([&](CType& t) {
        CTypeTextureDatabase& textures = t.GetTextureDatabase();
        for (auto x = textures.Begin(); x != textures.End(); ++x)
            visit(x->second);
    });
}

// The textures that a material with the opacity bit shows, in any type.
std::set<const CUnifiedTexture*> KeyedTextures()
{
    // This takes a whole pass of its own because a texture in one type's database may be shown by
    // another type's material. The set holds addresses, so it is good only while the databases
    // stay unchanged.
    std::set<const CUnifiedTexture*> keyed;
    ForEachType([&](CType& t) {
        CTypeMaterialDatabase& materials = t.GetMaterialDatabase();
        for (auto m = materials.Begin(); m != materials.End(); ++m)
            if ((m->second.iFlag & CMaterial::opacity) != 0 && m->second.iTexture != nullptr)
                keyed.insert(m->second.iTexture);
    });
    return keyed;
}

// The system picture into the device copy, converted (through its palette
// when it has one), keyed or not.
void FillDeviceTexture(CUnifiedTexture& texture, bool keyed)
{
    CSystemMemorySurface& picture = texture.SystemMemorySurface();
    CDirectDrawSurface& device = texture.DirectDrawSurface();
    // The palette goes to Blit only for a paletted picture, and the key value depends on that too:
    // a keyed paletted picture uses 0xFF, a keyed true-colour one 0.
    const bool paletted = (picture.PixelFormat().Flag() & CPixelFormat::paletted) != 0;
    if (paletted && keyed)
        Blit(device, picture, picture.Palette(), kPaletteKey);
    else if (paletted)
        Blit(device, picture, picture.Palette());
    else if (keyed)
        Blit(device, picture, kTrueColourKey);
    else
        Blit(device, picture);
}

} // namespace

void RestoreD3DSurfaces(const CDirectDrawWindow& w)
{
    if (!w.Active() || showType != 1)
        return;
    // The window has had DirectDraw restore every surface before this
    // runs: their memory is back, not their pixels, and no surface says
    // any longer whether it was lost. Everything on the device is filled
    // again: the textures from their system copies, the device panorama
    // faces, which have none, by reading the current camera's panorama
    // again (the 3-D menu's background is the menu's to load).
    bool devicePanorama = false;
    for (CUnifiedSurface& face : panoramaSurfaces) {
        face.DirectDrawSurface().Restore();
        // With software panoramas no face has a device surface, the flag stays false and the
        // panorama is not read again.
        devicePanorama = devicePanorama || face.DirectDrawSurface().iSurface != nullptr;
    }
    if (devicePanorama && decorLoaded && (InterfaceMoteur.Mode() & CInterfaceMoteur::kModeMenu) == 0)
        Load_Warp();
    const std::set<const CUnifiedTexture*> keyed = KeyedTextures();
    ForEachTexture([&](CUnifiedTexture& texture) {
        // No device copy was made for this texture, as happens in ReloadD3DTextures when its
        // system picture is not valid, so there is nothing to fill.
        if (texture.DirectDrawSurface().iSurface == nullptr)
            return;
        texture.DirectDrawSurface().Restore();
        FillDeviceTexture(texture, keyed.count(&texture) != 0);
    });
    refreshWarp = true;
}

void FreeD3DTextures()
{
    ForEachTexture([](CUnifiedTexture& texture) { texture.DirectDrawSurface().Release(); });
}

void ReloadD3DTextures()
{
    const std::set<const CUnifiedTexture*> keyed = KeyedTextures();
    ForEachTexture([&](CUnifiedTexture& texture) {
        const bool key = keyed.count(&texture) != 0;
        const CSystemMemorySurface& picture = texture.SystemMemorySurface();
        // Without a valid system picture there is neither a size for the device copy nor pixels to
        // put in it.
        if (!picture.IsValid())
            return;
        texture.DirectDrawSurface().Initialize(picture.Width(), picture.Height(),
                                               key ? opacityTexturePixelFormat : standardTexturePixelFormat,
                                               kDeviceTextureFlags);
        FillDeviceTexture(texture, key);
    });
    // Runs after the loop, once the textures have their new device copies. A blob that does not
    // exist yet needs nothing: the hardware path makes it when it first draws one.
    if (CObjet* blob = IsObjet("x_ombreperso")) {
        blob->DeLoad_Automate();
        blob->Load_Automate();
    }
}

void ReloadD3DPanorama()
{
    for (CUnifiedSurface& face : panoramaSurfaces)
        face.DirectDrawSurface().Initialize(xPanoramaSize, yPanoramaSize, standardTexturePixelFormat,
                                            kDeviceTextureFlags);
    for (CUnifiedSurface& face : panoramaSurfaces)
        Blit(face.DirectDrawSurface(), face.SystemMemorySurface());
    // Until this loop panorama still points at the system-memory faces, so they must not be
    // released earlier.
    for (unsigned i = 0; i < 6; ++i)
        panorama[i] = &panoramaSurfaces[i].DirectDrawSurface();
}

void ReloadSMPanorama()
{
    for (CUnifiedSurface& face : panoramaSurfaces)
        face.SystemMemorySurface().Initialize(xPanoramaSize, yPanoramaSize, standardTexturePixelFormat,
                                              PanoramaFacePitch(), 1);
    for (CUnifiedSurface& face : panoramaSurfaces)
        Blit(face.SystemMemorySurface(), face.DirectDrawSurface());
    for (unsigned i = 0; i < 6; ++i)
        panorama[i] = &panoramaSurfaces[i].SystemMemorySurface();
}

// Leaves panorama untouched: if it still points at these faces it is left with released surfaces,
// so ReloadSMPanorama has to run first.
void FreeD3DPanorama()
{
    for (CUnifiedSurface& face : panoramaSurfaces)
        face.DirectDrawSurface().Release();
}

void FreeSMPanorama()
{
    for (CUnifiedSurface& face : panoramaSurfaces)
        face.SystemMemorySurface().Release();
}

void ConvertSMPanorama()
{
    // All six faces are first copied, already converted, into temporaries, since releasing a face
    // destroys the pixels it would be refilled from. The second Blit is between equal formats. For
    // a moment the panorama therefore takes twice its memory.
    CSystemMemorySurface kept[6];
    for (unsigned i = 0; i < 6; ++i) {
        kept[i].Initialize(xPanoramaSize, yPanoramaSize, standardTexturePixelFormat, PanoramaFacePitch(), 1);
        Blit(kept[i], *panorama[i]);
    }
    for (unsigned i = 0; i < 6; ++i) {
        CSystemMemorySurface& face = panoramaSurfaces[i].SystemMemorySurface();
        face.Release();
        face.Initialize(xPanoramaSize, yPanoramaSize, standardTexturePixelFormat, PanoramaFacePitch(), 1);
        Blit(face, kept[i]);
        panorama[i] = &face;
    }
}
