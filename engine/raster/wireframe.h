// Row 0 of the routine table: the queued polygon's fan outlined in white.
#pragma once

namespace Vezaziz {

void RenderWireframe();

} // namespace Vezaziz
