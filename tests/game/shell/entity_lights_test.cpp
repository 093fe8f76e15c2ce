// Texture swaps around an entity's draw, and the lights registered for it.
#include "game/shell/entity_lights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/draw/scene_pipelines.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/world/game_light.h"
#include "tests/support/type_factory.h"

namespace {

using namespace Vezaziz;

// Two objects of one type, bound; the type has the textures "a", "b" and
// "c", and the materials "m1" and "m2" showing "a", "b" showing "a" and
// "m3" without a texture.
class TextureSwaps : public ::testing::Test {
protected:
    // Both objects are built with the type name "t_swap", and the assertion checks that they share
    // one CType, so a swap left in place for one would show on the other.
    void SetUp() override
    {
        first = new CObjet(&liste_objet, &liste_type, "x_un", "t_swap", true, true);
        second = new CObjet(&liste_objet, &liste_type, "x_deux", "t_swap", true, true);
        first->Load_Automate();
        second->Load_Automate();
        type = first->GetType();
        ASSERT_EQ(type, second->GetType());
        // The textures go in before the materials, because Texture("a") below dereferences what
        // Find returns and needs the entry to exist.
        for (const char* name : {"a", "b", "c"})
            type->GetTextureDatabase()[name].Name(name);
        for (const char* name : {"m1", "m2", "b"}) {
            CTypeMaterial& m = type->GetMaterialDatabase()[name];
            m.Name(name);
            m.iTexture = Texture("a");
        }
        type->GetMaterialDatabase()["m3"].Name("m3");
    }
    void TearDown() override
    {
        // The loop ends only because Supprime gets the address of the list head and moves it on as
        // each object goes.
        while (liste_objet != nullptr)
            liste_objet->Supprime(&liste_objet);
    }

    // The name must be in the database, since the result of Find is not checked. The address is
    // returned, so the tests compare which texture is shown and not what it is called.
    CUnifiedTexture* Texture(const char* name) { return &type->GetTextureDatabase().Find(name)->second; }
    CUnifiedTexture* Shown(const char* material) { return type->GetMaterialDatabase().Find(material)->second.iTexture; }

    test::TypeFactory factory;
    CObjet* first = nullptr;
    CObjet* second = nullptr;
    CType* type = nullptr;
};

TEST_F(TextureSwaps, EachEntityShowsItsOwnSwapAndTheTypeComesBack)
{
    // The key is the texture to replace and the value the name of its replacement, held per
    // object: "a" becomes "b" for the first and "c" for the second.
    first->nom_map["a"] = "b";
    second->nom_map["a"] = "c";

    ChangeTexturesObjet(first);
    EXPECT_EQ(Shown("m1"), Texture("b"));
    EXPECT_EQ(Shown("m2"), Texture("b"));
    EXPECT_EQ(Shown("m3"), nullptr);
    RestoreTexturesObjet(first);
    EXPECT_EQ(Shown("m1"), Texture("a"));
    EXPECT_EQ(Shown("m2"), Texture("a"));
    // Named as its replacement, it keeps it.
    EXPECT_EQ(Shown("b"), Texture("b"));

    // The restore above left material "b" on texture "b", so it is put back by hand before the
    // second object's swap.
    type->GetMaterialDatabase().Find("b")->second.iTexture = Texture("a");
    ChangeTexturesObjet(second);
    EXPECT_EQ(Shown("m1"), Texture("c"));
    EXPECT_EQ(Shown("b"), Texture("c"));
    RestoreTexturesObjet(second);
    EXPECT_EQ(Shown("m1"), Texture("a"));
    EXPECT_EQ(Shown("b"), Texture("a"));
    EXPECT_EQ(Shown("m3"), nullptr);
}

TEST_F(TextureSwaps, ANameTheTypeHasNoTextureOfInstallsNothing)
{
    // The lookup of the replacement fails here. The material must keep "a" instead of losing its
    // texture, and the restore must cope with a swap that changed nothing.
    first->nom_map["a"] = "absente";
    ChangeTexturesObjet(first);
    EXPECT_EQ(Shown("m1"), Texture("a"));
    RestoreTexturesObjet(first);
    EXPECT_EQ(Shown("m1"), Texture("a"));
}

class EntityLights : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The pipeline holds pointers to the light members of these objects, so its list is
        // emptied before the lights are destroyed.
        sceneSoftwarePipeline.ClearLights();
        while (listLight != nullptr)
            listLight->Suprime(listLight);
    }
    static CGLight& Light(bool shadow, CRGBAColor colour)
    {
        // The constructor takes the global list, through which TearDown finds the light and frees
        // it; the tests never delete one themselves.
        CGLight& l = *new CGLight(listLight);
        l.SetColorDiffuseOrigine(colour);
        l.SetOmbre(shadow);
        l.SetActif(true);
        return l;
    }
    static bool Registered(const CGLight& l)
    {
        const auto& lights = sceneSoftwarePipeline.Lights();
        // A light counts as registered when the address of its own light member is in the
        // pipeline's list; equal colours do not matter.
        return std::find(lights.begin(), lights.end(), &l.light) != lights.end();
    }
    static CT4DVector<float> Bytes(int r, int g, int b, int a)
    {
        return static_cast<CT4DVector<float>>(CRGBAColor(r, g, b, a));
    }
    C3DFrame frame;
};

