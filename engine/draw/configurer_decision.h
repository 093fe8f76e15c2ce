// What a configurer answers for a class of faces.
#pragma once

namespace Vezaziz {

inline constexpr unsigned kConfigurerSkip = 0;
inline constexpr unsigned kConfigurerDraw = 1;
inline constexpr unsigned kConfigurerSort = 2;

} // namespace Vezaziz
