/*
 * Checks that a light's on switch and shadow role together decide whether it sits in the software
 * and Direct3D pipelines, and that deleting it takes it out of both. The pipelines hold plain
 * pointers to the light inside each game light, so an entry that outlived its owner would dangle.
 * The tests also cover the linked list that owns the lights and the binary record that saves and
 * restores one. Lights and pipelines are global, hence the teardown that deletes what a test made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/draw/scene_pipelines.h"
#include "game/world/game_light.h"

using namespace Vezaziz;

namespace {

bool InPipeline(const CPolygonPipeline& pipeline, const CLight& light)
{
    // Lights are matched by address, so an equal copy of a light would not count.
    const auto& lights = pipeline.Lights();
    return std::find(lights.begin(), lights.end(), &light) != lights.end();
}

bool InBoth(const CGLight& l)
{
    return InPipeline(sceneSoftwarePipeline, l.light) && InPipeline(sceneDirect3DPipeline, l.light);
}

bool InNeither(const CGLight& l)
{
    return !InPipeline(sceneSoftwarePipeline, l.light) && !InPipeline(sceneDirect3DPipeline, l.light);
}

class GameLights : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Suprime moves the handle it receives to a neighbour, or to null after the last light,
        // which ends the loop.
        while (listLight != nullptr)
            listLight->Suprime(listLight);
    }
};

} // namespace

TEST_F(GameLights, PipelinesFollowTheSwitchAndTheShadowRole)
{
    CGLight* light = new CGLight(listLight);
    EXPECT_EQ(light->light.iFlag, CLight::ambient);
    EXPECT_EQ(light->light.iCosCutoffAngle, 1.0f);
    EXPECT_TRUE(InNeither(*light));
    light->SetActif(1);
    EXPECT_TRUE(InBoth(*light));
    light->SetColorDiffuseOrigine(CRGBAColor(255, 0, 51, 255));
    light->SetOmbre(1);
    EXPECT_TRUE(InNeither(*light));
    EXPECT_FLOAT_EQ(light->light.iDiffuse.iC[0], 1.0f);
    // The colour is given in bytes and held as fractions of 255: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(light->light.iDiffuse.iC[2], 0.2f);
    // The same value changes nothing, not even the colour.
    light->light.iDiffuse = CT4DVector<float>(0, 0, 0, 0);
    // The zeroed colour is a marker: if a setter repeated its work for an unchanged value, the
    // original colour would be written back over it.
    light->SetOmbre(1);
    light->SetActif(1);
    EXPECT_EQ(light->light.iDiffuse.iC[0], 0.0f);
    EXPECT_TRUE(InNeither(*light));
    // The switch was never turned off, so giving up the shadow role is enough to bring the light
    // back.
    light->SetOmbre(0);
    EXPECT_TRUE(InBoth(*light));

    // A shadow light switched on stays out.
    CGLight* shadow = new CGLight(listLight);
    shadow->SetOmbre(1);
    shadow->SetActif(1);
    EXPECT_TRUE(shadow->IsActif());
    EXPECT_TRUE(InNeither(*shadow));

    // Deleting a light that is on leaves the pipelines first.
    const int before = sceneSoftwarePipeline.LightNumber();
    CGLight* handle = light;
    // A local handle is used, so listLight keeps pointing at the newer shadow light and teardown
    // still finds it.
    light->Suprime(handle);
    EXPECT_EQ(handle, shadow);
    EXPECT_EQ(sceneSoftwarePipeline.LightNumber(), before - 1);
}

// The frame renderer puts shadow lights, and lights that are off, into a
// pipeline around each entity, sometimes more than once. A decor that is
// freed deletes its lights between two frames: none may stay behind in a
// pipeline, where the next entity drawn would read it.
TEST_F(GameLights, DeletingALightLeavesEveryPipelineWhateverItsRole)
{
    struct Case {
        const char* name;
        bool on, shadow;
        int timesAdded;
    } const cases[] = {
        {"a shadow light added for an entity", true, true, 1},
        {"a shadow light added twice", true, true, 2},
        {"a light that is off, added by hand", false, false, 1},
        {"a light that is on, added once more", true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with empty pipelines, so that entries left by other tests play no part.
        sceneSoftwarePipeline.ClearLights();
        sceneDirect3DPipeline.ClearLights();
        CGLight* light = new CGLight(listLight);
        // With the role set before the switch, a shadow light is never entered by SetActif, and
        // its entries are just those added below. The last case has one from SetActif and one more
        // from the loop.
        light->SetOmbre(c.shadow);
        light->SetActif(c.on);
        for (int i = 0; i < c.timesAdded; ++i) {
            sceneSoftwarePipeline.AddLight(&light->light);
            sceneDirect3DPipeline.AddLight(&light->light);
        }
        // Only the address is kept for the search after the deletion; it must not be dereferenced
        // from then on.
        const CLight* const gone = &light->light;
        light->Suprime(listLight);
        // The casts give both list elements one type, which the loop needs to deduce the type of
        // the braced list.
        for (const CPolygonPipeline* pipeline : {static_cast<const CPolygonPipeline*>(&sceneSoftwarePipeline),
                                                static_cast<const CPolygonPipeline*>(&sceneDirect3DPipeline)}) {
            const auto& lights = pipeline->Lights();
            // Removing just the first match would leave an entry behind for a light added twice,
            // so the check is for zero entries.
            EXPECT_EQ(std::count(lights.begin(), lights.end(), gone), 0);
        }
    }
}

TEST_F(GameLights, ListAndNumbers)
{
    CGLight* a = new CGLight(listLight);
    a->SetNum(3);
    CGLight* b = new CGLight(listLight);
    b->SetNum(5);
    CGLight* c = new CGLight(listLight);
    c->SetNum(3);
    EXPECT_EQ(listLight, c);
    EXPECT_EQ(c->GetFirst(), a);
    EXPECT_EQ(a->GetLast(), c);
    // Lights a and c both have number 3, and the older one wins although the search starts from c.
    EXPECT_EQ(c->GetLightNum(3), a);
    EXPECT_EQ(c->GetLightNum(9), nullptr);
    // The handle moves to the successor, else the predecessor.
    CGLight* handle = nullptr;
    b->Suprime(handle);
    EXPECT_EQ(handle, c);
    c->Suprime(handle);
    EXPECT_EQ(handle, a);
    // listLight was last set to c, which is now deleted, because the deletions went through the
    // local handle. Without this, teardown would start from freed memory.
    listLight = a;
}

TEST_F(GameLights, RecordsRoundTrip)
{
    CGLight* light = new CGLight(listLight);
    light->SetName("Lighthouse");
    light->SetNum(7);
    light->light.iFrame.Translation(C3DFrame::World(), CT3DVector<float>(1, 2, 3));
    light->light.iFlag = CLight::spot | CLight::quadraticAttenuation;
    light->light.iAmbient = CT4DVector<float>(0.1f, 0.2f, 0.3f, 0.4f);
    light->light.iDiffuse = CT4DVector<float>(0.5f, 0.6f, 0.7f, 0.8f);
    light->light.iSpecular = CT4DVector<float>(0.9f, 1.0f, 0.25f, 0.5f);
    light->light.iQuadraticAttenuation = 0.125f;
    light->light.iPower = 4.0f;
    light->light.CutOff(0.5f);
    std::stringstream record;
    light->SaveLight(record);
    // The sizes add up to 110 bytes, of which 48 are the three colours of four floats each.
    EXPECT_EQ(record.str().size(), 9u + 1 + 16 + 12 + 4 + 48 + 20);

    CGLight* copy = new CGLight(listLight);
    ASSERT_TRUE(copy->LoadLight(record));
    // Nine of the ten letters survive the trip.
    EXPECT_STREQ(copy->GetName(), "Lighthous");
    EXPECT_EQ(copy->GetNum(), 7);
    EXPECT_EQ(copy->light.iFrame.Translation(C3DFrame::World()), CT3DVector<float>(1, 2, 3));
    EXPECT_EQ(copy->light.iFlag, light->light.iFlag);
    EXPECT_EQ(copy->light.iAmbient, light->light.iAmbient);
    EXPECT_EQ(copy->light.iDiffuse, light->light.iDiffuse);
    EXPECT_EQ(copy->light.iSpecular, light->light.iSpecular);
    EXPECT_EQ(copy->light.iQuadraticAttenuation, 0.125f);
    EXPECT_EQ(copy->light.iPower, 4.0f);
    // CutOff takes an angle while the light stores its cosine, so the value is compared as
    // cos(0.5).
    EXPECT_FLOAT_EQ(copy->light.iCosCutoffAngle, std::cos(0.5f));

    // A short record changes nothing.
    std::string bytes = record.str();
    std::istringstream shortRecord(std::string(40, 'x'));
    CGLight* untouched = new CGLight(listLight);
    EXPECT_FALSE(untouched->LoadLight(shortRecord));
    // The 40 bytes would be enough to fill the name with x; an empty name shows that nothing is
    // stored until the whole record has been read.
    EXPECT_STREQ(untouched->GetName(), "");
    EXPECT_EQ(untouched->light.iFlag, CLight::ambient);
}
