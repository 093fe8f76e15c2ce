// A headless window with a Direct3D device (recording or OpenGL) for the
// draw-stage tests, torn down with everything the DirectX layers keep.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/direct3d.h"
#include "platform/direct3d_device.h"
#include "platform/direct_input.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/host/backend.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/device_backend.h"
#include "platform/host/gl_device.h"
#include "platform/host/headless_window_backend.h"
#include "platform/host/recording_device.h"

namespace drawtest {

// Works on static state of the DirectX and host layers, so only one scope may be open at a time.
class DeviceScope {
public:
    // False when the kind of device cannot be made here.
    bool Open(host::DeviceKind kind, unsigned width, unsigned height)
    {
        using namespace Vezaziz;
        // Tested before anything is changed; on this return iStarted is still false and the
        // destructor has nothing to undo.
        if (kind == host::DeviceKind::gl && !host::GlDeviceAvailable())
            return false;
        host::ResetWindows();
        host::ResetDirectDrawHost();
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>());
        host::SelectDeviceKind(kind);
        // Set before the steps that can fail, so a half-finished Open is torn down as well.
        iStarted = true;
        // Forces a new enumeration, because a list from an earlier scope could belong to another
        // kind of device.
        CDirectDraw::cEnumDriverDone = false;
        CDirectDraw::Driver(*CDirectDraw::DriverBegin());
        if (CDirect3D::DeviceDriverBegin() == CDirect3D::DeviceDriverEnd())
            return false;
        CDirect3D::DeviceDriver(*CDirect3D::DeviceDriverBegin());
        iWindow = std::make_unique<CDirectDrawWindow>();
        iWindow->Open(width, height, CPixelFormat(CPixelFormat::r5g6b5), CMSWindowBase::d3d,
                      CPixelFormat(CPixelFormat::z16), "draw");
        return CDirect3DDevice::IsValid();
    }
    ~DeviceScope()
    {
        using namespace Vezaziz;
        if (!iStarted)
            return;
        // Must go first and explicitly: as a member the window would be destroyed only after this
        // body, when the drivers and the backend are already gone.
        iWindow.reset();
        CDirectDrawWindow::cKeyboard.Release();
        CDirectDrawWindow::cMouse.Release();
        CDirectDrawInitializer::Release();
        CDirectDraw::cEnumDriverDone = false;
        CDirectInput::cEnumDriverDone = false;
        CMSWindowBase::Dispatch().Suspend();
        host::ResetWindows();
        host::ResetDeviceKind();
        host::SetBackend(nullptr);
    }

    // Valid only after opening with the recording kind, as the pointer is not checked.
    host::CRecordingDevice& Recorder() const { return *host::CurrentRecordingDevice(); }
    // Needs an Open that got as far as creating the window.
    Vezaziz::CDirectDrawWindow& Window() const { return *iWindow; }

private:
    std::unique_ptr<Vezaziz::CDirectDrawWindow> iWindow;
    bool iStarted = false;
};

} // namespace drawtest
