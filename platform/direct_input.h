// The process's DirectInput interface with the list of attached devices,
// and a device created from that list.
#pragma once

#include <list>

#include "platform/host/dinput.h"

namespace Vezaziz {

class CDirectInput {
public:
    using DriverList = std::list<DIDEVICEINSTANCEA>;

    IDirectInputA* operator->() const { return cDi; }
    operator IDirectInputA*() const { return cDi; }
    static bool IsValid() { return cDi != nullptr; }

    // The first call creates the interface and lists the attached devices.
    static DriverList::const_iterator DriverBegin();
    static DriverList::const_iterator DriverEnd();

    static IDirectInputA* cDi;
    static DriverList* cDrivers;
    static bool cEnumDriverDone;
};

BOOL DIEnumDevices(const DIDEVICEINSTANCEA* instance, LPVOID context);

class CDirectInputDevice {
public:
    CDirectInputDevice() = default;
    ~CDirectInputDevice();
    CDirectInputDevice(const CDirectInputDevice&) = delete;
    CDirectInputDevice& operator=(const CDirectInputDevice&) = delete;

    void Driver(const DIDEVICEINSTANCEA& instance);
    IDirectInputDevice2A* operator->() const { return iDevice; }
    operator IDirectInputDevice2A*() const { return iDevice; }
    bool IsValid() const { return iDevice != nullptr; }
    // Unacquires and releases the device.
    void Release();

private:
    IDirectInputDevice2A* iDevice = nullptr;
};

// Counted: the first builds the device list, the last frees it and
// releases the interface.
class CDirectInputInitializer {
public:
    CDirectInputInitializer();
    ~CDirectInputInitializer();
    CDirectInputInitializer(const CDirectInputInitializer&) = delete;
    CDirectInputInitializer& operator=(const CDirectInputInitializer&) = delete;

private:
    static unsigned cCount;
};

static const CDirectInputInitializer directInputInitializer;

} // namespace Vezaziz
