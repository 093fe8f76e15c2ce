// Which 3-D device the stand-in offers. MERIDANE_D3D=gl, record or none
// chooses; without it the device is OpenGL when windows are real (SDL) and
// the recording device when headless. OpenGL is offered only when a 3.3
// core context can be made; otherwise there is no device and the game draws
// in software.
#pragma once

namespace host {

enum class DeviceKind { none, recording, gl };

DeviceKind SelectedDeviceKind();
// Replaces the choice (tests); its availability is checked again.
void SelectDeviceKind(DeviceKind kind);
// Back to the start-up choice.
void ResetDeviceKind();

} // namespace host
