/*
 * Records window placements and presented pictures in memory in place of showing them; creating a
 * window fails when windows are not allowed.
 */
#include "platform/host/headless_window_backend.h"

#include <cstring>

namespace host {

bool HeadlessWindowBackend::CreateNative(HWND window, const WindowPlacement& placement)
{
    if (!iWindowsAllowed)
        return false;
    iWindows[window] = placement;
    return true;
}

void HeadlessWindowBackend::Present(HWND window, const PresentFrame& frame)
{
    ++iPresentCount;
    iLastWindow = window;
    iLastFrame = frame;
    if (!iKeepPictures) {
        iLastFrame.pixels = nullptr;
        return;
    }
    // Source rows may be padded, so each is copied on its own: 640 pixels of 16 bits give 1280
    // bytes a row here, whatever the source pitch.
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * (frame.bitCount / 8);
    iLastFrame.pitchBytes = static_cast<std::int64_t>(rowBytes);
    iLastPixels.resize(rowBytes * static_cast<std::size_t>(frame.height));
    const auto* source = static_cast<const std::uint8_t*>(frame.pixels);
    for (int y = 0; y < frame.height && source != nullptr; ++y)
        std::memcpy(iLastPixels.data() + rowBytes * static_cast<std::size_t>(y), source + frame.pitchBytes * y, rowBytes);
    // The frame now points into the backend's own buffer, which the next kept picture overwrites.
    iLastFrame.pixels = iLastPixels.data();
}

std::unique_ptr<WindowBackend> MakeHeadlessWindowBackend(bool windowsAllowed)
{
    return std::make_unique<HeadlessWindowBackend>(windowsAllowed);
}

HeadlessWindowBackend* HeadlessBackend() { return dynamic_cast<HeadlessWindowBackend*>(&Backend()); }

} // namespace host
