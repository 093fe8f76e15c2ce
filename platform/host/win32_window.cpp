/*
 * Keeps a small Win32 window system inside the process: classes, windows, one message queue, focus
 * and activation, all in one shared record without a lock, so calls must not overlap between
 * threads. A backend supplies the native windows and screen. SetWindowPos and ShowWindow store the
 * new state, hand the backend a placement, then send messages to the window procedure. Events come
 * in through the Notify functions, which either send at once or post to the queue that
 * PeekMessageA and GetMessageA read. Handles are the addresses of the window records and are
 * looked up in the list before use.
 */
#include "platform/host/win32_window.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/mm_time.h"
#include "platform/host/window_backend.h"

struct HWND__ {
    std::string className;
    std::string title;
    WNDPROC procedure = nullptr;
    // Never holds WS_VISIBLE; the visible flag stands for it and GetWindowLongA adds it back.
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0;  // client area in screen coordinates
    int y = 0;
    int width = 0;
    int height = 0;
    bool visible = false;
    bool minimized = false;
    HMENU menu = nullptr;
    // One slot for each 4 bytes of extra window data the class asked for.
    std::vector<LONG_PTR> extra;
};

namespace host {
namespace {

// The description's text pointers lead into name and menuName of this same object, so it must not
// be moved or copied once filled. The map therefore holds it through a pointer.
struct RegisteredClass {
    WNDCLASSA description{};
    std::string name;
    std::string menuName;
    // Tells a null menu name from an empty one.
    bool hasMenuName = false;
};

struct WindowSystem {
    std::map<std::string, std::unique_ptr<RegisteredClass>, std::less<>> classes;
    // In order of creation, which MainWindow relies on.
    std::vector<std::unique_ptr<HWND__>> windows;
    std::deque<MSG> queue;
    HWND focus = nullptr;
    bool active = false;
    // The system cursor shows while this is 0 or more.
    int cursorCount = 0;
    HCURSOR cursor = nullptr;
    ATOM nextAtom = 0xC000;
};

WindowSystem& System()
{
    static auto* system = new WindowSystem();  // outlives static destructors that destroy windows
    return *system;
}

// Compares addresses without reading through the handle, so one that was destroyed simply isn't
// found. The desktop window is not in the list and gives null too.
HWND__* Find(HWND window)
{
    if (window == nullptr)
        return nullptr;
    for (const auto& w : System().windows)
        if (w.get() == window)
            return w.get();
    return nullptr;
}

WindowPlacement PlacementOf(const HWND__& w)
{
    WindowPlacement p;
    p.title = w.title;
    p.x = w.x;
    p.y = w.y;
    p.width = w.width;
    p.height = w.height;
    // A window without caption bits is placed as a popup even when WS_POPUP is not set.
    p.popup = (w.style & WS_POPUP) != 0 || (w.style & WS_CAPTION) == 0;
    // A minimized window is hidden from the backend's view, though its own visible flag stays set.
    p.visible = w.visible && !w.minimized;
    return p;
}

// The procedure runs to its end before this returns, and it may call back into these functions,
// even to destroy the window. An unknown window gives 0, which cannot be told from a procedure's
// own 0.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND__* w = Find(window);
    if (w == nullptr || w->procedure == nullptr)
        return 0;
    return w->procedure(window, message, wParam, lParam);
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG m{};
    m.hwnd = window;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = timeGetTime();
    System().queue.push_back(m);
}

// Activation belongs to the whole application, not to one window. Repeating the current state
// sends nothing, and the flag changes first so that a handler calling ApplicationActive gets the
// new state.
void SetActive(HWND window, bool active)
{
    WindowSystem& s = System();
    if (s.active == active)
        return;
    s.active = active;
    Send(window, WM_ACTIVATEAPP, active ? 1 : 0, 0);
}

bool Matches(const MSG& m, HWND window, UINT filterMin, UINT filterMax)
{
    // WM_QUIT is posted without a window, so it has to pass any window filter. The range test
    // below still applies to it.
    if (window != nullptr && m.hwnd != window && m.message != WM_QUIT)
        return false;
    if (filterMin == 0 && filterMax == 0)
        return true;
    return m.message >= filterMin && m.message <= filterMax;
}

// Finds the oldest matching message and leaves those it skips in their places. A null message
// pointer still allows a test or a removal.
bool Take(MSG* message, HWND window, UINT filterMin, UINT filterMax, bool remove)
{
    std::deque<MSG>& q = System().queue;
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (!Matches(*it, window, filterMin, filterMax))
            continue;
        if (message != nullptr)
            *message = *it;
        // Erasing spoils the iterator, so the loop must end right after it.
        if (remove)
            q.erase(it);
        return true;
    }
    return false;
}

} // namespace

