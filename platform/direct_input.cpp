#include "platform/direct_input.h"

#include "platform/application.h"
#include "platform/directx_errors.h"

namespace Vezaziz {

IDirectInputA* CDirectInput::cDi = nullptr;
CDirectInput::DriverList* CDirectInput::cDrivers = nullptr;
bool CDirectInput::cEnumDriverDone = false;
unsigned CDirectInputInitializer::cCount = 0;

BOOL DIEnumDevices(const DIDEVICEINSTANCEA* instance, LPVOID)
{
    if (instance != nullptr)
        CDirectInput::cDrivers->push_back(*instance);
    return DIENUM_CONTINUE;
}

CDirectInput::DriverList::const_iterator CDirectInput::DriverBegin()
{
    if (!cEnumDriverDone) {
        host::SafeRelease(cDi);
        const HRESULT hr = DirectInputCreateA(gMainInstance, DIRECTINPUT_VERSION, &cDi, nullptr);
        if (FAILED(hr)) {
            cDi = nullptr;
            ThrowDirectInput("CDirectInput::DriverBegin", hr);
        }
        cDrivers->clear();
        cDi->EnumDevices(0, DIEnumDevices, nullptr, DIEDFL_ATTACHEDONLY);
        cEnumDriverDone = true;
    }
    return cDrivers->cbegin();
}

CDirectInput::DriverList::const_iterator CDirectInput::DriverEnd() { return cDrivers->cend(); }

CDirectInputDevice::~CDirectInputDevice() { Release(); }

void CDirectInputDevice::Release()
{
    if (iDevice != nullptr) {
        iDevice->Unacquire();
        host::SafeRelease(iDevice);
    }
}

void CDirectInputDevice::Driver(const DIDEVICEINSTANCEA& instance)
{
    Release();
    IDirectInputDeviceA* first = nullptr;
    HRESULT hr = CDirectInput::cDi != nullptr ? CDirectInput::cDi->CreateDevice(instance.guidInstance, &first, nullptr)
                                              : static_cast<HRESULT>(0x80070015u);
    if (FAILED(hr))
        ThrowDirectInput("CDirectInputDevice::Driver", hr);
    hr = first->QueryInterface(IID_IDirectInputDevice2A, reinterpret_cast<void**>(&iDevice));
    first->Release();
    if (FAILED(hr)) {
        iDevice = nullptr;
        ThrowDirectInput("CDirectInputDevice::Driver", hr);
    }
}

CDirectInputInitializer::CDirectInputInitializer()
{
    if (cCount++ == 0)
        CDirectInput::cDrivers = new CDirectInput::DriverList();
}

CDirectInputInitializer::~CDirectInputInitializer()
{
    if (--cCount != 0)
        return;
    delete CDirectInput::cDrivers;
    CDirectInput::cDrivers = nullptr;
    host::SafeRelease(CDirectInput::cDi);
    CDirectInput::cEnumDriverDone = false;
}

} // namespace Vezaziz
