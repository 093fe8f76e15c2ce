#include "platform/host/gl_device.h"

namespace host {

bool GlDeviceAvailable() { return false; }

CDeviceBase* CreateGlDevice(CMemorySurface&) { return nullptr; }

} // namespace host