void NotifyActivation(HWND window, bool active)
{
    if (Find(window) != nullptr)
        SetActive(window, active);
}

void NotifyMoved(HWND window, int clientX, int clientY)
{
    HWND__* w = Find(window);
    // A report of the position already stored, such as one SetWindowPos has just set, sends no
    // second WM_MOVE.
    if (w == nullptr || (w->x == clientX && w->y == clientY))
        return;
    w->x = clientX;
    w->y = clientY;
    Send(window, WM_MOVE, 0, MAKELPARAM(clientX, clientY));
}

void NotifyMinimized(HWND window, bool minimized)
{
    HWND__* w = Find(window);
    if (w == nullptr || w->minimized == minimized)
        return;
    w->minimized = minimized;
    // Carries the stored client size in both cases, since minimizing leaves width and height
    // untouched.
    Send(window, WM_SIZE, minimized ? SIZE_MINIMIZED : SIZE_RESTORED, MAKELPARAM(w->width, w->height));
}

void NotifyExposed(HWND window)
{
    if (Find(window) == nullptr)
        return;
    // One waiting WM_PAINT per window is enough, so repeated exposures do not fill the queue.
    for (const MSG& m : System().queue)
        if (m.hwnd == window && m.message == WM_PAINT)
            return;
    Post(window, WM_PAINT, 0, 0);
}

void NotifyCloseRequest(HWND window)
{
    // Posted, not sent, so the window closes only when the program dispatches the message.
    // DefWindowProcA then turns it into WM_CLOSE and destroys the window.
    if (Find(window) != nullptr)
        Post(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void NotifyDisplayChange(HWND window)
{
    // The 16 is the colour depth in bits per pixel that this message carries; it is fixed and not
    // asked of the backend.
    if (Find(window) != nullptr)
        Send(window, WM_DISPLAYCHANGE, 16, MAKELPARAM(Backend().ScreenWidth(), Backend().ScreenHeight()));
}

bool ApplicationActive() { return System().active; }

// The oldest window still alive, so the answer moves to the next one when the first is destroyed.
HWND MainWindow()
{
    WindowSystem& s = System();
    return s.windows.empty() ? nullptr : s.windows.front().get();
}

void ResetWindows()
{
    WindowSystem& s = System();
    // Newest first. The list is read afresh each time because a WM_DESTROY handler may destroy
    // further windows. Classes and queue are cleared afterwards, as those handlers may still use
    // or fill them.
    while (!s.windows.empty())
        DestroyWindow(s.windows.back().get());
    s.classes.clear();
    s.queue.clear();
    s.focus = nullptr;
    s.active = false;
    s.cursorCount = 0;
}

} // namespace host

using host::Find;
using host::System;

ATOM RegisterClassA(const WNDCLASSA* windowClass)
{
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr || windowClass->lpfnWndProc == nullptr)
        return 0;
    auto& classes = System().classes;
    if (classes.find(windowClass->lpszClassName) != classes.end())
        return 0;
    auto entry = std::make_unique<host::RegisteredClass>();
    entry->name = windowClass->lpszClassName;
    entry->hasMenuName = windowClass->lpszMenuName != nullptr;
    if (entry->hasMenuName)
        entry->menuName = windowClass->lpszMenuName;
    entry->description = *windowClass;
    // Points the stored description at its own copies, so the caller's strings need not outlive
    // the call.
    entry->description.lpszClassName = entry->name.c_str();
    entry->description.lpszMenuName = entry->hasMenuName ? entry->menuName.c_str() : nullptr;
    const std::string name = entry->name;
    classes.emplace(name, std::move(entry));
    // Useful as a nonzero sign of success; the functions here look classes up by name.
    return System().nextAtom++;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* windowClass)
{
    if (className == nullptr)
        return FALSE;
    auto& classes = System().classes;
    auto it = classes.find(className);
    if (it == classes.end())
        return FALSE;
    // A null target just asks whether the class exists. The copied text pointers stay valid only
    // until the class is unregistered.
    if (windowClass != nullptr)
        *windowClass = it->second->description;
    return TRUE;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE)
{
    if (className == nullptr)
        return FALSE;
    auto& classes = System().classes;
    auto it = classes.find(className);
    if (it == classes.end())
        return FALSE;
    // A class with living windows cannot be removed.
    for (const auto& w : System().windows)
        if (w->className == className)
            return FALSE;
    classes.erase(it);
    return TRUE;
}

