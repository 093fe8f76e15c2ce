// DirectX failures: an engine exception that also keeps the result code.
#pragma once

#include "engine/core/exception.h"
#include "platform/host/win32_types.h"

namespace Vezaziz {

// The shared base lets one handler catch failures of both kinds and still read the code. Catch it
// by reference, since a copy to the base type loses the derived class.
class CDirectXException : public CException {
public:
    CDirectXException(char const* message, HRESULT code) : CException(message), error(code) {}
    CDirectXException(const CDirectXException&) = default;
    ~CDirectXException() override;

    HRESULT error;
};

// A separate type lets a handler select these failures without also catching
// CDirectInputException.
class CDirectDrawException : public CDirectXException {
public:
    CDirectDrawException(char const* message, HRESULT code) : CDirectXException(message, code) {}
    CDirectDrawException(const CDirectDrawException&) = default;
    ~CDirectDrawException() override;
};

class CDirectInputException : public CDirectXException {
public:
    CDirectInputException(char const* message, HRESULT code) : CDirectXException(message, code) {}
    CDirectInputException(const CDirectInputException&) = default;
    ~CDirectInputException() override;
};

} // namespace Vezaziz
