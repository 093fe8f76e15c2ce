// The Direct3D interface of the DirectDraw object: it lists the device the
// stand-in offers (device_backend.h) followed by the null device, gives
// their descriptions and z-buffer formats, and creates devices and
// viewports.
#pragma once

#include "platform/host/d3d.h"

namespace host {

// A new interface, one reference.
IDirect3D3* MakeDirect3D();

// What the emulation does, as a device description.
D3DDEVICEDESC EmulationDescription();

} // namespace host
