/*
 * Checks how the rasterizer turns polygons into triangle lists and sends them to the device.
 * Begin, the attribute calls, Vertex and End fill a batch, which Flush or EndScene sends as one
 * draw and empties. Tests look at the batch through Vertices before a flush and at the recorder's
 * calls after it.
 */
#include "engine/draw/direct3d_rasterizer.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/draw/device_scope.h"

namespace {

using namespace Vezaziz;

// The pointers lead into the recorder's own list and hold only until it is cleared or grows.
std::vector<const host::DeviceCall*> Draws(const host::CRecordingDevice& d)
{
    std::vector<const host::DeviceCall*> draws;
    for (const host::DeviceCall& c : d.Calls())
        if (c.kind == host::DeviceCall::draw)
            draws.push_back(&c);
    return draws;
}

class Direct3DRasterizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(iScope.Open(host::DeviceKind::recording, 64, 64));
        iR = std::make_unique<CDirect3DRasterizer>();
        iR->BeginScene(0);
        // Removes the calls made by opening the device and the scene, so each test counts from
        // zero.
        iScope.Recorder().ClearCalls();
    }

    // A polygon whose corners are told apart by their screen x.
    void Polygon(int corners, std::uint32_t flag = 0)
    {
        // The flag is gathered into the batch, not kept per polygon.
        iR->Begin(flag);
        for (int k = 0; k < corners; ++k) {
            iR->Gouraud(CRGBAColor(0xFF000000u | static_cast<std::uint32_t>(k)));
            iR->Vertex(CT4DVector<float>(static_cast<float>(k), 1.0f, 0.5f, 1.0f));
        }
        iR->End();
    }
    // Turns the batch back into corner numbers through the x that Polygon gave each corner.
    std::vector<int> SlotCorners() const
    {
        std::vector<int> order;
        for (std::size_t i = 0; i < iR->VertexCount(); ++i)
            order.push_back(static_cast<int>(iR->Vertices()[i].dvSX));
        return order;
    }

    drawtest::DeviceScope iScope;
    // Declared after the scope, so it is destroyed while the device still exists.
    std::unique_ptr<CDirect3DRasterizer> iR;
};

TEST_F(Direct3DRasterizerTest, PolygonsBecomeTriangleLists)
{
    Polygon(3);
    EXPECT_EQ(SlotCorners(), (std::vector<int>{0, 1, 2}));
    iR->Flush();
    Polygon(4);
    // From the fourth corner on, each new one adds a triangle from the previous corner, corner 0
    // and itself. A polygon of n corners takes 3(n-2) slots: 6 for four, 9 for five.
    EXPECT_EQ(SlotCorners(), (std::vector<int>{0, 1, 2, 2, 0, 3}));
    iR->Flush();
    Polygon(5);  // P Q R S T
    EXPECT_EQ(SlotCorners(), (std::vector<int>{0, 1, 2, 2, 0, 3, 3, 0, 4}));
    // The copies carry every field of their corner.
    EXPECT_EQ(iR->Vertices()[4].dcColor, 0xFF000000u);
    // Slot 4 is the copy of corner 0, and slot 8 holds corner 4.
    EXPECT_EQ(iR->Vertices()[8].dcColor, 0xFF000004u);
}

TEST_F(Direct3DRasterizerTest, FlushDrawsOneListAndEmpties)
{
    iR->Flush();
    EXPECT_TRUE(Draws(iScope.Recorder()).empty());
    Polygon(3, 0x11);
    Polygon(4, 0x24);
    // The flags of both polygons are joined by or: 0x11 and 0x24 give 0x35.
    EXPECT_EQ(iR->iFlag, 0x35u);
    iR->Flush();
    EXPECT_EQ(iR->iFlag, 0u);
    EXPECT_EQ(iR->VertexCount(), 0u);
    const auto draws = Draws(iScope.Recorder());
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->primitive, D3DPT_TRIANGLELIST);
    EXPECT_EQ(draws[0]->vertexFormat, 0x2C4u);
    EXPECT_EQ(draws[0]->flags, 0x18u);
    // Three slots for the triangle and six for the quad; the last one is the quad's corner 3.
    ASSERT_EQ(draws[0]->vertices.size(), 9u);
    EXPECT_EQ(draws[0]->vertices[8].sx, 3.0f);
    EXPECT_EQ(draws[0]->vertices[5].sz, 0.5f);
    // An empty flush clears the flag word too.
    iR->Begin(0x40);
    iR->Flush();
    EXPECT_EQ(iR->iFlag, 0u);
}

