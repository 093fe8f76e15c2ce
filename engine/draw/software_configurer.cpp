/*
 * Defines the global software rasterizer and its configurer, whose switches start off.
 */
#include "engine/draw/software_configurer.h"

namespace Vezaziz {

CSoftwareRasterizer sceneSoftwareRasterizer;
CTSoftwareConfigurer<CTMaterial<CUnifiedTexture*>> sceneSoftwareConfigurer;

} // namespace Vezaziz
