/*
 * Draws a six-faced panorama through the Direct3D pipeline on a recording device and checks the
 * calls that reach it. The fixture opens the device, then connects textures, rasterizer,
 * configurer and camera; the test clears the record, draws once and reads back the vertices and
 * states.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/direct3d_rasterizer.h"
#include "engine/render/direct3d_panorama_pipeline.h"
#include "tests/engine/draw/device_scope.h"

namespace {

using namespace Vezaziz;

class Direct3DPanoramaPipelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(iScope.Open(host::DeviceKind::recording, 64, 64));
        for (unsigned f = 0; f < 6; ++f) {
            iFaces[f].Initialize(32, 32, CPixelFormat(CPixelFormat::r5g6b5), CDirectDrawSurface::texture);
            iPanorama[f] = &iFaces[f];
        }
        // Created only after the device is open and, being declared after iScope, destroyed before
        // the device scope closes.
        iRasterizer = std::make_unique<CDirect3DRasterizer>();
        iPipeline.Rasterizer(iRasterizer.get());
        iPipeline.RasterizerConfigurer(&iConfigurer);
        iCamera.FieldOfView(3.14159265f * 0.5f, 64, 64, 64, 64);
        iCamera.Center(CT2DVector<float>(32.0f, 32.0f));
    }

    drawtest::DeviceScope iScope;
    CDirectDrawSurface iFaces[6];
    CPanorama iPanorama;
    std::unique_ptr<CDirect3DRasterizer> iRasterizer;
    CDirect3DPanoramaConfigurer iConfigurer;
    CTPanoramaPipeline<CDirect3DRasterizer, CDirect3DPanoramaConfigurer> iPipeline;
    CCamera iCamera;
};

TEST_F(Direct3DPanoramaPipelineTest, EachFaceIsOneTexturedBatch)
{
    IDirect3DDevice3* d = CDirect3DDevice::cDevice;
    // Both z states are switched on first, so that their return after the draw can be told from
    // states left off.
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, D3DZB_TRUE);
    d->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, TRUE);
    iRasterizer->BeginScene(0);
    // Drops the calls made so far; the record then holds those of Draw alone.
    iScope.Recorder().ClearCalls();
    iPipeline.Draw(iCamera, iPanorama);
    std::vector<const host::DeviceCall*> draws;
    for (const host::DeviceCall& c : iScope.Recorder().Calls())
        if (c.kind == host::DeviceCall::draw)
            draws.push_back(&c);
    // The back face is skipped; the front one is a quad, the left one cut.
    ASSERT_EQ(draws.size(), 5u);
    // A quad arrives as two triangles. With the face at distance 10, rhw is 1/10 and sz is 1 - 0.1
    // = 0.9; the left face, cut at z = 2, has 0.5 for both.
    ASSERT_EQ(draws[0]->vertices.size(), 6u);
    EXPECT_FLOAT_EQ(draws[0]->vertices[0].sz, 0.9f);
    EXPECT_FLOAT_EQ(draws[0]->vertices[0].rhw, 0.1f);
    EXPECT_FLOAT_EQ(draws[0]->vertices[0].tu, 1.0f / 512);
    const std::vector<D3DTLVERTEX2>& left = draws[3]->vertices;
    ASSERT_EQ(left.size(), 6u);
    EXPECT_EQ(left[1].sz, 0.5f);
    EXPECT_EQ(left[1].rhw, 0.5f);
    // The z states are put back after the faces.
    EXPECT_EQ(iScope.Recorder().RenderState(D3DRENDERSTATE_ZENABLE), D3DZB_TRUE);
    EXPECT_EQ(iScope.Recorder().RenderState(D3DRENDERSTATE_ZWRITEENABLE), TRUE);
    EXPECT_EQ(iScope.Recorder().RenderState(D3DRENDERSTATE_ALPHABLENDENABLE), FALSE);
    EXPECT_EQ(iScope.Recorder().StageState(0, D3DTSS_COLOROP), D3DTOP_SELECTARG1);
    EXPECT_EQ(iConfigurer.savRenderStateZtest, D3DZB_TRUE);
    // The z states are off while each face is drawn.
    DWORD zenable = 1;
    // Replays the record in order. Starting from 1, a draw fails the check unless a call before it
    // switched z off.
    for (const host::DeviceCall& c : iScope.Recorder().Calls()) {
        if (c.kind == host::DeviceCall::renderState && c.state == D3DRENDERSTATE_ZENABLE)
            zenable = c.value;
        if (c.kind == host::DeviceCall::draw) {
            EXPECT_EQ(zenable, 0u);
        }
        if (c.kind == host::DeviceCall::texture && c.surface == nullptr)
            ADD_FAILURE() << "a face without its texture";
    }
    // Comes last because draws points into the recorded calls, which must not change while it is
    // in use.
    iRasterizer->EndScene();
}

} // namespace
