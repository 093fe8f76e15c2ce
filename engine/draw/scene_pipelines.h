// The two scene pipelines of the game, with the mesh type they draw: one
// over the Direct3D rasterizer and configurer, one over the software ones.
// The game shell wires each to its rasterizer and configurer at start-up.
#pragma once

#include "engine/core/material.h"
#include "engine/core/mesh_database.h"
#include "engine/draw/direct3d_configurer.h"
#include "engine/draw/direct3d_rasterizer.h"
#include "engine/draw/polygon_pipeline_template.h"
#include "engine/draw/software_configurer.h"
#include "engine/render/texture.h"

namespace Vezaziz {

using CSceneMaterial = CTMaterial<CUnifiedTexture*>;
using CSceneMesh = CTMesh<const CSceneMaterial*, CSceneMaterial>;
using CDirect3DScenePipeline =
    CTPolygonPipeline<CSceneMesh, CDirect3DRasterizer, CTDirect3DConfigurer<CSceneMaterial>>;
using CSoftwareScenePipeline =
    CTPolygonPipeline<CSceneMesh, CSoftwareRasterizer, CTSoftwareConfigurer<CSceneMaterial>>;

extern template class CTPolygonPipeline<CSceneMesh, CDirect3DRasterizer, CTDirect3DConfigurer<CSceneMaterial>>;
extern template class CTPolygonPipeline<CSceneMesh, CSoftwareRasterizer, CTSoftwareConfigurer<CSceneMaterial>>;

// 2048 vertices, 2048 faces and 16 lights each.
extern CDirect3DScenePipeline sceneDirect3DPipeline;
extern CSoftwareScenePipeline sceneSoftwarePipeline;

} // namespace Vezaziz