// Nothing is loaded: the handle is the name pointer itself, so equal pointers give equal handles.
HICON LoadIconA(HINSTANCE, LPCSTR name) { return reinterpret_cast<HICON>(const_cast<char*>(name)); }

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) { return reinterpret_cast<HCURSOR>(const_cast<char*>(name)); }

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                     int height, HWND, HMENU menu, HINSTANCE, LPVOID)
{
    if (className == nullptr)
        return nullptr;
    auto& classes = System().classes;
    auto it = classes.find(className);
    if (it == classes.end())
        return nullptr;
    host::WindowBackend& backend = host::Backend();

    auto w = std::make_unique<HWND__>();
    w->className = className;
    w->title = title != nullptr ? title : "";
    w->procedure = it->second->description.lpfnWndProc;
    // Visibility is left to ShowWindow at the end, which also activates the window.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->width = std::max(width == CW_USEDEFAULT ? 640 : width, 1);
    w->height = std::max(height == CW_USEDEFAULT ? 480 : height, 1);
    // Centring needs the final width and height, so those are set first. On a screen 1024 wide, a
    // width of 640 gives (1024 - 640) / 2 = 192; a window wider than the screen starts at 0.
    w->x = x == CW_USEDEFAULT ? std::max((backend.ScreenWidth() - w->width) / 2, 0) : x;
    w->y = y == CW_USEDEFAULT ? std::max((backend.ScreenHeight() - w->height) / 2, 0) : y;
    w->menu = menu;
    const int extraBytes = std::max(it->second->description.cbWndExtra, 0);
    // Rounds up to whole slots: 5 bytes give (5 + 3) / 4 = 2. A slot holds a full LONG_PTR,
    // although offsets step by 4.
    w->extra.assign(static_cast<std::size_t>((extraBytes + 3) / 4), 0);

    HWND handle = w.get();
    // The window is not in the list yet, so Find does not know the handle while the backend
    // creates it. On failure the record is freed on return and nothing else needs undoing.
    if (!backend.CreateNative(handle, host::PlacementOf(*w)))
        return nullptr;
    // Must come before ShowWindow, which looks the handle up.
    System().windows.push_back(std::move(w));
    if ((style & WS_VISIBLE) != 0)
        ShowWindow(handle, SW_SHOWNORMAL);
    return handle;
}

BOOL DestroyWindow(HWND window)
{
    if (Find(window) == nullptr)
        return FALSE;
    // Sent while the window is still listed, so the handler can go on using its handle.
    host::Send(window, WM_DESTROY, 0, 0);
    host::WindowSystem& s = System();
    // Searched only now, because the handler may have changed the list.
    auto it = std::find_if(s.windows.begin(), s.windows.end(), [&](const auto& w) { return w.get() == window; });
    if (it == s.windows.end())
        return TRUE;  // destroyed by its own WM_DESTROY handler
    host::Backend().DestroyNative(window);
    // Takes the record out of the list but keeps it alive until the function returns.
    std::unique_ptr<HWND__> gone = std::move(*it);
    s.windows.erase(it);
    // Messages for the dead window go. A WM_QUIT posted by its WM_DESTROY handler has no window
    // and stays.
    std::erase_if(s.queue, [&](const MSG& m) { return m.hwnd == window; });
    if (s.focus == window)
        s.focus = nullptr;
    // No WM_ACTIVATEAPP goes with this, as no window is left to receive it.
    if (s.windows.empty())
        s.active = false;
    return TRUE;
}

BOOL IsWindow(HWND window) { return Find(window) != nullptr || window == GetDesktopWindow() ? TRUE : FALSE; }

HWND GetDesktopWindow()
{
    static HWND__ desktop;
    return &desktop;
}

