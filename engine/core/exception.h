// The engine's and the platform layer's exception: a standard runtime
// error carrying its message.
#pragma once

#include <stdexcept>
#include <string>

namespace Vezaziz {

class CException : public std::runtime_error {
public:
    explicit CException(char const* message);
    explicit CException(const std::string& message);
    CException(const CException&) = default;
    CException& operator=(const CException&) = default;
    ~CException() override;
};

} // namespace Vezaziz