TEST_F(EntityLights, ShadowLightsAtALevel)
{
    CGLight& sun = Light(true, CRGBAColor(255, 201, 200, 17));
    CGLight& ambient = Light(false, CRGBAColor(10, 20, 30, 40));
    // Starting from an empty list, Registered tells what AddLightOmbre did and not what creating
    // the lights may have done.
    sceneSoftwarePipeline.ClearLights();

    AddLightOmbre(50.0f, frame, true);
    // The level is a percentage: 255, 201 and 200 at 50 give 127.5, 100.5 and 100, cut to 127, 100
    // and 100. Alpha is not scaled; the 17 becomes 255.
    EXPECT_EQ(sun.light.iDiffuse, Bytes(127, 100, 100, 255));
    EXPECT_TRUE(Registered(sun));
    EXPECT_FALSE(Registered(ambient));
    AddLightOmbre(0.0f, frame, true);
    EXPECT_EQ(sun.light.iDiffuse, Bytes(0, 0, 0, 255));
    // White after the black of level 0 shows that each call scales the original colour, not the
    // current one. At 200 the products 510, 402 and 400 are held at 255.
    AddLightOmbre(200.0f, frame, true);
    EXPECT_EQ(sun.light.iDiffuse, Bytes(255, 255, 255, 255));

    sceneSoftwarePipeline.ClearLights();
    AddLightOmbre(100.0f, frame, true);
    RemoveLightOmbre(true);
    EXPECT_FALSE(Registered(sun));
}

TEST_F(EntityLights, AmbientLightsWithTheirLoadedColour)
{
    CGLight& sun = Light(true, CRGBAColor(255, 255, 255, 255));
    CGLight& ambient = Light(false, CRGBAColor(10, 20, 30, 40));
    CGLight& off = Light(false, CRGBAColor(1, 2, 3, 4));
    off.SetActif(false);
    // The current colour is wiped so that the loaded one can only come back through
    // AddLightAmbiante, which keeps the alpha of 40 where the shadow pass forces 255.
    ambient.light.iDiffuse = CT4DVector<float>(0, 0, 0, 0);
    sceneSoftwarePipeline.ClearLights();

    AddLightAmbiante(frame, true);
    EXPECT_EQ(ambient.light.iDiffuse, Bytes(10, 20, 30, 40));
    EXPECT_TRUE(Registered(ambient));
    EXPECT_FALSE(Registered(sun));
    EXPECT_FALSE(Registered(off));
    RemoveAllLight(true);
    EXPECT_EQ(sceneSoftwarePipeline.LightNumber(), 0);
}

TEST(EntityLightsTarget, TheDevicesPipelineOnTheHardwarePathUnlessForced)
{
    // showType is a global: this line counts on it not selecting the hardware path on entry, and
    // the last line sets it to 0 for the tests that follow.
    EXPECT_EQ(&LightPipeline(false), &sceneSoftwarePipeline);
    showType = 1;
    EXPECT_EQ(&LightPipeline(false), &sceneDirect3DPipeline);
    EXPECT_EQ(&LightPipeline(true), &sceneSoftwarePipeline);
    showType = 0;
}

} // namespace
