/*
 * Opens, restyles and destroys a Win32 window that finds its object through a pointer in the
 * window's extra bytes at offset 0. Open creates the window only when none is open, then goes
 * through styling, sizing and placing on each call. The pointer is null while the window is
 * restyled or destroyed, and is set once the final style and place are known. The dispatch task is
 * static, so all window objects share it.
 */
#include "platform/window.h"

#include <algorithm>

#include "engine/core/exception.h"
#include "platform/application.h"

namespace Vezaziz {

CWindow::~CWindow() = default;

CTask CMSWindowBase::cDispatch;
CMSWindowBase::WindowProcedure CMSWindowBase::cDefWndProc = nullptr;

// The derived part is already gone here, so Close has to cut the window's link to this object
// before messages are sent.
CMSWindowBase::~CMSWindowBase() { Close(); }

HINSTANCE CMSWindowBase::Instance() { return gMainInstance; }

void CMSWindowBase::Open(unsigned width, unsigned height, const CPixelFormat&, unsigned flags,
                         WindowProcedure procedure, DispatchFunction dispatch, char const* name)
{
    const bool wasOpened = iOpened;
    // Only the pointer is kept, so the caller's string has to stay alive as long as iName is used.
    iName = name;
    iFlag = flags;
    if (!wasOpened) {
        // A class already registered under this name fills iWindowClass with its own settings, and
        // the procedure argument is then not used. Close leaves the class registered, so reopening
        // takes this path.
        if (!GetClassInfoA(Instance(), name, &iWindowClass)) {
            iWindowClass = WNDCLASSA{};
            iWindowClass.style = CS_HREDRAW | CS_VREDRAW;
            iWindowClass.lpfnWndProc = procedure;
            iWindowClass.cbClsExtra = 0;
            iWindowClass.cbWndExtra = 8;
            iWindowClass.hInstance = Instance();
            iWindowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
            iWindowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
            iWindowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(6));
            iWindowClass.lpszMenuName = name;
            iWindowClass.lpszClassName = name;
            if (RegisterClassA(&iWindowClass) == 0)
                throw CException("CMSWindowBase::Open, window class registration impossible");
        }
        iWindowHandle = CreateWindowExA(WS_EX_APPWINDOW, name, name, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                                        Instance(), nullptr);
        if (iWindowHandle == nullptr)
            throw CException("CMSWindowBase::Open, cannot create window");
        cDispatch.NotifyEvent(CTask::Event(CTFunctionEvent<CTask&>(dispatch)));
        // A window opened again after Close finds its task still queued.
        if (!cDispatch.IsScheduled())
            cDispatch.Schedule(0.0);
    }

    SetWindowLongPtrA(iWindowHandle, 0, 0);
    SetWindowLongPtrA(iWindowHandle, 4, 0);

    const DWORD style = static_cast<DWORD>(GetWindowLongA(iWindowHandle, GWL_STYLE));
    if ((flags & fullScreen) != 0) {
        SetWindowLongA(iWindowHandle, GWL_STYLE, static_cast<LONG>((style & 0xFF30FFFFu) | WS_POPUP));
        SetWindowPos(iWindowHandle, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        // Drops WS_POPUP and the frame bits, then adds them back without the maximize box: frame
        // bits 0x00CF0000 become 0x00CE0000.
        const DWORD framed = (style & 0x7F30FFFFu) | 0x00CE0000u;
        SetWindowLongA(iWindowHandle, GWL_STYLE, static_cast<LONG>(framed));
        // Width and height describe the client area. The adjusted rectangle usually starts below
        // zero, hence right - left for the outer width.
        RECT outer{0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
        AdjustWindowRectEx(&outer, framed, GetMenu(iWindowHandle) != nullptr ? TRUE : FALSE,
                           static_cast<DWORD>(GetWindowLongA(iWindowHandle, GWL_EXSTYLE)));
        SetWindowPos(iWindowHandle, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(iWindowHandle, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
        RECT work{};
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        RECT placed{};
        GetWindowRect(iWindowHandle, &placed);
        if (placed.left < work.left || placed.top < work.top)
            SetWindowPos(iWindowHandle, nullptr, std::max(placed.left, work.left), std::max(placed.top, work.top), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    SetWindowLongPtrA(iWindowHandle, 0, reinterpret_cast<LONG_PTR>(this));

    // Showing and painting send messages at once, so this waits until offset 0 holds the object.
    // iOpened is still false during them.
    if (!wasOpened) {
        SetFocus(iWindowHandle);
        ShowWindow(iWindowHandle, gMainCmdShow);
        UpdateWindow(iWindowHandle);
    }
    iOpened = true;
    UpdateWindowRect();
}

void CMSWindowBase::UpdateWindowRect()
{
    RECT client{};
    GetClientRect(iWindowHandle, &client);
    POINT topLeft{client.left, client.top};
    POINT bottomRight{client.right, client.bottom};
    ClientToScreen(iWindowHandle, &topLeft);
    ClientToScreen(iWindowHandle, &bottomRight);
    iWindowRect = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Can be called repeatedly. DestroyWindow calls the window procedure before it returns, so the
// pointer is cleared first.
void CMSWindowBase::Close()
{
    if (iWindowHandle != nullptr) {
        SetWindowLongPtrA(iWindowHandle, 0, 0);
        DestroyWindow(iWindowHandle);
        iWindowHandle = nullptr;
    }
    iOpened = false;
}

} // namespace Vezaziz
