#include "platform/directx_version.h"

namespace Vezaziz {

namespace {

constexpr DWORD kVersion = 0x700;
constexpr DWORD kPlatform = 2;

} // namespace

// Constant-initialised, so that static initialisers of any module read the
// answer.
DWORD CDirectX::cVersion = kVersion;
DWORD CDirectX::cSystem = kPlatform;

void GetDXVersion(DWORD* version, DWORD* platform)
{
    if (version != nullptr)
        *version = kVersion;
    if (platform != nullptr)
        *platform = kPlatform;
}

} // namespace Vezaziz
