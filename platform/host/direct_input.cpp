/*
 * Serves keyboard and mouse input through the DirectInput interfaces, on top of the host's input
 * queue. An application creates the CDirectInput object, enumerates or creates devices from it,
 * and then sets a data format before it acquires a device. Acquiring switches on the collection of
 * input in the queue, which GetDeviceData and GetDeviceState then read. Both first go through
 * CheckAcquired, which releases a device whose input was lost. The queue and the attached flags
 * are shared by the whole program, so two devices of the same kind draw on the same records.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/host/dinput.h"
#include "platform/host/input_queue.h"
#include "platform/host/window_backend.h"

// SetDataFormat compares dwDataSize alone, so a caller's own format passes if its state has the
// same size. The 256 bytes are also the size GetDeviceState demands for the keyboard.
const DIDATAFORMAT c_dfDIKeyboard = {24, 16, 0x2, 256, 256};
const DIDATAFORMAT c_dfDIMouse = {24, 16, 0x2, sizeof(DIMOUSESTATE), 7};

const GUID IID_IDirectInputDevice2A = {0x5944E682, 0xC92E, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0, 1}};
const GUID DIPROP_BUFFERSIZE = {0x4D454201, 0x0001, 0x0001, {0, 0, 0, 0, 0, 0, 0, 1}};
const GUID GUID_SysKeyboard = {0x4D454202, 0x0001, 0x0001, {0, 0, 0, 0, 0, 0, 0, 3}};
const GUID GUID_SysMouse = {0x4D454202, 0x0001, 0x0001, {0, 0, 0, 0, 0, 0, 0, 2}};

namespace host {
namespace {

// Read when devices are enumerated or created. A device that already exists is not affected when
// SetInputDevicesAttached changes them.
bool gKeyboardAttached = true;
bool gMouseAttached = true;

// One class for both kinds of device; iKeyboard picks the branch and is fixed at construction. The
// format must be set before Acquire, and neither the format nor the buffer size can change while
// the device is acquired.
class CInputDevice final : public CTComObject<IDirectInputDevice2A> {
public:
    explicit CInputDevice(bool keyboard) : iKeyboard(keyboard) {}
    // Dropping the last reference also ends the acquisition, so the queue stops collecting and an
    // exclusive mouse leaves relative mode. On a device that is not acquired this does nothing.
    ~CInputDevice() override { Unacquire(); }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (iid == IID_IDirectInputDevice2A) {
            AddRef();
            *object = static_cast<IDirectInputDevice2A*>(this);
            return DI_OK;
        }
        *object = nullptr;
        return DIERR_NOINTERFACE;
    }

    HRESULT SetDataFormat(const DIDATAFORMAT* format) override
    {
        // One test covers two failures, and the acquired state takes precedence: a null format on
        // an acquired device gives DIERR_ACQUIRED.
        if (format == nullptr || iAcquired)
            return iAcquired ? DIERR_ACQUIRED : DIERR_INVALIDPARAM;
        if (format->dwDataSize != (iKeyboard ? c_dfDIKeyboard.dwDataSize : c_dfDIMouse.dwDataSize))
            return DIERR_INVALIDPARAM;
        iFormat = true;
        return DI_OK;
    }

    HRESULT SetCooperativeLevel(HWND window, DWORD flags) override
    {
        const DWORD exclusivity = flags & (DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE);
        const DWORD ground = flags & (DISCL_FOREGROUND | DISCL_BACKGROUND);
        // Exactly one flag of each pair must be set; neither or both is an error. The window has
        // to exist for foreground use, while a background device may pass null.
        if (exclusivity == 0 || exclusivity == (DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE) || ground == 0 ||
            ground == (DISCL_FOREGROUND | DISCL_BACKGROUND) || (ground == DISCL_FOREGROUND && !IsWindow(window)))
            return DIERR_INVALIDPARAM;
        iWindow = window;
        iFlags = flags;
        return DI_OK;
    }

    HRESULT SetProperty(REFGUID property, const DIPROPHEADER* header) override
    {
        // The buffer size is the one property known here, and it must address the device as a
        // whole and not a single object.
        if (header == nullptr || !(property == DIPROP_BUFFERSIZE) || header->dwHow != DIPH_DEVICE)
            return DIERR_INVALIDPARAM;
        if (iAcquired)
            return DIERR_ACQUIRED;
        if (iKeyboard) {
            DIPROPDWORD value;
            // The header is the first member of DIPROPDWORD, so the caller's pointer leads to the
            // whole structure and the value behind the header can be copied with it.
            std::memcpy(&value, header, sizeof value);
            // Capped at 1 << 16 = 65536 records, so a request for 100000 is stored as 65536. The
            // queue learns the size in Acquire.
            iBufferSize = std::min<DWORD>(value.dwData, 1u << 16);
        }
        return DI_OK;
    }

    HRESULT Acquire() override
    {
        if (!iFormat)
            return DIERR_INVALIDPARAM;
        // This comes before the check for an earlier acquisition, so a foreground device gets
        // DIERR_OTHERAPPHASPRIO in the background even if it still counts as acquired.
        if ((iFlags & DISCL_FOREGROUND) != 0 && !ApplicationActive())
            return DIERR_OTHERAPPHASPRIO;
        if (iAcquired)
            return S_FALSE;
        iAcquired = true;
        if (iKeyboard) {
            // The size is passed on before collection starts, so that the first records already
            // meet the right limit.
            KeyboardBufferSize(iBufferSize);
            AcquireKeyboard(true);
        } else {
            AcquireMouse(true);
            // An exclusive mouse reports movement relative to its window. Unacquire undoes this
            // under the same condition.
            if ((iFlags & DISCL_EXCLUSIVE) != 0)
                Backend().RelativeMouse(iWindow, true);
        }
        return DI_OK;
    }

    HRESULT Unacquire() override
    {
        if (!iAcquired)
            return DI_NOEFFECT;
        // Cleared first, so a second call returns DI_NOEFFECT and does not release the input
        // twice.
        iAcquired = false;
        if (iKeyboard) {
            AcquireKeyboard(false);
        } else {
            AcquireMouse(false);
            if ((iFlags & DISCL_EXCLUSIVE) != 0)
                Backend().RelativeMouse(iWindow, false);
        }
        return DI_OK;
    }

    HRESULT GetDeviceData(DWORD objectSize, DIDEVICEOBJECTDATA* data, DWORD* count, DWORD) override
    {
        // Buffered records exist for the keyboard alone; a mouse is read through GetDeviceState.
        if (count == nullptr || objectSize != sizeof(DIDEVICEOBJECTDATA) || !iKeyboard)
            return DIERR_INVALIDPARAM;
        if (HRESULT lost = CheckAcquired(); lost != DI_OK) {
            *count = 0;
            return lost;
        }
        std::deque<KeyRecord>& records = KeyboardRecords();
        // On entry count is the room in the caller's array, on return the number of records taken.
        // With room for 10 and 3 records waiting, n is 3.
        const DWORD n = static_cast<DWORD>(std::min<std::size_t>(*count, records.size()));
        for (DWORD i = 0; i < n; ++i) {
            const KeyRecord r = records.front();
            records.pop_front();
            // With a null array the records are still removed, which lets a caller flush the
            // buffer. A key going down is marked by the high bit, 0x80.
            if (data != nullptr)
                data[i] = DIDEVICEOBJECTDATA{r.scanCode, r.down ? 0x80u : 0u, r.time, r.sequence};
        }
        *count = n;
        // An overflow is reported along with the records that were read, and count is valid in
        // both cases.
        return TakeKeyboardOverflow() ? DI_BUFFEROVERFLOW : DI_OK;
    }

    HRESULT GetDeviceState(DWORD size, LPVOID data) override
    {
        if (data == nullptr)
            return DIERR_INVALIDPARAM;
        if (HRESULT lost = CheckAcquired(); lost != DI_OK)
            return lost;
        if (iKeyboard) {
            if (size != 256)
                return DIERR_INVALIDPARAM;
            std::memcpy(data, KeyStates(), 256);
            return DI_OK;
        }
        if (size != sizeof(DIMOUSESTATE))
            return DIERR_INVALIDPARAM;
        // Taken after the size check, so a call with a wrong size does not use up the sample.
        const MouseSample sample = TakeMouseSample();
        DIMOUSESTATE state{sample.dx, sample.dy, sample.wheel, {}};
        std::memcpy(state.rgbButtons, sample.buttons, 4);
        std::memcpy(data, &state, sizeof state);
        return DI_OK;
    }

private:
    // A foreground device loses the input when the application goes to the
    // background; a test can take it away too.
    HRESULT CheckAcquired()
    {
        // Read before the acquired flag is looked at, so a pending loss is taken even when the
        // device is not acquired and does not hit a later acquisition.
        const bool lost = iKeyboard ? TakeKeyboardLost() : TakeMouseLost();
        if (iAcquired && (lost || ((iFlags & DISCL_FOREGROUND) != 0 && !ApplicationActive()))) {
            // The device is really released here, so the caller sees DIERR_INPUTLOST once, then
            // DIERR_NOTACQUIRED until it calls Acquire again.
            Unacquire();
            return DIERR_INPUTLOST;
        }
        return iAcquired ? DI_OK : DIERR_NOTACQUIRED;
    }

    bool iKeyboard;
    bool iFormat = false;
    bool iAcquired = false;
    HWND iWindow = nullptr;
    // These defaults let a device be acquired without SetCooperativeLevel, whatever application is
    // active.
    DWORD iFlags = DISCL_NONEXCLUSIVE | DISCL_BACKGROUND;
    DWORD iBufferSize = 0;
};

// The instance and the product share one GUID and one name. snprintf cuts a name that is too long
// and still terminates it.
DIDEVICEINSTANCEA Instance(const GUID& guid, DWORD type, const char* name)
{
    DIDEVICEINSTANCEA d{};
    d.dwSize = sizeof d;
    d.guidInstance = guid;
    d.guidProduct = guid;
    d.dwDevType = type;
    std::snprintf(d.tszInstanceName, sizeof d.tszInstanceName, "%s", name);
    std::snprintf(d.tszProductName, sizeof d.tszProductName, "%s", name);
    return d;
}

class CDirectInput final : public CTComObject<IDirectInputA> {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        if (object != nullptr)
            *object = nullptr;
        return DIERR_NOINTERFACE;
    }

    HRESULT CreateDevice(REFGUID instance, IDirectInputDeviceA** device, IUnknown* outer) override
    {
        if (device == nullptr || outer != nullptr)
            return DIERR_INVALIDPARAM;
        *device = nullptr;
        // A known device that is detached gives the same DIERR_DEVICENOTREG as an unknown GUID.
        if (instance == GUID_SysKeyboard && gKeyboardAttached)
            *device = new CInputDevice(true);
        else if (instance == GUID_SysMouse && gMouseAttached)
            *device = new CInputDevice(false);
        else
            return DIERR_DEVICENOTREG;
        return DI_OK;
    }

    HRESULT EnumDevices(DWORD deviceType, LPDIENUMDEVICESCALLBACKA callback, LPVOID context, DWORD) override
    {
        if (callback == nullptr)
            return DIERR_INVALIDPARAM;
        // Type, then the subtype in the second byte: an enhanced keyboard, a
        // traditional mouse.
        if (gKeyboardAttached && (deviceType == 0 || deviceType == DIDEVTYPE_KEYBOARD)) {
            const DIDEVICEINSTANCEA keyboard = Instance(GUID_SysKeyboard, DIDEVTYPE_KEYBOARD | 0x400, "Keyboard");
            // Stopping after the keyboard skips the mouse and still counts as success. The mouse
            // comes last, so its answer needs no test.
            if (callback(&keyboard, context) == DIENUM_STOP)
                return DI_OK;
        }
        if (gMouseAttached && (deviceType == 0 || deviceType == DIDEVTYPE_MOUSE)) {
            const DIDEVICEINSTANCEA mouse = Instance(GUID_SysMouse, DIDEVTYPE_MOUSE | 0x200, "Mouse");
            callback(&mouse, context);
        }
        return DI_OK;
    }
};

} // namespace

void SetInputDevicesAttached(bool keyboard, bool mouse)
{
    gKeyboardAttached = keyboard;
    gMouseAttached = mouse;
}

} // namespace host

HRESULT DirectInputCreateA(HINSTANCE, DWORD, IDirectInputA** directInput, IUnknown* outer)
{
    if (directInput == nullptr || outer != nullptr)
        return DIERR_INVALIDPARAM;
    *directInput = new host::CDirectInput();
    return DI_OK;
}