LONG GetWindowLongA(HWND window, int index)
{
    HWND__* w = Find(window);
    if (w == nullptr)
        return 0;
    // Puts the visible flag back into the style bits that callers expect.
    if (index == GWL_STYLE)
        return static_cast<LONG>(w->style | (w->visible ? WS_VISIBLE : 0));
    if (index == GWL_EXSTYLE)
        return static_cast<LONG>(w->exStyle);
    return static_cast<LONG>(GetWindowLongPtrA(window, index));
}

LONG SetWindowLongA(HWND window, int index, LONG value)
{
    HWND__* w = Find(window);
    if (w == nullptr)
        return 0;
    const LONG old = GetWindowLongA(window, index);
    if (index == GWL_STYLE) {
        // Changing the style neither shows nor hides the window; WS_VISIBLE is dropped and the
        // flag stays as it was.
        w->style = static_cast<DWORD>(value) & ~WS_VISIBLE;
        host::Backend().PlaceNative(window, host::PlacementOf(*w));
    } else if (index == GWL_EXSTYLE) {
        w->exStyle = static_cast<DWORD>(value);
    } else {
        SetWindowLongPtrA(window, index, value);
    }
    return old;
}

LONG_PTR GetWindowLongPtrA(HWND window, int index)
{
    HWND__* w = Find(window);
    // The index is a byte offset that must be a multiple of 4: offset 8 means slot 2. A bad one
    // gives 0, just like a slot that holds 0.
    if (w == nullptr || index < 0 || index % 4 != 0 || static_cast<std::size_t>(index / 4) >= w->extra.size())
        return 0;
    return w->extra[static_cast<std::size_t>(index / 4)];
}

LONG_PTR SetWindowLongPtrA(HWND window, int index, LONG_PTR value)
{
    HWND__* w = Find(window);
    if (w == nullptr || index < 0 || index % 4 != 0 || static_cast<std::size_t>(index / 4) >= w->extra.size())
        return 0;
    LONG_PTR& slot = w->extra[static_cast<std::size_t>(index / 4)];
    const LONG_PTR old = slot;
    slot = value;
    return old;
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags)
{
    HWND__* w = Find(window);
    if (w == nullptr)
        return FALSE;
    // Compared before anything is stored, since these two flags also decide which messages go out
    // below.
    const bool move = (flags & SWP_NOMOVE) == 0 && (x != w->x || y != w->y);
    const bool size = (flags & SWP_NOSIZE) == 0 && (width != w->width || height != w->height);
    if (move) {
        w->x = x;
        w->y = y;
    }
    if (size) {
        w->width = std::max(width, 1);
        w->height = std::max(height, 1);
    }
    // The backend gets the placement before the handlers run, and also when nothing has changed.
    host::Backend().PlaceNative(window, host::PlacementOf(*w));
    if (size)
        host::Send(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->width, w->height));
    if (move)
        host::Send(window, WM_MOVE, 0, MAKELPARAM(w->x, w->y));
    return TRUE;
}

// The rectangle stays as it is because positions and sizes here describe the client area, with no
// frame added.
BOOL AdjustWindowRectEx(RECT* rect, DWORD, BOOL, DWORD) { return rect != nullptr ? TRUE : FALSE; }

HMENU GetMenu(HWND window)
{
    HWND__* w = Find(window);
    return w != nullptr ? w->menu : nullptr;
}

BOOL GetClientRect(HWND window, RECT* rect)
{
    HWND__* w = Find(window);
    if (w == nullptr || rect == nullptr)
        return FALSE;
    *rect = RECT{0, 0, w->width, w->height};
    return TRUE;
}

// Equals the client area in screen coordinates. Right and bottom lie just outside: x 100 with
// width 640 gives 740.
BOOL GetWindowRect(HWND window, RECT* rect)
{
    HWND__* w = Find(window);
    if (w == nullptr || rect == nullptr)
        return FALSE;
    *rect = RECT{w->x, w->y, w->x + w->width, w->y + w->height};
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point)
{
    HWND__* w = Find(window);
    if (w == nullptr || point == nullptr)
        return FALSE;
    point->x += w->x;
    point->y += w->y;
    return TRUE;
}

