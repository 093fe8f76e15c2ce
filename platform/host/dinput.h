// DirectInput as the engine calls it: the interface that lists the attached
// devices and creates them, and a device that reads the keyboard as
// buffered records or the mouse as an immediate state. Both read the input
// queue (input_queue.h); there is one keyboard and one mouse.
#pragma once

#include "platform/host/com.h"
#include "platform/host/dinput_data.h"
#include "platform/host/win32_window.h"

inline constexpr HRESULT DI_OK = 0;
inline constexpr HRESULT DI_NOEFFECT = S_FALSE;
inline constexpr HRESULT DI_BUFFEROVERFLOW = S_FALSE;
inline constexpr HRESULT DIERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT DIERR_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154u);
inline constexpr HRESULT DIERR_INPUTLOST = static_cast<HRESULT>(0x8007001Eu);
inline constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000Cu);
inline constexpr HRESULT DIERR_ACQUIRED = static_cast<HRESULT>(0x800700AAu);
inline constexpr HRESULT DIERR_OTHERAPPHASPRIO = static_cast<HRESULT>(0x80070005u);

inline constexpr DWORD DIRECTINPUT_VERSION = 0x0700;

inline constexpr DWORD DIDEVTYPE_MOUSE = 2;
inline constexpr DWORD DIDEVTYPE_KEYBOARD = 3;
inline constexpr DWORD DIEDFL_ATTACHEDONLY = 0x00000001;
inline constexpr BOOL DIENUM_STOP = 0;
inline constexpr BOOL DIENUM_CONTINUE = 1;

inline constexpr DWORD DISCL_EXCLUSIVE = 0x00000001;
inline constexpr DWORD DISCL_NONEXCLUSIVE = 0x00000002;
inline constexpr DWORD DISCL_FOREGROUND = 0x00000004;
inline constexpr DWORD DISCL_BACKGROUND = 0x00000008;

inline constexpr DWORD DIPH_DEVICE = 0;

inline constexpr int MAX_PATH = 260;

struct DIDEVICEINSTANCEA {
    DWORD dwSize;
    GUID guidInstance;
    GUID guidProduct;
    DWORD dwDevType;
    char tszInstanceName[MAX_PATH];
    char tszProductName[MAX_PATH];
    GUID guidFFDriver;
    WORD wUsagePage;
    WORD wUsage;
};
static_assert(sizeof(DIDEVICEINSTANCEA) == 580);

struct DIPROPHEADER {
    DWORD dwSize;
    DWORD dwHeaderSize;
    DWORD dwObj;
    DWORD dwHow;
};

struct DIPROPDWORD {
    DIPROPHEADER diph;
    DWORD dwData;
};

// Only the size of the state each standard format reads.
struct DIDATAFORMAT {
    DWORD dwSize;
    DWORD dwObjSize;
    DWORD dwFlags;
    DWORD dwDataSize;
    DWORD dwNumObjs;
};

extern const DIDATAFORMAT c_dfDIKeyboard;  // 256 key bytes
extern const DIDATAFORMAT c_dfDIMouse;     // DIMOUSESTATE

extern const GUID IID_IDirectInputDevice2A;
// The property of the keyboard buffer's size, in records (DIPROPDWORD).
extern const GUID DIPROP_BUFFERSIZE;
extern const GUID GUID_SysKeyboard;
extern const GUID GUID_SysMouse;

using LPDIENUMDEVICESCALLBACKA = BOOL (*)(const DIDEVICEINSTANCEA* instance, LPVOID context);

class IDirectInputDeviceA : public IUnknown {
};

class IDirectInputDevice2A : public IDirectInputDeviceA {
public:
    virtual HRESULT SetDataFormat(const DIDATAFORMAT* format) = 0;
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
    virtual HRESULT SetProperty(REFGUID property, const DIPROPHEADER* header) = 0;
    virtual HRESULT Acquire() = 0;
    virtual HRESULT Unacquire() = 0;
    // Takes up to *count records (objectSize bytes each) into data;
    // *count becomes the number taken.
    virtual HRESULT GetDeviceData(DWORD objectSize, DIDEVICEOBJECTDATA* data, DWORD* count, DWORD flags) = 0;
    virtual HRESULT GetDeviceState(DWORD size, LPVOID data) = 0;
};

class IDirectInputA : public IUnknown {
public:
    virtual HRESULT CreateDevice(REFGUID instance, IDirectInputDeviceA** device, IUnknown* outer) = 0;
    virtual HRESULT EnumDevices(DWORD deviceType, LPDIENUMDEVICESCALLBACKA callback, LPVOID context,
                                DWORD flags) = 0;
};

HRESULT DirectInputCreateA(HINSTANCE instance, DWORD version, IDirectInputA** directInput, IUnknown* outer);

namespace host {

// Which devices DirectInput lists (tests take them away).
void SetInputDevicesAttached(bool keyboard, bool mouse);

} // namespace host
