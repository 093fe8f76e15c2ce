/*
 * Puts the caller's MXCSR back, on request or when the outermost run ends.
 */
#include "engine/raster/rounding_scope.h"

namespace Vezaziz {

void CTruncatingRounding::Release() { Restore(); }

CTruncatingRun::~CTruncatingRun()
{
    if (!iOuter)
        return;
    CTruncatingRounding::tState.inRun = false;
    CTruncatingRounding::Restore();
}

} // namespace Vezaziz