TEST_F(Direct3DRasterizerTest, ConstantColourAndAlpha)
{
    iR->ConstantColor(CRGBAColor(0x80112233u));
    EXPECT_EQ(iR->iConstantAlpha, 0x80000000u);
    EXPECT_EQ(iR->iConstantColorFlag, 0);  // the packed form leaves both switches
    EXPECT_EQ(iR->iConstantAlphaFlag, 0);
    iR->Begin(0);
    iR->ConstantAlpha(1);
    iR->Gouraud(CRGBAColor(0xFFAABBCCu));
    iR->Vertex(CT4DVector<float>());
    // Only the alpha byte is replaced: 0xFF becomes 0x80 and the shading colour AABBCC stays.
    EXPECT_EQ(iR->Vertices()[0].dcColor, 0x80AABBCCu);
    // The explicit type picks the overload that switches the constant colour on; the packed form
    // would set a new colour.
    iR->ConstantColor(std::uint8_t{1});
    iR->Gouraud(CRGBAColor(0xFFAABBCCu));
    iR->Vertex(CT4DVector<float>());
    // The constant colour now replaces the whole shading colour.
    EXPECT_EQ(iR->Vertices()[1].dcColor, 0x80112233u);
}

TEST_F(Direct3DRasterizerTest, FloatColoursPackAsTheColourType)
{
    struct Case {
        CT4DVector<float> colour;
        std::uint32_t packed;
    };
    // Components are cut, not rounded: 0.5 gives 127, or 0x7F. Both 1.2 and -0.1 come out as 0xFF.
    for (const Case& c : {Case{CT4DVector<float>(1.2f, 0.5f, 0.0f, 1.0f), 0xFFFF7F00u},
                          Case{CT4DVector<float>(-0.1f, 0.0f, 0.0f, 1.0f), 0xFFFF0000u},
                          Case{CT4DVector<float>(0.0f, 0.0f, 1.0f, 0.5f), 0x7F0000FFu}}) {
        iR->Begin(0);
        iR->Gouraud(c.colour);
        iR->Specular(c.colour);
        iR->Vertex(CT4DVector<float>());
        // The batch is not flushed between cases, so the newest vertex is the last one.
        EXPECT_EQ(iR->Vertices()[iR->VertexCount() - 1].dcColor, c.packed);
        EXPECT_EQ(iR->Vertices()[iR->VertexCount() - 1].dcSpecular, c.packed);
    }
}

TEST_F(Direct3DRasterizerTest, SpriteVertex)
{
    iR->Begin(0);
    iR->Texture(CT2DVector<float>(0.25f, 0.75f));
    iR->Texture2(CT2DVector<float>(0.5f, 1.0f));
    iR->Vertex(CT3DVector<float>(10.0f, 20.0f, 0.99999f));
    const CDirect3DRasterizerVertex& v = iR->Vertices()[0];
    EXPECT_EQ(v.dvSX, 10.0f);
    EXPECT_EQ(v.dvSY, 20.0f);
    // The third component is the reciprocal w, and depth is one minus it: 1 - 0.99999 is 0.00001,
    // within float rounding.
    EXPECT_NEAR(v.dvSZ, 0.00001f, 1e-6f);
    EXPECT_EQ(v.dvRHW, 0.99999f);
    EXPECT_EQ(v.dvTU, 0.25f);
    EXPECT_EQ(v.dvTV2, 1.0f);
}

// However many faces one run gathers, no batch goes past the device's
// limit and no vertex is lost.
TEST_F(Direct3DRasterizerTest, LongRunsFlushBeforeTheBatchIsFull)
{
    constexpr int kPentagons = 70000 / 5;  // 70,000 corners, 126,000 slots
    for (int i = 0; i < kPentagons; ++i)
        Polygon(5);
    iR->Flush();
    std::size_t slots = 0;
    for (const host::DeviceCall* d : Draws(iScope.Recorder())) {
        EXPECT_LE(d->vertices.size(), 65535u);
        // A pentagon takes 9 slots, so a batch can hold at most 7281 of them, 65,529 slots. A
        // remainder would mean that a flush had cut a polygon in two.
        EXPECT_EQ(d->vertices.size() % 9, 0u);
        slots += d->vertices.size();
    }
    EXPECT_EQ(slots, static_cast<std::size_t>(kPentagons) * 9);
}

TEST_F(Direct3DRasterizerTest, SceneBracketsTheDevice)
{
    // SetUp has already begun a scene, which must end before the next one. The batch is empty, so
    // this adds no draw call.
    iR->EndScene();
    iR->BeginScene(0);
    Polygon(3);
    iR->EndScene();
    const auto& calls = iScope.Recorder().Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, host::DeviceCall::endScene);
    EXPECT_EQ(calls[1].kind, host::DeviceCall::beginScene);
    // The waiting polygon is sent before the scene ends, because drawing is valid only inside it.
    EXPECT_EQ(calls[2].kind, host::DeviceCall::draw);
    EXPECT_EQ(calls[3].kind, host::DeviceCall::endScene);
}

} // namespace
