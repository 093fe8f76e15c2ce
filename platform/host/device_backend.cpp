/*
 * Decides once which 3-D device is offered and remembers it until it is replaced or reset. The
 * choice comes from the environment, else from whether the window backend is headless, and then
 * passes an OpenGL availability check.
 */
#include "platform/host/device_backend.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/host/gl_device.h"
#include "platform/host/window_backend.h"

namespace host {
namespace {

std::optional<DeviceKind> gChoice;

DeviceKind FromEnvironment()
{
    const char* value = std::getenv("MERIDANE_D3D");
    if (value != nullptr && value[0] != '\0') {
        if (std::strcmp(value, "gl") == 0)
            return DeviceKind::gl;
        if (std::strcmp(value, "record") == 0)
            return DeviceKind::recording;
        if (std::strcmp(value, "none") == 0)
            return DeviceKind::none;
    }
    // Unrecognised values also land here.
    return Backend().IsHeadless() ? DeviceKind::recording : DeviceKind::gl;
}

// Unavailable OpenGL becomes none, not the recording device.
DeviceKind Available(DeviceKind kind) { return kind == DeviceKind::gl && !GlDeviceAvailable() ? DeviceKind::none : kind; }

} // namespace

DeviceKind SelectedDeviceKind()
{
    if (!gChoice)
        gChoice = Available(FromEnvironment());
    return *gChoice;
}

void SelectDeviceKind(DeviceKind kind) { gChoice = Available(kind); }

void ResetDeviceKind() { gChoice.reset(); }

} // namespace host
