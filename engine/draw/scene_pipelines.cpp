/*
 * Compiles both pipeline instantiations once and defines their global objects, so files including
 * the header only link to them.
 */
#include "engine/draw/scene_pipelines.h"

#include "engine/core/system.h"

namespace Vezaziz {

// Keep these arguments matching the header's extern template declarations.
template class CTPolygonPipeline<CSceneMesh, CDirect3DRasterizer, CTDirect3DConfigurer<CSceneMaterial>>;
template class CTPolygonPipeline<CSceneMesh, CSoftwareRasterizer, CTSoftwareConfigurer<CSceneMaterial>>;

CDirect3DScenePipeline sceneDirect3DPipeline(2048, 2048, 16);
CSoftwareScenePipeline sceneSoftwarePipeline(2048, 2048, 16);

} // namespace Vezaziz
