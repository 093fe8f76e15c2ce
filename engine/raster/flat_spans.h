// The simplest span fillers of the portable rows: a constant colour, the
// constant colour behind a 32-bit depth test, and a 16-bit depth-only pass.
#pragma once

namespace Vezaziz {

void FlatC();
void Zi32FlatC();
void Zi32b15C();

} // namespace Vezaziz
