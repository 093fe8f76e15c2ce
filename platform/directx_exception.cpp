/*
 * Defines the virtual destructors out of line, giving the vtables one home.
 */
#include "platform/directx_exception.h"

namespace Vezaziz {

CDirectXException::~CDirectXException() = default;
CDirectDrawException::~CDirectDrawException() = default;
CDirectInputException::~CDirectInputException() = default;

} // namespace Vezaziz