HWND SetFocus(HWND window)
{
    host::WindowSystem& s = System();
    const HWND previous = s.focus;
    // An unknown window leaves the focus alone; null clears it without calling the backend.
    if (window != nullptr && Find(window) == nullptr)
        return nullptr;
    s.focus = window;
    if (window != nullptr)
        host::Backend().FocusNative(window);
    return previous;
}

HWND GetFocus() { return System().focus; }

// Returns whether the window was visible before, not whether the call worked.
BOOL ShowWindow(HWND window, int command)
{
    HWND__* w = Find(window);
    if (w == nullptr)
        return FALSE;
    const BOOL wasVisible = w->visible ? TRUE : FALSE;
    // Minimizing counts as visible here; only SW_HIDE clears the flag.
    w->visible = command != SW_HIDE;
    const bool minimize = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED;
    const bool minimizedChanged = w->minimized != minimize;
    w->minimized = minimize;
    host::Backend().PlaceNative(window, host::PlacementOf(*w));
    if (minimizedChanged)
        host::Send(window, WM_SIZE, minimize ? SIZE_MINIMIZED : SIZE_RESTORED, MAKELPARAM(w->width, w->height));
    // Showing a window normally activates it.
    if (w->visible && !minimize) {
        System().focus = window;
        host::SetActive(window, true);
    } else if (!w->visible || minimize) {
        host::SetActive(window, false);
    }
    return wasVisible;
}

BOOL UpdateWindow(HWND window)
{
    HWND__* w = Find(window);
    if (w == nullptr)
        return FALSE;
    // Goes straight to the procedure, past the queue and any WM_PAINT waiting there.
    if (w->visible)
        host::Send(window, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL IsIconic(HWND window)
{
    HWND__* w = Find(window);
    return w != nullptr && w->minimized ? TRUE : FALSE;
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
        return host::Backend().ScreenWidth();
    case SM_CYSCREEN:
        return host::Backend().ScreenHeight();
    default:
        return 0;
    }
}

BOOL SystemParametersInfoA(UINT action, UINT, LPVOID data, UINT)
{
    if (action != SPI_GETWORKAREA || data == nullptr)
        return FALSE;
    *static_cast<RECT*>(data) = host::Backend().WorkArea();
    return TRUE;
}

int ShowCursor(BOOL show)
{
    int& count = System().cursorCount;
    // Calls must balance: two hides from 0 give -2, and only the second show after that brings the
    // cursor back.
    count += show ? 1 : -1;
    host::Backend().ShowSystemCursor(count >= 0);
    return count;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    const HCURSOR previous = System().cursor;
    System().cursor = cursor;
    return previous;
}

BOOL PeekMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT remove)
{
    // Pumped before the search, so a message posted meanwhile can be returned by this same call.
    host::Backend().PumpEvents();
    return host::Take(message, window, filterMin, filterMax, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL GetMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax)
{
    for (;;) {
        host::Backend().PumpEvents();
        MSG m{};
        if (host::Take(&m, window, filterMin, filterMax, true)) {
            if (message != nullptr)
                *message = m;
            // WM_QUIT has already left the queue here, so the end is reported once for each one
            // posted.
            return m.message == WM_QUIT ? FALSE : TRUE;
        }
        // Without a display, waiting on an empty queue could go on forever, so this gives up with
        // -1. A loop that tests only for nonzero takes that for a message.
        if (host::Backend().IsHeadless())
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

BOOL TranslateMessage(const MSG* message) { return message != nullptr ? TRUE : FALSE; }

LRESULT DispatchMessageA(const MSG* message)
{
    // A message without a window, such as WM_QUIT, has no procedure to go to.
    if (message == nullptr || message->hwnd == nullptr)
        return 0;
    return host::Send(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null is allowed: such a message is found only by a read that names no window.
    if (window != nullptr && Find(window) == nullptr)
        return FALSE;
    host::Post(window, message, wParam, lParam);
    return TRUE;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return host::Send(window, message, wParam, lParam);
}

// Joins the end of the queue, so messages posted earlier come out first in an unfiltered read.
void PostQuitMessage(int exitCode) { host::Post(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits do not belong to the command, so 0xF061 still counts as SC_CLOSE,
        // 0xF060.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            host::Send(window, WM_CLOSE, 0, 0);
        return 0;
    case WM_ERASEBKGND:
        // Nonzero tells the sender that the background needs no more erasing.
        return 1;
    default:
        return 0;
    }
}
