/*
 * Builds the exception from either string form; a null message becomes an empty one.
 */
#include "engine/core/exception.h"

namespace Vezaziz {

CException::CException(char const* message) : std::runtime_error(message != nullptr ? message : "") {}

CException::CException(const std::string& message) : std::runtime_error(message) {}

CException::~CException() = default;

} // namespace Vezaziz
