/*
 * Checks the DirectInput device list and a keyboard device made from it, using input injected
 * through the host layer. The list and the attached devices are process-wide state, so the first
 * test clears the list's flag and puts both devices back at its end.
 */
#include <gtest/gtest.h>

#include "platform/direct_input.h"
#include "platform/host/input_queue.h"

namespace Vezaziz {
namespace {

TEST(DirectInput, TheDeviceListIsReadOnce)
{
    host::SetInputDevicesAttached(true, true);
    CDirectInput::cEnumDriverDone = false;
    const auto first = CDirectInput::DriverBegin();
    ASSERT_EQ(std::distance(first, CDirectInput::DriverEnd()), 2);
    // The low byte of dwDevType holds the device type; the higher bits carry other details and are
    // masked off.
    EXPECT_EQ(first->dwDevType & 0xFF, DIDEVTYPE_KEYBOARD);
    EXPECT_EQ(std::next(first)->dwDevType & 0xFF, DIDEVTYPE_MOUSE);
    host::SetInputDevicesAttached(true, false);
    // The mouse is detached by now, yet the count stays 2 because the list is not read again.
    EXPECT_EQ(std::distance(CDirectInput::DriverBegin(), CDirectInput::DriverEnd()), 2);
    host::SetInputDevicesAttached(true, true);
}

TEST(DirectInput, DevicesAreCreatedFromTheListAndEmptyOnesDoNothing)
{
    { CDirectInputDevice empty; }
    CDirectInputDevice keyboard;
    keyboard.Driver(*CDirectInput::DriverBegin());
    ASSERT_TRUE(keyboard.IsValid());
    EXPECT_EQ(keyboard->SetDataFormat(&c_dfDIKeyboard), DI_OK);
    EXPECT_EQ(keyboard->SetDataFormat(&c_dfDIMouse), DIERR_INVALIDPARAM);
    // Sets a buffer of 2 records, so that the three key events below overflow it.
    DIPROPDWORD size{{sizeof(DIPROPDWORD), sizeof(DIPROPHEADER), 0, DIPH_DEVICE}, 2};
    EXPECT_EQ(keyboard->SetProperty(DIPROP_BUFFERSIZE, &size.diph), DI_OK);
    EXPECT_EQ(keyboard->Acquire(), DI_OK);
    // Acquiring a device that is already held is no error, but answers S_FALSE.
    EXPECT_EQ(keyboard->Acquire(), S_FALSE);
    for (int i = 0; i < 3; ++i)
        host::InjectKey(0x10, i % 2 == 0);
    DIDEVICEOBJECTDATA records[4];
    DWORD count = 4;
    // The events are down, up, down. The first two are kept, the third is dropped, and the
    // overflow is reported along with the 2 good records.
    EXPECT_EQ(keyboard->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), records, &count, 0), DI_BUFFEROVERFLOW);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(records[0].dwOfs, 0x10u);
    EXPECT_EQ(records[0].dwData, 0x80u);
    EXPECT_EQ(records[1].dwData, 0u);
    EXPECT_LT(records[0].dwSequence, records[1].dwSequence);
    // Releasing the device also gives up the acquired keyboard.
    keyboard.Release();
    EXPECT_FALSE(host::KeyboardAcquired());
}

} // namespace
} // namespace Vezaziz
