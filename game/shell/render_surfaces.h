// The two forms of the entity textures and the panorama faces: every
// texture keeps its picture in system memory and, on the hardware path, a
// device copy; the panorama faces are device textures on the hardware path
// with hardware panoramas, else system memory. These move them from one
// form to the other when the drawing path changes, and bring the device
// surfaces back after the window was in the background.
//
// The options page switches to software with FreeD3DTextures, then (with
// hardware panoramas) ReloadSMPanorama and FreeD3DPanorama, and showType 0;
// to hardware with showType 1, then (with hardware panoramas)
// ReloadD3DPanorama and FreeSMPanorama, then ReloadD3DTextures.
#pragma once

#include "platform/directdraw_window.h"

// On the hardware path of an active window, after the window restored its
// surfaces: the device surfaces are filled again (textures from their
// system copies, device panorama faces by loading the current camera's
// panorama again), and the bake is rebuilt next frame.
void RestoreD3DSurfaces(const Vezaziz::CDirectDrawWindow& window);

void FreeD3DTextures();
// Every type's textures get a device copy: colour-keyed (the opacity
// format) when a material of any type with the opacity bit shows them.
// The blob shadow's type is bound again.
void ReloadD3DTextures();

// The six faces made on the device from the system-memory ones, or the
// other way round; the panorama then shows the new form.
void ReloadD3DPanorama();
void ReloadSMPanorama();
void FreeD3DPanorama();
void FreeSMPanorama();
// The system-memory faces again in the current standard texture format.
void ConvertSMPanorama();
