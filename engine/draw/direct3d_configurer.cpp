/*
 * Defines the single scene configurer that the header declares extern.
 */
#include "engine/draw/direct3d_configurer.h"

namespace Vezaziz {

CTDirect3DConfigurer<CTMaterial<CUnifiedTexture*>> sceneDirect3DConfigurer;

} // namespace Vezaziz
